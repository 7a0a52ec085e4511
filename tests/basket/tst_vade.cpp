// The due-date calculator: the weighted average days and due date of a list of payments, and the
// window driven by keyboard on the offscreen platform.
#include "basket/TfrmVadeHesap.h"
#include "basket/VadeHesabi.h"
#include "support/KayitliYanitlayici.h"

#include <cmath>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
// A payment as the tests write it: a plain date without a time. The calculator itself takes a date
// and time, so hesapla() converts each entry.
struct Odeme
{
    QDate vade;
    double tutar;
};
using Odemeler = QList<Odeme>;

// The dates most tests share. Counted from 1 March the other two lie 30 and 60 days ahead, which
// are the factors behind the expected W values below.
const QDate k1Mart(2026, 3, 1);
const QDate k31Mart(2026, 3, 31);
const QDate k30Nisan(2026, 4, 30);

// Builds a calculator by entering the payments in the order given. The order matters to the rows,
// because each row holds the average up to itself, though not to the final T and W. Whether an
// entry was accepted is not looked at here, so a list may contain amounts that are refused.
VadeHesabi hesapla(QDate baz, const Odemeler &odemeler)
{
    VadeHesabi h(baz);
    for (const Odeme &o : odemeler)
        h.odemeEkle(o.vade.startOfDay(), o.tutar);
    return h;
}

// Collects the day count of each row. This is the rounded average of all payments up to that row,
// not the row's own distance from the base: payments due after 30 and 60 days give 30 and 52, not
// 30 and 60.
QList<int> gunler(const VadeHesabi &h)
{
    QList<int> g;
    for (const VadeSatiri &s : h.qryVade())
        g.append(s.VD_GUN);
    return g;
}

// Reads a grid row as displayed, column by column, so that number and date formatting is tested
// along with the values. Each cell of the row must already have an item, since item() returns null
// for an unset cell.
QStringList satirMetni(const QTableWidget *grd, int satir)
{
    QStringList m;
    for (int k = 0; k < grd->columnCount(); ++k)
        m.append(grd->item(satir, k)->text());
    return m;
}
} // namespace

// Checks the calculation directly on VadeHesabi first, then the same figures through the window.
// The slots share no members: each builds its own calculator or window, so they can run alone or
// in any order. Slots ending in _data supply the rows for the slot of the same name.
class TestVade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a base date, the payments and the expected result. W is the sum of amount
    // times days from the base, T the sum of amounts, and the average due date is the base plus W
    // / T rounded to whole days.
    void hesap_data()
    {
        QTest::addColumn<QDate>("baz");
        QTest::addColumn<Odemeler>("odemeler");
        QTest::addColumn<QList<int>>("beklenenGunler");
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("W");
        QTest::addColumn<QDate>("ortVade");

        // W = 1000 x 30 + 3000 x 60 = 210000 and T = 4000, so the average is 52.5 days. The half
        // goes to the even number 52, and 1 March plus 52 days is 22 April; rounding halves up
        // would give 23 April.
        QTest::newRow("example: 52.5 to 52")
            << k1Mart << Odemeler{{k31Mart, 1000}, {k30Nisan, 3000}} << QList<int>{30, 52} << 4000.0
            << 210000.0 << QDate(2026, 4, 22);
        // Days before the base count as negative: W = 1000 x -10 + 1000 x 30 = 20000 over 2000
        // gives 10 days.
        QTest::newRow("due before base") << k1Mart << Odemeler{{QDate(2026, 2, 19), 1000}, {k31Mart, 1000}}
                                         << QList<int>{-10, 10} << 2000.0 << 20000.0 << QDate(2026, 3, 11);
        QTest::newRow("only before base") << k1Mart << Odemeler{{QDate(2026, 2, 21), 500}} << QList<int>{-8}
                                          << 500.0 << -4000.0 << QDate(2026, 2, 21);
        // Together with the next row this separates rounding to even from rounding up or down: 1.5
        // goes up to 2 while 2.5 goes down to 2.
        QTest::newRow("1.5 to 2") << k1Mart << Odemeler{{k1Mart.addDays(1), 1}, {k1Mart.addDays(2), 1}}
                                  << QList<int>{1, 2} << 2.0 << 3.0 << k1Mart.addDays(2);
        QTest::newRow("2.5 to 2") << k1Mart << Odemeler{{k1Mart.addDays(2), 1}, {k1Mart.addDays(3), 1}}
                                  << QList<int>{2, 2} << 2.0 << 5.0 << k1Mart.addDays(2);
        QTest::newRow("-2.5 to -2") << k1Mart << Odemeler{{k1Mart.addDays(-2), 1}, {k1Mart.addDays(-3), 1}}
                                    << QList<int>{-2, -2} << 2.0 << -5.0 << k1Mart.addDays(-2);
        // Skipped amounts are placed both before and between the accepted ones, so the expected
        // figures are those of the first row; a skipped payment must leave no row and no trace in
        // T or W.
        QTest::newRow("amount 0 and below skipped")
            << k1Mart << Odemeler{{k31Mart, 0}, {k31Mart, 1000}, {k30Nisan, -50}, {k30Nisan, 3000}}
            << QList<int>{30, 52} << 4000.0 << 210000.0 << QDate(2026, 4, 22);
    }
    void hesap()
    {
        QFETCH(QDate, baz);
        QFETCH(Odemeler, odemeler);
        QFETCH(QList<int>, beklenenGunler);
        QFETCH(double, T);
        QFETCH(double, W);
        QFETCH(QDate, ortVade);

        const VadeHesabi h = hesapla(baz, odemeler);
        QCOMPARE(gunler(h), beklenenGunler);
        QCOMPARE(h.T(), T);
        QCOMPARE(h.W(), W);
        const VadeSatiri &son = h.qryVade().last();
        // The last row's running total and average date must agree with the totals of the whole
        // list.
        QCOMPARE(son.VD_TOPLAM, T);
        QCOMPARE(son.VD_ORTVADE, ortVade);
        // Running numbers without gaps: a refused amount takes no number.
        for (int i = 0; i < h.qryVade().size(); ++i)
            QCOMPARE(h.qryVade()[i].INC_KEYNO, i + 1);
        // The counter holds the last number given. It equals the number of rows here only because
        // nothing has been deleted.
        QCOMPARE(h.sayac(), h.qryVade().size());
    }

    void refused()
    {
        VadeHesabi h(k1Mart);
        QVERIFY(!h.odemeEkle(k31Mart.startOfDay(), 0));
        QVERIFY(!h.odemeEkle(k31Mart.startOfDay(), -1));
        // NaN needs its own case: every ordered comparison with it is false, so a test such as
        // "amount <= 0" would let it through, and once added it would turn T and W into NaN for
        // good.
        QVERIFY(!h.odemeEkle(k31Mart.startOfDay(), std::nan("")));
        QVERIFY(!h.odemeEkle(QDateTime(), 100));
        // After four refusals the calculator must be as new, including the counter.
        QVERIFY(h.bosMu());
        QCOMPARE(h.T(), 0.0);
        QCOMPARE(h.sayac(), 0);
    }

    // The base is a date and the due value a date with time; the difference is in whole days, with
    // a remaining part of a day cut off toward zero.
    void gunFarki_data()
    {
        QTest::addColumn<QDateTime>("vade");
        QTest::addColumn<int>("gun");
        // A fixed zone makes the clock change happen whatever zone the test machine uses. Only
        // 1439 hours pass between the two midnights there, so dividing elapsed time by 24 hours
        // and cutting would give 59.
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("same day") << k1Mart.startOfDay() << 0;
        QTest::newRow("fraction cut") << QDateTime(k31Mart, QTime(23, 59)) << 30;
        QTest::newRow("earlier") << QDateTime(QDate(2026, 2, 19), QTime(0, 0)) << -10;
        // Half a day before the base is no whole day before it.
        QTest::newRow("earlier fraction toward zero") << QDateTime(QDate(2026, 2, 28), QTime(12, 0)) << 0;
        QTest::newRow("earlier by 1.5 days") << QDateTime(QDate(2026, 2, 27), QTime(12, 0)) << -1;
        // Clocks go forward on 29 March: still 60 calendar days.
        QTest::newRow("over a clock change") << QDateTime(k30Nisan, QTime(0, 0), berlin) << 60;
    }
    void gunFarki()
    {
        QFETCH(QDateTime, vade);
        QFETCH(int, gun);
        QCOMPARE(VadeHesabi::gunFarki(k1Mart, vade), gun);
    }

    // Exact halves go to the even neighbour, on both sides of zero. The values just beside 2.5
    // show that only an exact half is treated this way: 2.4999 gives 2 and 2.5001 gives 3.
    void yuvarla_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<int>("sonuc");
        const QList<std::pair<double, int>> tablo = {{0.5, 0},    {1.5, 2},      {2.5, 2},   {52.5, 52},
                                                     {-0.5, 0},   {-1.5, -2},    {-2.5, -2}, {2.4999, 2},
                                                     {2.5001, 3}, {-2.5001, -3}, {7.0, 7}};
        for (const auto &[d, s] : tablo)
            QTest::addRow("%g", d) << d << s;
    }
    void yuvarla()
    {
        QFETCH(double, deger);
        QFETCH(int, sonuc);
        QCOMPARE(VadeHesabi::yuvarla(deger), sonuc);
    }

    void bazDegisimi()
    {
        VadeHesabi h = hesapla(k1Mart, {{k31Mart, 1000}, {k30Nisan, 3000}});
        // From 1 April: -1 and 29 days, W = 86,000, 21.5 to 22 days.
        h.bazTarihiDegistir(QDate(2026, 4, 1));
        // Both rows are recalculated, not just the last. The amounts stay, so T is unchanged while
        // W is built anew from -1 x 1000 + 29 x 3000.
        QCOMPARE(gunler(h), (QList<int>{-1, 22}));
        QCOMPARE(h.W(), 86000.0);
        QCOMPARE(h.T(), 4000.0);
        QCOMPARE(h.qryVade().last().VD_ORTVADE, QDate(2026, 4, 23));
        QCOMPARE(h.qryVade().first().VD_ORTVADE, k31Mart);
    }

    // Rows are named by position, counted from 0. The remaining rows keep their running numbers,
    // but their averages are recalculated as if the deleted payment had never been entered.
    void satirSil_data()
    {
        QTest::addColumn<QList<int>>("silinecek");
        QTest::addColumn<QList<int>>("kalanNumaralar");
        QTest::addColumn<QList<int>>("beklenenGunler");
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("W");
        // Without the first payment the averages start again at 60, then (3000 x 60 + 1000 x 20) /
        // 4000 = 50.
        QTest::newRow("first") << QList<int>{0} << QList<int>{2, 3} << QList<int>{60, 50} << 4000.0
                               << 200000.0;
        QTest::newRow("last") << QList<int>{2} << QList<int>{1, 2} << QList<int>{30, 52} << 4000.0
                              << 210000.0;
        // The row before the deleted one stays at 30; the one after it becomes (30000 + 20000) /
        // 2000 = 25.
        QTest::newRow("middle") << QList<int>{1} << QList<int>{1, 3} << QList<int>{30, 25} << 2000.0
                                << 50000.0;
        // Deleted from the end, because each deletion shifts the positions of the rows behind it.
        QTest::newRow("all") << QList<int>{2, 1, 0} << QList<int>{} << QList<int>{} << 0.0 << 0.0;
        // One past the end and a negative position: both are refused and all three rows stay, with
        // 230000 / 5000 = 46 as the last average.
        QTest::newRow("no such row") << QList<int>{3, -1} << QList<int>{1, 2, 3} << QList<int>{30, 52, 46}
                                     << 5000.0 << 230000.0;
    }
    void satirSil()
    {
        QFETCH(QList<int>, silinecek);
        QFETCH(QList<int>, kalanNumaralar);
        QFETCH(QList<int>, beklenenGunler);
        QFETCH(double, T);
        QFETCH(double, W);

        // 30, 60 and 20 days from 1 March.
        VadeHesabi h = hesapla(k1Mart, {{k31Mart, 1000}, {k30Nisan, 3000}, {QDate(2026, 3, 21), 1000}});
        for (int sira : silinecek)
            QCOMPARE(h.satirSil(sira), sira >= 0 && sira < h.qryVade().size());
        QList<int> numaralar;
        for (const VadeSatiri &s : h.qryVade())
            numaralar.append(s.INC_KEYNO);
        QCOMPARE(numaralar, kalanNumaralar);
        QCOMPARE(gunler(h), beklenenGunler);
        QCOMPARE(h.T(), T);
        QCOMPARE(h.W(), W);
        // The running number goes on after a delete and after emptying.
        h.temizle();
        QVERIFY(h.bosMu());
        // QCOMPARE compares doubles relative to their size, so against 0.0 only an exact zero
        // passes; a rounding remainder left in the totals would fail.
        QCOMPARE(h.T(), 0.0);
        QCOMPARE(h.W(), 0.0);
        QCOMPARE(h.odemeEkle(k31Mart.startOfDay(), 10)->INC_KEYNO, 4);
    }

    // The window, typed into as a user does.
    void pencere()
    {
        TfrmVadeHesap f;
        f.show();
        f.activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.windowTitle(), u"Vade Tarihi Hesaplama"_s);
        const QDate bugun = QDate::currentDate();
        QCOMPARE(f.dtBAZ->date(), bugun);
        QCOMPARE(f.dtVade->date(), bugun);
        QCOMPARE(f.numTutar->text(), u"0,00"_s);
        QCOMPARE(QApplication::focusWidget(), f.dtBAZ);
        QStringList basliklar;
        for (int k = 0; k < f.grdVade->columnCount(); ++k)
            basliklar.append(f.grdVade->horizontalHeaderItem(k)->text());
        QCOMPARE(basliklar,
                 (QStringList{u"Vade Tarihi"_s, u"Tutar"_s, u"Toplam"_s, u"Gün"_s, u"Adat Tarihi"_s}));

        // Enter moves on; leaving the amount box with 0 adds nothing but locks the base date.
        f.dtBAZ->setDate(k1Mart);
        QTest::keyClick(f.dtBAZ, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.dtVade);
        // The Enter key of the number pad is a different key code from Return, so both are tried.
        QTest::keyClick(f.dtVade, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), f.numTutar);
        QTest::keyClick(f.numTutar, Qt::Key_Tab);
        QCOMPARE(f.grdVade->rowCount(), 0);
        QVERIFY(!f.dtBAZ->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.dtVade);

        // Enters one payment and leaves the amount box with the given key, which is what triggers
        // the entry. The date is set directly, but the amount is typed so that its parsing is
        // tested; selectAll() makes the typing replace the old text.
        auto odemeGir = [&f](QDate vade, const QString &tutar, Qt::Key ayrilis) {
            f.dtVade->setDate(vade);
            f.numTutar->setFocus();
            f.numTutar->selectAll();
            QTest::keyClicks(f.numTutar, tutar);
            QTest::keyClick(f.numTutar, ayrilis);
        };
        // After an accepted entry the window is ready for the next one: due date back to today,
        // amount back to 0, focus on the due date.
        odemeGir(k31Mart, u"1000"_s, Qt::Key_Tab);
        QCOMPARE(f.grdVade->rowCount(), 1);
        QCOMPARE(QApplication::focusWidget(), f.dtVade);
        QCOMPARE(f.dtVade->date(), bugun);
        QCOMPARE(f.numTutar->value(), 0.0);
        odemeGir(k30Nisan, u"3.000,00"_s, Qt::Key_Return);
        QCOMPARE(f.grdVade->rowCount(), 2);
        QCOMPARE(f.numToplam->text(), u"4.000,00"_s);
        QCOMPARE(f.numOrtGun->text(), u"52"_s);
        QCOMPARE(f.dtOrtVade->date(), QDate(2026, 4, 22));
        QCOMPARE(satirMetni(f.grdVade, 0),
                 (QStringList{u"31.03.2026"_s, u"1.000,00"_s, u"1.000,00"_s, u"30"_s, u"31.03.2026"_s}));
        QCOMPARE(satirMetni(f.grdVade, 1),
                 (QStringList{u"30.04.2026"_s, u"3.000,00"_s, u"4.000,00"_s, u"52"_s, u"22.04.2026"_s}));
        QCOMPARE(f.dtOrtVade->text(), u"22.04.2026"_s);

        // Leaving a result box is an entry too: with the amount at 0 it adds nothing.
        f.numToplam->setFocus();
        QTest::keyClick(f.numToplam, Qt::Key_Tab);
        QCOMPARE(f.grdVade->rowCount(), 2);
        QCOMPARE(QApplication::focusWidget(), f.dtVade);

        // A decimal amount typed the Turkish way, then taken out again.
        odemeGir(k30Nisan, u"1.234,5"_s, Qt::Key_Tab);
        // The dot groups thousands and the comma marks decimals. The stored value is checked as
        // well as the text, since a wrong reading such as 1.234 would otherwise be harder to spot.
        QCOMPARE(f.hesap().qryVade().last().VD_TUTAR, 1234.5);
        QCOMPARE(f.numToplam->text(), u"5.234,50"_s);
        // The delete action works on the current row, so the row is chosen first.
        f.grdVade->setCurrentCell(2, 0);
        f.mnSatirSil->trigger();
        QCOMPARE(f.numToplam->text(), u"4.000,00"_s);

        // A new base date: locked again on leaving it, every row counted from it.
        QTest::mouseClick(f.btnAdatDegistir, Qt::LeftButton);
        QVERIFY(f.dtBAZ->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.dtBAZ);
        f.dtBAZ->setDate(QDate(2026, 4, 1));
        QTest::keyClick(f.dtBAZ, Qt::Key_Return);
        QVERIFY(!f.dtBAZ->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.dtVade);
        QCOMPARE(f.grdVade->item(0, 3)->text(), u"-1"_s);
        QCOMPARE(f.numOrtGun->text(), u"22"_s);
        QCOMPARE(f.dtOrtVade->date(), QDate(2026, 4, 23));

        // Deleting the first row, then the last one left.
        f.grdVade->setCurrentCell(0, 0);
        f.mnSatirSil->trigger();
        QCOMPARE(f.grdVade->rowCount(), 1);
        QCOMPARE(f.numToplam->text(), u"3.000,00"_s);
        // Only the payment of 30 April is left, 29 days after the new base of 1 April.
        QCOMPARE(f.numOrtGun->text(), u"29"_s);
        f.grdVade->setCurrentCell(0, 0);
        f.mnSatirSil->trigger();
        QCOMPARE(f.grdVade->rowCount(), 0);
        QCOMPARE(f.numToplam->text(), u"0,00"_s);
        QCOMPARE(f.numOrtGun->text(), u"0"_s);
        // With no rows left the average is 0 days, so the average due date falls back to the base
        // date.
        QCOMPARE(f.dtOrtVade->date(), QDate(2026, 4, 1));

        // "Temizle" unlocks the base date; the running number goes on.
        odemeGir(k30Nisan, u"-250"_s, Qt::Key_Tab);
        QCOMPARE(f.grdVade->rowCount(), 0);
        odemeGir(k30Nisan, u"250"_s, Qt::Key_Tab);
        QCOMPARE(f.grdVade->rowCount(), 1);
        QTest::mouseClick(f.btnTemizle, Qt::LeftButton);
        QCOMPARE(f.grdVade->rowCount(), 0);
        QVERIFY(f.dtBAZ->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.dtBAZ);
        QCOMPARE(f.numToplam->value(), 0.0);
        QCOMPARE(f.dtOrtVade->date(), bugun);
        f.dtBAZ->setDate(bugun);
        odemeGir(bugun, u"10"_s, Qt::Key_Tab);
        // Numbers 1 to 3 went to 1000, 3000 and 1234.5, and 4 to the 250; the refused -250 took
        // none, and neither deleting nor clearing set the counter back.
        QCOMPARE(f.hesap().qryVade().last().INC_KEYNO, 5);
        QCOMPARE(f.numOrtGun->text(), u"0"_s);

        // Enter on a focused button presses it.
        f.btnKapat->setFocus();
        QTest::keyClick(f.btnKapat, Qt::Key_Return);
        QVERIFY(!f.isVisible());
    }

    void negativeFormat()
    {
        TfrmVadeHesap f;
        // The box must accept negative values for this to hold. The third decimal is rounded away
        // in the text.
        f.numTutar->setValue(-1234567.891);
        QCOMPARE(f.numTutar->text(), u"-1.234.567,89"_s);
        f.numOrtGun->setValue(-1500);
        QCOMPARE(f.numOrtGun->text(), u"-1.500"_s);
    }

    void goster()
    {
        KayitliYanitlayici yanit;
        QString baslik;
        // Stands in for the user when the modal window opens: it notes the title while the window
        // still exists and returns the result of a cancelled dialog.
        yanit.modalIsleyici = [&baslik](QDialog *d) {
            baslik = d->windowTitle();
            return int(QDialog::Rejected);
        };
        TfrmVadeHesap::Goster(nullptr);
        QCOMPARE(yanit.modallar, QStringList{u"TfrmVadeHesap"_s});
        QCOMPARE(baslik, u"Vade Tarihi Hesaplama"_s);
    }
};

QTEST_MAIN(TestVade)
#include "tst_vade.moc"
