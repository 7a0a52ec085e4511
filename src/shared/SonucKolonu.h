#pragma once

#include "ui/GorunumYukle.h"

#include <optional>
#include <QString>
#include <Qt>

// What a result-grid cell shows.
enum class HucreTuru
{
    Metin,        // the field's text
    Sayi,         // the field's number in the column's display pattern
    ResimSimgesi, // IMG: the picture icon for 1
    KatalogResmi, // STOK_IMG: the product picture itself (catalogue view)
    Not,          // STOKNOT: the note icon for 1
    AlimSepet,    // STOKICON: the purchase/basket icon of its code
    Muadil,       // muadil: the equivalents icon of its code
    Tamamlayici,  // tamamlayici: the icon for 1
    KmpAciklama,  // KMP_ACIKLAMA: the icon for 1
    StokDurumu,   // stok_durum…: the stock-status icon of its code
    FabrikaStok,  // TSTOKDURUM: the icon for "1"
    Kampanya,     // KAMPANYA: the campaign icon of its kind
};

// The fixed look a column gives its cells under the row styles.
enum class KolonStili
{
    Satir,   // the row's style only
    Maliyet, // the cost style MaliyetSatiri (its colour, bold)
    Beyaz,   // a white cell (the picture column)
};

// One column of the result grid: its name (by which the session, the company variants and the
// remembered widths find it), caption, field, width, display pattern, alignment and whether it
// starts shown.
struct SonucKolonu
{
    QString ad;
    QString baslik;
    QString alan; // empty: the column has no field and stays empty
    int genislik = 64;
    QString desen;
    Qt::Alignment hizalama = Qt::AlignLeft;
    bool gorunur = false;
    HucreTuru tur = HucreTuru::Metin;
    KolonStili stil = KolonStili::Satir;
    // A company variant's own style for the column (for example a dark one).
    std::optional<HucreStili> ozelStil;
    // The header hint (the column's alternate caption); empty: none.
    QString baslikIpucu;
    bool siralanabilir = true;
    bool odaklanabilir = true;
    // The cell hint of the column; a company variant can switch it off.
    bool ipucuAcik = true;
    // The balance columns draw green above 0, red otherwise.
    bool bakiyeRengi = false;
};
