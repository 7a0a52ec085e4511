// What the server settings decide for the search page at start-up, in the real main window after
// the real login: KATALOG_GORUNUM switches the catalogue view on before the first search (the
// button reads "Liste Görünüm" and that search brings the pictures), FIYATSEKMESI shows the
// information panel, whose rate captions are the server's discount names; F12 toggles the panel.
#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "catalogue/AramaPaneli.h"
#include "session/TfrmGirisEkrani.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_UrunBilgiBaslangic : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // The main window remembers column widths in the user's settings; this test's stay its own,
    // away from the other tests that start main windows beside it.
    QTemporaryDir m_ayarKlasoru;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ayarKlasoru.isValid());
        qputenv("XDG_CONFIG_HOME", m_ayarKlasoru.path().toLocal8Bit());
        m_db = std::make_unique<TestDatabase>();
        m_db->execAdmin(uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, satis_fiat1, doviz_tipi, kdv_orani)
VALUES ('UBA-001', 'FAR UBATEST', 'UBMARKA', 100, 0, 20);
UPDATE tb_ayarlar SET isk1name = 'Bir %', isk4name = 'Dört %', isk7name = 'Yedi %';
)SQL"_s);
        QImage goruntu(40, 30, QImage::Format_RGB32);
        goruntu.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer tampon(&jpeg);
        tampon.open(QIODevice::WriteOnly);
        goruntu.save(&tampon, "JPG");
        m_db->adminDeger(u"INSERT INTO tblevrak (kod, dosyaadi, bilgi) VALUES ('UBA-001', 'far.jpg', :b)"_s,
                         {{u"b"_s, jpeg}});
    }
    void cleanupTestCase()
    {
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    void baslangic_data()
    {
        QTest::addColumn<bool>("katalog");
        QTest::addColumn<bool>("fiyatSekmesi");
        QTest::newRow("katalog görünüm, fiyat sekmesi") << true << true;
        QTest::newRow("liste görünüm, fiyat sekmesi kapalı") << false << false;
    }
    void baslangic()
    {
        QFETCH(bool, katalog);
        QFETCH(bool, fiyatSekmesi);
        m_db->execAdmin(u"UPDATE tb_ayarlar SET katalog_gorunum = %1, fiyatsekmesi = '%2'"_s.arg(
            katalog ? u"true"_s : u"false"_s, fiyatSekmesi ? u"E"_s : u"H"_s));
        auto klasor = AnaPencereOrtami::kurulum(*m_db, u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        y.modalIsleyici = [](QDialog *p) {
            auto *giris = qobject_cast<TfrmGirisEkrani *>(p);
            if (!giris) {
                p->reject();
                return p->result();
            }
            giris->edtKullaniciKodu->setText(u"B0001"_s);
            giris->edtKullaniciSifre->setText(u"bayi1"_s);
            giris->btnEvet->click();
            if (giris->isVisible())
                giris->btnHayir->click();
            return giris->result();
        };
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(AnaPencereOrtami::baslat(ana));
        auto *panel = ana->findChild<AramaPaneli *>();
        auto *izgara = ana->findChild<SonucIzgarasi *>(u"grdAramaView"_s);
        auto *kutu = ana->findChild<QGroupBox *>(u"pnlIskonto"_s);
        QVERIFY(panel && izgara && kutu);

        QCOMPARE(panel->btnGorunum->text(), katalog ? u"Liste Görünüm"_s : u"Katalog Görünüm"_s);
        QCOMPARE(panel->btnGorunum->property("tag").toInt(), katalog ? 1 : 0);
        QCOMPARE(panel->AramaProseduru, katalog ? u"ap_ListeNew"_s : u"ap_Liste"_s);
        QCOMPARE(izgara->katalogGorunumu(), katalog);
        QCOMPARE(kutu->isHidden(), !fiyatSekmesi);
        QCOMPARE(kutu->title(), u"Ürün Bilgileri (F12)"_s);
        for (const auto &[ad, metin] :
             {std::pair{u"lblGenel1"_s, u"Bir %"_s}, std::pair{u"lblSatir1"_s, u"Dört %"_s},
              std::pair{u"lblSatir4"_s, u"Yedi %"_s}}) {
            auto *etiket = kutu->findChild<QLabel *>(ad);
            QVERIFY2(etiket, qPrintable(ad));
            QCOMPARE(etiket->text(), metin);
        }

        ana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ana));
        QTest::keyClick(ana, Qt::Key_F12);
        QCOMPARE(kutu->isHidden(), fiyatSekmesi);
        QTest::keyClick(ana, Qt::Key_F12);
        QCOMPARE(kutu->isHidden(), !fiyatSekmesi);

        panel->edtHizliArama->setText(u"UBATEST"_s);
        panel->actBulExecute();
        QCOMPARE(izgara->sonucModeli()->rowCount(), 1);
        // Only the catalogue view's procedure brings the picture.
        QCOMPARE(!izgara->sonucModeli()->deger(0, u"STOK_IMG"_s).isNull(), katalog);
        ana->programiBitir();
    }
};

QTEST_MAIN(tst_UrunBilgiBaslangic)
#include "tst_UrunBilgiBaslangic.moc"
