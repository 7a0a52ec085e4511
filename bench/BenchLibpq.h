#pragma once

#include "config/Sifreleme.h"
#include "db/BaglantiAyarlari.h"

#include <cstdio>
#include <libpq-fe.h>
#include <QByteArray>
#include <QString>

// A libpq connection with the same transport as the client's (TLS, the server's certificate
// verified by the cluster's CA), logged in as a user of the database the way psql would be for a
// benchmark's "the same call as psql makes it"; null (and the reason on stderr) when it fails.
inline PGconn *BenchLibpqAc(const BaglantiAyarlari &a, const QString &kod, const QString &sifre,
                            bool plasiyer)
{
    const QByteArray port = QByteArray::number(a.port), sunucu = a.sunucu.toUtf8(),
                     kullanici = a.kullanici.toUtf8(), parola = a.sifre.toUtf8(), vt = a.veritabani.toUtf8(),
                     ca = a.tlsKokSertifikasi.toUtf8();
    const char *anahtarlar[] = {"host",   "port",    "user",        "password",
                                "dbname", "sslmode", "sslrootcert", nullptr};
    const char *degerler[] = {sunucu.constData(), port.constData(), kullanici.constData(), parola.constData(),
                              vt.constData(),     "verify-full",    ca.constData(),        nullptr};
    PGconn *pg = PQconnectdbParams(anahtarlar, degerler, 0);
    if (PQstatus(pg) != CONNECTION_OK) {
        std::fprintf(stderr, "libpq: %s", PQerrorMessage(pg));
        PQfinish(pg);
        return nullptr;
    }
    const QByteArray giris = "SELECT sonuc FROM ap_loginkontrol('" + kod.toUtf8() + "', '" +
                             SifreOzeti(sifre).toUtf8() + "', 1, " + (plasiyer ? "true" : "false") +
                             ", false)";
    PGresult *r = PQexec(pg, giris.constData());
    const bool girdi =
        PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) == "0";
    PQclear(r);
    if (!girdi) {
        std::fprintf(stderr, "libpq: %s could not log in\n", qPrintable(kod));
        PQfinish(pg);
        return nullptr;
    }
    return pg;
}
