// The controls of the main window. Object names are the control names: the session layer and
// the pages find the controls by them.

#include "session/TAktiflikSaati.h"
#include "TfrmListeMain.h"
#include "ui/SarmaDuzeni.h"
#include "ui/TQivPanel.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Makes an empty named page. It gets no layout here, so whoever fills it can set its own;
// sayfaDenetimi depends on this for the pages it puts a tab widget into.
QWidget *sayfa(const QString &ad, QWidget *ebeveyn)
{
    auto *w = new QWidget(ebeveyn);
    w->setObjectName(ad);
    return w;
}

// A gradient tool bar: a plain strip of buttons (its look comes with the appearance), so that
// showing and hiding a button is showing and hiding the widget.
QFrame *aracCubugu(const QString &ad, QWidget *ebeveyn, Qt::Orientation yon = Qt::Horizontal)
{
    // The strip gets its box layout at once, because dugme looks at the layout of the strip to
    // decide how to add a button.
    auto *t = new QFrame(ebeveyn);
    t->setObjectName(ad);
    t->setAttribute(Qt::WA_StyledBackground, true);
    auto *duzen =
        new QBoxLayout(yon == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, t);
    duzen->setContentsMargins(3, 3, 3, 3);
    duzen->setSpacing(2);
    return t;
}

// Adds a text button to a strip. The strip must already have a layout, either a SarmaDuzeni or a
// QBoxLayout: whatever is not the first is cast to the second without a check. An empty tooltip
// argument makes the caption serve as the tooltip, as for most buttons here; btnVade passes its
// own.
QToolButton *dugme(QWidget *cubuk, const QString &ad, const QString &baslik, const QString &ipucu = {})
{
    auto *b = new QToolButton(cubuk);
    b->setObjectName(ad);
    b->setText(baslik);
    b->setToolTip(ipucu.isEmpty() ? baslik : ipucu);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (auto *sarma = dynamic_cast<SarmaDuzeni *>(cubuk->layout())) {
        sarma->addWidget(b);
        return b;
    }
    auto *duzen = static_cast<QBoxLayout *>(cubuk->layout());
    // Before a closing stretch, if the strip has one.
    const int son = duzen->count();
    // With two buttons and a closing stretch the count is 3, the last item is a spacer and the new
    // button goes in at index 2, ahead of the stretch. With three buttons and no stretch it goes
    // in at index 3, the end. An empty strip gives 0, and the first test keeps itemAt from being
    // asked for index -1.
    const bool esnek = son > 0 && duzen->itemAt(son - 1)->spacerItem();
    duzen->insertWidget(esnek ? son - 1 : son, b);
    return b;
}

// Makes a picture label. The pixmap is stretched to the label's size without keeping its
// proportions, so the geometry set by the caller decides how the picture looks.
QLabel *resim(const QString &ad, QWidget *ebeveyn)
{
    auto *l = new QLabel(ebeveyn);
    l->setObjectName(ad);
    l->setToolTip(u"Detaylar için çift tıklayınız.."_s);
    l->setScaledContents(true);
    return l;
}

QToolButton *okDugmesi(const QString &ad, const QString &ipucu, Qt::ArrowType ok, QWidget *ebeveyn)
{
    // These buttons are placed by hand and not by a layout, so the fixed 30 by 30 size is what the
    // callers' coordinates count on.
    auto *b = new QToolButton(ebeveyn);
    b->setObjectName(ad);
    b->setToolTip(ipucu);
    b->setArrowType(ok);
    b->setFixedSize(30, 30);
    return b;
}

// The finance area's pages, in their order.
struct AltSayfa
{
    // Object name of the page, by which it can be found. It must be null-terminated, since
    // QString::fromUtf16 is called without a length.
    const char16_t *ad;
    // Caption on the tab, visible to the user; changing it does not affect finding the page.
    const char16_t *baslik;
};
// The position in this table becomes the tab index. arayuzKur hides tab 1, tabYaslandirma, by
// number, so a row added or moved ahead of it means changing that number too.
constexpr AltSayfa kFinansSayfalari[] = {
    {u"tabCariHareket", u"Cari Hareket"},
    {u"tabYaslandirma", u"Yaşlandırma Hesaplama"},
    {u"tabEvrakListesi", u"Beklemedeki Evrak Listesi"},
    {u"tabBaBs", u"BA / BS"},
    {u"tabBankaHesaplari", u"Banka Hesapları"},
    {u"tabPuan", u"Kazanılan Puanlar"},
};
// The representatives' pages; the analyses and lists fill them as they come. "Arama Sorgulama"
// is added by the catalogue.
constexpr AltSayfa kPlasiyerSayfalari[] = {
    {u"tabPlsSiparisAnaliz", u"Plasiyer Sipariş Analiz"},
};
constexpr AltSayfa kSanalPosSayfalari[] = {
    {u"tabPosDuyuru", u"Sanal Pos Duyuru"},
    {u"tabPos", u"Sanal Pos İşlem"},
    {u"tabPos2", u"Sanal Pos 2"},
    {u"tabPosMakbuz", u"Pos Makbuzları"},
};

// Fills the given page with a tab widget that has one empty page per table row, in table order. N
// is deduced from the array, so a new row needs no count to be updated. The page must not have a
// layout yet, because Qt refuses a second one on the same widget.
template <std::size_t N>
QTabWidget *sayfaDenetimi(const QString &ad, const AltSayfa (&sayfalar)[N], QWidget *ebeveyn)
{
    auto *duzen = new QVBoxLayout(ebeveyn);
    duzen->setContentsMargins(0, 0, 0, 0);
    auto *p = new QTabWidget(ebeveyn);
    p->setObjectName(ad);
    for (const AltSayfa &s : sayfalar)
        p->addTab(sayfa(QString::fromUtf16(s.ad), p), QString::fromUtf16(s.baslik));
    duzen->addWidget(p);
    return p;
}

} // namespace

// Builds the whole window from the inside out: first the pages, then the top strip whose buttons
// keep pointers to them, then the footer, status bar and timers. Each page pointer must be set
// before ustBolumKur runs; a button built with a null page gets no click connection and no entry
// in m_sayfaDugmeleri.
void TfrmListeMain::arayuzKur()
{
    setObjectName(u"frmListeMain"_s);
    resize(1540, 845);

    auto *merkez = new QWidget(this);
    merkez->setObjectName(u"pnlMain"_s);
    auto *duzen = new QVBoxLayout(merkez);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    pgcWorkArea = new QStackedWidget(merkez);
    pgcWorkArea->setObjectName(u"pgcWorkArea"_s);
    // This page is created with the window as its parent; adding it to the stack below moves it
    // under pgcWorkArea, like the pages that start there.
    tabArama = aramaSayfasiKur();
    tabSepet = sayfa(u"tabSepet"_s, pgcWorkArea);
    tabSiparis = sayfa(u"tabSiparis"_s, pgcWorkArea);
    tabStok = sayfa(u"tabStok"_s, pgcWorkArea);
    tabTeccat = sayfa(u"tabTeccat"_s, pgcWorkArea);
    tabKatalog = sayfa(u"tabKatalog"_s, pgcWorkArea);
    TabOemFiyatlar = sayfa(u"TabOemFiyatlar"_s, pgcWorkArea);
    tabOemWeb = sayfa(u"tabOemWeb"_s, pgcWorkArea);
    tabFinans = sayfa(u"tabFinans"_s, pgcWorkArea);
    pgcFinans = sayfaDenetimi(u"pgcFinans"_s, kFinansSayfalari, tabFinans);
    // Shown only where the special aging report is on.
    pgcFinans->setTabVisible(1, false);
    tabPlasiyer = sayfa(u"tabPlasiyer"_s, pgcWorkArea);
    pgcPlasiyer = sayfaDenetimi(u"pgcPlasiyer"_s, kPlasiyerSayfalari, tabPlasiyer);
    tabSatisDestek = sayfa(u"tabSatisDestek"_s, pgcWorkArea);
    tabSanalPOS = sayfa(u"tabSanalPOS"_s, pgcWorkArea);
    pgcSanalPos = sayfaDenetimi(u"pgcSanalPos"_s, kSanalPosSayfalari, tabSanalPOS);
    TabIade = sayfa(u"TabIade"_s, pgcWorkArea);
    // The order of this list is the index order of the stack. A QStackedWidget makes the first
    // widget it receives current, so tabArama is in front from the start.
    for (QWidget *s : {tabArama, tabSepet, tabSiparis, tabStok, tabTeccat, tabKatalog, TabOemFiyatlar,
                       tabOemWeb, tabFinans, tabPlasiyer, tabSatisDestek, tabSanalPOS, TabIade})
        pgcWorkArea->addWidget(s);

    duzen->addWidget(ustBolumKur());
    // The stretch of 1 gives spare height to the work area, while the strips above and below keep
    // to what they need.
    duzen->addWidget(pgcWorkArea, 1);
    duzen->addWidget(altBantKur());
    setCentralWidget(merkez);

    durumCubuguKur();
    zamanlayicilariKur();
    pgcWorkArea->setCurrentWidget(tabArama);
    // Opening a page by code does not press its button, and setChecked does not emit clicked, so
    // the first page and its button are set separately to match.
    btnArama->setChecked(true);
    // Before the pages connect theirs: the check comes first.
    connect(pgcWorkArea, &QStackedWidget::currentChanged, this, &TfrmListeMain::sayfaOneGeldi);
}

// Makes a checkable button for the exclusive group, so pressing one releases the one before.
// tbrMain and m_alanDugmeleri must exist before the first call. With a null page the button still
// joins the group, but the caller has to register its pages and its click action elsewhere.
QToolButton *TfrmListeMain::alanDugmesi(const QString &ad, const QString &baslik, QWidget *sayfa_)
{
    QToolButton *b = dugme(tbrMain, ad, baslik);
    b->setCheckable(true);
    b->setMinimumHeight(40);
    // Replaces the policy set by dugme: with Minimum the size hint is the least width, so captions
    // are not squeezed when space runs short.
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_alanDugmeleri->addButton(b);
    if (sayfa_) {
        // The list pairs a page with the button that stands for it. It is a list of pairs and not
        // one page per button, since btnOemFiyatlar stands for two pages.
        m_sayfaDugmeleri.append({sayfa_, b});
        // Connected to clicked and not to toggled: sayfaAc also presses the button by code, and
        // that must not call sayfaAc again.
        connect(b, &QToolButton::clicked, this, [this, sayfa_] { sayfaAc(sayfa_); });
    }
    return b;
}

QWidget *TfrmListeMain::ustBolumKur()
{
    auto *ust = new QWidget(this);
    ust->setObjectName(u"pnlUst"_s);
    auto *duzen = new QHBoxLayout(ust);
    duzen->setContentsMargins(2, 2, 2, 2);
    duzen->setSpacing(4);

    // The area buttons keep to the left; where the window is too narrow for all of them (a
    // head-office session on a 1366-pixel screen) they go on in a second row.
    tbrMain = new QFrame(ust);
    tbrMain->setObjectName(u"tbrMain"_s);
    tbrMain->setAttribute(Qt::WA_StyledBackground, true);
    // This layout is what dugme recognises by its type, so it has to be in place before the first
    // area button is made.
    auto *sarma = new SarmaDuzeni(tbrMain);
    sarma->setContentsMargins(3, 3, 3, 3);
    m_alanDugmeleri = new QButtonGroup(this);
    m_alanDugmeleri->setExclusive(true);
    btnArama = alanDugmesi(u"btnArama"_s, u"Arama"_s, tabArama);
    btnSepet = alanDugmesi(u"btnSepet"_s, u"Sepet"_s, tabSepet);
    btnSiparis = alanDugmesi(u"btnSiparis"_s, u"Sipariş"_s, tabSiparis);
    btnStok = alanDugmesi(u"btnStok"_s, u"Stok"_s, tabStok);
    btnTaccat = alanDugmesi(u"btnTaccat"_s, u"Repxpert"_s, tabTeccat);
    btnKatalog = alanDugmesi(u"btnKatalog"_s, u"Kataloglar"_s, tabKatalog);
    // The OEM price page is the built-in list or the web page, as the server settings say.
    btnOemFiyatlar = alanDugmesi(u"btnOemFiyatlar"_s, u"Oem Fiyatlar"_s, nullptr);
    // Both pages lead to the same button, so it can be pressed whichever of the two is opened. The
    // null page above means that a click is not tied to either of them here.
    m_sayfaDugmeleri.append({TabOemFiyatlar, btnOemFiyatlar});
    m_sayfaDugmeleri.append({tabOemWeb, btnOemFiyatlar});
    btnFinans = alanDugmesi(u"btnFinans"_s, u"Finans"_s, tabFinans);
    btnPlasiyer = alanDugmesi(u"btnPlasiyer"_s, u"Plasiyer"_s, tabPlasiyer);
    btnSatisDestek = alanDugmesi(u"btnSatisDestek"_s, u"Satış Destek"_s, tabSatisDestek);
    btnSanalPos = alanDugmesi(u"btnSanalPos"_s, u"Sanal Pos"_s, tabSanalPOS);
    btnIade = alanDugmesi(u"btnIade"_s, u"İade"_s, TabIade);
    // Made by dugme directly, so these two are plain push buttons outside the exclusive group:
    // clicking them leaves the current area's button pressed.
    btnSiparisIslem = dugme(tbrMain, u"btnSiparisIslem"_s, u"Sipariş İşlemleri"_s);
    btnIstekSikayet = dugme(tbrMain, u"btnIstekSikayet"_s, u"İstek Öneri"_s);
    // Shown by the server settings, the session kind and the company variant.
    for (QToolButton *b : {btnOemFiyatlar, btnPlasiyer, btnSatisDestek, btnIade, btnSiparisIslem})
        b->setVisible(false);
    duzen->addWidget(tbrMain, 1);

    RzToolbar1 = aracCubugu(u"RzToolbar1"_s, ust, Qt::Vertical);
    btnHelp = dugme(RzToolbar1, u"btnHelp"_s, u"QIV Yazılım"_s);
    btnRemoteDesktop = dugme(RzToolbar1, u"btnRemoteDesktop"_s, u"Uzaktan Yardım"_s);
    RzToolbar2 = aracCubugu(u"RzToolbar2"_s, ust, Qt::Vertical);
    btnPasswordChange = dugme(RzToolbar2, u"btnPasswordChange"_s, u"Şifre değiştir"_s);
    btnTakipDenetle = dugme(RzToolbar2, u"btnTakipDenetle"_s, u"Takip Listesi Denetle"_s);
    RzToolbar3 = aracCubugu(u"RzToolbar3"_s, ust, Qt::Vertical);
    RzToolButton1 = dugme(RzToolbar3, u"RzToolButton1"_s, u"Kısayol Tuşları"_s);
    btnCariRehber = dugme(RzToolbar3, u"btnCariRehber"_s, u"Cari Rehber"_s);
    RzToolbar4 = aracCubugu(u"RzToolbar4"_s, ust, Qt::Vertical);
    btnVade = dugme(RzToolbar4, u"btnVade"_s, u"Tüm Mesajları Göster"_s, u"Ortalama Vade Hesabı"_s);
    btnMusteriBilgi = dugme(RzToolbar4, u"btnMusteriBilgi"_s, u"Müşteri Bilgileri"_s);
    btnMusteriBilgi->setVisible(false);
    // The small tool bars and the card in a smaller type, so that the strip fits the design
    // width with every area button a head-office session shows.
    QFont kucuk = font();
    // Scales the window's font, so 9 points become 7.65. The float version keeps the fraction that
    // a whole point size would lose.
    kucuk.setPointSizeF(kucuk.pointSizeF() * 0.85);
    for (QWidget *t : {RzToolbar1, RzToolbar2, RzToolbar3, RzToolbar4}) {
        t->setFont(kucuk);
        duzen->addWidget(t);
    }

    RzToolbar8 = aracCubugu(u"RzToolbar8"_s, ust);
    RzToolbar8->setFont(kucuk);
    grpTemsilci = new QGroupBox(RzToolbar8);
    grpTemsilci->setObjectName(u"grpTemsilci"_s);
    auto *temsilci = new QVBoxLayout(grpTemsilci);
    temsilci->setContentsMargins(6, 2, 6, 2);
    temsilci->setSpacing(0);
    lblTemsilciAdi = new QLabel(grpTemsilci);
    lblTemsilciAdi->setObjectName(u"lblTemsilciAdi"_s);
    // Read after RzToolbar8 has received the smaller font, so the label has inherited it and the
    // name is bold at that reduced size. Taking the font earlier would bring back the normal size.
    QFont kalin = lblTemsilciAdi->font();
    kalin.setBold(true);
    lblTemsilciAdi->setFont(kalin);
    lblTemsilciCep = new QLabel(grpTemsilci);
    lblTemsilciCep->setObjectName(u"lblTemsilciCep"_s);
    lblTemsilciMail = new QLabel(grpTemsilci);
    lblTemsilciMail->setObjectName(u"lblTemsilciMail"_s);
    for (QLabel *l : {lblTemsilciAdi, lblTemsilciCep, lblTemsilciMail})
        temsilci->addWidget(l);
    // Shown once the responsible representative's card has been read.
    grpTemsilci->setVisible(false);
    RzToolbar8->layout()->addWidget(grpTemsilci);
    duzen->addWidget(RzToolbar8);

    tmrAktif = new TAktiflikSaati(ust);
    tmrAktif->setObjectName(u"tmrAktif"_s);
    // Reserves room for a full time text plus 16 pixels, so the strip cannot shrink the clock
    // below it. If the text measures 50 pixels, the minimum width is 66.
    tmrAktif->setMinimumSize(tmrAktif->fontMetrics().horizontalAdvance(u"00:00:00"_s) + 16, 26);
    duzen->addWidget(tmrAktif, 0, Qt::AlignVCenter);
    return ust;
}

// Stacks the parts of the search page from top to bottom. The ticker and pnlIskonto start hidden,
// and a hidden widget takes no room in the layout, so pnlSonuc, which has the stretch, gets their
// height until they are shown.
QWidget *TfrmListeMain::aramaSayfasiKur()
{
    auto *s = sayfa(u"tabArama"_s, this);
    auto *duzen = new QVBoxLayout(s);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);

    // The ticker's place; the messages subsystem puts its marquee into it.
    ledHaber = new QWidget(s);
    ledHaber->setObjectName(u"ledHaber"_s);
    auto *haber = new QVBoxLayout(ledHaber);
    haber->setContentsMargins(0, 0, 0, 0);
    // An explicit hide also holds when the window is shown later; the ticker's place then has to
    // be shown by its own call.
    ledHaber->setVisible(false);
    duzen->addWidget(ledHaber);

    pnlMusteriAdi = new TQivPanel(s);
    pnlMusteriAdi->setObjectName(u"pnlMusteriAdi"_s);
    // The appearance paints the name bar's gradient through the style sheet.
    pnlMusteriAdi->setAttribute(Qt::WA_StyledBackground, true);
    pnlMusteriAdi->setRenk(Qt::transparent);
    pnlMusteriAdi->setKenarlar(TQivPanel::Kenar::Yok, TQivPanel::Kenar::Yok);
    pnlMusteriAdi->setFixedHeight(30);
    auto *ad = new QHBoxLayout(pnlMusteriAdi);
    ad->setContentsMargins(10, 0, 10, 0);
    lblMusteriAdi = new QLabel(pnlMusteriAdi);
    lblMusteriAdi->setObjectName(u"lblMusteriAdi"_s);
    QFont f = lblMusteriAdi->font();
    f.setPointSize(12);
    f.setBold(true);
    lblMusteriAdi->setFont(f);
    ad->addWidget(lblMusteriAdi);
    duzen->addWidget(pnlMusteriAdi);

    pnlBanner = new QWidget(s);
    pnlBanner->setObjectName(u"pnlBanner"_s);
    pnlBanner->setFixedHeight(152);
    imgLeftBanner = resim(u"imgLeftBanner"_s, pnlBanner);
    // The banner has no layout, so its children are placed by coordinates: the left picture covers
    // 0 to 345, the right one 345 to 690, and the buttons start at 700. The height of 152 must
    // match the panel's fixed height.
    imgLeftBanner->setGeometry(0, 0, 345, 152);
    imgRightBanner = resim(u"imgRightBanner"_s, pnlBanner);
    imgRightBanner->setGeometry(345, 0, 345, 152);
    btnPrior = okDugmesi(u"btnPrior"_s, u"Geri"_s, Qt::LeftArrow, pnlBanner);
    btnNext = okDugmesi(u"btnNext"_s, u"İleri"_s, Qt::RightArrow, pnlBanner);
    // The 61 centres a 30-pixel button in the 152-pixel band: (152 - 30) / 2. The horizontal
    // positions are just the starting ones, as FormResize moves the buttons to the right edge.
    btnPrior->move(700, 61);
    btnNext->move(724, 61);
    pnlBanner->installEventFilter(this);
    duzen->addWidget(pnlBanner);

    // The search criteria and, below them, the result pages; the catalogue's page fills both.
    pnlSearchNew = new QWidget(s);
    pnlSearchNew->setObjectName(u"pnlSearchNew"_s);
    duzen->addWidget(pnlSearchNew);
    pnlSonuc = new QWidget(s);
    pnlSonuc->setObjectName(u"pnlSonuc"_s);
    duzen->addWidget(pnlSonuc, 1);

    pnlIskonto = new QGroupBox(u"Ürün Bilgileri (F12)"_s, s);
    pnlIskonto->setObjectName(u"pnlIskonto"_s);
    pnlIskonto->setVisible(false);
    duzen->addWidget(pnlIskonto);
    return s;
}

QWidget *TfrmListeMain::altBantKur()
{
    pnlFooter = new QWidget(this);
    pnlFooter->setObjectName(u"pnlFooter"_s);
    pnlFooter->setFixedHeight(60);
    imgFooter = resim(u"imgFooter"_s, pnlFooter);
    // The picture leaves 3 pixels above and below: 3 + 54 + 3 makes the band's 60. The buttons at
    // 15 are centred the same way, (60 - 30) / 2. Changing the band's height means changing these
    // too.
    imgFooter->setGeometry(0, 3, 1280, 54);
    btnFooterPrior = okDugmesi(u"btnFooterPrior"_s, u"Geri"_s, Qt::LeftArrow, pnlFooter);
    btnFooterNext = okDugmesi(u"btnFooterNext"_s, u"İleri"_s, Qt::RightArrow, pnlFooter);
    btnFooterPrior->move(1216, 15);
    btnFooterNext->move(1240, 15);
    // The image spans the band; its buttons follow its width.
    pnlFooter->installEventFilter(this);
    imgFooter->installEventFilter(this);
    // Shown when the server settings turn the footer on.
    pnlFooter->setVisible(false);
    return pnlFooter;
}

void TfrmListeMain::durumCubuguKur()
{
    StBarMain = new QStatusBar(this);
    StBarMain->setObjectName(u"StBarMain"_s);
    StBarMain->setSizeGripEnabled(false);
    // Holds widths for the first five panels. The sixth has none, so both uses of i < 5 below
    // belong together: the first keeps the index inside this array, the second gives the last
    // panel the stretch.
    constexpr int genislikler[] = {140, 380, 100, 80, 120};
    for (int i = 0; i < 6; ++i) {
        auto *p = new QLabel(StBarMain);
        p->setObjectName(u"StBarMainPanel%1"_s.arg(i));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        // The design widths, wider where a text needs it.
        if (i < 5)
            p->setMinimumWidth(genislikler[i]);
        // The fixed panels need at least 820 pixels together (140 + 380 + 100 + 80 + 120); the
        // last one takes what remains of the bar.
        StBarMain->addWidget(p, i < 5 ? 0 : 1);
        StBarMainPanel[std::size_t(i)] = p;
    }
    setStatusBar(StBarMain);
}

// Gives the timers a parent, a name and an interval but starts none of them; that is left to the
// code that uses them.
void TfrmListeMain::zamanlayicilariKur()
{
    const struct
    {
        QTimer *zamanlayici;
        const char16_t *ad;
        // Interval in milliseconds: 3'600'000 is one hour and 405'000 is 6 minutes 45 seconds. The
        // three timers with 0 need a real interval before they start, because a QTimer at 0 fires
        // on every pass of the event loop.
        int aralikMs;
    } zamanlayicilar[] = {
        {&tmrTakipListesi, u"tmrTakipListesi", 3'600'000},
        {&tmrReklam, u"tmrReklam", 405'000},
        {&tmrReklam2, u"tmrReklam2", 360'000},
        {&tmrSiparisOnay, u"tmrSiparisOnay", 60'000},
        {&tmrYuruyenYazi, u"tmrYuruyenYazi", 30'000},
        {&tmrBannerLeft, u"tmrBannerLeft", 0},
        {&tmrBannerRight, u"tmrBannerRight", 0},
        {&tmrFooter, u"tmrFooter", 0},
        {&TimerPos, u"TimerPos", 65'000},
    };
    for (const auto &z : zamanlayicilar) {
        // The parent makes the timers findable by name among the window's children. It does not
        // lead to a double delete: they are members, destroyed before the QObject base deletes its
        // children, and each removes itself from the parent as it goes.
        z.zamanlayici->setParent(this);
        z.zamanlayici->setObjectName(QString::fromUtf16(z.ad));
        z.zamanlayici->setInterval(z.aralikMs);
    }
}
