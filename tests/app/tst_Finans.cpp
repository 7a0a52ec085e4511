// The finance area through the real main window of a customer installation against the reference
// database: with the statement password on, "Finans" asks for the password once per visit of the
// area (not at each page switch inside it), a wrong password keeps the prompt, cancelling returns
// to the search page, and the statement shows the customer's balance as the customer guide has it.

#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "config/ProgramKlasoru.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/FinansCalismaSayfasi.h"
#include "finance/TfrmNetsisSifre.h"
#include "session/TfrmGirisEkrani.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"
#include "support/TUygulama.h"

#include <cmath>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class tst_Finans : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private Q_SLOTS:
    void initTestCase()
    {
        m_db = std::make_unique<TestDatabase>();
        m_db->execAdmin(u"UPDATE tb_ayarlar SET hdokum_ispassword = true"_s);
    }

    void cleanupTestCase()
    {
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    void sifreZiyaretBasina()
    {
        auto klasor = AnaPencereOrtami::kurulum(*m_db, u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        QStringList sifreler; // the passwords the prompt is given, in turn; none left: cancel
        int sorulan = 0;
        y.modalIsleyici = [&](QDialog *p) {
            if (auto *g = qobject_cast<TfrmGirisEkrani *>(p)) {
                g->edtKullaniciKodu->setText(u"B0001"_s);
                g->edtKullaniciSifre->setText(u"bayi1"_s);
                g->btnEvet->click();
                return g->result();
            }
            if (auto *s = qobject_cast<TfrmNetsisSifre *>(p)) {
                ++sorulan;
                while (!sifreler.isEmpty() && s->result() != QDialog::Accepted) {
                    s->edtSifre->setText(sifreler.takeFirst());
                    s->btnTamam->click();
                }
                if (s->result() != QDialog::Accepted)
                    s->reject();
                return s->result();
            }
            p->reject();
            return p->result();
        };
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(AnaPencereOrtami::baslat(ana));
        auto *btnFinans = ana->findChild<QToolButton *>(u"btnFinans"_s);
        auto *pgcFinans = ana->findChild<QTabWidget *>(u"pgcFinans"_s);
        auto *alan = ana->findChild<QStackedWidget *>(u"pgcWorkArea"_s);
        QWidget *tabFinans = ana->findChild<QWidget *>(u"tabFinans"_s);
        QWidget *tabCari = ana->findChild<QWidget *>(u"tabCariHareket"_s);
        QWidget *tabEvrak = ana->findChild<QWidget *>(u"tabEvrakListesi"_s);
        QVERIFY(btnFinans && pgcFinans && alan && tabCari && tabEvrak);

        // A wrong password first: the prompt stays with the message, then the right one opens.
        sifreler = {u"yanlis"_s, u"bayi1"_s};
        btnFinans->click();
        QCOMPARE(sorulan, 1);
        QCOMPARE(y.sonUyari(), u"Gridiğiniz bilgiler yanlış tekrar deneyiniz.."_s);
        QCOMPARE(alan->currentWidget(), tabFinans);
        QCOMPARE(pgcFinans->currentWidget(), tabCari);
        // Moving inside the area asks nothing again.
        pgcFinans->setCurrentWidget(tabEvrak);
        pgcFinans->setCurrentWidget(tabCari);
        QCOMPARE(sorulan, 1);
        // The statement: its balance is the one of the customer guide.
        CariHareketSayfasi *cari = ana->calismaSayfasi<FinansCalismaSayfasi>()->cariHareket();
        cari->btnCariHesapClick();
        const double bakiye =
            m_db->adminDeger(u"SELECT bakiye FROM vw_caribakiye WHERE cari_kod = 'B0001'"_s).toDouble();
        QCOMPARE(cari->toplam().bakiye(), std::round(bakiye * 100) / 100);
        QCOMPARE(cari->grpBakiye->title(), bakiye > 0 ? u"Borç Bakiye"_s : u"Alacak Bakiye"_s);

        // Leaving the area and coming back asks again; cancelling returns to the search page.
        ana->findChild<QToolButton *>(u"btnArama"_s)->click();
        btnFinans->click();
        QCOMPARE(sorulan, 2);
        QCOMPARE(alan->currentWidget(), ana->findChild<QWidget *>(u"tabArama"_s));
        QVERIFY(ana->findChild<QToolButton *>(u"btnArama"_s)->isChecked());
        ana->programiBitir();
    }
};

// The program's own application object: errors of slots reach the error handler through it.
int main(int argc, char **argv)
{
    TUygulama uygulama(argc, argv);
    tst_Finans test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Finans.moc"
