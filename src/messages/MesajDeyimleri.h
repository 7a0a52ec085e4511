#pragma once

#include "db/Deyim.h"
#include "messages/MesajGunlugu.h"

// The messages' statements. Keywords are written in capitals, names as the tables and columns
// are named (both servers fold unquoted names); place-holders are ":NAME".
namespace MesajDeyimleri {

// The message a timer offers: the start-up and first periodic one (YERI says which), the second.
inline constexpr Deyim Mesaj{qivMessages, "Mesaj",
                             uR"SQL(EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI)SQL"};
inline constexpr Deyim Mesaj2{qivMessages, "Mesaj2",
                              uR"SQL(EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO)SQL"};
// A message shown: its first showing on this terminal, or a later one.
inline constexpr Deyim GosterimEkle{qivMessages, "GosterimEkle", uR"SQL(
INSERT INTO tb_reklamdetay(reklam_id,terminal_no,musteri_id) VALUES(:reklam_id,:terminal_no,:musteri_id)
)SQL"};
inline constexpr Deyim GosterimGuncelle{qivMessages, "GosterimGuncelle", uR"SQL(
UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = CURRENT_TIMESTAMP WHERE REKLAM_ID=:REKLAM_ID
AND TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID
)SQL"};
// The ticker's lines.
inline constexpr Deyim YuruyenYazi{qivMessages, "YuruyenYazi",
                                   uR"SQL(EXEC ap_GetYuruyenYazi :PLAKODU,:CARIKOD)SQL"};

// A request, suggestion or complaint sent from "İstek Öneri".
inline constexpr Deyim IstekSikayet{qivMessages, "IstekSikayet", uR"SQL(
INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)
)SQL"};

} // namespace MesajDeyimleri
