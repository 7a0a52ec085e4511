/*
 * Describes the seven stock report pages as data and hands them out as one shared list.
 * tanimlariKur() fills a definition per page, with small helpers for the columns pages have in
 * common; hepsi() runs it once, on the first call, and bul() searches the result by tab name.
 * StokRaporSayfasi reads a definition to decide which controls to build, which parameters to bind
 * and what a double click does, and passes its columns to StokRaporModeli.
 */
#include "catalogue/StokRaporTanimi.h"

#include "catalogue/KatalogDeyimleri.h"

using namespace Qt::StringLiterals;

namespace {

// Prices show two decimals, quantities none; the part after the semicolon is for negative numbers.
// The model applies a pattern only in columns of kind Sayi.
const QString kFiyat = u",0.00;-,0.00"_s;
const QString kMiktar = u",0.;-,0."_s;

// The kind also settles the alignment: numbers right, text left, icons centred. ad identifies the
// column for kolonSirasi() and alan is the result field it reads, so names must be unique within a
// page.
SonucKolonu kolon(const QString &ad, const QString &baslik, const QString &alan, int genislik,
                  HucreTuru tur = HucreTuru::Metin, const QString &desen = {}, bool gorunur = true)
{
    SonucKolonu k;
    k.ad = ad;
    k.baslik = baslik;
    k.alan = alan;
    k.genislik = genislik;
    k.tur = tur;
    k.desen = desen;
    k.gorunur = gorunur;
    if (tur == HucreTuru::Sayi)
        k.hizalama = Qt::AlignRight | Qt::AlignVCenter;
    else if (tur != HucreTuru::Metin)
        k.hizalama = Qt::AlignCenter;
    else
        k.hizalama = Qt::AlignLeft | Qt::AlignVCenter;
    return k;
}

// The columns of the four product lists up to the manufacturer's code.
QList<SonucKolonu> urunBasi(const QString &g, const QString &ureticiAlani)
{
    // The picture must stay first: getir() puts the focus on column 1 of a product list to skip
    // it. ureticiAlani follows the spelling each page uses, though the model's look-up ignores
    // case.
    return {kolon(g + u"Resim"_s, u"Resim"_s, u"IMG"_s, 42, HucreTuru::ResimSimgesi),
            kolon(g + u"StokKodu"_s, u"Stok Kodu"_s, u"stok_kodu"_s, 110),
            kolon(g + u"StokAdi"_s, u"Ürün Adı"_s, u"stok_adi"_s, 260),
            kolon(g + u"UreticiKodu"_s, u"Üretici Kodu"_s, ureticiAlani, 100)};
}

// "Marka", "Araç" (shown as FAracMarka says, by the session) and the list price.
QList<SonucKolonu> urunSonu(const QString &g)
{
    // The price-change page inserts a column into this list by position and counts on ListeFiyati
    // being at index 2.
    return {kolon(g + u"Marka"_s, u"Marka"_s, u"marka"_s, 90),
            kolon(g + u"AracMarka"_s, u"Araç"_s, u"arac_marka"_s, 110),
            kolon(g + u"ListeFiyati"_s, u"Liste Fiyatı "_s, u"LISTE_FIAT"_s, 80, HucreTuru::Sayi, kFiyat)};
}

// The columns the two open-order lists share, up to "Kod 3".
QList<SonucKolonu> sevkBasi(const QString &g, const QString &fisBasligi)
{
    // Forms the column's name from the grid's and the field's, so kod1 in grdSevkHazir becomes
    // grdSevkHazirkod1. The names stay unique because the fields in the list differ; kod1 and
    // KOD_1 are two fields.
    auto k = [&g](const QString &baslik, const QString &alan, int genislik) {
        return kolon(g + alan, baslik, alan, genislik);
    };
    QList<SonucKolonu> l{k(u"Bölge"_s, u"kod1"_s, 80),
                         k(u"Plasiyer Kodu"_s, u"PLASIYER_KODU"_s, 85),
                         k(u"Cari Kod"_s, u"CARI_KOD"_s, 80),
                         k(u"Cari İsim"_s, u"cari_isim"_s, 220),
                         k(fisBasligi, u"fisno"_s, 110),
                         k(u"Tarih"_s, u"tarih"_s, 75),
                         k(u"Stok Kodu"_s, u"stok_kodu"_s, 100),
                         k(u"Stok Adı"_s, u"stok_adi"_s, 220),
                         k(u"Üretici Kodu"_s, u"URETICI_KODU"_s, 90),
                         k(u"Marka"_s, u"MARKA"_s, 80),
                         k(u"Grup Kodu"_s, u"GRUP_KODU"_s, 70),
                         k(u"Kod 1"_s, u"KOD_1"_s, 55),
                         k(u"Kod 2"_s, u"KOD_2"_s, 55),
                         k(u"Kod 3"_s, u"KOD_3"_s, 55)};
    return l;
}

SonucKolonu sayi(const QString &g, const QString &baslik, const QString &alan, const QString &desen,
                 int genislik = 70)
{
    return kolon(g + alan, baslik, alan, genislik, HucreTuru::Sayi, desen);
}

// The order of the blocks is the order of hepsi(). The scopes give each page a fresh t: a member a
// block does not assign keeps its default, and nothing carries over from the page before.
QList<StokRaporTanimi> tanimlariKur()
{
    QList<StokRaporTanimi> l;

    {
        StokRaporTanimi t;
        t.baslik = u"Bugün Giren Ürünler"_s;
        t.sekme = u"tabBugunGiren"_s;
        t.yer = RaporYeri::Stok;
        t.dugme = u"btnGetir"_s;
        t.dugmeBasligi = u"Getir"_s;
        // Only the address is stored; getir() dereferences it without a test when the page runs,
        // so every definition has to set deyim.
        t.deyim = &KatalogDeyimleri::BugunGiren;
        t.parametre = RaporParametresi::CariTarih;
        t.izgara = u"grdBugun"_s;
        t.menu = u"mmBugungiren"_s;
        t.menuPlasiyerlere = true;
        t.urunListesi = true;
        t.resimListesi = true;
        // The one page whose column prefix is not the grid's name: the grid is grdBugun, its
        // columns start with grdBugunView, as in grdBugunViewStokKodu.
        const QString g = u"grdBugunView"_s;
        t.kolonlar = urunBasi(g, u"uretici_kodu"_s);
        // The quantity received: for representatives only (the session shows it).
        t.kolonlar << kolon(g + u"BugunMiktar"_s, u"Bakiye"_s, u"STHAR_GCMIK"_s, 60, HucreTuru::Sayi, kMiktar,
                            false)
                   << kolon(g + u"Muadil"_s, u"Muadil"_s, u"muadil"_s, 50, HucreTuru::Muadil)
                   << kolon(g + u"StokDurum"_s, u"Stok Durum"_s, u"stok_durum"_s, 70, HucreTuru::StokDurumu)
                   << urunSonu(g);
        l << t;
    }
    {
        StokRaporTanimi t;
        t.baslik = u"En Çok Satan Ürünler"_s;
        t.sekme = u"tabEnCokSatan"_s;
        t.yer = RaporYeri::Stok;
        t.dugme = u"btnEnCokSatan"_s;
        t.dugmeBasligi = u"Getir"_s;
        t.deyim = &KatalogDeyimleri::CokSatan;
        // Binds CARIKOD alone, so the page has no boxes beside the button, and with girisGerekli
        // the button does nothing until the login check passes.
        t.parametre = RaporParametresi::Cari;
        t.girisGerekli = true;
        t.izgara = u"grdEnCokSatan"_s;
        t.menu = u"mmEnCokSatan"_s;
        t.menuPlasiyerlere = true;
        t.urunListesi = true;
        t.resimListesi = true;
        const QString g = u"grdEnCokSatan"_s;
        t.kolonlar = urunBasi(g, u"URETICI_KODU"_s);
        t.kolonlar << kolon(g + u"StokDurum"_s, u"Stok Durum"_s, u"stok_durum"_s, 70, HucreTuru::StokDurumu)
                   << urunSonu(g);
        l << t;
    }
    {
        StokRaporTanimi t;
        t.baslik = u"Hareketsiz Stok"_s;
        t.sekme = u"tabHareketsizStok"_s;
        t.yer = RaporYeri::Plasiyer;
        t.dugme = u"btnHareketsiz"_s;
        t.dugmeBasligi = u"Getir"_s;
        t.deyim = &KatalogDeyimleri::HareketsizStok;
        t.parametre = RaporParametresi::CariGun;
        // CariGun needs these three: the box's object name, its label and its first value. Left
        // untouched, the box binds DAY as 30.
        t.gunKutusu = u"numGun"_s;
        t.gunBasligi = u"Belirtilen gün içinde hareketsiz stok"_s;
        t.gunVarsayilan = 30;
        t.girisGerekli = true;
        t.izgara = u"grdHareketsizStok"_s;
        t.menu = u"mmHareketsizStok"_s;
        t.urunListesi = true;
        const QString g = u"grdHareketsizStok"_s;
        t.kolonlar = urunBasi(g, u"URETICI_KODU"_s);
        t.kolonlar << kolon(g + u"StokBakiye"_s, u"Stok Bakiye"_s, u"stok_bakiye"_s, 70, HucreTuru::Sayi,
                            kMiktar)
                   << urunSonu(g);
        l << t;
    }
    {
        StokRaporTanimi t;
        t.baslik = u"Fiyatı Değişen Ürünler"_s;
        t.sekme = u"tabFiyatDegisen"_s;
        t.yer = RaporYeri::Plasiyer;
        t.dugme = u"btnDegisenGetir"_s;
        t.dugmeBasligi = u"Getir"_s;
        t.deyim = &KatalogDeyimleri::FiyatiDegisen;
        t.parametre = RaporParametresi::CariGun;
        t.gunKutusu = u"spnGUN"_s;
        t.gunBasligi = u"Belirtilen Gün içinde Fiyatı değişenler"_s;
        t.gunVarsayilan = 10;
        // No menu name is given, so the page builds no context menu and its menu and excelAktar
        // pointers stay null.
        t.izgara = u"grdFiyatDegisen"_s;
        t.urunListesi = true;
        const QString g = u"grdFiyatDegisen"_s;
        t.kolonlar = urunBasi(g, u"URETICI_KODU"_s);
        t.kolonlar << kolon(g + u"StokDurum"_s, u"Stok Durum"_s, u"stok_durum"_s, 70, HucreTuru::StokDurumu);
        // urunSonu() gives Marka, AracMarka, ListeFiyati at 0, 1, 2; inserting at 2 yields Marka,
        // AracMarka, OncekiFiyat, ListeFiyati, the old price just before the present one. A column
        // added to urunSonu() ahead of the price would call for another index here.
        QList<SonucKolonu> son = urunSonu(g);
        son.insert(2,
                   kolon(g + u"OncekiFiyat"_s, u"Önceki Fiyat"_s, u"FIAT1"_s, 80, HucreTuru::Sayi, kFiyat));
        t.kolonlar << son;
        l << t;
    }
    {
        StokRaporTanimi t;
        t.baslik = u"Sevke Hazır"_s;
        t.ipucu = u"Sevke Hazır Sipariş Listesi"_s;
        t.sekme = u"tabSevkHazir"_s;
        t.yer = RaporYeri::SatisDestek;
        t.dugme = u"btnSevkHazir"_s;
        t.dugmeBasligi = u"Yenile"_s;
        t.deyim = &KatalogDeyimleri::SevkeHazirStok;
        t.girisGerekli = true;
        t.izgara = u"grdSevkHazir"_s;
        t.menu = u"ExceleAktar1"_s;
        // A double click asks for the waybill of the focused row's cari_kod and then reloads; the
        // value comes from the CARI_KOD field, as the look-up ignores case.
        t.irsaliyeyeGit = true;
        const QString g = t.izgara;
        t.kolonlar = sevkBasi(g, u"Siparis No"_s);
        t.kolonlar << sayi(g, u"Durumu"_s, u"durumu"_s, kMiktar, 55)
                   << sayi(g, u"Bakiye"_s, u"BAKIYE"_s, kMiktar, 55)
                   << sayi(g, u"Sipariş Miktarı"_s, u"miktar"_s, kMiktar)
                   << sayi(g, u"Sevk Edilen"_s, u"TESLIMMIK"_s, kMiktar)
                   << sayi(g, u"Kalan Miktar"_s, u"KALANMIK"_s, kMiktar)
                   << sayi(g, u"Kalan Tutar"_s, u"kalantutar"_s, kFiyat, 85);
        // Each sum names a field, and the page takes its caption from the column with exactly the
        // same alan: kalantutar appears as "Kalan Tutar". durumu and BAKIYE are shown but not
        // summed.
        t.toplamlar = {{u"miktar"_s, u"###,##0"_s},
                       {u"TESLIMMIK"_s, u"###,##0"_s},
                       {u"KALANMIK"_s, u"###,##0"_s},
                       {u"kalantutar"_s, u"###,##0.00"_s}};
        l << t;
    }
    {
        StokRaporTanimi t;
        t.baslik = u"Sevk Edilemeyen"_s;
        t.ipucu = u"Sevk Edilemeyen Sipariş Listesi"_s;
        t.sekme = u"tabSevkEdilemeyen"_s;
        t.yer = RaporYeri::SatisDestek;
        t.dugme = u"btnSevkEdilemeyen"_s;
        t.dugmeBasligi = u"Yenile"_s;
        t.deyim = &KatalogDeyimleri::SevkEdilemeyenStok;
        t.girisGerekli = true;
        t.izgara = u"grdSevkEdilemeyen"_s;
        t.menu = u"MenuItem2"_s;
        const QString g = t.izgara;
        t.kolonlar = sevkBasi(g, u"Sipariş No"_s);
        t.kolonlar << sayi(g, u"Sipariş Miktarı"_s, u"miktar"_s, kMiktar)
                   << sayi(g, u"Sevk Edilen"_s, u"TESLIMMIK"_s, kMiktar)
                   << sayi(g, u"Kalan Miktar"_s, u"KALANMIK"_s, kMiktar)
                   << sayi(g, u"Satıcı Siparişi"_s, u"stok_satsipmik"_s, kMiktar)
                   << sayi(g, u"Kalan Sip. Tutarı"_s, u"kalantutar"_s, kFiyat, 85);
        // The same field can carry another caption: kalantutar is "Kalan Sip. Tutarı" here, and
        // the footer follows because it looks in this page's own columns.
        t.toplamlar = {{u"miktar"_s, u"###,##0"_s},
                       {u"TESLIMMIK"_s, u"###,##0"_s},
                       {u"KALANMIK"_s, u"###,##0"_s},
                       {u"stok_satsipmik"_s, u"###,##0"_s},
                       {u"kalantutar"_s, u"###,##0.00"_s}};
        l << t;
    }
    {
        StokRaporTanimi t;
        t.baslik = u"Kritik Stok Raporu"_s;
        t.sekme = u"tabKritikStok"_s;
        t.yer = RaporYeri::SatisDestek;
        t.dugme = u"btnKritikStok"_s;
        t.dugmeBasligi = u"Yenile"_s;
        t.deyim = &KatalogDeyimleri::KritikStok;
        // toplamlar stays empty, so no footer label is built. Neither urunListesi nor
        // irsaliyeyeGit is set, one of which a double click needs to have an effect.
        t.izgara = u"grdKritikStok"_s;
        t.menu = u"MenuItem6"_s;
        const QString g = t.izgara;
        auto k = [&g](const QString &baslik, const QString &alan, int genislik) {
            return kolon(g + alan, baslik, alan, genislik);
        };
        t.kolonlar = {k(u"Stok Kodu"_s, u"stok_kodu"_s, 100),
                      k(u"Stok Adı"_s, u"stok_adi"_s, 220),
                      k(u"Üretici Kodu"_s, u"URETICI_KODU"_s, 90),
                      k(u"Marka"_s, u"marka"_s, 80),
                      k(u"Kod 2"_s, u"KOD_2"_s, 55),
                      k(u"Kod 3"_s, u"KOD_3"_s, 55),
                      sayi(g, u"Giriş Mik."_s, u"GIRIS_MIK"_s, kMiktar, 55),
                      sayi(g, u"Çıkış Mik."_s, u"CIKIS_MIK"_s, kMiktar, 55),
                      sayi(g, u"Stok Bakiye"_s, u"STOK_BAKIYE"_s, kMiktar, 60),
                      sayi(g, u"Asgari Miktar"_s, u"asgari_stok"_s, kMiktar, 60),
                      sayi(g, u"Azami Miktar"_s, u"AZAMI_STOK"_s, kMiktar, 60),
                      sayi(g, u"Müşteri Sipariş"_s, u"STOK_MUSSIPMIK"_s, kMiktar, 60),
                      sayi(g, u"Satıcı Sipariş"_s, u"stok_satsipmik"_s, kMiktar, 60),
                      sayi(g, u"Liste Fiyatı"_s, u"SATIS_FIAT1"_s, kFiyat, 75),
                      sayi(g, u"Kampanya Fiyat"_s, u"SATIS_FIAT2"_s, kFiyat, 75),
                      sayi(g, u"Alış Fiyatı 1"_s, u"ALIS_FIAT1"_s, kFiyat, 75),
                      sayi(g, u"Alış Fiyatı 2"_s, u"ALIS_FIAT2"_s, kFiyat, 75)};
        l << t;
    }
    return l;
}

} // namespace

// Pages keep a reference into this list and bul() hands out pointers into it, so it must remain
// one constant object that lives until the program ends. Building it uses kFiyat and kMiktar,
// which are set up at start-up, so static initialisers in other files should not call it.
const QList<StokRaporTanimi> &StokRaporTanimi::hepsi()
{
    static const QList<StokRaporTanimi> l = tanimlariKur();
    return l;
}

// Matches sekme exactly, case included; an unknown name gives nullptr, which the caller has to
// test. The loop variable is a reference so that the address returned is the list's own entry, not
// a copy's.
const StokRaporTanimi *StokRaporTanimi::bul(const QString &sekme)
{
    for (const StokRaporTanimi &t : hepsi())
        if (t.sekme == sekme)
            return &t;
    return nullptr;
}
