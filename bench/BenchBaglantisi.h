#pragma once

#include "config/Sifreleme.h"
#include "db/Baglanti.h"
#include "db/BaglantiAyarlari.h"
#include "db/Sorgu.h"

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

// Logs the connection in as a user of the database (the program's own login statement) and keeps
// the session's token on it, so a reconnect binds again; the token, empty when the login was
// refused. Every procedure of the reference database needs a logged-in caller.
inline QString BenchGirisi(Baglanti &b, const QString &kod, const QString &sifre, bool plasiyer,
                           int terminal = 1)
{
    Sorgu q(b, QStringLiteral("EXEC ap_LoginKontrol :KOD,:PASS,:TERMINAL,:PLS,:KONTROL"));
    q.bagla(QStringLiteral("KOD"), kod).bagla(QStringLiteral("PASS"), SifreOzeti(sifre));
    q.bagla(QStringLiteral("TERMINAL"), terminal).bagla(QStringLiteral("PLS"), plasiyer);
    q.bagla(QStringLiteral("KONTROL"), false);
    q.ac();
    if (q.bosMu() || q.tamsayi(QStringLiteral("SONUC")) != 0)
        return {};
    b.setOturumAnahtari(q.metin(QStringLiteral("OTURUMANAHTARI")));
    return b.ayarlar().oturumAnahtari;
}
