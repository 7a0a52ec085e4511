#include "BaglantiAyarlari.h"

#include "db/VeritabaniHatasi.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void gecersiz(const QString &ayar)
{
    throw VeritabaniHatasi::katman(u"Bağlantı ayarı geçersiz: %1"_s.arg(ayar));
}

// A value written into the connection string without quotes: nothing that could end it or start
// another keyword.
void duzDegerDenetle(const QString &deger, const QString &ayar)
{
    static const QRegularExpression uygunsuz(u"[;{}\\x00-\\x1f]"_s);
    if (deger.contains(uygunsuz) || deger != deger.trimmed())
        gecersiz(ayar);
}

void sunucuDenetle(const QString &sunucu)
{
    static const QRegularExpression uygun(u"^[A-Za-z0-9._\\-\\\\:]+$"_s);
    if (!uygun.match(sunucu).hasMatch())
        gecersiz(u"sunucu"_s);
}

void kapaliDegerDenetle(const QString &deger, const QString &ayar)
{
    if (deger.contains(QChar(0)))
        gecersiz(ayar);
}

// libpq's sslmode for the choice; empty: none asked for.
QString sslModu(BaglantiAyarlari::TlsKipi kip)
{
    switch (kip) {
    case BaglantiAyarlari::TlsKipi::Kapali:
        return u"disable"_s;
    case BaglantiAyarlari::TlsKipi::Zorunlu:
        return u"require"_s;
    case BaglantiAyarlari::TlsKipi::Dogrula:
        return u"verify-full"_s;
    case BaglantiAyarlari::TlsKipi::Varsayilan:
        break;
    }
    return {};
}

// The libpq options after the mode: the CA file when the certificate is verified. With require
// libpq would check the chain against a given file too; the choice there is not to check.
QString libpqKokSertifikasi(const BaglantiAyarlari &a)
{
    if (a.tls != BaglantiAyarlari::TlsKipi::Dogrula || a.tlsKokSertifikasi.isEmpty())
        return {};
    static const QRegularExpression kontrol(u"[\\x00-\\x1f]"_s);
    if (a.tlsKokSertifikasi.contains(kontrol))
        gecersiz(u"TLS kök sertifikası"_s);
    return u" sslrootcert="_s + BaglantiAyarlari::libpqDegeri(a.tlsKokSertifikasi);
}

} // namespace

QString BaglantiAyarlari::qpsqlSecenekleri() const
{
    const QString kok = libpqKokSertifikasi(*this);
    if (kok.contains(u';'))
        gecersiz(u"TLS kök sertifikası"_s);
    QString s = u"connect_timeout="_s + QString::number(baglantiZamanAsimi);
    if (const QString kip = sslModu(tls); !kip.isEmpty())
        s += u";sslmode="_s + kip;
    return s + kok;
}

QString BaglantiAyarlari::odbcDegeri(const QString &deger)
{
    QString d = deger;
    d.replace(u"}"_s, u"}}"_s);
    return u'{' + d + u'}';
}

QString BaglantiAyarlari::libpqDegeri(const QString &deger)
{
    QString d = deger;
    d.replace(u"\\"_s, u"\\\\"_s);
    d.replace(u"'"_s, u"\\'"_s);
    return u'\'' + d + u'\'';
}

QString BaglantiAyarlari::uygulamaEtiketiOlustur(const QString &girisKodu, int terminalNo,
                                                 const QString &surum)
{
    return girisKodu + u".t"_s + QString::number(terminalNo) + u".v"_s + surum;
}

QString BaglantiAyarlari::odbcBaglantiMetni() const
{
    if (odbcSurucusu.isEmpty() || odbcSurucusu.contains(u'}') || odbcSurucusu.contains(QChar(0)))
        gecersiz(u"ODBC sürücüsü"_s);
    sunucuDenetle(sunucu);
    if (port < 0 || port > 65535)
        gecersiz(u"port"_s);
    for (const auto &[deger, ayar] :
         {std::pair{&kullanici, u"kullanıcı"_s}, std::pair{&sifre, u"şifre"_s},
          std::pair{&veritabani, u"veritabanı"_s}, std::pair{&uygulamaEtiketi, u"uygulama adı"_s}})
        kapaliDegerDenetle(*deger, ayar);

    QString m = u"Driver={"_s + odbcSurucusu + u"};"_s;
    if (lehce == SqlDialect::Kind::PostgreSql) {
        // psqlODBC takes braces only around the password and pqopt; the names go in as they are.
        duzDegerDenetle(kullanici, u"kullanıcı"_s);
        duzDegerDenetle(veritabani, u"veritabanı"_s);
        m += u"Server="_s + sunucu + u';';
        if (port > 0)
            m += u"Port="_s + QString::number(port) + u';';
        m += u"Database="_s + veritabani + u";Uid="_s + kullanici + u";Pwd="_s + odbcDegeri(sifre) + u';';
        // Booleans as real booleans, not the text "1"/"0"; bound values as protocol parameters
        // (the driver's default, kept whatever the driver's own settings say: without it the
        // values are written into the statement text).
        m += u"BoolsAsChar=0;UseServerSidePrepare=1;"_s;
        if (const QString kip = sslModu(tls); !kip.isEmpty())
            m += u"SSLMode="_s + kip + u';';
        QString pqopt = u"connect_timeout="_s + QString::number(baglantiZamanAsimi);
        if (!uygulamaEtiketi.isEmpty())
            pqopt += u" application_name="_s + libpqDegeri(uygulamaEtiketi);
        // psqlODBC has no keyword of its own for the CA file.
        pqopt += libpqKokSertifikasi(*this);
        m += u"pqopt="_s + odbcDegeri(pqopt) + u';';
        return m;
    }
    const bool freeTds = odbcSurucusu.contains(u"FreeTDS"_s, Qt::CaseInsensitive);
    if (freeTds) {
        m += u"Server="_s + sunucu + u';';
        if (port > 0)
            m += u"Port="_s + QString::number(port) + u';';
        m += u"TDS_Version=7.4;ClientCharset=UTF-8;"_s;
    } else {
        m += u"Server="_s + sunucu + (port > 0 ? u","_s + QString::number(port) : QString()) + u';';
    }
    m += u"Database="_s + odbcDegeri(veritabani) + u";UID="_s + odbcDegeri(kullanici) + u";PWD="_s +
         odbcDegeri(sifre) + u';';
    if (!uygulamaEtiketi.isEmpty())
        m += u"APP="_s + odbcDegeri(uygulamaEtiketi) + u';';
    // Neither SQL Server driver takes a CA file in the connection string: Microsoft's verifies
    // against the system trust store, FreeTDS against the "ca file" of freetds.conf.
    switch (tls) {
    case TlsKipi::Kapali:
        m += freeTds ? u"Encryption=off;"_s : u"Encrypt=no;"_s;
        break;
    case TlsKipi::Zorunlu:
        m += freeTds ? u"Encryption=require;"_s : u"Encrypt=yes;TrustServerCertificate=yes;"_s;
        break;
    case TlsKipi::Dogrula:
        m += freeTds ? u"Encryption=require;"_s : u"Encrypt=yes;TrustServerCertificate=no;"_s;
        break;
    case TlsKipi::Varsayilan:
        break;
    }
    return m;
}
