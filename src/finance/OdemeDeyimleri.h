#pragma once

#include "db/Deyim.h"
#include "finance/FinansGunlugu.h"

// The statements of the online payments, the return requests and the notices.
namespace OdemeDeyimleri {

// Procedure objects with an output: the request number.
inline constexpr Deyim OdemeIstekKaydet{qivFinance, "OdemeIstekKaydet", u"ap_OdemeIstekKaydet"};
inline constexpr Deyim IadeIstekKaydet{qivFinance, "IadeIstekKaydet", u"ap_IadeIstekKaydet"};
inline constexpr Deyim DigerOdemeSistemi{qivFinance, "DigerOdemeSistemi", uR"SQL(
SELECT * FROM TB_SNLPS_DIGERODEMESISTEMLERI WHERE ISAKTIF = 1 AND SISTEM_ADI = 'VERDANLUK'
)SQL"};
inline constexpr Deyim BankaMakbuz{qivFinance, "BankaMakbuz", uR"SQL(EXEC ap_BankaMakbuz :KOD)SQL"};
// Head office's card payment notices: what came since the last one this login was told of.
inline constexpr Deyim PosMessage{qivFinance, "PosMessage", uR"SQL(EXEC ap_PosMessage)SQL"};
inline constexpr Deyim PlasiyerBildirim{qivFinance, "PlasiyerBildirim", uR"SQL(EXEC ap_PlasiyerBildirim)SQL"};

} // namespace OdemeDeyimleri
