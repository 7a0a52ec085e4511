// The equivalents of a found product through the real main window against the reference
// database: with MUADIL_AYRIEKRAN set "Muadillerini Göster" opens "Muadil", whose add button puts
// the product into the basket through the basket's own add; without it the group replaces the
// result list as a new search and the earlier criteria are gone.

#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "basket/SepetCalismaSayfasi.h"
#include "basket/SepetModeli.h"
#include "basket/SepetSayfasi.h"
#include "catalogue/AramaCalismaSayfasi.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/TfrmMuadilSiparis.h"
#include "config/ProgramKlasoru.h"
#include "session/TfrmGirisEkrani.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"
#include "support/TUygulama.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Made by the superuser: a group of two products that only their codes find.
const QString kFikstur = uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif,
                          br1_payda, muadilid)
VALUES ('MDLAPP-1', 'UYGULAMA MUADİL BİR', 'MDLMARKA', 'MDL', 100, 0, 20, true, 1, 778001),
       ('MDLAPP-2', 'UYGULAMA MUADİL İKİ', 'MDLMARKA', 'MDL', 120, 0, 20, true, 2, 778001)
ON CONFLICT DO NOTHING;
DELETE FROM tb_sepet WHERE cari_kodu = 'B0001';
)SQL"_s;

} // namespace

// Both data rows share one database, filled once. Each run writes the setting, empties the
// customer's basket and builds its own main window, so neither row depends on what the other left
// behind.
class tst_Muadil : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

private Q_SLOTS:
    void initTestCase()
    {
        m_db = std::make_unique<TestDatabase>();
        // Running the script again is harmless: products already there are skipped by the conflict
        // clause and keep their values.
        m_db->execAdmin(kFikstur);
    }
    void cleanupTestCase()
    {
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    // The flag is both the setting written to the database and the choice of which half of the
    // checks runs.
    void muadillerinGoster_data()
    {
        QTest::addColumn<bool>("ayriEkran");
        QTest::newRow("MUADIL_AYRIEKRAN set: the window") << true;
        QTest::newRow("MUADIL_AYRIEKRAN not set: the search") << false;
    }
    void muadillerinGoster()
    {
        QFETCH(bool, ayriEkran);
        // Must come before the main window starts. A leftover basket line would upset the count of
        // one row expected on the basket page.
        m_db->execAdmin(
            u"UPDATE tb_ayarlar SET muadil_ayriekran = %1; DELETE FROM tb_sepet WHERE cari_kodu = 'B0001'"_s
                .arg(ayriEkran ? u"true"_s : u"false"_s));
        auto klasor = AnaPencereOrtami::kurulum(*m_db, u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        QStringList pencereSatirlari;
        int miktar = 4;
        // Stands in for the user at every modal dialog, so it is set before the main window
        // starts. The list and the quantity are captured by reference, which lets the test clear
        // one and change the other between two openings of the window.
        y.modalIsleyici = [&pencereSatirlari, &miktar](QDialog *p) {
            if (auto *g = qobject_cast<TfrmGirisEkrani *>(p)) {
                g->edtKullaniciKodu->setText(u"B0001"_s);
                g->edtKullaniciSifre->setText(u"bayi1"_s);
                g->btnEvet->click();
                return g->result();
            }
            if (auto *m = qobject_cast<TfrmMuadilSiparis *>(p)) {
                m->show();
                for (int r = 0; r < m->satirSayisi(); ++r)
                    pencereSatirlari << m->hucreMetni(r, TfrmMuadilSiparis::kStokKodu);
                // The list is filled in row order from empty, so the position of a code is also
                // its row in the window. If the code is missing, nothing is added and the quantity
                // check later fails.
                const int r = pencereSatirlari.indexOf(u"MDLAPP-2"_s);
                if (r >= 0) {
                    m->setMiktar(r, miktar);
                    m->btnEkleClick(r);
                }
                return m->result();
            }
            // A dialog the test does not expect is rejected, so it cannot hold up the run.
            p->reject();
            return p->result();
        };
        // Declared after the folder and the handler, so it is destroyed before them.
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(AnaPencereOrtami::baslat(ana));
        AramaSayfasi *sayfa = ana->calismaSayfasi<AramaCalismaSayfasi>()->sayfa();
        AramaPaneli *panel = sayfa->panel();
        SonucIzgarasi *izgara = sayfa->izgara();
        panel->edtHizliArama->setText(u"MDLAPP-1"_s);
        panel->actBulExecute();
        // The pointer is kept across the menu action, so the checks below read what the result
        // list holds by then.
        const SonucModeli *m = izgara->sonucModeli();
        QCOMPARE(m->rowCount(), 1);
        // The product's row is made current before the menu action is checked and triggered.
        izgara->setCurrentIndex(m->index(0, 1));
        QVERIFY(izgara->mmMuadilleriniGoster->isEnabled());
        izgara->mmMuadilleriniGoster->trigger();
        if (ayriEkran) {
            // The window lists the whole group, the searched product included: MDLAPP-1 and
            // MDLAPP-2.
            QCOMPARE(pencereSatirlari.size(), 2);
            QVERIFY(pencereSatirlari.contains(u"MDLAPP-1"_s));
            // The basket's own add wrote the line; the result list stays as it was.
            QCOMPARE(
                m_db->adminDeger(
                        u"SELECT miktar FROM tb_sepet WHERE cari_kodu = 'B0001' AND stok_kodu = 'MDLAPP-2'"_s)
                    .toInt(),
                4);
            QCOMPARE(m->rowCount(), 1);
            QCOMPARE(panel->edtHizliArama->text(), u"MDLAPP-1"_s);

            // The basket's "M" cell opens the same window; its quantity replaces the line's.
            ana->sayfaAc(ana->tabSepet);
            SepetSayfasi *sepet = ana->calismaSayfasi<SepetCalismaSayfasi>()->sepet();
            // Retries while events are processed, as the basket may fill after its page opens.
            QTRY_VERIFY(sepet->model()->rowCount() == 1);
            int muadilKolonu = -1;
            // The column is looked up by name, so the test survives a new column order; -1 means
            // not found.
            for (int k = 0; k < sepet->model()->kolonlar().size(); ++k) {
                if (sepet->model()->kolonlar().at(k).ad == u"grdv_spt_Muadil")
                    muadilKolonu = k;
            }
            QVERIFY(muadilKolonu >= 0);
            QVERIFY(sepet->model()->deger(0, u"muadil"_s).toInt() > 0);
            // Without this the list would hold four codes after the second opening, two from each.
            pencereSatirlari.clear();
            // Six tells replacing apart from the other outcomes: an untouched line would stay at
            // 4, an added quantity would give 10.
            miktar = 6;
            // Emitting the signal directly needs no mouse position or visible cell.
            Q_EMIT sepet->izgara()->doubleClicked(sepet->model()->index(0, muadilKolonu));
            QCOMPARE(pencereSatirlari.size(), 2);
            QCOMPARE(
                m_db->adminDeger(
                        u"SELECT miktar FROM tb_sepet WHERE cari_kodu = 'B0001' AND stok_kodu = 'MDLAPP-2'"_s)
                    .toInt(),
                6);
            // The page's own model must show the new quantity too, not just the table.
            QCOMPARE(sepet->model()->deger(0, u"miktar"_s).toInt(), 6);
        } else {
            QVERIFY(pencereSatirlari.isEmpty());
            QStringList kodlar;
            for (int r = 0; r < m->rowCount(); ++r)
                kodlar << m->stokKodu(r);
            // Sorted because the order of the results is not part of this check.
            kodlar.sort();
            QCOMPARE(kodlar, (QStringList{u"MDLAPP-1"_s, u"MDLAPP-2"_s}));
            QVERIFY(panel->edtHizliArama->text().isEmpty());
            QVERIFY(panel->edtMuadil->text().isEmpty());
        }
        ana->programiBitir();
    }
};

// The program's own application object: errors of slots reach the error handler through it.
int main(int argc, char **argv)
{
    TUygulama uygulama(argc, argv);
    tst_Muadil test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Muadil.moc"
