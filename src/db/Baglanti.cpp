#include "Baglanti.h"

#include "db/BaglantiHatalari.h"
#include "db/BaglantiKoptuHatasi.h"
#include "db/OdbcDeyimSonucu.h"
#include "db/OdbcYardimcisi.h"
#include "db/OturumBaglanamadiHatasi.h"
#include "db/PqDeyimSonucu.h"
#include "db/PqParametreleri.h"
#include "db/Sorgu.h"
#include "db/VeritabaniDeyimleri.h"

#include <atomic>
#include <libpq-fe.h>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

QString hataMetni(const QSqlError &hata)
{
    const QString m = hata.databaseText().trimmed();
    return m.isEmpty() ? hata.driverText().trimmed() : m;
}

// The libpq connection under a QPSQL connection; asked for each statement, so a connection that
// was reopened is never used through a stale pointer.
PGconn *libpqBaglantisi(const QSqlDatabase &db)
{
    const QVariant h = db.driver()->handle();
    // Qt's documentation names the type "PGconn*"; Qt 6.4 registers it as "pg_conn*".
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(h.constData());
}

} // namespace

Baglanti::Baglanti(QString ad) : m_ad(std::move(ad))
{
    static std::atomic<int> sayac{0};
    if (m_ad.isEmpty())
        m_ad = u"qiv_baglanti_%1"_s.arg(++sayac);
}

Baglanti::~Baglanti()
{
    kapat();
}

void Baglanti::ayarla(const BaglantiAyarlari &ayarlar)
{
    kapat();
    m_ayarlar = ayarlar;
    m_lehce = SqlDialect(ayarlar.lehce);
}

bool Baglanti::psql() const
{
    return m_ayarlar.surucu == BaglantiAyarlari::QtSurucusu::QPSQL;
}

void Baglanti::ac()
{
    kapat();
    if (psql() && m_ayarlar.lehce != SqlDialect::Kind::PostgreSql)
        throw VeritabaniHatasi::katman(u"Bağlantı ayarı geçersiz: sürücü"_s);
    // Both are checked before a Qt connection exists: an unusable setting leaves nothing behind.
    const QString metin = psql() ? m_ayarlar.qpsqlSecenekleri() : m_ayarlar.odbcBaglantiMetni();

    m_db = QSqlDatabase::addDatabase(psql() ? u"QPSQL"_s : u"QODBC"_s, m_ad);
    const QString sure = QString::number(m_ayarlar.baglantiZamanAsimi);
    if (psql()) {
        // Qt quotes these for libpq itself.
        m_db.setHostName(m_ayarlar.sunucu);
        m_db.setPort(m_ayarlar.port > 0 ? m_ayarlar.port : -1);
        m_db.setUserName(m_ayarlar.kullanici);
        m_db.setPassword(m_ayarlar.sifre);
        m_db.setDatabaseName(m_ayarlar.veritabani);
        m_db.setConnectOptions(metin);
    } else {
        m_db.setDatabaseName(metin);
        m_db.setConnectOptions(u"SQL_ATTR_LOGIN_TIMEOUT="_s + sure);
    }
    if (!m_db.open()) {
        const QSqlError hata = m_db.lastError();
        kapat();
        hataFirlat(hata, psql() ? hata.nativeErrorCode() : QString());
    }
    if (psql()) {
        if (PGconn *pg = libpqBaglantisi(m_db)) {
            const std::lock_guard kilit(m_iptalKilidi);
            m_iptal = PQgetCancel(pg);
        }
    }
    try {
        oturumHazirla();
        oturumaBaglan();
    } catch (...) {
        kapat();
        throw;
    }
}

void Baglanti::oturumaBaglan()
{
    if (m_ayarlar.oturumAnahtari.isEmpty())
        return;
    Sorgu q(*this, VeritabaniDeyimleri::OturumBagla, ZamanAsimi::DogrudanKomut);
    q.bagla(u"ANAHTAR"_s, m_ayarlar.oturumAnahtari);
    q.ac();
    if (q.bosMu() || q.tamsayi(u"SONUC"_s) != 0)
        throw OturumBaglanamadiHatasi();
}

void Baglanti::oturumHazirla()
{
    if (m_ayarlar.lehce != SqlDialect::Kind::PostgreSql)
        return;
    // QPSQL sends local date/times converted to UTC, QODBC sends their wall-clock fields: with the
    // session in the client's zone both arrive as the wall-clock time, as SQL Server's datetime
    // stores it.
    const QString bolge = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    bool tamam = false;
    if (!bolge.isEmpty()) {
        try {
            ayarYaz(u"TimeZone"_s, bolge);
            tamam = true;
        } catch (const VeritabaniHatasi &h) {
            if (h.baglantiKoptu())
                throw;
        }
    }
    if (!tamam) {
        // A zone the server does not know: the current offset, POSIX style (east is negative).
        const int fark = QDateTime::currentDateTime().offsetFromUtc();
        const int dakika = qAbs(fark) / 60;
        ayarYaz(u"TimeZone"_s, u"UTC%1%2:%3"_s.arg(QChar(fark >= 0 ? u'-' : u'+'))
                                   .arg(dakika / 60, 2, 10, QChar(u'0'))
                                   .arg(dakika % 60, 2, 10, QChar(u'0')));
    }
    // QPSQL turns every ';' of its connect options into a blank, so the application name (typed
    // text) is set here, bound, instead. psqlODBC gets it in its connection string.
    if (psql() && !m_ayarlar.uygulamaEtiketi.isEmpty())
        ayarYaz(u"application_name"_s, m_ayarlar.uygulamaEtiketi);
}

void Baglanti::ayarYaz(const QString &ad, const QString &deger)
{
    yurut(VeritabaniDeyimleri::AyarYaz.metin.toString(), {{u"AD"_s, ad}, {u"DEGER"_s, deger}},
          ZamanAsimi::DogrudanKomut);
}

void Baglanti::kapat()
{
    {
        const std::lock_guard kilit(m_iptalKilidi);
        if (m_iptal) {
            PQfreeCancel(m_iptal);
            m_iptal = nullptr;
        }
    }
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
    }
    if (QSqlDatabase::contains(m_ad))
        QSqlDatabase::removeDatabase(m_ad);
    m_koptu = false;
    m_psqlZamanAsimiMs = -1;
}

bool Baglanti::acikMi() const
{
    return m_db.isValid() && m_db.isOpen() && !m_koptu;
}

bool Baglanti::iptalEt()
{
    const std::lock_guard kilit(m_iptalKilidi);
    if (m_odbcDeyimi)
        return odbcIptal(m_odbcDeyimi);
    if (!m_iptal)
        return false;
    char hata[256];
    return PQcancel(m_iptal, hata, int(sizeof hata)) == 1;
}

void Baglanti::islemBaslat()
{
    if (!acikMi())
        yurut(VeritabaniDeyimleri::Yoklama.metin.toString(), {},
              ZamanAsimi::DogrudanKomut); // throws the lost connection
    if (!m_db.transaction())
        hataFirlat(m_db.lastError(), {});
}

void Baglanti::islemOnayla()
{
    if (!m_db.commit())
        hataFirlat(m_db.lastError(), {});
}

void Baglanti::islemGeriAl()
{
    // A SET inside the transaction is undone with it.
    m_psqlZamanAsimiMs = -1;
    if (!m_db.rollback())
        hataFirlat(m_db.lastError(), {});
}

std::unique_ptr<DeyimSonucu> Baglanti::yurut(const QString &metin,
                                             const QList<QPair<QString, QVariant>> &degerler,
                                             int zamanAsimiSn, bool ikiliSonuc)
{
    if (m_koptu)
        throw BaglantiKoptuHatasi(m_kopmaMetni, m_kopmaDurumu, m_kopmaKodu);
    if (!m_db.isValid() || !m_db.isOpen())
        throw BaglantiKoptuHatasi(u"Veritabanı bağlantısı açık değil"_s, {}, {});

    // Every place-holder gets its value under the spelling of the text.
    const QStringList adlar = m_lehce.placeholders(metin);
    QList<QPair<QString, QVariant>> baglar;
    for (const QString &ad : adlar) {
        auto it = std::find_if(degerler.begin(), degerler.end(),
                               [&](const auto &d) { return d.first.compare(ad, Qt::CaseInsensitive) == 0; });
        if (it == degerler.end())
            throw VeritabaniHatasi::katman(u"'%1' parametresine değer verilmedi"_s.arg(ad));
        baglar.append({ad, it->second});
    }
    for (const auto &d : degerler)
        if (!adlar.contains(d.first, Qt::CaseInsensitive))
            throw VeritabaniHatasi::katman(u"'%1' parametresi bulunamadı"_s.arg(d.first));

    if (!psql())
        return odbcYurut(metin, baglar, zamanAsimiSn);
    const int ms = zamanAsimiSn * 1000;
    if (m_psqlZamanAsimiMs != ms) {
        pqYurut(VeritabaniDeyimleri::ZamanAsimiYaz.metin.toString().arg(ms), {});
        m_psqlZamanAsimiMs = ms;
    }
    QList<QVariant> sirali; // in the order of "$k"
    sirali.reserve(baglar.size());
    for (const auto &b : std::as_const(baglar))
        sirali.append(b.second);
    return pqYurut(m_lehce.numberedPlaceholders(metin), sirali, ikiliSonuc);
}

std::unique_ptr<DeyimSonucu> Baglanti::pqYurut(const QString &metin, const QList<QVariant> &degerler,
                                               bool ikiliSonuc)
{
    PGconn *pg = libpqBaglantisi(m_db);
    if (!pg)
        throw VeritabaniHatasi::katman(u"PostgreSQL bağlantısına ulaşılamadı"_s);
    const QByteArray komut = metin.toUtf8();
    const PqParametreleri p(degerler);
    // A statement without values goes the same way (no PQexec): one command per text, so no text
    // can carry a second one, and its rows arrive as those of any other statement.
    auto sonuc = std::make_unique<PqDeyimSonucu>(PQexecParams(pg, komut.constData(), p.sayi(), p.turler(),
                                                              p.degerler(), p.uzunluklar(), p.bicimler(),
                                                              ikiliSonuc ? 1 : 0));
    if (sonuc->hataliMi()) {
        // The text QPSQL showed: libpq's message, the SQLSTATE after it.
        const QString durum = sonuc->sqlDurumu();
        QString m = QString::fromUtf8(PQerrorMessage(pg));
        if (!durum.isEmpty())
            m += u'(' + durum + u')';
        hataFirlat(m.trimmed(), durum, {}, PQstatus(pg) == CONNECTION_BAD);
    }
    return sonuc;
}

std::unique_ptr<DeyimSonucu>
Baglanti::odbcYurut(const QString &metin, const QList<QPair<QString, QVariant>> &baglar, int zamanAsimiSn)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    // QODBC allocates the statement handle in prepare(), where its time-out can then be set.
    if (!q.prepare(metin))
        hataFirlat(q);
    odbcZamanAsimiAyarla(q, zamanAsimiSn);
    for (const auto &b : baglar)
        q.bindValue(u':' + b.first, b.second);
    {
        const std::lock_guard kilit(m_iptalKilidi);
        m_odbcDeyimi = odbcDeyimi(q);
    }
    const bool calisti = q.exec();
    {
        const std::lock_guard kilit(m_iptalKilidi);
        m_odbcDeyimi = nullptr;
    }
    if (!calisti)
        hataFirlat(q);
    return std::make_unique<OdbcDeyimSonucu>(*this, std::move(q));
}

void Baglanti::hataFirlat(const QSqlQuery &sorgu)
{
    const QSqlError hata = sorgu.lastError();
    hataFirlat(hata, psql() ? hata.nativeErrorCode() : odbcSqlDurumu(sorgu));
}

void Baglanti::hataFirlat(const QSqlError &hata, const QString &sqlDurumu)
{
    // QPSQL closes the connection when the server has gone; QODBC keeps it "open".
    const bool kapandi = m_db.isValid() && !m_db.isOpen() && !m_db.isOpenError();
    hataFirlat(hataMetni(hata), sqlDurumu, psql() ? QString() : hata.nativeErrorCode(), kapandi);
}

void Baglanti::hataFirlat(const QString &metin, const QString &sqlDurumu, const QString &yerel, bool kapandi)
{
    m_psqlZamanAsimiMs = -1;
    // The known driver texts (eskiBaglantiMetniVar) are not looked at here: one of them also
    // comes from program errors, and a connection marked lost refuses every statement until it
    // is reopened.
    if (kapandi || surucuBaglantiKaybi(sqlDurumu, yerel, metin)) {
        if (m_db.isValid()) {
            m_koptu = true;
            m_kopmaMetni = metin;
            m_kopmaDurumu = sqlDurumu;
            m_kopmaKodu = yerel;
        }
        throw BaglantiKoptuHatasi(metin, sqlDurumu, yerel);
    }
    throw VeritabaniHatasi(metin, sqlDurumu, yerel);
}
