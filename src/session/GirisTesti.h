#pragma once

#include "db/BaglantiAyarlari.h"

#include <optional>
#include <QString>

class TDataListeModul;
class TProgramUser;
class TProperties;

// Result codes of the login test. 0, 2 and 7 (and any other value) are the procedure's SONUC;
// 1, 3, 8 and 9 come from the client.
namespace GirisSonucu {
inline constexpr int Basarili = 0;
inline constexpr int BaglantiYok = 1;            // the company connection could not be opened
inline constexpr int TanimHatasi = 2;            // the server rejects the user's definitions
inline constexpr int AnaMakinaYok = 3;           // the liveness service host cannot be reached
inline constexpr int SifreYanlis = 7;            // wrong password
inline constexpr int TerminalYok = 8;            // no row: the terminal is not set up
inline constexpr int SertifikaDogrulanamadi = 9; // the server's TLS certificate could not be trusted
} // namespace GirisSonucu

// The installation identity: "MP" (login mode), "TerminalNo", "Musteri"; nothing when the
// installation does not provide it.
std::optional<QString> qivinfo(const TProperties &ayarlar, const QString &anahtar);

// The company connection's settings from the configuration: server and port from Ayarlar.ini,
// login and database name from the installation settings (deciphered here, for the moment the
// connection is opened), server kind, driver and transport security of the installation.
// Deciphering and a port that is not a number throw.
BaglantiAyarlari SirketBaglantiAyarlari(const TProperties &ayarlar, const QString &uygulamaEtiketi);

// The login test: opens the company connection with the application tag, calls ap_LoginKontrol
// and fills the session from its row whatever SONUC says (the caller acts on the code). Mode 0
// is a representative installation, 1 a customer installation; kontrol asks the server to check
// without recording the login. KDatabase is set. Errors other than a connection that cannot be
// opened (a setting that cannot be deciphered, a missing result column) are thrown; a connection
// refused because the server's certificate could not be verified is told apart from the rest.
int KullaniciGirisTest(TProperties &ayarlar, TDataListeModul &modul, TProgramUser &kullanici,
                       const QString &kod, const QString &sifre, int mod, bool kontrol,
                       int portKontrolMs = 3000);
