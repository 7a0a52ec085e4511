/*
 * Lists the waybills still waiting for an invoice in a read-only grid and sums them in a label
 * below it. A refresh runs one query filtered by the session's representative code, loads its
 * fields and rows into the model, then adds up the model's rows for the label. The total and the
 * double click read the model by field name, so they depend on the names the query returns and not
 * on column positions. The connection, user and settings are held by reference and must outlive
 * the page.
 */
#include "finance/BekleyenIrsaliyeSayfasi.h"

#include "db/Sorgu.h"
#include "orders/SiparisDeyimleri.h"
#include "orders/SiparisListeleriModeli.h"
#include "orders/TFrmFaturaDetay.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/ExcelAktarici.h"
#include "ui/IzgaraSigdirici.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using K = SiparisListeleri::Kolon;

// The position of an entry is the column index in the grid. The third value is the query field the
// column shows and the last one its starting width.
QList<K> kolonlar()
{
    return {
        {u"grdIrsaliyeViewTarih"_s, u"Tarih"_s, u"TARIH"_s, K::Tarih, 100},
        {u"grdIrsaliyeViewBelgeNo"_s, u"Belge No"_s, u"FATIRS_NO"_s, K::Metin, 100},
        {u"grdIrsaliyeViewSevkTipi"_s, u"Sevk Tipi"_s, u"ACIK4"_s, K::Metin, 200},
        {u"grdIrsaliyeViewCariKod"_s, u"Cari Kod"_s, u"CARI_KODU"_s, K::Metin, 140},
        {u"grdIrsaliyeViewCariIsim"_s, u"Cari İsim"_s, u"CARI_ISIM"_s, K::Metin, 300},
        {u"grdIrsaliyeViewSevkNo"_s, u"Sevk No"_s, u"ACIKLAMA"_s, K::Metin, 60},
        {u"grdIrsaliyeViewKalemAdedi"_s, u"Kalem Adedi"_s, u"FATKALEM_ADEDI"_s, K::Sayi, 50},
        {u"grdIrsaliyeViewGenelToplam"_s, u"Genel toplam"_s, u"GENELTOPLAM"_s, K::Para, 120},
    };
}

} // namespace

BekleyenIrsaliyeSayfasi::BekleyenIrsaliyeSayfasi(Baglanti &baglanti, const TProgramUser &kullanici,
                                                 const TProperties &ayarlar, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici), m_ayarlar(ayarlar)
{
    auto *duzen = new QVBoxLayout(this);
    btnIrsaliyeYenile = new QPushButton(u"Yenile"_s, this);
    btnIrsaliyeYenile->setObjectName(u"btnIrsaliyeYenile"_s);
    connect(btnIrsaliyeYenile, &QPushButton::clicked, this, &BekleyenIrsaliyeSayfasi::btnYenileClick);
    duzen->addWidget(btnIrsaliyeYenile, 0, Qt::AlignLeft);
    grdIrsaliye = new QTableView(this);
    grdIrsaliye->setObjectName(u"grdIrsaliye"_s);
    grdIrsaliye->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdIrsaliye->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdIrsaliye->setShowGrid(true);
    grdIrsaliye->verticalHeader()->hide();
    grdIrsaliye->verticalHeader()->setDefaultSectionSize(22);
    grdIrsaliye->horizontalHeader()->setFixedHeight(35);
    grdIrsaliye->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_model = new SiparisListeleriModeli(kolonlar(), grdIrsaliye);
    grdIrsaliye->setModel(m_model);
    // Widths can only be set once the model is attached, because the view has no columns before
    // that. Index 4, "Cari İsim", gets 300 for example.
    for (int i = 0; i < m_model->kolonlar().size(); ++i)
        grdIrsaliye->setColumnWidth(i, m_model->kolonlar()[i].genislik);
    IzgaraSigdirici::kur(grdIrsaliye);
    connect(grdIrsaliye, &QAbstractItemView::doubleClicked, this,
            &BekleyenIrsaliyeSayfasi::grdIrsaliyeViewDblClick);
    pmIrsaliye = new QMenu(grdIrsaliye);
    QAction *excel = pmIrsaliye->addAction(u"Excel'e Aktar"_s);
    excel->setObjectName(u"mnIrsaliyeExcel"_s);
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(grdIrsaliye); });
    grdIrsaliye->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is relative to the viewport, which begins below the header. Mapped
    // through the grid itself, the menu would open a header's height (35) too high.
    connect(grdIrsaliye, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pmIrsaliye->popup(grdIrsaliye->viewport()->mapToGlobal(p)); });
    duzen->addWidget(grdIrsaliye, 1);
    lblIrsaliyeToplam = new QLabel(this);
    lblIrsaliyeToplam->setObjectName(u"lblIrsaliyeToplam"_s);
    lblIrsaliyeToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duzen->addWidget(lblIrsaliyeToplam);
}

void BekleyenIrsaliyeSayfasi::btnYenileClick()
{
    // Only once somebody is logged in.
    if (m_kullanici.Plasiyermi.isEmpty())
        return;
    Sorgu q(m_baglanti, SiparisDeyimleri::PlsIrsaliye);
    // An empty representative code is bound as null, not as an empty text.
    q.bagla(u"PLASIYERKODU"_s, VeriTuru::Metin,
            m_kullanici.CariPlasiyerKodu.isEmpty() ? QVariant() : QVariant(m_kullanici.CariPlasiyerKodu));
    q.ac();
    m_model->yukle(q.alanlar(), q.satirlar());
    // Summed from the loaded model, so the label covers exactly the rows on screen: rows of 100.50
    // and 20.00 give a sum of 120.50 and a count of 2. A value that is no number adds 0.
    double toplam = 0;
    for (int i = 0; i < m_model->rowCount(); ++i)
        toplam += m_model->deger(i, u"GENELTOPLAM"_s).toDouble();
    lblIrsaliyeToplam->setText(
        u"Toplam %1   Adet %2"_s.arg(BicimDeseni::bicimle(toplam, u"#,###.##"_s),
                                     BicimDeseni::bicimle(m_model->rowCount(), u"#,###.##"_s)));
}

// Any cell of the row will do, since only the row number is used.
void BekleyenIrsaliyeSayfasi::grdIrsaliyeViewDblClick(const QModelIndex &hucre)
{
    if (!hucre.isValid())
        return;
    const int s = hucre.row();
    // The values are positional: document number, customer code, date, customer name. Code and
    // name come from the row here because each waybill can belong to another customer.
    const FaturaDetay::Girdi girdi{
        m_model->deger(s, u"FATIRS_NO"_s).toString(), m_model->deger(s, u"CARI_KODU"_s).toString(),
        m_model->deger(s, u"TARIH"_s).toDateTime(), m_model->deger(s, u"CARI_ISIM"_s).toString()};
    TFrmFaturaDetay::Ac(m_baglanti, m_ayarlar, girdi, window());
}
