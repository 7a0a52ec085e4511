/*
 * Lists notices in a read-only grid with their number below. The constructor only builds the
 * widgets and reads nothing, so the page stays empty until Yenile is called; each call runs the
 * query again and replaces all the rows.
 */
#include "finance/PlasiyerBildirimSayfasi.h"

#include "db/Sorgu.h"
#include "finance/FinansTabloModeli.h"
#include "finance/OdemeDeyimleri.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PlasiyerBildirimSayfasi::PlasiyerBildirimSayfasi(Baglanti &baglanti, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti)
{
    setObjectName(u"tabPlasiyerBildirim"_s);
    auto *duzen = new QVBoxLayout(this);
    m_model = new FinansTabloModeli(
        u"grdPlasiyerBildirim"_s,
        {{u"BASLIK"_s, u"Başlık"_s, {}, 250}, {u"ACIKLAMA"_s, u"Açıklama"_s, {}, 700}}, this);
    grdPlasiyerBildirim = new QTableView(this);
    grdPlasiyerBildirim->setObjectName(u"grdPlasiyerBildirim"_s);
    grdPlasiyerBildirim->setModel(m_model);
    grdPlasiyerBildirim->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPlasiyerBildirim->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPlasiyerBildirim->verticalHeader()->hide();
    // Set by hand, as the model does not apply its column widths to a view; the second column
    // stretches over the rest.
    grdPlasiyerBildirim->setColumnWidth(0, 250);
    grdPlasiyerBildirim->horizontalHeader()->setStretchLastSection(true);
    duzen->addWidget(grdPlasiyerBildirim);
    lblAdet = new QLabel(this);
    lblAdet->setObjectName(u"lblPlasiyerBildirimAdet"_s);
    duzen->addWidget(lblAdet);
}

void PlasiyerBildirimSayfasi::Yenile()
{
    Sorgu q(m_baglanti, OdemeDeyimleri::PlasiyerBildirim);
    q.ac();
    m_model->yukle(q);
    // Counted from the model after the load, so the label agrees with the grid; no notices give 0.
    lblAdet->setText(QString::number(m_model->rowCount()));
}
