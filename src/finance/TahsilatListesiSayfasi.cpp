/*
 * Lists the visits between two dates with the amounts collected, shows their sum and count below,
 * and hands a visit to be opened to a callback. Getir loads the model from the query and then
 * computes the summary from that model, so the label and the grid describe the same rows. A
 * double-click and the save button both end in the callback, with a customer code, a name and a
 * day. The page does not refill itself after the callback; a new Getir is needed to see changes.
 */
#include "finance/TahsilatListesiSayfasi.h"

#include "db/Sorgu.h"
#include "finance/FinansTabloModeli.h"
#include "finance/ZiyaretDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/ExcelAktarici.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The connection and the user are kept by reference and must outlive the page. ziyaretAc is called
// without a test, and an empty std::function throws when called, so a real one has to be given.
// Both dates start at today, and the list stays empty until Getir runs.
TahsilatListesiSayfasi::TahsilatListesiSayfasi(Baglanti &baglanti, const TProgramUser &kullanici,
                                               ZiyaretAc ziyaretAc, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici), m_ziyaretAc(std::move(ziyaretAc))
{
    setObjectName(u"tabTahsilatListesi"_s);
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    dtTahsilatBas = new QDateEdit(QDate::currentDate(), this);
    dtTahsilatBas->setObjectName(u"dtTahsilatBas"_s);
    dtTahsilatBit = new QDateEdit(QDate::currentDate(), this);
    dtTahsilatBit->setObjectName(u"dtTahsilatBit"_s);
    for (QDateEdit *d : {dtTahsilatBas, dtTahsilatBit}) {
        d->setDisplayFormat(u"dd.MM.yyyy"_s);
        d->setCalendarPopup(true);
    }
    btnGetir = new QPushButton(u"Getir"_s, this);
    btnGetir->setObjectName(u"btnTahsilatGetir"_s);
    btnTahsilatKayit = new QPushButton(u"Tahsilat Kaydet"_s, this);
    btnTahsilatKayit->setObjectName(u"btnTahsilatKayit"_s);
    ust->addWidget(dtTahsilatBas);
    ust->addWidget(dtTahsilatBit);
    ust->addWidget(btnGetir);
    ust->addStretch(1);
    ust->addWidget(btnTahsilatKayit);
    duzen->addLayout(ust);

    m_model = new FinansTabloModeli(u"grdUListesi"_s,
                                    {{u"PLASIYER_KODU"_s, u"Plasiyer Kodu"_s, {}, 100},
                                     {u"TARIH"_s, u"Tarih"_s, {}, 90},
                                     {u"CARI_KOD"_s, u"Cari Kod"_s, {}, 100},
                                     {u"CARI_ISIM"_s, u"Cari İsim"_s, {}, 280},
                                     {u"IL"_s, u"İl"_s, {}, 120},
                                     {u"ILCE"_s, u"İlçe"_s, {}, 120},
                                     {u"TAHSILAT"_s, u"Tahsilat Miktarı"_s, u",0.00;-,0.00"_s, 120}},
                                    this);
    grdUListesi = new QTableView(this);
    grdUListesi->setObjectName(u"grdUListesi"_s);
    grdUListesi->setModel(m_model);
    grdUListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUListesi->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdUListesi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdUListesi->verticalHeader()->hide();
    // Each width comes from the column's own definition, so a column inserted in the list above
    // brings its width with it.
    for (int k = 0; k < m_model->columnCount(); ++k)
        grdUListesi->setColumnWidth(k, m_model->kolonlar()[k].genislik);
    duzen->addWidget(grdUListesi, 1);
    lblToplam = new QLabel(this);
    lblToplam->setObjectName(u"lblTahsilatListesiToplam"_s);
    lblToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    duzen->addWidget(lblToplam);

    auto *menu = new QMenu(this);
    QAction *excel = menu->addAction(u"Excel'e Aktar"_s);
    excel->setObjectName(u"mnTahsilatListesiExcel"_s);
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(grdUListesi); });
    grdUListesi->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdUListesi, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &p) { menu->popup(grdUListesi->viewport()->mapToGlobal(p)); });
    // The row of the view is used directly as a row of the model. That holds because no proxy
    // stands between them; with a sorting proxy the index would have to be mapped first. toDate
    // drops any time of day from TARIH.
    connect(grdUListesi, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        m_ziyaretAc(m_model->deger(i.row(), u"CARI_KOD"_s).toString(),
                    m_model->deger(i.row(), u"CARI_ISIM"_s).toString(),
                    m_model->deger(i.row(), u"TARIH"_s).toDate());
    });
    connect(btnGetir, &QPushButton::clicked, this, &TahsilatListesiSayfasi::Getir);
    // The customer is read when the button is pressed, not when the page is built, so a customer
    // chosen later is the one passed on.
    connect(btnTahsilatKayit, &QPushButton::clicked, this,
            [this] { m_ziyaretAc(m_kullanici.CariKodu, m_kullanici.Cariisim, QDate::currentDate()); });
}

void TahsilatListesiSayfasi::Getir()
{
    Sorgu q(m_baglanti, ZiyaretDeyimleri::ZiyaretListesi);
    // Without a representative code the parameter goes as a typed NULL, which the procedure can
    // tell apart from an empty text.
    if (m_kullanici.CariPlasiyerKodu.isEmpty())
        q.baglaNull(u"PLSKODU"_s, VeriTuru::Metin);
    else
        q.bagla(u"PLSKODU"_s, m_kullanici.CariPlasiyerKodu);
    // Both bounds are sent as midnight: a range from the 1st to the 5th binds 00:00 of the 5th as
    // BIT, not the end of that day.
    q.bagla(u"BAS"_s, QDateTime(dtTahsilatBas->date(), QTime(0, 0)));
    q.bagla(u"BIT"_s, QDateTime(dtTahsilatBit->date(), QTime(0, 0)));
    q.ac();
    m_model->yukle(q);
    // This has to follow yukle, or the label would describe the previous list. The two-argument
    // arg fills %1 and %2 in one pass, so the formatted sum is not searched for place marks.
    lblToplam->setText(
        u"Toplam : %1    Adet : %2"_s.arg(BicimDeseni::bicimle(m_model->toplam(u"TAHSILAT"_s), u"#,###.##"_s),
                                          QString::number(m_model->rowCount())));
}
