#pragma once

#include "config/AnahtarSabitleri.h"

#include <QString>

// Every installation setting in plain form. Only the installation tool holds them all like
// this, while it writes Kurulum.ini; the program keeps the stored forms (TKurulum) and turns a
// secret into plain text only when it uses it.
struct KurulumDegerleri
{
    enum class Lehce
    {
        SqlServer,
        PostgreSql,
    };
    enum class QtSurucusu
    {
        QODBC,
        QPSQL,
    };
    // Transport security of the company database connection.
    enum class TlsKipi
    {
        Varsayilan, // no choice made (an installation older than the setting): the driver's default
        Kapali,     // no TLS
        Zorunlu,    // TLS required, the certificate not checked
        Dogrula,    // TLS required, the certificate chain and the server's name verified
    };

    // Company database login (stored with the triple-DES codec).
    QString veritabaniKullanici;
    QString veritabaniSifresi;
    QString veritabaniAdi;
    Lehce lehce = Lehce::SqlServer;
    QtSurucusu surucu = QtSurucusu::QODBC;
    QString odbcSurucusu = QStringLiteral("ODBC Driver 18 for SQL Server");
    // A new installation verifies the server. The CA certificate file: a relative path is taken
    // from the program folder; empty: the driver's default.
    TlsKipi tls = TlsKipi::Dogrula;
    QString tlsKokSertifikasi;

    // Key material (program key and derivation constants stored in the radix-64 code).
    QString programAnahtari;
    AnahtarSabitleri anahtarSabitleri;

    // Server port used when Ayarlar.ini has none (stored with the AES codec).
    QString varsayilanPort;
    // The central server for the database client alias.
    QString merkezSunucu;
    int merkezPort = 0;
    // True: no liveness service.
    bool qivHost = true;

    QString companyBr = QStringLiteral("Duvro");
    QString companyWeb;

    // Error-report mail.
    QString postaSunucusu;
    int postaPortu = 587;
    QString postaHesabi;
    QString postaAlicisi;
    QString postaSifresi; // EmailPass (radix-64)

    // Update account.
    QString guncellemeSunucusu;
    QString guncellemeHesabi;  // radix-64
    QString guncellemeSifresi; // radix-64

    // The distributor's initial password, which forces a password change (radix-64).
    QString ilkSifre;

    // Installation identity: login mode (0 representative, 1 customer installation),
    // terminal number and customer code. Empty: not provisioned.
    QString mp;
    QString terminalNo;
    QString musteri;
};
