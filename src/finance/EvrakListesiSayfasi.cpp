/*
 * Shows a customer's cheques and bills in a read-only grid and their sum in a label below it. The
 * constructor builds the widgets and ends in the empty state; btnEvrakGetirClick then replaces the
 * rows with what the query returns for the session's customer and recomputes the sum from the
 * model, and temizle empties both again. The rows in the model, m_toplam and the label text
 * describe the same load, so whatever changes one has to change the others.
 */
#include "finance/EvrakListesiSayfasi.h"

#include "db/Sorgu.h"
#include "finance/FinansDeyimleri.h"
#include "orders/SiparisListeleriModeli.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/TfrmPreloader.h"

#include <cmath>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using K = SiparisListeleri::Kolon;

// The position in this list is the model's column number, which the constructor relies on when it
// hides columns 6 and 7, here CIRO_TARIH and CIRO_ISIM; a column inserted before them shifts those
// numbers.
QList<K> kolonlar()
{
    return {
        {u"grdEvrakViewEvrakTipi"_s, u"Evrak Tipi"_s, u"EVRAK_TIPI"_s, K::Metin, 80},
        {u"grdEvrakViewEvrakNo"_s, u"Evrak No"_s, u"EVRAKNO"_s, K::Metin, 110},
        {u"grdEvrakViewVadeTarihi"_s, u"Vade Tarihi"_s, u"VADETARIH"_s, K::Tarih, 90},
        {u"grdEvrakViewAsilBorclu"_s, u"Asıl Borçlu"_s, u"ASIL_BORCLU"_s, K::Metin, 200},
        {u"grdEvrakViewTutar"_s, u"Tutar"_s, u"TUTAR"_s, K::Para, 110},
        {u"grdEvrakViewEvrakBilgi"_s, u"Bankası / Düzenlendiği Yer"_s, u"EVRAK_BILGI"_s, K::Metin, 220},
        {u"grdEvrakViewCiroTarih"_s, u"Ciro Tarihi"_s, u"CIRO_TARIH"_s, K::Tarih, 90},
        {u"grdEvrakViewCiroAdi"_s, u"Ciro Edilen"_s, u"CIRO_ISIM"_s, K::Metin, 160},
        {u"grdEvrakViewSeriNo"_s, u"Seri No"_s, u"SERINO"_s, K::Metin, 90},
    };
}

} // namespace

EvrakListesiSayfasi::EvrakListesiSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici)
{
    auto *duzen = new QVBoxLayout(this);
    btnEvrakGetir = new QPushButton(u"Getir"_s, this);
    btnEvrakGetir->setObjectName(u"btnEvrakGetir"_s);
    connect(btnEvrakGetir, &QPushButton::clicked, this, &EvrakListesiSayfasi::btnEvrakGetirClick);
    duzen->addWidget(btnEvrakGetir, 0, Qt::AlignLeft);
    grdEvrak = new QTableView(this);
    grdEvrak->setObjectName(u"grdEvrak"_s);
    grdEvrak->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEvrak->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEvrak->verticalHeader()->hide();
    m_model = new SiparisListeleriModeli(kolonlar(), grdEvrak);
    grdEvrak->setModel(m_model);
    for (int i = 0; i < m_model->kolonlar().size(); ++i)
        grdEvrak->setColumnWidth(i, m_model->kolonlar()[i].genislik);
    // The last column takes what is left of the width.
    grdEvrak->horizontalHeader()->setStretchLastSection(true);
    IzgaraSigdirici::kur(grdEvrak);
    grdEvrak->setColumnHidden(6, true);
    grdEvrak->setColumnHidden(7, true);
    duzen->addWidget(grdEvrak, 1);
    lblEvrakToplam = new QLabel(this);
    lblEvrakToplam->setObjectName(u"lblEvrakToplam"_s);
    lblEvrakToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duzen->addWidget(lblEvrakToplam);
    // Last, because temizle uses both m_model and lblEvrakToplam.
    temizle();
}

void EvrakListesiSayfasi::temizle()
{
    m_model->yukle({}, {});
    m_toplam = 0;
    lblEvrakToplam->setText(BicimDeseni::bicimle(0.0, u"###,##0.00"_s));
}

void EvrakListesiSayfasi::btnEvrakGetirClick()
{
    BeklemeGoster();
    // The destructor takes the wait display down on every way out, also when the query throws.
    struct Kapat
    {
        ~Kapat() { BeklemeGizle(); }
    } kapat;
    Sorgu q(m_baglanti, FinansDeyimleri::CekSenet);
    q.bagla(u"CARIKOD"_s, m_kullanici.CariKodu);
    q.ac();
    m_model->yukle(q.alanlar(), q.satirlar());
    double t = 0;
    for (int i = 0; i < m_model->rowCount(); ++i)
        t += m_model->deger(i, u"TUTAR"_s).toDouble();
    // Rounds away the residue of adding doubles: 0.1 + 0.2 gives 0.30000000000000004 and is kept
    // as 0.3.
    m_toplam = std::round(t * 100.0) / 100.0;
    lblEvrakToplam->setText(BicimDeseni::bicimle(m_toplam, u"###,##0.00"_s));
}
