// The start-up sequence through the real login window and login test against the reference
// database: what the window shows for each kind of session, the forced password change, the
// version check that ends the program, the exit question, a lost connection repaired through the
// error handler, a cancelled login or start-up customer guide, installation files the program
// cannot start with, and head office's windows that open without the screen dimming.

#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "basket/CariSecimPaneli.h"
#include "basket/SepetCalismaSayfasi.h"
#include "config/AyarlarIni.h"
#include "config/ProgramKlasoru.h"
#include "config/Sifreleme.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "orders/SiparisOnayCalismaSayfasi.h"
#include "orders/SiparisOnayModeli.h"
#include "orders/SiparisOnaySayfasi.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmUserPasswordChange.h"
#include "session/TOturum.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "shared/TBaseRehberForm.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"
#include "support/THataYakalayici.h"
#include "support/TUygulama.h"
#include "TestKurulumu.h"
#include "ui/Mesajlar.h"
#include "ui/TFormArkaplan.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Messages and questions open a window of their own on screen, and the dimming hangs on that
// window; this responder opens one for each (named after the text), so that a test sees
// whether a message too would have the dimming behind it.
class PencereliYanitlayici : public KayitliYanitlayici
{
public:
    bool pencereAc = false;
    void uyari(const QString &metin, int tur) override
    {
        KayitliYanitlayici::uyari(metin, tur);
        ac(metin);
    }
    bool onay(const QString &metin) override
    {
        ac(metin);
        return KayitliYanitlayici::onay(metin);
    }

private:
    void ac(const QString &ad) const
    {
        if (!pencereAc)
            return;
        QDialog d;
        d.setObjectName(ad);
        ModalGoster(&d);
    }
};

} // namespace

class tst_Baslangic : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // The remembered widths live in the user's settings, which the other tests that start main
    // windows at the same time read and write too; this test's are its own.
    QTemporaryDir m_ayarKlasoru;

    // The first customer of a representative's guide (all customers for an empty code).
    QString ilkCari(const QString &plasiyerKodu) const
    {
        return m_db
            ->adminDeger(
                u"SELECT min(cari_kod) FROM vw_caribakiye WHERE coalesce(:bos, '') = '' OR plasiyer_kodu = :p"_s,
                {{u"bos"_s, plasiyerKodu}, {u"p"_s, plasiyerKodu}})
            .toString();
    }

    // Whether the session of the token is still open on the server.
    bool oturumAcik(const QString &anahtar) const
    {
        return m_db->adminDeger(u"SELECT count(*) FROM qiv_guvenlik.oturum_anahtari "
                                u"WHERE ozet = digest(:anahtar, 'sha256') AND iptal IS NULL"_s,
                                {{u"anahtar"_s, anahtar}})
                   .toInt() == 1;
    }

    std::unique_ptr<QTemporaryDir> kurulum(const QString &mp, const QString &musteri)
    {
        return AnaPencereOrtami::kurulum(*m_db, mp, musteri);
    }
    static bool baslat(TfrmListeMain *ana) { return AnaPencereOrtami::baslat(ana); }

    // Logs in with the code and password; the other modal windows are recorded and closed.
    static void girisYap(KayitliYanitlayici &y, const QString &kod, const QString &sifre)
    {
        y.modalIsleyici = [kod, sifre](QDialog *p) {
            // A representative then chooses the first of his customers in the guide.
            if (auto *rehber = qobject_cast<TBaseRehberForm *>(p)) {
                rehber->btnBulClick();
                rehber->btnEvetClick();
                return rehber->result();
            }
            auto *giris = qobject_cast<TfrmGirisEkrani *>(p);
            if (!giris) {
                p->reject();
                return p->result();
            }
            giris->edtKullaniciKodu->setText(kod);
            giris->edtKullaniciSifre->setText(sifre);
            giris->btnEvet->click();
            if (giris->isVisible())
                giris->btnHayir->click();
            return giris->result();
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ayarKlasoru.isValid());
        qputenv("XDG_CONFIG_HOME", m_ayarKlasoru.path().toLocal8Bit());
        m_db = std::make_unique<TestDatabase>();
    }
    void cleanupTestCase()
    {
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    void oturumlar_data()
    {
        QTest::addColumn<QString>("mp");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("merkez");
        QTest::addColumn<QString>("cariKodu");
        QTest::newRow("müşteri") << u"1"_s << u"B0001"_s << u"bayi1"_s << false << false << u"B0001"_s;
        // A representative chooses the first customer of his guide (sorted by code).
        QTest::newRow("plasiyer") << u"0"_s << u"P01"_s << u"pls1"_s << true << false << u"P01"_s;
        QTest::newRow("merkez") << u"0"_s << u"MERKEZ"_s << u"merkez"_s << true << true << QString();
    }

    // A real login brings the main window up ready for the first search, set up for the kind of
    // session; closing it then asks the exit question, and the close logs out on the server.
    void oturumlar()
    {
        QFETCH(QString, mp);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(bool, plasiyer);
        QFETCH(bool, merkez);
        QFETCH(QString, cariKodu);
        auto klasor = kurulum(mp, mp == u"1"_s ? kod : u"P01"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        girisYap(y, kod, sifre);

        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(baslat(ana));
        // The distributor's start-up message follows the login.
        QStringList pencereler{u"frmGirisEkrani"_s, u"TfrmBildirim"_s};
        if (plasiyer)
            pencereler << u"TBaseRehberForm"_s;
        QCOMPARE(y.modallar, pencereler);
        QVERIFY(ana->GirisBasarili());
        const QString secilen = ana->Oturum()->kullanici().CariKodu;
        if (!plasiyer)
            QCOMPARE(secilen, cariKodu);
        else
            QCOMPARE(secilen, ilkCari(cariKodu));
        QCOMPARE(ana->windowTitle(), ana->Ayarlar()->Company);
        QVERIFY(!ana->windowTitle().isEmpty());
        if (!plasiyer) {
            QCOMPARE(ana->StBarMainPanel[0]->text(), u"Cari Kodu : "_s + cariKodu);
            QVERIFY(ana->lblMusteriAdi->text().startsWith(ana->Oturum()->kullanici().Cariisim));
        }
        QCOMPARE(ana->btnPlasiyer->isVisibleTo(ana), plasiyer);
        QCOMPARE(ana->btnSiparisIslem->isVisibleTo(ana), plasiyer);
        QCOMPARE(ana->btnSatisDestek->isVisibleTo(ana), merkez);
        QVERIFY(ana->tmrReklam.isActive() && ana->tmrReklam2.isActive());
        QVERIFY(ana->Oturum()->TimerVersiyonKontrol.isActive());

        // The dimming follows the server setting from now on.
        for (bool karart : {true, false}) {
            ana->Ayarlar()->EkrarKarartma = karart;
            bool karardi = false;
            y.modalIsleyici = [&](QDialog *) {
                karardi = !n.arkaplan()->isHidden();
                return int(QDialog::Accepted);
            };
            QDialog d;
            ModalGoster(&d);
            QCOMPARE(karardi, karart);
            QVERIFY(n.arkaplan()->isHidden());
        }

        // Showing the basket page reads a representative's quick customer panel again: a
        // customer added meanwhile is listed. A customer's session has no panel to fill.
        ana->Ayarlar()->SepetRehber_HizliCari = true;
        m_db->execAdmin(u"INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu) "
                        u"VALUES ('TSTPANEL', 'PANEL OTO', '', 'P01') ON CONFLICT DO NOTHING"_s);
        const auto panelTemizle = qScopeGuard(
            [this] { m_db->execAdmin(u"DELETE FROM tb_carisabit WHERE cari_kod = 'TSTPANEL'"_s); });
        CariSecimPaneli *panel = ana->calismaSayfasi<SepetCalismaSayfasi>()->cariPaneli();
        QVERIFY(panel && panel->model->findItems(u"TSTPANEL"_s).isEmpty());
        ana->btnSepet->click();
        QVERIFY(ana->pgcWorkArea->currentWidget() == ana->tabSepet);
        if (plasiyer)
            QCOMPARE(panel->model->findItems(u"TSTPANEL"_s).size(), 1);
        else
            QCOMPARE(panel->model->rowCount(), 0);
        ana->btnArama->click();

        // The demo customer has lines in the basket: with the basket question on, it is asked
        // instead of the exit question.
        const QString soru =
            ana->Ayarlar()->IsSepetSorgu && ana->calismaSayfasi<SepetCalismaSayfasi>()->SepetDoluMu()
                ? u"Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."_s
                : u"Programdan çıkılacak eminmisiniz?."_s;
        const QString anahtar = n.dataModul()->dbSirket().ayarlar().oturumAnahtari;
        QVERIFY(oturumAcik(anahtar));
        y.yanitlar = {false, true};
        QVERIFY(!ana->close());
        QVERIFY(oturumAcik(anahtar));
        QVERIFY(ana->close());
        QCOMPARE(y.sorular, (QStringList{soru, soru}));
        QVERIFY(!ana->Oturum());
        QVERIFY(!oturumAcik(anahtar));
    }

    // The distributor's initial password forces the password change right after the login; the
    // customer is loaded once it is done (the server allows nothing else before).
    void ilkSifre()
    {
        auto klasor = kurulum(u"1"_s, u"B0007"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        girisYap(y, u"B0007"_s, u"qiv"_s);
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QString oncekiBaslik = u"<açılmadı>"_s;
        const auto digerleri = y.modalIsleyici;
        y.modalIsleyici = [&](QDialog *p) {
            auto *w = qobject_cast<TfrmUserPasswordChange *>(p);
            if (!w)
                return digerleri(p);
            oncekiBaslik = ana->StBarMainPanel[0]->text();
            w->edtOldPassword->setText(u"qiv"_s);
            w->edtNewPassword->setText(u"Yeni*Şifre"_s);
            w->edtConfirmPassword->setText(u"Yeni*Şifre"_s);
            w->btnOk->click();
            return w->result();
        };
        QVERIFY(baslat(ana));
        QCOMPARE(y.modallar,
                 (QStringList{u"frmGirisEkrani"_s, u"frmUserPasswordChange"_s, u"TfrmBildirim"_s}));
        QVERIFY(!oncekiBaslik.contains(u"B0007"_s));
        QCOMPARE(ana->StBarMainPanel[0]->text(), u"Cari Kodu : B0007"_s);
        QVERIFY(ana->lblMusteriAdi->text().startsWith(u"Öztürk Oto"_s));
        QVERIFY(m_db->adminDeger(u"SELECT dbo.af_sifredogru(sifre1, :ozet) FROM tb_carisabit "
                                 u"WHERE cari_kod = 'B0007'"_s,
                                 {{u"ozet"_s, SifreOzeti(u"Yeni*Şifre"_s)}})
                    .toBool());
        ana->programiBitir();
    }

    // A server that expects another version: the update runs, the message follows and the
    // program ends before the start-up finishes.
    void versiyonFarkli()
    {
        auto klasor = kurulum(u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        m_db->execAdmin(u"UPDATE tb_ayarlar SET versiyon = '0.9.0.0'"_s);
        KayitliYanitlayici y;
        girisYap(y, u"B0001"_s, u"bayi1"_s);
        bool guncellendi = false;
        {
            UygulamaNesneleri n;
            n.anaPencere()->guncellemeSihirbazi = [&guncellendi] { guncellendi = true; };
            QVERIFY(!baslat(n.anaPencere()));
            QVERIFY(!n.anaPencere()->isVisible());
        }
        m_db->execAdmin(u"UPDATE tb_ayarlar SET versiyon = '%1'"_s.arg(QStringLiteral(QIV_VERSION_TEXT)));
        QVERIFY(guncellendi);
        QVERIFY(y.sorular.isEmpty());
        QCOMPARE(y.sonUyari(), u"Güncelleme başarısız.."_s);
    }

    // Server settings that cannot be read reach the error window and the start-up goes on with
    // the defaults, up to the version check: the version the server expects is then unknown, so
    // the update runs and the program ends.
    void okunamayanAyarlar()
    {
        auto klasor = kurulum(u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        m_db->execAdmin(u"ALTER TABLE tb_ayarlar RENAME COLUMN prg_baslik TO prg_baslik_eski"_s);
        KayitliYanitlayici y;
        girisYap(y, u"B0001"_s, u"bayi1"_s);
        bool hazir = true;
        {
            UygulamaNesneleri n;
            hazir = baslat(n.anaPencere());
        }
        m_db->execAdmin(u"ALTER TABLE tb_ayarlar RENAME COLUMN prg_baslik_eski TO prg_baslik"_s);
        QVERIFY(!hazir);
        QCOMPARE(y.modallar, (QStringList{u"frmGirisEkrani"_s, u"TfrmBildirim"_s, u"frmHata"_s}));
        QCOMPARE(y.sonUyari(), u"Güncelleme başarısız.."_s);
        QVERIFY(y.sorular.isEmpty());
    }

    void programKapatilirsa_data()
    {
        QTest::addColumn<QString>("mp");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<bool>("biter");
        QTest::newRow("müşteri, sepet") << u"1"_s << u"B0001"_s << u"bayi1"_s << u"tabSepet"_s << true;
        QTest::newRow("müşteri, arama") << u"1"_s << u"B0001"_s << u"bayi1"_s << u"tabArama"_s << true;
        QTest::newRow("plasiyer, sepet") << u"0"_s << u"P01"_s << u"pls1"_s << u"tabSepet"_s << true;
        QTest::newRow("plasiyer, arama") << u"0"_s << u"P01"_s << u"pls1"_s << u"tabArama"_s << true;
        // Head office is never switched off.
        QTest::newRow("merkez") << u"0"_s << u"MERKEZ"_s << u"merkez"_s << u"tabSepet"_s << false;
    }
    // The distributor switches the program off while clients run: the next showing of the search
    // or the basket page tells the user and ends the program, as the start-up would have; showing
    // another page checks nothing.
    void programKapatilirsa()
    {
        QFETCH(QString, mp);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(QString, sekme);
        QFETCH(bool, biter);
        auto klasor = kurulum(mp, mp == u"1"_s ? kod : u"P01"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        girisYap(y, kod, sifre);
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(baslat(ana));
        ana->sayfaAc(ana->tabSiparis);
        const auto geriAl = qScopeGuard([this] {
            m_db->execAdmin(u"UPDATE tb_ayarlar SET programmusteri_ispassive = false, "
                            u"programplasiyer_ispassive = false"_s);
        });
        m_db->execAdmin(
            u"UPDATE tb_ayarlar SET programmusteri_ispassive = true, programplasiyer_ispassive = true"_s);
        y.temizle();

        ana->sayfaAc(ana->tabStok);
        QTest::qWait(50);
        QVERIFY(ana->isVisible());
        QVERIFY(y.uyarilar.isEmpty());

        ana->sayfaAc(ana->findChild<QWidget *>(sekme));
        if (!biter) {
            QTest::qWait(50);
            QVERIFY(ana->isVisible());
            QVERIFY(y.uyarilar.isEmpty());
            ana->programiBitir();
            return;
        }
        QTRY_VERIFY(!ana->isVisible());
        QCOMPARE(y.uyarilar.size(), 1);
        QVERIFY(y.uyarilar[0].metin.startsWith(u"Sistem bakım çalışması"_s));
        QCOMPARE(y.uyarilar[0].tur, 1);
        // Ended without the exit question; the session is closed.
        QVERIFY(y.sorular.isEmpty());
        QVERIFY(!ana->GirisBasarili());
        QVERIFY(!ana->Oturum());
    }

    // A width the user gave a result column is there again at the next start on this computer:
    // saved while the grid still exists, restored once it does.
    void kolonGenislikleri()
    {
        QStandardPaths::setTestModeEnabled(true);
        const auto geriAl = qScopeGuard([] { QStandardPaths::setTestModeEnabled(false); });
        auto klasor = kurulum(u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        girisYap(y, u"B0001"_s, u"bayi1"_s);
        QString firma;
        int kolon = -1;
        for (int genislik : {333, 0}) {
            UygulamaNesneleri n;
            TfrmListeMain *ana = n.anaPencere();
            QVERIFY(baslat(ana));
            auto *izgara = ana->findChild<SonucIzgarasi *>(u"grdAramaView"_s);
            QVERIFY(izgara);
            kolon = izgara->sonucModeli()->kolonSirasi(u"grdAramaViewStokAdi"_s);
            QVERIFY(izgara->kolonGorunurMu(u"grdAramaViewStokAdi"_s));
            firma = ana->Ayarlar()->CompanyBr;
            if (genislik > 0) {
                QVERIFY(izgara->columnWidth(kolon) != genislik);
                izgara->setColumnWidth(kolon, genislik);
            } else {
                QCOMPARE(izgara->columnWidth(kolon), 333);
            }
            ana->programiBitir();
        }
        QSettings(u"QIV"_s, firma).clear();
    }

    // A settings file that cannot be read (a folder in its place): each read tells the user in
    // the system message box and gives an empty value; the login window then opens with nothing
    // remembered. The box goes with the program's objects.
    void okunamayanAyarlarDosyasi()
    {
        auto klasor = kurulum(u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        const QString ini = AyarlarIni::dosyaYolu();
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkdir(ini));
        KayitliYanitlayici y;
        QStringList kutular;
        QString girisKodu = u"<açılmadı>"_s;
        y.modalIsleyici = [&](QDialog *p) {
            if (auto *kutu = qobject_cast<QMessageBox *>(p)) {
                kutular << u"%1|%2|%3"_s.arg(kutu->windowTitle(), kutu->text()).arg(int(kutu->icon()));
                kutu->accept();
                return int(QDialog::Accepted);
            }
            if (auto *giris = qobject_cast<TfrmGirisEkrani *>(p)) {
                girisKodu = giris->edtKullaniciKodu->text();
                giris->btnHayir->click();
                return giris->result();
            }
            p->reject();
            return p->result();
        };
        {
            UygulamaNesneleri n;
            QVERIFY(!baslat(n.anaPencere()));
        }
        QVERIFY(!kutular.isEmpty());
        QCOMPARE(kutular.count(u"Hata|Ini dosyadan okunamadı|%1"_s.arg(int(QMessageBox::Critical))),
                 kutular.size());
        QVERIFY(y.modallar.contains(u"frmGirisEkrani"_s));
        QCOMPARE(girisKodu, QString());
        // Without the program's objects a read error is only logged.
        y.temizle();
        QCOMPARE(AyarlarIni::IniOku(ini, u"Giris"_s, u"bayi_kodu"_s, u"x"_s), QString());
        QVERIFY(y.modallar.isEmpty());
    }

    // An action that meets a lost connection: the error of its slot reaches the error handler
    // through the application object, the data module reconnects silently and the user is told
    // that the action did not complete; no error window.
    void baglantiKoparsa()
    {
        auto klasor = kurulum(u"1"_s, u"B0001"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        girisYap(y, u"B0001"_s, u"bayi1"_s);
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(baslat(ana));
        m_db->execAdmin(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                        u"WHERE datname = current_database() AND pid <> pg_backend_pid()"_s);
        bool calisti = false;
        QTimer::singleShot(0, ana, [&] {
            calisti = true;
            Sorgu q(n.dataModul()->dbSirket(), u"SELECT cari_kod FROM tb_carisabit WHERE cari_kod = :KOD"_s);
            q.bagla(u"KOD"_s, u"B0001"_s);
            q.ac();
        });
        QTRY_VERIFY(calisti);
        QTRY_COMPARE(y.sonUyari(), THataYakalayici::baglantiYenilendiMetni());
        QCOMPARE(y.modallar, (QStringList{u"frmGirisEkrani"_s, u"TfrmBildirim"_s}));
        Sorgu q(n.dataModul()->dbSirket(), u"SELECT 1 AS bir"_s);
        q.ac();
        QVERIFY(!q.bosMu());
        ana->programiBitir();
    }

    // An installation the program cannot run with, the client started as a process: it ends at
    // once with a non-zero status, and its message and its log line beside the executable say
    // what is wrong and where (the file's path, the key).
    void kurulumDosyalari_data()
    {
        QTest::addColumn<QString>("ne");
        QTest::addColumn<QString>("mesaj"); // %1: the installation folder
        QTest::newRow("no Kurulum.ini") << u"yok"_s << u"Kurulum.ini bulunamadı: %1/Kurulum.ini"_s;
        QTest::newRow("empty Kurulum.ini") << u"bos"_s << u"Kurulum.ini boş: %1/Kurulum.ini"_s;
        QTest::newRow("garbled Kurulum.ini")
            << u"ikili"_s << u"Kurulum.ini eksik: [Kimlik] MP, TerminalNo, Musteri (%1/Kurulum.ini)"_s;
        QTest::newRow("no customer code")
            << u"Musteri=B0001"_s << u"Kurulum.ini eksik: [Kimlik] Musteri (%1/Kurulum.ini)"_s;
        QTest::newRow("TerminalNo=abc") << u"TerminalNo=1>TerminalNo=abc"_s
                                        << u"Kurulum.ini bozuk: [Kimlik] TerminalNo (%1/Kurulum.ini)"_s;
        QTest::newRow("unknown server kind") << u"Lehce=PostgreSQL>Lehce=Oracle"_s
                                             << u"Kurulum.ini bozuk: [Veritabani] Lehce (%1/Kurulum.ini)"_s;
        QTest::newRow("Kurulum.ini of 2 MB")
            << u"Kurulum.ini 2097152"_s
            << u"Kurulum.ini çok büyük (2.097.152 bayt; en çok 1 MB olabilir): %1/Kurulum.ini"_s;
        QTest::newRow("Ayarlar.ini of 200 MB")
            << u"Ayarlar.ini 209715200"_s
            << u"Ayarlar.ini çok büyük (209.715.200 bayt; en çok 1 MB olabilir): %1/Ayarlar.ini"_s;
    }
    void kurulumDosyalari()
    {
        QFETCH(QString, ne);
        QFETCH(QString, mesaj);
        // A copy of the client: its installation files are those beside it.
        QTemporaryDir klasor;
        const QString program = klasor.filePath(u"qivb2b"_s);
        QVERIFY(QFile::copy(QStringLiteral(QIVB2B_YOLU), program));
        QVERIFY(TestKurulumu().yaz(klasor.path()));
        const QString kurulumYolu = klasor.filePath(u"Kurulum.ini"_s);
        QFile kurulum(kurulumYolu);
        if (ne == u"yok") {
            QVERIFY(kurulum.remove());
        } else if (ne == u"bos" || ne == u"ikili") {
            QByteArray bayt;
            for (int i = 0; ne == u"ikili" && i < 4096; ++i)
                bayt += char(0x80 + (i * 7) % 0x80);
            QVERIFY(kurulum.open(QIODevice::WriteOnly | QIODevice::Truncate));
            kurulum.write(bayt);
            kurulum.close();
        } else if (ne.contains(u' ')) {
            // Grown without writing: the program must refuse it by its size alone.
            QFile dosya(klasor.filePath(ne.section(u' ', 0, 0)));
            QVERIFY(dosya.open(QIODevice::ReadWrite));
            QVERIFY(dosya.resize(ne.section(u' ', 1).toLongLong()));
        } else {
            QVERIFY(kurulum.open(QIODevice::ReadOnly));
            QString metin = QString::fromUtf8(kurulum.readAll());
            kurulum.close();
            const QString eski = ne.section(u'>', 0, 0);
            QVERIFY(metin.contains(eski));
            metin.replace(eski, ne.section(u'>', 1));
            QVERIFY(kurulum.open(QIODevice::WriteOnly | QIODevice::Truncate));
            kurulum.write(metin.toUtf8());
            kurulum.close();
        }

        QProcess p;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        p.setProcessEnvironment(ortam);
        p.start(program, {u"--test-iletileri"_s});
        QVERIFY(p.waitForFinished(60'000));
        const QString beklenen = mesaj.arg(QFileInfo(klasor.path()).absoluteFilePath());
        const QString hata = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(hata.contains(u"UYARI 2: Hata : "_s + beklenen + u'\n'), qPrintable(hata));
        QFile log(klasor.filePath(u"qivb2b.log"_s));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString satir = QString::fromUtf8(log.readAll());
        QVERIFY2(satir.endsWith(u" : EInOutError : "_s + beklenen + u'\n'), qPrintable(satir));
        QCOMPARE(satir.count(u'\n'), 1);
    }

    // With the dimming switched on, head office's order detail (also the refusal of a locked
    // order), the waybill window and the brand-wide closing window open without it, and so does
    // every window opened from them; once they are closed the next modal window is dimmed again.
    // The order closing window and the lock window keep the dimming.
    void karartmasizPencereler_data()
    {
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QStringList>("pencereler"); // each window with whether it was dimmed
        QTest::newRow("sipariş detay")
            << u"detay"_s << QStringList{u"frmSiparisDetay=0"_s, u"ic=0"_s, u"sonra=1"_s};
        QTest::newRow("kilitli sipariş")
            << u"kilitli"_s << QStringList{u"Sipariş Kilitlenmiş işlem yapamazsınız...=0"_s, u"sonra=1"_s};
        QTest::newRow("irsaliye") << u"btnSiparisIrsaliye"_s
                                  << QStringList{u"frmIrsaliye=0"_s, u"ic=0"_s, u"sonra=1"_s};
        QTest::newRow("marka bazında kapatma")
            << u"btnMarkaSiparisKapama"_s
            << QStringList{u"frmMarkaSiparisKapama=0"_s, u"ic=0"_s, u"sonra=1"_s};
        QTest::newRow("sipariş kapatma")
            << u"btnSiparisKapama"_s << QStringList{u"frmSiparisKapama=1"_s, u"ic=1"_s, u"sonra=1"_s};
        QTest::newRow("kilit") << u"btnKilit"_s
                               << QStringList{u"frmSiparisKilit=1"_s, u"ic=1"_s, u"sonra=1"_s};
        // Head office's keyword robot (catalogue) from "İşlemler" (orders), and the request window
        // (messages) from the main window's tool bar: reached through the work area.
        QTest::newRow("robot") << u"btnRobot"_s << QStringList{u"frmRobot=1"_s, u"ic=1"_s, u"sonra=1"_s};
        QTest::newRow("istek öneri") << u"btnIstekSikayet"_s
                                     << QStringList{u"frmIstekSikayet=1"_s, u"ic=1"_s, u"sonra=1"_s};
    }
    void karartmasizPencereler()
    {
        QFETCH(QString, islem);
        QFETCH(QStringList, pencereler);
        auto klasor = kurulum(u"0"_s, u"P01"_s);
        QVERIFY(klasor);
        PencereliYanitlayici y;
        girisYap(y, u"MERKEZ"_s, u"merkez"_s);
        UygulamaNesneleri n;
        TfrmListeMain *ana = n.anaPencere();
        QVERIFY(baslat(ana));
        auto *destek = ana->calismaSayfasi<SiparisOnayCalismaSayfasi>();
        QVERIFY(destek && destek->onay());
        SiparisOnaySayfasi *onay = destek->onay();
        ana->Ayarlar()->EkrarKarartma = true;
        // The locked demo order too, and the monitor on a waiting order of the wanted lock state.
        onay->chkKilit->setChecked(false);
        onay->RefreshApprovalMonitor();
        const QString kilit = islem == u"kilitli"_s ? u"E"_s : u"H"_s;
        int satir = -1;
        for (int r = 0; r < onay->model()->rowCount() && satir < 0; ++r)
            if (onay->model()->deger(r, u"kilitli"_s).toString() == kilit)
                satir = r;
        QVERIFY(satir >= 0);
        onay->setGecerliSatir(satir);

        QStringList goruldu;
        y.modalIsleyici = [&](QDialog *p) {
            goruldu << p->objectName() + (n.arkaplan()->isHidden() ? u"=0"_s : u"=1"_s);
            if (p->objectName().startsWith(u"frm"_s)) {
                QDialog ic;
                ic.setObjectName(u"ic"_s);
                ModalGoster(&ic);
            }
            p->reject();
            return p->result();
        };
        y.pencereAc = true;
        if (islem == u"detay"_s || islem == u"kilitli"_s) {
            onay->btnSiparisAc->click();
        } else {
            auto *dugme = ana->findChild<QAbstractButton *>(islem);
            QVERIFY(dugme);
            dugme->click();
        }
        QDialog sonra;
        sonra.setObjectName(u"sonra"_s);
        ModalGoster(&sonra);
        y.pencereAc = false;
        QCOMPARE(goruldu, pencereler);
        QVERIFY(n.arkaplan()->isHidden());
        QCOMPARE(n.arkaplan()->derinlik(), 0);
        ana->programiBitir();
    }

    // "Vazgeç" on the login window ends the program without the exit question; a representative
    // or head office closing the customer guide of the start-up ends it too, but is told why.
    void vazgec_data()
    {
        QTest::addColumn<QString>("mp");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre"); // empty: the login window is left with "Vazgeç"
        QTest::addColumn<QStringList>("pencereler");
        QTest::addColumn<QString>("uyari");
        QTest::newRow("giriş") << u"1"_s << u"B0001"_s << QString() << QStringList{u"frmGirisEkrani"_s}
                               << QString();
        const QStringList rehberle{u"frmGirisEkrani"_s, u"TfrmBildirim"_s, u"TBaseRehberForm"_s};
        const QString neden = u"Devam etmek için bir cari seçmelisiniz."_s;
        QTest::newRow("plasiyer rehberi") << u"0"_s << u"P01"_s << u"pls1"_s << rehberle << neden;
        QTest::newRow("merkez rehberi") << u"0"_s << u"MERKEZ"_s << u"merkez"_s << rehberle << neden;
    }
    void vazgec()
    {
        QFETCH(QString, mp);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(QStringList, pencereler);
        QFETCH(QString, uyari);
        auto klasor = kurulum(mp, mp == u"1"_s ? kod : u"P01"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        if (sifre.isEmpty()) {
            y.modalIsleyici = [](QDialog *p) {
                if (auto *giris = qobject_cast<TfrmGirisEkrani *>(p))
                    giris->btnHayir->click();
                else
                    p->reject();
                return p->result();
            };
        } else {
            girisYap(y, kod, sifre);
            const auto giris = y.modalIsleyici;
            y.modalIsleyici = [giris](QDialog *p) {
                if (auto *rehber = qobject_cast<TBaseRehberForm *>(p)) {
                    rehber->btnHayir->click(); // "İptal"
                    return rehber->result();
                }
                return giris(p);
            };
        }
        UygulamaNesneleri n;
        QVERIFY(!baslat(n.anaPencere()));
        QVERIFY(!n.anaPencere()->isVisible());
        QCOMPARE(y.modallar, pencereler);
        QCOMPARE(y.sonUyari(), uyari);
        QVERIFY(y.sorular.isEmpty());
        if (sifre.isEmpty())
            QVERIFY(!n.anaPencere()->Oturum());
    }
};

// The program's own application object: errors of slots reach the error handler through it.
int main(int argc, char **argv)
{
    TUygulama uygulama(argc, argv);
    tst_Baslangic test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_Baslangic.moc"
