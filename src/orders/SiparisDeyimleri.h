#pragma once

#include "db/Deyim.h"
#include "db/SqlDialect.h"
#include "orders/SiparisGunlugu.h"

#include <QString>
#include <QStringView>

// The orders' statements. Keywords are written in capitals, names as the tables and columns are
// named (both servers fold unquoted names); place-holders are ":NAME". The statements given to the
// ERP's query object are text by its design: there a value is quoted with its quotes doubled
// (ErpDegeri) and a number is formatted by the program.
namespace SiparisDeyimleri {

// --- the order page and the approval monitor -------------------------------------------------

inline constexpr Deyim Siparisler{qivOrders, "Siparisler", uR"SQL(EXEC ap_Siparis :CARIKOD,:ONAY)SQL"};
inline constexpr Deyim SiparisSatirlari{qivOrders, "SiparisSatirlari",
                                        uR"SQL(EXEC ap_SiparisDetay :CARIKOD,:ONAY)SQL"};
inline constexpr Deyim SiparisToSepet{
    qivOrders, "SiparisToSepet",
    uR"SQL(EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID)SQL"};
inline constexpr Deyim BekleyenSiparisler{qivOrders, "BekleyenSiparisler",
                                          uR"SQL(EXEC ap_BekleyenSiparis :KILIT)SQL"};
// "Tekrar Dene": only a failed transfer goes back to waiting.
inline constexpr Deyim TekrarDene{qivOrders, "TekrarDene", uR"SQL(
UPDATE TB_SIPARIS SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO AND ONAYLANMIS='X'
)SQL"};

// --- the order lock --------------------------------------------------------------------------

inline constexpr Deyim SiparisKilitle{qivOrders, "SiparisKilitle",
                                      uR"SQL(EXEC ap_SiparisKilitle :SIPARISNO,:SIFRE,:ACIKLAMA)SQL"};
inline constexpr Deyim SiparisKilitAc{qivOrders, "SiparisKilitAc",
                                      uR"SQL(EXEC ap_SiparisKilitAc :SIPARISNO,:SIFRE)SQL"};
// On a server without sessions the lock keeps the digest, and only an unlocked order is locked.
inline constexpr Deyim KilitYaz{qivOrders, "KilitYaz", uR"SQL(
UPDATE tb_siparis SET kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,kilit_kullanici=:kullanici
WHERE siparis_no=:siparis_no AND kilitli<>'E'
)SQL"};
inline constexpr Deyim KilitAc{qivOrders, "KilitAc", uR"SQL(
UPDATE tb_siparis SET kilitli='H',kilit_sifre='' WHERE siparis_no=:siparis_no AND kilit_sifre=:ozet
)SQL"};

// --- the order detail ------------------------------------------------------------------------

// The header, for both servers (COALESCE, a 0/1 condition flag, an explicit join).
inline constexpr Deyim Baslik{qivOrders, "Baslik", uR"SQL(
SELECT CASE WHEN COALESCE(tb_carisabit.kosul_kodu,'') = '' THEN 0 ELSE 1 END AS iskosul,
    siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,
    tb_siparis.kosul_kodu,isnakliye,tb_carisabit.plasiyer_kodu AS kart_plasiyer_kodu,siparis_not,brut_toplam,
    tb_siparis.iskonto,caricarpan,sube_kodu,depo_kodu,nakliye_tutar,
    (tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) AS satir_isk,
    (brut_toplam-tb_siparis.iskonto) AS aratoplam,kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,
    genel_isk1o,genel_isk2o,genel_isk3o,kayit_carikodu,sevktipi,sevkfirma,onaylanmis
FROM tb_siparis JOIN tb_carisabit ON tb_siparis.cari_kodu=tb_carisabit.cari_kod
WHERE siparis_no=:siparis_no
)SQL"};
inline constexpr Deyim Kalemler{qivOrders, "Kalemler", uR"SQL(EXEC ap_SiparisDetayKalem :siparis_no)SQL"};
inline constexpr Deyim CariBakiye{qivOrders, "CariBakiye", uR"SQL(
SELECT CASE WHEN SUM(borc)>0 THEN SUM(borc) ELSE 0 END TBORC,
    CASE WHEN SUM(alacak)>0 THEN SUM(alacak) ELSE 0 END TALACAK
FROM tblcahar WHERE cari_kod=:cari_kod
)SQL"};
// The margin: on a server that binds sessions the purchase prices stay on the server.
inline constexpr Deyim SiparisMaliyet{qivOrders, "SiparisMaliyet",
                                      uR"SQL(EXEC ap_SiparisMaliyet :siparis_no)SQL"};
inline constexpr Deyim Maliyet{qivOrders, "Maliyet", uR"SQL(
SELECT SUM(netfiyat*miktar) nettoplam,SUM(alis_fiat1*miktar) AS alistoplam
FROM tb_siparisdetay,tb_stoksabit WHERE siparis_no=:siparis_no AND tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu
)SQL"};
// The totals of the lines; L, the product of the six line discounts, is written out in each, and
// F, the general discount factor, is bound.
inline constexpr Deyim Toplamlar{qivOrders, "Toplamlar", uR"SQL(
SELECT COALESCE(SUM(brutfiyat*miktar),0) AS bruttutar,
    COALESCE(SUM(miktar * brutfiyat * (1-CAST(:F AS double precision)*
        (1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))),0) AS iskonto,
    COALESCE(SUM(miktar * brutfiyat * CAST(:F AS double precision)*
        (1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)*(kdv_orani/100)),0) AS kdv,
    COALESCE(SUM(miktar * brutfiyat * (1-
        (1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))),0) AS satiriskonto
FROM tb_siparisdetay
WHERE cari_kodu=:cari_kodu AND siparis_no=:siparis_no
)SQL"};
inline constexpr Deyim ToplamlariYaz{qivOrders, "ToplamlariYaz", uR"SQL(
UPDATE tb_siparis SET brut_toplam=:brut_toplam,kdv=:kdv,genel_toplam=:genel_toplam,iskonto=:iskonto,
    genel_isk1t=:genel_isk1t,genel_isk2t=:genel_isk2t,genel_isk3t=:genel_isk3t,sube_kodu=:sube_kodu,
    depo_kodu=:depo_kodu
WHERE siparis_no=:siparis_no AND onaylanmis='H'
)SQL"};
// Locks the waiting order's row for the change of a line (and tells whether it still waits).
inline constexpr Deyim BekleyeniKilitle{qivOrders, "BekleyeniKilitle", uR"SQL(
UPDATE tb_siparis SET onaylanmis=onaylanmis WHERE siparis_no=:siparis_no AND onaylanmis='H'
)SQL"};
inline constexpr Deyim KalemGuncelle{qivOrders, "KalemGuncelle", uR"SQL(
UPDATE tb_siparisdetay SET miktar=:miktar, ISK1 =:ISK1, ISK2 =:ISK2, ISK3 =:ISK3, ISK4 =:ISK4, ISK5 =:ISK5,
    ISK6 =:ISK6
WHERE inckeyno =:inckeyno AND siparis_no=:siparis_no
)SQL"};
inline constexpr Deyim KalemSil{qivOrders, "KalemSil", uR"SQL(
DELETE FROM tb_siparisdetay WHERE inckeyno=:inckeyno AND siparis_no=:siparis_no
)SQL"};
inline constexpr Deyim SubeDepoYaz{qivOrders, "SubeDepoYaz", uR"SQL(
UPDATE tb_siparis SET sube_kodu=:sube_kodu,depo_kodu=:depo_kodu WHERE siparis_no=:siparis_no
)SQL"};
inline constexpr Deyim MuhasebeOnay{qivOrders, "MuhasebeOnay", uR"SQL(
UPDATE tb_siparis SET muhasebe_onay='E',onaylayan=:onaylayan WHERE siparis_no=:siparis_no AND muhasebe_onay='H'
)SQL"};
inline constexpr Deyim SiparisSil{qivOrders, "SiparisSil", uR"SQL(
UPDATE tb_siparis SET onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH =CURRENT_TIMESTAMP
WHERE siparis_no=:siparis_no AND onaylanmis='H'
)SQL"};
inline constexpr Deyim Plasiyerler{qivOrders, "Plasiyerler", uR"SQL(EXEC ap_GetPlasiyer)SQL"};

// --- the transfer into the ERP ---------------------------------------------------------------

inline constexpr Deyim AktarimBasligi{qivOrders, "AktarimBasligi", uR"SQL(
SELECT s.siparis_no, s.cari_kodu, s.kayit_carikodu, s.plasiyermi, s.plasiyer_kodu, s.siparis_not, s.sevktipi,
    s.sevkfirma, s.isnakliye, s.nakliye_tutar, s.muhasebe_onay,
    c.plasiyer_kodu AS kart_plasiyer_kodu, COALESCE(c.caricarpan, 1) AS caricarpan,
    CASE WHEN COALESCE(c.kosul_kodu, '') = '' THEN 0 ELSE 1 END AS iskosul
FROM tb_siparis s LEFT JOIN tb_carisabit c ON c.cari_kod = COALESCE(NULLIF(s.kayit_carikodu, ''), s.cari_kodu)
WHERE s.siparis_no = :siparis_no
)SQL"};
// The order still waiting, its row locked for the transfer.
inline constexpr Deyim BekleyenSqlServer{qivOrders, "Bekleyen", uR"SQL(
SELECT siparis_no, sube_kodu FROM tb_siparis WITH (UPDLOCK, HOLDLOCK) WHERE onaylanmis='H' AND siparis_no=:siparis_no
)SQL"};
inline constexpr Deyim Bekleyen{qivOrders, "Bekleyen", uR"SQL(
SELECT siparis_no, sube_kodu FROM tb_siparis WHERE onaylanmis='H' AND siparis_no=:siparis_no FOR UPDATE
)SQL"};
inline constexpr Deyim AktarildiYaz{qivOrders, "AktarildiYaz", uR"SQL(
UPDATE tb_siparis
SET siparis_yanit = :siparis_yanit, onaylanmis = :onaylanmis, onay_tarih = CURRENT_TIMESTAMP, aktaran = :aktaran,
    entegre = :entegre, entegre_no = :entegre_no
WHERE siparis_no = :siparis_no AND onaylanmis = 'H'
)SQL"};
// The ERP's query object: whether the branch prices by condition; %1 the branch as a number.
inline constexpr QStringView KosulluFiyat =
    u"SELECT COALESCE(C_YEDEK16,'H') AS C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =%1";

// --- the ERP's open order lines: the waybill and the line closing ----------------------------

// The branches of the lists: every branch with more than one, else the settings row's.
inline constexpr Deyim Subeler{qivOrders, "Subeler",
                               uR"SQL(SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU)SQL"};
inline constexpr Deyim SiraliSubeler{
    qivOrders, "Subeler", uR"SQL(SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU ORDER BY SUBE_KODU)SQL"};
inline constexpr Deyim AyarlarSubesi{qivOrders, "Subeler", uR"SQL(SELECT SUBE_KODU FROM TB_AYARLAR)SQL"};
inline constexpr Deyim SiparisCarisi{qivOrders, "SiparisCarisi", uR"SQL(
SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'
)SQL"};
// The ERP customer order already written for an order: its header's description carries the
// order number.
inline constexpr Deyim MevcutErpBelgesi{qivOrders, "MevcutErpBelgesi", uR"SQL(
SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :ACIKLAMA AND CARI_KODU = :CARI
ORDER BY FATIRS_NO
)SQL"};
inline constexpr Deyim CariVar{
    qivOrders, "CariVar",
    uR"SQL(SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD)SQL"};
inline constexpr Deyim MarkaVar{qivOrders, "MarkaVar",
                                uR"SQL(SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA)SQL"};
// The customer of the waybill with its condition flag.
inline constexpr Deyim CariKosuluSqlServer{qivOrders, "CariKosulu", uR"SQL(
SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS ISKOSUL,CARI_KOD,
    PLASIYER_KODU
FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD
)SQL"};
inline constexpr Deyim CariKosulu{qivOrders, "CariKosulu", uR"SQL(
SELECT (COALESCE(TB_CARISABIT.KOSUL_KODU,'') <> '') AS ISKOSUL,CARI_KOD,PLASIYER_KODU
FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD
)SQL"};
inline constexpr Deyim BelgeNotlari{qivOrders, "BelgeNotlari", uR"SQL(
SELECT ACIK1,ACIK2,ACIK3,ACIK4,ACIK5,ACIK6,ACIK7,ACIK8,ACIK9,ACIK10,ACIK11,ACIK12,ACIK13,ACIK14
FROM TBLFATUEK WHERE FATIRSNO=:FATIRSNO AND CKOD=:CKOD AND FKOD = '6'
)SQL"};
// What remains of an order line, read again before the waybill is written.
inline constexpr Deyim KalanMiktar{qivOrders, "KalanMiktar", uR"SQL(
SELECT (STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK FROM TBLSIPATRA WHERE INCKEYNO = :INCKEYNO AND STHAR_HTUR = 'H'
)SQL"};
// The order's line of the temporary table, deleted inside a savepoint (over QPSQL a failed
// statement would spoil the transaction).
inline constexpr Deyim GeciciSatirSil{qivOrders, "GeciciSatirSil", uR"SQL(
DELETE FROM tb_siparis_temp WHERE siparis_no=:siparis_no AND stok_kodu=:stok_kodu
)SQL"};
inline constexpr Deyim GeciciKayitNoktasi{qivOrders, "GeciciKayitNoktasi",
                                          uR"SQL(SAVEPOINT irsaliye_gecici)SQL"};
inline constexpr Deyim GeciciKayitNoktasiBirak{qivOrders, "GeciciKayitNoktasiBirak",
                                               uR"SQL(RELEASE SAVEPOINT irsaliye_gecici)SQL"};
inline constexpr Deyim GeciciKayitNoktasinaDon{qivOrders, "GeciciKayitNoktasinaDon",
                                               uR"SQL(ROLLBACK TO SAVEPOINT irsaliye_gecici)SQL"};
// A balance operation the waybill delivers: closed only while it is open.
inline constexpr Deyim BakiyeIslemiKapat{qivOrders, "BakiyeIslemiKapat", uR"SQL(
UPDATE tb_siparisbakiyeislem SET durum ='K', kapatan_kullanici = :kapatan_kullanici,
    kapatma_tarihi = CURRENT_TIMESTAMP
WHERE inc_key_no=:inc_key_no AND durum = 'A'
)SQL"};
// A balance operation the line closing closes; %1 the server's clock. Only while it is open, so a
// closing never rewrites who closed it and when.
inline constexpr Deyim KapamaBakiyeIslemi{qivOrders, "KapamaBakiyeIslemi", uR"SQL(
UPDATE tb_siparisbakiyeislem SET durum ='K', kapatan_kullanici = :kapatan_kullanici, kapatma_tarihi = %1
WHERE inc_key_no=:inc_key_no AND durum = 'A'
)SQL"};

// The server's clock as the line closing writes it.
inline QString Simdi(const SqlDialect &lehce)
{
    return lehce.kind() == SqlDialect::Kind::SqlServer ? QStringLiteral("GETDATE()")
                                                       : QStringLiteral("CURRENT_TIMESTAMP");
}

// A value written into a statement of the ERP's query object: quoted, its single quotes doubled.
inline QString ErpDegeri(const QString &deger)
{
    return QLatin1Char('\'') + QString(deger).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The line closing's statements to the ERP's query object, for one line.
inline QString SipatraKapat(const QString &simdi, const QString &fisNo, const QString &stokKodu,
                            const QString &sipKont, const QString &cariKod)
{
    return QStringLiteral(
               "UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = %1 WHERE FISNO = %2 AND STOK_KODU = %3 AND "
               "STRA_SIPKONT = %4AND STHAR_ACIKLAMA = %5 AND STHAR_GCKOD = 'C'")
        .arg(simdi, ErpDegeri(fisNo), ErpDegeri(stokKodu), ErpDegeri(sipKont), ErpDegeri(cariKod));
}
inline QString StharKapat(const QString &fisNo, const QString &stokKodu, const QString &sipKont)
{
    return QStringLiteral(
               "UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = %1 AND STOK_KODU = %2 AND "
               "STRA_SIPKONT = %3AND STHAR_GCKOD = 'C'")
        .arg(ErpDegeri(fisNo), ErpDegeri(stokKodu), ErpDegeri(sipKont));
}

// The line closing's open lines: by order number, by customer, the customer's balance operations
// marked "IPTAL", by brand.
inline constexpr Deyim KapamaAcikSatirlar{qivOrders, "KapamaAcikSatirlar", {}};
inline QString KapamaAcikSatirlari(bool siparisNo, bool cari, bool bakiye, bool marka)
{
    QString s = QStringLiteral(
        "SELECT CASE WHEN TBLSIPATRA.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN TBLSIPATRA.STHAR_HTUR "
        "= 'H' THEN 'Açık' END AS SIPDURUM,");
    if (bakiye)
        s += QStringLiteral("TB_SIPARISBAKIYEISLEM.INC_KEY_NO,");
    s += QStringLiteral("TBLSIPATRA.*,(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,"
                        "TBLSIPAMAS.ACIKLAMA,");
    s += marka ? QStringLiteral("STOK_ADI") : QStringLiteral("VW_LISTE.STOK_ADI");
    s += QStringLiteral(
        ",FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN "
        "STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,(STHAR_GCMIK-FIRMA_DOVTUT) AS "
        "KALANMIK,STOK_BAKIYE AS BAKIYE");
    s += bakiye ? QStringLiteral(" FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA,TB_SIPARISBAKIYEISLEM  WHERE ")
                : QStringLiteral(" FROM TBLSIPAMAS,VW_LISTE,TBLSIPATRA WHERE ");
    if (!marka)
        s += siparisNo ? QStringLiteral("(TBLSIPATRA.SUBE_KODU =:SUBE_KODU) AND ")
                       : QStringLiteral("(TBLSIPATRA.SUBE_KODU = :SUBE_KODU) AND ");
    // The open-line conditions of the waybill; COALESCE is ISNULL on both servers.
    s += QStringLiteral("(STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')");
    if (cari)
        s += QStringLiteral(" AND (TBLSIPAMAS.CARI_KODU = :CKOD1)");
    s +=
        QStringLiteral(" AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = "
                       "VW_LISTE.STOK_KODU)");
    if (bakiye)
        s += QStringLiteral(
            " AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =  "
            "TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) "
            "AND (DURUM = 'A') AND (ISLEM = 'IPTAL')");
    s += QStringLiteral(
        " AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
        "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
        "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND "
        "(TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = "
        "TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')");
    if (siparisNo)
        s += QStringLiteral(" AND (TBLSIPATRA.FISNO=:FISNO)");
    else if (cari)
        s += QStringLiteral(" AND (STHAR_CARIKOD= :CKOD2)");
    else
        s += QStringLiteral(" AND (MARKA =:MKOD) AND (TBLSIPATRA.SUBE_KODU =:SUBEKODU)");
    s += QStringLiteral(" ORDER BY TBLSIPATRA.FISNO,TBLSIPATRA.STRA_SIPKONT");
    return s;
}

// The waybill's open lines: by order number, by customer, or the customer's balance operations
// marked "SEVK" (on the company connection, which reaches the ERP tables too). The ERP's own
// statement is kept; ISNULL is written COALESCE, which both servers know.
inline constexpr Deyim IrsaliyeAcikSatirlar{qivOrders, "IrsaliyeAcikSatirlar", {}};
inline QString IrsaliyeAcikSatirlari(bool siparisNo, bool bakiye)
{
    const QString stoklar = bakiye ? QStringLiteral("VW_LISTE") : QStringLiteral("QIV_VW_STOKSABIT");
    QString m = bakiye ? QStringLiteral("SELECT TB_SIPARISBAKIYEISLEM.INC_KEY_NO,TBLSIPATRA.*,")
                       : QStringLiteral("SELECT TBLSIPATRA.*,");
    m += QStringLiteral(
        "(STHAR_SATISK*100000) AS STHAR_SATISK1,TBLSIPAMAS.TIPI,TBLSIPAMAS.KOD2,TBLSIPAMAS.ACIKLAMA,");
    m += bakiye ? QStringLiteral("VW_LISTE.STOK_ADI") : QStringLiteral("STOK_ADI");
    m += QStringLiteral(
        ",FIRMA_DOVTUT AS TESLIMMIK, CASE WHEN (STHAR_GCMIK-FIRMA_DOVTUT)> STOK_BAKIYE THEN "
        "STOK_BAKIYE ELSE (STHAR_GCMIK-FIRMA_DOVTUT) END AS KESILECEKMIK,TBLSIPAMAS.FATIRS_NO,"
        "TBLSIPAMAS.CARI_KODU,(STHAR_GCMIK-FIRMA_DOVTUT) AS KALANMIK,((STHAR_GCMIK-FIRMA_DOVTUT) * "
        "STHAR_NF) AS NETTUTAR,STOK_BAKIYE AS BAKIYE FROM TBLSIPAMAS,");
    m += stoklar + QStringLiteral(",TBLSIPATRA") +
         (bakiye ? QStringLiteral(",TB_SIPARISBAKIYEISLEM  WHERE ") : QStringLiteral(" WHERE "));
    m += siparisNo ? QStringLiteral("(TBLSIPATRA.SUBE_KODU =:SUBE_KODU)")
                   : QStringLiteral("(TBLSIPATRA.SUBE_KODU = :SUBE_KODU)");
    m += QStringLiteral(" AND (STHAR_HTUR = 'H') AND (COALESCE(TBLSIPAMAS.UPDATE_KODU ,  '' )  <> 'Y')");
    if (!siparisNo)
        m += QStringLiteral(" AND (TBLSIPAMAS.CARI_KODU = :CKOD1)");
    m += QStringLiteral(
             " AND ((TBLSIPAMAS.TIPI <> 1) AND (TBLSIPAMAS.TIPI <> 3)) AND (TBLSIPATRA.STOK_KODU = ") +
         stoklar + QStringLiteral(".STOK_KODU)");
    if (bakiye)
        m += QStringLiteral(
            " AND (TBLSIPAMAS.CARI_KODU = TB_SIPARISBAKIYEISLEM.CARI_KOD) AND (TBLSIPATRA.STOK_KODU =  "
            "TB_SIPARISBAKIYEISLEM.STOK_KODU) AND (TBLSIPATRA.FISNO = TB_SIPARISBAKIYEISLEM.SIPARIS_NO) "
            "AND (DURUM = 'A') AND (ISLEM = 'SEVK')");
    m += QStringLiteral(
        " AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
        "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
        "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND (TBLSIPATRA.FISNO = TBLSIPAMAS.FATIRS_NO) AND "
        "(TBLSIPATRA.STHAR_FTIRSIP = TBLSIPAMAS.FTIRSIP) AND (TBLSIPATRA.STHAR_ACIKLAMA = "
        "TBLSIPAMAS.CARI_KODU) AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P')");
    m += siparisNo ? QStringLiteral(" AND (TBLSIPATRA.FISNO=:FISNO)")
                   : QStringLiteral(" AND (STHAR_CARIKOD= :CKOD2)");
    m += QStringLiteral(" ORDER BY TBLSIPATRA.STHAR_TARIH DESC,TBLSIPATRA.INCKEYNO DESC");
    return m;
}

// --- the waybill's control slip, read from the ERP ---------------------------------------------

// Written as the ERP's SQL Server runs them; ErpMetni adapts them to the reference ERP on
// PostgreSQL (no dbo schema for its tables, no table hints, texts joined with ||).
inline QString ErpMetni(const SqlDialect &lehce, QStringView metin)
{
    QString m = metin.toString();
    if (lehce.kind() == SqlDialect::Kind::SqlServer)
        return m;
    m.replace(QStringLiteral(" WITH(NOLOCK)"), QString());
    m.replace(QStringLiteral("dbo."), QString());
    m.replace(QStringLiteral("ISNULL("), QStringLiteral("COALESCE("));
    m.replace(QStringLiteral(" + ' / ' + "), QStringLiteral(" || ' / ' || "));
    return m;
}
inline constexpr Deyim FisBasligi{qivOrders, "FisBasligi", uR"SQL(
SELECT dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, dbo.TBLFATUIRS.KDV,
    dbo.TBLFATUIRS.GENELTOPLAM, dbo.TBLCASABIT.CARI_ISIM,
    ISNULL(dbo.TBLCASABIT.CARI_ILCE, '') + ' / ' + ISNULL(dbo.TBLCASABIT.CARI_IL, '') AS CARI_ILILCE,
    dbo.TBLCASABIT.CARI_ADRES, dbo.TBLCASABIT.CARI_TEL, dbo.TBLFATUIRS.PLASIYER_KODU, dbo.TBLFATUEK.ACIK4,
    dbo.TBLFATUEK.ACIK8, dbo.TBLFATUEK.ACIK9, dbo.TBLFATUEK.ACIK10
FROM dbo.TBLFATUIRS WITH(NOLOCK)
    LEFT OUTER JOIN dbo.TBLFATUEK WITH(NOLOCK) ON dbo.TBLFATUIRS.FTIRSIP = dbo.TBLFATUEK.FKOD
        AND dbo.TBLFATUIRS.CARI_KODU = dbo.TBLFATUEK.CKOD AND dbo.TBLFATUIRS.FATIRS_NO = dbo.TBLFATUEK.FATIRSNO
    LEFT OUTER JOIN dbo.TBLCASABIT WITH(NOLOCK) ON dbo.TBLFATUIRS.CARI_KODU = dbo.TBLCASABIT.CARI_KOD
WHERE (dbo.TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU
)SQL"};
inline constexpr Deyim FisSatirlari{qivOrders, "FisSatirlari", uR"SQL(
SELECT dbo.TBLSTSABIT.STOK_KODU, dbo.TBLSTSABIT.URETICI_KODU, dbo.TBLSTSABIT.STOK_ADI,
    dbo.TBLSTSABIT.GRUP_KODU AS MARKA, dbo.TBLSTHAR.STHAR_GCMIK, KULL1S AS RAF_KODU, TBLSTHAR.EKALAN AS SATIRNOT,
    DEPO1+STHAR_GCMIK  AS BAKIYE
FROM dbo.TBLSTSABIT
    LEFT OUTER JOIN dbo.TBLSTHAR ON dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTHAR.STOK_KODU
    LEFT OUTER JOIN dbo.TBLSTSABITEK ON dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTSABITEK.STOK_KODU
    LEFT OUTER JOIN dbo.QIV_VW_STOKBAKIYE ON dbo.TBLSTSABIT.STOK_KODU = dbo.QIV_VW_STOKBAKIYE.STOK_KODU
WHERE (dbo.TBLSTHAR.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND FISNO=:FISNO AND STHAR_CARIKOD=:STHAR_CARIKOD
ORDER BY KULL1S,STOK_KODU
)SQL"};
inline constexpr Deyim FisSiparisleri{qivOrders, "FisSiparisleri", uR"SQL(
SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3' AND FISNO=:FISNO
AND STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM
)SQL"};
inline constexpr Deyim SiparisTarihi{
    qivOrders, "SiparisTarihi", uR"SQL(SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :ENTEGRENO)SQL"};

// --- the open order balances and the requests on them ------------------------------------------

inline constexpr Deyim MusteriSiparisBakiyeleri{qivOrders, "MusteriSiparisBakiyeleri",
                                                uR"SQL(EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH)SQL"};
inline constexpr Deyim StokMusteriSiparisleri{qivOrders, "StokMusteriSiparisleri",
                                              uR"SQL(EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU)SQL"};
inline constexpr Deyim PlasiyerSiparisBakiyeleri{
    qivOrders, "PlasiyerSiparisBakiyeleri", uR"SQL(EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU)SQL"};
inline constexpr Deyim SiparisBakiyeIslemleri{qivOrders, "SiparisBakiyeIslemleri",
                                              uR"SQL(EXEC ap_SiparisBakiyeIslemleri)SQL"};
// A request is stored by the database, which refuses one for a line closed or delivered meanwhile
// and takes the remaining quantity from the ERP line itself.
inline constexpr Deyim SiparisBakiyeIslemKaydet{qivOrders, "SiparisBakiyeIslemKaydet", uR"SQL(
EXEC ap_SiparisBakiyeIslemKaydet :CARIKOD,:STOKKODU,:SIPARISNO,:ISLEM,:ACIKLAMA,:KAYITID,:TERMINALNO
)SQL"};

// The invoice detail window: an ERP invoice or waybill with its customer, whether it has an
// electronic document, its lines with the product names, and its extra notes; the electronic
// document's identifier; a representative's pending waybills; the addresses of the e-invoice
// viewer and of the carrier's tracking site.
inline constexpr Deyim FaturaBaslik{qivOrders, "FaturaBaslik", uR"SQL(
SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,
    dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) AS EBELGEMI,
    TB_CARISABIT.ILCE,TBLFATUIRS.GENELTOPLAM - TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.*
FROM TBLFATUIRS,TB_CARISABIT
WHERE TB_CARISABIT.CARI_KOD = TBLFATUIRS.CARI_KODU
AND FATIRS_NO=:NO AND CARI_KODU=:KOD
AND TARIH =:TARIH
)SQL"};
inline constexpr Deyim FaturaKalemleri{qivOrders, "FaturaKalemleri", uR"SQL(
SELECT TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,STHAR_SATISK2,
    STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,
    STHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,
    STHAR_GCMIK*STHAR_NF AS NETTUTAR
FROM VW_LISTE,TBLSTHAR
WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP
AND TBLSTHAR.STHAR_GCKOD = :GCKOD
AND TBLSTHAR.STHAR_BGTIP = :BGTIP
AND TBLSTHAR.FISNO = :FATIRS_NO
AND TBLSTHAR.SUBE_KODU = :SUBEKODU
AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD
AND VW_LISTE.STOK_KODU = TBLSTHAR.STOK_KODU
ORDER BY TBLSTHAR.SIRA
)SQL"};
inline constexpr Deyim FaturaEkBilgi{qivOrders, "FaturaEkBilgi", uR"SQL(
SELECT ACIK1,ACIK2,ACIK3,ACIK4 FROM TBLFATUEK
WHERE SUBE_KODU=:SUBE_KODU AND FKOD=:FKOD AND FATIRSNO=:FATIRSNO AND CKOD=:CKOD
)SQL"};
inline constexpr Deyim EBelgeBilgi{qivOrders, "EBelgeBilgi", uR"SQL(EXEC ap_eBelgeBilgi :BELGENO)SQL"};
inline constexpr Deyim PlsIrsaliye{qivOrders, "PlsIrsaliye", uR"SQL(EXEC ap_PlsIrsaliye :PLASIYERKODU)SQL"};
inline constexpr Deyim BelgeAdresleri{qivOrders, "BelgeAdresleri", uR"SQL(
SELECT EBELGE_ADRESI,KARGO_TAKIP_ADRESI,KARGO_MUSTERI_NO FROM TB_AYARLAR
)SQL"};

} // namespace SiparisDeyimleri
