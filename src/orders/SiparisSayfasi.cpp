/*
 * Builds two order tabs of the same make and fills them from the database. Each tab chains an
 * order model, a filter proxy and the order grid, with a second model and grid for the lines of
 * the focused order. Showing the page or changing the tab leads to sekmeYukle, which reads through
 * the shared m_listeler, hands the rows to the tab's models and ends in odakDegisti, which points
 * the lines at the focused order. Event handlers that reach the database run through korunarak,
 * while direct calls of the public methods let errors out to their caller.
 */
#include "orders/SiparisSayfasi.h"

#include "db/TDataListeModul.h"
#include "orders/SiparisListeleriModeli.h"
#include "orders/SiparisToSepet.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"
#include "ui/IzgaraSigdirici.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SiparisSayfasi::SiparisSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici), m_listeler(baglanti)
{
    kur();
}

SiparisSayfasi::SiparisSayfasi(TOturum &oturum, QWidget *parent)
    : SiparisSayfasi(oturum.modul().dbSirket(), oturum.kullanici(), parent)
{
    // The lambda holds a reference to the session and reads the flag at each load, so the session
    // must outlive the page and a later login is noticed without further wiring.
    m_girisBasarili = [&oturum] { return oturum.GirisBasarili; };
}

SiparisSayfasi::~SiparisSayfasi() = default;

void SiparisSayfasi::kur()
{
    setObjectName(u"SiparisSayfasi"_s);
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"ppSiparisler"_s);
    m_mmOncekiSiparis = m_menu->addAction(u"Sipariş içeriğini sepete ekle"_s);
    m_mmOncekiSiparis->setObjectName(u"mmOncekiSiparis"_s);
    connect(m_mmOncekiSiparis, &QAction::triggered, this,
            [this] { korunarak([this] { mmOncekiSiparisClick(); }); });

    m_sekmeler = new QTabWidget(this);
    m_sekmeler->setObjectName(u"pgSiparisListeleri"_s);
    m_sekmeler->addTab(sekmeKur(BekleyenSekmesi, u"tab_bekleyensiparistakibi"_s, u"H"_s),
                       u"Onaylanmamış Siparişler"_s);
    m_sekmeler->addTab(sekmeKur(OnaylanmisSekmesi, u"tab_onaylanmissiparistakibi"_s, u"E"_s),
                       u"Onaylanmış Siparişler"_s);
    // Tabs other pages add to this one (the order balances, the watch list) read themselves.
    connect(m_sekmeler, &QTabWidget::currentChanged, this, [this](int sekme) {
        // m_kuruluyor is true while kur or sekmeGoster moves the tabs, so their changes cause no
        // read here. A change on a hidden page is left to showEvent, which reads the tab in front.
        if (!m_kuruluyor && isVisible() && (sekme == BekleyenSekmesi || sekme == OnaylanmisSekmesi))
            korunarak([this, sekme] { sekmeYukle(sekme); });
    });
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(m_sekmeler);
    m_kuruluyor = false;
}

QWidget *SiparisSayfasi::sekmeKur(int sekme, const QString &ad, const QString &onay)
{
    Sekme &t = m_tab[sekme];
    t.onay = onay;
    auto *sayfa = new QWidget;
    sayfa->setObjectName(ad);
    const QString on = sekme == BekleyenSekmesi ? u"grdBekleyenSiparis"_s : u"grdOnaylanmisSiparis"_s;

    t.suzgec = new QLineEdit(sayfa);
    t.suzgec->setObjectName(on + u"Suzgec"_s);
    t.suzgec->setPlaceholderText(u"Veriyi Filtrelemek İçin Tıklayınız"_s);
    t.suzgec->setClearButtonEnabled(true);

    t.siparisModel = new SiparisListeleriModeli(SiparisListeleri::siparisKolonlari(onay), this);
    t.suzgecModel = new QSortFilterProxyModel(this);
    t.suzgecModel->setSourceModel(t.siparisModel);
    // Column -1 makes the filter search all columns, so a row stays when one of its cells holds
    // the text.
    t.suzgecModel->setFilterKeyColumn(-1);
    t.suzgecModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(t.suzgec, &QLineEdit::textChanged, this, [this, sekme](const QString &metin) {
        Sekme &t = m_tab[sekme];
        t.suzgecModel->setFilterFixedString(metin);
        // A filter can remove the current row. The first match then becomes current; with no match
        // the index stays invalid and odakDegisti passes 0 to the line model.
        if (!t.siparisIzgara->currentIndex().isValid() && t.suzgecModel->rowCount() > 0)
            t.siparisIzgara->setCurrentIndex(t.suzgecModel->index(0, 0));
        odakDegisti(sekme);
    });

    t.satirModel = new SiparisListeleriModeli(SiparisListeleri::satirKolonlari(onay), this);
    // 0 stands for "no order focused", the state until the first load.
    t.satirModel->setSiparisNo(0);

    auto izgara = [sayfa](const QString &ad, QAbstractItemModel *model,
                          const QList<SiparisListeleri::Kolon> &k) {
        auto *v = new QTableView(sayfa);
        v->setObjectName(ad);
        v->setModel(model);
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setWordWrap(false);
        v->verticalHeader()->hide();
        // Column i of the view is entry i of the list, so list and model must keep the same order.
        for (int i = 0; i < k.size(); ++i)
            v->setColumnWidth(i, k[i].genislik);
        IzgaraSigdirici::kur(v);
        return v;
    };
    t.siparisIzgara = izgara(on, t.suzgecModel, t.siparisModel->kolonlar());
    t.satirIzgara = izgara(on + u"Detay"_s, t.satirModel, t.satirModel->kolonlar());
    for (QTableView *v : {t.siparisIzgara, t.satirIzgara}) {
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, this,
                [this, v](const QPoint &yer) { m_menu->popup(v->viewport()->mapToGlobal(yer)); });
    }
    // Must follow setModel in izgara, since setModel gives the view a new selection model and a
    // connection to the old one would not fire.
    connect(t.siparisIzgara->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, sekme] { odakDegisti(sekme); });

    auto *seviye = new QLabel(u"Stok Bilgileri"_s, sayfa);
    auto *duzen = new QVBoxLayout(sayfa);
    duzen->addWidget(t.suzgec);
    duzen->addWidget(t.siparisIzgara, 3);
    duzen->addWidget(seviye);
    duzen->addWidget(t.satirIzgara, 2);
    return sayfa;
}

int SiparisSayfasi::etkinSekme() const
{
    // Tabs added by other pages count as the waiting tab: index 2 gives BekleyenSekmesi, so the
    // result is a valid index into m_tab.
    return m_sekmeler->currentIndex() == OnaylanmisSekmesi ? OnaylanmisSekmesi : BekleyenSekmesi;
}

void SiparisSayfasi::sekmeGoster(int sekme)
{
    // The flag keeps currentChanged from reading as well; the list is read once, below, and its
    // errors reach the caller instead of the error handler.
    m_kuruluyor = true;
    m_sekmeler->setCurrentIndex(sekme);
    m_kuruluyor = false;
    sekmeYukle(sekme);
}

void SiparisSayfasi::yenile()
{
    sekmeYukle(etkinSekme());
}

void SiparisSayfasi::sekmeYukle(int sekme)
{
    // An unset check counts as logged in. A failed one leaves the rows shown before untouched.
    if (m_girisBasarili && !m_girisBasarili())
        return;
    Sekme &t = m_tab[sekme];
    const int adet = m_listeler.yukle(m_kullanici.CariKodu, t.onay);
    t.siparisModel->yukle(m_listeler.siparisAlanlari(), m_listeler.siparisler());
    // An empty order list leaves the lines as they were.
    if (adet > 0)
        t.satirModel->yukle(m_listeler.satirAlanlari(), m_listeler.satirlar());
    // Rows are counted after the filter, so text still in the filter box can leave this empty
    // although orders were read.
    if (t.suzgecModel->rowCount() > 0)
        t.siparisIzgara->setCurrentIndex(t.suzgecModel->index(0, 0));
    // Called even if the current row did not change, because the line model needs the order number
    // again after new data, or 0 for an empty list.
    odakDegisti(sekme);
}

void SiparisSayfasi::odakDegisti(int sekme)
{
    Sekme &t = m_tab[sekme];
    const QModelIndex i = t.siparisIzgara->currentIndex();
    // The grid's row is a proxy row and must be mapped first: with a filter on, grid row 0 may be
    // row 3 of the order model.
    const int no = i.isValid() ? t.siparisModel->satirSiparisNo(t.suzgecModel->mapToSource(i).row()) : 0;
    t.satirModel->setSiparisNo(no);
}

int SiparisSayfasi::odaktakiSiparisNo() const
{
    const Sekme &t = m_tab[etkinSekme()];
    if (t.suzgecModel->rowCount() == 0)
        return 0;
    QModelIndex i = t.siparisIzgara->currentIndex();
    // Without a current row the first visible order counts as focused, so the menu item has an
    // order whenever the grid shows one.
    if (!i.isValid())
        i = t.suzgecModel->index(0, 0);
    return t.siparisModel->satirSiparisNo(t.suzgecModel->mapToSource(i).row());
}

void SiparisSayfasi::mmOncekiSiparisClick()
{
    SiparisToSepet::sor(m_baglanti, odaktakiSiparisNo(), m_kullanici);
}

void SiparisSayfasi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Takes the raw index rather than etkinSekme, which would turn an added tab into the waiting
    // tab and read a list that is not in front.
    const int sekme = m_sekmeler->currentIndex();
    if (sekme == BekleyenSekmesi || sekme == OnaylanmisSekmesi)
        korunarak([this] { yenile(); });
}

// Runs the work and passes an exception of any type to the error handler, so that it does not
// travel through Qt's event delivery. Without a handler it goes on unchanged.
template <typename Islem> void SiparisSayfasi::korunarak(Islem islem)
{
    if (!m_hataIsleyici) {
        islem();
        return;
    }
    try {
        islem();
    } catch (...) {
        m_hataIsleyici(std::current_exception());
    }
}
