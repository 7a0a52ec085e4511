#include "TfrmListeMain.h"

#include "app/CalismaSayfalari.h"
#include "app/TfrmListeMainAlani.h"
#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "FareTekerlegiSuzgeci.h"
#include "session/TfrmUserPasswordChange.h"
#include "session/TOturum.h"
#include "support/THataYakalayici.h"
#include "ui/AnaPencere.h"
#include "ui/Araclar.h"
#include "ui/GorunumYukle.h"
#include "ui/Mesajlar.h"
#include "ui/TFormArkaplan.h"
#include "ui/TfrmPreloader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

using namespace Qt::StringLiterals;

TfrmListeMain::TfrmListeMain(QWidget *parent) : TfrmListeMain(CalismaSayfalari(), parent) {}

TfrmListeMain::TfrmListeMain(std::vector<std::unique_ptr<ICalismaSayfasi>> sayfalar, QWidget *parent)
    : QMainWindow(parent), m_sayfalar(std::move(sayfalar))
{
    m_alan = std::make_unique<Alan>(*this);
    arayuzKur();
    AnaPencereAyarla(this);
    connect(btnPasswordChange, &QToolButton::clicked, this, [this] { SifreDegistir(false); });
}

TfrmListeMain::~TfrmListeMain()
{
    sayfalariKaldir();
    m_oturum.reset();
    // Hooks that point at this window must not outlive it.
    ModalKancalariKur({}, {});
    if (m_hataYakalayici && THataYakalayici::etkin() == m_hataYakalayici.get())
        THataYakalayici::kur(nullptr);
}

// --- creation ---------------------------------------------------------------------------------

void TfrmListeMain::FormCreate()
{
    AramaGecmisiSifirla();
    AyarlarOlustur();
    GorunumAyarla();
    HataYakalayiciKur();
    KullaniciOlustur();
    IzgaraKolonlariOlustur();
}

void TfrmListeMain::AramaGecmisiSifirla()
{
    // The search page starts its history at the beginning when it is built with the session.
}

void TfrmListeMain::AyarlarOlustur()
{
    m_ayarlar = std::make_unique<TProperties>();
}

void TfrmListeMain::GorunumAyarla()
{
    // The update component's settings come with the updates.
    GorunumYukle(this, *m_ayarlar);
}

void TfrmListeMain::HataYakalayiciKur()
{
    HataYakalamaBaglami b;
    b.hataKontrol = [this](const std::exception &e) { return m_dataModul && m_dataModul->HataKontrol(e); };
    b.baglantiKontrol = [this] { return m_dataModul && m_dataModul->BaglantiKontrol(); };
    b.beklemePenceresiniKapat = [] { BeklemeGizle(); };
    b.anaPencere = [this]() -> QWidget * { return this; };
    b.programiKapat = [this] { programiBitir(); };
    b.raporBilgisi = [this] {
        HataRaporBilgisi r;
        r.urunAdi = u"QIV B2B"_s;
        r.urunBasligi = u"B2B Sipariş Programı"_s;
        if (m_ayarlar)
            r.company = m_ayarlar->Company;
        if (m_oturum) {
            r.cariKodu = m_oturum->kullanici().CariKodu;
            r.cariIsim = m_oturum->kullanici().Cariisim;
        }
        return r;
    };
    b.postaAyarlari = [this] {
        PostaAyarlari p;
        if (!m_ayarlar)
            return p;
        const TKurulum &k = m_ayarlar->Kurulum();
        p.sunucu = k.postaSunucusu();
        p.port = k.postaPortu();
        p.hesap = k.postaHesabi();
        p.alici = k.postaAlicisi();
        try {
            p.sifre = m_ayarlar->EmailPassCoz();
        } catch (const QivHata &) {
            // No key material: the report is tried without a password and refused by the server.
        }
        return p;
    };
    b.gizliDegerler = [this] {
        QStringList g;
        if (!m_ayarlar)
            return g;
        // Each secret on its own: one that cannot be deciphered must not hide the others.
        for (const auto &coz :
             {&TProperties::PasswordCoz, &TProperties::EmailPassCoz, &TProperties::GuncellemeSifresiCoz}) {
            try {
                g << (m_ayarlar.get()->*coz)();
            } catch (...) {
                // Not deciphered: then it cannot appear in a text either.
            }
        }
        g << m_ayarlar->vtPassword;
        if (m_oturum)
            g << m_oturum->kullanici().TicarisetPassword;
        g.removeAll(QString());
        return g;
    };
    b.programVersiyonu = ProgramVersiyonu();
    m_hataYakalayici = std::make_unique<THataYakalayici>(std::move(b));
    THataYakalayici::kur(m_hataYakalayici.get());

    // The wheel scrolls the grid under the mouse, wherever the focus is.
    qApp->installEventFilter(new FareTekerlegiSuzgeci(this));

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState durum) {
        if (durum == Qt::ApplicationActive)
            ActivePrg();
        else
            DeactivePrg();
    });
}

void TfrmListeMain::KullaniciOlustur()
{
    // The session user lives in the session, which needs the data module and is created with
    // it, right after this window (setDataModul). The stock-information object comes with the
    // basket.
}

void TfrmListeMain::setDataModul(TDataListeModul *modul)
{
    if (modul == m_dataModul)
        return;
    sayfalariKaldir();
    m_oturum.reset();
    m_dataModul = modul;
    if (!modul || !m_ayarlar)
        return;
    m_oturum = std::make_unique<TOturum>(*m_ayarlar, *modul);
    m_oturum->setAnaPencere(this);
    m_oturum->setAktiflikSaati(tmrAktif);
    m_oturum->TimerVersiyonKontrol.setObjectName(u"TimerVersiyonKontrol"_s);
    TOturumKancalari &k = m_oturum->kancalar;
    k.guncellemeSihirbazi = [this] {
        if (guncellemeSihirbazi)
            guncellemeSihirbazi();
    };
    k.programiSonlandir = [this] { programiSonlandir(); };
    k.anaPencereyiKapat = [this] { close(); };
    k.calismaAlaniYenile = [this] { cariDegisti(); };
    sayfalariKur();
    // The pages' grids exist from here on: their remembered column widths.
    HatirlananOzellikleriYukle(this, *m_ayarlar);
    if (qGuiApp->applicationState() == Qt::ApplicationActive)
        m_oturum->ActivePrg();
}

bool TfrmListeMain::GirisBasarili() const
{
    return m_oturum && m_oturum->GirisBasarili;
}

void TfrmListeMain::IzgaraKolonlariOlustur()
{
    // The grids built in code (bonus lists, card payments, pending waybills, aging) come with
    // their pages.
}

// --- window events ----------------------------------------------------------------------------

void TfrmListeMain::showEvent(QShowEvent *olay)
{
    QMainWindow::showEvent(olay);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    // Queued: the login window opens over a main window that is already on screen, and an
    // error of the sequence reaches the error handler through the event loop.
    QMetaObject::invokeMethod(this, &TfrmListeMain::FormShow, Qt::QueuedConnection);
}

void TfrmListeMain::closeEvent(QCloseEvent *olay)
{
    if (m_kapatildi) {
        olay->accept();
        return;
    }
    if (!FormCloseQuery()) {
        olay->ignore();
        return;
    }
    olay->accept();
    ProgramClose();
}

bool TfrmListeMain::FormCloseQuery()
{
    if (!GirisBasarili())
        return true;
    // A page that asks its own question (the basket) answers in place of the shell's.
    for (const auto &s : m_sayfalar) {
        switch (s->cikisSorusu()) {
        case CikisKarari::Cik:
            return true;
        case CikisKarari::Kal:
            return false;
        case CikisKarari::Karismaz:
            break;
        }
    }
    return OnaySor(u"Programdan çıkılacak eminmisiniz?."_s);
}

void TfrmListeMain::SifreDegistir(bool zorunlu)
{
    if (!GirisBasarili() || !m_dataModul)
        return;
    TfrmUserPasswordChange pencere(m_dataModul->dbSirket(), m_oturum->kullanici(), this);
    pencere.Zorunlu = zorunlu;
    ModalGoster(&pencere);
}

void TfrmListeMain::oneGetir()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // The login window (or any other modal window) is the one to come forward while it is open.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void TfrmListeMain::programiSonlandir()
{
    programiBitir();
    // Also when another top-level window is still open. Only a running event loop is ended: a
    // quit without one would make every later loop of the thread return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void TfrmListeMain::programiBitir()
{
    if (m_oturum)
        m_oturum->GirisBasarili = false;
    close();
}

void TfrmListeMain::ProgramClose()
{
    if (m_kapatildi)
        return;
    m_kapatildi = true;
    if (m_dataModul) {
        m_dataModul->KontrolDurdur();
        if (m_dataModul->CanliBagliMi())
            m_dataModul->CanliKes();
    }
    for (QTimer *t : {&tmrTakipListesi, &tmrReklam, &tmrReklam2, &tmrSiparisOnay, &tmrYuruyenYazi,
                      &tmrBannerLeft, &tmrBannerRight, &tmrFooter, &TimerPos})
        t->stop();
    if (m_oturum)
        m_oturum->TimerVersiyonKontrol.stop();
    // The logout needs the company connection: it goes first.
    if (m_oturum)
        m_oturum->OturumuKapat();
    if (m_dataModul)
        m_dataModul->dbSirket().kapat();
    // While the pages' grids are still there.
    if (m_ayarlar)
        HatirlananOzellikleriKaydet(this, *m_ayarlar);
    if (m_oturum) {
        sayfalariKaldir();
        m_oturum.reset();
    }
    ModalKancalariKur({}, {});
    m_ayarlar.reset();
}

void TfrmListeMain::resizeEvent(QResizeEvent *olay)
{
    QMainWindow::resizeEvent(olay);
    FormResize();
}

bool TfrmListeMain::eventFilter(QObject *nesne, QEvent *olay)
{
    // The panels are laid out after the window's own resize: follow their sizes as well.
    if (olay->type() == QEvent::Resize && (nesne == pnlBanner || nesne == imgFooter || nesne == pnlFooter)) {
        if (nesne == pnlFooter)
            imgFooter->resize(pnlFooter->width(), imgFooter->height());
        FormResize();
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void TfrmListeMain::FormResize()
{
    const int banner = pnlBanner->width();
    if (banner >= 250) {
        btnNext->move(banner - 40, btnNext->y());
        btnPrior->move(banner - 64, btnPrior->y());
    }
    const int footer = imgFooter->width();
    if (footer >= 900) {
        btnFooterPrior->move(footer - 64, btnFooterPrior->y());
        btnFooterNext->move(footer - 40, btnFooterNext->y());
    }
}

namespace {

// The tab control whose page the widget is, or nullptr.
QTabWidget *sekmeDenetimi(const QWidget *w)
{
    auto *yigin = qobject_cast<QStackedWidget *>(w->parentWidget());
    return yigin ? qobject_cast<QTabWidget *>(yigin->parentWidget()) : nullptr;
}

} // namespace

void TfrmListeMain::sayfaAc(QWidget *sayfa)
{
    // Up from the widget: each tab on the way becomes current, up to the work area's page.
    QWidget *w = sayfa;
    while (w && w->parentWidget() != pgcWorkArea) {
        if (QTabWidget *sekmeler = sekmeDenetimi(w))
            sekmeler->setCurrentWidget(w);
        w = w->parentWidget();
    }
    if (!w)
        return;
    pgcWorkArea->setCurrentWidget(w);
    for (const auto &[s, dugme] : std::as_const(m_sayfaDugmeleri)) {
        if (s == w) {
            dugme->setChecked(true);
            break;
        }
    }
}

bool TfrmListeMain::ondeMi(const QWidget *sayfa) const
{
    const QWidget *w = sayfa;
    while (w && w->parentWidget() != pgcWorkArea) {
        if (QTabWidget *sekmeler = sekmeDenetimi(w); sekmeler && sekmeler->currentWidget() != w)
            return false;
        w = w->parentWidget();
    }
    return w && pgcWorkArea->currentWidget() == w;
}

// --- application hooks ------------------------------------------------------------------------

void TfrmListeMain::ModalBegin()
{
    const bool karart = m_ayarlar && m_ayarlar->EkrarKarartma && m_arkaplan && m_karartmasiz == 0;
    m_karartmalar.append(karart);
    if (karart)
        m_arkaplan->ModalBegin();
}

void TfrmListeMain::ModalEnd()
{
    if (m_karartmalar.isEmpty())
        return;
    if (m_karartmalar.takeLast() && m_arkaplan)
        m_arkaplan->ModalEnd();
}

void TfrmListeMain::ActivePrg()
{
    if (m_oturum)
        m_oturum->ActivePrg();
}

void TfrmListeMain::DeactivePrg()
{
    if (m_oturum)
        m_oturum->DeactivePrg();
}
