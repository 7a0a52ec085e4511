#pragma once

#include "catalogue/KatalogGunlugu.h"
#include "db/Deyim.h"

#include <QStringView>

// The catalogue's statements. Keywords are written in capitals, names as the tables and columns
// are named (both servers fold unquoted names); place-holders are ":NAME".
namespace KatalogDeyimleri {

// The product search: the procedure the server settings name (ap_Liste, ap_ListeNew; %1) with
// its parameters in their order (%2, joined by ",:").
inline constexpr Deyim Liste{qivCatalogue, "Liste", uR"SQL(EXEC %1 :%2)SQL"};
inline constexpr Deyim AramaSiniri{qivCatalogue, "AramaSiniri",
                                   uR"SQL(SELECT arama_siniri FROM tb_katalog_ayar)SQL"};

// The look-ups of the search panel.
inline constexpr Deyim Marka{qivCatalogue, "Marka", uR"SQL(EXEC ap_Marka)SQL"};
inline constexpr Deyim AracMarka{qivCatalogue, "AracMarka", uR"SQL(EXEC ap_AracMarka)SQL"};
inline constexpr Deyim AracModel{qivCatalogue, "AracModel", uR"SQL(EXEC ap_AracModel :MARKA)SQL"};
inline constexpr Deyim AnaKategori{qivCatalogue, "AnaKategori", uR"SQL(EXEC ap_AnaKategori)SQL"};
inline constexpr Deyim AltKategori{qivCatalogue, "AltKategori", uR"SQL(EXEC ap_AltKategori :KOD)SQL"};
inline constexpr Deyim AltKategori2{qivCatalogue, "AltKategori2", uR"SQL(EXEC ap_AltKategori2)SQL"};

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
