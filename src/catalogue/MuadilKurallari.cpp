/*
 * Checks an order quantity against its minimum and builds the code texts for the equivalents and
 * complementary windows, keeping no state.
 */
#include "catalogue/MuadilKurallari.h"

#include "ui/Araclar.h"

using namespace Qt::StringLiterals;

namespace MuadilKurallari {

Denetim denetle(int miktar, int minimum)
{
    const int m = minimum > 0 ? minimum : 1;
    // Zero is a multiple of any minimum, so it passes here and is caught below: with minimum 5, 7
    // gives KatDegil, 0 and -5 give MiktarYok.
    if (miktar % m != 0)
        return Denetim::KatDegil;
    if (miktar < 1)
        return Denetim::MiktarYok;
    return Denetim::Gecerli;
}

QString katMesaji()
{
    return u"Sipariş miktarı minimum adedin katları olmak zorunda"_s;
}

QString tamamlayiciListesi(const QStringList &kodlar)
{
    QStringList parcalar;
    parcalar.reserve(kodlar.size());
    for (const QString &kod : kodlar) {
        QString k = TurkceKarakterCevir(kod);
        k.replace(u'\'', u"''"_s);
        parcalar << u'\'' + k + u'\'';
    }
    return u" ("_s + parcalar.join(u',') + u')';
}

QString kodlarMetni(const QStringList &kodlar)
{
    return kodlar.join(u'\n');
}

} // namespace MuadilKurallari
