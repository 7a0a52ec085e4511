#pragma once

#include "db/Deyim.h"
#include "shared/OrtakGunlugu.h"

#include <QStringView>

// The statements of the shared windows and grids. Keywords are written in capitals, names as the
// tables and columns are named (both servers fold unquoted names); place-holders are ":NAME".
namespace OrtakDeyimleri {

// The result grid's hints.
// The open purchase order lines of the ERP for branch 0 (the representatives' "Stok Durumu" hint).
inline constexpr Deyim AlisOzeti{qivShared, "AlisOzeti", uR"SQL(
SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)
AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))
AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))
AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU
GROUP BY STOK_KODU
)SQL"};
// The open customer order lines of the same (on a server without sessions).
inline constexpr Deyim MusteriOzeti{qivShared, "MusteriOzeti", uR"SQL(
SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)
AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> FIRMA_DOVMAL))
AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))
AND ( COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU
GROUP BY STOK_KODU
)SQL"};
// The same total on a server that binds sessions (a restricted representative sees the total,
// not the other customers' lines).
inline constexpr Deyim MusteriSiparisOzeti{qivShared, "MusteriSiparisOzeti",
                                           uR"SQL(EXEC ap_MusteriSiparisOzeti :STOKKODU)SQL"};
inline constexpr Deyim TedarikciStokAciklama{qivShared, "TedarikciStokAciklama",
                                             uR"SQL(EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI)SQL"};
inline constexpr Deyim StokBilgi{qivShared, "StokBilgi", uR"SQL(EXEC ap_GetStokBilgi :STOKKODU)SQL"};

// The pictures of a product.
inline constexpr Deyim Resimler{qivShared, "Resimler", uR"SQL(
SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD
)SQL"};

// The look-up guides: "SELECT fields FROM source", then one condition per filled search box, the
// restrictions, the order. The sources end with a condition that is always true, so that every
// further condition begins with AND.
inline constexpr Deyim Rehber{qivShared, "Rehber", {}};
inline constexpr QStringView RehberSec = u"SELECT ";
inline constexpr QStringView RehberKaynak = u" FROM ";
// %1 the field, %2 the place-holder of its search text.
inline constexpr QStringView RehberArama = u" AND dbo.af_EngChange(%1,'') LIKE dbo.af_EngChange(:%2,'')";
inline constexpr QStringView RehberSirala = u" ORDER BY ";
inline constexpr QStringView RehberPlasiyerKisiti = u"AND plasiyer_kodu=:KISIT_PLS";
inline constexpr QStringView RehberAyniCariKisiti = u"AND AYNICARI <> '' AND AYNICARI =:AYNIKOD";
inline constexpr QStringView RehberCari = u"VW_CARIBAKIYE WHERE 1=1";
inline constexpr QStringView RehberStok = u"vw_liste WHERE 1=1";
inline constexpr QStringView RehberAcikSepet = u"vw_pls_aciksepet WHERE 1=1";
inline constexpr QStringView RehberMusteriAcikSepet = u"vw_musteri_aciksepet WHERE 1=1";
inline constexpr QStringView RehberBekleyenSiparis = u"VW_SIPARIS_TESLIM WHERE 1=1";
inline constexpr QStringView RehberMusteriSiparis = u"VW_MUSTERI_SIPARIS WHERE 1=1";
inline constexpr QStringView RehberTamamlayici = u"TB_TAMAMLAYICI_URUN WHERE 1=1";
inline constexpr QStringView RehberMusteri = u"VW_CARI WHERE 1=1";
inline constexpr QStringView RehberMarka = u"VW_MARKA WHERE 1=1";

// The edited records (TKayitKaynagi): the window's own select, and the writes to one table by its
// key column; %1 the table, the fields and place-holders as the code joins them.
inline constexpr Deyim KayitOku{qivShared, "KayitOku", {}};
inline constexpr Deyim KayitEkle{qivShared, "KayitEkle", uR"SQL(INSERT INTO %1 (%2) VALUES (%3))SQL"};
inline constexpr Deyim KayitEkleVarsayilan{qivShared, "KayitEkle", uR"SQL(INSERT INTO %1 DEFAULT VALUES)SQL"};
inline constexpr Deyim KayitGuncelle{qivShared, "KayitGuncelle",
                                     uR"SQL(UPDATE %1 SET %2 WHERE %3=:anahtar)SQL"};
inline constexpr Deyim KayitSil{qivShared, "KayitSil", uR"SQL(DELETE FROM %1 WHERE %2=:anahtar)SQL"};

} // namespace OrtakDeyimleri
