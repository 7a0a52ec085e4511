/*
 * Builds a page inside a tab that lists the OEM numbers of the product current in the result grid.
 * The page watches its tab: each time that is shown, it takes the product from the grid, queries
 * the numbers and refills the list. Moving through the list copies the current number into the
 * read-only memo, where long text can be read. The page keeps no product of its own, so Enter in
 * the list acts on the result grid's current row.
 */
#include "catalogue/OemNumaralariSayfasi.h"

#include "catalogue/KatalogDeyimleri.h"
#include "db/Sorgu.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "ui/Araclar.h"
#include "ui/BicimRolleri.h"
#include "ui/EnterTusu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *baslikPaneli(const QString &ad, QWidget *ebeveyn)
{
    auto *l = new QLabel(ebeveyn);
    l->setObjectName(ad);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setFixedHeight(24);
    l->setContentsMargins(6, 0, 6, 0);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

OemNumaralariSayfasi::OemNumaralariSayfasi(QWidget *tab, SonucIzgarasi *izgara)
    : QWidget(tab), m_izgara(izgara)
{
    setObjectName(u"pnlOemNumaralari"_s);
    // A widget can hold only one layout, so one already on the tab is reused; otherwise the new
    // one installs itself through its constructor.
    auto *dis = tab->layout() ? tab->layout() : new QVBoxLayout(tab);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(this);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(2, 2, 2, 2);
    duzen->setSpacing(2);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(2);
    pnlStokKodu = baslikPaneli(u"pnlStokKodu"_s, this);
    pnlStokKodu->setFixedWidth(200);
    pnlStokAdi = baslikPaneli(u"pnlStokAdi"_s, this);
    ust->addWidget(pnlStokKodu);
    ust->addWidget(pnlStokAdi, 1);
    duzen->addLayout(ust);

    m_model = new QStandardItemModel(0, 1, this);
    m_model->setHorizontalHeaderLabels({u"Oem Numaraları"_s});
    // The column's name is stored under a role of its own, so the visible caption can differ from
    // it.
    m_model->setHeaderData(0, Qt::Horizontal, u"grdOEMViewBILGI"_s, BicimRolleri::KolonAdi);
    grdOEMView = new QTableView(this);
    grdOEMView->setObjectName(u"grdOEMView"_s);
    grdOEMView->setModel(m_model);
    grdOEMView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOEMView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOEMView->setSelectionMode(QAbstractItemView::SingleSelection);
    grdOEMView->setSortingEnabled(false);
    grdOEMView->setWordWrap(true);
    grdOEMView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdOEMView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdOEMView->verticalHeader()->hide();
    // Wrapped text needs rows that grow with it; with fixed heights the further lines of a long
    // number would be cut off.
    grdOEMView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdOEMView->horizontalHeader()->setSectionsMovable(false);
    grdOEMView->horizontalHeader()->setSectionsClickable(false);
    grdOEMView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdOEMView->setColumnWidth(0, 800);
    grdOEMView->installEventFilter(this);
    grdOEMView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu belongs to the result grid and is only borrowed here. The position arrives in
    // viewport coordinates, so it is mapped through the viewport and not through the view, whose
    // origin includes the header.
    connect(grdOEMView, &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        if (m_izgara)
            m_izgara->pmArama->popup(grdOEMView->viewport()->mapToGlobal(yer));
    });
    duzen->addWidget(grdOEMView, 1);

    memOem = new QPlainTextEdit(this);
    memOem->setObjectName(u"memOem"_s);
    memOem->setReadOnly(true);
    memOem->setFixedHeight(60);
    duzen->addWidget(memOem);

    // This must come after setModel, which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(grdOEMView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OemNumaralariSayfasi::memoGoster);
    // The filter sits on the tab because its Show event is what starts the loading.
    tab->installEventFilter(this);
}

void OemNumaralariSayfasi::tabOemNumaralariShow()
{
    const SonucModeli *m = m_izgara ? m_izgara->sonucModeli() : nullptr;
    const QModelIndex hucre = m_izgara ? m_izgara->currentIndex() : QModelIndex();
    // The null test comes first, as the later ones call the model. Without an open result, a row
    // or a connection there is no product to name, and no query is run.
    if (!m || !m->acikMi() || m->rowCount() == 0 || !m_baglanti) {
        pnlStokKodu->clear();
        pnlStokAdi->clear();
        return;
    }
    // A grid without a current cell stands for its first row; eventFilter makes the same choice,
    // so the product shown and the one added agree.
    const int satir = hucre.isValid() ? hucre.row() : 0;
    const QString kod = m->stokKodu(satir);
    pnlStokKodu->setText(kod);
    pnlStokAdi->setText(m->deger(satir, u"stok_adi"_s).toString());

    // The numbers are kept under the code's single-byte form (TurkceKarakterCevir).
    Sorgu q(*m_baglanti, KatalogDeyimleri::StokOem);
    q.bagla(u"STOKKODU"_s, TurkceKarakterCevir(kod));
    q.ac();
    m_model->removeRows(0, m_model->rowCount());
    // The end is tested before the first read, so an empty result adds no row.
    for (; !q.sonMu(); q.sonraki()) {
        auto *oge = new QStandardItem(q.metin(u"BILGI"_s));
        oge->setEditable(false);
        m_model->appendRow(oge);
    }
    if (m_model->rowCount() > 0)
        grdOEMView->setCurrentIndex(m_model->index(0, 0));
    // Called directly as well as by signal, so that an empty result also clears the memo.
    memoGoster();
}

// Reads the current cell from the view instead of taking it from the signal, which lets
// tabOemNumaralariShow call it without arguments.
void OemNumaralariSayfasi::memoGoster()
{
    const QModelIndex hucre = grdOEMView->currentIndex();
    memOem->setPlainText(hucre.isValid() ? hucre.data().toString() : QString());
}

bool OemNumaralariSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    // The event is only observed: control falls through to the base class, so the tab still
    // handles its own showing.
    if (nesne == parentWidget() && olay->type() == QEvent::Show) {
        tabOemNumaralariShow();
    } else if (nesne == grdOEMView && m_izgara) {
        if (olay->type() == QEvent::KeyPress && EnterTusuMu(static_cast<QKeyEvent *>(olay))) {
            // Enter adds the product of the result list, as it does in the result grid.
            const SonucModeli *m = m_izgara->sonucModeli();
            if (m->acikMi() && m->rowCount() > 0) {
                const QModelIndex hucre = m_izgara->currentIndex();
                Q_EMIT m_izgara->urunSecildi(hucre.isValid() ? hucre.row() : 0);
            }
            // Enter is consumed even when there was nothing to add, which keeps it from the table
            // view's own key handling.
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}
