/*
 * Turns a guide's set-up, the search texts and the restrictions into one statement text and a list
 * of named values. kur collects both together, and bagla later puts the values on a Sorgu, whose
 * text must hold the same place-holders.
 */
#include "shared/RehberSorgusu.h"

#include "db/Sorgu.h"
#include "shared/OrtakDeyimleri.h"
#include "ui/Araclar.h"

using namespace Qt::StringLiterals;

RehberSorgusu RehberSorgusu::kur(const RehberTanimi &tanim, const QStringList &aramalar,
                                 const QList<RehberKisiti> &kisitlar)
{
    RehberSorgusu s;
    QStringList adlar;
    for (const RehberAlani &a : tanim.alanlar)
        adlar.append(a.ad);
    QStringList satirlar{OrtakDeyimleri::RehberSec.toString() + adlar.join(u',') +
                         OrtakDeyimleri::RehberKaynak.toString() + tanim.tablo};

    for (qsizetype i = 0; i < tanim.alanlar.size() && i < aramalar.size(); ++i) {
        if (aramalar.at(i).isEmpty())
            continue;
        // The number is the field's position, not a count of filled boxes: if only the third box
        // is filled, its place-holder is :ARA2.
        const QString ad = u"ARA%1"_s.arg(i);
        satirlar.append(OrtakDeyimleri::RehberArama.toString().arg(tanim.alanlar.at(i).ad, ad));
        s.degerler.append({ad, u"%"_s + TurkceKarakterCevir(aramalar.at(i)) + u"%"_s});
    }
    for (const RehberKisiti &k : kisitlar) {
        satirlar.append(k.satir);
        s.degerler.append(k.degerler);
    }
    if (!tanim.siralama.isEmpty())
        satirlar.append(OrtakDeyimleri::RehberSirala.toString() + tanim.siralama);
    s.metin = satirlar.join(u'\n');
    return s;
}

void RehberSorgusu::bagla(Sorgu &sorgu) const
{
    for (const auto &[ad, deger] : degerler) {
        // Text and whole numbers keep their own overloads; other types are bound as Metin.
        if (deger.typeId() == QMetaType::QString)
            sorgu.bagla(ad, deger.toString());
        else if (deger.typeId() == QMetaType::Int)
            sorgu.bagla(ad, deger.toInt());
        else
            sorgu.bagla(ad, VeriTuru::Metin, deger);
    }
}
