#pragma once

#include "db/Baglanti.h"
#include "db/BaglantiAyarlari.h"
#include "db/SqlDialect.h"
#include "support/TestDatabase.h"

// The client's connection settings for the test's own database, over QPSQL or over QODBC with
// the PostgreSQL ODBC driver, verifying the server with the cluster's CA. Header-only: the tests
// that use it link the database library.
inline BaglantiAyarlari TestBaglantiAyarlari(const TestDatabase &tdb, bool odbc, const QString &etiket = {})
{
    BaglantiAyarlari a;
    a.lehce = SqlDialect::Kind::PostgreSql;
    a.surucu = odbc ? BaglantiAyarlari::QtSurucusu::QODBC : BaglantiAyarlari::QtSurucusu::QPSQL;
    a.odbcSurucusu = QStringLiteral("PostgreSQL Unicode");
    a.sunucu = tdb.host();
    a.port = tdb.port();
    a.kullanici = tdb.user();
    a.sifre = tdb.password();
    a.veritabani = tdb.name();
    a.uygulamaEtiketi = etiket;
    a.tls = BaglantiAyarlari::TlsKipi::Dogrula;
    a.tlsKokSertifikasi = tdb.caFile();
    return a;
}

// Gives an open connection the identity of a login of this user (see TestDatabase::kimlikVer) and
// keeps its token on the connection, as the login does: a reconnect binds again, and the program
// takes the server for one that binds sessions. tur 'C' customer, 'P' representative, 'M' head
// office.
inline void TestOturumuAc(const TestDatabase &tdb, Baglanti &baglanti, QChar tur, const QString &kod,
                          int terminal = 1)
{
    baglanti.setOturumAnahtari(tdb.kimlikVer(baglanti.veritabani(), tur, kod, terminal));
}
