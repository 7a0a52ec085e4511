// The main window's shell: the exit and basket questions, the dimming behind modal windows, the
// banner and footer buttons on resize, the wheel over a grid, and the desktop alert's picture.

#include "app/TfrmListeMain.h"
#include "basket/SepetCalismaSayfasi.h"
#include "config/ProgramKlasoru.h"
#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "messages/MesajBolumu.h"
#include "messages/MesajYoneticisi.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "shared/ICalismaSayfasi.h"
#include "support/KayitliYanitlayici.h"
#include "ui/Mesajlar.h"
#include "ui/TFormArkaplan.h"
#include "ui/TMasaustuUyari.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {
// kapatma and sayfaArayuzu compare these two texts character for character with the recorded
// questions, so a change of wording in the window has to be repeated here, punctuation included.
const QString kSepetSorusu = u"Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."_s;
const QString kCikisSorusu = u"Programdan çıkılacak eminmisiniz?."_s;

// What the basket hook of kapatma answers. Hata makes the hook throw instead of returning, which
// stands for a basket that could not be read.
enum class Sepet
{
    Bos,
    Dolu,
    Hata
};
} // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after it. The Sepet column of kapatma_data travels as this
// metatype.
Q_DECLARE_METATYPE(Sepet)

namespace {

// A page that records what the shell asks of it, on a page of the work area given by name.
struct KayitliSayfa : ICalismaSayfasi
{
    // Both the object name of the page's widget, looked up in cariDegisti, and the first word of
    // each line it logs.
    QString sekme;
    // Not owned. Pages of one window share the same list, so it shows their order relative to each
    // other; it must outlive the window, because kaldir still writes to it.
    QStringList *gunluk = nullptr;
    // Null until olustur has run; cariDegisti dereferences it without a check.
    CalismaAlani *alan = nullptr;
    // Whether the page, when it is in front, reports that it has refreshed itself after a change
    // of customer.
    bool yeniler = false;
    CikisKarari cikis = CikisKarari::Karismaz;

    KayitliSayfa(QString sekme_, QStringList *gunluk_) : sekme(std::move(sekme_)), gunluk(gunluk_) {}
    void olustur(CalismaAlani &a, TOturum &) override
    {
        alan = &a;
        *gunluk << sekme + u" olustur"_s;
    }
    void kaldir() override { *gunluk << sekme + u" kaldir"_s; }
    bool uygula(BaslangicAdimi adim) override
    {
        *gunluk << sekme + u" adim %1"_s.arg(int(adim));
        return true;
    }
    // The call is logged whatever the answer. A forced call returns true; an unforced one returns
    // true only if the page is in front and yeniler is set, so a page in front with yeniler false
    // still answers false.
    bool cariDegisti(bool zorla) override
    {
        const bool onde = alan->ondeMi(&alan->denetim<QWidget>(sekme));
        *gunluk << sekme + (zorla ? u" cari zorla"_s : u" cari"_s);
        return (onde && yeniler) || zorla;
    }
    CikisKarari cikisSorusu() override { return cikis; }
};

} // namespace

// Each test builds a window of its own, without a login. Questions and modal windows are answered
// by a KayitliYanitlayici, which also records them, so no test waits for a user.
class tst_AnaPencere : public QObject
{
    Q_OBJECT

private:
    // A created main window with its data module and session, without the start-up sequence
    // (that needs the login).
    struct Pencere
    {
        // Declared before the window, which is given a pointer to it, so that it is destroyed
        // after the window.
        TDataListeModul modul;
        TfrmListeMain ana;
        // The controls are created first; setting the data module then brings the session and
        // builds the pages, as the log in sayfaArayuzu shows.
        Pencere()
        {
            ana.FormCreate();
            ana.setDataModul(&modul);
        }
        // Detaches the module while both objects are still whole. In kapatma this also runs after
        // a close that has already ended the session, so setting null must work a second time.
        ~Pencere() { ana.setDataModul(nullptr); }
        TfrmListeMain *operator->() { return &ana; }
        TfrmListeMain *get() { return &ana; }
    };

    // On screen without the start-up sequence (that needs the login).
    static void baslatmadanGoster(TfrmListeMain *w)
    {
        // Has to be set before show(): the window then takes its first showing as done and leaves
        // the start-up sequence out.
        w->m_gosterildi = true;
        w->show();
        // A failure here returns only from this helper; the calling test is marked as failed but
        // goes on with its next line.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    // A member, because the folder is deleted with this object and the program folder points to it
    // during all the tests.
    QTemporaryDir m_klasor;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_klasor.isValid());
        // An installation folder without settings: the defaults of the build.
        ProgramKlasoru::ayarla(m_klasor.path());
    }

    // The answer in "yanit" is given to any question asked, and "sorular" lists the questions
    // expected. At most one is asked: a full basket replaces the exit question with its own,
    // provided the login succeeded and the basket query is on.
    void kapatma_data()
    {
        QTest::addColumn<bool>("girisBasarili");
        QTest::addColumn<bool>("sepetSorgu");
        QTest::addColumn<Sepet>("sepet");
        QTest::addColumn<bool>("yanit");
        QTest::addColumn<QStringList>("sorular");
        QTest::addColumn<bool>("kapandi");
        QTest::addColumn<QString>("sayfa");

        // Basket full, query on and the answer no would keep the window open, yet it closes
        // unasked: the login is decisive before anything else.
        QTest::newRow("giriş yapılmadı: soru yok")
            << false << true << Sepet::Dolu << false << QStringList{} << true << u"tabArama"_s;
        QTest::newRow("çıkış: evet") << true << false << Sepet::Bos << true << QStringList{kCikisSorusu}
                                     << true << u"tabArama"_s;
        QTest::newRow("çıkış: hayır")
            << true << false << Sepet::Bos << false << QStringList{kCikisSorusu} << false << u"tabArama"_s;
        QTest::newRow("dolu sepet: evet")
            << true << true << Sepet::Dolu << true << QStringList{kSepetSorusu} << true << u"tabArama"_s;
        // The only row that ends on another page: refusing to leave with a full basket takes the
        // user to that basket.
        QTest::newRow("dolu sepet: hayır, sepet açılır")
            << true << true << Sepet::Dolu << false << QStringList{kSepetSorusu} << false << u"tabSepet"_s;
        QTest::newRow("boş sepet: çıkış sorusu")
            << true << true << Sepet::Bos << true << QStringList{kCikisSorusu} << true << u"tabArama"_s;
        QTest::newRow("sepet sorgusu kapalı")
            << true << false << Sepet::Dolu << true << QStringList{kCikisSorusu} << true << u"tabArama"_s;
        // The exception must not escape from close(). The basket counts as empty, so the exit
        // question follows, and its no keeps the window open.
        QTest::newRow("sepet okunamadı: boş sayılır")
            << true << true << Sepet::Hata << false << QStringList{kCikisSorusu} << false << u"tabArama"_s;
    }

    void kapatma()
    {
        QFETCH(bool, girisBasarili);
        QFETCH(bool, sepetSorgu);
        QFETCH(Sepet, sepet);
        QFETCH(bool, yanit);
        QFETCH(QStringList, sorular);
        QFETCH(bool, kapandi);
        QFETCH(QString, sayfa);

        // Created before the window and so destroyed after it: whatever the window asks while
        // closing or being destroyed still finds an answer.
        KayitliYanitlayici y;
        y.varsayilanYanit = yanit;
        Pencere w;
        w->Oturum()->GirisBasarili = girisBasarili;
        w->Ayarlar()->IsSepetSorgu = sepetSorgu;
        // The hook takes the place of reading the basket, so the test needs no database.
        w->calismaSayfasi<SepetCalismaSayfasi>()->sepetDoluMuKancasi = [sepet]() -> bool {
            if (sepet == Sepet::Hata)
                throw std::runtime_error("sepet okunamadı");
            return sepet == Sepet::Dolu;
        };

        QCOMPARE(w->close(), kapandi);
        QCOMPARE(y.sorular, sorular);
        QCOMPARE(w->pgcWorkArea->currentWidget()->objectName(), sayfa);
        QCOMPARE(w->btnSepet->isChecked(), sayfa == u"tabSepet"_s);
        // Closing runs the orderly shutdown, which frees the configuration.
        QCOMPARE(w->Ayarlar() == nullptr, kapandi);
        // The session ends together with the configuration. After a refused close both must still
        // exist, since the window goes on working with them.
        QCOMPARE(w->Oturum() == nullptr, kapandi);
    }

    void karartma_data()
    {
        QTest::addColumn<bool>("ekranKarartma");
        QTest::newRow("EkrarKarartma açık") << true;
        QTest::newRow("EkrarKarartma kapalı") << false;
    }

    // A modal window dims the main window while it is open, also a window opened from it; the
    // veil goes with the last one.
    void karartma()
    {
        QFETCH(bool, ekranKarartma);
        KayitliYanitlayici y;
        Pencere w;
        // Declared after the window and therefore destroyed before it, which is why the window's
        // pointer to it is cleared at the end of the test.
        TFormArkaplan arkaplan(w.get());
        w->setArkaplan(&arkaplan);
        w->Ayarlar()->EkrarKarartma = ekranKarartma;
        w->ModalKancalariniKur();

        QList<bool> goruldu;
        // Runs in place of the window's own modal loop, at a moment when the window counts as
        // open, so the state of the veil can be read here.
        y.modalIsleyici = [&](QDialog *p) {
            goruldu << !arkaplan.isHidden();
            if (p->objectName() == u"dis"_s) {
                QDialog ic;
                ic.setObjectName(u"ic"_s);
                // Enters this same handler again for "ic" before the handler of "dis" has
                // returned, which nests the two windows as in real use.
                ModalGoster(&ic);
                // Read after the inner window has closed: the veil must still be up, because the
                // outer one is open.
                goruldu << !arkaplan.isHidden();
            }
            return int(QDialog::Accepted);
        };
        QDialog dis;
        dis.setObjectName(u"dis"_s);
        QCOMPARE(ModalGoster(&dis), int(QDialog::Accepted));
        QCOMPARE(y.modallar, (QStringList{u"dis"_s, u"ic"_s}));
        // Three readings in this order: "dis" opened, "ic" opened, back in "dis". With dimming
        // switched off all three are false.
        QCOMPARE(goruldu, (QList<bool>{ekranKarartma, ekranKarartma, ekranKarartma}));
        QVERIFY(arkaplan.isHidden());
        // Openings and closings must balance. A depth left above 0 would keep the veil from going
        // down after a later window.
        QCOMPARE(arkaplan.derinlik(), 0);
        w->setArkaplan(nullptr);
    }

    // From a width of 250 on, btnPrior stands 64 and btnNext 40 pixels left of the banner's right
    // edge: 400 gives 336 and 360, 250 gives 186 and 210. An expected value of -1 means the
    // position the button had at first.
    void yenidenBoyutlama_data()
    {
        QTest::addColumn<QList<int>>("genislikler");
        QTest::addColumn<int>("prior");
        QTest::addColumn<int>("next");
        QTest::newRow("geniş") << QList<int>{400} << 336 << 360;
        QTest::newRow("tam 250") << QList<int>{250} << 186 << 210;
        QTest::newRow("dar: yerinde kalır") << QList<int>{249} << -1 << -1;
        // Narrowing below 250 does not put the buttons back: they keep 336 and 360 from the step
        // at 400.
        QTest::newRow("geniş, sonra dar") << QList<int>{400, 240} << 336 << 360;
    }

    void yenidenBoyutlama()
    {
        QFETCH(QList<int>, genislikler);
        QFETCH(int, prior);
        QFETCH(int, next);
        Pencere w;
        // A hidden widget gets its resize event only when it is shown, so without this the buttons
        // would not have moved by the time they are checked.
        baslatmadanGoster(w.get());
        const QPoint ilkPrior = w->btnPrior->pos();
        const QPoint ilkNext = w->btnNext->pos();
        for (int g : genislikler) {
            w->pnlBanner->resize(g, 152);
        }
        QCOMPARE(w->btnPrior->x(), prior < 0 ? ilkPrior.x() : prior);
        QCOMPARE(w->btnNext->x(), next < 0 ? ilkNext.x() : next);
        // Only the horizontal position follows the width.
        QCOMPARE(w->btnPrior->y(), ilkPrior.y());
    }

    // The footer buttons follow the image from 900 pixels on.
    void footer()
    {
        Pencere w;
        baslatmadanGoster(w.get());
        // Makes the footer visible first, so that the resizes below reach the image at once.
        w->pnlFooter->show();
        const int prior = w->btnFooterPrior->x();
        w->imgFooter->resize(899, 54);
        QCOMPARE(w->btnFooterPrior->x(), prior);
        w->imgFooter->resize(1000, 54);
        // The same distances as in the banner: 1000 - 64 = 936 and 1000 - 40 = 960. At 899, one
        // pixel below the limit, the button stayed where it was.
        QCOMPARE(w->btnFooterPrior->x(), 936);
        QCOMPARE(w->btnFooterNext->x(), 960);
    }

    // "adim" counts scroll bar steps, positive downwards, while a positive wheel delta means up.
    // Only a delta above 0 scrolls up, so 0 goes down as well.
    void tekerlek_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("adim");
        QTest::newRow("aşağı") << -120 << 1;
        QTest::newRow("yukarı") << 120 << -1;
        QTest::newRow("sıfır: aşağı") << 0 << 1;
    }

    // The wheel over a grid moves it one step and leaves the focus in the search box.
    void tekerlek()
    {
        QFETCH(int, delta);
        QFETCH(int, adim);
        Pencere w;
        // A box and a grid of the test's own, beside what the page holds already.
        QLayout *sayfa = w->tabStok->layout() ? w->tabStok->layout() : new QVBoxLayout(w->tabStok);
        // The container and its contents are children of the page and are deleted with the window;
        // the model lives on the stack and goes earlier, which the view tolerates.
        auto *alan = new QWidget(w->tabStok);
        sayfa->addWidget(alan);
        auto *duzen = new QVBoxLayout(alan);
        auto *kutu = new QLineEdit(alan);
        auto *izgara = new QTableView(alan);
        // Enough rows that the grid can scroll both ways from position 50 without reaching an end,
        // which would hide a step.
        QStandardItemModel model(200, 3);
        izgara->setModel(&model);
        duzen->addWidget(kutu);
        duzen->addWidget(izgara);
        w->sayfaAc(w->tabStok);
        w->resize(800, 600);
        baslatmadanGoster(w.get());
        kutu->setFocus();
        izgara->verticalScrollBar()->setValue(50);

        const QPointF yer(20, 20);
        // The pixel delta is left empty and the movement given as an angle; 120 is one notch of an
        // ordinary wheel.
        QWheelEvent olay(yer, izgara->viewport()->mapToGlobal(yer), QPoint(), QPoint(0, delta), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // A scroll area receives the wheel on its viewport, so the event is sent there and not to
        // the table itself. sendEvent returns after delivery, so the result can be checked
        // directly.
        QApplication::sendEvent(izgara->viewport(), &olay);
        // Exactly one step per event: with a single step of 1, a notch down leads from 50 to 51.
        // Qt's own handling normally scrolls several lines per notch.
        QCOMPARE(izgara->verticalScrollBar()->value(), 50 + adim * izgara->verticalScrollBar()->singleStep());
        QVERIFY(kutu->hasFocus());

        // Outside a grid the wheel is left alone.
        QWheelEvent kutuOlayi(QPointF(2, 2), kutu->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(kutu, &kutuOlayi);
        // The expected value is unchanged, so the event over the box has not moved the grid a
        // second time.
        QCOMPARE(izgara->verticalScrollBar()->value(), 50 + adim * izgara->verticalScrollBar()->singleStep());
    }

    // The shell knows its pages only through their interface: built with the session and removed
    // with it, each start-up step in order, a change of customer refreshed by the page in front or
    // else by the home page, the exit question answered by a page before the shell's own.
    void sayfaArayuzu()
    {
        // Declared first, so it is destroyed last and the pages can log until the window is gone.
        QStringList gunluk;
        auto ev = std::make_unique<KayitliSayfa>(u"tabArama"_s, &gunluk);
        auto siparis = std::make_unique<KayitliSayfa>(u"tabSiparis"_s, &gunluk);
        // The window takes over ownership below; these plain pointers only steer and inspect the
        // pages and are valid as long as it keeps them.
        KayitliSayfa *ana_ = ev.get();
        KayitliSayfa *ikinci = siparis.get();
        std::vector<std::unique_ptr<ICalismaSayfasi>> sayfalar;
        sayfalar.push_back(std::move(ev));
        sayfalar.push_back(std::move(siparis));
        TDataListeModul modul;
        TfrmListeMain w(std::move(sayfalar));
        w.FormCreate();
        w.setDataModul(&modul);
        QCOMPARE(gunluk, (QStringList{u"tabArama olustur"_s, u"tabSiparis olustur"_s}));
        QCOMPARE(ana_->alan->pencere(), &w);
        QCOMPARE(w.calismaSayfasi<KayitliSayfa>(), ana_);

        gunluk.clear();
        w.FirmaOzelAyarlar();
        w.OnaySesiYukle();
        QCOMPARE(gunluk, (QStringList{u"tabArama adim %1"_s.arg(int(BaslangicAdimi::FirmaOzelAyarlar)),
                                      u"tabSiparis adim %1"_s.arg(int(BaslangicAdimi::FirmaOzelAyarlar)),
                                      u"tabArama adim %1"_s.arg(int(BaslangicAdimi::OnaySesi)),
                                      u"tabSiparis adim %1"_s.arg(int(BaslangicAdimi::OnaySesi))}));

        // The order page in front has nothing to refresh: the home page does.
        w.sayfaAc(w.tabSiparis);
        // Cleared after the page change, so that only the calls of the refresh itself are
        // compared.
        gunluk.clear();
        w.Oturum()->kancalar.calismaAlaniYenile();
        // Neither page refreshes itself: tabArama is not in front, and tabSiparis is in front with
        // yeniler false. The first page is then called again with zorla, which makes it the home
        // page.
        QCOMPARE(gunluk, (QStringList{u"tabArama cari"_s, u"tabSiparis cari"_s, u"tabArama cari zorla"_s}));
        ikinci->yeniler = true;
        gunluk.clear();
        w.Oturum()->kancalar.calismaAlaniYenile();
        // Now tabSiparis answers true and the forced call is left out. The false from tabArama
        // before it does not end the round.
        QCOMPARE(gunluk, (QStringList{u"tabArama cari"_s, u"tabSiparis cari"_s}));

        // Tabs on the way to a widget become current; a name that does not exist is an error.
        QWidget *tabPos = &ana_->alan->denetim<QWidget>(u"tabPos"_s);
        QVERIFY(!ana_->alan->ondeMi(tabPos));
        ana_->alan->sayfaAc(tabPos);
        // tabPos lies inside tabSanalPOS, so opening the inner tab has to bring the outer page
        // forward and press its button too.
        QCOMPARE(w.pgcWorkArea->currentWidget(), w.tabSanalPOS);
        QVERIFY(ana_->alan->ondeMi(tabPos) && w.btnSanalPos->isChecked());
        QVERIFY_THROWS_EXCEPTION(QivHata, ana_->alan->denetim<QWidget>(u"tabYok"_s));

        KayitliYanitlayici y;
        y.varsayilanYanit = false;
        // Without a successful login the window would close unasked and the pages' answers would
        // not show.
        w.Oturum()->GirisBasarili = true;
        // The first page stays neutral, so the answer of the second decides: the window remains
        // open and no question is recorded.
        ikinci->cikis = CikisKarari::Kal;
        QVERIFY(!w.close());
        QVERIFY(y.sorular.isEmpty());
        ikinci->cikis = CikisKarari::Karismaz;
        // With both pages neutral the shell asks its own question, and the default answer no keeps
        // the window open for the checks that follow.
        QVERIFY(!w.close());
        QCOMPARE(y.sorular, QStringList{kCikisSorusu});

        gunluk.clear();
        w.setDataModul(nullptr);
        // Pages are removed in the reverse order of their creation.
        QCOMPARE(gunluk, (QStringList{u"tabSiparis kaldir"_s, u"tabArama kaldir"_s}));
    }

    // Ctrl+S (ackSepet) brings the basket page forward from any page, with btnSepet pressed.
    void sepetKisayolu()
    {
        Pencere w;
        baslatmadanGoster(w.get());
        QApplication::setActiveWindow(w.get());
        // A window shortcut fires only in the active window, so the key press has to wait for the
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *kisayol = w->findChild<QAction *>(u"ackSepet"_s);
        QVERIFY(kisayol);
        QCOMPARE(kisayol->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // Starts from another page, so that the change to the basket can only come from the
        // shortcut.
        w->btnFinans->click();
        QCOMPARE(w->pgcWorkArea->currentWidget(), w->tabFinans);
        QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w->pgcWorkArea->currentWidget(), w->tabSepet);
        QVERIFY(w->btnSepet->isChecked() && !w->btnFinans->isChecked());
    }

    // The desktop alert shows the main window's alert picture ImageAlert, which the window holds
    // without showing it: the built-in alert picture.
    void uyariResmi()
    {
        Pencere w;
        auto *resim = w->findChild<QLabel *>(u"ImageAlert"_s);
        QVERIFY(resim);
        QVERIFY(resim->isHidden());
        // Pixmaps have no comparison of their own, so their images are compared.
        QCOMPARE(resim->pixmap().toImage(), MesajYoneticisi::yerlesikUyariResmi().toImage());
        // Two empty pictures would compare as equal; this rules that out.
        QVERIFY(!resim->pixmap().isNull());
        auto *bolum = w->calismaSayfasi<MesajBolumu>();
        QVERIFY(bolum && bolum->yonetici());
        // The alert frees itself after closing. The QPointer turns null at that moment, and since
        // the deletion may come later through the event loop, the last check waits for it.
        QPointer<TMasaustuUyari> uyari = bolum->yonetici()->PopupMessage(u"B0001 Yıldız Oto"_s, u"2"_s);
        QVERIFY(uyari);
        QCOMPARE(uyari->baslik(), u"Uyari (2)"_s);
        QCOMPARE(uyari->resim().toImage(), resim->pixmap().toImage());
        uyari->close();
        QTRY_VERIFY(uyari.isNull());
    }

    // Other code finds these controls by object name, and findChild compares case as well:
    // "TabIade" and "tabPos" must be spelled exactly so. A renamed control fails here with its
    // name in the message.
    void kontrolAdlari()
    {
        Pencere w;
        for (const char16_t *ad :
             {u"tbrMain",         u"btnArama",        u"btnSepet",       u"btnSiparis",
              u"btnTaccat",       u"btnPlasiyer",     u"btnSatisDestek", u"btnSanalPos",
              u"btnIade",         u"btnSiparisIslem", u"RzToolbar1",     u"RzToolbar2",
              u"RzToolbar3",      u"RzToolbar4",      u"btnVade",        u"btnMusteriBilgi",
              u"RzToolbar8",      u"grpTemsilci",     u"lblTemsilciAdi", u"lblTemsilciCep",
              u"lblTemsilciMail", u"pgcWorkArea",     u"tabArama",       u"tabSepet",
              u"tabSiparis",      u"tabStok",         u"tabTeccat",      u"tabKatalog",
              u"TabOemFiyatlar",  u"tabOemWeb",       u"tabFinans",      u"tabCariHareket",
              u"tabYaslandirma",  u"tabEvrakListesi", u"tabPlasiyer",    u"tabSatisDestek",
              u"tabSanalPOS",     u"tabPos",          u"TabIade",        u"ledHaber",
              u"pnlMusteriAdi",   u"lblMusteriAdi",   u"pnlIskonto",     u"pnlBanner",
              u"btnPrior",        u"btnNext",         u"pnlSearchNew",   u"StBarMain",
              u"StBarMainPanel0", u"StBarMainPanel5", u"pnlFooter",      u"imgFooter",
              u"btnFooterPrior",  u"btnFooterNext"})
            QVERIFY2(w->findChild<QWidget *>(QString::fromUtf16(ad)), qPrintable(QString::fromUtf16(ad)));
        // Timers are not widgets, so the search above would not find them.
        for (const char16_t *ad : {u"tmrReklam", u"tmrReklam2", u"tmrFooter"})
            QVERIFY2(w->findChild<QTimer *>(QString::fromUtf16(ad)), qPrintable(QString::fromUtf16(ad)));
        // The area buttons switch pages; the hidden ones wait for the session kind.
        w->btnFinans->click();
        QCOMPARE(w->pgcWorkArea->currentWidget(), w->tabFinans);
        QVERIFY(w->btnFinans->isChecked() && !w->btnArama->isChecked());
        // isHidden() tells whether a control itself was hidden. isVisible() would be false for all
        // of them, because this window is never shown.
        QVERIFY(w->btnPlasiyer->isHidden() && w->btnSatisDestek->isHidden() && w->grpTemsilci->isHidden());
    }
};

// Provides the application object that widgets need and runs the private slots. The moc file has
// to be included after it because a class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(tst_AnaPencere)
#include "tst_AnaPencere.moc"
