/*
 * Builds an order or a waybill in memory and saves it in one transaction. The caller fills the
 * header, and kalemYeni adds lines priced from the stock card or from the customer's condition.
 * For condition prices kosulluHesapla1 and then kosulluHesapla2 must run before the lines are
 * added, as lines already there are not priced again. At the end kaydet checks the document, and
 * yaz writes lines, header and notes. Database errors leave the public steps as ErpHatasi.
 */
#include "erp/VtErpBelge.h"

#include "db/Baglanti.h"
#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "erp/ErpDeyimleri.h"
#include "erp/ErpHatasi.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The error text in kaydet spells out this limit, so the two change together.
constexpr int NoUzunlugu = 15;

// Binds a date, the typed null when it is not set.
void tarihBagla(Sorgu &q, const QString &ad, const QDateTime &t)
{
    q.bagla(ad, VeriTuru::TarihSaat, t.isValid() ? QVariant(t) : QVariant());
}

// Text columns of the ERP are never null: an unset text is written as an empty one.
QString yazi(const QString &s)
{
    return s.isNull() ? u""_s : s;
}

// Rounds to four decimals, halves away from zero: 12.34567 becomes 12.3457.
double yuvarla(double d)
{
    return std::round(d * 10000.0) / 10000.0;
}

} // namespace

VtErpBelge::VtErpBelge(Baglanti &erp, ErpBelgeTuru tur, int sube, QString kullanici)
    : m_erp(erp), m_tur(tur), m_sube(sube), m_kullanici(std::move(kullanici))
{}

// Leaves errors as they come, since both callers translate them. From kaydet it runs inside the
// save's transaction; yeniNumara opens none.
QString VtErpBelge::numaraAl(const QString &seri)
{
    Sorgu q(m_erp, ErpDeyimleri::YeniNumara);
    q.bagla(u"TUR"_s, static_cast<int>(m_tur)).bagla(u"SERI"_s, seri);
    q.ac();
    return q.metin(u"NUMARA"_s);
}

QString VtErpBelge::yeniNumara(const QString &seri)
{
    // An empty text, "AB" and "1" are all refused, so the numeric series is reached only by saving
    // without a number.
    if (seri.size() != 1 || !seri.at(0).isLetter())
        throw ErpHatasi(u"Seri tek harf olmalıdır: '%1'"_s.arg(seri));
    try {
        return numaraAl(seri);
    } catch (const ErpHatasi &) {
        throw;
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
}

// Copies the condition code from the customer card into the header, so the customer code must be
// set first. An empty code is no error here; it makes kosulluHesapla2 stop early.
void VtErpBelge::kosulluHesapla1()
{
    try {
        Sorgu q(m_erp, ErpDeyimleri::CariKosulu);
        q.bagla(u"CARI"_s, yazi(m_baslik.cariKodu));
        q.ac();
        if (q.bosMu())
            throw ErpHatasi(u"Cari kart bulunamadı: %1"_s.arg(m_baslik.cariKodu));
        m_baslik.kosulKodu = q.metin(u"KOSULKODU"_s);
    } catch (const ErpHatasi &) {
        throw;
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
}

void VtErpBelge::kosulluHesapla2()
{
    // Cleared first, so that after an early return or a failed lookup new lines take the stock
    // card's price.
    m_kosullu = false;
    if (m_baslik.kosulKodu.isEmpty())
        return;
    try {
        Sorgu q(m_erp, ErpDeyimleri::KosulOdeGunu);
        q.bagla(u"KOSUL"_s, yazi(m_baslik.kosulKodu));
        q.ac();
        if (q.bosMu())
            throw ErpHatasi(u"Koşul bulunamadı: %1"_s.arg(m_baslik.kosulKodu));
        m_kosulOdegun = q.tamsayi(u"ODEGUN"_s);
        m_kosullu = true;
    } catch (const ErpHatasi &) {
        throw;
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
}

// The line joins the list only after its lookups succeed, so an unknown stock code leaves the
// document unchanged. The returned reference stays valid while more lines are added, because the
// vector holds pointers and the lines themselves do not move.
ErpKalem &VtErpBelge::kalemYeni(const QString &stokKodu)
{
    auto k = std::make_unique<ErpKalem>();
    k->stokKodu = stokKodu;
    try {
        Sorgu q(m_erp, ErpDeyimleri::StokFiyati);
        q.bagla(u"STOK"_s, stokKodu);
        q.ac();
        if (q.bosMu())
            throw ErpHatasi(u"Stok kartı bulunamadı: %1"_s.arg(stokKodu));
        double fiyat = q.ondalik(u"SATIS_FIAT1"_s);
        k->kdvOrani = q.ondalik(u"KDV_ORANI"_s);
        // Condition pricing needs a condition loaded by kosulluHesapla2 and must not be switched
        // off by setKosulsuzFiyat.
        if (m_kosullu && !m_kosulsuz) {
            // The stock's own condition row before the condition's general row.
            Sorgu f(m_erp, ErpDeyimleri::KosulFiyati);
            f.bagla(u"KOSUL"_s, yazi(m_baslik.kosulKodu)).bagla(u"STOK"_s, stokKodu);
            f.ac();
            int odegun = m_kosulOdegun;
            if (!f.bosMu()) {
                // A fixed price above zero wins; otherwise the factor is applied to the card
                // price. With a card price of 100, FIYAT 80 gives 80, while FIYAT 0 with CARPAN
                // 0.9 gives 90.
                fiyat = f.ondalik(u"FIYAT"_s) > 0 ? f.ondalik(u"FIYAT"_s)
                                                  : yuvarla(fiyat * f.ondalik(u"CARPAN"_s));
                // A null keeps the condition's general payment days; a stored 0 replaces them.
                if (!f.bosDegerMi(u"ODEGUN"_s))
                    odegun = f.tamsayi(u"ODEGUN"_s);
            }
            k->odemeGunu = odegun;
            const QDateTime baslangic =
                m_baslik.tarih.isValid() ? m_baslik.tarih : QDateTime::currentDateTime();
            // Counted from the header date, or from today when that is not set yet, so the date
            // belongs in the header before the lines. 10 March with 30 days gives 9 April, at
            // midnight.
            k->vadeTarihi = QDateTime(baslangic.date().addDays(odegun), QTime(0, 0));
        }
        k->brutFiyat = fiyat;
        // Keeps the starting price apart from brutFiyat, which the caller may change afterwards.
        k->deger1 = fiyat;
        k->deger3 = fiyat;
    } catch (const ErpHatasi &) {
        throw;
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
    m_kalemler.push_back(std::move(k));
    return *m_kalemler.back();
}

ErpKalem &VtErpBelge::kalem(int konum)
{
    if (konum < 0 || konum >= kalemSayisi())
        throw ErpHatasi(u"Kalem bulunamadı: %1"_s.arg(konum));
    return *m_kalemler.at(static_cast<size_t>(konum));
}

// The reference ERP keeps one list of lines; both accessors reach it.
ErpKalem &VtErpBelge::kosulluKalem(int konum)
{
    return kalem(konum);
}

void VtErpBelge::kaydet()
{
    // These checks need no database and run before the transaction opens. A failed save leaves
    // m_kaydedildi false, so the document can be saved again.
    if (m_kaydedildi)
        throw ErpHatasi(u"Belge daha önce kaydedildi: %1"_s.arg(m_baslik.belgeNo));
    if (m_baslik.belgeNo.size() > NoUzunlugu)
        throw ErpHatasi(u"Belge numarası 15 karakterden uzun olamaz: %1"_s.arg(m_baslik.belgeNo));
    if (m_baslik.cariKodu.isEmpty())
        throw ErpHatasi(u"Cari kodu boş olamaz."_s);
    if (m_kalemler.empty())
        throw ErpHatasi(u"Belgede kalem yok."_s);
    if (!m_baslik.tarih.isValid())
        throw ErpHatasi(u"Belge tarihi boş olamaz."_s);
    for (const auto &k : m_kalemler)
        if (k->miktar <= 0)
            throw ErpHatasi(u"Miktar sıfırdan büyük olmalıdır: %1"_s.arg(k->stokKodu));
    // Works on a copy, so the header does not show a drawn number until the save has been
    // committed.
    QString no = m_baslik.belgeNo;
    try {
        IslemKapsami islem(m_erp);
        Sorgu c(m_erp, ErpDeyimleri::CariVar);
        c.bagla(u"CARI"_s, yazi(m_baslik.cariKodu));
        c.ac();
        if (c.bosMu())
            throw ErpHatasi(u"Cari kart bulunamadı: %1"_s.arg(m_baslik.cariKodu));
        // A document saved without a number takes the next one of the kind's numeric series,
        // inside the transaction, so that a failed save gives it back.
        if (no.isEmpty())
            no = numaraAl({});
        yaz(no);
        // Confirmed only after the last write, so that counter, lines, header and notes take
        // effect together.
        islem.onayla();
    } catch (const ErpHatasi &) {
        throw;
    } catch (const VeritabaniHatasi &h) {
        // 23505 is PostgreSQL's SQLSTATE for a broken unique constraint, reported here as a number
        // already in use.
        if (h.sqlDurumu() == u"23505")
            throw ErpHatasi(u"Bu numara ile kayıtlı belge var: %1"_s.arg(no));
        throw ErpHatasi(h.mesaj());
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
    m_baslik.belgeNo = no;
    m_kaydedildi = true;
}

// Writes the lines first, because the header row carries the sums collected on the way. Must run
// inside the transaction kaydet opens.
void VtErpBelge::yaz(const QString &no)
{
    const bool siparis = m_tur == ErpBelgeTuru::MusteriSiparisi;
    const QString ftirsip = siparis ? u"6"_s : u"3"_s;
    double brut = 0, iskonto = 0, kdv = 0, net = 0;
    int sira = 0;
    for (const auto &k : m_kalemler) {
        double nf = k->netFiyat;
        // Zero means the net price is still to be computed. The discounts apply one after another:
        // 100 with 10 and 5 percent goes to 90 and then 85.5, not 85. The result is kept in the
        // line too.
        if (nf == 0) {
            nf = k->brutFiyat;
            for (double i : k->iskonto)
                nf *= 1.0 - i / 100.0;
            nf = yuvarla(nf);
            k->netFiyat = nf;
        }
        double tutar = nf * k->miktar;
        // At 20 percent, an amount of 120 with VAT included holds 20 of VAT, and an amount of 100
        // without it gets 20 added. Both give a net of 100.
        double satirKdv =
            m_baslik.kdvDahil ? tutar - tutar / (1.0 + k->kdvOrani / 100.0) : tutar * k->kdvOrani / 100.0;
        brut += k->brutFiyat * k->miktar;
        iskonto += (k->brutFiyat - nf) * k->miktar;
        kdv += satirKdv;
        net += m_baslik.kdvDahil ? tutar - satirKdv : tutar;
        // Line numbers start at 1, so after the loop this is also the line count bound as ADET.
        ++sira;
        Sorgu s(m_erp, siparis ? ErpDeyimleri::SiparisKalemi : ErpDeyimleri::IrsaliyeKalemi,
                ZamanAsimi::DogrudanKomut);
        s.bagla(u"FISNO"_s, no).bagla(u"SIRA"_s, sira).bagla(u"SUBE"_s, m_sube).bagla(u"DEPO"_s, k->depoKodu);
        s.bagla(u"STOK"_s, yazi(k->stokKodu)).bagla(u"CARI"_s, yazi(m_baslik.cariKodu));
        s.bagla(u"PLASIYER"_s, yazi(m_baslik.plasiyerKodu));
        tarihBagla(s, u"TARIH"_s, m_baslik.tarih);
        tarihBagla(s, u"VADE"_s, k->vadeTarihi);
        s.bagla(u"ODEGUN"_s, k->odemeGunu).bagla(u"MIKTAR"_s, k->miktar);
        s.bagla(u"BF"_s, k->brutFiyat).bagla(u"NF"_s, nf).bagla(u"KDV"_s, k->kdvOrani);
        for (int i = 0; i < 6; ++i)
            s.bagla(u"ISK%1"_s.arg(i + 1), k->iskonto.at(static_cast<size_t>(i)));
        s.bagla(u"NOT"_s, yazi(k->aciklama)).bagla(u"PROJE"_s, yazi(k->projeKodu));
        s.bagla(u"D1"_s, k->deger1).bagla(u"D2"_s, k->deger2).bagla(u"D3"_s, k->deger3);
        if (siparis) {
            s.bagla(u"KOSUL"_s, yazi(m_baslik.kosulKodu));
            // The first extra date is used when it is set, otherwise the document date.
            tarihBagla(s, u"TESTAR"_s,
                       m_baslik.ekTarih.at(0).isValid() ? m_baslik.ekTarih.at(0) : m_baslik.tarih);
        } else {
            s.bagla(u"SIPNUM"_s, yazi(k->siparisNo)).bagla(u"SIPKONT"_s, k->siparisKalemNo);
        }
        s.calistir();
        // Waybill lines without an order number have no order line to update.
        if (!siparis && !k->siparisNo.isEmpty()) {
            // The delivered quantity of the order line this waybill line delivers.
            Sorgu t(m_erp, ErpDeyimleri::TeslimEdilen, ZamanAsimi::DogrudanKomut);
            t.bagla(u"MIKTAR"_s, k->miktar)
                .bagla(u"SIPNUM"_s, yazi(k->siparisNo))
                .bagla(u"SIPKONT"_s, k->siparisKalemNo);
            t.calistir();
        }
    }
    // Rounded once, from unrounded sums: net 100, VAT 20 and a nakliyeTutar of 15 give 135.
    const double genel = yuvarla(net + kdv + m_baslik.nakliyeTutar);
    Sorgu h(m_erp, siparis ? ErpDeyimleri::SiparisBasligi : ErpDeyimleri::IrsaliyeBasligi,
            ZamanAsimi::DogrudanKomut);
    h.bagla(u"FTIRSIP"_s, ftirsip)
        .bagla(u"NO"_s, no)
        .bagla(u"CARI"_s, yazi(m_baslik.cariKodu))
        .bagla(u"SUBE"_s, m_sube);
    // Longer texts are cut to 50 characters here, and the user name to 20 further down.
    h.bagla(u"ACIKLAMA"_s, yazi(m_baslik.aciklama.left(50)));
    tarihBagla(h, u"TARIH"_s, m_baslik.tarih);
    for (int i = 0; i < 5; ++i)
        tarihBagla(h, u"T%1"_s.arg(i + 1), m_baslik.ekTarih.at(static_cast<size_t>(i)));
    h.bagla(u"KDVDAHIL"_s, m_baslik.kdvDahil ? u"E"_s : u"H"_s)
        .bagla(u"PLASIYER"_s, yazi(m_baslik.plasiyerKodu));
    h.bagla(u"PROJE"_s, yazi(m_baslik.projeKodu)).bagla(u"KOSUL"_s, yazi(m_baslik.kosulKodu));
    h.bagla(u"BAYRAK"_s, yazi(m_baslik.firmaBayrak)).bagla(u"ADET"_s, sira).bagla(u"BRUT"_s, yuvarla(brut));
    h.bagla(u"ISKONTO"_s, yuvarla(iskonto)).bagla(u"KDV"_s, yuvarla(kdv)).bagla(u"GENEL"_s, genel);
    h.bagla(u"KULLANICI"_s, yazi(m_kullanici.left(20))).bagla(u"NAKLIYE"_s, m_baslik.nakliyeTutar);
    h.calistir();
    notlariYaz(ftirsip, no);
}

void VtErpBelge::notlariYaz(const QString &fkod, const QString &no)
{
    Sorgu n(m_erp, ErpDeyimleri::Notlar, ZamanAsimi::DogrudanKomut);
    n.bagla(u"FKOD"_s, fkod)
        .bagla(u"NO"_s, no)
        .bagla(u"CARI"_s, yazi(m_baslik.cariKodu))
        .bagla(u"SUBE"_s, m_sube);
    // Notes are numbered from 1, like the parameters ACIK1 to ACIK14. Each one is bound, as empty
    // text when unset.
    for (int i = 1; i <= 14; ++i) {
        // The ERP keeps 100 characters of each note.
        n.bagla(u"ACIK%1"_s.arg(i), yazi(m_baslik.ack(i).left(100)));
    }
    n.calistir();
}
