/*
 * Builds a guide's restriction lines, pairing each SQL fragment with the values its place-holders
 * need.
 */
#include "shared/RehberKisiti.h"

#include "shared/OrtakDeyimleri.h"

using namespace Qt::StringLiterals;

QList<RehberKisiti> RehberKisiti::sunucudan(const QStringList &satirlar)
{
    QList<RehberKisiti> sonuc;
    // Trimming serves only the blank test; a kept fragment goes on unchanged, with no values.
    for (const QString &s : satirlar)
        if (!s.trimmed().isEmpty())
            sonuc.append({s, {}});
    return sonuc;
}

RehberKisiti RehberKisiti::plasiyer(const QString &kullaniciKodu)
{
    return {OrtakDeyimleri::RehberPlasiyerKisiti.toString(), {{u"KISIT_PLS"_s, kullaniciKodu}}};
}

RehberKisiti RehberKisiti::ayniCari(const QString &grupKodu)
{
    return {OrtakDeyimleri::RehberAyniCariKisiti.toString(), {{u"AYNIKOD"_s, grupKodu}}};
}
