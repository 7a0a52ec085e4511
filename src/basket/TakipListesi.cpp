/*
 * Reads and writes the watch list through one statement per function, without any state of its
 * own. Reading functions pass their result through kume, so callers find columns by lower-case
 * name whichever query supplied them. Ekle is the one with a decision path: it looks for a
 * duplicate, checks the quantity, inserts, and treats a unique-index failure as a duplicate as
 * well.
 */
#include "basket/TakipListesi.h"

#include "basket/SepetDeyimleri.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "session/TProgramUser.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace TakipListesi {

namespace {
// Keys are lowered so that lookups don't depend on how the server spells a name: MARKA is found as
// "marka". Two columns differing just in case would share one key, and the later one would win.
Satirlar kume(const Sorgu &q)
{
    Satirlar s;
    const QStringList adlar = q.alanAdlari();
    for (const QList<QVariant> &satir : q.satirlar()) {
        QVariantMap m;
        for (int i = 0; i < adlar.size() && i < satir.size(); ++i)
            m.insert(adlar[i].toLower(), satir[i]);
        s.append(m);
    }
    return s;
}
} // namespace

QString zatenVarMesaji()
{
    return u"Daha önce Takip listesine eklemişsiniz."_s;
}

// The duplicate check comes first, so a product already on the list answers ZatenVar even with a
// quantity of 0. The inner block ends the first query's life before the insert is prepared.
EklemeSonucu Ekle(Baglanti &baglanti, const TProgramUser &kullanici, const QString &stokKodu, double miktar)
{
    {
        Sorgu q(baglanti, SepetDeyimleri::TakipVarMi);
        q.bagla(u"CARIKODU"_s, kullanici.CariKodu);
        q.bagla(u"STOKKODU"_s, stokKodu);
        q.ac();
        if (!q.bosMu())
            return EklemeSonucu::ZatenVar;
    }
    // Written as a negation so that NaN is turned away together with 0 and negative quantities.
    if (!(miktar > 0))
        return EklemeSonucu::MiktarYok;
    Sorgu q(baglanti, SepetDeyimleri::TakipEkle);
    q.bagla(u"CARI_KODU"_s, kullanici.CariKodu);
    q.bagla(u"STOK_KODU"_s, stokKodu);
    q.bagla(u"MIKTAR"_s, miktar);
    try {
        q.calistir();
    } catch (const VeritabaniHatasi &h) {
        // The unique index (customer, product): another terminal was quicker.
        if (h.sqlDurumu() == u"23505"_s)
            return EklemeSonucu::ZatenVar;
        // Other database errors go on to the caller unchanged.
        throw;
    }
    return EklemeSonucu::Eklendi;
}

Satirlar Gelenler(Baglanti &baglanti, const QString &cariKodu)
{
    Sorgu q(baglanti, SepetDeyimleri::TakipKontrol);
    q.bagla(u"cari_kodu"_s, cariKodu);
    q.ac();
    return kume(q);
}

void SatirYaz(Baglanti &baglanti, qint64 anahtar, bool onay, double miktar)
{
    Sorgu q(baglanti, SepetDeyimleri::TakipSatirYaz);
    q.bagla(u"onay"_s, onay ? 1 : 0);
    q.bagla(u"miktar"_s, miktar);
    q.bagla(u"inckeyno"_s, anahtar);
    q.calistir();
}

QList<AktarilanSatir> SepeteAktar(Baglanti &baglanti, const TProgramUser &kullanici)
{
    Sorgu q(baglanti, SepetDeyimleri::TakipSepeteAktar);
    q.bagla(u"CARIKOD"_s, kullanici.CariKodu);
    q.bagla(u"PLASIYERMI"_s, kullanici.Plasiyermi);
    q.bagla(u"PLASIYERKODU"_s, kullanici.PlasiyerKodu);
    q.bagla(u"TERMINALNO"_s, static_cast<int>(kullanici.TerninalNo));
    q.bagla(u"KAYITID"_s, kullanici.KayitId());
    // Opened as a query rather than merely executed, because the statement that moves the lines
    // also returns them. A row with yeni equal to 1 becomes true, any other number false.
    q.ac();
    QList<AktarilanSatir> sonuc;
    for (; !q.sonMu(); q.sonraki())
        sonuc.append({q.metin(u"stok_kodu"_s), q.ondalik(u"miktar"_s), q.tamsayi(u"yeni"_s) == 1});
    return sonuc;
}

Satirlar Liste(Baglanti &baglanti, const QString &cariKodu)
{
    Sorgu q(baglanti, SepetDeyimleri::TakipListesi);
    q.bagla(u"CARIKOD"_s, cariKodu);
    q.ac();
    return kume(q);
}

void Sil(Baglanti &baglanti, qint64 anahtar)
{
    Sorgu q(baglanti, SepetDeyimleri::TakipSil);
    q.bagla(u"KEY"_s, anahtar);
    q.calistir();
}

Satirlar Tum(Baglanti &baglanti, const QString &plasiyerKodu)
{
    Sorgu q(baglanti, SepetDeyimleri::TakipListesiTum);
    // An empty code is sent as a null of text type, not as an empty string, which would be a
    // different value to the server.
    if (plasiyerKodu.isEmpty())
        q.baglaNull(u"PLASIYERKODU"_s, VeriTuru::Metin);
    else
        q.bagla(u"PLASIYERKODU"_s, plasiyerKodu);
    q.ac();
    return kume(q);
}

} // namespace TakipListesi
