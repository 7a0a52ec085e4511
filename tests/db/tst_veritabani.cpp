// The database layer against the reference database, through QPSQL and through QODBC over
// psqlODBC: parameter binding of every type, procedure calls with outputs, column look-up, time-
// outs, transactions, a connection killed on the server, an unreachable server, the transport
// security, and the application name typed at login. The liveness client talks to a local TCP
// listener.
#include "db/BaglantiHatalari.h"
#include "db/BaglantiKoptuHatasi.h"
#include "db/IslemKapsami.h"
#include "db/ProsedurCagrisi.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "support/TestDatabase.h"
#include "ui/MesajYanitlayici.h"

#include <ctime>
#include <limits>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Records every message; answers every question with yes.
class KayitciYanitlayici : public MesajYanitlayici
{
public:
    QList<QPair<QString, int>> uyarilar;
    void uyari(const QString &metin, int tur) override { uyarilar.append({metin, tur}); }
    bool onay(const QString &) override { return true; }
    int modal(QDialog *) override { return 0; }
};

enum class Yol
{
    Psql,
    Odbc,
    FreeTds,
};

void suruculer()
{
    QTest::addColumn<int>("yol");
    QTest::newRow("QPSQL") << int(Yol::Psql);
    QTest::newRow("QODBC") << int(Yol::Odbc);
}

// Binds the value through the overload of its type, a null one through baglaNull (bytes: a null
// byte array).
void baglaTurune(Sorgu &q, const QString &ad, const QVariant &d)
{
    const bool bos = d.isNull();
    switch (d.typeId()) {
    case QMetaType::QString:
        bos ? q.baglaNull(ad, VeriTuru::Metin) : q.bagla(ad, d.toString());
        break;
    case QMetaType::Int:
        bos ? q.baglaNull(ad, VeriTuru::Tamsayi) : q.bagla(ad, d.toInt());
        break;
    case QMetaType::LongLong:
        bos ? q.baglaNull(ad, VeriTuru::Tamsayi) : q.bagla(ad, qint64(d.toLongLong()));
        break;
    case QMetaType::Double:
        bos ? q.baglaNull(ad, VeriTuru::Ondalik) : q.bagla(ad, d.toDouble());
        break;
    case QMetaType::Bool:
        bos ? q.baglaNull(ad, VeriTuru::Mantiksal) : q.bagla(ad, d.toBool());
        break;
    case QMetaType::QDateTime:
        bos ? q.baglaNull(ad, VeriTuru::TarihSaat) : q.bagla(ad, d.toDateTime());
        break;
    case QMetaType::QDate:
        bos ? q.baglaNull(ad, VeriTuru::TarihSaat) : q.bagla(ad, d.toDate());
        break;
    case QMetaType::QByteArray:
        q.bagla(ad, d.toByteArray());
        break;
    default:
        QFAIL("no overload for this type");
    }
}

} // namespace

class tst_Veritabani : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    KayitciYanitlayici m_yanit;
    QString m_ozelRol;
    // Characters a password may hold that end or open values of a connection string.
    const QString m_ozelSifre = u"p;w}d{=x'\\ğ"_s;

    BaglantiAyarlari ayarlar(Yol yol) const
    {
        BaglantiAyarlari a;
        a.lehce = yol == Yol::FreeTds ? SqlDialect::Kind::SqlServer : SqlDialect::Kind::PostgreSql;
        a.surucu =
            yol == Yol::Psql ? BaglantiAyarlari::QtSurucusu::QPSQL : BaglantiAyarlari::QtSurucusu::QODBC;
        a.odbcSurucusu = yol == Yol::FreeTds ? u"FreeTDS"_s : u"PostgreSQL Unicode"_s;
        a.sunucu = m_tdb->host();
        a.port = m_tdb->port();
        a.kullanici = m_tdb->user();
        a.sifre = m_tdb->password();
        a.veritabani = m_tdb->name();
        a.uygulamaEtiketi = u"12345.t2.v1.0.0.7"_s;
        if (yol != Yol::FreeTds) {
            a.tls = BaglantiAyarlari::TlsKipi::Dogrula;
            a.tlsKokSertifikasi = m_tdb->caFile();
        }
        return a;
    }

    std::unique_ptr<Baglanti> ac(Yol yol, const QString &etiket = {})
    {
        auto b = std::make_unique<Baglanti>(u"t_"_s + QUuid::createUuid().toString(QUuid::Id128));
        BaglantiAyarlari a = ayarlar(yol);
        if (!etiket.isEmpty())
            a.uygulamaEtiketi = etiket;
        b->ayarla(a);
        b->ac();
        return b;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A zone different from the server's (Europe/Istanbul), so that a date/time sent without
        // the session zone would land hours away.
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        m_tdb = std::make_unique<TestDatabase>();
        MesajYanitlayici::kur(&m_yanit);
        m_tdb->execAdmin(uR"(
            CREATE TABLE deneme_tur (id serial PRIMARY KEY, metin text, tamsayi integer, buyuk bigint,
                ondalik double precision, mantiksal boolean, zaman timestamp without time zone,
                tarih date, ikili bytea);
            -- Rows and outputs: the outputs (toplam, durum) in every row.
            CREATE FUNCTION ap_DenemeSepet(p_kod text, p_adet integer, p_tarih timestamp)
            RETURNS TABLE (sira integer, kod text, tarih timestamp, toplam double precision, durum boolean)
            LANGUAGE plpgsql AS $$
            BEGIN
                RETURN QUERY SELECT g, p_kod, p_tarih, p_adet * 1.5::float8, p_adet > 2
                             FROM generate_series(1, p_adet) AS g;
            END $$;
            -- Outputs only: writes a row and hands back its number.
            CREATE FUNCTION ap_DenemeKaydet(p_metin text)
            RETURNS TABLE (odemeno integer) LANGUAGE plpgsql AS $$
            BEGIN
                RETURN QUERY INSERT INTO deneme_tur (metin) VALUES (p_metin) RETURNING id;
            END $$;
            -- No result at all.
            CREATE FUNCTION ap_DenemeBos(p_metin text) RETURNS void LANGUAGE sql AS $$
                INSERT INTO deneme_tur (metin) VALUES (p_metin) $$;
            -- Refuses with the program's own message.
            CREATE FUNCTION ap_DenemeHata(p_metin text) RETURNS void LANGUAGE plpgsql AS $$
            BEGIN
                RAISE EXCEPTION 'Sipariş kaydedilemedi: %', p_metin;
            END $$;
            CREATE TABLE deneme_tekil (kod text PRIMARY KEY);
            ALTER TABLE deneme_tekil OWNER TO qiv;
            INSERT INTO deneme_tekil VALUES ('A1');
        )"_s);
        // The client's login owns nothing: it gets the rights of a program statement on the
        // test's own table.
        m_tdb->execAdmin(u"GRANT SELECT, INSERT, UPDATE, DELETE ON deneme_tur TO %1;"
                         u"GRANT USAGE ON SEQUENCE deneme_tur_id_seq TO %1"_s.arg(m_tdb->user()));
        m_ozelRol = u"qiv_ozel_"_s + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QString sifre = m_ozelSifre;
        sifre.replace(u"'"_s, u"''"_s);
        m_tdb->execAdmin(u"CREATE ROLE %1 LOGIN PASSWORD '%2'"_s.arg(m_ozelRol, sifre));
        // Only the roles granted CONNECT reach a test's database.
        m_tdb->execAdmin(u"GRANT CONNECT ON DATABASE \"%1\" TO %2"_s.arg(m_tdb->name(), m_ozelRol));
    }

    void cleanupTestCase()
    {
        MesajYanitlayici::kur(nullptr);
        // Roles belong to the cluster, not to the test's database.
        m_tdb->execAdmin(u"REVOKE CONNECT ON DATABASE \"%1\" FROM %2; DROP ROLE IF EXISTS %2"_s.arg(
            m_tdb->name(), m_ozelRol));
        m_tdb.reset();
    }

    void init() { m_yanit.uyarilar.clear(); }

    // Every value comes back as it was sent, in its own type, over both drivers, and the server
    // finds it equal to the stored one: texts with quotes, backslashes and Turkish letters, a text
    // that looks like place-holders, integers at their limits, doubles that need all their
    // digits, bytes, booleans, dates and date/times, and the null of each. The statements hold a
    // place-holder inside a string literal, "::" casts and the same name twice.
    void parametreTurleri_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<QVariant>("deger");
        QByteArray baytlar; // every byte but NUL, quotes and backslashes among them
        for (int i = 255; i > 0; --i)
            baytlar += char(i);
        const QDateTime zaman(QDate(2024, 2, 29), QTime(13, 45, 7));
        const struct
        {
            const char *ad;
            const char16_t *sutun;
            QVariant deger;
        } satirlar[] = {
            {"metin", u"metin", u"ĞÜŞİÖÇğüşıöç 'x' '' \\' \\\\ \"y\" ;--"_s},
            {"yer tutucuya benzeyen metin", u"metin", u":DEGER $1 ? ':ID' ::text"_s},
            {"boş metin", u"metin", u""_s},
            {"tamsayı en büyük", u"tamsayi", std::numeric_limits<int>::max()},
            {"tamsayı en küçük", u"tamsayi", std::numeric_limits<int>::min()},
            {"büyük tamsayı en büyük", u"buyuk", std::numeric_limits<qlonglong>::max()},
            {"büyük tamsayı en küçük", u"buyuk", std::numeric_limits<qlonglong>::min()},
            {"ondalık", u"ondalik", 1234.5678},
            {"ondalık 0.1", u"ondalik", 0.1},
            {"ondalık üçte bir", u"ondalik", 1.0 / 3},
            {"ondalık en büyük", u"ondalik", std::numeric_limits<double>::max()},
            {"ondalık en küçük", u"ondalik", -std::numeric_limits<double>::min()},
            {"mantıksal doğru", u"mantiksal", true},
            {"mantıksal yanlış", u"mantiksal", false},
            {"tarih saat", u"zaman", zaman},
            {"tarih saat milisaniyeli", u"zaman", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999))},
            {"tarih", u"tarih", QDate(2024, 2, 29)},
            {"bayt", u"ikili", baytlar},
            {"metin null", u"metin", QVariant(QMetaType::fromType<QString>())},
            {"tamsayı null", u"tamsayi", QVariant(QMetaType::fromType<int>())},
            {"büyük tamsayı null", u"buyuk", QVariant(QMetaType::fromType<qlonglong>())},
            {"ondalık null", u"ondalik", QVariant(QMetaType::fromType<double>())},
            {"mantıksal null", u"mantiksal", QVariant(QMetaType::fromType<bool>())},
            {"tarih saat null", u"zaman", QVariant(QMetaType::fromType<QDateTime>())},
            {"tarih null", u"tarih", QVariant(QMetaType::fromType<QDate>())},
            {"bayt null", u"ikili", QVariant(QMetaType::fromType<QByteArray>())},
        };
        for (Yol yol : {Yol::Psql, Yol::Odbc})
            for (const auto &s : satirlar)
                QTest::addRow("%s %s", yol == Yol::Psql ? "QPSQL" : "QODBC", s.ad)
                    << int(yol) << QString::fromUtf16(s.sutun) << s.deger;
        // The same moment given in UTC is stored as the client's wall-clock time. (QODBC sends a
        // date/time's own fields.)
        QTest::newRow("QPSQL tarih saat UTC") << int(Yol::Psql) << u"zaman"_s << QVariant(zaman.toUTC());
    }
    void parametreTurleri()
    {
        QFETCH(int, yol);
        QFETCH(QString, sutun);
        QFETCH(QVariant, deger);
        auto b = ac(Yol(yol));

        // The column name comes from this test's own table above.
        Sorgu ekle(*b,
                   u"INSERT INTO deneme_tur (%1) VALUES (:DEGER) RETURNING id, ':DEGER ''::'' :ID' AS SABIT, "
                   u"%1 IS NOT DISTINCT FROM :DEGER AS ESIT"_s.arg(sutun));
        baglaTurune(ekle, u"deger"_s, deger);
        ekle.ac();
        QCOMPARE(ekle.satirSayisi(), 1);
        QCOMPARE(ekle.metin(u"SABIT"_s), u":DEGER '::' :ID"_s);
        QVERIFY(ekle.mantiksal(u"ESIT"_s));

        Sorgu oku(*b,
                  u"SELECT %1 AS DEGER, to_char(zaman, 'YYYY-MM-DD HH24:MI:SS.MS') AS DUVAR FROM deneme_tur "
                  u"WHERE id = :ID::integer"_s.arg(sutun));
        oku.bagla(u"ID"_s, ekle.tamsayi(u"id"_s));
        oku.ac();
        QCOMPARE(oku.satirSayisi(), 1);
        const QVariant okunan = oku.deger(u"DEGER"_s);
        if (deger.isNull()) {
            QVERIFY(okunan.isNull());
            return;
        }
        QCOMPARE(okunan.metaType(), deger.metaType());
        if (deger.typeId() == QMetaType::Double) // exactly, not QCOMPARE's fuzzy comparison
            QCOMPARE(QString::number(okunan.toDouble(), 'g', 17), QString::number(deger.toDouble(), 'g', 17));
        else
            QCOMPARE(okunan, deger);
        // Stored as the wall-clock time the user saw.
        if (deger.typeId() == QMetaType::QDateTime)
            QCOMPARE(oku.metin(u"DUVAR"_s),
                     deger.toDateTime().toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s));
    }

    // An unset text (a null QString, as the representative code of a customer session) is sent
    // as the empty text, so a filter "col = :X" finds the rows written with ''; a NULL is sent
    // only on purpose. Both for statements and for procedure calls.
    void bosMetin_data() { suruculer(); }
    void bosMetin()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        m_tdb->execAdmin(u"DELETE FROM deneme_tur; INSERT INTO deneme_tur (metin, tamsayi) VALUES ('', 7)"_s);
        Sorgu q(*b, u"SELECT count(*) AS n FROM deneme_tur WHERE metin = :METIN AND tamsayi = 7"_s);
        q.bagla(u"METIN"_s, QString());
        q.ac();
        QCOMPARE(q.tamsayi(u"n"_s), 1);
        Sorgu n(*b, u"SELECT count(*) AS n FROM deneme_tur WHERE metin IS NULL"_s);
        Sorgu yaz(*b, u"INSERT INTO deneme_tur (metin) VALUES (:METIN)"_s);
        yaz.baglaNull(u"METIN"_s, VeriTuru::Metin);
        yaz.calistir();
        n.ac();
        QCOMPARE(n.tamsayi(u"n"_s), 1);

        ProsedurCagrisi sp(*b, u"ap_DenemeKaydet"_s, ZamanAsimi::AnaPencereProseduru);
        sp.girdi(u"@METIN"_s, QString());
        sp.cikti(u"@ODEMENO"_s, VeriTuru::Tamsayi);
        sp.ac();
        Sorgu bos(*b, u"SELECT count(*) AS n FROM deneme_tur WHERE metin = '' AND id = :ID"_s);
        bos.bagla(u"ID"_s, sp.cikis(u"@ODEMENO"_s).toInt());
        bos.ac();
        QCOMPARE(bos.tamsayi(u"n"_s), 1);
    }

    // Bound values travel as protocol parameters, never in statement text: with every statement
    // logged, the server's log holds a statement, a procedure call and a failed statement with
    // "$1" but not their value (it would be in QPSQL's EXECUTE … ('value')), and no PREPARE,
    // EXECUTE or DEALLOCATE of its own: one round trip per statement. The reference cluster itself
    // logs no parameter values.
    void degerlerSunucuKaydindaYok_data() { suruculer(); }
    void degerlerSunucuKaydindaYok()
    {
        QFETCH(int, yol);
        {
            auto b = ac(Yol(yol));
            Sorgu ayar(*b, u"SELECT current_setting('log_parameter_max_length') AS tam, "
                           u"current_setting('log_parameter_max_length_on_error') AS hata"_s);
            ayar.ac();
            QCOMPARE(ayar.metin(u"TAM"_s), u"0"_s);
            QCOMPARE(ayar.metin(u"HATA"_s), u"0"_s);
        }
        const QString vt = m_tdb->name();
        m_tdb->execAdmin(u"ALTER DATABASE \"%1\" SET log_statement = 'all'; "
                         u"ALTER DATABASE \"%1\" SET log_parameter_max_length = 0; "
                         u"ALTER DATABASE \"%1\" SET log_parameter_max_length_on_error = 0"_s.arg(vt));
        const auto geriAl =
            qScopeGuard([&] { m_tdb->execAdmin(u"ALTER DATABASE \"%1\" RESET log_statement"_s.arg(vt)); });
        QFile kayit(m_tdb->serverLog());
        QVERIFY2(kayit.open(QIODevice::ReadOnly), qPrintable(m_tdb->serverLog()));
        const qint64 baslangic = kayit.size();

        const QString gizli = u"gizli-"_s + QUuid::createUuid().toString(QUuid::Id128);
        auto b = ac(Yol(yol));
        Sorgu oturum(*b, u"SELECT pg_backend_pid() AS PID"_s);
        oturum.ac();
        Sorgu q(*b, u"SELECT count(*) AS N FROM deneme_tur WHERE metin = :GIZLI"_s);
        q.bagla(u"GIZLI"_s, gizli).ac();
        ProsedurCagrisi sp(*b, u"ap_DenemeKaydet"_s);
        sp.girdi(u"@METIN"_s, gizli);
        sp.cikti(u"@ODEMENO"_s, VeriTuru::Tamsayi);
        sp.calistir();
        try {
            Sorgu(*b, u"SELECT length(:GIZLI::text) / 0 AS BOLUM"_s).bagla(u"GIZLI"_s, gizli).ac();
            QFAIL("a division by zero succeeded");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sqlDurumu(), u"22012"_s);
        }
        b.reset();

        QVERIFY(kayit.seek(baslangic));
        const QString yazilan = QString::fromUtf8(kayit.readAll());
        QVERIFY2(!yazilan.contains(gizli), qPrintable(yazilan));
        // The lines of this session: the statements are there, so the log was looked at.
        const QString pid = u"[%1]"_s.arg(oturum.tamsayi(u"PID"_s));
        QStringList satirlar;
        for (const QString &s : yazilan.split(u'\n'))
            if (s.contains(pid))
                satirlar << s;
        const QString oturumKaydi = satirlar.join(u'\n');
        for (const QString &deyim : {u"FROM deneme_tur WHERE metin = $1"_s, u"ap_DenemeKaydet($1)"_s,
                                     u"length($1::text) / 0"_s, u"division by zero"_s})
            QVERIFY2(oturumKaydi.contains(deyim), qPrintable(deyim + u"\n"_s + oturumKaydi));
        // psqlODBC closes the plan it prepared in the protocol with a DEALLOCATE of its own.
        const QRegularExpression metinHazirlama(
            Yol(yol) == Yol::Psql ? u"(statement|execute [^:]*): *(PREPARE|EXECUTE|DEALLOCATE)\\b"_s
                                  : u"(statement|execute [^:]*): *(PREPARE|EXECUTE)\\b"_s,
            QRegularExpression::CaseInsensitiveOption);
        for (const QString &s : std::as_const(satirlar))
            QVERIFY2(!metinHazirlama.match(s).hasMatch(), qPrintable(s));
    }

    void prosedurler_data() { suruculer(); }
    void prosedurler()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        const QString kod = u"ÇİĞ-01"_s;

        ProsedurCagrisi sp(*b, u"ap_DenemeSepet"_s, ZamanAsimi::AnaPencereProseduru);
        sp.girdi(u"@KOD"_s, kod);
        sp.girdi(u"@ADET"_s, 3);
        sp.girdi(u"@TARIH"_s, VeriTuru::TarihSaat, QVariant());
        sp.cikti(u"@TOPLAM"_s, VeriTuru::Ondalik);
        sp.cikti(u"@DURUM"_s, VeriTuru::Mantiksal);
        sp.ac();
        QCOMPARE(sp.satirSayisi(), 3);
        QCOMPARE(sp.cikis(u"@TOPLAM"_s).toDouble(), 4.5);
        QCOMPARE(sp.cikis(u"DURUM"_s).toBool(), true);
        int beklenenSira = 1;
        for (; !sp.sonMu(); sp.sonraki()) {
            QCOMPARE(sp.tamsayi(u"SIRA"_s), beklenenSira++);
            QCOMPARE(sp.metin(u"KOD"_s), kod);
            QVERIFY(sp.bosDegerMi(u"TARIH"_s));
        }
        QCOMPARE(beklenenSira, 4);

        // Rebuilt with different values: no rows, so the outputs are null.
        sp.parametreleriTemizle();
        sp.girdi(u"@KOD"_s, kod);
        sp.girdi(u"@ADET"_s, 0);
        sp.girdi(u"@TARIH"_s, QDateTime::currentDateTime());
        sp.cikti(u"@TOPLAM"_s, VeriTuru::Ondalik);
        sp.ac();
        QVERIFY(sp.bosMu());
        QVERIFY(sp.cikis(u"@TOPLAM"_s).isNull());
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, sp.cikis(u"@YOK"_s));

        // Outputs only: the row was written and its number comes back.
        ProsedurCagrisi kaydet(*b, u"ap_DenemeKaydet"_s);
        kaydet.girdi(u"@METIN"_s, kod);
        kaydet.cikti(u"@ODEMENO"_s, VeriTuru::Tamsayi);
        kaydet.calistir();
        const int no = kaydet.cikis(u"@ODEMENO"_s).toInt();
        Sorgu var(*b, u"SELECT metin FROM deneme_tur WHERE id = :ID"_s);
        var.bagla(u"ID"_s, no).ac();
        QCOMPARE(var.metin(u"METIN"_s), kod);

        // An output the function does not return is an error, not a silent null.
        ProsedurCagrisi eksik(*b, u"ap_DenemeKaydet"_s);
        eksik.girdi(u"@METIN"_s, kod);
        eksik.cikti(u"@IADENO"_s, VeriTuru::Tamsayi);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, eksik.calistir());

        // The "EXEC" text form of callers.
        Sorgu exec(*b, u"EXEC ap_DenemeSepet :KOD,:ADET,:TARIH"_s);
        exec.bagla(u"KOD"_s, kod).bagla(u"ADET"_s, 2).baglaNull(u"TARIH"_s, VeriTuru::TarihSaat);
        exec.ac();
        QCOMPARE(exec.satirSayisi(), 2);
        const QString isaret = u"boş çağrı "_s + QUuid::createUuid().toString();
        Sorgu bos(*b, u"exec ap_DenemeBos :METIN"_s);
        bos.bagla(u"METIN"_s, isaret).calistir();
        Sorgu say(*b, u"SELECT count(*) AS ADET FROM deneme_tur WHERE metin = :M"_s);
        say.bagla(u"M"_s, isaret).ac();
        QCOMPARE(say.tamsayi(u"ADET"_s), 1);
    }

    void alanlarVeParametreler_data() { suruculer(); }
    void alanlarVeParametreler()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        Sorgu q(*b, u"SELECT g AS stok_kodu, 'x' AS \"MiXeD\" FROM generate_series(1, :N) AS g"_s);
        q.bagla(u"n"_s, 3).ac();
        QCOMPARE(q.tamsayi(u"STOK_KODU"_s), 1);
        QCOMPARE(q.metin(u"mixed"_s), u"x"_s);
        try {
            q.metin(u"STOK_ADI"_s);
            QFAIL("a missing column was read");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sinifAdi(), u"EDatabaseError"_s);
            QVERIFY(!h.baglantiKoptu());
        }
        int n = 0;
        for (q.ilk(); !q.sonMu(); q.sonraki())
            ++n;
        QCOMPARE(n, 3);

        q.bagla(u"N"_s, 0).ac();
        QVERIFY(q.bosMu());
        QVERIFY(q.bosDegerMi(u"STOK_KODU"_s));

        Sorgu eksik(*b, u"SELECT :A, :B"_s);
        eksik.bagla(u"A"_s, 1);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, eksik.ac());
        Sorgu fazla(*b, u"SELECT 1"_s);
        fazla.bagla(u"A"_s, 1);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, fazla.ac());

        // A write that hit nothing is not taken as done.
        Sorgu guncelle(*b, u"UPDATE deneme_tur SET metin = 'x' WHERE id = :ID"_s);
        guncelle.bagla(u"ID"_s, -1);
        QCOMPARE(guncelle.calistir(), 0);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, guncelle.calistirTekSatir());
        // A failing write throws the server's error.
        Sorgu bozuk(*b, u"INSERT INTO deneme_tur (tamsayi) VALUES (:T)"_s);
        bozuk.bagla(u"T"_s, u"on iki"_s);
        try {
            bozuk.calistir();
            QFAIL("a failed write reported success");
        } catch (const VeritabaniHatasi &h) {
            QVERIFY(!h.baglantiKoptu());
            QVERIFY(!h.mesaj().isEmpty());
        }
    }

    // The user sees the server's error as Qt's PostgreSQL driver showed it (message, detail,
    // context, then the SQLSTATE), and the SQLSTATE travels with it.
    void hataMetinleri_data()
    {
        QTest::addColumn<QString>("deyim"); // :M is the value
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("durum");
        QTest::newRow("prosedürün mesajı") << u"SELECT ap_DenemeHata(:M)"_s << u"ÇİĞ-01"_s << u"P0001"_s;
        QTest::newRow("tekil anahtar") << u"INSERT INTO deneme_tekil VALUES (:M)"_s << u"A1"_s << u"23505"_s;
        QTest::newRow("sıfıra bölme") << u"SELECT 1 / (:M::integer - 1)"_s << u"1"_s << u"22012"_s;
        QTest::newRow("söz dizimi") << u"SELEC 1"_s << QString() << u"42601"_s;
    }
    void hataMetinleri()
    {
        QFETCH(QString, deyim);
        QFETCH(QString, deger);
        QFETCH(QString, durum);
        QString qtMetni;
        {
            QSqlDatabase db = m_tdb->openPsql(u"qt_hata"_s);
            QSqlQuery q(db);
            QVERIFY(!q.exec(QString(deyim).replace(u":M"_s, u'\'' + deger + u'\'')));
            qtMetni = q.lastError().databaseText().trimmed();
        }
        QSqlDatabase::removeDatabase(u"qt_hata"_s);

        auto b = ac(Yol::Psql);
        Sorgu q(*b, deyim);
        if (!deger.isNull())
            q.bagla(u"M"_s, deger);
        try {
            q.calistir();
            QFAIL("the statement succeeded");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.mesaj(), qtMetni);
            QCOMPARE(h.sqlDurumu(), durum);
            QVERIFY(!h.baglantiKoptu());
        }
    }

    void zamanAsimi_data() { suruculer(); }
    void zamanAsimi()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        try {
            Sorgu(*b, u"SELECT pg_sleep(4)"_s, 1).ac();
            QFAIL("the statement outlived its time-out");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sqlDurumu(), u"57014"_s);
            QVERIFY(!h.baglantiKoptu());
        }
        Sorgu sonra(*b, u"SELECT 1 AS BIR"_s);
        sonra.ac();
        QCOMPARE(sonra.tamsayi(u"BIR"_s), 1);
    }

    void islemler_data() { suruculer(); }
    void islemler()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        const QString isaret = QUuid::createUuid().toString();
        auto ekle = [&](const QString &m) {
            Sorgu(*b, u"INSERT INTO deneme_tur (metin) VALUES (:M)"_s).bagla(u"M"_s, m).calistir();
        };
        auto say = [&](const QString &m) {
            Sorgu q(*b, u"SELECT count(*) AS N FROM deneme_tur WHERE metin = :M"_s);
            q.bagla(u"M"_s, m).ac();
            return q.tamsayi(u"N"_s);
        };
        try {
            IslemKapsami islem(*b);
            ekle(isaret + u"geri"_s);
            throw std::runtime_error("yarıda kaldı");
        } catch (const std::runtime_error &) {
        }
        QCOMPARE(say(isaret + u"geri"_s), 0);
        {
            IslemKapsami islem(*b);
            ekle(isaret + u"onay"_s);
            islem.onayla();
        }
        QCOMPARE(say(isaret + u"onay"_s), 1);
    }

    void kopanBaglanti_data() { suruculer(); }
    void kopanBaglanti()
    {
        QFETCH(int, yol);
        TDataListeModul modul;
        QSignalSpy kapat(&modul, &TDataListeModul::programKapatilsin);
        int duyuru = 0;
        modul.setAppUserKontrol([&] {
            ++duyuru;
            throw std::runtime_error("the liveness service is down");
        });
        BaglantiAyarlari a = ayarlar(Yol(yol));
        a.uygulamaEtiketi = u"kopma_"_s + QUuid::createUuid().toString(QUuid::Id128).left(8);
        modul.SirketBaglan(a);
        Sorgu(modul.dbSirket(), u"SELECT 1"_s).ac();

        m_tdb->execAdmin(
            u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = '%1'"_s.arg(
                a.uygulamaEtiketi));
        // Let the server's notice of the termination arrive.
        QTest::qWait(200);

        // The first statement after the loss and every later one are recognised.
        for (int deneme = 0; deneme < 2; ++deneme) {
            try {
                Sorgu(modul.dbSirket(), u"SELECT 1 WHERE 1 = :BIR"_s).bagla(u"BIR"_s, 1).ac();
                QFAIL("a statement on a dead connection succeeded");
            } catch (const std::exception &h) {
                QVERIFY2(modul.HataKontrol(h), h.what());
                QVERIFY(dynamic_cast<const BaglantiKoptuHatasi *>(&h));
            }
        }
        QVERIFY(modul.BaglantiKontrol());
        QCOMPARE(kapat.count(), 0);
        QVERIFY(m_yanit.uyarilar.isEmpty());
        QCOMPARE(duyuru, 1);
        Sorgu q(modul.dbSirket(), u"SELECT current_setting('application_name') AS AD"_s);
        q.ac();
        QCOMPARE(q.metin(u"AD"_s), a.uygulamaEtiketi);
    }

    void ulasilamayanSunucu_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<bool>("kapaliPort");
        QTest::newRow("QPSQL kapalı port") << int(Yol::Psql) << true;
        QTest::newRow("QODBC kapalı port") << int(Yol::Odbc) << true;
        QTest::newRow("FreeTDS kapalı port") << int(Yol::FreeTds) << true;
        QTest::newRow("QPSQL yanlış şifre") << int(Yol::Psql) << false;
        QTest::newRow("QODBC yanlış şifre") << int(Yol::Odbc) << false;
    }
    void ulasilamayanSunucu()
    {
        QFETCH(int, yol);
        QFETCH(bool, kapaliPort);
        const QString sifre = u"Gizli;Sifre}42"_s;
        BaglantiAyarlari a = ayarlar(Yol(yol));
        a.sifre = sifre;
        if (kapaliPort)
            a.port = TestDatabase::closedPort();

        TDataListeModul modul;
        QSignalSpy kapat(&modul, &TDataListeModul::programKapatilsin);
        QString surucuMetni;
        try {
            modul.SirketBaglan(a);
            QFAIL("connected with wrong settings");
        } catch (const VeritabaniHatasi &h) {
            surucuMetni = h.mesaj();
        }
        QVERIFY(!surucuMetni.isEmpty());

        QVERIFY(!modul.BaglantiKontrol());
        QCOMPARE(kapat.count(), 1);
        QCOMPARE(m_yanit.uyarilar.size(), 1);
        QCOMPARE(m_yanit.uyarilar[0].first, u"Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"_s);
        QCOMPARE(m_yanit.uyarilar[0].second, 1);

        // The ERP connection: its own message, the driver's text right after it.
        QVERIFY(!modul.NetsisBaglan(a));
        QCOMPARE(m_yanit.uyarilar.size(), 2);
        const QString netsis = m_yanit.uyarilar[1].first;
        QCOMPARE(netsis, u"Netsis Server'e bağlanamadı !..."_s + surucuMetni);
        QCOMPARE(m_yanit.uyarilar[1].second, 1);

        for (const QString &metin : {surucuMetni, netsis}) {
            QVERIFY2(!metin.contains(u"Gizli"_s), qPrintable(metin));
            QVERIFY2(!metin.contains(u"PWD="_s, Qt::CaseInsensitive), qPrintable(metin));
        }
    }

    // The transport security reaches the driver: a verified connection with the CA in a folder
    // whose name needs quoting, an encrypted one without a check, and one without TLS, which the
    // cluster refuses (its TCP lines accept TLS only). FreeTDS has no server here; it must get as
    // far as the network with every choice instead of refusing its own settings.
    void tlsKipleri_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<int>("kip");
        QTest::addColumn<QString>("hata"); // a part of the driver's text; empty: connects
        using K = BaglantiAyarlari::TlsKipi;
        for (Yol yol : {Yol::Psql, Yol::Odbc}) {
            const char *ad = yol == Yol::Psql ? "QPSQL" : "QODBC";
            QTest::addRow("%s doğrula", ad) << int(yol) << int(K::Dogrula) << QString();
            QTest::addRow("%s zorunlu", ad) << int(yol) << int(K::Zorunlu) << QString();
            QTest::addRow("%s kapalı", ad) << int(yol) << int(K::Kapali) << u"no encryption"_s;
        }
        for (const auto &[kip, ad] : {std::pair{K::Kapali, "kapalı"}, std::pair{K::Zorunlu, "zorunlu"},
                                      std::pair{K::Dogrula, "doğrula"}})
            QTest::addRow("FreeTDS %s", ad)
                << int(Yol::FreeTds) << int(kip) << u"unavailable or does not exist"_s;
    }
    void tlsKipleri()
    {
        QFETCH(int, yol);
        QFETCH(int, kip);
        QFETCH(QString, hata);
        QTemporaryDir klasor;
        const QString ca = klasor.filePath(u"kök sertifika/it's {ca}.crt"_s);
        QVERIFY(QDir().mkpath(QFileInfo(ca).path()));
        QVERIFY(QFile::copy(m_tdb->caFile(), ca));
        BaglantiAyarlari a = ayarlar(Yol(yol));
        a.tls = BaglantiAyarlari::TlsKipi(kip);
        a.tlsKokSertifikasi = ca;
        if (Yol(yol) == Yol::FreeTds)
            a.port = TestDatabase::closedPort();
        Baglanti b(u"tls"_s);
        b.ayarla(a);
        if (!hata.isEmpty()) {
            try {
                b.ac();
                QFAIL("connected");
            } catch (const VeritabaniHatasi &h) {
                QVERIFY2(h.mesaj().contains(hata), qPrintable(h.mesaj()));
                QVERIFY(!sertifikaDogrulanamadi(h.mesaj()));
            }
            return;
        }
        b.ac();
        Sorgu q(b, u"SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"_s);
        q.ac();
        QVERIFY(q.mantiksal(u"SSL"_s));
    }

    // The code typed at login goes into the application name; whatever it holds, it cannot add
    // keywords to the connection, and the server shows it exactly as typed.
    void uygulamaEtiketi_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<QString>("kod");
        const QString kodlar[] = {u"12345;Database=postgres"_s, u"ab}c;Uid=postgres;Pwd=x"_s, u"x'y\\z} {"_s};
        for (Yol yol : {Yol::Psql, Yol::Odbc})
            for (const QString &k : kodlar)
                QTest::addRow("%s %s", yol == Yol::Psql ? "QPSQL" : "QODBC", qPrintable(k)) << int(yol) << k;
    }
    void uygulamaEtiketi()
    {
        QFETCH(int, yol);
        QFETCH(QString, kod);
        const QString etiket = BaglantiAyarlari::uygulamaEtiketiOlustur(kod, 2, u"1.0.0.7"_s);
        QCOMPARE(etiket, kod + u".t2.v1.0.0.7"_s);
        BaglantiAyarlari a = ayarlar(Yol(yol));
        a.kullanici = m_ozelRol;
        a.sifre = m_ozelSifre;
        a.uygulamaEtiketi = etiket;
        Baglanti b(u"etiket"_s);
        b.ayarla(a);
        b.ac();
        Sorgu q(
            b,
            u"SELECT application_name, datname, usename FROM pg_stat_activity WHERE pid = pg_backend_pid()"_s);
        q.ac();
        QCOMPARE(q.metin(u"APPLICATION_NAME"_s), etiket);
        QCOMPARE(q.metin(u"DATNAME"_s), m_tdb->name());
        QCOMPARE(q.metin(u"USENAME"_s), m_ozelRol);
    }

    // The "Online" filter lists the customers whose client is connected to this database now.
    void onlineFiltresi_data() { suruculer(); }
    void onlineFiltresi()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol), u"sorgulayan.t1.v1"_s);
        auto musteri = ac(Yol::Psql, u"12345.t2.v1.0.0.7"_s);
        auto banner = ac(Yol::Psql, u"banner"_s);
        // Customers named like the connections' application names; only the customer's program
        // connection counts, not the banner loader's (no ".t") nor a customer that is offline.
        m_tdb->execAdmin(u"INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('12345', 'Bağlı'), "
                         u"('99999', 'Bağlı değil'), ('banner', 'Banner') ON CONFLICT DO NOTHING"_s);
        // The filter is the customer panel's, which head office sees every customer in.
        m_tdb->kimlikVer(b->veritabani(), u'M', u"MERKEZ"_s);
        QStringList satirlar{u"SELECT CARI_KOD FROM tb_carisabit WHERE 1=1"_s};
        satirlar << b->lehce().onlineCustomerFilter() << u"ORDER BY CARI_KOD"_s;
        Sorgu q(*b, satirlar.join(u'\n'));
        q.bagla(u"DBFILTER"_s, m_tdb->name()).ac();
        QCOMPARE(q.satirSayisi(), 1);
        QCOMPARE(q.metin(u"CARI_KOD"_s), u"12345"_s);
    }

    // A banner loader opens its own connection on its own thread with the banner settings.
    void bannerBaglantisi()
    {
        TDataListeModul modul;
        modul.SirketBaglan(ayarlar(Yol::Odbc));
        const BaglantiAyarlari banner = modul.BannerConnection();
        QString ad;
        QString hata;
        std::unique_ptr<QThread> is(QThread::create([&] {
            try {
                Baglanti b;
                b.ayarla(banner);
                b.ac();
                Sorgu q(b, u"SELECT current_setting('application_name') AS AD"_s);
                q.ac();
                ad = q.metin(u"AD"_s);
            } catch (const std::exception &h) {
                hata = QString::fromUtf8(h.what());
            }
        }));
        is->start();
        QVERIFY(is->wait(20000));
        QCOMPARE(hata, QString());
        QCOMPARE(ad, u"banner"_s);
        QCOMPARE(modul.dbSirket().ayarlar().uygulamaEtiketi, u"12345.t2.v1.0.0.7"_s);
    }

    // Keep-alive: "PNG" while connected; the announcement when not; a closed peer is re-announced.
    void canlilik()
    {
        QTcpServer sunucu;
        QVERIFY(sunucu.listen(QHostAddress::LocalHost, 0));
        QByteArray gelen;
        QList<QTcpSocket *> eslar;
        connect(&sunucu, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = sunucu.nextPendingConnection()) {
                eslar << s;
                connect(s, &QTcpSocket::readyRead, this, [&, s] { gelen += s->readAll(); });
            }
        });

        TDataListeModul modul;
        modul.setCanliPort(sunucu.serverPort());
        QVERIFY(!modul.tmrKontrol().isActive());
        QCOMPARE(modul.tmrKontrol().interval(), 60000);
        int duyuru = 0;
        modul.setAppUserKontrol([&] {
            ++duyuru;
            if (modul.CanliBaglan(u"127.0.0.1"_s, 2000))
                modul.CanliGonder(u"12345.t2.v1.0.0.7"_s);
        });
        modul.tmrKontrol().setInterval(30);
        modul.KontrolBaslat();
        QTRY_VERIFY(gelen.startsWith("12345.t2.v1.0.0.7\r\nPNG\r\nPNG\r\n"));
        QCOMPARE(duyuru, 1);

        // The service drops the client: the next ticks announce again and go on.
        qDeleteAll(eslar);
        eslar.clear();
        gelen.clear();
        QTRY_VERIFY(gelen.startsWith("12345.t2.v1.0.0.7\r\nPNG\r\n"));
        QCOMPARE(duyuru, 2);

        modul.Kapat();
        QVERIFY(!modul.tmrKontrol().isActive());
        QVERIFY(!modul.CanliBagliMi());
        QVERIFY(!modul.dbSirket().acikMi());
        QVERIFY(m_yanit.uyarilar.isEmpty());
        qDeleteAll(eslar);
    }
};

QTEST_GUILESS_MAIN(tst_Veritabani)
#include "tst_veritabani.moc"
