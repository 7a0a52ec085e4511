/*
 * Loads one order with its lines, changes it and keeps its stored totals in step. LoadOrder comes
 * first, because the totals, the customer balance and the accounting approval work from the header
 * held in memory. A line change locks the pending order, writes the line, recalculates the totals
 * and confirms, all in one transaction, and then reads the header again. Branch and depot are
 * changed in memory first and reach the database through KaydetSubeDepo or with the next
 * recalculation. Approval and deletion tell from the number of affected rows whether the order had
 * moved on.
 */
#include "orders/SiparisDetay.h"

#include "db/Baglanti.h"
#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Amounts are kept with four decimals in the header; the general discounts are read back so.
// A user code is never written as NULL (an installation without one records an empty code).
QString kod(const QString &k)
{
    // isNull and not isEmpty: an empty code passes unchanged, and only a null string is replaced
    // by one that is empty but not null.
    return k.isNull() ? QStringLiteral("") : k;
}

double dortHane(double x)
{
    // Halves are rounded away from zero, for example 12.34567 to 12.3457.
    return std::round(x * 10000.0) / 10000.0;
}

} // namespace

SiparisDetay::SiparisDetay(Baglanti &baglanti, int siparisNo) : m_baglanti(baglanti), m_siparisNo(siparisNo)
{}

bool SiparisDetay::LoadOrder()
{
    BaslikOku();
    KalemleriOku();
    // An order without lines counts as not loaded, even if its header was found.
    return m_baslikVar && !m_kalemler.isEmpty();
}

void SiparisDetay::BaslikOku()
{
    Sorgu q(m_baglanti, SiparisDeyimleri::Baslik);
    q.bagla(u"siparis_no"_s, m_siparisNo);
    q.ac();
    m_baslikVar = !q.bosMu();
    // The header is about to be replaced, so branch and depot changes not yet saved are dropped
    // with it.
    m_subeDepoDegisti = false;
    // Filling a fresh header means that a missing order leaves default values, not those of the
    // order read before.
    Baslik b;
    if (m_baslikVar) {
        b.isKosul = q.tamsayi(u"iskosul"_s) != 0;
        b.siparisNo = q.tamsayi(u"siparis_no"_s);
        b.cariKodu = q.metin(u"cari_kodu"_s);
        b.cariIsim = q.metin(u"cari_isim"_s);
        b.tarih = q.deger(u"tarih"_s).toDate();
        b.plasiyermi = q.metin(u"plasiyermi"_s);
        b.plasiyerKodu = q.metin(u"plasiyer_kodu"_s);
        b.muhasebeOnay = q.metin(u"muhasebe_onay"_s);
        b.kosulKodu = q.metin(u"kosul_kodu"_s);
        b.isNakliye = q.mantiksal(u"isnakliye"_s);
        b.kartPlasiyerKodu = q.metin(u"kart_plasiyer_kodu"_s);
        b.siparisNot = q.metin(u"siparis_not"_s);
        b.brutToplam = q.ondalik(u"brut_toplam"_s);
        b.iskonto = q.ondalik(u"iskonto"_s);
        b.cariCarpan = q.ondalik(u"caricarpan"_s);
        b.subeKodu = q.tamsayi(u"sube_kodu"_s);
        b.depoKodu = q.tamsayi(u"depo_kodu"_s);
        b.nakliyeTutar = q.ondalik(u"nakliye_tutar"_s);
        b.satirIsk = q.ondalik(u"satir_isk"_s);
        b.araToplam = q.ondalik(u"aratoplam"_s);
        b.kdv = q.ondalik(u"kdv"_s);
        b.genelToplam = q.ondalik(u"genel_toplam"_s);
        b.vade = q.tamsayi(u"vade"_s);
        for (int i = 0; i < 3; ++i) {
            // T takes the discount amounts and O the percentages; i = 0 reads genel_isk1t and
            // genel_isk1o.
            b.genelIskT[i] = q.ondalik(u"genel_isk%1t"_s.arg(i + 1));
            b.genelIskO[i] = q.ondalik(u"genel_isk%1o"_s.arg(i + 1));
        }
        b.kayitCariKodu = q.metin(u"kayit_carikodu"_s);
        b.sevkTipi = q.metin(u"sevktipi"_s);
        b.sevkFirma = q.metin(u"sevkfirma"_s);
        b.onaylanmis = q.metin(u"onaylanmis"_s);
    }
    m_baslik = b;
}

void SiparisDetay::KalemleriOku()
{
    Sorgu q(m_baglanti, SiparisDeyimleri::Kalemler);
    q.bagla(u"siparis_no"_s, m_siparisNo);
    q.ac();
    // The lines are collected apart, so an error while reading leaves the previous list whole.
    QList<Kalem> kalemler;
    for (; !q.sonMu(); q.sonraki()) {
        Kalem k;
        k.inckeyno = q.tamsayi(u"inckeyno"_s);
        k.sira = q.tamsayi(u"sira"_s);
        k.stokKodu = q.metin(u"stok_kodu"_s);
        k.stokAdi = q.metin(u"stok_adi"_s);
        k.spNot = q.metin(u"sp_not"_s);
        k.marka = q.metin(u"marka"_s);
        k.ureticiKodu = q.metin(u"uretici_kodu"_s);
        k.rafKodu = q.metin(u"raf_kodu"_s);
        k.brutFiyat = q.ondalik(u"brutfiyat"_s);
        k.miktar = q.ondalik(u"miktar"_s);
        for (int i = 0; i < 3; ++i)
            k.genelIsk[i] = q.ondalik(u"genel_isk%1"_s.arg(i + 1));
        for (int i = 0; i < 6; ++i)
            k.isk[i] = q.ondalik(u"isk%1"_s.arg(i + 1));
        k.netFiyat = q.ondalik(u"netfiyat"_s);
        k.netToplam = q.ondalik(u"nettoplam"_s);
        k.stokBakiye = q.ondalik(u"stok_bakiye"_s);
        k.br1Payda = q.tamsayi(u"br1_payda"_s);
        k.depoKodu = q.tamsayi(u"depo_kodu"_s);
        k.kdvOrani = q.ondalik(u"kdv_orani"_s);
        kalemler.append(k);
    }
    m_kalemler = kalemler;
}

SiparisDetay::Bakiye SiparisDetay::LoadCustomerBalance() const
{
    Sorgu q(m_baglanti, SiparisDeyimleri::CariBakiye);
    // Uses the customer code from the loaded header, so LoadOrder must have run before.
    q.bagla(u"cari_kod"_s, m_baslik.kayitCariKodu);
    q.ac();
    Bakiye b;
    if (q.bosMu())
        return b;
    b.borc = q.ondalik(u"TBORC"_s);
    b.alacak = q.ondalik(u"TALACAK"_s);
    // The balance has no sign: a debit of 100 and a credit of 250 give 150. Which side is larger
    // shows only in borc and alacak.
    b.bakiye = std::abs(b.borc - b.alacak);
    return b;
}

QString SiparisDetay::MarjHarfi(double marj)
{
    struct Esik
    {
        double ust;
        char16_t harf;
    };
    static constexpr Esik esikler[] = {{0, u'H'},  {5, u'G'},  {10, u'F'}, {15, u'E'},
                                       {20, u'D'}, {25, u'C'}, {30, u'B'}};
    // The limits must stay in ascending order because the first match wins. Each limit belongs to
    // its own letter: 25 gives C, 25.1 gives B, above 30 is A, and a loss is H.
    for (const Esik &e : esikler)
        if (marj <= e.ust)
            return QString(QChar(e.harf));
    return u"A"_s;
}

std::optional<QString> SiparisDetay::RateOrderMargin() const
{
    // A server that binds sessions keeps the purchase prices to itself and gives the totals through
    // its procedure.
    Sorgu q(m_baglanti,
            m_baglanti.oturumaBagli() ? SiparisDeyimleri::SiparisMaliyet : SiparisDeyimleri::Maliyet);
    q.bagla(u"siparis_no"_s, m_siparisNo);
    q.ac();
    if (q.bosMu() || q.bosDegerMi(u"nettoplam"_s))
        return std::nullopt;
    const double net = q.ondalik(u"nettoplam"_s);
    // A net total of zero has no margin and would be a division by zero below.
    if (net == 0)
        return std::nullopt;
    const double alis = q.ondalik(u"alistoplam"_s);
    // The margin is a share of the net sales total, not of the purchase total: net 200 and
    // purchase 150 give 25, so C.
    return MarjHarfi((net - alis) * 100.0 / net);
}

double SiparisDetay::GenelIskontoCarpani(double g1, double g2, double g3)
{
    // The discounts are chained, not added: 10, 5 and 0 percent give 0.9 * 0.95 * 1 = 0.855, not
    // 0.85.
    return (1 - g1 / 100) * (1 - g2 / 100) * (1 - g3 / 100);
}

// Reads the sums of the lines from the database but takes the percentages, branch and depot from
// m_baslik. It has to run after the line change and in the same transaction, so that the sums
// include the change and both are stored together.
void SiparisDetay::RecalculateOrderTotals()
{
    const double g1 = m_baslik.genelIskO[0], g2 = m_baslik.genelIskO[1], g3 = m_baslik.genelIskO[2];
    // The factor is bound, never written into the statement.
    Sorgu q(m_baglanti, SiparisDeyimleri::Toplamlar);
    q.bagla(u"F"_s, GenelIskontoCarpani(g1, g2, g3));
    q.bagla(u"cari_kodu"_s, m_baslik.cariKodu);
    q.bagla(u"siparis_no"_s, m_siparisNo);
    q.ac();
    const double brut = q.ondalik(u"bruttutar"_s);
    const double iskonto = q.ondalik(u"iskonto"_s);
    const double kdv = q.ondalik(u"kdv"_s);
    const double satirIskonto = q.ondalik(u"satiriskonto"_s);

    // After the line discounts, each general discount works on what the previous ones left.
    const double n = brut - satirIskonto;
    // With n = 1000 and discounts of 10, 5 and 2 percent, t1 is 100, t2 is 5 percent of 900 = 45,
    // and t3 is 2 percent of 855 = 17.1. Each amount is rounded before the next one builds on it.
    const double t1 = dortHane(g1 / 100 * n);
    const double t2 = dortHane(g2 / 100 * (n - t1));
    const double t3 = dortHane(g3 / 100 * (n - t1 - t2));

    Sorgu u(m_baglanti, SiparisDeyimleri::ToplamlariYaz);
    u.bagla(u"brut_toplam"_s, brut);
    u.bagla(u"kdv"_s, kdv);
    // For example, 1000 gross less 100 discount plus 180 tax gives 1080.
    u.bagla(u"genel_toplam"_s, (brut - iskonto) + kdv);
    u.bagla(u"iskonto"_s, iskonto);
    u.bagla(u"genel_isk1t"_s, t1);
    u.bagla(u"genel_isk2t"_s, t2);
    u.bagla(u"genel_isk3t"_s, t3);
    u.bagla(u"sube_kodu"_s, m_baslik.subeKodu);
    u.bagla(u"depo_kodu"_s, m_baslik.depoKodu);
    u.bagla(u"siparis_no"_s, m_siparisNo);
    // The totals of an order that has moved on (transferred, deleted) are not touched.
    if (u.calistir() != 1)
        throw SiparisDegistiHatasi();
    // The statement above has also written branch and depot, so KaydetSubeDepo has nothing left to
    // do.
    m_subeDepoDegisti = false;
}

// Must be called inside an open transaction, since the row lock lasts only until that ends. Both
// line changes take it before touching a line, so two changes to the same order run one after the
// other.
void SiparisDetay::bekleyenSiparisiKilitle()
{
    // An update takes the row lock on every server; it waits for a transfer that holds it and
    // then finds the order moved on.
    Sorgu k(m_baglanti, SiparisDeyimleri::BekleyeniKilitle);
    k.bagla(u"siparis_no"_s, m_siparisNo);
    // The exception leaves the caller's transaction scope before onayla, so nothing of the change
    // is confirmed.
    if (k.calistir() != 1)
        throw SiparisDegistiHatasi();
}

void SiparisDetay::KalemGuncelle(const KalemDegisikligi &d)
{
    {
        IslemKapsami islem(m_baglanti);
        bekleyenSiparisiKilitle();
        Sorgu u(m_baglanti, SiparisDeyimleri::KalemGuncelle);
        u.bagla(u"miktar"_s, d.miktar);
        for (int i = 0; i < 6; ++i)
            u.bagla(u"ISK%1"_s.arg(i + 1), d.isk[i]);
        u.bagla(u"inckeyno"_s, d.inckeyno);
        u.bagla(u"siparis_no"_s, m_siparisNo);
        u.calistirTekSatir();
        RecalculateOrderTotals();
        islem.onayla();
    }
    // Read only after the transaction scope has closed, to show the totals as stored. This
    // refreshes the header alone; m_kalemler keeps what KalemleriOku last read.
    BaslikOku();
}

// Follows the same order as KalemGuncelle: lock, change, totals, confirm. The order number is
// bound next to the line key, which ties the deletion to this order.
void SiparisDetay::KalemSil(int inckeyno)
{
    {
        IslemKapsami islem(m_baglanti);
        bekleyenSiparisiKilitle();
        Sorgu s(m_baglanti, SiparisDeyimleri::KalemSil);
        s.bagla(u"inckeyno"_s, inckeyno);
        s.bagla(u"siparis_no"_s, m_siparisNo);
        s.calistirTekSatir();
        RecalculateOrderTotals();
        islem.onayla();
    }
    BaslikOku();
}

void SiparisDetay::setSubeKodu(int kod)
{
    // Setting the same code again does not mark the header as changed and so causes no write
    // later.
    if (kod != m_baslik.subeKodu) {
        m_baslik.subeKodu = kod;
        m_subeDepoDegisti = true;
    }
}

void SiparisDetay::setDepoKodu(int kod)
{
    if (kod != m_baslik.depoKodu) {
        m_baslik.depoKodu = kod;
        m_subeDepoDegisti = true;
    }
}

void SiparisDetay::KaydetSubeDepo()
{
    if (!m_subeDepoDegisti)
        return;
    Sorgu u(m_baglanti, SiparisDeyimleri::SubeDepoYaz);
    u.bagla(u"sube_kodu"_s, m_baslik.subeKodu);
    u.bagla(u"depo_kodu"_s, m_baslik.depoKodu);
    u.bagla(u"siparis_no"_s, m_siparisNo);
    u.calistirTekSatir();
    // Cleared only after the statement has run; if it throws, the change stays marked and can be
    // saved again.
    m_subeDepoDegisti = false;
}

SiparisDetay::Sonuc SiparisDetay::MuhasebeOnayla(const QString &kullaniciKodu)
{
    // The loaded header must still show "H"; otherwise the database is not asked at all. The row
    // count then catches an order that changed after loading and gives Degismis.
    if (!m_baslikVar || m_baslik.muhasebeOnay != u"H")
        return Sonuc::Gecersiz;
    Sorgu u(m_baglanti, SiparisDeyimleri::MuhasebeOnay);
    u.bagla(u"onaylayan"_s, kod(kullaniciKodu));
    u.bagla(u"siparis_no"_s, m_siparisNo);
    return u.calistir() == 1 ? Sonuc::Yapildi : Sonuc::Degismis;
}

// Needs no loaded header: the statement alone decides, and any count other than one row is
// reported as Degismis.
SiparisDetay::Sonuc SiparisDetay::SiparisSil(const QString &kullaniciKodu)
{
    Sorgu u(m_baglanti, SiparisDeyimleri::SiparisSil);
    u.bagla(u"ONAYLAYAN"_s, kod(kullaniciKodu));
    u.bagla(u"siparis_no"_s, m_siparisNo);
    return u.calistir() == 1 ? Sonuc::Yapildi : Sonuc::Degismis;
}
