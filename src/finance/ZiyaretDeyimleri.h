#pragma once

#include "db/Deyim.h"
#include "finance/FinansGunlugu.h"

// The statements of the visits and collections. A visit and a collection are written in one
// transaction: the day's visit is added when it is missing, and a collection is added once per
// entry (TL_ISTEK, the entry's own key), so that saving the same entry twice stores it once.
namespace ZiyaretDeyimleri {

inline constexpr Deyim ZiyaretOku{qivFinance, "ZiyaretOku", uR"SQL(
SELECT * FROM TB_ZIYARET WHERE CARI_KOD=:CARI_KOD AND TARIH=:TARIH
)SQL"};
inline constexpr Deyim ZiyaretEkle{qivFinance, "ZiyaretEkle", uR"SQL(
INSERT INTO TB_ZIYARET (CARI_KOD, TARIH, GIRISTARIH, CIKISTARIH, NOTLAR)
SELECT :CARI_KOD, :TARIH, :GIRISTARIH, :CIKISTARIH, :NOTLAR
 WHERE NOT EXISTS (SELECT 1 FROM TB_ZIYARET WHERE CARI_KOD=:VAR_CARI_KOD AND TARIH=:VAR_TARIH)
)SQL"};
inline constexpr Deyim ZiyaretGuncelle{qivFinance, "ZiyaretGuncelle", uR"SQL(
UPDATE TB_ZIYARET SET CIKISTARIH=:CIKISTARIH, NOTLAR=:NOTLAR WHERE CARI_KOD=:CARI_KOD AND TARIH=:TARIH
)SQL"};
inline constexpr Deyim TahsilatListesi{qivFinance, "TahsilatListesi", uR"SQL(
SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH ORDER BY TL_INCKEYNO
)SQL"};
inline constexpr Deyim TahsilatEkle{qivFinance, "TahsilatEkle", uR"SQL(
INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,TL_KAYDEDEN,TL_ISTEK)
SELECT :CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN,:ISTEK
 WHERE NOT EXISTS (SELECT 1 FROM TB_TAHSILATLISTESI WHERE TL_ISTEK=:VAR_ISTEK)
)SQL"};
inline constexpr Deyim TahsilatSil{qivFinance, "TahsilatSil", uR"SQL(
DELETE FROM TB_TAHSILATLISTESI WHERE TL_INCKEYNO=:INCKEYNO
)SQL"};
inline constexpr Deyim ZiyaretListesi{qivFinance, "ZiyaretListesi",
                                      uR"SQL(EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT)SQL"};
inline constexpr Deyim PlsOdemeAnalizi{qivFinance, "PlsOdemeAnalizi",
                                       uR"SQL(EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT)SQL"};

} // namespace ZiyaretDeyimleri
