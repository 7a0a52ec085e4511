/*
 * Searches products and puts the selected ones into an equivalents group or takes them out. The
 * list from alanlar drives the grid: kolonlariKur makes the columns from it and btnSHBulClick
 * places the cells in the same order. The first show fills the brand box and runs a search. Both
 * group actions ask for confirmation, send the codes of the selected rows in one statement and
 * search again, so the grid shows what the server now holds.
 */
#include "catalogue/TfrmStokMuadil.h"

#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/MuadilKurallari.h"
#include "db/Sorgu.h"
#include "shared/IzgaraSimgeleri.h"
#include "ui/BicimDeseni.h"
#include "ui/ExcelAktarici.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One grid column: its title, the field of the search result it shows, and its width in pixels.
struct Alan
{
    QString baslik;
    QString alan;
    int genislik;
};

// Gives 22 columns: 9 written out, 5 from the first loop and 8 from the second. "Stok Kodu" must
// stay at position 1, because seciliKodlar reads the code from there.
QList<Alan> alanlar()
{
    QList<Alan> a = {{u"Resim"_s, u"IMG"_s, 40},
                     {u"Stok Kodu"_s, u"STOK_KODU"_s, 120},
                     {u"Stok Adı"_s, u"STOK_ADI"_s, 400},
                     {u"Üretici Kodu"_s, u"URETICI_KODU"_s, 80},
                     {u"Stok Bakiye"_s, u"STOK_BAKIYE"_s, 80},
                     {u"Satış Fiyat1"_s, u"SATIS1"_s, 100},
                     {u"Muadil ID"_s, u"MUADIL_KOD"_s, 80},
                     {u"Marka"_s, u"MARKA"_s, 80},
                     {u"Grup Kodu"_s, u"GRUP_KODU"_s, 60}};
    for (int i = 1; i <= 5; ++i)
        a.append({u"Kod "_s + QString::number(i), u"KOD_"_s + QString::number(i), 60});
    // For i = 1 the title is "Kull1s" and the field "KULL1S".
    for (int i = 1; i <= 8; ++i)
        a.append({u"Kull"_s + QString::number(i) + u's', u"KULL"_s + QString::number(i) + u'S', 60});
    return a;
}

// The boxes write capitals as the user types (Turkish letters by the Turkish rules).
void buyukYaz(QLineEdit *e)
{
    // The textEdited signal comes only from the user's edits, so the setText inside does not call
    // this again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &metin) {
        const QString buyuk = QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin);
        if (buyuk != metin) {
            // setText moves the cursor to the end, so its place is kept and restored. Typing "b"
            // between "A" and "C" leaves the cursor at 2; without this it would jump to 3 and the
            // next letter would land after "C".
            const int imlec = e->cursorPosition();
            e->setText(buyuk);
            e->setCursorPosition(imlec);
        }
    });
}

QGroupBox *kutu(const QString &baslik, QWidget *icerik, QWidget *ebeveyn)
{
    auto *g = new QGroupBox(baslik, ebeveyn);
    auto *d = new QHBoxLayout(g);
    d->setContentsMargins(6, 2, 6, 4);
    // Adding the widget to the layout makes the group box its parent, whatever parent it was
    // created with.
    d->addWidget(icerik);
    return g;
}

} // namespace

TfrmStokMuadil::TfrmStokMuadil(Baglanti &baglanti, QWidget *parent) : QDialog(parent), m_baglanti(baglanti)
{
    setObjectName(u"TfrmStokMuadil"_s);
    setWindowTitle(u"Muadil Stok Tanımlama"_s);
    resize(1000, 600);
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    edtHizli2 = new QLineEdit(this);
    edtHizli2->setObjectName(u"edtHizli2"_s);
    buyukYaz(edtHizli2);
    cmbMarka = new QComboBox(this);
    cmbMarka->setObjectName(u"cmbMarka"_s);
    cmbMarka->setEditable(false);
    cmbMarka->setMinimumWidth(160);
    btnSHBul = new QPushButton(u"Bul"_s, this);
    btnSHBul->setObjectName(u"btnSHBul"_s);
    // As the dialog's default button it also answers Enter in the text boxes.
    btnSHBul->setDefault(true);
    edtMuadil = new QLineEdit(this);
    edtMuadil->setObjectName(u"edtMuadil"_s);
    edtMuadil->setMaximumWidth(100);
    buyukYaz(edtMuadil);
    ust->addWidget(kutu(u"Hızlı Arama"_s, edtHizli2, this), 3);
    ust->addWidget(kutu(u"Marka"_s, cmbMarka, this), 1);
    ust->addWidget(btnSHBul, 0, Qt::AlignBottom);
    ust->addWidget(kutu(u"Muadil id"_s, edtMuadil, this), 0);
    duzen->addLayout(ust);

    qryMuadil = new QStandardItemModel(this);
    qryMuadil->setObjectName(u"qryMuadil"_s);
    grdMuadilView = new QTableView(this);
    grdMuadilView->setObjectName(u"grdMuadilView"_s);
    grdMuadilView->setModel(qryMuadil);
    grdMuadilView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMuadilView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected together, since a group is made from more than one product.
    grdMuadilView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdMuadilView->verticalHeader()->hide();
    grdMuadilView->horizontalHeader()->setSectionsMovable(false);
    grdMuadilView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdMuadilView->horizontalHeader()->setStretchLastSection(true);
    duzen->addWidget(grdMuadilView, 1);
    // The footer: how many rows the search gave.
    lblAdet = new QLabel(this);
    lblAdet->setObjectName(u"lblAdet"_s);
    duzen->addWidget(lblAdet);
    // Called after setModel, because the view can set widths only for columns it already knows.
    kolonlariKur();

    // The header's menu hides and shows columns.
    QHeaderView *baslik = grdMuadilView->horizontalHeader();
    baslik->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built anew at each request, so its ticks follow the columns' present state. It
    // lives only for this call; exec waits for the choice, and the actions go with the menu.
    connect(baslik, &QWidget::customContextMenuRequested, this, [this, baslik](const QPoint &yer) {
        QMenu m(this);
        for (int k = 0; k < qryMuadil->columnCount(); ++k) {
            QAction *a = m.addAction(qryMuadil->headerData(k, Qt::Horizontal).toString());
            a->setCheckable(true);
            a->setChecked(!grdMuadilView->isColumnHidden(k));
            // Connected after setChecked, so setting the first tick does not itself hide or show a
            // column.
            connect(a, &QAction::toggled, this,
                    [this, k](bool acik) { grdMuadilView->setColumnHidden(k, !acik); });
        }
        m.exec(baslik->mapToGlobal(yer));
    });

    ppMuadil = new QMenu(this);
    ppMuadil->setObjectName(u"ppMuadil"_s);
    mmSecilenMuadil = ppMuadil->addAction(u"Seçilenleri Muadil yap"_s);
    mmSecilenMuadil->setObjectName(u"mmSecilenMuadil"_s);
    SeilenleriMuadildenkar1 = ppMuadil->addAction(u"Seçilenleri Muadilden Çıkar"_s);
    SeilenleriMuadildenkar1->setObjectName(u"SeilenleriMuadildenkar1"_s);
    ExceleAktar1 = ppMuadil->addAction(u"Excel'e Aktar"_s);
    ExceleAktar1->setObjectName(u"ExceleAktar1"_s);
    grdMuadilView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, below the header, so it is the viewport
    // that maps it to the screen.
    connect(grdMuadilView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { ppMuadil->popup(grdMuadilView->viewport()->mapToGlobal(yer)); });
    connect(mmSecilenMuadil, &QAction::triggered, this, &TfrmStokMuadil::mmSecilenMuadilClick);
    connect(SeilenleriMuadildenkar1, &QAction::triggered, this,
            &TfrmStokMuadil::SeilenleriMuadildenkar1Click);
    connect(ExceleAktar1, &QAction::triggered, this, [this] { SaveToExcel(grdMuadilView); });
    connect(btnSHBul, &QPushButton::clicked, this, &TfrmStokMuadil::btnSHBulClick);
}

void TfrmStokMuadil::kolonlariKur()
{
    const QList<Alan> a = alanlar();
    qryMuadil->setColumnCount(static_cast<int>(a.size()));
    for (int k = 0; k < a.size(); ++k) {
        qryMuadil->setHeaderData(k, Qt::Horizontal, a.at(k).baslik);
        qryMuadil->setHeaderData(k, Qt::Horizontal, a.at(k).alan, Qt::UserRole);
        grdMuadilView->setColumnWidth(k, a.at(k).genislik);
    }
}

void TfrmStokMuadil::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // FormShow sets the flag itself, so a later show event leaves the user's search and rows as
    // they are.
    if (!m_gosterildi)
        FormShow();
}

void TfrmStokMuadil::FormShow()
{
    m_gosterildi = true;
    cmbMarka->clear();
    // The empty entry lets the user drop a chosen brand again.
    cmbMarka->addItem(QString());
    Sorgu q(m_baglanti, KatalogDeyimleri::Marka);
    q.ac();
    for (const QList<QVariant> &s : q.satirlar())
        cmbMarka->addItem(s.value(q.alanSirasi(u"MARKA"_s)).toString());
    // Adding items to an empty box selects the first one; -1 leaves nothing selected. The search
    // treats both alike, since each gives an empty brand text.
    cmbMarka->setCurrentIndex(-1);
    btnSHBulClick();
}

void TfrmStokMuadil::btnSHBulClick()
{
    Sorgu q(m_baglanti, KatalogDeyimleri::HizliStok);
    q.bagla(u"METIN"_s, edtHizli2->text());
    q.bagla(u"MARKA"_s, cmbMarka->currentIndex() >= 0 ? cmbMarka->currentText() : QString());
    q.bagla(u"MUADILID"_s, edtMuadil->text());
    q.ac();
    const QList<Alan> a = alanlar();
    QList<int> siralar;
    // Maps each grid column to its position in the result, looked up once per search and not once
    // per cell.
    for (const Alan &al : a)
        siralar << q.alanSirasi(al.alan);
    const int iImg = q.alanSirasi(u"IMG"_s);
    const int iSatis = q.alanSirasi(u"SATIS1"_s);
    // Removes the old rows but keeps the columns, so titles, widths and hidden columns outlast a
    // new search.
    qryMuadil->setRowCount(0);
    qryMuadil->setRowCount(q.satirSayisi());
    int r = 0;
    for (const QList<QVariant> &s : q.satirlar()) {
        for (int k = 0; k < a.size(); ++k) {
            // at() needs a valid position, so the statement has to return every field named in
            // alanlar.
            const QVariant &d = s.at(siralar.at(k));
            auto *h = new QStandardItem;
            if (siralar.at(k) == iImg) {
                // Only the value 1 gets the picture icon; anything else, null included, leaves the
                // cell blank. The value itself is kept under UserRole, as the cell has no text.
                if (d.toInt() == 1)
                    h->setIcon(IzgaraSimgeleri::resim());
                h->setData(d, Qt::UserRole);
            } else if (siralar.at(k) == iSatis) {
                h->setText(BicimDeseni::bicimle(d.toDouble(), u",0.00;-,0.00"_s));
                h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            } else {
                h->setText(d.toString());
            }
            qryMuadil->setItem(r, k, h);
        }
        ++r;
    }
    lblAdet->setText(QString::number(q.satirSayisi()));
}

QStringList TfrmStokMuadil::seciliKodlar() const
{
    QList<int> satirlar;
    for (const QModelIndex &i : grdMuadilView->selectionModel()->selectedRows())
        satirlar << i.row();
    // The selection model promises no order, so rows are sorted into grid order: selecting row 5
    // and then row 2 gives the codes of 2 and 5. Each row comes once, as selectedRows gives one
    // index per row.
    std::sort(satirlar.begin(), satirlar.end());
    QStringList kodlar;
    for (int s : satirlar)
        kodlar << qryMuadil->item(s, 1)->text();
    return kodlar;
}

void TfrmStokMuadil::mmSecilenMuadilClick()
{
    if (!OnaySor(u"Seçili stoklar muadil yapılacak eminmisiniz"_s))
        return;
    const QStringList kodlar = seciliKodlar();
    // With no row selected nothing is sent to the server and the grid is left alone.
    if (kodlar.isEmpty())
        return;
    // The number and every member in one locked step on the server: two users making groups at
    // once get two groups, and a failure writes nothing.
    Sorgu q(m_baglanti, KatalogDeyimleri::MuadilYap);
    q.bagla(u"KODLAR"_s, MuadilKurallari::kodlarMetni(kodlar));
    q.ac();
    UyariGoster(u"Seçilen stoklar muadil yapıldı.."_s, 0);
    // The cells are copies from the last search, so only a new one shows the group number given by
    // the server. It uses the boxes as they stand now and drops the selection.
    btnSHBulClick();
}

// Works in the same steps as mmSecilenMuadilClick, with the statement that takes the products out
// of their groups.
void TfrmStokMuadil::SeilenleriMuadildenkar1Click()
{
    if (!OnaySor(u"Seçili stoklar muadillikten çıkarılacak eminmisiniz"_s))
        return;
    const QStringList kodlar = seciliKodlar();
    if (kodlar.isEmpty())
        return;
    Sorgu q(m_baglanti, KatalogDeyimleri::MuadilCikar);
    // All the codes travel as one text parameter, so a single statement covers the whole
    // selection.
    q.bagla(u"KODLAR"_s, MuadilKurallari::kodlarMetni(kodlar));
    q.ac();
    UyariGoster(u"Seçilen stoklar muadillikten çıkarıldı.."_s, 0);
    btnSHBulClick();
}

void TfrmStokMuadil::Ac(Baglanti &baglanti, QWidget *parent)
{
    // The window lives on the stack, so it is freed when the modal call returns.
    TfrmStokMuadil f(baglanti, parent);
    ModalGoster(&f);
}
