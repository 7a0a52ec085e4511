#pragma once

#include "catalogue/KatalogGunlugu.h"
#include "db/Deyim.h"

// The statements of the screenshots (scripts/demo --ekran-goruntusu), beside the program's own.
namespace EkranDeyimleri {

// The first priced product with a previous code: the demo gives it movements in both ERP years,
// in the previous year under that code.
inline constexpr Deyim HareketliUrun{qivCatalogue, "EkranHareketliUrun", uR"SQL(
SELECT STOK_KODU, STOK_ADI FROM TB_STOKSABIT WHERE ONCEKI_KOD <> '' AND SATIS_FIAT1 > 0 ORDER BY STOK_KODU
)SQL"};

} // namespace EkranDeyimleri
