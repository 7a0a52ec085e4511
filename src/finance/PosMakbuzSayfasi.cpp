/*
 * Fills a read-only, single-selection grid with one customer's card receipts and turns the current
 * row into a printable document. Yenile runs the query, loads the model and selects the last row;
 * seciliMakbuz reads the fields back out of the model, and makbuzGoster passes them to the
 * preview. The model is the only link between these steps, so a preview shows the data of the last
 * Yenile and does not read the database again.
 */
#include "finance/PosMakbuzSayfasi.h"

#include "db/Sorgu.h"
#include "finance/FinansTabloModeli.h"
#include "finance/OdemeDeyimleri.h"
#include "ui/TfrmBaskiOnizleme.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PosMakbuzSayfasi::PosMakbuzSayfasi(Baglanti &baglanti, QString firma, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_firma(std::move(firma))
{
    setObjectName(u"pnlPosMakbuz"_s);
    auto *duzen = new QVBoxLayout(this);
    m_model = new FinansTabloModeli(u"grdPosMakbuzView"_s,
                                    {{u"ISLEMTARIHI"_s, u"İşlem Tarihi"_s, {}, 130},
                                     {u"BANKAADI"_s, u"Banka Adı"_s, {}, 180},
                                     {u"TAKSITSAYISI"_s, u"Taksit Sayısı"_s, {}, 90},
                                     {u"KARTUZERINDEKIISIM"_s, u"Kart Sahibi"_s, {}, 200},
                                     {u"ONAYKODU"_s, u"Provizyon No"_s, {}, 120},
                                     {u"ISLEMNO"_s, u"İşlem No"_s, {}, 100},
                                     {u"KOMISYONLUTUTAR"_s, u"Tutar"_s, u",0.00;-,0.00"_s, 120}},
                                    this);
    grdPosMakbuzView = new QTableView(this);
    grdPosMakbuzView->setObjectName(u"grdPosMakbuzView"_s);
    grdPosMakbuzView->setModel(m_model);
    grdPosMakbuzView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPosMakbuzView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPosMakbuzView->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPosMakbuzView->verticalHeader()->hide();
    // The widths must come after setModel: the header has no sections before it, and the calls
    // would have no effect.
    for (int k = 0; k < m_model->columnCount(); ++k)
        grdPosMakbuzView->setColumnWidth(k, m_model->kolonlar()[k].genislik);
    duzen->addWidget(grdPosMakbuzView);

    mnPosMakbuz = new QMenu(this);
    mnPosMakbuz->setObjectName(u"mnPosMakbuz"_s);
    QAction *makbuz = mnPosMakbuz->addAction(u"Sanal Pos Makbuz"_s);
    makbuz->setObjectName(u"mnSanalPosMakbuz"_s);
    connect(makbuz, &QAction::triggered, this, &PosMakbuzSayfasi::makbuzGoster);
    grdPosMakbuzView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid reports the position in the coordinates of its viewport. Mapping it from the grid
    // itself would shift the menu by the height of the header.
    connect(grdPosMakbuzView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { mnPosMakbuz->popup(grdPosMakbuzView->viewport()->mapToGlobal(p)); });
    connect(grdPosMakbuzView, &QAbstractItemView::doubleClicked, this, &PosMakbuzSayfasi::makbuzGoster);
}

void PosMakbuzSayfasi::Yenile(const QString &cariKodu)
{
    Sorgu q(m_baglanti, OdemeDeyimleri::BankaMakbuz);
    q.bagla(u"KOD"_s, cariKodu);
    q.ac();
    m_model->yukle(q);
    // selectRow also moves the current index, which is what seciliMakbuz reads. With 5 rows, row 4
    // is chosen; an empty list leaves no current row.
    if (m_model->rowCount() > 0)
        grdPosMakbuzView->selectRow(m_model->rowCount() - 1);
}

std::optional<KartMakbuzu> PosMakbuzSayfasi::seciliMakbuz() const
{
    const QModelIndex i = grdPosMakbuzView->currentIndex();
    if (!i.isValid())
        return std::nullopt;
    const int r = i.row();
    KartMakbuzu m;
    // Fields are asked for by name, so they need not be columns of the grid: CARI_KOD, CARI_ISIM,
    // KARTNO and TUTAR are not shown there. The receipt takes TUTAR, while the amount column shows
    // KOMISYONLUTUTAR.
    m.cariKod = m_model->deger(r, u"CARI_KOD"_s).toString();
    m.cariIsim = m_model->deger(r, u"CARI_ISIM"_s).toString();
    m.islemTarihi = m_model->deger(r, u"ISLEMTARIHI"_s).toDateTime();
    m.islemNo = m_model->deger(r, u"ISLEMNO"_s).toString();
    m.kartSahibi = m_model->deger(r, u"KARTUZERINDEKIISIM"_s).toString();
    m.kartNo = m_model->deger(r, u"KARTNO"_s).toString();
    m.tutar = m_model->deger(r, u"TUTAR"_s).toDouble();
    m.onayKodu = m_model->deger(r, u"ONAYKODU"_s).toString();
    m.taksitSayisi = m_model->deger(r, u"TAKSITSAYISI"_s).toInt();
    return m;
}

void PosMakbuzSayfasi::makbuzGoster()
{
    if (const std::optional<KartMakbuzu> m = seciliMakbuz())
        TfrmBaskiOnizleme::Goster(m->belge(m_firma), this);
}
