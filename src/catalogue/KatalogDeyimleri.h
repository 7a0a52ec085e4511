#pragma once

#include "catalogue/KatalogGunlugu.h"
#include "db/Deyim.h"

#include <QStringView>

// The catalogue's statements. Keywords are written in capitals, names as the tables and columns
// are named (both servers fold unquoted names); place-holders are ":NAME".
namespace KatalogDeyimleri {

// The product search: the procedure the server settings name (ap_Liste, ap_ListeNew; %1) with
// its parameters in their order (%2, joined by ",:").
// Its rows (integers, floats, texts and the picture) come in the server's binary form.
inline constexpr Deyim Liste{qivCatalogue, "Liste", uR"SQL(EXEC %1 :%2)SQL", true};
inline constexpr Deyim AramaSiniri{qivCatalogue, "AramaSiniri",
                                   uR"SQL(SELECT arama_siniri FROM tb_katalog_ayar)SQL"};

// The look-ups of the search panel.
inline constexpr Deyim Marka{qivCatalogue, "Marka", uR"SQL(EXEC ap_Marka)SQL"};
inline constexpr Deyim AracMarka{qivCatalogue, "AracMarka", uR"SQL(EXEC ap_AracMarka)SQL"};
inline constexpr Deyim AracModel{qivCatalogue, "AracModel", uR"SQL(EXEC ap_AracModel :MARKA)SQL"};
inline constexpr Deyim AnaKategori{qivCatalogue, "AnaKategori", uR"SQL(EXEC ap_AnaKategori)SQL"};
inline constexpr Deyim AltKategori{qivCatalogue, "AltKategori", uR"SQL(EXEC ap_AltKategori :KOD)SQL"};
inline constexpr Deyim AltKategori2{qivCatalogue, "AltKategori2", uR"SQL(EXEC ap_AltKategori2)SQL"};

// The product detail panel's information text and the page "OEM Numaraları"; both take the
// stock code in the database's single-byte form (TurkceKarakterCevir).
inline constexpr Deyim StokBil{qivCatalogue, "StokBil",
                               uR"SQL(SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU=:STOKKODU)SQL"};
inline constexpr Deyim StokOem{qivCatalogue, "StokOem", uR"SQL(EXEC ap_GetStokOEM :STOKKODU)SQL"};

// The search log and its review.
inline constexpr Deyim AramaLogu{qivCatalogue, "AramaLogu", uR"SQL(
INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE) VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)
)SQL"};
inline constexpr Deyim AramaSorgulama{qivCatalogue, "AramaSorgulama",
                                      uR"SQL(EXEC ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH)SQL"};

// The column profile of the search grid: %1 the profile's columns, read or assigned.
inline constexpr Deyim KolonProfiliPlasiyer{qivCatalogue, "KolonProfili", uR"SQL(
SELECT %1 FROM tb_plasiyer WHERE plasiyer_giris_kodu=:KODU
)SQL"};
inline constexpr Deyim KolonProfiliMusteri{qivCatalogue, "KolonProfili", uR"SQL(
SELECT %1 FROM tb_carisabit WHERE cari_kod=:KODU
)SQL"};
inline constexpr Deyim KolonProfiliYazPlasiyer{qivCatalogue, "KolonProfiliYaz", uR"SQL(
UPDATE tb_plasiyer SET %1 WHERE plasiyer_giris_kodu=:kod
)SQL"};
inline constexpr Deyim KolonProfiliYazMusteri{qivCatalogue, "KolonProfiliYaz", uR"SQL(
UPDATE tb_carisabit SET %1 WHERE cari_kod=:kod
)SQL"};

// The keyword robot "Robot Kelime Kayıtları": the list, and the edited query's statements (the
// design statement, opened empty; a typed correct word; one record by its key).
inline constexpr Deyim RobotListe{qivCatalogue, "RobotListe",
                                  uR"SQL(SELECT * FROM tb_robot ORDER BY d_kelime)SQL"};
inline constexpr Deyim RobotKayit{qivCatalogue, "RobotKayit",
                                  uR"SQL(SELECT * FROM tb_robot WHERE d_kelime LIKE :d_kelime)SQL"};
inline constexpr Deyim RobotKelime{qivCatalogue, "RobotKelime",
                                   uR"SQL(SELECT * FROM tb_robot WHERE d_kelime=:d_kelime)SQL"};
inline constexpr Deyim RobotAnahtar{qivCatalogue, "RobotAnahtar",
                                    uR"SQL(SELECT * FROM tb_robot WHERE inckeyno=:inckeyno)SQL"};

// The stock movements: the ERP data sets by year (SIRKET the data set, YIL its year), the
// product's previous code, the customers of a same-customer group, and the movements of one
// product with a customer or in total in one data set.
inline constexpr Deyim StokHareketYillari{qivCatalogue, "StokHareketYillari",
                                          uR"SQL(SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC)SQL"};
inline constexpr Deyim OncekiKod{qivCatalogue, "OncekiKod",
                                 uR"SQL(SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU)SQL"};
inline constexpr Deyim AyniCariler{
    qivCatalogue, "AyniCariler",
    uR"SQL(SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI)SQL"};
inline constexpr Deyim CariStokHareket{
    qivCatalogue, "CariStokHareket",
    uR"SQL(EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU)SQL"};
inline constexpr Deyim StokHareket{qivCatalogue, "StokHareket",
                                   uR"SQL(EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU)SQL"};
// Equivalents: the members of a group with the customer's prices ("Muadil"), the quick search of
// the maintenance window, and the group writes: a new group of the listed codes (one code a line)
// allocated and assigned in one locked step, and the codes taken out of their groups.
inline constexpr Deyim MuadilStok{qivCatalogue, "MuadilStok",
                                  uR"SQL(EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER)SQL"};
inline constexpr Deyim HizliStok{qivCatalogue, "HizliStok",
                                 uR"SQL(EXEC ap_HizliStok :METIN,:MARKA,:MUADILID)SQL"};
inline constexpr Deyim MuadilYap{qivCatalogue, "MuadilYap", uR"SQL(EXEC ap_MuadilYap :KODLAR)SQL"};
inline constexpr Deyim MuadilCikar{qivCatalogue, "MuadilCikar", uR"SQL(EXEC ap_MuadilCikar :KODLAR)SQL"};

// Complementary products: the groups of a product, the members of a group, and the maintenance
// window's lists and writes (each posted row one call).
inline constexpr Deyim TamamlayiciGruplari{qivCatalogue, "TamamlayiciGruplari", uR"SQL(
SELECT * FROM vw_tamamlayici_grupstok WHERE stok_kodu=:stok_kodu
)SQL"};
inline constexpr Deyim TamamlayiciUyeleri{qivCatalogue, "TamamlayiciUyeleri", uR"SQL(
SELECT stok_kodu FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:id
)SQL"};
inline constexpr Deyim TamamlayiciListe{qivCatalogue, "TamamlayiciListe",
                                        uR"SQL(SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama)SQL"};
inline constexpr Deyim TamamlayiciDetay{qivCatalogue, "TamamlayiciDetay", uR"SQL(
SELECT * FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:tamamlayici_id ORDER BY inckeyno
)SQL"};
inline constexpr Deyim TamamlayiciStokAdi{qivCatalogue, "TamamlayiciStokAdi", uR"SQL(
SELECT tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi FROM tb_tamamlayici_urundetay,tb_stoksabit
WHERE tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu AND tamamlayici_id=:tamamlayici_id
)SQL"};
inline constexpr Deyim StokVarMi{qivCatalogue, "StokVarMi",
                                 uR"SQL(SELECT stok_kodu FROM tb_stoksabit WHERE stok_kodu=:stok_kodu)SQL"};
inline constexpr Deyim TamamlayiciGrupKaydet{qivCatalogue, "TamamlayiciGrupKaydet",
                                             uR"SQL(EXEC ap_TamamlayiciGrupKaydet :ID,:ACIKLAMA)SQL"};
inline constexpr Deyim TamamlayiciUyeKaydet{qivCatalogue, "TamamlayiciUyeKaydet",
                                            uR"SQL(EXEC ap_TamamlayiciUyeKaydet :INCKEYNO,:ID,:STOKKODU)SQL"};
inline constexpr Deyim TamamlayiciSil{qivCatalogue, "TamamlayiciSil",
                                      uR"SQL(EXEC ap_TamamlayiciSil :ID,:INCKEYNO)SQL"};
// The stock report pages, each with its parameters in their order.
inline constexpr Deyim BugunGiren{qivCatalogue, "BugunGiren",
                                  uR"SQL(EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON)SQL"};
inline constexpr Deyim CokSatan{qivCatalogue, "CokSatan", uR"SQL(EXEC ap_CokSatan :CARIKOD)SQL"};
inline constexpr Deyim HareketsizStok{qivCatalogue, "HareketsizStok",
                                      uR"SQL(EXEC ap_HareketsizStok :CARIKOD,:DAY)SQL"};
inline constexpr Deyim FiyatiDegisen{qivCatalogue, "FiyatiDegisen",
                                     uR"SQL(EXEC ap_FiyatiDegisen :CARIKOD,:DAY)SQL"};
inline constexpr Deyim SevkeHazirStok{qivCatalogue, "SevkeHazirStok", uR"SQL(EXEC ap_SevkeHazirStok)SQL"};
inline constexpr Deyim SevkEdilemeyenStok{qivCatalogue, "SevkEdilemeyenStok",
                                          uR"SQL(EXEC ap_SevkEdilemeyenStok)SQL"};
inline constexpr Deyim KritikStok{qivCatalogue, "KritikStok", uR"SQL(EXEC ap_KritikStok)SQL"};

// The web catalogues of "Kataloglar", the OEM price page's address, and the supplier brands of
// "Tedarikçi Listesi" (a brand that is empty or NULL is no card).
inline constexpr Deyim KatalogListesi{qivCatalogue, "KatalogListesi", uR"SQL(EXEC ap_KatalogListesi)SQL"};
inline constexpr Deyim OemFiyatAdresi{qivCatalogue, "OemFiyatAdresi",
                                      uR"SQL(SELECT oem_fiyat_adres FROM tb_ayarlar)SQL"};
inline constexpr Deyim TedarikciListesi{qivCatalogue, "TedarikciListesi", uR"SQL(
SELECT MARKA FROM VW_LISTE WHERE COALESCE(MARKA,'')<>'' GROUP BY MARKA ORDER BY MARKA
)SQL"};

} // namespace KatalogDeyimleri
