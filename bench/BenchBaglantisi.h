#pragma once

#include "db/BaglantiAyarlari.h"

#include <QString>

// The connection of a benchmark program to a database of the private cluster, from the
// environment that `scripts/refdb env` prints (QIV_REFDB_HOST, _PORT, _USER, _PASSWORD, and _CA,
// the cluster's CA that verifies the server as an installation does).
inline BaglantiAyarlari BenchBaglantisi(const QString &veritabani, const QString &etiket)
{
    BaglantiAyarlari a;
    a.lehce = SqlDialect::Kind::PostgreSql;
    a.surucu = BaglantiAyarlari::QtSurucusu::QPSQL;
    a.sunucu = qEnvironmentVariable("QIV_REFDB_HOST", QStringLiteral("127.0.0.1"));
    a.port = qEnvironmentVariableIntValue("QIV_REFDB_PORT");
    a.kullanici = qEnvironmentVariable("QIV_REFDB_USER");
    a.sifre = qEnvironmentVariable("QIV_REFDB_PASSWORD");
    a.veritabani = veritabani;
    a.uygulamaEtiketi = etiket;
    a.tls = BaglantiAyarlari::TlsKipi::Dogrula;
    a.tlsKokSertifikasi = qEnvironmentVariable("QIV_REFDB_CA");
    return a;
}
