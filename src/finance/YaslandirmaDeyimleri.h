#pragma once

#include "db/Deyim.h"
#include "finance/FinansGunlugu.h"

// The statements of the aging views and the bank accounts. Keywords are written in capitals;
// place-holders are ":NAME". The aging figures are the database's: the client computes none.
namespace YaslandirmaDeyimleri {

// The printed aging report and the special aging page: procedure objects with outputs.
inline constexpr Deyim GetYaslandirma{qivFinance, "GetYaslandirma", u"ap_GetYaslandirma"};
inline constexpr Deyim GetYaslandirmaRNK{qivFinance, "GetYaslandirmaRNK", u"ap_GetYaslandirmaRNK"};
// The representatives' region list; a null code lists every region.
inline constexpr Deyim BolgeYaslandirmaListesi{qivFinance, "BolgeYaslandirmaListesi",
                                               uR"SQL(EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU)SQL"};
inline constexpr Deyim BankaBilgileri{qivFinance, "BankaBilgileri", uR"SQL(EXEC ap_BankaBilgileri)SQL"};

} // namespace YaslandirmaDeyimleri
