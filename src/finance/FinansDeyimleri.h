#pragma once

#include "db/Deyim.h"
#include "finance/FinansGunlugu.h"

// The finance area's statements. Keywords are written in capitals; place-holders are ":NAME".
namespace FinansDeyimleri {

// The statement of the current customer: rows and the totals TBORC and TALACAK as outputs.
inline constexpr Deyim CariHareket{qivFinance, "CariHareket", u"ap_CariHareket"};
// The printed statement: rows, the totals and the customer's header as outputs.
inline constexpr Deyim CariHareketDokumu{qivFinance, "CariHareketDokumu", u"ap_CariHareketDokumu"};
inline constexpr Deyim OncekiSeneCariHareket{qivFinance, "OncekiSeneCariHareket",
                                             uR"SQL(EXEC ap_OncekiSeneCariHareket :CARIKOD)SQL"};
inline constexpr Deyim OncekiSeneCariToplam{qivFinance, "OncekiSeneCariToplam",
                                            uR"SQL(EXEC ap_OncekiSeneCariToplam :CARIKOD)SQL"};
inline constexpr Deyim CekSenet{qivFinance, "CekSenet", uR"SQL(EXEC ap_CekSenet :CARIKOD)SQL"};
// The statement's password: the server answers whether the digest is the user's own password (a
// customer's terminal password, a representative's login password); no stored digest comes back.
inline constexpr Deyim SifreKontrol{qivFinance, "SifreKontrol", uR"SQL(
EXEC ap_SifreKontrol :KULLANICIKODU,:PLASIYERMI,:TERMINALNO,:SIFRE
)SQL"};

} // namespace FinansDeyimleri
