#pragma once

#include "db/VeritabaniHatasi.h"

// A connection opened, but the server would not bind it to the user's session: the session
// token has expired, was revoked (logout, a password change, the account switched off) or is
// unknown. The connection is closed again; only a new login helps.
class OturumBaglanamadiHatasi : public VeritabaniHatasi
{
public:
    OturumBaglanamadiHatasi()
        : VeritabaniHatasi(QStringLiteral("Oturumunuz sona erdi. Programı yeniden açıp giriş yapınız."), {},
                           {}, QStringLiteral("EDatabaseError"))
    {}
};
