#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The coded columns every product grid shows with the same icons and hints: the stock-status
// codes, the purchase/basket code STOKICON, the equivalents code muadil, the campaign kind
// KAMPANYA and the complementary mark tamamlayici. Unknown codes have no hint (empty text).
class IzgaraKodlari
{
public:
    // "1VAR" … "5YOK", best availability first.
    static const QStringList &stokDurumKodlari();
    // "1", "2", "3", "12", "13", "23", "123".
    static const QStringList &alimSepetKodlari();

    // The default caption of the legend label lblStokDurumInfoArayiniz, which is also the hint
    // of "3ARA" (a company variant renames the label, and the hint follows it).
    static QString arayinizVarsayilan();

    // The hint of a stock-status code for customer users.
    static QString stokDurumuIpucu(const QString &kod, const QString &arayinizMetni = arayinizVarsayilan());
    static QString alimSepetIpucu(const QString &kod);
    // With muadilVarYok codes 1 and 2 are told apart, otherwise both read "Muadili var".
    static QString muadilIpucu(int kod, bool muadilVarYok);
    static QString kampanyaIpucu(int kod);
    // Any value above 0 gives the hint.
    static QString tamamlayiciIpucu(int deger);

    // A coded value as the grids read it: the trimmed text of the value.
    static QString kodMetni(const QVariant &deger);
};
