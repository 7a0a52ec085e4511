// Reading a result into memory, through QPSQL and through QODBC: a few hundred rows whose texts
// repeat in some columns and not in others, with nulls, empty texts, a flag, a double and an
// exact amount, compared value by value with what the server was asked to return; and a value
// of every type read through libpq, compared with what Qt's PostgreSQL driver reads and with the
// value each literal stands for.
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/VeritabaniGunlugu.h"
#include "db/VeritabaniHatasi.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <limits>
#include <memory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

class tst_SonucOkuma : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    std::unique_ptr<Baglanti> ac(bool odbc)
    {
        auto b = std::make_unique<Baglanti>(u"t_"_s + QUuid::createUuid().toString(QUuid::Id128));
        b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc));
        b->ac();
        return b;
    }

private Q_SLOTS:
    void initTestCase() { m_tdb = std::make_unique<TestDatabase>(); }
    void cleanupTestCase() { m_tdb.reset(); }

    void degerlerAynen_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }
    // tekrar cycles through three texts, kod never repeats, degisen repeats for the first hundred
    // rows and then cycles through more texts than are remembered, bos_olabilir is null in every
    // seventh row.
    void degerlerAynen()
    {
        QFETCH(bool, odbc);
        auto b = ac(odbc);
        Sorgu q(*b, uR"(
            SELECT g AS no, (ARRAY['FREN', 'ŞANZIMAN', 'YAĞ'])[g % 3 + 1] AS tekrar,
                   'KOD-' || g AS kod,
                   CASE WHEN g <= 100 THEN 'X' ELSE 'Y' || (g % 11) END AS degisen,
                   CASE WHEN g % 7 = 0 THEN NULL ELSE 'ÇÜ' END AS bos_olabilir,
                   ''::varchar AS bos, g * 1.5::float8 AS ondalik,
                   12345678.91::numeric(18, 2) AS tutar, g % 2 = 0 AS bayrak
              FROM generate_series(1, :ADET) AS g ORDER BY g)"_s);
        q.bagla(u"ADET"_s, 600);
        q.ac();
        QCOMPARE(q.satirSayisi(), 600);
        const QList<QList<QVariant>> &satirlar = q.satirlar();
        const QStringList tekrar{u"FREN"_s, u"ŞANZIMAN"_s, u"YAĞ"_s};
        for (int g = 1; g <= 600; ++g) {
            const QList<QVariant> &s = satirlar.at(g - 1);
            QCOMPARE(s.size(), 9);
            QCOMPARE(s[0].toInt(), g);
            QCOMPARE(s[1].metaType(), QMetaType::fromType<QString>());
            QCOMPARE(s[1].toString(), tekrar[g % 3]);
            QCOMPARE(s[2].toString(), u"KOD-%1"_s.arg(g));
            QCOMPARE(s[3].toString(), g <= 100 ? u"X"_s : u"Y%1"_s.arg(g % 11));
            QCOMPARE(s[4].isNull(), g % 7 == 0);
            if (g % 7)
                QCOMPARE(s[4].toString(), u"ÇÜ"_s);
            QCOMPARE(s[5].toString(), QString());
            QVERIFY(!s[5].isNull());
            QCOMPARE(s[6].toDouble(), g * 1.5);
            QCOMPARE(s[7].toDouble(), 12345678.91);
            QCOMPARE(s[8].metaType(), QMetaType::fromType<bool>());
            QCOMPARE(s[8].toBool(), g % 2 == 0);
        }
        // The cursor reads the same rows by name.
        QVERIFY(q.git(449));
        QCOMPARE(q.metin(u"TEKRAR"_s), tekrar[450 % 3]);
        QCOMPARE(q.metin(u"degisen"_s), u"Y%1"_s.arg(450 % 11));
        QVERIFY(q.bosDegerMi(u"bos_olabilir"_s) == (450 % 7 == 0));

        // A text taken from one row and changed leaves the rows that held the same text alone.
        QString alinan = satirlar.at(0).at(1).toString();
        alinan[0] = u'Z';
        QCOMPARE(satirlar.at(3).at(1).toString(), tekrar[1]);
        QCOMPARE(satirlar.at(0).at(1).toString(), tekrar[1]);
    }

    // One value of each type libpq's reader decodes itself, in a row of its own, against the value
    // it stands for: type, null, and the value exactly (a timestamptz as its instant, in local
    // time). kacisli reads the bytea in the server's old escape form.
    void turlerAynen_data()
    {
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<QVariant>("beklenen");
        QTest::addColumn<bool>("kacisli");
        const auto yerel = [](int y, int a, int g, int s, int d, int sn, int ms) {
            return QDateTime(QDate(y, a, g), QTime(s, d, sn, ms));
        };
        const auto utc = [](int y, int a, int g, int s, int d, int sn, int ms, int fark) {
            return QDateTime(QDate(y, a, g), QTime(s, d, sn, ms), Qt::OffsetFromUTC, fark).toLocalTime();
        };
        const auto row = [](const char *ad, const QString &ifade, const QVariant &beklenen,
                            bool kacisli = false) { QTest::newRow(ad) << ifade << beklenen << kacisli; };
        row("int2 lowest", u"(-32768)::int2"_s, -32768);
        row("int4 null", u"NULL::int4"_s, QVariant(QMetaType::fromType<int>()));
        row("int8 lowest", u"(-9223372036854775808)::int8"_s,
            QVariant(std::numeric_limits<qlonglong>::min()));
        row("xid above int", u"'4294967295'::xid"_s, -1);
        row("numeric 39 digits", u"123456789012345678901234567890.123456789::numeric"_s,
            123456789012345678901234567890.123456789);
        row("numeric negative tiny", u"(-0.000000000000000000001234)::numeric"_s,
            -0.000000000000000000001234);
        row("numeric(12,4) negative", u"(-98765.4321)::numeric(12, 4)"_s, -98765.4321);
        row("numeric null", u"NULL::numeric"_s, QVariant(QMetaType::fromType<double>()));
        row("float8 negative huge", u"(-1.5e300)::float8"_s, -1.5e300);
        row("bool true", u"true"_s, true);
        row("bool false", u"false"_s, false);
        row("bool null", u"NULL::bool"_s, QVariant(QMetaType::fromType<bool>()));
        row("date", u"'1999-12-31'::date"_s, QDate(1999, 12, 31));
        row("date null", u"NULL::date"_s, QVariant(QMetaType::fromType<QDate>()));
        row("time fraction", u"'07:08:09.5'::time"_s, QTime(7, 8, 9, 500));
        row("timetz", u"'07:08:09-03:30'::timetz"_s, QTime(7, 8, 9));
        row("timestamp", u"'2025-03-30 03:30:00'::timestamp"_s, yerel(2025, 3, 30, 3, 30, 0, 0));
        row("timestamp micro", u"'2025-01-02 03:04:05.678501'::timestamp"_s, yerel(2025, 1, 2, 3, 4, 5, 679));
        row("timestamp null", u"NULL::timestamp"_s, QVariant(QMetaType::fromType<QDateTime>()));
        row("timestamptz utc", u"'2025-01-02 03:04:05.25+00'::timestamptz"_s,
            utc(2025, 1, 2, 3, 4, 5, 250, 0));
        row("timestamptz west", u"'2024-07-01 23:59:59.999-09:30'::timestamptz"_s,
            utc(2024, 7, 1, 23, 59, 59, 999, -(9 * 3600 + 1800)));
        row("timestamptz whole", u"'1970-01-01 00:00:00+03'::timestamptz"_s,
            utc(1970, 1, 1, 0, 0, 0, 0, 3 * 3600));
        row("bytea hex", u"'\\x00ff7f80'::bytea"_s, QByteArray("\x00\xff\x7f\x80", 4));
        row("bytea long", u"decode(repeat('0aF1', 3000), 'hex')"_s, QByteArray("\x0a\xf1", 2).repeated(3000));
        row("bytea empty", u"''::bytea"_s, QByteArray(""));
        row("bytea null", u"NULL::bytea"_s, QVariant(QMetaType::fromType<QByteArray>()));
        row("bytea escape form", u"'\\x005c27ff'::bytea"_s, QByteArray("\x00\\'\xff", 4), true);
        row("text turkish", u"'İĞÜŞÖÇ ığüşöç'::text"_s, u"İĞÜŞÖÇ ığüşöç"_s);
        row("varchar null", u"NULL::varchar(20)"_s, QVariant(QMetaType::fromType<QString>()));
        row("char padded", u"'şu'::char(4)"_s, u"şu  "_s);
    }
    void turlerAynen()
    {
        QFETCH(QString, ifade);
        QFETCH(QVariant, beklenen);
        QFETCH(bool, kacisli);
        auto b = ac(false);
        if (kacisli) {
            Sorgu ayar(*b, u"SELECT set_config('bytea_output', 'escape', false)"_s);
            ayar.ac();
        }
        Sorgu q(*b, u"SELECT %1 AS d FROM generate_series(1, 3)"_s.arg(ifade));
        q.ac();
        QCOMPARE(q.satirSayisi(), 3);
        for (const QList<QVariant> &s : q.satirlar()) {
            const QVariant &d = s.at(0);
            QCOMPARE(d.metaType(), beklenen.metaType());
            QCOMPARE(d.isNull(), beklenen.isNull());
            if (beklenen.metaType() == QMetaType::fromType<double>()) {
                QCOMPARE(QString::number(d.toDouble(), 'g', 17),
                         QString::number(beklenen.toDouble(), 'g', 17));
            } else if (beklenen.metaType() == QMetaType::fromType<QDateTime>() && !beklenen.isNull()) {
                QCOMPARE(d.toDateTime(), beklenen.toDateTime());
                QCOMPARE(d.toDateTime().timeSpec(), Qt::LocalTime);
                QCOMPARE(d.toDateTime().time(), beklenen.toDateTime().time());
            } else {
                QCOMPARE(d, beklenen);
            }
        }
    }

    // A statement that asks for its rows in the server's binary form reads the same values as
    // from their text, with the same types; a column of a type read only from its text is refused
    // with an error, and the connection goes on.
    void ikiliSonuc_data()
    {
        QTest::addColumn<QString>("ifade");
        QTest::addColumn<bool>("okunur");
        const auto row = [](const char *ad, const QString &ifade, bool okunur = true) {
            QTest::newRow(ad) << ifade << okunur;
        };
        row("int2 lowest", u"(-32768)::int2"_s);
        row("int4 highest", u"2147483647::int4"_s);
        row("int4 null", u"NULL::int4"_s);
        row("int8 lowest", u"(-9223372036854775808)::int8"_s);
        row("float8 tenth", u"0.1::float8"_s);
        row("float8 negative huge", u"(-1.5e300)::float8"_s);
        row("float8 null", u"NULL::float8"_s);
        row("bool true", u"true"_s);
        row("bool null", u"NULL::bool"_s);
        row("text Turkish", u"'Işık Şöğüç İ'::text"_s);
        row("varchar trailing blank", u"'AB '::varchar(5)"_s);
        row("char padded", u"'ab'::char(4)"_s);
        row("text null", u"NULL::text"_s);
        row("bytea", u"'\\x00ff10'::bytea"_s);
        row("bytea empty", u"''::bytea"_s);
        row("numeric", u"1.5::numeric"_s, false);
        row("date", u"'1999-12-31'::date"_s, false);
        row("timestamp", u"'2025-03-30 03:30:00'::timestamp"_s, false);
        row("float4", u"0.1::float4"_s, false);
    }
    void ikiliSonuc()
    {
        QFETCH(QString, ifade);
        QFETCH(bool, okunur);
        auto b = ac(false);
        const QString metin = u"SELECT %1 AS d FROM generate_series(1, 3)"_s.arg(ifade);
        static constexpr Deyim ikili{qivDb, "ikili", u"", true};
        Sorgu q(*b, ikili, metin);
        if (!okunur) {
            QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, q.ac());
        } else {
            q.ac();
            Sorgu metinden(*b, metin);
            metinden.ac();
            QCOMPARE(q.alanlar().field(0).metaType(), metinden.alanlar().field(0).metaType());
            QCOMPARE(q.satirSayisi(), 3);
            QVERIFY(q.satirlar() == metinden.satirlar());
            QCOMPARE(q.satirlar().first().first().isNull(), metinden.satirlar().first().first().isNull());
        }
        Sorgu sonra(*b, u"SELECT 1"_s);
        sonra.ac();
        QCOMPARE(sonra.satirSayisi(), 1);
    }

    // Repeated texts are recognised by their bytes: texts that share a beginning, differ only in
    // a trailing space, a letter's accent or their length each keep their own value.
    void benzerMetinlerAyri()
    {
        auto b = ac(false);
        Sorgu q(*b, uR"(
            SELECT (ARRAY['AB', 'ABC', 'AB ', 'ÂB', 'AB', 'A', ''])[g % 7 + 1] AS m
              FROM generate_series(1, 300) AS g ORDER BY g)"_s);
        q.ac();
        const QStringList beklenen{u"AB"_s, u"ABC"_s, u"AB "_s, u"ÂB"_s, u"AB"_s, u"A"_s, QString()};
        QCOMPARE(q.satirSayisi(), 300);
        for (int g = 1; g <= 300; ++g)
            QCOMPARE(q.satirlar().at(g - 1).at(0).toString(), beklenen[g % 7]);
    }

    // The statements of a QPSQL connection read libpq's result themselves; they give every
    // column the type Qt's driver gave it (with QSql::LowPrecisionDouble) and the same values,
    // and a NULL is the null value of that type. The second row is all NULL.
    void qtSurucusuyleAyni()
    {
        const QString deyim = uR"(
            SELECT * FROM (VALUES
                (1::int2, (-2147483648)::int4, 9223372036854775807::int8, (-3)::int8, 1.5::float4,
                 0.1::float8, 1e-320::float8, 'Infinity'::float8, 12345678.91::numeric(18, 2),
                 'NaN'::numeric, true, '2024-02-29'::date, 'infinity'::date, '13:45:07.1234'::time,
                 '23:59:59.9999'::time, '2024-02-29 13:45:07.9996'::timestamp,
                 '2024-02-29 13:45:07.0015'::timestamp, '-infinity'::timestamp,
                 '2024-02-29 13:45:07.5+05:30'::timestamptz, '2024-02-29 23:59:59+03'::timestamptz,
                 '\x00ff275c'::bytea, ''::bytea, 'ab'::char(4), 'çğ'::varchar(5), 'ad'::name,
                 'ŞÜ'::text, ''::text, '1 day'::interval, 42::oid, '7'::xid, '{1,2}'::int[],
                 'e5c2e0a8-0d41-4a38-9d1f-55a1f0a2c8b1'::uuid),
                (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                 NULL, NULL, NULL, NULL)) AS t)"_s;
        QSqlRecord qtAlanlari;
        QList<QList<QVariant>> qtSatirlari;
        {
            QSqlDatabase db = m_tdb->openPsql(u"qt_okuma"_s);
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
            QVERIFY2(q.exec(deyim), qPrintable(q.lastError().text()));
            qtAlanlari = q.record();
            while (q.next()) {
                QList<QVariant> satir;
                for (int i = 0; i < qtAlanlari.count(); ++i)
                    satir << q.value(i);
                qtSatirlari << satir;
            }
        }
        QSqlDatabase::removeDatabase(u"qt_okuma"_s);

        auto b = ac(false);
        Sorgu q(*b, deyim);
        q.ac();
        QCOMPARE(q.satirSayisi(), 2);
        QCOMPARE(q.alanlar().count(), qtAlanlari.count());
        for (int i = 0; i < qtAlanlari.count(); ++i) {
            const QSqlField qt = qtAlanlari.field(i);
            const QSqlField f = q.alanlar().field(i);
            const QByteArray sutun = qt.name().toUtf8();
            QCOMPARE(f.name(), qt.name());
            QVERIFY2(f.metaType() == qt.metaType(), sutun.constData());
            for (int r = 0; r < 2; ++r) {
                const QVariant d = q.satirlar().at(r).at(i);
                const QVariant beklenen = qtSatirlari.at(r).at(i);
                const QByteArray yer = sutun + " row " + QByteArray::number(r);
                QVERIFY2(d.metaType() == f.metaType(), yer.constData());
                QCOMPARE(d.isNull(), beklenen.isNull());
                if (f.metaType() == QMetaType::fromType<double>()) // NaN too, and exactly
                    QCOMPARE(QString::number(d.toDouble(), 'g', 17),
                             QString::number(beklenen.toDouble(), 'g', 17));
                else // Qt's driver gives a positive int8 as qulonglong: compared as numbers
                    QVERIFY2(d == beklenen && d.toString() == beklenen.toString(), yer.constData());
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_SonucOkuma)
#include "tst_sonuc_okuma.moc"
