#pragma once

#include <QColor>
#include <QVariant>

class SonucModeli;
struct IzgaraStilleri;

// How a result-grid cell looks when it is not selected: background, text colour, bold, size
// (invalid colours and 0 leave the grid's own).
struct HucreGorunumu
{
    QColor arkaPlan;
    QColor yazi;
    bool kalin = false;
    int punto = 0;
};

// The row style of a result row; a later rule overrides an earlier one.
enum class SatirStili
{
    Cizgili,  // IlkSatir on even rows, IkinciSatir on odd ones
    Kampanya, // KAMPANYA above 0: StyleKampanya
    Renk1,    // RENK1 above 0: StyleRenk1
    Renk2,    // RENK2 above 0: StyleRenk2
};

class SonucStilleri
{
public:
    // KAMPANYA, then RENK1, then RENK2. A result without one of these fields ends the
    // evaluation there; the style chosen before stays.
    static SatirStili satirStili(const SonucModeli &model, int satir);

    // In order: the stripe of the row, the column's own style (the cost column's MaliyetSatiri,
    // the picture column's white), the row style over the background and text, and last the
    // balance colouring of the balance columns.
    static HucreGorunumu hucre(const SonucModeli &model, int satir, int kolon, const IzgaraStilleri &stiller);

    // Balance colouring: light green with black text above 0, otherwise (0, negative or empty)
    // light red with white text.
    static HucreGorunumu bakiye(const QVariant &deger);

    // The window's default colour, for a row-style colour that is not set.
    static QColor pencereRengi();
};
