/*
 * Shows, for a span of months, one percentage per kind of collection or return in a two-column
 * grid. The constructor only builds the month boxes, the button and an empty model; rows appear
 * when Getir runs. Getir reads the chosen months and the representative code at that moment,
 * replaces the rows with the query's result and passes each result code through islemBasligi for
 * its caption.
 */
#include "finance/TahsilatAnaliziSayfasi.h"

#include "db/Sorgu.h"
#include "finance/ZiyaretDeyimleri.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The order is part of the query: Getir sends the position plus 1 as the month number, so Ocak at
// 0 becomes 1 and Aralık at 11 becomes 12.
const QStringList kAylar{u"Ocak"_s,   u"Şubat"_s,   u"Mart"_s,  u"Nisan"_s, u"Mayıs"_s, u"Haziran"_s,
                         u"Temmuz"_s, u"Ağustos"_s, u"Eylül"_s, u"Ekim"_s,  u"Kasım"_s, u"Aralık"_s};

} // namespace

// The lookup ignores case, as the code is upper-cased first; QString does this without regard to
// the system locale, so "iadeyuzde" finds "IADEYUZDE" on a Turkish system too. A code that is not
// in the table comes back unchanged and is shown as it is.
QString TahsilatAnaliziSayfasi::islemBasligi(const QString &islem)
{
    static const QHash<QString, QString> basliklar{{u"IADEYUZDE"_s, u"İADE"_s},
                                                   {u"CEKODEMEYUZDE"_s, u"ÇEK TAHSİLATI"_s},
                                                   {u"SENETODEMEYUZDE"_s, u"SENET TAHSİLATI"_s},
                                                   {u"NAKITODEMEYUZDE"_s, u"NAKİT TAHSİLAT"_s},
                                                   {u"HAVALEODEMEYUZDE"_s, u"HAVALE TAHSİLATI"_s},
                                                   {u"KKARTIODEMEYUZDE"_s, u"K.KARTI TAHSİLATI"_s}};
    return basliklar.value(islem.toUpper(), islem);
}

TahsilatAnaliziSayfasi::TahsilatAnaliziSayfasi(Baglanti &baglanti, const TProgramUser &kullanici,
                                               QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici)
{
    setObjectName(u"tabTahsilatAnalizi"_s);
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    cmbBaslangic = new QComboBox(this);
    cmbBaslangic->setObjectName(u"cmbTahsilatBaslangic"_s);
    cmbBaslangic->addItems(kAylar);
    cmbBitis = new QComboBox(this);
    cmbBitis->setObjectName(u"cmbTahsilatBitis"_s);
    cmbBitis->addItems(kAylar);
    // The first box stays on its first entry, so the default span is the whole year, months 1 to
    // 12.
    cmbBitis->setCurrentIndex(11);
    btnGetir = new QPushButton(u"Getir"_s, this);
    btnGetir->setObjectName(u"btnTahsilatAnalizGetir"_s);
    ust->addWidget(new QLabel(u"Başlangıç"_s, this));
    ust->addWidget(cmbBaslangic);
    ust->addWidget(new QLabel(u"Bitiş"_s, this));
    ust->addWidget(cmbBitis);
    ust->addWidget(btnGetir);
    ust->addStretch(1);
    duzen->addLayout(ust);
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({u"Tahsilat ve İadenin Toplam satışa Oranı"_s, u"Yüzde"_s});
    // Getir formats the cell text with this same pattern, so a change here has to be made there as
    // well.
    m_model->setHeaderData(1, Qt::Horizontal, u",0.00;-,0.00"_s, BicimRolleri::Desen);
    BicimRolleri::kolonAdlariniVer(m_model, u"grdTahsilatAnaliz"_s, {u"ISLEM"_s, u"MIKTAR"_s});
    grdTahsilatAnaliz = new QTableView(this);
    grdTahsilatAnaliz->setObjectName(u"grdTahsilatAnaliz"_s);
    grdTahsilatAnaliz->setModel(m_model);
    grdTahsilatAnaliz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTahsilatAnaliz->verticalHeader()->hide();
    grdTahsilatAnaliz->horizontalHeader()->setMinimumHeight(40);
    grdTahsilatAnaliz->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdTahsilatAnaliz->setColumnWidth(0, 300);
    grdTahsilatAnaliz->setColumnWidth(1, 120);
    duzen->addWidget(grdTahsilatAnaliz, 1);
    connect(btnGetir, &QPushButton::clicked, this, &TahsilatAnaliziSayfasi::Getir);
}

void TahsilatAnaliziSayfasi::Getir()
{
    Sorgu q(m_baglanti, ZiyaretDeyimleri::PlsOdemeAnalizi);
    // An empty representative code is sent as a NULL of text type, not as an empty text.
    if (m_kullanici.CariPlasiyerKodu.isEmpty())
        q.baglaNull(u"PLASIYERKODU"_s, VeriTuru::Metin);
    else
        q.bagla(u"PLASIYERKODU"_s, m_kullanici.CariPlasiyerKodu);
    q.bagla(u"BAS"_s, cmbBaslangic->currentIndex() + 1);
    q.bagla(u"BIT"_s, cmbBitis->currentIndex() + 1);
    q.ac();
    // The old rows go only after the query has opened; if ac throws, the previous result stays on
    // screen. setRowCount(0) keeps the headers and their format data, which clear() would remove.
    m_model->setRowCount(0);
    for (; !q.sonMu(); q.sonraki()) {
        auto *yuzde = new QStandardItem(BicimDeseni::bicimle(q.ondalik(u"MIKTAR"_s), u",0.00;-,0.00"_s));
        // The cell shows formatted text, and the number itself is kept beside it under HamDeger,
        // so it can be read without parsing the text. appendRow hands both items over to the
        // model, which deletes them with the row.
        yuzde->setData(q.ondalik(u"MIKTAR"_s), BicimRolleri::HamDeger);
        yuzde->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow({new QStandardItem(islemBasligi(q.metin(u"ISLEM"_s))), yuzde});
    }
}
