/*
 * Fills one long-lived object with a product's data and with the customer's basket line for it,
 * each from its own query. StokKodu must be set before any of the three methods is called, and
 * GonderimYeri before SepetKotrol, which reads it to decide on the message. SiparisKontrol changes
 * no field and just returns its figure.
 */
#include "basket/TStokBilgi.h"

#include "basket/SepetDeyimleri.h"
#include "basket/SiparisEkleKurallari.h"
#include "db/Sorgu.h"
#include "ui/Mesajlar.h"

using namespace Qt::StringLiterals;

bool TStokBilgi::BilgiGetir(Baglanti &baglanti, const QString &cariKod)
{
    Sorgu q(baglanti, SepetDeyimleri::StokBilgi);
    q.bagla(u"STOK_KODU"_s, StokKodu);
    q.bagla(u"CARIKOD"_s, cariKod);
    q.ac();
    if (q.bosMu())
        return false;
    StokAdi = q.metin(u"STOK_ADI"_s);
    ListeFiat = q.ondalik(u"LISTE_FIAT"_s);
    NetFiat = q.ondalik(u"NETMALIYET"_s);
    KdvliNetFiyat = q.ondalik(u"KDVNETMALIYET"_s);
    StokDurum = q.metin(u"STOK_DURUM"_s);
    StokDurum1 = q.metin(u"STOK_DURUM1"_s);
    StokDurum2 = q.metin(u"STOK_DURUM2"_s);
    FabrikaDurum = q.tamsayi(u"TSTOKDURUM"_s);
    MinSiparis = q.tamsayi(u"BR1_PAYDA"_s);
    Image = q.tamsayi(u"IMG"_s);
    KoliAdedi = q.tamsayi(u"BR2_PAYDA"_s);
    Birim = q.metin(u"OLCU_BR1"_s);
    IskontoKisit = q.tamsayi(u"KISIT"_s);
    Uyari = q.metin(u"UYARI"_s);
    return true;
}

void TStokBilgi::SepetKotrol(Baglanti &baglanti, const QString &cariKod)
{
    Sorgu q(baglanti, SepetDeyimleri::SepetteVar);
    q.bagla(u"stok_kodu"_s, StokKodu);
    q.bagla(u"cari_kodu"_s, cariKod);
    q.ac();
    // The object is reused, so the line's fields are reset when there is no line. Without this the
    // quantity, note or record number of the previous product would pass for this one's.
    if (q.bosMu()) {
        Yeni = true;
        SiparisMiktar = 0;
        CepIsk = 0;
        OzelFiyat = 0;
        KayitNumarasi = 0;
        SatirNot.clear();
        return;
    }
    Yeni = false;
    // The message takes its quantity from the row, because SiparisMiktar still holds the earlier
    // value at this point.
    if (GonderimYeri == u"liste"_s)
        UyariGoster(SiparisEkleKurallari::sepetteVarMesaji(q.metin(u"kayit_id"_s), q.ondalik(u"miktar"_s)),
                    1);
    SiparisMiktar = q.ondalik(u"miktar"_s);
    CepIsk = q.ondalik(u"cep_isk"_s);
    KayitNumarasi = q.tamsayi(u"inckeyno"_s);
    SatirNot = q.metin(u"sp_not"_s);
    OzelFiyat = q.ondalik(u"OZELFIYAT"_s);
}

double TStokBilgi::SiparisKontrol(Baglanti &baglanti, const QString &sCariKod) const
{
    Sorgu q(baglanti, SepetDeyimleri::BekleyenSiparisMiktar);
    q.bagla(u"STOKKODU"_s, StokKodu);
    q.bagla(u"CARIKODU"_s, sCariKod);
    q.ac();
    return q.bosMu() ? 0.0 : q.deger(0).toDouble();
}
