#pragma once

#include "basket/SepetGunlugu.h"
#include "db/Deyim.h"

#include <QStringView>

// The basket's statements. Keywords are written in capitals, names as the tables and columns are
// named (both servers fold unquoted names); place-holders are ":NAME".
namespace SepetDeyimleri {

// Reading the basket: ap_Sepet with its inputs and the four totals as outputs.
inline constexpr Deyim Sepet{qivBasket, "Sepet", u"ap_Sepet"};
// The mark of one line, of every line of the scope, on a server that binds sessions in the
// procedure that locks the lines in key order.
inline constexpr Deyim OnayYaz{qivBasket, "OnayYaz",
                               uR"SQL(UPDATE tb_sepet SET sp_onay=:onay WHERE inckeyno=:inckeyno)SQL"};
inline constexpr Deyim SepetIsaretle{
    qivBasket, "SepetIsaretle",
    uR"SQL(EXEC ap_SepetIsaretle :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:ONAY)SQL"};
inline constexpr Deyim TumSepetIsaretle{qivBasket, "TumunuIsaretle", uR"SQL(
UPDATE tb_sepet SET sp_onay=:onay WHERE cari_kodu=:cari_kodu
)SQL"};
inline constexpr Deyim KullaniciSepetiIsaretle{qivBasket, "TumunuIsaretle", uR"SQL(
UPDATE tb_sepet SET sp_onay=:onay WHERE cari_kodu=:cari_kodu
AND plasiyermi=:plasiyermi AND plasiyer_kodu=:plasiyer_kodu AND terminal_no=:terminal_no
)SQL"};
inline constexpr Deyim SepetSil{
    qivBasket, "SepetSil",
    uR"SQL(EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU)SQL"};
inline constexpr Deyim SatirSil{qivBasket, "SatirSil", uR"SQL(EXEC ap_SepetDeleteID :KEY)SQL"};
// The number of the customer's basket lines, whoever wrote them (the count beside the status bar).
inline constexpr Deyim SatirAdedi{qivBasket, "SatirAdedi", uR"SQL(
SELECT COUNT(*) AS ADET FROM tb_sepet WHERE cari_kodu=:cari_kodu
)SQL"};
// The customer the marked lines move to (within a restricted representative's customers).
inline constexpr Deyim Cari{qivBasket, "Cari", uR"SQL(
SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD
)SQL"};
inline constexpr Deyim KisitliCari{qivBasket, "Cari", uR"SQL(
SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD
AND PLASIYER_KODU =:PLASIYERKODU
)SQL"};
inline constexpr Deyim CariDegistir{
    qivBasket, "CariDegistir",
    uR"SQL(EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet)SQL"};

// Adding to the basket.
inline constexpr Deyim StokBilgi{qivBasket, "StokBilgi",
                                 uR"SQL(EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD)SQL"};
// The customer's line of this stock, whoever wrote it.
inline constexpr Deyim SepetteVar{qivBasket, "SepetteVar", uR"SQL(
SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT FROM tb_sepet WHERE stok_kodu=:stok_kodu
AND cari_kodu=:cari_kodu
)SQL"};
inline constexpr Deyim BekleyenSiparisMiktar{qivBasket, "BekleyenSiparisMiktar",
                                             uR"SQL(EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU)SQL"};
inline constexpr Deyim SepetKaydet{qivBasket, "SepetKaydet", uR"SQL(
EXEC ap_SepetKaydet :CARIKOD,:STOKKODU,:MIKTAR,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:CEPISK,:KAYITID,:SPNOT,
:OZELFIYAT,:MIKTAREKLE
)SQL"};
inline constexpr Deyim SiparisBakiyeSepeteEkle{qivBasket, "SiparisBakiyeSepeteEkle", uR"SQL(
EXEC ap_SiparisBakiyeSepeteEkle :CARIKOD,:STOKKODU,:SIPARISNO,:KALANMIKTAR,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,
:KAYITID
)SQL"};

// The quick order: a scanned or typed code.
inline constexpr Deyim StokKodu{qivBasket, "StokKodu",
                                uR"SQL(SELECT stok_kodu FROM tb_stoksabit WHERE stok_kodu=:stok_kodu)SQL"};
inline constexpr Deyim HizliStok{qivBasket, "HizliStok",
                                 uR"SQL(EXEC ap_HizliStok :METIN,:MARKA,:MUADILID)SQL"};
inline constexpr Deyim StokOem{qivBasket, "StokOem", uR"SQL(EXEC ap_GetStokOEM :STOKKODU)SQL"};

// Sending the basket.
inline constexpr Deyim SiparisKaydetDepo{qivBasket, "SiparisKaydetDepo", uR"SQL(
EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,
:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU
)SQL"};
inline constexpr Deyim OdemeyeYonlendir{
    qivBasket, "OdemeyeYonlendir", uR"SQL(EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI)SQL"};
// The payment request: the procedure with its inputs and the request's number as output.
inline constexpr Deyim OdemeIstekKaydet{qivBasket, "OdemeIstekKaydet", u"ap_OdemeIstekKaydet"};
inline constexpr Deyim VadesiGecenBorc{qivBasket, "VadesiGecenBorc",
                                       uR"SQL(EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE)SQL"};
inline constexpr Deyim CekSenetBugun{qivBasket, "CekSenetBugun", uR"SQL(EXEC ap_CekSenet_BuGun :CARIKOD)SQL"};
inline constexpr Deyim SevkTipleri{qivBasket, "SevkTipleri",
                                   uR"SQL(EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP)SQL"};
// The delivery places: the branches, or the one of the settings row.
inline constexpr Deyim Subeler{qivBasket, "SevkiyatYerleri",
                               uR"SQL(SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER)SQL"};
inline constexpr Deyim AyarlarSubesi{qivBasket, "SevkiyatYerleri",
                                     uR"SQL(SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR)SQL"};

// The customer selection.
inline constexpr Deyim AyniCariAdedi{qivBasket, "AyniCariAdedi", uR"SQL(
SELECT COUNT(*) AS ADET FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNIKOD
)SQL"};
// The quick customer panel: the customers with their balance, then the filter's condition, the
// representative's restriction, the order. The overdue sum walks a customer's movements, so it is
// asked only for the cards shown (CariGecikme).
inline constexpr Deyim CariListe{qivBasket, "CariListe", {}};
inline constexpr QStringView CariListeSec = uR"SQL(
SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE
FROM VW_CARIBAKIYE WHERE 1=1)SQL";
// The overdue sums of the cards shown: CariGecikmeSec, one place-holder per customer (":K0",
// ":K1", ...) joined by commas, CariGecikmeSon.
inline constexpr Deyim CariGecikme{qivBasket, "CariGecikme", {}};
inline constexpr QStringView CariGecikmeSec = uR"SQL(
SELECT CARI_KOD,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) AS GECIKME
FROM VW_CARIBAKIYE WHERE CARI_KOD IN ()SQL";
inline constexpr QStringView CariGecikmeSon = u")";
inline constexpr QStringView CariListeSepette = u"AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)";
// CONCAT joins on both servers; the comparison folds letters as the guides do.
inline constexpr QStringView CariListeMetin =
    u"AND dbo.af_EngChange(CONCAT(CARI_KOD,CARI_ISIM),'') LIKE dbo.af_EngChange(:ARA,'')";
inline constexpr QStringView CariListeSirala = u"ORDER BY CARI_KOD";

// The watch list: the duplicate check and the line of the add window, the customer's arrivals
// (lines whose product is in stock or critical again), a tick or quantity of the arrivals window,
// the move of the ticked arrivals into the basket, the order page's list with its delete, the
// representatives' overview.
inline constexpr Deyim TakipVarMi{qivBasket, "TakipVarMi", uR"SQL(
SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU AND STOK_KODU=:STOKKODU
)SQL"};
inline constexpr Deyim TakipEkle{qivBasket, "TakipEkle", uR"SQL(
INSERT INTO tb_stoktakiplistesi (CARI_KODU,STOK_KODU,MIKTAR) VALUES (:CARI_KODU,:STOK_KODU,:MIKTAR)
)SQL"};
inline constexpr Deyim TakipKontrol{qivBasket, "TakipKontrol", uR"SQL(
SELECT inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU
FROM tb_stoktakiplistesi,vw_liste WHERE tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu
AND cari_kodu=:cari_kodu AND stok_durum IN ('1VAR','2KRT')
ORDER BY inckeyno
)SQL"};
inline constexpr Deyim TakipSatirYaz{qivBasket, "TakipSatirYaz", uR"SQL(
UPDATE tb_stoktakiplistesi SET onay=:onay,miktar=:miktar WHERE inckeyno=:inckeyno
)SQL"};
inline constexpr Deyim TakipSepeteAktar{qivBasket, "TakipSepeteAktar", uR"SQL(
EXEC ap_TakipListesiSepeteAktar :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID
)SQL"};
inline constexpr Deyim TakipListesi{qivBasket, "TakipListesi", uR"SQL(EXEC ap_TakipListesi :CARIKOD)SQL"};
inline constexpr Deyim TakipSil{qivBasket, "TakipSil",
                                uR"SQL(DELETE FROM tb_stoktakiplistesi WHERE INCKEYNO=:KEY)SQL"};
inline constexpr Deyim TakipListesiTum{qivBasket, "TakipListesiTum",
                                       uR"SQL(EXEC ap_TakipListesiTum :PLASIYERKODU)SQL"};

// Saved baskets: keeping the marked lines of the scope under a name, the customer's lists, a
// list's lines, renaming and deleting a list.
inline constexpr Deyim KayitliSepetKaydet{qivBasket, "KayitliSepetKaydet", uR"SQL(
EXEC ap_KayitliSepetKaydet :CARIKOD,:LISTEADI,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:KAYITID,:DEGISTIR
)SQL"};
inline constexpr Deyim KayitliSepetler{qivBasket, "KayitliSepetler",
                                       uR"SQL(EXEC ap_KayitliSepetler :CARIKOD)SQL"};
inline constexpr Deyim KayitliSepetSatirlari{qivBasket, "KayitliSepetSatirlari",
                                             uR"SQL(EXEC ap_KayitliSepetSatirlari :LISTEID)SQL"};
inline constexpr Deyim KayitliSepetAdDegistir{qivBasket, "KayitliSepetAdDegistir",
                                              uR"SQL(EXEC ap_KayitliSepetAdDegistir :LISTEID,:YENIAD)SQL"};
inline constexpr Deyim KayitliSepetSil{qivBasket, "KayitliSepetSil",
                                       uR"SQL(EXEC ap_KayitliSepetSil :LISTEID)SQL"};

} // namespace SepetDeyimleri
