/*
 * Reads and writes one customer's visit and collections, with the customer code fixed at
 * construction and the day given per call. Both saving methods first run ziyaretEkle and then
 * their own statement within one IslemKapsami, and reach onayla only when neither has thrown. ozet
 * needs no database and works on a list such as tahsilatlar returns.
 */
#include "finance/ZiyaretKaydi.h"

#include "db/IslemKapsami.h"
#include "db/Sorgu.h"
#include "finance/ZiyaretDeyimleri.h"

#include <cfenv>
#include <cmath>

using namespace Qt::StringLiterals;

ZiyaretKaydi::ZiyaretKaydi(Baglanti &baglanti, QString cariKod)
    : m_baglanti(baglanti), m_cariKod(std::move(cariKod))
{}

std::optional<ZiyaretKaydi::Ziyaret> ZiyaretKaydi::ziyaret(const QDate &gun)
{
    Sorgu q(m_baglanti, ZiyaretDeyimleri::ZiyaretOku);
    q.bagla(u"CARI_KOD"_s, m_cariKod).bagla(u"TARIH"_s, gun);
    q.ac();
    if (q.bosMu())
        return std::nullopt;
    return Ziyaret{q.tarihSaat(u"giristarih"_s), q.tarihSaat(u"cikistarih"_s), q.metin(u"notlar"_s)};
}

QList<ZiyaretKaydi::Tahsilat> ZiyaretKaydi::tahsilatlar(const QDate &gun)
{
    Sorgu q(m_baglanti, ZiyaretDeyimleri::TahsilatListesi);
    q.bagla(u"CARIKOD"_s, m_cariKod).bagla(u"TARIH"_s, gun);
    q.ac();
    QList<Tahsilat> l;
    for (; !q.sonMu(); q.sonraki())
        l.append({q.tamsayi(u"tl_inckeyno"_s), q.metin(u"tl_tahsilatsekli"_s),
                  q.tarihSaat(u"tl_vade"_s).date(), q.ondalik(u"tl_miktar"_s), q.metin(u"tl_not"_s),
                  q.metin(u"tl_kaydeden"_s)});
    return l;
}

namespace {

// A visit already stored for the customer and day is left as it is, and adding no row is no error
// here. Customer and day are bound twice because the statement names them once as values and once
// in its NOT EXISTS test.
void ziyaretEkle(Baglanti &b, const QString &cari, const QDate &gun, const ZiyaretKaydi::Ziyaret &z)
{
    Sorgu q(b, ZiyaretDeyimleri::ZiyaretEkle);
    q.bagla(u"CARI_KOD"_s, cari).bagla(u"TARIH"_s, gun).bagla(u"GIRISTARIH"_s, z.giris);
    q.bagla(u"CIKISTARIH"_s, z.cikis).bagla(u"NOTLAR"_s, z.notlar);
    q.bagla(u"VAR_CARI_KOD"_s, cari).bagla(u"VAR_TARIH"_s, gun);
    q.calistir();
}

} // namespace

bool ZiyaretKaydi::tahsilatKaydet(const QDate &ziyaretGunu, const Ziyaret &z, const Tahsilat &t,
                                  const QString &istek)
{
    IslemKapsami islem(m_baglanti);
    ziyaretEkle(m_baglanti, m_cariKod, ziyaretGunu, z);
    Sorgu q(m_baglanti, ZiyaretDeyimleri::TahsilatEkle);
    // The collection is dated today even when ziyaretGunu is another day, so tahsilatlar finds it
    // under today's date.
    q.bagla(u"CARIKOD"_s, m_cariKod).bagla(u"TARIH"_s, QDate::currentDate());
    q.bagla(u"TAHSILATSEKLI"_s, t.sekil).bagla(u"VADE"_s, t.vade).bagla(u"MIKTAR"_s, t.miktar);
    q.bagla(u"NOT"_s, t.notu).bagla(u"KAYDEDEN"_s, t.kaydeden).bagla(u"ISTEK"_s, istek);
    q.bagla(u"VAR_ISTEK"_s, istek);
    const int eklenen = q.calistir();
    islem.onayla();
    return eklenen != 0;
}

void ZiyaretKaydi::ziyaretKaydet(const QDate &gun, const Ziyaret &z)
{
    IslemKapsami islem(m_baglanti);
    ziyaretEkle(m_baglanti, m_cariKod, gun, z);
    // The update runs for a new visit too, where it writes the same values again. For an existing
    // one it changes departure and notes, and the stored arrival stays.
    Sorgu q(m_baglanti, ZiyaretDeyimleri::ZiyaretGuncelle);
    q.bagla(u"CARI_KOD"_s, m_cariKod).bagla(u"TARIH"_s, gun).bagla(u"CIKISTARIH"_s, z.cikis);
    q.bagla(u"NOTLAR"_s, z.notlar);
    q.calistir();
    islem.onayla();
}

void ZiyaretKaydi::tahsilatSil(int inckeyno)
{
    Sorgu q(m_baglanti, ZiyaretDeyimleri::TahsilatSil);
    q.bagla(u"INCKEYNO"_s, inckeyno);
    q.calistir();
}

ZiyaretKaydi::Ozet ZiyaretKaydi::ozet(const QList<Tahsilat> &liste, const QDate &bugun)
{
    Ozet o;
    o.adet = static_cast<int>(liste.size());
    double w = 0;
    for (const Tahsilat &t : liste) {
        o.toplam += t.miktar;
        // Example: 100 due in 10 days and 300 due in 30 days give w = 10000 and a total of 400, so
        // the average is 25 days from bugun.
        w += static_cast<double>(bugun.daysTo(t.vade)) * t.miktar;
    }
    // Amounts that add up to 0 (a collection and its reversal) have no average due date.
    if (o.adet == 0 || std::abs(o.toplam) < 0.005)
        return o;
    // nearbyint follows the thread's rounding mode, so ties-to-even is set for this one call and
    // the former mode restored: 2.5 days become 2, 3.5 become 4.
    const int eski = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double gun = std::nearbyint(w / o.toplam);
    std::fesetround(eski);
    o.ortalamaVade = bugun.addDays(static_cast<qint64>(gun));
    return o;
}
