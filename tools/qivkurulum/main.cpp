// qivkurulum: prepares an installation of the client. See --help.

#include "config/AyarlarIni.h"
#include "config/IniDosyasi.h"
#include "config/QivHata.h"
#include "config/Sifreleme.h"
#include "config/TKurulum.h"

#include <algorithm>
#include <cstdio>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// Runs one subcommand per call to prepare a client installation: it encodes or enciphers single
// values, writes the Connect section of one INI file, or builds the installation settings file.
// main parses the command line with one option set shared by the subcommands and hands the parser
// to the function for the first positional argument. Enciphering for "sifrele" and "ini" needs the
// key text of an existing settings file, so "kurulum" has to have produced that file first.
// Helpers report problems by throwing, and main alone turns the exceptions into messages and exit
// statuses. Results go to standard output and warnings to standard error.
constexpr auto kAciklama = uR"(Prepares an installation of the QIV B2B client.

Subcommands:
  radix64 --encode|--decode TEXT   radix-64 code of merely encoded values
  sifrele --aes|--tdes TEXT        encipher (AES: Ayarlar.ini values; triple DES: database login)
  coz --aes|--tdes TEXT            decipher
  ozet TEXT                        password digest sent at login
  ini --host H --port P [--host-local H] DIR
                                   writes the Connect section of DIR/Ayarlar.ini, enciphered
  kurulum [options] DIR            writes DIR/Kurulum.ini, the installation settings; starts from
                                   --kurulum FILE or an existing DIR/Kurulum.ini, generates the key
                                   material (program key, check word, fixed date, mixing key) when
                                   none is given, and enciphers or encodes every secret; an
                                   existing file whose key is missing or damaged gets a new key
                                   only with --yeni-anahtar

The key material comes from --kurulum FILE: by default Kurulum.ini in DIR for "ini" and
"kurulum", in the current folder for "sifrele" and "coz". Results go to standard output,
errors to standard error with a non-zero exit status.)";

// Thrown when the command line itself is wrong, as opposed to QivHata for a run that fails on
// files or data. main catches the two separately: this one ends with status 2, the other with
// status 1.
struct KullanimHatasi
{
    QString mesaj;
};

// Writes the text as UTF-8 bytes with a line end, whatever the locale of the console. fwrite gets
// the byte count, so the output does not depend on a terminating null.
void yaz(FILE *akis, const QString &metin)
{
    const QByteArray bayt = metin.toUtf8() + '\n';
    std::fwrite(bayt.constData(), 1, static_cast<size_t>(bayt.size()), akis);
}

// Returns the one argument that follows the subcommand. The list still holds the subcommand itself
// at index 0, so "ozet abc" has size 2 and gives "abc"; both a missing and a surplus argument are
// refused. The second parameter only names the argument in the message.
QString tekArguman(const QStringList &argumanlar, const QString &ne)
{
    if (argumanlar.size() != 2)
        throw KullanimHatasi{u"expected exactly one %1"_s.arg(ne)};
    return argumanlar.at(1);
}

// Loads the settings that supply the key. The existence test comes first so that the message can
// point to the --kurulum option.
TKurulum kurulumYukle(const QString &yol)
{
    if (!QFileInfo::exists(yol))
        throw QivHata(u"%1 bulunamadı (anahtar bilgisi için --kurulum FILE)"_s.arg(yol));
    return TKurulum::dosyadanYukle(yol);
}

// Reads a yes/no option without regard to case or surrounding blanks: " E " becomes "e" and gives
// true, "0" gives false. Any other text, an empty one included, is a usage error rather than
// false.
bool boolSecenek(const QString &metin)
{
    const QString t = metin.trimmed().toLower();
    if (t == u"true"_s || t == u"1"_s || t == u"-1"_s || t == u"e"_s)
        return true;
    if (t == u"false"_s || t == u"0"_s || t == u"h"_s)
        return false;
    throw KullanimHatasi{u"not a boolean: %1"_s.arg(metin)};
}

// Turns an option's text into a port from 1 to 65535. The option's name is passed in for the
// message, because several options share this check. toInt reports text that is not a number
// through tamam, so "0", "65536" and "abc" are all refused.
int portSecenek(const QString &metin, const QString &ad)
{
    bool tamam = false;
    const int port = metin.toInt(&tamam);
    if (!tamam || port < 1 || port > 65535)
        throw KullanimHatasi{u"--%1 must be a port number (1-65535)"_s.arg(ad)};
    return port;
}

// Draws 19 characters from the system's random source. bounded(62) gives 0 to 61, which covers the
// 10 digits and 52 letters and never reaches the array's terminating null. The result also meets
// the rule for --program-key: ASCII letters and digits only.
QString rastgeleProgramAnahtari()
{
    static constexpr char kHarfler[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString anahtar;
    for (int i = 0; i < 19; ++i)
        anahtar.append(QLatin1Char(kHarfler[QRandomGenerator::system()->bounded(62)]));
    return anahtar;
}

// Makes the three key constants as one set; "kurulum" may then replace single items with the
// values given as options.
AnahtarSabitleri rastgeleSabitler()
{
    AnahtarSabitleri s;
    // The upper bound is exclusive, so the draw gives 1 to 65535 and fits in quint16 without loss.
    s.kontrolKelimesi = static_cast<quint16>(QRandomGenerator::system()->bounded(1, 0x10000));
    // The date is the day of the run, not a random one. It has to be stored with the other items,
    // since a later run could not reproduce it.
    s.sabitTarih = QDate::currentDate();
    // 16 bytes correspond to the 32 hex digits that --mixing-key asks for. bounded(256) lets each
    // byte take any value from 0 to 255.
    s.karistirmaAnahtari.resize(16);
    for (char &b : s.karistirmaAnahtari)
        b = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return s;
}

// One row of the option table. Plain char16_t pointers let the whole table be constexpr; s() makes
// the QString when one is needed.
struct Secenek
{
    const char16_t *ad;
    const char16_t *aciklama;
    const char16_t *deger; // nullptr: a flag
};

// The options of "kurulum", in the order of Kurulum.ini.
constexpr Secenek kKurulumSecenekleri[] = {
    {u"db-user", u"company database user name", u"NAME"},
    {u"db-password", u"company database password", u"PASSWORD"},
    {u"db-name", u"company database name", u"NAME"},
    {u"dialect", u"company database server: sqlserver or postgresql", u"KIND"},
    {u"qt-driver", u"Qt SQL driver: QODBC or QPSQL", u"DRIVER"},
    {u"odbc-driver", u"ODBC driver name (QODBC)", u"NAME"},
    {u"db-tls",
     u"transport security of the database connection: kapali (none), zorunlu (encrypted, certificate "
     u"not checked) or dogrula (certificate chain and server name verified; default of a new installation)",
     u"MODE"},
    {u"db-tls-ca",
     u"CA certificate file that verifies the server (dogrula; libpq and psqlODBC), relative to the "
     u"installation folder or absolute; empty: the driver's default",
     u"FILE"},
    {u"program-key", u"program key (letters and digits); generated when none exists", u"KEY"},
    {u"check-word", u"check word of the key derivation (0-65535); generated when none exists", u"NUMBER"},
    {u"fixed-date", u"fixed date of the key derivation (yyyy-MM-dd); today when none exists", u"DATE"},
    {u"mixing-key", u"mixing key of the key derivation (32 hex digits); generated when none exists", u"HEX"},
    {u"default-port", u"server port used when Ayarlar.ini has none (default 1433, PostgreSQL 5432)", u"PORT"},
    {u"alias-host", u"central server address for the database client alias", u"HOST"},
    {u"alias-port", u"central server port for the database client alias", u"PORT"},
    {u"qivhost", u"true: no liveness service; false: use it", u"BOOL"},
    {u"company-br", u"company code (default Duvro)", u"CODE"},
    {u"company-web", u"distributor's web host", u"URL"},
    {u"mail-server", u"error-report mail server", u"HOST"},
    {u"mail-port", u"error-report mail port (default 587, STARTTLS)", u"PORT"},
    {u"mail-account", u"error-report mail account (also the sender)", u"ADDRESS"},
    {u"mail-recipient", u"error-report recipient", u"ADDRESS"},
    {u"email-pass", u"error-report mail account password", u"PASSWORD"},
    {u"update-host", u"update server", u"HOST"},
    {u"update-user", u"update account name", u"NAME"},
    {u"update-password", u"update account password", u"PASSWORD"},
    {u"initial-password", u"the distributor's initial password (forces a password change)", u"PASSWORD"},
    {u"mp", u"installation kind: 0 representative, 1 customer", u"MODE"},
    {u"terminal-no", u"terminal number of the installation", u"NUMBER"},
    {u"musteri", u"customer code of the installation", u"CODE"},
    {u"yeni-anahtar",
     u"make new key material (also for a file whose key is missing or damaged); the values enciphered with "
     u"the old key, in Kurulum.ini and Ayarlar.ini, must then be written again",
     nullptr},
};

// Converts the null-terminated UTF-16 literals of the constant tables, and the option names passed
// to the helpers in kurulum, to QString.
QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

int radix64(const QCommandLineParser &p)
{
    const QString metin = tekArguman(p.positionalArguments(), u"TEXT"_s);
    // Equal results mean that both switches were given or neither; exactly one must be set. The
    // choice at the output line then needs to test only --encode.
    if (p.isSet(u"encode"_s) == p.isSet(u"decode"_s))
        throw KullanimHatasi{u"radix64 needs --encode or --decode"_s};
    yaz(stdout, p.isSet(u"encode"_s) ? Radix64Encode(metin) : Radix64Decode(metin));
    return 0;
}

// Serves both "sifrele" and "coz"; the flag picks the direction and --aes or --tdes the codec.
// Both codecs receive the same key text, taken from the settings file named by --kurulum or from
// the one in the current folder.
int sifreleVeyaCoz(const QCommandLineParser &p, bool sifrele)
{
    const QString metin = tekArguman(p.positionalArguments(), u"TEXT"_s);
    if (p.isSet(u"aes"_s) == p.isSet(u"tdes"_s))
        throw KullanimHatasi{u"needs --aes or --tdes"_s};
    const QString kurulumYolu =
        p.isSet(u"kurulum"_s) ? p.value(u"kurulum"_s) : QDir::current().filePath(TKurulum::dosyaAdi());
    const QString anahtar = kurulumYukle(kurulumYolu).anahtarMetni();
    QString sonuc;
    if (p.isSet(u"aes"_s))
        sonuc = sifrele ? AesMetinSifrele(metin, anahtar) : AesMetinCoz(metin, anahtar);
    else
        sonuc = sifrele ? TdesMetinSifrele(metin, anahtar) : TdesMetinCoz(metin, anahtar);
    yaz(stdout, sonuc);
    return 0;
}

// Prints the digest of the text. No settings file is read here, so it works before an installation
// exists.
int ozet(const QCommandLineParser &p)
{
    yaz(stdout, SifreOzeti(tekArguman(p.positionalArguments(), u"TEXT"_s)));
    return 0;
}

// Enciphers the server address and port with the installation's key and stores them in the
// folder's INI file. Options, folder and key are all checked before the first write, so a mistake
// in any of them leaves the file as it was.
int ini(const QCommandLineParser &p)
{
    const QString klasor = tekArguman(p.positionalArguments(), u"DIR"_s);
    if (!p.isSet(u"host"_s) || !p.isSet(u"port"_s))
        throw KullanimHatasi{u"ini needs --host and --port"_s};
    const int port = portSecenek(p.value(u"port"_s), u"port"_s);
    if (!QFileInfo(klasor).isDir())
        throw QivHata(u"klasör yok: %1"_s.arg(klasor));
    // Unlike "sifrele" and "coz", the default key file is the one in the target folder, because
    // the values written there must be readable with that installation's key.
    const QString kurulumYolu =
        p.isSet(u"kurulum"_s) ? p.value(u"kurulum"_s) : QDir(klasor).filePath(TKurulum::dosyaAdi());
    const QString anahtar = kurulumYukle(kurulumYolu).anahtarMetni();
    const QString dosya = QDir(klasor).filePath(AyarlarIni::dosyaAdi());
    // Said as it is, rather than as a file that could not be written.
    IniDosyasi::boyutDenetle(dosya);
    // Enciphers one value and writes it to the Connect section. A failed write becomes an
    // exception, which stops the values after it from being written.
    const auto kaydet = [&](const QString &anahtarAdi, const QString &deger) {
        if (!AyarlarIni::IniYaz(dosya, u"Connect"_s, anahtarAdi, AesMetinSifrele(deger, anahtar)))
            throw QivHata(u"%1 yazılamadı"_s.arg(dosya));
    };
    kaydet(u"Host"_s, p.value(u"host"_s));
    // The parsed number is written, not the text as typed, so "01433" is stored as "1433" before
    // enciphering.
    kaydet(u"Port"_s, QString::number(port));
    // The local address is optional. Without the option its entry is not written at all, not even
    // as an empty value.
    if (p.isSet(u"host-local"_s))
        kaydet(u"Host_Local"_s, p.value(u"host-local"_s));
    yaz(stdout, dosya);
    return 0;
}

// The key material of an existing installation file and what a key made anew would make
// unreadable: the values enciphered with the old one, in Kurulum.ini and in the folder's
// Ayarlar.ini.
struct AnahtarDurumu
{
    QStringList eksikler;    // the key items missing from [Anahtar]
    QStringList kaybolanlar; // "Kurulum.ini [Veritabani] Kullanici, Sifre", one text per file
};

// The four items that together make up the key material. Their number matters as well: kurulum
// compares it with the count of missing items to tell a damaged key from a file that never had
// one.
constexpr const char16_t *kAnahtarOgeleri[] = {u"ProgramKey", u"KontrolKelimesi", u"SabitTarih",
                                               u"KaristirmaAnahtari"};

// Collects what kurulum needs to decide whether making a new key would lose data. It only looks at
// whether entries are empty and deciphers nothing, so it also works when the key is damaged. The
// second file is looked for in the target folder even if the settings come from elsewhere through
// --kurulum.
AnahtarDurumu anahtarDurumu(const QString &kurulumYolu, const QString &klasor)
{
    struct Yer
    {
        const char16_t *bolum;
        const char16_t *anahtar;
    };
    // The values the installation keeps enciphered with the key (TKurulum, TProperties).
    constexpr Yer kKurulumSifreli[] = {{u"Veritabani", u"Kullanici"},
                                       {u"Veritabani", u"Sifre"},
                                       {u"Veritabani", u"Ad"},
                                       {u"Sunucu", u"VarsayilanPort"}};
    constexpr Yer kAyarlarSifreli[] = {
        {u"Connect", u"Host"}, {u"Connect", u"Host_Local"}, {u"Connect", u"Port"}};
    // Lists the non-empty entries of one file as a single text, or returns an empty string if
    // there are none. With all four settings filled, the result is "Kurulum.ini [Veritabani]
    // Kullanici, Sifre, Ad, [Sunucu] VarsayilanPort".
    const auto bulunanlar = [](const QString &yol, const auto &yerler) {
        const IniDosyasi ini = IniDosyasi::yukle(yol);
        QString metin, bolum;
        for (const Yer &y : yerler) {
            if (ini.deger(s(y.bolum), s(y.anahtar), QString()).isEmpty())
                continue;
            // A section heading is added only when the section differs from that of the previous
            // entry found. Rows of one section must therefore stay together in the tables, or the
            // heading would be repeated.
            if (s(y.bolum) != bolum) {
                bolum = s(y.bolum);
                metin += (metin.isEmpty() ? u" ["_s : u", ["_s) + bolum + u"] "_s;
            } else {
                metin += u", "_s;
            }
            metin += s(y.anahtar);
        }
        return metin.isEmpty() ? QString() : QFileInfo(yol).fileName() + metin;
    };

    AnahtarDurumu d;
    const IniDosyasi kurulum = IniDosyasi::yukle(kurulumYolu);
    // An item that holds only blanks counts as missing, just like one that is absent.
    for (const char16_t *oge : kAnahtarOgeleri)
        if (kurulum.deger(u"Anahtar"_s, s(oge), QString()).trimmed().isEmpty())
            d.eksikler << s(oge);
    for (const QString &dosya : {bulunanlar(kurulumYolu, kKurulumSifreli),
                                 bulunanlar(QDir(klasor).filePath(AyarlarIni::dosyaAdi()), kAyarlarSifreli)})
        if (!dosya.isEmpty())
            d.kaybolanlar << dosya;
    return d;
}

// Builds the settings in three stages: load the old values or start from defaults, lay the given
// options over them, then generate the key items still lacking. The file is written once, after
// every option has been checked, so a usage error leaves the target unchanged.
int kurulum(const QCommandLineParser &p)
{
    const QString klasor = tekArguman(p.positionalArguments(), u"DIR"_s);
    if (!QFileInfo(klasor).isDir())
        throw QivHata(u"klasör yok: %1"_s.arg(klasor));
    const QString hedef = QDir(klasor).filePath(TKurulum::dosyaAdi());
    // Source and target may differ: --kurulum names the file to start from, while the result goes
    // to the target folder in either case.
    QString kaynak = p.isSet(u"kurulum"_s) ? p.value(u"kurulum"_s) : hedef;
    // Only a file named explicitly has to exist. If the default one is missing, that means a new
    // installation and is no error.
    if (p.isSet(u"kurulum"_s) && !QFileInfo::exists(kaynak))
        throw QivHata(u"%1 bulunamadı"_s.arg(kaynak));

    const auto deger = [&](const char16_t *ad) { return p.value(s(ad)); };
    const auto var = [&](const char16_t *ad) { return p.isSet(s(ad)); };
    const bool yeniKurulum = !QFileInfo::exists(kaynak);
    const bool yeniAnahtar = var(u"yeni-anahtar");

    // An existing file without its whole key would get key material made anew: every value
    // enciphered with the old key would be lost for good, so that is done only when asked for.
    bool anahtarKayip = false;
    if (!yeniKurulum) {
        // The key is examined before the settings are loaded, so the refusal below can name the
        // missing items and the affected values.
        const AnahtarDurumu a = anahtarDurumu(kaynak, klasor);
        anahtarKayip = !a.eksikler.isEmpty();
        // ProgramKey is judged apart from the other three items because it is generated on its
        // own, whereas the three constants are generated together.
        const bool sabitEksik = std::any_of(a.eksikler.begin(), a.eksikler.end(),
                                            [](const QString &o) { return o != u"ProgramKey"_s; });
        // True if some key item would have to be invented. Options prevent that only when they
        // cover the whole group: if just SabitTarih is missing, --fixed-date alone is not enough,
        // since rastgeleSabitler would replace the check word and mixing key too.
        const bool uretilir =
            (a.eksikler.contains(u"ProgramKey"_s) && !var(u"program-key")) ||
            (sabitEksik && !(var(u"check-word") && var(u"fixed-date") && var(u"mixing-key")));
        // A file that never had a key and holds nothing enciphered loses nothing.
        const bool kayipVar = !a.kaybolanlar.isEmpty() || a.eksikler.size() < std::ssize(kAnahtarOgeleri);
        if (uretilir && kayipVar && !yeniAnahtar)
            throw QivHata(
                u"%1 içindeki anahtar bilgisi eksik: [Anahtar] %2. Yeni anahtar üretilirse %3 bir daha "
                u"çözülemez. Dosyayı yedeğinden geri yükleyiniz; yeni anahtarı bilerek istiyorsanız "
                u"--yeni-anahtar ile çalıştırıp şifreli değerleri yeniden yazınız."_s.arg(
                    QFileInfo(kaynak).absoluteFilePath(), a.eksikler.join(u", "_s),
                    a.kaybolanlar.isEmpty()
                        ? u"bu anahtarla şifrelenmiş değerler"_s
                        : u"bu kurulumun şifreli değerleri ("_s + a.kaybolanlar.join(u"; "_s) + u')'));
        // With --yeni-anahtar the run goes on, and this names the values that have to be entered
        // again. When the old key is complete the message is not needed, because the settings can
        // be deciphered and enciphered anew.
        if (anahtarKayip && yeniAnahtar && !a.kaybolanlar.isEmpty())
            yaz(stderr,
                u"qivkurulum: eski anahtarla şifrelenmiş değerler çözülemedi, yeniden yazınız: %1"_s.arg(
                    a.kaybolanlar.join(u"; "_s)));
    }

    // The existing settings are deciphered first, so that new key material re-enciphers them;
    // those of a file whose key is lost cannot be.
    KurulumDegerleri d = yeniKurulum ? KurulumDegerleri()
                                     : TKurulum::dosyadanYukle(kaynak).coz(!(anahtarKayip && yeniAnahtar));
    // Copies of the old key material, taken before it is cleared or overwritten, for the
    // comparison at the end.
    const QString eskiAnahtar = d.programAnahtari;
    const AnahtarSabitleri eskiSabitler = d.anahtarSabitleri;
    // Clearing the items makes the checks further down treat them as missing and generate new
    // ones. Key options given in the same run still take precedence over the generated values.
    if (yeniAnahtar) {
        d.programAnahtari.clear();
        d.anahtarSabitleri = AnahtarSabitleri();
    }

    // From here on an option changes its field only if it was given. The test is for presence, not
    // content, so --db-tls-ca with an empty value clears the field, while leaving the option out
    // keeps the loaded value or the default.
    if (var(u"db-user"))
        d.veritabaniKullanici = deger(u"db-user");
    if (var(u"db-password"))
        d.veritabaniSifresi = deger(u"db-password");
    if (var(u"db-name"))
        d.veritabaniAdi = deger(u"db-name");
    if (var(u"dialect")) {
        // Names of fixed choices are compared in one case, so "PostgreSQL" is accepted; an unknown
        // name is an error and never falls back to a default.
        const QString l = deger(u"dialect").toLower();
        if (l == u"sqlserver"_s)
            d.lehce = KurulumDegerleri::Lehce::SqlServer;
        else if (l == u"postgresql"_s)
            d.lehce = KurulumDegerleri::Lehce::PostgreSql;
        else
            throw KullanimHatasi{u"--dialect must be sqlserver or postgresql"_s};
    }
    if (var(u"qt-driver")) {
        const QString sur = deger(u"qt-driver").toUpper();
        if (sur == u"QODBC"_s)
            d.surucu = KurulumDegerleri::QtSurucusu::QODBC;
        else if (sur == u"QPSQL"_s)
            d.surucu = KurulumDegerleri::QtSurucusu::QPSQL;
        else
            throw KullanimHatasi{u"--qt-driver must be QODBC or QPSQL"_s};
    }
    if (var(u"odbc-driver"))
        d.odbcSurucusu = deger(u"odbc-driver");
    if (var(u"db-tls")) {
        const QString t = deger(u"db-tls").toLower();
        if (t == u"kapali"_s)
            d.tls = KurulumDegerleri::TlsKipi::Kapali;
        else if (t == u"zorunlu"_s)
            d.tls = KurulumDegerleri::TlsKipi::Zorunlu;
        else if (t == u"dogrula"_s)
            d.tls = KurulumDegerleri::TlsKipi::Dogrula;
        else
            throw KullanimHatasi{u"--db-tls must be kapali, zorunlu or dogrula"_s};
    }
    if (var(u"db-tls-ca"))
        d.tlsKokSertifikasi = deger(u"db-tls-ca");

    if (var(u"program-key")) {
        const QString anahtar = deger(u"program-key");
        // all_of is true for an empty text, hence the separate test. isLetterOrNumber accepts
        // letters of every script, such as "ş", so the limit below 0x80 is what restricts the key
        // to ASCII.
        const bool gecerli = !anahtar.isEmpty() && std::all_of(anahtar.begin(), anahtar.end(), [](QChar c) {
            return c.unicode() < 0x80 && c.isLetterOrNumber();
        });
        if (!gecerli)
            throw KullanimHatasi{u"--program-key must be letters and digits"_s};
        d.programAnahtari = anahtar;
    }
    if (d.programAnahtari.isEmpty())
        d.programAnahtari = rastgeleProgramAnahtari();
    // This must come before the three options that follow: it fills the constants as a set, and
    // each option then replaces just its own item. Run afterwards, it could overwrite what the
    // user had given.
    if (!d.anahtarSabitleri.gecerli())
        d.anahtarSabitleri = rastgeleSabitler();
    if (var(u"check-word")) {
        bool tamam = false;
        const uint k = deger(u"check-word").toUInt(&tamam);
        // toUInt already refuses negative and non-numeric text. The second test is needed because
        // the cast to quint16 would otherwise wrap, turning 65536 into 0.
        if (!tamam || k > 0xFFFF)
            throw KullanimHatasi{u"--check-word must be 0-65535"_s};
        d.anahtarSabitleri.kontrolKelimesi = static_cast<quint16>(k);
    }
    if (var(u"fixed-date")) {
        const QDate t = QDate::fromString(deger(u"fixed-date"), Qt::ISODate);
        // The parse also fails for days that do not exist, such as 2023-02-30.
        if (!t.isValid())
            throw KullanimHatasi{u"--fixed-date must be yyyy-MM-dd"_s};
        d.anahtarSabitleri.sabitTarih = t;
    }
    if (var(u"mixing-key")) {
        const QString hex = deger(u"mixing-key");
        const QByteArray anahtar = QByteArray::fromHex(hex.toLatin1());
        // fromHex skips characters that are not hex digits instead of failing, so the bytes are
        // turned back into text and compared. A 32-character text with a "g" in it yields fewer
        // digits and is refused; upper-case digits pass because the comparison is made in lower
        // case.
        if (hex.size() != 32 || anahtar.toHex() != hex.toLower().toLatin1())
            throw KullanimHatasi{u"--mixing-key must be 32 hex digits"_s};
        d.anahtarSabitleri.karistirmaAnahtari = anahtar;
    }

    if (var(u"default-port"))
        d.varsayilanPort = QString::number(portSecenek(deger(u"default-port"), u"default-port"_s));
    // The default depends on the dialect, so it has to follow the --dialect option. It fills only
    // an empty port: a file that already holds 1433 keeps it even if the dialect is changed to
    // postgresql.
    if (d.varsayilanPort.isEmpty())
        d.varsayilanPort = d.lehce == KurulumDegerleri::Lehce::PostgreSql ? u"5432"_s : u"1433"_s;
    if (var(u"alias-host"))
        d.merkezSunucu = deger(u"alias-host");
    if (var(u"alias-port"))
        d.merkezPort = portSecenek(deger(u"alias-port"), u"alias-port"_s);
    if (var(u"qivhost"))
        d.qivHost = boolSecenek(deger(u"qivhost"));
    if (var(u"company-br"))
        d.companyBr = deger(u"company-br");
    if (var(u"company-web"))
        d.companyWeb = deger(u"company-web");
    if (var(u"mail-server"))
        d.postaSunucusu = deger(u"mail-server");
    if (var(u"mail-port"))
        d.postaPortu = portSecenek(deger(u"mail-port"), u"mail-port"_s);
    if (var(u"mail-account"))
        d.postaHesabi = deger(u"mail-account");
    if (var(u"mail-recipient"))
        d.postaAlicisi = deger(u"mail-recipient");
    if (var(u"email-pass"))
        d.postaSifresi = deger(u"email-pass");
    if (var(u"update-host"))
        d.guncellemeSunucusu = deger(u"update-host");
    if (var(u"update-user"))
        d.guncellemeHesabi = deger(u"update-user");
    if (var(u"update-password"))
        d.guncellemeSifresi = deger(u"update-password");
    if (var(u"initial-password"))
        d.ilkSifre = deger(u"initial-password");
    if (var(u"mp")) {
        const QString mp = deger(u"mp").trimmed();
        if (mp != u"0"_s && mp != u"1"_s)
            throw KullanimHatasi{u"--mp must be 0 or 1"_s};
        d.mp = mp;
    }
    if (var(u"terminal-no")) {
        bool tamam = false;
        deger(u"terminal-no").trimmed().toInt(&tamam);
        // The conversion serves only as a check. The trimmed text is stored, so "007" keeps its
        // zeros.
        if (!tamam)
            throw KullanimHatasi{u"--terminal-no must be a number"_s};
        d.terminalNo = deger(u"terminal-no").trimmed();
    }
    if (var(u"musteri"))
        d.musteri = deger(u"musteri");

    if (!TKurulum::olustur(d).kaydet(hedef))
        throw QivHata(u"%1 yazılamadı"_s.arg(hedef));
    // Only the path of the written file goes to standard output, which lets a script read it; the
    // notes below go to standard error and leave the exit status at 0.
    yaz(stdout, hedef);
    // Said, not refused: an installation may be prepared before its files are copied in.
    if (!d.tlsKokSertifikasi.isEmpty() &&
        !QFileInfo(QDir(klasor).absoluteFilePath(d.tlsKokSertifikasi)).isFile())
        yaz(stderr, u"qivkurulum: the CA certificate file %1 is not there yet"_s.arg(d.tlsKokSertifikasi));
    // Compares values rather than asking which options were given, so passing the key already in
    // use does not count as a change.
    const bool anahtarDegisti = eskiAnahtar != d.programAnahtari ||
                                eskiSabitler.kontrolKelimesi != d.anahtarSabitleri.kontrolKelimesi ||
                                eskiSabitler.sabitTarih != d.anahtarSabitleri.sabitTarih ||
                                eskiSabitler.karistirmaAnahtari != d.anahtarSabitleri.karistirmaAnahtari;
    // Values in Ayarlar.ini are enciphered with the old key and this subcommand does not rewrite
    // them. A new installation is left out because it had no earlier settings file whose key could
    // change.
    if (anahtarDegisti && !yeniKurulum)
        yaz(stderr, u"qivkurulum: the key material changed; write Ayarlar.ini again with \"ini\""_s);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication uygulama(argc, argv);
    QCoreApplication::setApplicationName(u"qivkurulum"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(QIV_VERSION_TEXT));

    QCommandLineParser p;
    p.setApplicationDescription(QString::fromUtf16(kAciklama));
    p.addHelpOption();
    p.addVersionOption();
    p.addPositionalArgument(u"subcommand"_s, u"radix64, sifrele, coz, ozet, ini or kurulum"_s);
    p.addOptions({
        {u"kurulum"_s, u"installation settings to take the key material from"_s, u"FILE"_s},
        {u"encode"_s, u"radix64: encode"_s},
        {u"decode"_s, u"radix64: decode"_s},
        {u"aes"_s, u"sifrele/coz: the AES codec"_s},
        {u"tdes"_s, u"sifrele/coz: the triple-DES codec"_s},
        {u"host"_s, u"ini: database server address (name or name\\instance)"_s, u"HOST"_s},
        {u"port"_s, u"ini: database server port"_s, u"PORT"_s},
        {u"host-local"_s, u"ini: the server's address on the local network"_s, u"HOST"_s},
    });
    // Adds the table's options to the same parser, so they are listed in --help with their
    // subcommand in front. The row without a value name becomes a flag, since Qt takes an empty
    // value name to mean that the option has no value.
    for (const Secenek &secenek : kKurulumSecenekleri)
        p.addOption({s(secenek.ad), u"kurulum: "_s + s(secenek.aciklama), s(secenek.deger)});

    // parse only reports an error, whereas process would end the program by itself. That keeps the
    // message format and status 2 the same as for other usage errors, but help and version have to
    // be handled by hand.
    if (!p.parse(uygulama.arguments())) {
        yaz(stderr, u"qivkurulum: "_s + p.errorText());
        return 2;
    }
    // showHelp and showVersion end the process, so neither needs a subcommand and nothing after
    // them runs.
    if (p.isSet(u"help"_s))
        p.showHelp(0);
    if (p.isSet(u"version"_s))
        p.showVersion();

    const QStringList argumanlar = p.positionalArguments();
    // value(0) gives an empty string for an empty list, where at(0) would be out of range. A call
    // without a subcommand thus matches none of the names and reaches the throw at the end of the
    // block.
    const QString komut = argumanlar.value(0);
    try {
        if (komut == u"radix64"_s)
            return radix64(p);
        if (komut == u"sifrele"_s)
            return sifreleVeyaCoz(p, true);
        if (komut == u"coz"_s)
            return sifreleVeyaCoz(p, false);
        if (komut == u"ozet"_s)
            return ozet(p);
        if (komut == u"ini"_s)
            return ini(p);
        if (komut == u"kurulum"_s)
            return kurulum(p);
        // Thrown inside the try block so that the handler just below reports it like any other
        // usage error.
        throw KullanimHatasi{komut.isEmpty() ? u"no subcommand (see --help)"_s
                                             : u"unknown subcommand: "_s + komut};
    } catch (const KullanimHatasi &h) {
        yaz(stderr, u"qivkurulum: "_s + h.mesaj);
        return 2;
    } catch (const QivHata &h) {
        yaz(stderr, u"qivkurulum: "_s + h.mesaj());
        return 1;
    }
}
