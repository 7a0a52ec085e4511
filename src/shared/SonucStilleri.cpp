/*
 * Builds a cell's look by laying styles over each other, each step overriding only what it sets.
 * The row style is chosen from fields of the row, read through the model, so it follows the record
 * when the view is sorted, while the stripes follow the shown position.
 */
#include "shared/SonucStilleri.h"

#include "shared/SonucModeli.h"
#include "ui/GorunumYukle.h"

using namespace Qt::StringLiterals;

namespace {

// COLOR_WINDOW of the standard scheme.
constexpr TColor clWindow = 0xFF000005;

// Unset colours and sizes leave the earlier ones in place. Bold only adds up: a later style can
// turn it on but not off.
void uygula(HucreGorunumu &g, const HucreStili &s)
{
    if (s.renk.isValid())
        g.arkaPlan = s.renk;
    if (s.yaziRengi.isValid())
        g.yazi = s.yaziRengi;
    if (s.punto > 0)
        g.punto = s.punto;
    g.kalin = g.kalin || s.kalin;
}

} // namespace

QColor SonucStilleri::pencereRengi()
{
    return WindowsRengi(clWindow);
}

SatirStili SonucStilleri::satirStili(const SonucModeli &m, int satir)
{
    SatirStili stil = SatirStili::Cizgili;
    if (!m.alanVarMi(u"KAMPANYA"_s))
        return stil;
    // A null value counts as 0 and chooses nothing. With KAMPANYA 1, RENK1 0 and RENK2 2 the
    // result is Renk2.
    if (m.deger(satir, u"KAMPANYA"_s).toDouble() > 0)
        stil = SatirStili::Kampanya;
    if (!m.alanVarMi(u"RENK1"_s))
        return stil;
    if (m.deger(satir, u"RENK1"_s).toDouble() > 0)
        stil = SatirStili::Renk1;
    if (!m.alanVarMi(u"RENK2"_s))
        return stil;
    if (m.deger(satir, u"RENK2"_s).toDouble() > 0)
        stil = SatirStili::Renk2;
    return stil;
}

HucreGorunumu SonucStilleri::bakiye(const QVariant &deger)
{
    if (deger.toDouble() > 0)
        return {QColor(121, 255, 121), QColor(Qt::black)};
    return {QColor(255, 91, 91), QColor(Qt::white)};
}

HucreGorunumu SonucStilleri::hucre(const SonucModeli &m, int satir, int kolon, const IzgaraStilleri &s)
{
    const SonucKolonu &k = m.kolon(kolon);
    HucreGorunumu g;
    uygula(g, satir % 2 == 0 ? s.IlkSatir : s.IkinciSatir);
    switch (k.stil) {
    case KolonStili::Maliyet:
        uygula(g, s.MaliyetSatiri);
        g.kalin = true;
        break;
    case KolonStili::Beyaz:
        g.arkaPlan = QColor(Qt::white);
        break;
    case KolonStili::Satir:
        break;
    }
    if (k.ozelStil)
        uygula(g, *k.ozelStil);
    switch (satirStili(m, satir)) {
    case SatirStili::Kampanya:
        uygula(g, s.StyleKampanya);
        break;
    case SatirStili::Renk1:
        // Only the background is replaced; text colour, bold and size from the earlier steps stay.
        g.arkaPlan = m.renk1().isValid() ? m.renk1() : pencereRengi();
        break;
    case SatirStili::Renk2:
        g.arkaPlan = m.renk2().isValid() ? m.renk2() : pencereRengi();
        break;
    case SatirStili::Cizgili:
        break;
    }
    if (k.bakiyeRengi) {
        // Only the two colours are taken over, so bold or a size set by an earlier style survives
        // the balance colouring.
        const HucreGorunumu b = bakiye(m.hucreDegeri(satir, kolon));
        g.arkaPlan = b.arkaPlan;
        g.yazi = b.yazi;
    }
    return g;
}
