/*
 * Shows groups and their members in two editable tables and writes each row to the database as
 * soon as its edit is committed. Column 0 of both tables carries the row's database number beside
 * its text, with 0 for a row that exists only on screen. After a save or a delete the table is
 * read again, so the screen follows what the database holds. While code fills a table,
 * m_dolduruluyor is set to mute the cell signals; without it each inserted cell would look like a
 * user's edit and be posted.
 */
#include "catalogue/TfrmTamamlayici.h"

#include "catalogue/KatalogDeyimleri.h"
#include "db/Sorgu.h"
#include "shared/RehberTanimi.h"
#include "shared/TRehber.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The database number sits under this role in column 0: tamamlayici_id for a group, inckeyno for a
// member. It is apart from the display text, so renaming a group or replacing a code keeps the
// number and the save reaches the same record.
constexpr int kAnahtar = Qt::UserRole;

// The number of headings sets the number of columns. Editing starts on a double click, the edit
// key or plain typing, and the single row selection suits the save and delete methods, which work
// on the current row.
QTableWidget *izgara(const QString &ad, const QStringList &basliklar, QWidget *ebeveyn)
{
    auto *g = new QTableWidget(0, static_cast<int>(basliklar.size()), ebeveyn);
    g->setObjectName(ad);
    g->setHorizontalHeaderLabels(basliklar);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->verticalHeader()->setFixedWidth(14);
    g->horizontalHeader()->setSectionsMovable(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The row stays in edit mode (only a window on screen has an editor to open).
void duzenle(QTableWidget *g, QTableWidgetItem *h)
{
    if (h && g->isVisible())
        g->editItem(h);
}

} // namespace

// Builds the widgets and connects the signals but runs no query; the tables stay empty until
// FormShow.
TfrmTamamlayici::TfrmTamamlayici(Baglanti &baglanti, QWidget *parent) : QDialog(parent), m_baglanti(baglanti)
{
    setObjectName(u"TfrmTamamlayici"_s);
    setWindowTitle(u"Tamamlayıcı Grup Stok Tanımlama"_s);
    setWindowState(Qt::WindowMaximized);
    resize(900, 600);
    auto *duzen = new QVBoxLayout(this);
    auto *yan = new QHBoxLayout;

    auto *sol = new QVBoxLayout;
    grdTamamlayiciView = izgara(u"grdTamamlayiciView"_s, {u"Tamamlayıcı Ürün Grubu"_s}, this);
    grdTamamlayiciView->setColumnWidth(0, 240);
    // "Vazgeç" cancels by reading the groups again. The current group stays selected, while a new
    // unsaved row has number 0 and disappears, which puts the selection on the first group.
    sol->addWidget(
        gezgin({{u"Ekle"_s, [this] { grupEkle(); }},
                {u"Sil"_s, [this] { grupSil(); }},
                {u"Düzenle"_s, [this] { grdTamamlayiciView->editItem(grdTamamlayiciView->currentItem()); }},
                {u"Kaydet"_s, [this] { grupKaydet(); }},
                {u"Vazgeç"_s, [this] { gruplariOku(seciliGrup()); }},
                {u"..."_s, [this] { grupRehberiAc(); }}}));
    sol->addWidget(grdTamamlayiciView);
    yan->addLayout(sol, 1);

    auto *sag = new QVBoxLayout;
    grdDetayView = izgara(u"grdDetayView"_s, {u"Stok Kodu"_s, u"Stok Adi"_s}, this);
    grdDetayView->setColumnWidth(0, 120);
    // "Düzenle" goes to column 0 whichever cell is current, because the name in column 1 is looked
    // up and cannot be edited.
    sag->addWidget(
        gezgin({{u"Ekle"_s, [this] { uyeEkle(); }},
                {u"Sil"_s, [this] { uyeSil(); }},
                {u"Düzenle"_s,
                 [this] { grdDetayView->editItem(grdDetayView->item(grdDetayView->currentRow(), 0)); }},
                {u"Kaydet"_s, [this] { uyeKaydet(); }},
                {u"Vazgeç"_s, [this] { uyeleriOku(); }},
                {u"..."_s, [this] { stokRehberiAc(); }}}));
    sag->addWidget(grdDetayView);
    yan->addLayout(sag, 1);
    duzen->addLayout(yan, 1);
    durumCubugu = new QStatusBar(this);
    durumCubugu->setObjectName(u"StatusBar1"_s);
    duzen->addWidget(durumCubugu);

    // Default guides, stored in replaceable functions. The choice comes back through secilen, and
    // a string left empty counts as no choice in grupRehberiAc and stokRehberiAc.
    grupRehberi = [this](QWidget *ust) {
        QString secilen;
        TRehber::RehberCreate(m_baglanti, rbTamamlayici, false, secilen, {}, ust);
        return secilen;
    };
    stokRehberi = [this](QWidget *ust) {
        QString secilen;
        TRehber::RehberCreate(m_baglanti, rbStok, false, secilen, {}, ust);
        return secilen;
    };

    // A move to another group loads its members. Moves made while the table is being filled are
    // skipped, since the filling code calls uyeleriOku itself once the right row is current.
    connect(grdTamamlayiciView, &QTableWidget::currentCellChanged, this, [this](int satir, int, int onceki) {
        if (!m_dolduruluyor && satir != onceki)
            uyeleriOku();
    });
    // A row is posted when its edit is committed.
    connect(grdTamamlayiciView, &QTableWidget::itemChanged, this, [this] {
        if (!m_dolduruluyor)
            grupKaydet();
    });
    connect(grdDetayView, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *h) {
        if (!m_dolduruluyor && h->column() == 0)
            uyeKaydet();
    });
}

// Makes one button for each pair, in list order. The connection keeps its own copy of the
// function, so the caller's temporary list may vanish after the call.
QToolBar *TfrmTamamlayici::gezgin(const QList<std::pair<QString, std::function<void()>>> &dugmeler)
{
    auto *t = new QToolBar(this);
    for (const auto &[metin, is] : dugmeler) {
        QAction *a = t->addAction(metin);
        // Set by hand: the button's own text would drop the "..." of the guide's button.
        a->setIconText(metin);
        connect(a, &QAction::triggered, this, is);
    }
    return t;
}

// The new item has no owner until the caller passes it to setItem, after which the table deletes
// it.
QTableWidgetItem *TfrmTamamlayici::anahtarli(const QString &metin, int anahtar)
{
    auto *h = new QTableWidgetItem(metin);
    h->setData(kAnahtar, anahtar);
    return h;
}

// A window can receive several show events; the flag limits the loading to the first, so a later
// one does not discard a row being edited.
void TfrmTamamlayici::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_gosterildi)
        FormShow();
}

// The flag goes up before the reading, so when this is called directly ahead of the first show,
// showEvent does not load a second time.
void TfrmTamamlayici::FormShow()
{
    m_gosterildi = true;
    gruplariOku(0);
}

// Reads the groups again and makes secilecek the current one. With groups 3, 7 and 9 and secilecek
// 7, secili becomes 1; with 0 or a number no longer present it stays 0, the first row.
void TfrmTamamlayici::gruplariOku(int secilecek)
{
    Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciListe);
    q.ac();
    m_dolduruluyor = true;
    // Going through 0 rows deletes the old items, so pointers to cells taken before this call are
    // no longer valid.
    grdTamamlayiciView->setRowCount(0);
    grdTamamlayiciView->setRowCount(q.satirSayisi());
    int secili = 0;
    for (int r = 0; !q.sonMu(); q.sonraki(), ++r) {
        const int no = q.tamsayi(u"tamamlayici_id"_s);
        grdTamamlayiciView->setItem(r, 0, anahtarli(q.metin(u"aciklama"_s), no));
        if (no == secilecek)
            secili = r;
    }
    if (grdTamamlayiciView->rowCount() > 0)
        grdTamamlayiciView->setCurrentCell(secili, 0);
    m_dolduruluyor = false;
    // Called by hand because the row change above was muted. With no groups the current number is
    // 0 and the members are read for 0.
    uyeleriOku();
}

// Without a current row, item() gets row -1 and returns null, which gives 0 just like an unsaved
// row. Callers that must tell the two apart check currentRow as well.
int TfrmTamamlayici::seciliGrup() const
{
    const QTableWidgetItem *h = grdTamamlayiciView->item(grdTamamlayiciView->currentRow(), 0);
    return h ? h->data(kAnahtar).toInt() : 0;
}

// The whole trimmed text must be a number: " 12 " finds group 12, while "12a" returns false. On a
// match setCurrentCell raises the row change, which loads the members.
bool TfrmTamamlayici::grupBul(const QString &secilen)
{
    bool sayi = false;
    const int no = secilen.trimmed().toInt(&sayi);
    if (!sayi)
        return false;
    for (int r = 0; r < grdTamamlayiciView->rowCount(); ++r) {
        if (grdTamamlayiciView->item(r, 0)->data(kAnahtar).toInt() == no) {
            grdTamamlayiciView->setCurrentCell(r, 0);
            return true;
        }
    }
    return false;
}

void TfrmTamamlayici::grupRehberiAc()
{
    if (grupRehberi) {
        const QString secilen = grupRehberi(this);
        if (!secilen.isEmpty())
            grupBul(secilen);
    }
}

// Appends a row with number 0 while the signals are muted, otherwise the empty name would be
// posted at once. The members are then read for group 0, so those of the previous group do not
// stay beside the new row.
void TfrmTamamlayici::grupEkle()
{
    m_dolduruluyor = true;
    const int r = grdTamamlayiciView->rowCount();
    grdTamamlayiciView->insertRow(r);
    grdTamamlayiciView->setItem(r, 0, anahtarli({}, 0));
    grdTamamlayiciView->setCurrentCell(r, 0);
    m_dolduruluyor = false;
    uyeleriOku();
    durumCubugu->showMessage(u"Yeni Kayıt Ekleyiniz.."_s);
    duzenle(grdTamamlayiciView, grdTamamlayiciView->item(r, 0));
}

// Sends the row's number, 0 for a new group, with the trimmed name. The first column of the answer
// is taken as the group's number and selects the saved group after the reload.
bool TfrmTamamlayici::grupKaydet()
{
    QTableWidgetItem *h = grdTamamlayiciView->item(grdTamamlayiciView->currentRow(), 0);
    if (!h)
        return false;
    // A group without a name is not saved; the row stays for the name.
    if (h->text().trimmed().isEmpty()) {
        duzenle(grdTamamlayiciView, h);
        return false;
    }
    Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciGrupKaydet);
    q.bagla(u"ID"_s, h->data(kAnahtar).toInt());
    q.bagla(u"ACIKLAMA"_s, h->text().trimmed());
    q.ac();
    durumCubugu->clearMessage();
    // This reload deletes the item behind h, so h must not be used after it.
    gruplariOku(q.deger(0).toInt());
    return true;
}

// A row with number 0 has nothing stored, so it skips the statement and simply goes away with the
// reload. The row test comes first, so no question appears when there is no row.
void TfrmTamamlayici::grupSil()
{
    const int no = seciliGrup();
    if (grdTamamlayiciView->currentRow() < 0 || !OnaySor(u"Kayıt silinecek eminmisiniz...."_s))
        return;
    if (no != 0) {
        Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciSil);
        q.bagla(u"ID"_s, no);
        // The statement is shared with uyeSil, which puts a member's number here; 0 names no
        // single member.
        q.bagla(u"INCKEYNO"_s, 0);
        q.ac();
    }
    gruplariOku(0);
}

// Joins two results on screen: the names go into a hash by code, then the member rows look theirs
// up. Both sides are upper-cased, so "ab12" finds the name stored for "AB12"; a code without a
// match gets an empty name.
void TfrmTamamlayici::uyeleriOku()
{
    const int no = seciliGrup();
    QHash<QString, QString> adlar;
    Sorgu a(m_baglanti, KatalogDeyimleri::TamamlayiciStokAdi);
    a.bagla(u"tamamlayici_id"_s, no);
    a.ac();
    for (; !a.sonMu(); a.sonraki())
        adlar.insert(a.metin(u"stok_kodu"_s).toUpper(), a.metin(u"stok_adi"_s));
    Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciDetay);
    q.bagla(u"tamamlayici_id"_s, no);
    q.ac();
    m_dolduruluyor = true;
    grdDetayView->setRowCount(0);
    grdDetayView->setRowCount(q.satirSayisi());
    for (int r = 0; !q.sonMu(); q.sonraki(), ++r) {
        const QString kod = q.metin(u"stok_kodu"_s);
        grdDetayView->setItem(r, 0, anahtarli(kod, q.tamsayi(u"inckeyno"_s)));
        auto *ad = new QTableWidgetItem(adlar.value(kod.toUpper()));
        // Leaving out the editable flag keeps the looked-up name read-only.
        ad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grdDetayView->setItem(r, 1, ad);
    }
    if (grdDetayView->rowCount() > 0)
        grdDetayView->setCurrentCell(0, 0);
    m_dolduruluyor = false;
}

// A member is stored with its group's number, so the group must have been saved first; number 0
// only brings the warning.
void TfrmTamamlayici::uyeEkle()
{
    if (seciliGrup() == 0) {
        UyariGoster(u"Tamamlayıcı Grubunu tanımlamalısınız..."_s, 1);
        return;
    }
    m_dolduruluyor = true;
    const int r = grdDetayView->rowCount();
    grdDetayView->insertRow(r);
    grdDetayView->setItem(r, 0, anahtarli({}, 0));
    auto *ad = new QTableWidgetItem;
    ad->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    grdDetayView->setItem(r, 1, ad);
    grdDetayView->setCurrentCell(r, 0);
    m_dolduruluyor = false;
    durumCubugu->showMessage(u"Yeni Kayıt Ekleyiniz..."_s);
    duzenle(grdDetayView, grdDetayView->item(r, 0));
}

// Checks that the code exists before writing it. A member with number 15 whose code is changed is
// sent as INCKEYNO 15 with the new code, whereas a new row is sent with 0.
bool TfrmTamamlayici::uyeKaydet()
{
    QTableWidgetItem *h = grdDetayView->item(grdDetayView->currentRow(), 0);
    const int no = seciliGrup();
    if (!h || no == 0)
        return false;
    const QString kod = h->text().trimmed();
    // An empty or unknown code is not saved; the row stays for another one.
    bool var = false;
    if (!kod.isEmpty()) {
        Sorgu v(m_baglanti, KatalogDeyimleri::StokVarMi);
        v.bagla(u"stok_kodu"_s, kod);
        v.ac();
        var = !v.bosMu();
    }
    if (!var) {
        duzenle(grdDetayView, h);
        return false;
    }
    Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciUyeKaydet);
    q.bagla(u"INCKEYNO"_s, h->data(kAnahtar).toInt());
    q.bagla(u"ID"_s, no);
    q.bagla(u"STOKKODU"_s, kod);
    q.ac();
    durumCubugu->clearMessage();
    // The reload replaces the table's items, h included, and puts the selection on the first
    // member.
    uyeleriOku();
    return true;
}

// Works like grupSil, but passes the member's own number along with the group's; an unsaved row is
// dropped by the reload alone.
void TfrmTamamlayici::uyeSil()
{
    const QTableWidgetItem *h = grdDetayView->item(grdDetayView->currentRow(), 0);
    if (!h || !OnaySor(u"Kayıt silinecek eminmisiniz...."_s))
        return;
    if (h->data(kAnahtar).toInt() != 0) {
        Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciSil);
        q.bagla(u"ID"_s, seciliGrup());
        q.bagla(u"INCKEYNO"_s, h->data(kAnahtar).toInt());
        q.ac();
    }
    uyeleriOku();
}

// Needs a current member row to receive the code, so the guide does not open without one. Choosing
// the code already in the cell changes nothing and therefore posts nothing.
void TfrmTamamlayici::stokRehberiAc()
{
    QTableWidgetItem *h = grdDetayView->item(grdDetayView->currentRow(), 0);
    if (!h || !stokRehberi)
        return;
    const QString secilen = stokRehberi(this);
    if (!secilen.isEmpty())
        h->setText(secilen); // posts the member (itemChanged)
}

void TfrmTamamlayici::Ac(Baglanti &baglanti, QWidget *parent)
{
    TfrmTamamlayici f(baglanti, parent);
    ModalGoster(&f);
}
