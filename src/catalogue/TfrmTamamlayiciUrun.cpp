/*
 * Lists the complementary groups of one product and turns a double click into a product search.
 * The list is read once, on the first show, with each group's number in a hidden second column.
 * The double click uses that number to read the group's product codes, passes them as one list to
 * the ara callback and closes the window.
 */
#include "catalogue/TfrmTamamlayiciUrun.h"

#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/MuadilKurallari.h"
#include "db/Sorgu.h"
#include "ui/Mesajlar.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(Baglanti &baglanti, const QString &stokKodu, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglanti(baglanti), m_stokKodu(stokKodu)
{
    setObjectName(u"TfrmTamamlayiciUrun"_s);
    setWindowTitle(u"Tamamlayıcı Ürün"_s);
    resize(256, 260);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    qryTamamlayici = new QStandardItemModel(0, 2, this);
    qryTamamlayici->setObjectName(u"qryTamamlayici"_s);
    qryTamamlayici->setHorizontalHeaderLabels({u"Tamamlayıcı Ürün"_s, u"tamamlayici_id"_s});
    view_kataloglar = new QTableView(this);
    view_kataloglar->setObjectName(u"view_kataloglar"_s);
    view_kataloglar->setModel(qryTamamlayici);
    view_kataloglar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_kataloglar->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_kataloglar->setSelectionMode(QAbstractItemView::SingleSelection);
    view_kataloglar->verticalHeader()->hide();
    view_kataloglar->horizontalHeader()->setSectionsMovable(false);
    view_kataloglar->horizontalHeader()->setStretchLastSection(true);
    view_kataloglar->setColumnWidth(0, 200);
    view_kataloglar->setColumnHidden(1, true);
    duzen->addWidget(view_kataloglar);
    connect(view_kataloglar, &QAbstractItemView::doubleClicked, this,
            &TfrmTamamlayiciUrun::view_kataloglarDblClick);
}

void TfrmTamamlayiciUrun::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_gosterildi)
        FormShow();
}

// Raising the flag first stops showEvent from reading again after a direct call. Clearing the
// model before the loop keeps a repeated call from doubling the rows.
void TfrmTamamlayiciUrun::FormShow()
{
    m_gosterildi = true;
    Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciGruplari);
    q.bagla(u"stok_kodu"_s, m_stokKodu);
    q.ac();
    qryTamamlayici->setRowCount(0);
    for (; !q.sonMu(); q.sonraki()) {
        auto *ad = new QStandardItem(q.metin(u"aciklama"_s));
        auto *no = new QStandardItem(QString::number(q.tamsayi(u"tamamlayici_id"_s)));
        // The number is kept as an integer beside its text, and the double click reads this one,
        // so no text has to be parsed.
        no->setData(q.tamsayi(u"tamamlayici_id"_s), Qt::UserRole);
        qryTamamlayici->appendRow({ad, no});
    }
    if (qryTamamlayici->rowCount() > 0)
        view_kataloglar->setCurrentIndex(qryTamamlayici->index(0, 0));
}

// Works from the current row; without one, row() is -1 and nothing happens.
void TfrmTamamlayiciUrun::view_kataloglarDblClick()
{
    const int satir = view_kataloglar->currentIndex().row();
    if (qryTamamlayici->rowCount() == 0 || satir < 0)
        return;
    Sorgu q(m_baglanti, KatalogDeyimleri::TamamlayiciUyeleri);
    q.bagla(u"id"_s, qryTamamlayici->item(satir, 1)->data(Qt::UserRole).toInt());
    q.ac();
    // Returning before accept() leaves the window open, so another group can be chosen.
    if (q.bosMu())
        return;
    QStringList kodlar;
    for (; !q.sonMu(); q.sonraki())
        kodlar << q.metin(u"stok_kodu"_s);
    // The callback is optional and runs while this window is still open; accept() follows once it
    // returns.
    if (ara)
        ara(MuadilKurallari::tamamlayiciListesi(kodlar));
    accept();
}

// The callback must be in place before the window is shown, because ModalGoster is where the
// double click happens.
void TfrmTamamlayiciUrun::Ac(Baglanti &baglanti, const QString &stokKodu,
                             const std::function<void(const QString &)> &ara, QWidget *parent)
{
    TfrmTamamlayiciUrun f(baglanti, stokKodu, parent);
    f.ara = ara;
    ModalGoster(&f);
}
