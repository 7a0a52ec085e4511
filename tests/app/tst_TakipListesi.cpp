// The watch list in the real main window of a customer against the reference database: the
// arrivals are shown at the login, again when the hourly timer fires and on "Takip Listesi
// Denetle"; ticked lines go into the basket; "Takip Listesine Ekle" of the result grid's menu adds
// a line; the order page's list shows the lines and deletes one with Delete.

#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "basket/TakipListesiCalismaSayfasi.h"
#include "basket/TfrmKayitliListeler.h"
#include "basket/TfrmTakipListesi.h"
#include "basket/TfrmTakipListesiEkle.h"
#include "config/ProgramKlasoru.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TOturum.h"
#include "shared/SonucIzgarasi.h"
#include "shared/TBaseRehberForm.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"
#include "ui/ExcelAktarici.h"
#include "ui/XlsxOkuyucu.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

class tst_TakipListesi : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    QTemporaryDir m_ayarlar;

    QString tek(const QString &sql) const { return m_db->adminDeger(sql).toString(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The remembered widths and places this test's windows store go to a folder of its own,
        // not to the user's settings that the other tests of the main window read and write.
        QVERIFY(m_ayarlar.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_ayarlar.path()));
        m_db = std::make_unique<TestDatabase>();
        m_db->execAdmin(uR"(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, br1_payda, br2_payda, satis_fiat1) VALUES
    ('TA-VAR', 'Gelen', 1, 1, 10), ('TA-KRT', 'Kritik gelen', 1, 1, 10), ('TA-YOK', 'Gelmeyen', 1, 1, 10);
INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik, asgari_stok) VALUES
    ('TA-VAR', 1, 10, 2), ('TA-KRT', 1, 2, 5);
DELETE FROM tb_stoktakiplistesi WHERE cari_kodu = 'B0003';
DELETE FROM tb_sepet WHERE cari_kodu = 'B0003';
INSERT INTO tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar) VALUES
    ('B0003', 'TA-VAR', 4), ('B0003', 'TA-KRT', 2), ('B0003', 'TA-YOK', 1);
)"_s);
    }
    void cleanupTestCase()
    {
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    void musteriOturumu()
    {
        auto klasor = AnaPencereOrtami::kurulum(*m_db, u"1"_s, u"B0003"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        int gelenler = 0;
        // The arrivals window: at the login it is closed; when the timer fires the first line is
        // ticked and moved; on the tool button it is closed again.
        std::function<int(TfrmTakipListesi *)> gelen = [](TfrmTakipListesi *p) {
            p->reject();
            return p->result();
        };
        std::function<int(TfrmTakipListesiEkle *)> ekle;
        y.modalIsleyici = [&](QDialog *p) {
            if (auto *g = qobject_cast<TfrmGirisEkrani *>(p)) {
                g->edtKullaniciKodu->setText(u"B0003"_s);
                g->edtKullaniciSifre->setText(u"bayi1"_s);
                g->btnEvet->click();
                return g->result();
            }
            if (auto *t = qobject_cast<TfrmTakipListesi *>(p)) {
                ++gelenler;
                return gelen(t);
            }
            if (auto *e = qobject_cast<TfrmTakipListesiEkle *>(p); e && ekle)
                return ekle(e);
            p->reject();
            return p->result();
        };
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(AnaPencereOrtami::baslat(ana));
        // Told at the login; the hourly timer runs from then on.
        QCOMPARE(gelenler, 1);
        auto *zamanlayici = ana->findChild<QTimer *>(u"tmrTakipListesi"_s);
        QVERIFY(zamanlayici && zamanlayici->isActive());
        QCOMPARE(zamanlayici->interval(), 3'600'000);

        // The timer fires (made quick here): the two arrivals, the first ticked and moved.
        gelen = [&](TfrmTakipListesi *p) {
            zamanlayici->setInterval(3'600'000);
            QTableWidget *g = p->izgara();
            if (g->rowCount() != 2 || g->item(0, 0)->text() != u"TA-VAR"_s)
                return int(QDialog::Rejected);
            g->item(0, 6)->setCheckState(Qt::Checked);
            p->sepeteEkle();
            return p->result();
        };
        zamanlayici->setInterval(1);
        QTRY_COMPARE(gelenler, 2);
        QVERIFY(zamanlayici->isActive());
        QCOMPARE(zamanlayici->interval(), 3'600'000);
        QCOMPARE(
            tek(u"SELECT string_agg(stok_kodu || '=' || miktar, ' ') FROM tb_sepet WHERE cari_kodu = 'B0003'"_s),
            u"TA-VAR=4"_s);
        QCOMPARE(y.sonUyari(), u"Takip listesindeki ürünler sepete eklendi..."_s);
        // The status bar's basket count follows.
        auto *adet = ana->findChild<QLabel *>(u"StBarSepetAdedi"_s);
        QVERIFY(adet);
        QCOMPARE(adet->text(), u"Sepet : 1 kalem"_s);

        // "Takip Listesi Denetle": the arrival left.
        int kalan = 0;
        gelen = [&](TfrmTakipListesi *p) {
            kalan = p->izgara()->rowCount();
            p->reject();
            return p->result();
        };
        ana->findChild<QToolButton *>(u"btnTakipDenetle"_s)->click();
        QCOMPARE(gelenler, 3);
        QCOMPARE(kalan, 1);

        // "Takip Listesine Ekle" on a row of the result grid.
        auto *izgara = ana->findChild<SonucIzgarasi *>(u"grdAramaView"_s);
        QVERIFY(izgara);
        Sorgu q(n.dataModul()->dbSirket(), u"SELECT stok_kodu AS STOK_KODU, stok_adi AS STOK_ADI FROM "
                                           u"tb_stoksabit WHERE stok_kodu = 'TA-YOK' "
                                           "OR stok_kodu = 'TA-KRT' ORDER BY stok_kodu DESC"_s);
        q.ac();
        izgara->doldur(q);
        QString gosterilen;
        ekle = [&](TfrmTakipListesiEkle *e) {
            gosterilen = e->findChild<QLineEdit *>(u"edtStokKodu"_s)->text();
            e->numMiktar()->setValue(6);
            e->btnSepeteEkle()->click();
            return e->result();
        };
        // The first row is on the list already: the message, nothing saved twice.
        izgara->akipListesineEkle1->trigger();
        QCOMPARE(gosterilen, u"TA-YOK"_s);
        QCOMPARE(y.sonUyari(), u"Daha önce Takip listesine eklemişsiniz."_s);
        m_db->execAdmin(u"DELETE FROM tb_stoktakiplistesi WHERE stok_kodu = 'TA-YOK'"_s);
        izgara->akipListesineEkle1->trigger();
        QCOMPARE(
            tek(u"SELECT miktar FROM tb_stoktakiplistesi WHERE cari_kodu = 'B0003' AND stok_kodu = 'TA-YOK'"_s),
            u"6"_s);

        // The order page's list: every watched line; Delete after the question removes one.
        ana->sayfaAc(ana->tabSiparis);
        auto *sekmeler = ana->findChild<QTabWidget *>(u"pgSiparisListeleri"_s);
        QWidget *tab = ana->findChild<QWidget *>(u"tab_stoktakibi"_s);
        QVERIFY(sekmeler && tab);
        sekmeler->setCurrentWidget(tab);
        auto *liste = tab->findChild<QTableWidget *>(u"view_bakiye_takip"_s);
        QTRY_COMPARE(liste->rowCount(), 2);
        liste->setCurrentCell(0, 0);
        y.yanitlar = {true};
        QTest::keyClick(liste, Qt::Key_Delete);
        QCOMPARE(y.sorular.last(), u"Satır silinecek eminmisiniz..."_s);
        QCOMPARE(liste->rowCount(), 1);
        QCOMPARE(tek(u"SELECT count(*) FROM tb_stoktakiplistesi WHERE cari_kodu = 'B0003'"_s), u"1"_s);

        // The basket page's saved baskets: Ctrl+L with nothing marked says so; Ctrl+K opens the
        // lists, Enter puts the first into the basket, Esc closes, the basket reads again.
        m_db->execAdmin(
            u"UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'B0003';"
            "INSERT INTO tb_kayitlisepet (liste_id, cari_kodu, liste_adi) VALUES (9301, 'B0003', 'Ay');"
            "INSERT INTO tb_kayitlisepetsatir (liste_id, sira, stok_kodu, miktar) VALUES "
            "(9301, 1, 'TA-KRT', 2)"_s);
        ana->sayfaAc(ana->tabSepet);
        auto *sepet = ana->findChild<QTableView *>(u"grdSepetView"_s);
        QVERIFY(sepet);
        // (the offscreen platform gives the main window no activation after its start-up, so the
        // shortcuts' actions are triggered)
        auto *kaydet = ana->findChild<QAction *>(u"actListeyeKaydet"_s);
        auto *listeler = ana->findChild<QAction *>(u"actKayitliListeler"_s);
        QVERIFY(kaydet && listeler);
        QCOMPARE(kaydet->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        QCOMPARE(listeler->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        kaydet->trigger();
        QCOMPARE(y.sonUyari(), u"Listeye kaydetmek istediğiniz satırları işaretleyiniz."_s);
        QStringList rapor;
        y.modalIsleyici = [&](QDialog *p) {
            auto *k = qobject_cast<TfrmKayitliListeler *>(p);
            if (!k)
                return int(QDialog::Rejected);
            QTest::keyClick(k->listeIzgarasi(), Qt::Key_Return);
            for (int i = 0; i < k->raporIzgarasi()->rowCount(); ++i)
                rapor << k->raporIzgarasi()->item(i, 1)->text() + u' ' +
                             k->raporIzgarasi()->item(i, 4)->text();
            QTest::keyClick(k, Qt::Key_Escape);
            return k->result();
        };
        listeler->trigger();
        QCOMPARE(rapor, QStringList{u"TA-KRT Eklendi"_s});
        QCOMPARE(sepet->model()->rowCount(), 2);
        ana->programiBitir();
    }

    // The representatives' overview: "Yenile" lists the watch lines of the current customer's
    // representative's customers; "Excel'e Aktar" writes them with their captions.
    void plasiyerGenelBakisi()
    {
        m_db->execAdmin(
            u"INSERT INTO tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar) VALUES ('B0001', 'TA-KRT', 7) "
            "ON CONFLICT DO NOTHING"_s);
        auto klasor = AnaPencereOrtami::kurulum(*m_db, u"0"_s, u"P01"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        QTemporaryDir cikti;
        const QString dosya = cikti.filePath(u"takip.xlsx"_s);
        y.modalIsleyici = [&](QDialog *p) {
            if (auto *g = qobject_cast<TfrmGirisEkrani *>(p)) {
                g->edtKullaniciKodu->setText(u"P01"_s);
                g->edtKullaniciSifre->setText(u"pls1"_s);
                g->btnEvet->click();
                return g->result();
            }
            if (auto *rehber = qobject_cast<TBaseRehberForm *>(p)) {
                rehber->btnBulClick();
                rehber->btnEvetClick();
                return rehber->result();
            }
            if (auto *d = qobject_cast<QFileDialog *>(p)) {
                d->selectFile(dosya);
                return int(QDialog::Accepted);
            }
            p->reject();
            return p->result();
        };
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(AnaPencereOrtami::baslat(ana));
        QWidget *tab = ana->findChild<QWidget *>(u"tabTakipKontrol"_s);
        QVERIFY(tab);
        ana->sayfaAc(tab);
        tab->findChild<QPushButton *>(u"btnTakipListesiKontrol"_s)->click();
        auto *izgara = tab->findChild<QTableWidget *>(u"grdTakipListesiKontrol"_s);
        const int beklenen =
            tek(u"SELECT count(*) FROM tb_stoktakiplistesi t JOIN tb_carisabit c ON c.cari_kod = "
                "t.cari_kodu WHERE c.plasiyer_kodu = (SELECT plasiyer_kodu FROM tb_carisabit WHERE "
                "cari_kod = '"_s +
                ana->Oturum()->kullanici().CariKodu + u"')"_s)
                .toInt();
        QVERIFY(beklenen > 0);
        QCOMPARE(izgara->rowCount(), beklenen);
        QCOMPARE(SaveToExcel(izgara), dosya);
        const XlsxOkuyucu okuyucu(dosya);
        QCOMPARE(okuyucu.satirlar().size(), beklenen + 1);
        QCOMPARE(okuyucu.satirlar().first().hucre(0).toString(), u"Cari Kod"_s);
        ana->programiBitir();
    }
};

QTEST_MAIN(tst_TakipListesi)
#include "tst_TakipListesi.moc"
