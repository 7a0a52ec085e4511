/*
 * Turns one cell of the result grid into its hint text. hucre is the entry point: it checks the
 * position, takes the column's name and passes the value either to a text function of
 * IzgaraKodlari, to a look-up on the company connection or to a price text built from the row's
 * fields. The functions keep no state, so what they need comes in as arguments, and an empty
 * string means no hint. The queries run inside the call, while the caller waits, so the cheap
 * tests on codes and session come before them.
 */
#include "shared/SonucIpuclari.h"

#include "config/QivHata.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"
#include "shared/IzgaraKodlari.h"
#include "shared/OrtakDeyimleri.h"
#include "shared/SonucModeli.h"
#include "ui/BicimDeseni.h"

using namespace Qt::StringLiterals;

namespace {

// Values that do not count as numbers keep their own text, so a quantity the database sends as
// text still appears.
QString sayiMetni(const QVariant &v)
{
    return BicimDeseni::sayiMi(v) ? BicimDeseni::genelSayi(v.toDouble()) : v.toString();
}

} // namespace

QString SonucIpuclari::tarihMetni(const QDateTime &zaman)
{
    if (!zaman.isValid())
        return {};
    // Midnight counts as "no time of day": 5 March 2024 00:00:00 gives "05.03.2024", while
    // 14:30:05 gives "05.03.2024 14:30:05".
    if (zaman.time() == QTime(0, 0))
        return zaman.toString(u"dd.MM.yyyy"_s);
    return zaman.toString(u"dd.MM.yyyy HH:mm:ss"_s);
}

QString SonucIpuclari::AlisSiparisOzeti(Baglanti &baglanti, const QString &stokKodu)
{
    Sorgu q(baglanti, OrtakDeyimleri::AlisOzeti);
    q.bagla(u"STOKKODU"_s, stokKodu);
    q.ac();
    if (q.bosMu())
        return {};
    // Reads the result by position, date first and quantity second, so the statement's column
    // order must stay. A quantity written as 12 gives "Siparis Tarihi:05.03.2024 12 Adet".
    return u"Siparis Tarihi:"_s + tarihMetni(q.deger(0).toDateTime()) + u' ' + sayiMetni(q.deger(1)) +
           u" Adet"_s;
}

QString SonucIpuclari::MusteriSiparisOzeti(Baglanti &baglanti, const QString &stokKodu,
                                           const TProgramUser &kullanici)
{
    if (!kullanici.PlasiyerOturumu())
        return {};
    // A server that binds sessions shows a representative only his own customers' order lines; the
    // total over every customer comes from its procedure.
    Sorgu q(baglanti,
            baglanti.oturumaBagli() ? OrtakDeyimleri::MusteriSiparisOzeti : OrtakDeyimleri::MusteriOzeti);
    // Both statements take the same parameter and have the quantity as their first column, so the
    // rest is common to them.
    q.bagla(u"STOKKODU"_s, stokKodu);
    q.ac();
    if (q.bosMu())
        return {};
    return u"Müşteri Siparişi :"_s + sayiMetni(q.deger(0)) + u" Adet"_s;
}

QString SonucIpuclari::TedarikciStokNotu(Baglanti &baglanti, const QString &stokKodu, bool plasiyermi)
{
    Sorgu q(baglanti, OrtakDeyimleri::TedarikciStokAciklama);
    q.bagla(u"STOKKODU"_s, stokKodu);
    // The caller decides this flag; hucre passes false when there is no user.
    q.bagla(u"PLASIYERMI"_s, plasiyermi);
    q.ac();
    return q.bosMu() ? QString() : q.deger(0).toString();
}

QString SonucIpuclari::StokBilgisi(Baglanti &baglanti, const QString &stokKodu)
{
    // The note is a convenience: a failed look-up only means no hint.
    try {
        Sorgu q(baglanti, OrtakDeyimleri::StokBilgi);
        q.bagla(u"STOKKODU"_s, stokKodu);
        q.ac();
        return q.bosMu() ? QString() : q.deger(0).toString();
    } catch (const QivHata &) {
        return {};
    }
}

QString SonucIpuclari::iskontoSatiri(const QList<QVariant> &oranlar)
{
    // Rates 1 to 3 are written with a "+" after them, rate 4 bare, rates 5 to 7 with a "+"
    // before them; a rate that is not there takes its sign along.
    QString satir = u"İskonto : %"_s;
    // The sign depends on the rate's place in the list, not on how many were written before it.
    // Rates 10, 5, 0, 3 give "%10+5+3"; 10 and 5 alone give "%10+5+", and no positive rate leaves
    // "%" alone.
    for (qsizetype i = 0; i < oranlar.size() && i < 7; ++i) {
        const QVariant &oran = oranlar[i];
        if (oran.isNull() || oran.toDouble() <= 0)
            continue;
        const QString metin = BicimDeseni::genelSayi(oran.toDouble());
        if (i < 3)
            satir += metin + u'+';
        else if (i == 3)
            satir += metin;
        else
            satir += u'+' + metin;
    }
    return satir;
}

QString SonucIpuclari::listeFiyati(const QList<QVariant> &oranlar, const QVariant &netMaliyet,
                                   const QVariant &kdvNetMaliyet)
{
    const BicimDeseni fiyat(u"###,##0.00"_s);
    return iskontoSatiri(oranlar) + u"\n\nNet Fiyat : "_s + fiyat.bicimle(netMaliyet) +
           u" TL\nKDV'li Net Fiyat : "_s + fiyat.bicimle(kdvNetMaliyet) + u" TL"_s;
}

QString SonucIpuclari::stokDurumu(const QString &kod, const QString &stokKodu, const SonucOturumu &o,
                                  const QString &arayinizMetni)
{
    // Without a user or a connection the text comes from the code, as for a customer, and nothing
    // is queried.
    if (!o.kullanici || !o.baglanti || o.kullanici->Plasiyermi == u"H")
        return IzgaraKodlari::stokDurumuIpucu(kod, arayinizMetni);
    const QString alis = AlisSiparisOzeti(*o.baglanti, stokKodu);
    const QString musteri = MusteriSiparisOzeti(*o.baglanti, stokKodu, *o.kullanici);
    if (alis.isEmpty() && musteri.isEmpty())
        return {};
    // The line break stays when one of the two texts is empty, so the orders keep their line.
    return alis + u'\n' + musteri;
}

QString SonucIpuclari::hucre(const SonucModeli &m, int satir, int kolon, int oncekiKolon,
                             const SonucOturumu &o, const QString &arayinizMetni)
{
    if (kolon < 0 || kolon >= m.columnCount() || satir < 0 || satir >= m.rowCount())
        return {};
    const SonucKolonu &k = m.kolon(kolon);
    // Tested before the value is read, so a column with its hint switched off costs no query.
    if (!k.ipucuAcik)
        return {};
    const QVariant v = m.hucreDegeri(satir, kolon);
    const QString &ad = k.ad;
    if (ad == u"grdAramaViewStokDurumu")
        return stokDurumu(IzgaraKodlari::kodMetni(v), m.stokKodu(satir), o, arayinizMetni);
    if (ad == u"grdAramaViewStokDurumu2")
        return u"Temin süresi minumum 15 gündür"_s;
    if (ad == u"grdAramaViewStokIcon")
        return IzgaraKodlari::alimSepetIpucu(IzgaraKodlari::kodMetni(v));
    if (ad == u"grdAramaViewKampanya")
        return IzgaraKodlari::kampanyaIpucu(v.toInt());
    if (ad == u"grdAramaViewmuadil")
        return IzgaraKodlari::muadilIpucu(v.toInt(), m.muadilVarYok());
    if (ad == u"grdAramaViewtamamlayici")
        return IzgaraKodlari::tamamlayiciIpucu(v.toInt());
    if (ad == u"grdAramaViewFabrikaStok") {
        // Code "1" is required before the supplier note is queried; other rows answer without the
        // database.
        if (IzgaraKodlari::kodMetni(v) != u"1" || !o.baglanti)
            return {};
        return TedarikciStokNotu(*o.baglanti, m.stokKodu(satir),
                                 o.kullanici && o.kullanici->PlasiyerOturumu());
    }
    if (ad == u"grdAramaViewStokNot") {
        if (m.deger(satir, u"STOKNOT"_s).toInt() != 1 || !o.baglanti)
            return {};
        return StokBilgisi(*o.baglanti, m.stokKodu(satir));
    }
    if (ad == u"grdAramaViewListeFiyati") {
        QList<QVariant> oranlar;
        // The rates go in from 1 to 7 because iskontoSatiri chooses the sign by index 0 to 6.
        for (int i = 1; i <= 7; ++i)
            oranlar << m.deger(satir, u"ORAN"_s + QString::number(i));
        return listeFiyati(oranlar, m.deger(satir, u"netmaliyet"_s), m.deger(satir, u"KDVNETMALIYET"_s));
    }
    if (ad == u"grdAramaViewSizinFiat")
        return BicimDeseni(u"###,##0.00"_s).bicimle(m.hucreDegeri(satir, oncekiKolon));
    // A column without a branch above has no hint of its own; SonucIzgarasi::viewportEvent may
    // then show the cell's cut-off text.
    return {};
}
