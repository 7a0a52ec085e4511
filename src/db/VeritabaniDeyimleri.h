#pragma once

#include "db/Deyim.h"
#include "db/VeritabaniGunlugu.h"

// The database layer's own statements: preparing a connection's session. Keywords are written in
// capitals, names as the server names them; place-holders are ":NAME".
namespace VeritabaniDeyimleri {

// A further connection of the same program joins the user's session by its token.
inline constexpr Deyim OturumBagla{qivDb, "OturumBagla", uR"SQL(EXEC ap_OturumBagla :ANAHTAR)SQL"};
// A setting of the PostgreSQL session (the application name), its value bound.
inline constexpr Deyim AyarYaz{qivDb, "AyarYaz", uR"SQL(SELECT set_config(:AD, :DEGER, false))SQL"};
// The cheapest statement: it fails exactly when the connection is gone.
inline constexpr Deyim Yoklama{qivDb, "Yoklama", uR"SQL(SELECT 1)SQL"};
// The PostgreSQL session's time-out in ms; the number is the layer's own, never input.
inline constexpr Deyim ZamanAsimiYaz{qivDb, "ZamanAsimiYaz", uR"SQL(SET statement_timeout = %1)SQL"};

} // namespace VeritabaniDeyimleri
