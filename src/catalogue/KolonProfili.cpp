/*
 * Reads a user's column profile and turns it into show or hide decisions for named grid columns
 * and widgets. GetGridValues is the whole path: Oku fills a profile from one statement chosen by
 * the kind of session, then uygula asks gorunurlukler for the decisions and carries them out under
 * the root widget. gorunurlukler itself reaches neither the database nor a widget; it combines the
 * stored values with the program settings and the terminal's rights.
 */
#include "catalogue/KolonProfili.h"

#include "catalogue/KatalogDeyimleri.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "session/AdliNesneler.h"
#include "session/TProgramUser.h"
#include "session/TYetkiler.h"

using namespace Qt::StringLiterals;

const QStringList &KolonProfili::okunanKolonlar()
{
    // The list is used twice in Oku: joined into the statement and walked to read the values. A
    // key that gorunurlukler asks for but that is absent here would stay at 0 and hide its
    // columns. Letter case may differ from the keys used later, as with KL_KOLIADEDI, because the
    // map folds it.
    static const QStringList kolonlar{u"kl_baslik"_s,
                                      u"kl_carpan"_s,
                                      u"kl_iskcarpan"_s,
                                      u"kl_resim"_s,
                                      u"kl_stok_kodu"_s,
                                      u"kl_stok_adi"_s,
                                      u"kl_marka"_s,
                                      u"kl_arac"_s,
                                      u"kl_TedarikciDurum"_s,
                                      u"kl_birim"_s,
                                      u"kl_min_siparisadet"_s,
                                      u"kl_stok_durumu"_s,
                                      u"kl_bakiye"_s,
                                      u"kl_liste_fiyati"_s,
                                      u"kl_ureticikodu"_s,
                                      u"kl_stoknot"_s,
                                      u"kl_isk1"_s,
                                      u"kl_isk2"_s,
                                      u"kl_isk3"_s,
                                      u"kl_isk4"_s,
                                      u"kl_isk5"_s,
                                      u"kl_isk6"_s,
                                      u"kl_isk7"_s,
                                      u"kl_net_maliyet"_s,
                                      u"kl_kdv_dahil_net_maliyet"_s,
                                      u"kl_sizin_fiyatiniz"_s,
                                      u"kl_isk_fiat"_s,
                                      u"kl_muadil"_s,
                                      u"kl_tamamlayici"_s,
                                      u"kl_kampanya_fiyati"_s,
                                      u"kl_rafkodu"_s,
                                      u"kl_kampanya"_s,
                                      u"kl_dovizfiat"_s,
                                      u"kl_doviztipi"_s,
                                      u"KL_KOLIADEDI"_s};
    return kolonlar;
}

KolonProfili KolonProfili::Oku(Baglanti &baglanti, const TProgramUser &kullanici)
{
    const bool plasiyer = kullanici.PlasiyerOturumu();
    const Deyim &deyim =
        plasiyer ? KatalogDeyimleri::KolonProfiliPlasiyer : KatalogDeyimleri::KolonProfiliMusteri;
    // The column names fill the place marker in the statement's text, which a bound parameter
    // cannot do for identifiers. They come from the fixed list above, while the user's code is
    // bound as a value.
    Sorgu q(baglanti, deyim, deyim.metin.toString().arg(okunanKolonlar().join(u',')));
    // The logged-in representative's own profile (several may use one installation).
    q.bagla(u"KODU"_s, plasiyer ? kullanici.PlasiyerKodu : kullanici.CariKodu);
    q.ac();
    KolonProfili p;
    // Without a row satirVar stays false and the map stays empty, so each profile key reads as 0
    // and its columns are hidden.
    if (q.bosMu())
        return p;
    p.satirVar = true;
    p.kl_baslik = q.metin(u"kl_baslik"_s);
    p.kl_carpan = q.ondalik(u"kl_carpan"_s);
    p.kl_iskcarpan = q.ondalik(u"kl_iskcarpan"_s);
    for (const QString &kolon : okunanKolonlar()) {
        // The caption and the two multipliers are no flags and were read above with their own
        // types. A null is not stored, which leaves deger to answer with its default of 0.
        if (kolon == u"kl_baslik" || kolon == u"kl_carpan" || kolon == u"kl_iskcarpan" || q.bosDegerMi(kolon))
            continue;
        p.setDeger(kolon, q.tamsayi(kolon));
    }
    return p;
}

// Folding the name here and in setDeger is what lets KL_ARAC find the value stored as kl_arac;
// both must fold alike.
int KolonProfili::deger(const QString &kolon) const
{
    return m_degerler.value(kolon.toLower(), 0);
}

void KolonProfili::setDeger(const QString &kolon, int deger)
{
    m_degerler.insert(kolon.toLower(), deger);
}

QList<KolonProfili::Gorunurluk> KolonProfili::gorunurlukler(const TProperties &a,
                                                            const TYetkiler *yetkiler) const
{
    QList<Gorunurluk> g;
    // The two helpers differ only in the last flag, by which uygula picks the grid-column call or
    // the widget call.
    auto sutun = [&](const QString &ad, bool v) { g << Gorunurluk{ad, v, true}; };
    auto denetim = [&](const QString &ad, bool v) { g << Gorunurluk{ad, v, false}; };
    // Rights restrict only when a rights row was loaded; a null pointer or satirVar false leaves
    // all three granted. MIKTAR_GOSTERME is worded negatively, so true takes the quantity right
    // away, unlike the other two.
    const bool haklar = yetkiler && yetkiler->satirVar;
    const bool resimHakki = !haklar || yetkiler->RESIM_GOSTER;
    const bool muadilHakki = !haklar || yetkiler->MUADIL_GOSTER;
    const bool miktarHakki = !haklar || !yetkiler->MIKTAR_GOSTERME;
    const int depolar = a.StokDurum;

    sutun(u"grdAramaViewResim"_s, gorunur(u"kl_resim"_s) && resimHakki);
    sutun(u"grdAramaViewstokkodu"_s, gorunur(u"kl_stok_kodu"_s));
    sutun(u"grdAramaViewStokAdi"_s, gorunur(u"kl_stok_adi"_s));
    sutun(u"grdAramaViewStokNot"_s, gorunur(u"kl_stoknot"_s));
    for (const QString &ad : {u"grdAramaViewUreticiKodu"_s, u"grdv_spt_ureticikodu"_s})
        sutun(ad, gorunur(u"kl_ureticikodu"_s));
    sutun(u"grdAramaViewMarka"_s, gorunur(u"kl_marka"_s));
    sutun(u"grdAramaViewArac"_s, gorunur(u"KL_ARAC"_s));
    for (const QString &ad : {u"grdAramaViewBirim"_s, u"grdv_Spt_birim"_s})
        sutun(ad, gorunur(u"kl_birim"_s));
    sutun(u"grdAramaViewMinSipAdet"_s, gorunur(u"kl_min_siparisadet"_s));
    sutun(u"grdAramaViewKoliAdet"_s, gorunur(u"kl_KOLIADEDI"_s));

    // The first warehouse always; the second from two warehouses on, the third with three.
    const bool depoVar[] = {true, depolar >= 2, depolar >= 3};
    const QString ekler[] = {QString(), u"1"_s, u"2"_s};
    // The index selects both the warehouse and the name suffix: none, "1" or "2". With StokDurum 2
    // the columns ending in "1" can show, while those ending in "2" are hidden whatever the
    // profile says.
    for (int i = 0; i < 3; ++i) {
        const bool durum = gorunur(u"kl_stok_durumu"_s) && depoVar[i];
        sutun(u"grdAramaViewStokDurumu"_s + ekler[i], durum);
        sutun(u"grdv_Spt_stokdurum"_s + ekler[i], durum);
        // The quantity right is asked only for the first warehouse; the other balances depend on
        // the profile and the warehouse count.
        const bool bakiye = gorunur(u"kl_bakiye"_s) && depoVar[i] && (i > 0 || miktarHakki);
        sutun(u"grdAramaViewBakiye"_s + ekler[i], bakiye);
        sutun(u"Grdv_Spt_Bakiye"_s + ekler[i], bakiye);
    }
    for (const QString &ad : {u"grdAramaViewFabrikaStok"_s, u"grdSepetViewFabrikaStok"_s})
        sutun(ad, gorunur(u"kl_TedarikciDurum"_s));
    for (const QString &ad : {u"grdAramaViewListeFiyati"_s, u"Grdv_Spt_ListeFiyati"_s})
        sutun(ad, gorunur(u"kl_liste_fiyati"_s));
    sutun(u"grdAramaViewKampanyaFiyati"_s, gorunur(u"kl_kampanya_fiyati"_s));

    // The basket names follow no single pattern (the sixth is grdv_spt_KmpIsk), so they are listed
    // by hand. Position i must match kl_isk followed by i + 1.
    const QString sepetIsk[] = {u"grdv_Spt_isk1"_s, u"grdv_spt_isk2"_s, u"grdv_spt_isk3"_s,
                                u"grdv_spt_isk4"_s, u"grdv_spt_isk5"_s, u"grdv_spt_KmpIsk"_s,
                                u"grdv_spt_isk7"_s};
    bool oran[7];
    for (int i = 0; i < 7; ++i) {
        oran[i] = gorunur(u"kl_isk"_s + QString::number(i + 1));
        sutun(u"grdAramaViewIsk"_s + QString::number(i + 1), oran[i]);
        sutun(sepetIsk[i], oran[i]);
        // The first three rates go to the Genel fields and the rest to the Satir fields, each
        // counted from 1: i = 2 gives Genel3, i = 3 gives Satir1 and i = 4 gives Satir2.
        const QString alan =
            i < 3 ? u"Genel"_s + QString::number(i + 1) : u"Satir"_s + QString::number(i - 2);
        denetim(u"lbl"_s + alan, oran[i]);
        denetim(u"num"_s + alan, oran[i]);
    }
    // One visible rate is enough to keep both panels of its group. Values 0, 1 and 2 in kl_isk1 to
    // kl_isk3 still show the Genel panels, because the 1 counts.
    const bool genel = oran[0] || oran[1] || oran[2];
    const bool satir = oran[3] || oran[4] || oran[5];
    denetim(u"pnlGenel1"_s, genel);
    denetim(u"pnlGenel2"_s, genel);
    denetim(u"pnlSatir1"_s, satir);
    denetim(u"pnlSatir2"_s, satir);

    for (const QString &ad : {u"grdAramaViewNetMaliyet"_s, u"Grdv_Spt_NetFiyat"_s})
        sutun(ad, gorunur(u"kl_net_maliyet"_s));
    for (const QString &ad :
         {u"grdAramaViewKDVDahilMaliyet"_s, u"grdv_Spt_KDVNetFiyat"_s, u"Grdv_Spt_KDVNetToplam"_s})
        sutun(ad, gorunur(u"kl_kdv_dahil_net_maliyet"_s));
    sutun(u"grdAramaViewSizinFiat"_s, gorunur(u"kl_sizin_fiyatiniz"_s));
    sutun(u"grdAramaViewIskFiat"_s, gorunur(u"kl_isk_fiat"_s));
    sutun(u"grdAramaViewmuadil"_s, gorunur(u"kl_muadil"_s) && muadilHakki);
    sutun(u"grdAramaViewtamamlayici"_s, gorunur(u"kl_tamamlayici"_s));
    for (const QString &ad : {u"grdAramaViewRafKodu"_s, u"grdSepetViewRafKodu"_s})
        sutun(ad, gorunur(u"kl_rafkodu"_s));
    sutun(u"grdAramaViewKampanya"_s, gorunur(u"kl_kampanya"_s));
    sutun(u"grdAramaViewDovizFiat"_s, gorunur(u"kl_dovizfiat"_s));
    sutun(u"grdAramaViewDovizTipi"_s, gorunur(u"kl_doviztipi"_s));

    // Points follow the program settings alone, so they can show even for a user without a profile
    // row.
    sutun(u"grdAramaViewPuan"_s, a.PuanUygulamasi);
    sutun(u"grdAramaViewPuanDeger"_s, a.PuanDeger);
    denetim(u"tabPuan"_s, a.PuanUygulamasi);
    return g;
}

void KolonProfili::uygula(QWidget *kok, const TProperties &ayarlar, const TYetkiler *yetkiler) const
{
    if (!kok)
        return;
    // Without a row kl_baslik holds only its default, so the caption already on the column is left
    // as it is.
    if (satirVar)
        SutunBasligi(kok, u"grdAramaViewSizinFiat"_s, kl_baslik);
    // Both outcomes are applied, not just hiding, so a second run after a changed profile brings
    // columns back.
    for (const Gorunurluk &g : gorunurlukler(ayarlar, yetkiler)) {
        if (g.sutun)
            SutunGorunurlugu(kok, g.ad, g.gorunur);
        else
            GorunurlukAyarla(kok, g.ad, g.gorunur);
    }
}

// Reading comes before any widget is touched: if Oku throws, the window keeps its present columns.
// The returned copy gives the caller the multipliers that uygula does not use.
KolonProfili GetGridValues(QWidget *kok, Baglanti &baglanti, const TProgramUser &kullanici,
                           const TProperties &ayarlar, const TYetkiler *yetkiler)
{
    KolonProfili p = KolonProfili::Oku(baglanti, kullanici);
    p.uygula(kok, ayarlar, yetkiler);
    return p;
}
