#pragma once

#include "db/SqlDialect.h"
#include "db/ZamanAsimi.h"

#include <QString>

// The pieces of one database connection (the company database, the ERP database, or a banner
// loader's own connection). The password is held only here and in the open connection; no
// method of this struct writes it anywhere else.
struct BaglantiAyarlari
{
    enum class QtSurucusu
    {
        QODBC, // SQL Server through Microsoft's ODBC driver or FreeTDS; PostgreSQL through psqlODBC
        QPSQL, // PostgreSQL through libpq
    };

    // Transport security, as the installation settings choose it.
    enum class TlsKipi
    {
        Varsayilan, // nothing asked of the driver: its own default (libpq: TLS when offered, unchecked)
        Kapali,     // libpq sslmode=disable, Encrypt=no, FreeTDS Encryption=off
        Zorunlu,    // sslmode=require, Encrypt=yes with the certificate trusted, Encryption=require
        Dogrula,    // sslmode=verify-full, Encrypt=yes with the certificate checked, Encryption=require
    };

    SqlDialect::Kind lehce = SqlDialect::Kind::SqlServer;
    QtSurucusu surucu = QtSurucusu::QODBC;
    // The ODBC driver's name: "ODBC Driver 18 for SQL Server", "FreeTDS", "PostgreSQL Unicode".
    QString odbcSurucusu;
    // Server name or address; on SQL Server optionally "name\instance".
    QString sunucu;
    // 0: the driver's default port.
    int port = 0;
    QString kullanici;
    QString sifre;
    QString veritabani;
    // The application name the server shows for the session: "code.tN.vX", "banner", "B2B".
    QString uygulamaEtiketi;
    int baglantiZamanAsimi = ZamanAsimi::DogrudanKomut;
    // The session token the login returned (empty: the server binds no sessions, or nobody has
    // logged in yet). A connection opened with it binds itself to the logged-in user's session
    // (ap_OturumBagla). Secret: held only here, never logged or shown.
    QString oturumAnahtari;
    TlsKipi tls = TlsKipi::Varsayilan;
    // Full path of the CA certificate file that verifies the server (Dogrula, libpq and psqlODBC);
    // empty: the driver's default (libpq: ~/.postgresql/root.crt).
    QString tlsKokSertifikasi;

    // The QPSQL connect options: the connect time-out and the transport security. QPSQL turns
    // every ';' into a blank and hands the rest to libpq, so values are quoted for libpq and a
    // path with ';' throws VeritabaniHatasi naming the setting.
    QString qpsqlSecenekleri() const;

    // The connection string for QODBC. Values that cannot be quoted for the driver (server, port,
    // and on psqlODBC the user and database names) are checked instead; an unusable value throws
    // VeritabaniHatasi naming the setting, never showing a value.
    QString odbcBaglantiMetni() const;

    // The application tag: the login code as typed, ".t", the terminal number, ".v", the version.
    static QString uygulamaEtiketiOlustur(const QString &girisKodu, int terminalNo, const QString &surum);

    // A value in ODBC braces, with every '}' doubled.
    static QString odbcDegeri(const QString &deger);
    // A value quoted for a libpq connection string: in single quotes, '\' and '\'' escaped.
    static QString libpqDegeri(const QString &deger);
};
