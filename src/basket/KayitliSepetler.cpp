/*
 * Runs the saved-basket statements, one query per call: parameters are bound by name, the query is
 * opened, and its rows become plain structs, a count or a yes/no. Putting a list back reads its
 * rows through Satirlari and hands them to the quick order's Isle, which does the checking and
 * writing. No state is kept between calls, so a list id holds only as long as its row does.
 */
#include "basket/KayitliSepetler.h"

#include "basket/SepetDeyimleri.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "session/TProgramUser.h"

using namespace Qt::StringLiterals;

namespace KayitliSepetler {

int Kaydet(Baglanti &baglanti, const TProgramUser &kullanici, const QString &ad, bool tumSepet, bool degistir)
{
    Sorgu q(baglanti, SepetDeyimleri::KayitliSepetKaydet);
    q.bagla(u"CARIKOD"_s, kullanici.CariKodu);
    q.bagla(u"LISTEADI"_s, ad.trimmed());
    q.bagla(u"PLASIYERMI"_s, kullanici.Plasiyermi);
    q.bagla(u"PLASIYERKODU"_s, kullanici.PlasiyerKodu);
    q.bagla(u"TERMINALNO"_s, static_cast<int>(kullanici.TerninalNo));
    q.bagla(u"TUMU"_s, tumSepet);
    q.bagla(u"KAYITID"_s, kullanici.KayitId());
    q.bagla(u"DEGISTIR"_s, degistir);
    try {
        q.ac();
    } catch (const VeritabaniHatasi &h) {
        // 23505 is the SQLSTATE of a unique violation: the database itself finds the name clash,
        // with no lookup beforehand. Other errors pass on unchanged.
        if (h.sqlDurumu() == u"23505"_s)
            throw AdKullaniliyor{ad.trimmed()};
        throw;
    }
    return q.bosMu() ? 0 : q.tamsayi(u"satir_sayisi"_s);
}

QList<Liste> Listeler(Baglanti &baglanti, const QString &cariKodu)
{
    Sorgu q(baglanti, SepetDeyimleri::KayitliSepetler);
    q.bagla(u"CARIKOD"_s, cariKodu);
    q.ac();
    QList<Liste> sonuc;
    // The values fill Liste by position, so their order must follow its fields.
    for (; !q.sonMu(); q.sonraki())
        sonuc.append({q.tamsayi(u"liste_id"_s), q.metin(u"liste_adi"_s), q.tamsayi(u"satir_sayisi"_s),
                      q.tarihSaat(u"kayit_zamani"_s), q.metin(u"kayit_id"_s)});
    return sonuc;
}

QList<Satir> Satirlari(Baglanti &baglanti, int listeId)
{
    Sorgu q(baglanti, SepetDeyimleri::KayitliSepetSatirlari);
    q.bagla(u"LISTEID"_s, listeId);
    q.ac();
    QList<Satir> sonuc;
    // Code and name are both strings: swapped here, they would still compile.
    for (; !q.sonMu(); q.sonraki())
        sonuc.append({q.tamsayi(u"sira"_s), q.metin(u"stok_kodu"_s), q.metin(u"stok_adi"_s),
                      q.ondalik(u"miktar"_s), q.metin(u"sp_not"_s)});
    return sonuc;
}

bool AdDegistir(Baglanti &baglanti, int listeId, const QString &yeniAd)
{
    Sorgu q(baglanti, SepetDeyimleri::KayitliSepetAdDegistir);
    q.bagla(u"LISTEID"_s, listeId);
    q.bagla(u"YENIAD"_s, yeniAd.trimmed());
    try {
        q.ac();
    } catch (const VeritabaniHatasi &h) {
        if (h.sqlDurumu() == u"23505"_s)
            throw AdKullaniliyor{yeniAd.trimmed()};
        throw;
    }
    // True needs a first column of exactly 1; no row counts as false.
    return !q.bosMu() && q.deger(0).toInt() == 1;
}

bool Sil(Baglanti &baglanti, int listeId)
{
    Sorgu q(baglanti, SepetDeyimleri::KayitliSepetSil);
    q.bagla(u"LISTEID"_s, listeId);
    q.ac();
    return !q.bosMu() && q.deger(0).toInt() == 1;
}

QList<HizliSiparisIsleyici::RaporSatiri> SepeteEkle(HizliSiparisIsleyici &isleyici, Baglanti &baglanti,
                                                    int listeId)
{
    QList<HizliSiparisIsleyici::Satir> satirlar;
    for (const Satir &s : Satirlari(baglanti, listeId)) {
        HizliSiparisIsleyici::Satir h;
        h.satirNo = s.sira;
        h.kod = s.stokKodu;
        h.miktar = s.miktar;
        // Without this, a dropped product's code could match another product's manufacturer or OEM
        // code.
        h.kesinKod = true;
        h.spNot = s.spNot;
        satirlar.append(h);
    }
    return isleyici.Isle(satirlar);
}

} // namespace KayitliSepetler
