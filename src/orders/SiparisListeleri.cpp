/*
 * Describes the columns of the order and line grids and reads the rows for both. The approval
 * value decides which columns are offered and, bound as ONAY, which rows are read. yukle fetches
 * the orders first and the lines second, keeping each result's field record beside its rows
 * because the values are stored by position.
 */
#include "orders/SiparisListeleri.h"

#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"

using namespace Qt::StringLiterals;

namespace {

// Only an exact "E" counts; "H", a small "e" or an empty value all get the shorter column lists.
bool onaylanmis(const QString &onay)
{
    return onay == u"E"_s;
}

} // namespace

QList<SiparisListeleri::Kolon> SiparisListeleri::siparisKolonlari(const QString &onay)
{
    // Four columns before the transfer, nine after it. Object names differ as well, colB against
    // colO, so the two layouts do not share column names.
    if (!onaylanmis(onay))
        return {
            {u"colBSiparisNo"_s, u"Siparis No"_s, u"siparis_no"_s, Kolon::Metin, 70},
            {u"colBTarih"_s, u"Tarih"_s, u"tarih"_s, Kolon::Tarih, 80},
            {u"colBGenelToplam"_s, u"Genel Toplam"_s, u"genel_toplam"_s, Kolon::Para, 100},
            {u"colBMesaj"_s, u"Mesaj"_s, u"siparis_not"_s, Kolon::Memo, 300},
        };
    return {
        {u"colOSiparisNo"_s, u"Siparis No"_s, u"siparis_no"_s, Kolon::Metin, 70},
        {u"colOTarih"_s, u"Tarih"_s, u"tarih"_s, Kolon::Tarih, 80},
        {u"colOEntegreNo"_s, u"Entegre No"_s, u"entegre_no"_s, Kolon::Metin, 110},
        {u"colOOnaylayan"_s, u"Onaylayan"_s, u"onaylayan"_s, Kolon::Metin, 80},
        {u"colOAktaran"_s, u"Aktaran"_s, u"AKTARAN"_s, Kolon::Metin, 80},
        {u"colOAktarimTarihi"_s, u"Aktarım Tarihi"_s, u"onay_tarih"_s, Kolon::TarihSaat, 110},
        {u"colOGenelToplam"_s, u"Genel Toplam"_s, u"genel_toplam"_s, Kolon::Para, 100},
        {u"colOMesaj"_s, u"Mesaj"_s, u"siparis_not"_s, Kolon::Memo, 200},
        {u"colOYanit"_s, u"Yanıt"_s, u"siparis_yanit"_s, Kolon::Memo, 200},
    };
}

QList<SiparisListeleri::Kolon> SiparisListeleri::satirKolonlari(const QString &onay)
{
    // Columns common to both layouts are defined once, so caption, field and width cannot drift
    // apart. The transferred layout only puts two user columns between uretici and miktar, giving
    // nine instead of seven.
    const Kolon stokKodu{u"colStokKodu"_s, u"Stok Kodu"_s, u"stok_kodu"_s, Kolon::Metin, 100};
    const Kolon stokAdi{u"colStokAdi"_s, u"Stok Adı"_s, u"stok_adi"_s, Kolon::Metin, 250};
    const Kolon uretici{u"colUreticiKodu"_s, u"Üretici Kodu"_s, u"URETICI_KODU"_s, Kolon::Metin, 100};
    const Kolon miktar{u"colMiktar"_s, u"Miktar"_s, u"miktar"_s, Kolon::Sayi, 60};
    const Kolon netFiyat{u"colNetFiyat"_s, u"Net Fiyat"_s, u"net_fiat"_s, Kolon::Para, 90};
    const Kolon netTutar{u"colNetTutar"_s, u"Net Tutar"_s, u"nettutar"_s, Kolon::Para, 90};
    // The caption ends with a blank, as the program has always shown it.
    const Kolon kdvli{u"colKdvNetTutar"_s, u"Kdv Dahil Net Tutar "_s, u"kdvnettutar"_s, Kolon::Para, 120};
    if (!onaylanmis(onay))
        return {stokKodu, stokAdi, uretici, miktar, netFiyat, netTutar, kdvli};
    return {stokKodu,
            stokAdi,
            uretici,
            {u"colKaydeden"_s, u"Kaydeden"_s, u"KAYIT_ID"_s, Kolon::Metin, 80},
            {u"colGonderen"_s, u"Gönderen"_s, u"GONDEREN_ID"_s, Kolon::Metin, 80},
            miktar,
            netFiyat,
            netTutar,
            kdvli};
}

// Both statements get the same customer and approval value, so the lines belong to the orders just
// listed.
int SiparisListeleri::yukle(const QString &cariKodu, const QString &onay)
{
    Sorgu siparis(m_baglanti, SiparisDeyimleri::Siparisler);
    siparis.bagla(u"CARIKOD"_s, cariKodu);
    siparis.bagla(u"ONAY"_s, onay);
    siparis.ac();
    // The order list is replaced even when it comes back empty; only the lines survive that case.
    m_siparisAlanlari = siparis.alanlar();
    m_siparisler = siparis.satirlar();
    // Returning here also leaves m_satirCari and m_satirOnay alone, so they go on naming the
    // customer and value of the lines still held, not those of this call.
    if (m_siparisler.isEmpty())
        return 0;

    Sorgu satir(m_baglanti, SiparisDeyimleri::SiparisSatirlari);
    satir.bagla(u"CARIKOD"_s, cariKodu);
    satir.bagla(u"ONAY"_s, onay);
    satir.ac();
    m_satirAlanlari = satir.alanlar();
    m_satirlar = satir.satirlar();
    // Recorded only after the lines were read. If that read throws, the old lines keep their old
    // customer and value, while the orders are already the new ones.
    m_satirCari = cariKodu;
    m_satirOnay = onay;
    return static_cast<int>(m_siparisler.size());
}
