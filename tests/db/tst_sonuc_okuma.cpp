// Reading a result into memory, through QPSQL and through QODBC: a few hundred rows whose texts
// repeat in some columns and not in others, with nulls, empty texts, a flag, a double and an
// exact amount, compared value by value with what the server was asked to return.
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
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
};

QTEST_GUILESS_MAIN(tst_SonucOkuma)
#include "tst_sonuc_okuma.moc"
