/*
 * Shows one aging row per customer and repeats the sums of the balance and the six buckets in
 * labels under the grid. Yenile runs the query with the user's representative code, fills the
 * model, takes the sums from it and selects the first row. The row menu does no printing of its
 * own: it hands the current row's customer code to two callbacks that the owner of the page sets.
 * The split into buckets arrives ready in the fields S1 to S6, and nothing here computes days.
 */
#include "finance/BolgeYaslandirmaSayfasi.h"

#include "db/Sorgu.h"
#include "finance/FinansTabloModeli.h"
#include "finance/YaslandirmaDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/ExcelAktarici.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Pattern of the amount columns in the grid; the footer labels use kToplam instead.
const QString kTutar = u",0.00;-,0.00"_s;
const QString kToplam = u"###,###,##0.00"_s;
// The order is shared with m_toplamlar: the constructor creates one label per entry and Yenile
// fills them by the same index. A field added here gets its label and its sum without further
// changes. VADE is left out, so it has no footer sum.
const QStringList kToplamAlanlari{u"BAKIYE"_s, u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S6"_s};

} // namespace

BolgeYaslandirmaSayfasi::BolgeYaslandirmaSayfasi(Baglanti &baglanti, const TProgramUser &kullanici,
                                                 QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici)
{
    setObjectName(u"tabBolgeYaslandirma"_s);
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnYaslandirmaYenile = new QPushButton(u"Yenile"_s, this);
    btnYaslandirmaYenile->setObjectName(u"btnYaslandirmaYenile"_s);
    ust->addWidget(btnYaslandirmaYenile);
    ust->addStretch(1);
    duzen->addLayout(ust);

    // Each entry holds the query field, the caption, the number pattern (empty for plain text) and
    // the width. The day ranges are captions only; changing one does not move any debt to another
    // bucket.
    m_model = new FinansTabloModeli(u"grdYaslandirmaView"_s,
                                    {{u"KOD_ACIKLAMA"_s, u"Bölge"_s, {}, 100},
                                     {u"PLASIYER_KODU"_s, u"Plasiyer Kodu"_s, {}, 100},
                                     {u"IL"_s, u"İl"_s, {}, 140},
                                     {u"ILCE"_s, u"İlçe"_s, {}, 140},
                                     {u"CARI_KOD"_s, u"Cari Kod"_s, {}, 100},
                                     {u"CARI_ISIM"_s, u"Cari İsim"_s, {}, 200},
                                     {u"KOSUL_KODU"_s, u"Koşul Kodu"_s, {}, 60},
                                     {u"VADE"_s, u"Vade"_s, u",0.;-,0."_s, 100},
                                     {u"BAKIYE"_s, u"Bakiye"_s, kTutar, 80},
                                     {u"KILIT"_s, u"Kilit"_s, {}, 40},
                                     {u"S1"_s, u"[-60..0]"_s, kTutar, 80},
                                     {u"S2"_s, u"[1..15]"_s, kTutar, 80},
                                     {u"S3"_s, u"[16..30]"_s, kTutar, 80},
                                     {u"S4"_s, u"[31..45]"_s, kTutar, 80},
                                     {u"S5"_s, u"[46..90]"_s, kTutar, 80},
                                     {u"S6"_s, u"[91..360]"_s, kTutar, 80}},
                                    this);
    grdYaslandirmaView = new QTableView(this);
    grdYaslandirmaView->setObjectName(u"grdYaslandirmaView"_s);
    grdYaslandirmaView->setModel(m_model);
    grdYaslandirmaView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdYaslandirmaView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdYaslandirmaView->setSelectionMode(QAbstractItemView::SingleSelection);
    grdYaslandirmaView->verticalHeader()->hide();
    for (int k = 0; k < m_model->columnCount(); ++k)
        grdYaslandirmaView->setColumnWidth(k, m_model->kolonlar()[k].genislik);
    duzen->addWidget(grdYaslandirmaView, 1);

    // The footer sums under "Bakiye" and the buckets.
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    // Labels are appended in field order, so index 0 is BAKIYE and index 3 is S3. Each object name
    // ends in its field, as in lblYaslandirmaToplamS3.
    for (const QString &alan : kToplamAlanlari) {
        auto *l = new QLabel(this);
        l->setObjectName(u"lblYaslandirmaToplam"_s + alan);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
        alt->addWidget(l);
        m_toplamlar.append(l);
    }
    duzen->addLayout(alt);

    mnYaslandirma = new QMenu(this);
    mnYaslandirma->setObjectName(u"mnBolgeYaslandirma"_s);
    QAction *cari = mnYaslandirma->addAction(u"Cari Hareket Göster"_s);
    cari->setObjectName(u"mnCariHareketGoster"_s);
    QAction *yas = mnYaslandirma->addAction(u"Yaşlandırma Göster"_s);
    yas->setObjectName(u"mnYaslandirmaGoster"_s);
    QAction *excel = mnYaslandirma->addAction(u"Excel'e Aktar"_s);
    excel->setObjectName(u"mnYaslandirmaExcel"_s);
    // The callback is tested when the item is clicked, so it may be set after construction.
    // Calling an empty std::function would throw; without a callback or a current customer the
    // click does nothing.
    connect(cari, &QAction::triggered, this, [this] {
        if (m_cariHareket && !seciliCari().isEmpty())
            m_cariHareket(seciliCari());
    });
    connect(yas, &QAction::triggered, this, [this] {
        if (m_yaslandirma && !seciliCari().isEmpty())
            m_yaslandirma(seciliCari());
    });
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(grdYaslandirmaView); });
    grdYaslandirmaView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the mouse, but its actions go by the grid's current row and not by this
    // point.
    connect(grdYaslandirmaView, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        mnYaslandirma->popup(grdYaslandirmaView->viewport()->mapToGlobal(p));
    });
    connect(btnYaslandirmaYenile, &QPushButton::clicked, this, &BolgeYaslandirmaSayfasi::Yenile);
}

// The sums are read from the model, so they have to follow yukle; taken earlier they would belong
// to the previous list.
void BolgeYaslandirmaSayfasi::Yenile()
{
    Sorgu q(m_baglanti, YaslandirmaDeyimleri::BolgeYaslandirmaListesi);
    // A user without a representative code binds null, which is what asks for all regions.
    if (m_kullanici.CariPlasiyerKodu.isEmpty())
        q.baglaNull(u"PLASIYERKODU"_s, VeriTuru::Metin);
    else
        q.bagla(u"PLASIYERKODU"_s, m_kullanici.CariPlasiyerKodu);
    q.ac();
    m_model->yukle(q);
    for (int i = 0; i < kToplamAlanlari.size(); ++i)
        m_toplamlar[i]->setText(BicimDeseni::bicimle(m_model->toplam(kToplamAlanlari[i]), kToplam));
    // Selecting a row also makes it current, so the menu has a customer to work on straight after
    // a refresh. An empty list has no row 0 to select.
    if (m_model->rowCount() > 0)
        grdYaslandirmaView->selectRow(0);
}

// QList::value gives a null pointer for an index outside the list, so toplamMetni(7) or
// toplamMetni(-1) returns an empty text instead of reading past the seven labels.
QString BolgeYaslandirmaSayfasi::toplamMetni(int i) const
{
    return m_toplamlar.value(i) ? m_toplamlar.value(i)->text() : QString();
}

// Goes by the current cell, whatever its column. Without one the result is empty, which the menu
// actions take as nothing to do.
QString BolgeYaslandirmaSayfasi::seciliCari() const
{
    const QModelIndex i = grdYaslandirmaView->currentIndex();
    return i.isValid() ? m_model->deger(i.row(), u"CARI_KOD"_s).toString() : QString();
}
