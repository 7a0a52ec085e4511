/*
 * Loads one document in three steps and renders it as a printable HTML page. Oku reads the header
 * first, because its FTIRSIP and SUBE_KODU values are bound in the queries for the lines and the
 * notes; without a header row it stops there. Header values are kept by upper-case column name and
 * line values by position, with the field list giving the position of a name. basiliBelge works
 * only from what Oku stored and runs no query.
 */
#include "orders/FaturaDetay.h"

#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"
#include "ui/Araclar.h"
#include "ui/BasiliBelge.h"

#include <cmath>
#include <QSqlField>

using namespace Qt::StringLiterals;

FaturaDetay::KalemSecimi FaturaDetay::kalemSecimi(const QString &ftirsip)
{
    if (ftirsip == u"1")
        return {u"C"_s, u"F"_s};
    if (ftirsip == u"2")
        return {u"G"_s, u"F"_s};
    if (ftirsip == u"3")
        return {u"C"_s, u"I"_s};
    if (ftirsip == u"4")
        return {u"G"_s, u"I"_s};
    return {};
}

FaturaDetay FaturaDetay::Oku(Baglanti &baglanti, const Girdi &girdi)
{
    FaturaDetay d;
    d.m_girdi = girdi;
    Sorgu q(baglanti, SiparisDeyimleri::FaturaBaslik);
    q.bagla(u"NO"_s, girdi.belgeNo);
    q.bagla(u"KOD"_s, girdi.cariKod);
    q.bagla(u"TARIH"_s, girdi.tarih);
    q.ac();
    if (q.bosMu())
        return d;
    d.m_bulundu = true;
    // Keys are upper-cased so that alan can find them in any case. When two columns share a name,
    // the first one stays and the later one is skipped.
    const QStringList adlar = q.alanAdlari();
    for (const QString &ad : adlar)
        if (!d.m_baslik.contains(ad.toUpper()))
            d.m_baslik.insert(ad.toUpper(), q.deger(ad));

    // Trimmed because kalemSecimi compares whole texts: a padded "1 " would match no kind and
    // select no lines.
    const QString ftirsip = d.metin(u"FTIRSIP"_s).trimmed();
    const KalemSecimi secim = kalemSecimi(ftirsip);
    Sorgu k(baglanti, SiparisDeyimleri::FaturaKalemleri);
    k.bagla(u"FTIRSIP"_s, ftirsip);
    // An empty code is bound as null, not as an empty text. The type is passed along because an
    // empty QVariant has none of its own.
    k.bagla(u"GCKOD"_s, VeriTuru::Metin, secim.gckod.isEmpty() ? QVariant() : QVariant(secim.gckod));
    k.bagla(u"BGTIP"_s, VeriTuru::Metin, secim.bgtip.isEmpty() ? QVariant() : QVariant(secim.bgtip));
    k.bagla(u"FATIRS_NO"_s, girdi.belgeNo);
    k.bagla(u"SUBEKODU"_s, d.alan(u"SUBE_KODU"_s).toInt());
    k.bagla(u"CARIKOD"_s, girdi.cariKod);
    k.ac();
    d.m_kalemAlanlari = k.alanlar();
    // The field is added at the end of the list just as its value is added at the end of each row
    // below, so positions in the field list and in the rows stay equal.
    d.m_kalemAlanlari.append(QSqlField(u"ISK1"_s, QMetaType(QMetaType::Double)));
    const int satisk = d.m_kalemAlanlari.indexOf(u"STHAR_SATISK"_s);
    // Each row is taken as a copy, extended and then stored. A stored discount of 0.0001 becomes
    // 10 in ISK1; a row without a usable STHAR_SATISK value gives 0.
    for (QList<QVariant> satir : k.satirlar()) {
        // The ERP keeps the first line discount scaled down by 100000.
        satir.append(satir.value(satisk).toDouble() * 100000.0);
        d.m_kalemler.append(satir);
    }

    Sorgu n(baglanti, SiparisDeyimleri::FaturaEkBilgi);
    n.bagla(u"SUBE_KODU"_s, d.alan(u"SUBE_KODU"_s).toInt());
    n.bagla(u"FKOD"_s, ftirsip);
    n.bagla(u"FATIRSNO"_s, girdi.belgeNo);
    n.bagla(u"CKOD"_s, girdi.cariKod);
    n.ac();
    // Adds exactly four entries even when there is no notes row, so the position in the list is
    // the note's number minus one.
    for (int i = 1; i <= 4; ++i)
        d.m_notlar.append(n.bosMu() ? QString() : n.metin(u"ACIK%1"_s.arg(i)));
    return d;
}

QVariant FaturaDetay::alan(const QString &ad) const
{
    // toUpper does not follow the system language, so "i" becomes "I" and not "İ". For a missing
    // column the invalid value turns into an empty text in metin and 0 in tutar.
    return m_baslik.value(ad.toUpper());
}

QString FaturaDetay::YaziIle(double genelToplam)
{
    // The sign is taken off here, so the words are made from a positive amount: -150 gives "YALNIZ
    // : EKSİ " and the words of 150. Zero takes the plain branch.
    if (genelToplam < 0)
        return u"YALNIZ : EKSİ "_s + YaziylaTutar(-genelToplam, 0);
    return u"YALNIZ : "_s + YaziylaTutar(genelToplam, 0);
}

BasiliBelge FaturaDetay::basiliBelge(const QString &firmaUnvan) const
{
    const auto h = [](const QString &m) { return BasiliBelge::html(m); };
    const auto t = [](double v) { return BasiliBelge::tutar(v); };
    QString g;
    g += u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr><td width=\"60%\">"_s;
    g += u"<b>"_s + h(metin(u"CARI_ISIM"_s)) + u"</b><br>"_s + h(metin(u"ADRES1"_s)) + u"<br>"_s +
         h(metin(u"IL"_s)) + u" / "_s + h(metin(u"ILCE"_s)) + u"<br>"_s + h(metin(u"CARI_KOD"_s));
    g += u"</td><td align=\"right\">P09-FROI<br>Belge No : "_s + h(metin(u"FATIRS_NO"_s)) +
         u"<br>Tarih : "_s + BasiliBelge::tarih(alan(u"TARIH"_s).toDateTime()) + u"</td></tr></table><br>"_s;
    g += u"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>"
         u"<th>Stok Kodu</th><th>Miktar</th><th>Stok Adı</th><th>İsk 1</th><th>İsk 2</th><th>İsk 3</th>"
         u"<th>İsk 4</th><th>Brüt Fiyat</th><th>Brüt Tutar</th></tr></thead><tbody>"_s;
    // Finds a cell by column name. An unknown name has position -1, for which value() returns an
    // empty variant, so the cell prints as blank or zero.
    const auto k = [this](const QList<QVariant> &satir, const char16_t *ad) {
        return satir.value(m_kalemAlanlari.indexOf(QString::fromUtf16(ad)));
    };
    // Quantities use the 'g' format, which drops trailing zeros: 12.0 prints as 12 and 2.5 as 2.5.
    for (const QList<QVariant> &s : m_kalemler) {
        g += u"<tr><td>"_s + h(k(s, u"STOK_KODU").toString()) + u"</td><td align=\"right\">"_s +
             QString::number(k(s, u"STHAR_GCMIK").toDouble(), 'g') + u"</td><td>"_s +
             h(k(s, u"STOK_ADI").toString()) + u"</td><td align=\"right\">"_s + t(k(s, u"ISK1").toDouble()) +
             u"</td><td align=\"right\">"_s + t(k(s, u"STHAR_SATISK2").toDouble()) +
             u"</td><td align=\"right\">"_s + t(k(s, u"STRA_SATISK3").toDouble()) +
             u"</td><td align=\"right\">"_s + t(k(s, u"STRA_SATISK4").toDouble()) +
             u"</td><td align=\"right\">"_s + t(k(s, u"STHAR_BF").toDouble()) +
             u"</td><td align=\"right\">"_s + t(k(s, u"BRUT_TUTAR").toDouble()) + u"</td></tr>"_s;
    }
    g += u"</tbody></table><br>"_s;
    // Only the label goes through h. The value is inserted as markup, because callers pass
    // "&nbsp;" and bold tags in it; a plain text value would have to be passed through h by the
    // caller.
    const auto satir = [&](const QString &baslik, const QString &deger) {
        return u"<tr><td>"_s + h(baslik) + u"</td><td align=\"right\">"_s + deger + u"</td></tr>"_s;
    };
    g += u"<table align=\"right\" cellspacing=\"0\" cellpadding=\"2\">"_s;
    g += satir(u"BRÜT TOPLAM"_s, t(tutar(u"BRUTTUTAR"_s)));
    g += satir(u"SATIR İSKONTO"_s, t(tutar(u"SAT_ISKT"_s)));
    g += satir(u"İSKONTO"_s,
               u"%1 / %2 / %3 &nbsp; %4 / %5 / %6"_s.arg(t(tutar(u"GEN_ISK1O"_s)), t(tutar(u"GEN_ISK2O"_s)),
                                                         t(tutar(u"GEN_ISK3O"_s)), t(tutar(u"GEN_ISK1T"_s)),
                                                         t(tutar(u"GEN_ISK2T"_s)), t(tutar(u"GEN_ISK3T"_s))));
    g += satir(u"ARA TOPLAM"_s, t(tutar(u"ARATOPLAM"_s)));
    g += satir(u"K.D.V.   "_s, t(tutar(u"KDV"_s)));
    g += satir(u"GENEL TOPLAM"_s, u"<b>"_s + t(tutar(u"GENELTOPLAM"_s)) + u"</b>"_s);
    g += u"</table><br clear=\"all\"><p>"_s + h(YaziIle(tutar(u"GENELTOPLAM"_s))) + u"</p>"_s;
    BasiliBelge belge(u"Fatura "_s + metin(u"FATIRS_NO"_s), g);
    belge.setFirma(firmaUnvan);
    return belge;
}
