// The quantity, box and discount rules of the add-to-basket window.
#include "basket/SiparisEkleKurallari.h"
#include "session/TProgramUser.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace K = SiparisEkleKurallari;

// Drives the add-to-basket rules through data tables and direct calls, with no window and no
// database. The quantity and discount tables both end in the same check, denetle, each holding the
// other's inputs neutral so that a failing row points to one rule. Denetim is registered as a
// metatype because the tables store it in a column and fetch it back.
Q_DECLARE_METATYPE(K::Denetim)

class TestEkleKurallar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Quantity Q against the box K and the minimum M: the check, whether the box is proposed and
    // what "Evet" writes.
    void miktar_data()
    {
        QTest::addColumn<double>("q");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("m");
        QTest::addColumn<K::Denetim>("denetim");
        QTest::addColumn<bool>("koli");
        // Compared only in rows where the box is proposed; in the others the value has no effect.
        QTest::addColumn<double>("evet");

        QTest::newRow("K12 Q5 under half a box") << 5.0 << 12 << 1.0 << K::Denetim::Gecerli << false << 12.0;
        QTest::newRow("K12 Q6 half a box") << 6.0 << 12 << 1.0 << K::Denetim::Gecerli << true << 12.0;
        // Half a box is not measured on the remainder: 13 is only 1 past a full box, yet the box
        // is proposed and completes to 24.
        QTest::newRow("K12 Q13") << 13.0 << 12 << 1.0 << K::Denetim::Gecerli << true << 24.0;
        QTest::newRow("K12 Q12 one box") << 12.0 << 12 << 1.0 << K::Denetim::Gecerli << false << 12.0;
        QTest::newRow("K12 Q24 two boxes") << 24.0 << 12 << 1.0 << K::Denetim::Gecerli << false << 24.0;
        QTest::newRow("K1 no box") << 7.0 << 1 << 1.0 << K::Denetim::Gecerli << false << 7.0;
        // A box size of 0 proposes nothing, just like 1, so the minimum decides alone: 10 is a
        // multiple of 5, 12 is not.
        QTest::newRow("M5 Q10") << 10.0 << 0 << 5.0 << K::Denetim::Gecerli << false << 10.0;
        QTest::newRow("M5 Q12") << 12.0 << 0 << 5.0 << K::Denetim::KatDegil << false << 12.0;
        QTest::newRow("M1 Q7") << 7.0 << 0 << 1.0 << K::Denetim::Gecerli << false << 7.0;
        QTest::newRow("M0 counts as 1") << 7.0 << 0 << 0.0 << K::Denetim::Gecerli << false << 7.0;
        QTest::newRow("M negative counts as 1") << 3.0 << 0 << -4.0 << K::Denetim::Gecerli << false << 3.0;
        QTest::newRow("Q0") << 0.0 << 12 << 1.0 << K::Denetim::MiktarYok << false << 0.0;
        QTest::newRow("Q negative") << -6.0 << 12 << 1.0 << K::Denetim::MiktarYok << false << 0.0;
    }
    void miktar()
    {
        QFETCH(double, q);
        QFETCH(int, k);
        QFETCH(double, m);
        QFETCH(K::Denetim, denetim);
        QFETCH(bool, koli);
        QFETCH(double, evet);
        // A discount of 0 for a user without the limit keeps the discount rule out of the result.
        QCOMPARE(K::denetle(q, m, 0, 0, false), denetim);
        QCOMPARE(K::koliOnerisi(q, k), koli);
        if (koli)
            QCOMPARE(K::koliyeTamamla(q, k), evet);
    }

    // The extra discount limit binds only a user with the limit; the text names the limit.
    void iskontoSiniri_data()
    {
        QTest::addColumn<double>("isk");
        QTest::addColumn<int>("kisit");
        QTest::addColumn<bool>("sinirli");
        QTest::addColumn<K::Denetim>("denetim");
        QTest::newRow("12 over 10") << 12.0 << 10 << true << K::Denetim::IskontoFazla;
        QTest::newRow("10 at 10") << 10.0 << 10 << true << K::Denetim::Gecerli;
        QTest::newRow("no limit for this user") << 12.0 << 10 << false << K::Denetim::Gecerli;
        // For a limited user 0 means no discount at all, not "no limit", so even 0.5 is too much.
        QTest::newRow("stock allows none") << 0.5 << 0 << true << K::Denetim::IskontoFazla;
    }
    void iskontoSiniri()
    {
        QFETCH(double, isk);
        QFETCH(int, kisit);
        QFETCH(bool, sinirli);
        QFETCH(K::Denetim, denetim);
        // Quantity 6 with minimum 1 passes the quantity rules, leaving the discount to decide.
        QCOMPARE(K::denetle(6, 1, isk, kisit, sinirli), denetim);
        QCOMPARE(K::iskontoMesaji(10), u"En Fazla Yapabileceğiniz iskonto 10 dır."_s);
    }

    // The discount and price boxes follow each other with rounding half to even; a net price of
    // 0 leaves the discount alone.
    void fiyatIskonto()
    {
        QCOMPARE(K::iskontoluFiyat(200, 12.5), 175.0);
        // A tie goes to the even digit: 2.345 falls to 2.34 while 2.355 rises to 2.36. Rounding
        // half up would give 2.35 for the first.
        QCOMPARE(K::yuvarla2(2.345), 2.34);
        QCOMPARE(K::yuvarla2(2.355), 2.36);
        QCOMPARE(K::fiyattanIskonto(200, 175).value(), 12.5);
        // (30 - 20) / 30 is 33.333... percent, cut to two decimals.
        QCOMPARE(K::fiyattanIskonto(30, 20).value(), 33.33);
        QVERIFY(!K::fiyattanIskonto(0, 20).has_value());
    }

    // Who may give the extra discount, and whose mark the line carries.
    void kullanici()
    {
        TProgramUser plasiyer;
        plasiyer.Plasiyermi = u"E"_s;
        plasiyer.PlasiyerKodu = u"P01"_s;
        plasiyer.CariKodu = u"B0001"_s;
        plasiyer.CepIsk = true;
        TProgramUser musteri;
        musteri.Plasiyermi = u"H"_s;
        musteri.CariKodu = u"B0001"_s;
        // The customer has the same permission flag as the salesman, so the refusal below comes
        // from Plasiyermi alone.
        musteri.CepIsk = true;
        QVERIFY(K::cepIskGoster(plasiyer, 10));
        QVERIFY(!K::cepIskGoster(plasiyer, 0));
        QVERIFY(!K::cepIskGoster(musteri, 10));
        // Both users carry the same CariKodu; the salesman's line is still marked with
        // PlasiyerKodu.
        QCOMPARE(plasiyer.KayitId(), u"P01"_s);
        QCOMPARE(musteri.KayitId(), u"B0001"_s);
    }
};

QTEST_APPLESS_MAIN(TestEkleKurallar)
#include "tst_ekle_kurallar.moc"
