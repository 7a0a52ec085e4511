/*
 * Builds the work area's report and web pages and takes them down again. olustur makes a page for
 * each entry of the report table whose page control exists and passes the pages' signals on
 * through the work area; webSayfalariKur then adds the catalogue list and the browser pages.
 * uygula later brings in the server's settings, so olustur has to run first. The pages are
 * children of the shell's tabs and are therefore held in guarded pointers, while m_baglam carries
 * what is attached to the shell's own controls; kaldir releases both.
 */
#include "catalogue/StokRaporlariCalismaSayfasi.h"

#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/KatalogListesiSayfasi.h"
#include "catalogue/StokRaporSayfasi.h"
#include "catalogue/StokRaporTanimi.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/SunucuAyarlari.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "shared/TfrmResim.h"
#include "ui/Araclar.h"
#include "ui/BicimRolleri.h"
#include "ui/WebGorunum.h"

#include <functional>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Runs the work whenever the watched widget is shown (the shell brings a page to the front by
// showing it).
class GosterimSuzgeci : public QObject
{
public:
    // The parent owns the filter: with m_baglam as parent, resetting that context also takes the
    // filter off the watched widget.
    GosterimSuzgeci(QObject *ebeveyn, std::function<void()> is) : QObject(ebeveyn), m_is(std::move(is)) {}

protected:
    // The event is only observed and goes on to the widget as usual. A widget can be shown many
    // times, so the work has to bear repeated runs or guard itself, as the web catalogue does with
    // its tag.
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::Show)
            m_is();
        return QObject::eventFilter(nesne, olay);
    }

private:
    std::function<void()> m_is;
};

// Returns the tab's vertical layout, making one without margins on first use. kaldir deletes the
// pages but leaves this layout on the tab, so a second olustur finds it and adds to it. The tab is
// expected to have either no layout or a QVBoxLayout, since Qt does not replace an existing one.
QVBoxLayout *tamDuzen(QWidget *w)
{
    if (auto *d = qobject_cast<QVBoxLayout *>(w->layout()))
        return d;
    auto *d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    return d;
}

} // namespace

StokRaporlariCalismaSayfasi::StokRaporlariCalismaSayfasi() = default;

StokRaporlariCalismaSayfasi::~StokRaporlariCalismaSayfasi()
{
    // The pages belong to the shell's tabs and would outlive this object, while some of their
    // connections capture it.
    kaldir();
}

void StokRaporlariCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // Clearing first lets olustur run again without doubling the tabs.
    kaldir();
    // Both are borrowed, and the pages' lambdas go on using them, so they must outlive the pages.
    m_alan = &alan;
    m_oturum = &oturum;
    m_baglam = std::make_unique<QObject>();

    auto *tabStok = &alan.denetim<QWidget>(u"tabStok"_s);
    pgcStok = new QTabWidget(tabStok);
    pgcStok->setObjectName(u"pgcStok"_s);
    tamDuzen(tabStok)->addWidget(pgcStok);
    auto *pgcPlasiyer = &alan.denetim<QTabWidget>(u"pgcPlasiyer"_s);
    // Head office's sales support makes its page control; without it (a build without the
    // orders) the pages have no place.
    auto *pgcSatisDestek = alan.pencere()->findChild<QTabWidget *>(u"pgcSatisDestek"_s);
    for (const StokRaporTanimi &t : StokRaporTanimi::hepsi()) {
        // data() gives the branches one raw pointer type, which the conditional needs. An entry
        // for RaporYeri::SatisDestek gets null when that control is missing; it is then skipped,
        // and rapor() returns null for its name.
        QTabWidget *yer = t.yer == RaporYeri::Stok       ? pgcStok.data()
                          : t.yer == RaporYeri::Plasiyer ? pgcPlasiyer
                                                         : pgcSatisDestek;
        if (yer)
            m_raporlar << raporKur(t, yer);
    }
    // Showing the "Stok" tab reads today's arrivals with the dates as they are. Before the login
    // nobody can bring it forward (the login window is modal), and the server answers nothing
    // then: the main window shown before it reads nothing.
    if (rapor(u"tabBugunGiren"_s))
        tabStok->installEventFilter(new GosterimSuzgeci(m_baglam.get(), [this, &alan, tabStok] {
            // Looked up at each showing instead of being captured, because the page may have been
            // deleted in the meantime.
            StokRaporSayfasi *b = rapor(u"tabBugunGiren"_s);
            if (b && m_oturum->GirisBasarili && alan.ondeMi(tabStok))
                alan.hataYakalayarak(b, [b] { b->getir(); });
        }));
    webSayfalariKur();
}

StokRaporSayfasi *StokRaporlariCalismaSayfasi::raporKur(const StokRaporTanimi &tanim, QTabWidget *sekmeler)
{
    auto *sayfa = new StokRaporSayfasi(tanim, sekmeler);
    TOturum &oturum = *m_oturum;
    // The login state goes in as a function, so the page can see a login that happens after it was
    // built.
    sayfa->setOturum(oturum.modul().dbSirket(), oturum.kullanici(),
                     [&oturum] { return oturum.GirisBasarili; });
    const int sira = sekmeler->addTab(sayfa, tanim.baslik);
    sekmeler->setTabToolTip(sira, tanim.ipucu.isEmpty() ? tanim.baslik : tanim.ipucu);
    // The lambdas below capture this local pointer instead of this object, and the page is their
    // context, so the connections end with the page.
    CalismaAlani *alan = m_alan;
    QObject::connect(sayfa, &StokRaporSayfasi::urunSecildi, sayfa,
                     [alan](const QString &kod) { Q_EMIT alan->stokSepeteEkleIstendi(kod); });
    QObject::connect(sayfa, &StokRaporSayfasi::muadilIstendi, sayfa,
                     [alan](int kod) { Q_EMIT alan->muadilPenceresiIstendi(QString::number(kod)); });
    QObject::connect(sayfa, &StokRaporSayfasi::irsaliyeIstendi, sayfa,
                     [alan](const QString &cari) { Q_EMIT alan->irsaliyeIstendi(cari); });
    QObject::connect(sayfa, &StokRaporSayfasi::resimIstendi, sayfa,
                     [alan, &oturum](const QString &kod, const QString &ad, const QStringList &kodlar,
                                     const QStringList &adlar) {
                         // kodlar and adlar run in parallel. With three codes and two names,
                         // value(2) gives the third product an empty name instead of reading past
                         // the end.
                         QList<TfrmResim::Urun> liste;
                         for (int i = 0; i < kodlar.size(); ++i)
                             liste.append({kodlar[i], adlar.value(i)});
                         TfrmResim::Goster(oturum.modul().dbSirket(), kod, ad, liste, -1, alan->pencere());
                     });
    return sayfa;
}

void StokRaporlariCalismaSayfasi::webSayfalariKur()
{
    CalismaAlani &alan = *m_alan;
    TOturum &oturum = *m_oturum;

    auto *tabKatalog = &alan.denetim<QWidget>(u"tabKatalog"_s);
    m_kataloglar = new KatalogListesiSayfasi(tabKatalog);
    m_kataloglar->setBaglanti(oturum.modul().dbSirket());
    tamDuzen(tabKatalog)->addWidget(m_kataloglar);
    // "Kataloglar" reads the list at every press (the shell has brought the page forward).
    QObject::connect(&alan.denetim<QToolButton>(u"btnKatalog"_s), &QToolButton::clicked, m_baglam.get(),
                     [this] { m_alan->hataYakalayarak(m_kataloglar, [this] { m_kataloglar->yukle(); }); });

    auto *tabTeccat = &alan.denetim<QWidget>(u"tabTeccat"_s);
    // Button and browser share one container, so kaldir removes both by deleting it.
    m_teccatAlani = new QWidget(tabTeccat);
    auto *teccat = new QVBoxLayout(m_teccatAlani);
    teccat->setContentsMargins(0, 0, 0, 0);
    m_teccatYenile = new QPushButton(u"Sayfayı Yenile"_s, m_teccatAlani);
    m_teccatYenile->setObjectName(u"btnTeccatRefresh"_s);
    // Stays hidden until uygula finds a settings row that asks for it.
    m_teccatYenile->setVisible(false);
    m_teccat = new WebGorunum(m_teccatAlani);
    m_teccat->setObjectName(u"WebBrowserTeccat"_s);
    // The tag of the design: 0 until the page's first showing has navigated.
    m_teccat->setProperty("tag", 0);
    teccat->addWidget(m_teccatYenile, 0, Qt::AlignLeft);
    teccat->addWidget(m_teccat, 1);
    tamDuzen(tabTeccat)->addWidget(m_teccatAlani);
    QObject::connect(m_teccatYenile, &QPushButton::clicked, m_teccat, [this] { m_teccat->yenile(); });
    tabTeccat->installEventFilter(new GosterimSuzgeci(m_baglam.get(), [this] {
        if (!m_teccat || m_teccat->property("tag").toInt() != 0)
            return;
        // Marked before navigating: the first showing turns 0 into 1, and later ones return at the
        // test above. The address is read only now, so settings loaded after olustur still count.
        m_teccat->setProperty("tag", 1);
        m_teccat->gezin(m_oturum->ayarlar().katalogAdresi);
    }));

    auto *tabOemWeb = &alan.denetim<QWidget>(u"tabOemWeb"_s);
    m_oemWebAlani = new QWidget(tabOemWeb);
    auto *oemWeb = new QVBoxLayout(m_oemWebAlani);
    oemWeb->setContentsMargins(0, 0, 0, 0);
    m_oem = new WebGorunum(m_oemWebAlani);
    m_oem->setObjectName(u"webBrowserOEM"_s);
    oemWeb->addWidget(m_oem);
    tamDuzen(tabOemWeb)->addWidget(m_oemWebAlani);
    // Both OEM pages are built whatever WebOem says, because btnOemFiyatlarClick chooses between
    // them at each press.
    oemFiyatSayfasiKur(&alan.denetim<QWidget>(u"TabOemFiyatlar"_s));
    QObject::connect(&alan.denetim<QToolButton>(u"btnOemFiyatlar"_s), &QToolButton::clicked, m_baglam.get(),
                     [this] { m_alan->hataYakalayarak(m_oem, [this] { btnOemFiyatlarClick(); }); });
}

void StokRaporlariCalismaSayfasi::oemFiyatSayfasiKur(QWidget *tab)
{
    // The built-in OEM price page: its search box and grid as designed; nothing fills them.
    m_oemAlani = new QWidget(tab);
    auto *duzen = new QVBoxLayout(m_oemAlani);
    auto *ust = new QHBoxLayout;
    auto *baslik = new QLabel(u"Oem Sorgulama"_s, m_oemAlani);
    auto *edtOem = new QLineEdit(m_oemAlani);
    edtOem->setObjectName(u"edtOemSorgu"_s);
    auto *lblArac = new QLabel(u"Araç"_s, m_oemAlani);
    auto *cmbArac = new QComboBox(m_oemAlani);
    cmbArac->setObjectName(u"cmbOemArac"_s);
    cmbArac->setMinimumWidth(140);
    auto *bul = new QPushButton(u"Bul"_s, m_oemAlani);
    bul->setObjectName(u"btnOemBul"_s);
    ust->addWidget(baslik);
    ust->addWidget(edtOem);
    ust->addWidget(lblArac);
    ust->addWidget(cmbArac);
    ust->addWidget(bul);
    ust->addStretch(1);
    duzen->addLayout(ust);
    // Headings, field names and column widths go by position, so they must change together:
    // "Fiyatı" and oem_fiat are both at index 3, and the wide column 2 is "Ürün Adı".
    auto *model = new QStandardItemModel(0, 6, m_oemAlani);
    model->setHorizontalHeaderLabels(
        {u"Araç"_s, u"Oem Kodu"_s, u"Ürün Adı"_s, u"Fiyatı"_s, u"Birim"_s, u"Güncelleme Tarihi"_s});
    BicimRolleri::kolonAdlariniVer(
        model, u"grdOemFiyat"_s,
        {u"oem"_s, u"oem_kodu"_s, u"oem_adi"_s, u"oem_fiat"_s, u"OEM_BIRIM"_s, u"OEM_TARIH"_s});
    auto *grid = new QTableView(m_oemAlani);
    grid->setObjectName(u"grdOemFiyat"_s);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(2, 260);
    duzen->addWidget(grid, 1);
    tamDuzen(tab)->addWidget(m_oemAlani);
}

void StokRaporlariCalismaSayfasi::btnOemFiyatlarClick()
{
    if (!m_oturum->ayarlar().WebOem) {
        m_alan->sayfaAc(&m_alan->denetim<QWidget>(u"TabOemFiyatlar"_s));
        return;
    }
    // The page comes forward before the query, so it is already in front if the query throws.
    m_alan->sayfaAc(&m_alan->denetim<QWidget>(u"tabOemWeb"_s));
    // The address is read from the database at each press, so a changed one takes effect without a
    // restart.
    Sorgu q(m_oturum->modul().dbSirket(), KatalogDeyimleri::OemFiyatAdresi);
    q.ac();
    // An address that is no http or https address opens nothing.
    m_oem->gezin(q.bosMu() ? QString() : q.metin(u"oem_fiyat_adres"_s));
}

StokRaporSayfasi *StokRaporlariCalismaSayfasi::rapor(const QString &sekme) const
{
    // An entry turns null when its page is deleted along with the page control around it, hence
    // the test before tanim().
    for (const QPointer<StokRaporSayfasi> &r : m_raporlar)
        if (r && r->tanim().sekme == sekme)
            return r;
    return nullptr;
}

// Null before olustur and after kaldir, as are the browser and button getters below.
KatalogListesiSayfasi *StokRaporlariCalismaSayfasi::kataloglar() const
{
    return m_kataloglar;
}

WebGorunum *StokRaporlariCalismaSayfasi::WebBrowserTeccat() const
{
    return m_teccat;
}

WebGorunum *StokRaporlariCalismaSayfasi::webBrowserOEM() const
{
    return m_oem;
}

QPushButton *StokRaporlariCalismaSayfasi::btnTeccatRefresh() const
{
    return m_teccatYenile;
}

void StokRaporlariCalismaSayfasi::kaldir()
{
    // Goes first, so that no showing or button press of the shell reaches a page that is being
    // deleted.
    m_baglam.reset();
    // Deleted one by one, because pgcPlasiyer and pgcSatisDestek belong to others and stay. Pages
    // already gone are null here, and deleting null does nothing.
    for (const QPointer<StokRaporSayfasi> &r : std::as_const(m_raporlar))
        delete r.data();
    m_raporlar.clear();
    delete pgcStok.data();
    delete m_kataloglar.data();
    // Takes the browser and its refresh button along as children, which sets their guarded
    // pointers to null.
    delete m_teccatAlani.data();
    delete m_oemWebAlani.data();
    delete m_oemAlani.data();
}

// Acts on the SunucuAyarlari step alone and returns true for any step. It reads m_oturum, so
// olustur must have run.
bool StokRaporlariCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    if (adim == BaslangicAdimi::SunucuAyarlari) {
        const SunucuAyarlari &s = m_oturum->sunucuAyarlari();
        // Without a settings row the button stays as it is; an empty KATALOG_NAME keeps the
        // built-in caption.
        if (m_teccatYenile && s.satirVar) {
            m_teccatYenile->setVisible(s.ISKATALOG);
            if (!s.KATALOG_NAME.isEmpty())
                m_teccatYenile->setText(s.KATALOG_NAME);
        }
        // Outside the test above: the reports get this setting even when there is no settings row.
        for (const QPointer<StokRaporSayfasi> &r : std::as_const(m_raporlar))
            if (r)
                r->setMuadilVarYok(m_oturum->ayarlar().MuadilVarYok);
    }
    return true;
}
