#include "shared/RehberKisiti.h"

using namespace Qt::StringLiterals;

QList<RehberKisiti> RehberKisiti::sunucudan(const QStringList &satirlar)
{
    QList<RehberKisiti> sonuc;
    for (const QString &s : satirlar)
        if (!s.trimmed().isEmpty())
            sonuc.append({s, {}});
    return sonuc;
}

RehberKisiti RehberKisiti::plasiyer(const QString &kullaniciKodu)
{
    return {u"and plasiyer_kodu=:KISIT_PLS"_s, {{u"KISIT_PLS"_s, kullaniciKodu}}};
}

RehberKisiti RehberKisiti::ayniCari(const QString &grupKodu)
{
    return {u"AND AYNICARI <> '' AND AYNICARI =:AYNIKOD"_s, {{u"AYNIKOD"_s, grupKodu}}};
}
