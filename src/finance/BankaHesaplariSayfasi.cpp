/*
 * Shows the bank accounts in a read-only table and copies an IBAN from its context menu. The
 * constructor builds model, table and menu but loads no rows; that is left to Yenile, which can be
 * called again to reload. The copy takes its value from the model, using the table's current row.
 */
#include "finance/BankaHesaplariSayfasi.h"

#include "db/Sorgu.h"
#include "finance/FinansTabloModeli.h"
#include "finance/YaslandirmaDeyimleri.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BankaHesaplariSayfasi::BankaHesaplariSayfasi(Baglanti &baglanti, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti)
{
    setObjectName(u"pnlBankaHesaplari"_s);
    auto *duzen = new QVBoxLayout(this);
    // The first text of each column is its field name. IbanKopyala looks up iban_no by that name,
    // so a change must be made in both places.
    m_model = new FinansTabloModeli(u"grdBankaHesaplari"_s,
                                    {{u"banka_adi"_s, u"Banka Adı"_s, {}, 224},
                                     {u"subesi"_s, u"Şubesi"_s, {}, 209},
                                     {u"hesap_no"_s, u"Hesap No"_s, {}, 184},
                                     {u"iban_no"_s, u"IBAN No"_s, {}, 297},
                                     {u"aciklama"_s, u"Açıklama"_s, {}, 281}},
                                    this);
    grdBankaHesaplari = new QTableView(this);
    grdBankaHesaplari->setObjectName(u"grdBankaHesaplari"_s);
    grdBankaHesaplari->setModel(m_model);
    grdBankaHesaplari->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdBankaHesaplari->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBankaHesaplari->setSelectionMode(QAbstractItemView::SingleSelection);
    grdBankaHesaplari->verticalHeader()->hide();
    // The design's widths; the last column takes what the window leaves.
    for (int k = 0; k < m_model->columnCount(); ++k)
        grdBankaHesaplari->setColumnWidth(k, m_model->kolonlar()[k].genislik);
    grdBankaHesaplari->horizontalHeader()->setStretchLastSection(true);
    duzen->addWidget(grdBankaHesaplari);

    mnBanka = new QMenu(this);
    mnBanka->setObjectName(u"mnBankaHesaplari"_s);
    QAction *kopyala = mnBanka->addAction(u"IBAN Kopyala"_s);
    kopyala->setObjectName(u"mnIbanKopyala"_s);
    // The returned text is dropped here; it serves direct callers.
    connect(kopyala, &QAction::triggered, this, [this] { IbanKopyala(); });
    grdBankaHesaplari->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a table the point arrives in the viewport's coordinates. Mapping it from the table
    // itself would shift the menu by the header's height.
    connect(grdBankaHesaplari, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { mnBanka->popup(grdBankaHesaplari->viewport()->mapToGlobal(p)); });
}

void BankaHesaplariSayfasi::Yenile()
{
    Sorgu q(m_baglanti, YaslandirmaDeyimleri::BankaBilgileri);
    q.ac();
    m_model->yukle(q);
    // Gives IbanKopyala a current row without a click. An empty list has no row to select.
    if (m_model->rowCount() > 0)
        grdBankaHesaplari->selectRow(0);
}

QString BankaHesaplariSayfasi::IbanKopyala()
{
    const QModelIndex i = grdBankaHesaplari->currentIndex();
    // Without a current row the clipboard keeps its content.
    if (!i.isValid())
        return {};
    // Only the row of the index counts, so the copy works from a click in any column.
    const QString iban = m_model->deger(i.row(), u"iban_no"_s).toString();
    QApplication::clipboard()->setText(iban);
    return iban;
}
