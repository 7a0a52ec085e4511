// Reading a result into memory, through QPSQL and through QODBC: a few hundred rows whose texts
// repeat in some columns and not in others, with nulls, empty texts, a flag, a double and an
// exact amount, compared value by value with what the server was asked to return; and a value
// of every type read through libpq, compared with what Qt's PostgreSQL driver reads.
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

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
