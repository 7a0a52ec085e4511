#pragma once

#include "config/AnahtarSabitleri.h"
#include "config/KurulumDegerleri.h"

#include <optional>
#include <QString>

// The installation settings: everything a company build would otherwise have compiled in,
// kept in Kurulum.ini beside the executable in the form it is stored (secrets enciphered or
// encoded; nothing here is held in plain text). A missing file gives empty settings (nothing
// can be deciphered then); a damaged file throws DosyaHatasi naming the setting and the file,
// never a value.
class TKurulum
{
public:
    static QString dosyaAdi() { return QStringLiteral("Kurulum.ini"); }

    TKurulum() = default;
    // Kurulum.ini of the given folder (by default the program folder).
    static TKurulum yukle(const QString &klasor = QString());
    static TKurulum dosyadanYukle(const QString &yol);
    // What the program needs before it starts: Kurulum.ini of the folder (by default the program
    // folder) is there, not empty, within the size of a settings file, undamaged, and holds the
    // whole installation identity (MP and TerminalNo as numbers, Musteri). Throws DosyaHatasi
    // naming the file's path and the key.
    static void denetle(const QString &klasor = QString());
    bool dosyaVardi() const { return m_dosyaVardi; }

    // Stored forms: triple-DES cipher texts.
    const QString &UserName() const { return m_userName; }
    const QString &Password() const { return m_password; }
    const QString &DataBase() const { return m_dataBase; }
    // Radix-64 texts.
    const QString &ProgramKey() const { return m_programKey; }
    const QString &EmailPass() const { return m_emailPass; }
    const QString &GuncellemeHesabi() const { return m_guncellemeHesabi; }
    const QString &GuncellemeSifresi() const { return m_guncellemeSifresi; }
    const QString &IlkSifre() const { return m_ilkSifre; }
    // AES cipher text of the port used when Ayarlar.ini has none.
    const QString &VarsayilanPort() const { return m_varsayilanPort; }

    // Plain settings.
    KurulumDegerleri::Lehce lehce() const { return m_lehce; }
    KurulumDegerleri::QtSurucusu surucu() const { return m_surucu; }
    const QString &odbcSurucusu() const { return m_odbcSurucusu; }
    // Varsayilan when Kurulum.ini has no choice (written before the setting existed).
    KurulumDegerleri::TlsKipi tls() const { return m_tls; }
    // The CA certificate file as written; tlsKokSertifikasiYolu() gives it as a full path, a
    // relative one taken from the program folder. Empty: none.
    const QString &tlsKokSertifikasi() const { return m_tlsKokSertifikasi; }
    QString tlsKokSertifikasiYolu() const;
    const QString &merkezSunucu() const { return m_merkezSunucu; }
    int merkezPort() const { return m_merkezPort; }
    bool QIVHost() const { return m_qivHost; }
    const QString &CompanyBr() const { return m_companyBr; }
    const QString &CompanyWeb() const { return m_companyWeb; }
    const QString &postaSunucusu() const { return m_postaSunucusu; }
    int postaPortu() const { return m_postaPortu; }
    const QString &postaHesabi() const { return m_postaHesabi; }
    const QString &postaAlicisi() const { return m_postaAlicisi; }
    const QString &guncellemeSunucusu() const { return m_guncellemeSunucusu; }

    // The installation identity ("MP", "TerminalNo", "Musteri"); nothing when not provisioned.
    std::optional<QString> kimlik(const QString &anahtar) const;

    // Decoded on each call: the derivation constants and the cipher key text of the program key
    // (Radix64Decode, then AnahtarTuret). Both throw SifreCozmeHatasi when the installation has
    // no key material.
    AnahtarSabitleri anahtarSabitleri() const;
    QString anahtarMetni() const;

    // For the installation tool: enciphers and encodes plain values, and the reverse.
    static TKurulum olustur(const KurulumDegerleri &degerler);
    // sifreliler false: the enciphered values are left empty (a file whose key is lost, when a
    // new key is asked for).
    KurulumDegerleri coz(bool sifreliler = true) const;
    bool kaydet(const QString &yol) const;

private:
    bool m_dosyaVardi = false;
    QString m_userName;
    QString m_password;
    QString m_dataBase;
    KurulumDegerleri::Lehce m_lehce = KurulumDegerleri::Lehce::SqlServer;
    KurulumDegerleri::QtSurucusu m_surucu = KurulumDegerleri::QtSurucusu::QODBC;
    QString m_odbcSurucusu = KurulumDegerleri().odbcSurucusu;
    KurulumDegerleri::TlsKipi m_tls = KurulumDegerleri::TlsKipi::Varsayilan;
    QString m_tlsKokSertifikasi;
    QString m_programKey;
    QString m_kontrolKelimesi;
    QString m_sabitTarih;
    QString m_karistirmaAnahtari;
    QString m_varsayilanPort;
    QString m_merkezSunucu;
    int m_merkezPort = 0;
    bool m_qivHost = true;
    QString m_companyBr = KurulumDegerleri().companyBr;
    QString m_companyWeb;
    QString m_postaSunucusu;
    int m_postaPortu = 587;
    QString m_postaHesabi;
    QString m_postaAlicisi;
    QString m_emailPass;
    QString m_guncellemeSunucusu;
    QString m_guncellemeHesabi;
    QString m_guncellemeSifresi;
    QString m_ilkSifre;
    std::optional<QString> m_mp;
    std::optional<QString> m_terminalNo;
    std::optional<QString> m_musteri;
};
