/*
 * Builds the default column descriptions of the result grid: name, caption, data field, width,
 * kind, number pattern and the few settings that differ from the defaults. varsayilan takes the
 * configurable captions first and then appends the columns one by one, using kolon for the common
 * part and changing the returned copy where a column needs more. The names are the keys other code
 * uses: SonucIpuclari picks a hint by them and SonucIzgarasi moves, shows and handles columns by
 * them, so renaming one here means changing it there.
 */
#include "shared/SonucKolonlari.h"

#include "config/TProperties.h"

using namespace Qt::StringLiterals;

namespace {

const QString kAdet = u",0.;-,0."_s;
const QString kFiyat = u",0.00;-,0.00"_s;

// Derives the alignment from the kind: text left, numbers right, the icon and code kinds centred.
// Settings not given here keep the defaults of SonucKolonu.
SonucKolonu kolon(const QString &ad, const QString &baslik, const QString &alan, int genislik,
                  HucreTuru tur = HucreTuru::Metin, const QString &desen = {})
{
    SonucKolonu k;
    k.ad = ad;
    k.baslik = baslik;
    k.alan = alan;
    k.genislik = genislik;
    k.tur = tur;
    k.desen = desen;
    switch (tur) {
    case HucreTuru::Metin:
        k.hizalama = Qt::AlignLeft;
        break;
    case HucreTuru::Sayi:
        k.hizalama = Qt::AlignRight;
        break;
    default:
        k.hizalama = Qt::AlignHCenter;
        break;
    }
    return k;
}

// Works on a copy and replaces the alignment kolon chose, so a text or number column can be
// centred without changing its kind.
SonucKolonu ortali(SonucKolonu k)
{
    k.hizalama = Qt::AlignHCenter;
    return k;
}

} // namespace

// The same pattern as kFiyat with " TL" in both halves, so negative amounts carry the currency as
// well.
QString SonucKolonlari::tlDeseni()
{
    return u",0.00 TL;-,0.00 TL"_s;
}

QList<SonucKolonu> SonucKolonlari::varsayilan(const TProperties *a)
{
    // The index is the warehouse, main one first. Without a configuration the first has a fixed
    // caption and the others have none.
    const QString durum[] = {a ? a->StokDurumCaption : u"Stok Durumu"_s, a ? a->StokDurumCaption1 : QString(),
                             a ? a->StokDurumCaption2 : QString(), a ? a->StokDurumCaption3 : QString()};
    const QString isk[] = {a ? a->IskKolon1 : QString(), a ? a->IskKolon2 : QString(),
                           a ? a->IskKolon3 : QString(), a ? a->IskKolon4 : QString(),
                           a ? a->IskKolon5 : QString(), a ? a->IskKolon6 : QString(),
                           a ? a->IskKolon7 : QString()};
    const QString tl = tlDeseni();
    const auto Sayi = HucreTuru::Sayi;

    QList<SonucKolonu> k;
    // SonucIzgarasi swaps this column's field and kind for the catalogue view. The width of 42
    // equals the start value of its m_listeResimGenisligi, so keep the two in step.
    SonucKolonu resim = kolon(u"grdAramaViewResim"_s, QString(), u"IMG"_s, 42, HucreTuru::ResimSimgesi);
    resim.stil = KolonStili::Beyaz;
    k << resim;
    k << kolon(u"grdAramaViewstokkodu"_s, u"STOK KODU"_s, u"stok_kodu"_s, 110);
    k << kolon(u"grdAramaViewStokAdi"_s, u"ÜRÜN ADI"_s, u"stok_adi"_s, 280);
    k << kolon(u"grdAramaViewStokNot"_s, u"Not"_s, u"STOKNOT"_s, 30, HucreTuru::Not);
    k << kolon(u"grdAramaViewUreticiKodu"_s, u"ORJİNAL KODU"_s, u"uretici_kodu"_s, 80);
    k << kolon(u"grdAramaViewMarka"_s, u"TEDARİKÇİ"_s, u"Marka"_s, 80);
    k << kolon(u"grdAramaViewAciklama"_s, u"AÇIKLAMA"_s, u"ACIKLAMA"_s, 100);
    k << kolon(u"grdAramaViewAciklama1"_s, QString(), u"ACIKLAMA1"_s, 80);
    k << kolon(u"grdAramaViewAciklama2"_s, QString(), u"ACIKLAMA2"_s, 80);
    SonucKolonu alim =
        kolon(u"grdAramaViewStokIcon"_s, u"Alım / Sepet"_s, u"STOKICON"_s, 60, HucreTuru::AlimSepet);
    // Shown from the start. As it takes no focus, SonucIzgarasi::currentChanged passes on to a
    // neighbouring column, and a click on its header leaves the sort as it was.
    alim.gorunur = true;
    alim.odaklanabilir = false;
    alim.siralanabilir = false;
    k << alim;
    k << kolon(u"grdAramaViewArac"_s, u"ARAÇ"_s, u"arac_marka"_s, 80);
    SonucKolonu muadil = kolon(u"grdAramaViewmuadil"_s, u"MUADİL"_s, u"muadil"_s, 100, HucreTuru::Muadil);
    muadil.baslikIpucu = u"Muadillerin gelmesi için çif tıklayınız.."_s;
    k << muadil;
    SonucKolonu tamam =
        kolon(u"grdAramaViewtamamlayici"_s, u"T"_s, u"tamamlayici"_s, 30, HucreTuru::Tamamlayici);
    tamam.baslikIpucu = u"Tamamlayıcı Ürün"_s;
    k << tamam;
    // Has the same caption as grdAramaViewKampanya further down, so a caption does not identify a
    // column; the name does.
    k << kolon(u"grdAramaViewKampanyaAciklama"_s, u"KMP"_s, u"KMP_ACIKLAMA"_s, 36, HucreTuru::KmpAciklama);
    k << ortali(kolon(u"grdAramaViewBirim"_s, u"BİRİM"_s, u"olcu_br1"_s, 45));
    k << ortali(kolon(u"grdAramaViewMinSipAdet"_s, u"MİN. SİP. ADET"_s, u"br1_payda"_s, 60, Sayi, kAdet));
    k << ortali(kolon(u"grdAramaViewKoliAdet"_s, u"KOLİ ADET"_s, u"br2_payda"_s, 40, Sayi, kAdet));
    // The fourth warehouse has no status field, so its status column is bound to an empty name;
    // its quantity column below does have a field.
    const QString durumAlanlari[] = {u"stok_durum"_s, u"stok_durum1"_s, u"stok_durum2"_s, QString()};
    // The status and the quantity columns of a warehouse share its caption; the header hints
    // tell them and the warehouses apart.
    const QString depolar[] = {u"Ana depodaki"_s, u"2. depodaki"_s, u"3. depodaki"_s, u"4. depodaki"_s};
    for (int i = 0; i < 4; ++i) {
        // Index 0 adds no number: the names run grdAramaViewStokDurumu, then the same with 1, 2
        // and 3. SonucIpuclari::hucre compares the whole name, so the suffix decides which hint
        // applies.
        SonucKolonu d = kolon(u"grdAramaViewStokDurumu"_s + (i ? QString::number(i) : QString()), durum[i],
                              durumAlanlari[i], 50, HucreTuru::StokDurumu);
        d.baslikIpucu = depolar[i] + u" stok durumu"_s;
        k << d;
    }
    SonucKolonu fabrika =
        kolon(u"grdAramaViewFabrikaStok"_s, u"Fabrika Stok"_s, u"TSTOKDURUM"_s, 50, HucreTuru::FabrikaStok);
    // Replaces the centring that kolon gives to this kind.
    fabrika.hizalama = Qt::AlignRight;
    k << fabrika;
    k << ortali(kolon(u"grdAramaViewGiris"_s, u"GİRİŞ"_s, u"GIRISMIK"_s, 35, Sayi, kAdet));
    k << ortali(kolon(u"grdAramaViewCikis"_s, u"ÇIKIŞ"_s, u"CIKISMIK"_s, 35, Sayi, kAdet));
    for (int i = 0; i < 4; ++i) {
        // The same suffix serves the name and the field: index 0 gives stok_bakiye, index 2 gives
        // grdAramaViewBakiye2 with stok_bakiye2.
        const QString ek = i ? QString::number(i) : QString();
        SonucKolonu b =
            ortali(kolon(u"grdAramaViewBakiye"_s + ek, durum[i], u"stok_bakiye"_s + ek, 50, Sayi, kAdet));
        b.bakiyeRengi = true;
        b.baslikIpucu = depolar[i] + u" stok miktarı"_s;
        k << b;
    }
    k << kolon(u"grdAramaViewKampanya"_s, u"KMP"_s, u"KAMPANYA"_s, 40, HucreTuru::Kampanya);
    k << kolon(u"grdAramaViewDovizFiat"_s, u"DÖVİZ FİYATI"_s, u"DOV_FIAT"_s, 60, Sayi, kFiyat);
    k << kolon(u"grdAramaViewDovizTipi"_s, u"DÖVİZ TİPİ"_s, u"DOVIZ_ACIKLAMA"_s, 50);
    k << kolon(u"grdAramaViewListeFiyati"_s, u"LİSTE FİYATI"_s, u"LISTE_FIAT"_s, 60, Sayi, kFiyat);
    // Bound to no field, unlike the price columns around it.
    k << kolon(u"grdAramaViewKampanyaFiyati"_s, u"KAMPANYA FIYATI"_s, QString(), 64, Sayi, kFiyat);
    k << kolon(u"grdAramaViewPuan"_s, u"Puan"_s, u"STOKPUAN"_s, 40, Sayi);
    k << kolon(u"grdAramaViewPuanDeger"_s, u"Stok puan Değeri"_s, u"STOKPUANDEGER"_s, 60, Sayi);
    const QString oranlar[] = {u"oran1"_s, u"oran2"_s, u"oran3"_s, u"oran4"_s,
                               u"ORAN5"_s, u"ORAN6"_s, u"ORAN7"_s};
    // Index and number differ by one: i = 0 makes grdAramaViewIsk1 from caption IskKolon1 and
    // field oran1, i = 6 makes grdAramaViewIsk7 from IskKolon7 and ORAN7. Both arrays need seven
    // entries in this order.
    for (int i = 0; i < 7; ++i)
        k << kolon(u"grdAramaViewIsk"_s + QString::number(i + 1), isk[i], oranlar[i], 30, Sayi, kAdet);
    k << kolon(u"grdAramaViewNetMaliyet"_s, u"NET MALİYET"_s, u"netmaliyet"_s, 60, Sayi, tl);
    SonucKolonu kdv =
        kolon(u"grdAramaViewKDVDahilMaliyet"_s, u"KDV DAHİL NET MALİYET"_s, u"KDVNETMALIYET"_s, 85, Sayi, tl);
    // Sets this cost column apart by style; the net cost before it keeps the default style and
    // shares the pattern.
    kdv.stil = KolonStili::Maliyet;
    k << kdv;
    k << kolon(u"grdAramaViewSizinFiat"_s, u"SATIŞ FİYATINIZ"_s, u"sizin_fiat"_s, 70, Sayi, tl);
    k << kolon(u"grdAramaViewIskFiat"_s, u"İsk. Fiyat"_s, u"ISKFIAT"_s, 64, Sayi, tl);
    k << kolon(u"grdAramaViewRafKodu"_s, u"Raf Kodu"_s, u"raf_kodu"_s, 70);
    k << kolon(u"grdAramaViewRenk1"_s, QString(), u"RENK1"_s, 64, Sayi);
    k << kolon(u"grdAramaViewRenk2"_s, QString(), u"RENK2"_s, 64, Sayi);
    return k;
}
