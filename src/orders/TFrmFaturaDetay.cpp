/*
 * Shows one invoice or delivery document in a modal dialog: header fields, lines and totals, with
 * buttons for printing, the electronic document and cargo tracking. The constructor builds the
 * empty widgets, reads the document into m_detay and lets doldur spread it over them. The link
 * between data and screen is m_kutular, which maps a database field name to its read-only box, so
 * a new field mostly needs just a new box. The buttons work later from the same m_detay, together
 * with the connection and settings held by reference, which must therefore outlive the dialog.
 */
#include "orders/TFrmFaturaDetay.h"

#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "orders/BelgeAdresleri.h"
#include "orders/SiparisDeyimleri.h"
#include "orders/SiparisListeleriModeli.h"
#include "orders/TfrmKargomNerede.h"
#include "shared/SonucIzgarasi.h"
#include "ui/BasiliBelge.h"
#include "ui/BicimDeseni.h"
#include "ui/ExcelAktarici.h"
#include "ui/GorunumYukle.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/Mesajlar.h"
#include "ui/TfrmBaskiOnizleme.h"

#include <memory>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using K = SiparisListeleri::Kolon;

// The columns of the line grid in display order. The number at the end of each entry is the width
// the constructor gives that column; reordering entries moves column and width together.
QList<K> kalemKolonlari()
{
    return {
        {u"grdKalemViewStokKodu"_s, u"Stok Kodu"_s, u"STOK_KODU"_s, K::Metin, 110},
        {u"grdKalemViewStokAdi"_s, u"Stok Adı"_s, u"STOK_ADI"_s, K::Metin, 220},
        {u"grdKalemViewUreticiKodu"_s, u"Üretici Kodu"_s, u"URETICI_KODU"_s, K::Metin, 100},
        {u"grdKalemViewMiktar"_s, u"Miktar"_s, u"STHAR_GCMIK"_s, K::Sayi, 60},
        {u"grdKalemViewBrutFiyat"_s, u"Brüt Fiyat"_s, u"STHAR_BF"_s, K::Para, 90},
        {u"grdKalemViewNetFiyat"_s, u"Net Fiyat"_s, u"STHAR_NF"_s, K::Para, 90},
        {u"grdKalemViewIsk1"_s, u"1.İsk."_s, u"ISK1"_s, K::Para, 55},
        {u"grdKalemViewIsk2"_s, u"2.İsk."_s, u"STHAR_SATISK2"_s, K::Para, 55},
        {u"grdKalemViewIsk3"_s, u"3.İsk."_s, u"STRA_SATISK3"_s, K::Para, 55},
        {u"grdKalemViewIsk4"_s, u"İsk 4"_s, u"STRA_SATISK4"_s, K::Para, 55},
        {u"grdKalemViewIsk5"_s, u"İsk 5"_s, u"STRA_SATISK5"_s, K::Para, 55},
        {u"grdKalemViewIsk6"_s, u"İsk 6"_s, u"STRA_SATISK6"_s, K::Para, 55},
        {u"grdKalemViewNetTutar"_s, u"Net Tutar"_s, u"NETTUTAR"_s, K::Para, 100},
    };
}

// Formats money with the pattern of the order lists, so the boxes and the total labels show an
// amount alike.
QString para(double v)
{
    return BicimDeseni::bicimle(v, SiparisListeleri::paraDeseni());
}

} // namespace

// The order matters: all widgets exist before the document is read, because doldur writes to the
// boxes, the labels, the line model and btnEBelge without testing them. An error while reading
// leaves the constructor, so no half-filled dialog is ever shown.
TFrmFaturaDetay::TFrmFaturaDetay(Baglanti &baglanti, const TProperties &ayarlar,
                                 const FaturaDetay::Girdi &girdi, QWidget *parent)
    : QDialog(parent), m_baglanti(baglanti), m_ayarlar(ayarlar)
{
    setObjectName(u"FrmFaturaDetay"_s);
    setWindowTitle(u"Fatura Detay"_s);
    resize(980, 620);
    // The main window's colour.
    setAutoFillBackground(true);
    // Changes one role in a copy of the current palette, which keeps the other colours as they
    // are.
    QPalette renk = palette();
    renk.setColor(QPalette::Window, WindowsRengi(ayarlar.P_FormColor));
    setPalette(renk);

    auto *duzen = new QVBoxLayout(this);
    pgcFatura = new QTabWidget(this);
    pgcFatura->setObjectName(u"pgcFatura"_s);
    duzen->addWidget(pgcFatura, 1);

    // Creates a read-only box and enters it in m_kutular under its field name, which doldur later
    // uses to look up the value. The name must be the exact database field and may be used once: a
    // second box for the same field would replace the first in the map and leave it unfilled.
    // TARIH becomes the object edtTARIH.
    const auto kutuYap = [this](const QString &alan, QWidget *ebeveyn) {
        auto *e = new QLineEdit(ebeveyn);
        e->setObjectName(u"edt"_s + alan);
        e->setReadOnly(true);
        m_kutular.insert(alan, e);
        return e;
    };

    // "Üst Bilgiler / Kalem Bilgileri"
    auto *ust = new QWidget(pgcFatura);
    ust->setObjectName(u"tabUstBilgiler"_s);
    auto *ustDuzen = new QVBoxLayout(ust);
    auto *bilgiler = new QHBoxLayout;
    auto *sabit = new QGroupBox(u"Sabit Bilgiler"_s, ust);
    sabit->setObjectName(u"grpSabitBilgiler"_s);
    auto *sabitDuzen = new QGridLayout(sabit);
    const QList<QPair<QString, QString>> sabitAlanlar{
        {u"Numara"_s, u"FATIRS_NO"_s},
        {u"Tarih"_s, u"TARIH"_s},
        {u"Cari Kod"_s, u"CARI_KODU"_s},
        {u"Cari İsim"_s, u"CARIISIM"_s},
        {u"Tipi"_s, u"TIPI"_s},
        {u"KDV Dahil"_s, u"KDV_DAHILMI"_s},
        {u"Özel Kod1"_s, u"KOD1"_s},
        {u"Özel Kod2"_s, u"KOD2"_s},
        {u"Açıklama"_s, u"ACIKLAMA"_s},
        {u"Exp.Ref.No"_s, u"EXPREFNO"_s},
        {u"K Tarihi"_s, u"KAYITTARIHI"_s},
        {u"Koşul Kodu"_s, u"KOSULKODU"_s},
    };
    for (int i = 0; i < sabitAlanlar.size(); ++i) {
        // Fills two blocks of six rows, each with a label and a box column. Entry 7 (KOD2) goes to
        // row 1, label in column 2 and box in column 3; a thirteenth entry would open a third
        // block.
        sabitDuzen->addWidget(new QLabel(sabitAlanlar[i].first, sabit), i % 6, (i / 6) * 2);
        sabitDuzen->addWidget(kutuYap(sabitAlanlar[i].second, sabit), i % 6, (i / 6) * 2 + 1);
    }
    bilgiler->addWidget(sabit, 3);
    auto *notlar = new QGroupBox(u"Ek Bilgiler"_s, ust);
    notlar->setObjectName(u"grpEkBilgiler"_s);
    auto *notDuzen = new QFormLayout(notlar);
    notDuzen->addRow(u"Koli Adedi"_s, kutuYap(u"ACIK1"_s, notlar));
    notDuzen->addRow(u"Kargo"_s, kutuYap(u"ACIK2"_s, notlar));
    notDuzen->addRow(u"Bakiye Takip"_s, kutuYap(u"ACIK3"_s, notlar));
    notDuzen->addRow(u"İstenen Sevk"_s, kutuYap(u"ACIK4"_s, notlar));
    bilgiler->addWidget(notlar, 2);
    ustDuzen->addLayout(bilgiler);

    grdKalemView = new QTableView(ust);
    grdKalemView->setObjectName(u"grdKalemView"_s);
    grdKalemView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKalemView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdKalemView->setAlternatingRowColors(true);
    grdKalemView->verticalHeader()->hide();
    // The model belongs to the grid and is destroyed with it.
    m_kalemler = new SiparisListeleriModeli(kalemKolonlari(), grdKalemView);
    grdKalemView->setModel(m_kalemler);
    // Comes after setModel, because the header has no sections to size before the model supplies
    // its columns.
    for (int i = 0; i < m_kalemler->kolonlar().size(); ++i)
        grdKalemView->setColumnWidth(i, m_kalemler->kolonlar()[i].genislik);
    IzgaraSigdirici::kur(grdKalemView);
    pmKalem = new QMenu(grdKalemView);
    pmKalem->setObjectName(u"pmKalem"_s);
    QAction *kopyala = pmKalem->addAction(u"Kopyala"_s);
    kopyala->setObjectName(u"mnKalemKopyala"_s);
    connect(kopyala, &QAction::triggered, this, [this] { SonucIzgarasi::HucreKopyala(grdKalemView); });
    QAction *excel = pmKalem->addAction(u"Excel'e Aktar"_s);
    excel->setObjectName(u"mnKalemExcel"_s);
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(grdKalemView); });
    grdKalemView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped from the viewport; mapping
    // from the grid itself would shift the menu by the height of the header.
    connect(grdKalemView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pmKalem->popup(grdKalemView->viewport()->mapToGlobal(p)); });
    ustDuzen->addWidget(grdKalemView, 1);

    auto *toplamlar = new QHBoxLayout;
    // Appends a caption and a sunken value label to the totals row and returns the label. The
    // calls below therefore set the order from left to right, and the stretch after them keeps the
    // row to the left.
    const auto panel = [&](const QString &ad, const QString &baslik) {
        toplamlar->addWidget(new QLabel(baslik, ust));
        auto *l = new QLabel(ust);
        l->setObjectName(ad);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        toplamlar->addWidget(l);
        return l;
    };
    lblTopMik = panel(u"lblTopMik"_s, u"Top.Mik."_s);
    lblToplamTutar = panel(u"lblToplamTutar"_s, u"Toplam Tutar"_s);
    lblGenelToplam = panel(u"lblGenelToplam"_s, u"Genel Toplam"_s);
    toplamlar->addStretch(1);
    ustDuzen->addLayout(toplamlar);
    pgcFatura->addTab(ust, u"Üst Bilgiler / Kalem Bilgileri"_s);

    // "Toplam Bilgileri"
    auto *toplam = new QWidget(pgcFatura);
    toplam->setObjectName(u"tabToplamBilgileri"_s);
    auto *toplamDuzen = new QHBoxLayout(toplam);
    auto *iskonto = new QGroupBox(u"İskonto ve Maliyet Toplamları"_s, toplam);
    auto *iskDuzen = new QGridLayout(iskonto);
    iskDuzen->addWidget(new QLabel(u"Brüt Toplam"_s, iskonto), 0, 0);
    iskDuzen->addWidget(kutuYap(u"BRUTTUTAR"_s, iskonto), 0, 1);
    iskDuzen->addWidget(kutuYap(u"SAT_ISKT"_s, iskonto), 0, 2);
    // The loop number serves as both grid row and part of the field name: i = 2 puts GEN_ISK2T and
    // GEN_ISK2O into row 2. Row 0 is taken by the gross total, and the single fields continue at
    // row 4.
    for (int i = 1; i <= 3; ++i) {
        iskDuzen->addWidget(new QLabel(u"Genel İsk %1"_s.arg(i), iskonto), i, 0);
        iskDuzen->addWidget(kutuYap(u"GEN_ISK%1T"_s.arg(i), iskonto), i, 1);
        iskDuzen->addWidget(kutuYap(u"GEN_ISK%1O"_s.arg(i), iskonto), i, 2);
    }
    iskDuzen->addWidget(new QLabel(u"Alt Maliyet 1"_s, iskonto), 4, 0);
    iskDuzen->addWidget(kutuYap(u"FAT_ALTM1"_s, iskonto), 4, 1);
    iskDuzen->addWidget(new QLabel(u"Alt Maliyet 2"_s, iskonto), 5, 0);
    iskDuzen->addWidget(kutuYap(u"FAT_ALTM2"_s, iskonto), 5, 1);
    iskDuzen->addWidget(new QLabel(u"Vade Gün"_s, iskonto), 6, 0);
    iskDuzen->addWidget(kutuYap(u"ODEMEGUNU"_s, iskonto), 6, 1);
    iskDuzen->addWidget(new QLabel(u"Vade Tarih"_s, iskonto), 7, 0);
    iskDuzen->addWidget(kutuYap(u"ODEMETARIHI"_s, iskonto), 7, 1);
    toplamDuzen->addWidget(iskonto);
    auto *kdv = new QGroupBox(u"KDV'ler Toplamı ve Genel Toplam"_s, toplam);
    auto *kdvDuzen = new QFormLayout(kdv);
    kdvDuzen->addRow(u"Ara Toplam"_s, kutuYap(u"ARATOPLAM"_s, kdv));
    kdvDuzen->addRow(u"Toplam KDV"_s, kutuYap(u"KDV"_s, kdv));
    kdvDuzen->addRow(u"Genel Toplam"_s, kutuYap(u"GENELTOPLAM"_s, kdv));
    toplamDuzen->addWidget(kdv);
    toplamDuzen->addStretch(1);
    pgcFatura->addTab(toplam, u"Toplam Bilgileri"_s);

    auto *dugmeler = new QHBoxLayout;
    btnBasim = new QPushButton(u"Basım Yap"_s, this);
    btnBasim->setObjectName(u"btnBasim"_s);
    connect(btnBasim, &QPushButton::clicked, this, &TFrmFaturaDetay::btnBasimClick);
    btnEBelge = new QPushButton(u"E-Belge Getir"_s, this);
    btnEBelge->setObjectName(u"btnEBelge"_s);
    // Stays hidden until doldur has found the document and knows whether it has an electronic one.
    btnEBelge->setVisible(false);
    connect(btnEBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::btnEBelgeClick);
    btnKargo = new QPushButton(u"Kargom Nerede"_s, this);
    btnKargo->setObjectName(u"btnKargomNerede"_s);
    // Decided once, from the settings at opening; the comparison is exact, upper and lower case
    // included.
    btnKargo->setVisible(ayarlar.CompanyBr == u"Felsim");
    connect(btnKargo, &QPushButton::clicked, this, &TFrmFaturaDetay::btnKargoClick);
    btnTamam = new QPushButton(u"Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    dugmeler->addWidget(btnBasim);
    dugmeler->addWidget(btnEBelge);
    dugmeler->addWidget(btnKargo);
    dugmeler->addStretch(1);
    dugmeler->addWidget(btnTamam);
    duzen->addLayout(dugmeler);

    // Read once for the life of the dialog; filling and printing both work from this copy.
    m_detay = FaturaDetay::Oku(baglanti, girdi);
    doldur();
    grdKalemView->setFocus();
}

// Gives null for a field without a box, so the caller has to test the result.
QLineEdit *TFrmFaturaDetay::kutu(const QString &alan) const
{
    return m_kutular.value(alan);
}

void TFrmFaturaDetay::doldur()
{
    // The customer's name comes from the caller's input and not from the document, so it is shown
    // even when the document is not found. In that case the other boxes, the totals and the grid
    // stay empty.
    m_kutular.value(u"CARIISIM"_s)->setText(m_detay.girdi().cariIsim);
    if (!m_detay.bulundu())
        return;
    // TIPI counts from 1: 1 gives "Kapalı" and 5 "Zayi İade". A null, 0 or 6 falls outside the
    // list, for which value() returns an empty text.
    static const QStringList tipler{u"Kapalı"_s, u"Açık"_s, u"Muhtelif"_s, u"İade"_s, u"Zayi İade"_s};
    // The fields shown as money. A numeric field missing from this list would fall through to the
    // plain text of its value.
    static const QStringList paralar{u"BRUTTUTAR"_s,  u"SAT_ISKT"_s,  u"GEN_ISK1T"_s, u"GEN_ISK2T"_s,
                                     u"GEN_ISK3T"_s,  u"GEN_ISK1O"_s, u"GEN_ISK2O"_s, u"GEN_ISK3O"_s,
                                     u"FAT_ALTM1"_s,  u"FAT_ALTM2"_s, u"ARATOPLAM"_s, u"KDV"_s,
                                     u"GENELTOPLAM"_s};
    for (auto it = m_kutular.begin(); it != m_kutular.end(); ++it) {
        const QString &alan = it.key();
        if (alan == u"CARIISIM" || alan == u"EXPREFNO")
            continue;
        if (alan.startsWith(u"ACIK")) {
            it.value()->setText(m_detay.not_(alan.mid(4).toInt()));
            continue;
        }
        const QVariant d = m_detay.alan(alan);
        // The branches go from particular fields to the general case. A null date stays empty,
        // while a null amount converts to 0 and is formatted as such. Fields not named here appear
        // as the database text.
        QString metin;
        if (alan == u"TIPI")
            metin = tipler.value(d.toInt() - 1);
        else if (alan == u"TARIH" || alan == u"KAYITTARIHI" || alan == u"ODEMETARIHI")
            metin = d.isNull() ? QString() : d.toDateTime().toString(u"dd.MM.yyyy"_s);
        else if (alan == u"ODEMEGUNU")
            metin = BicimDeseni::bicimle(d.toDouble(), u",0.;-,0."_s);
        else if (paralar.contains(alan))
            metin = para(d.toDouble());
        else
            metin = d.toString();
        it.value()->setText(metin);
    }
    // The labels under the grid repeat totals of the second tab, so they are visible next to the
    // lines; they use the same fields and pattern as the boxes there.
    lblTopMik->setText(m_detay.metin(u"FATKALEM_ADEDI"_s));
    lblToplamTutar->setText(para(m_detay.tutar(u"BRUTTUTAR"_s)));
    lblGenelToplam->setText(para(m_detay.tutar(u"GENELTOPLAM"_s)));
    // Overrides the hidden state from the constructor, and is reached only for a document that was
    // found.
    btnEBelge->setVisible(m_detay.eBelgeVar());
    m_kalemler->yukle(m_detay.kalemAlanlari(), m_detay.kalemler());
}

void TFrmFaturaDetay::btnBasimClick()
{
    // Builds the printed form from the data already in the dialog, adding the company title from
    // the settings.
    TfrmBaskiOnizleme::Goster(m_detay.basiliBelge(m_ayarlar.FirmaUnvan), this);
}

// Returns an empty text when there is nothing to open: the document was not found, is not of type
// "1", or has no record of an electronic document. Errors of the queries propagate and are not
// turned into an empty address.
QString TFrmFaturaDetay::eBelgeAdresi()
{
    // Only invoices have electronic documents.
    if (!m_detay.bulundu() || m_detay.metin(u"FTIRSIP"_s).trimmed() != u"1")
        return {};
    Sorgu q(m_baglanti, SiparisDeyimleri::EBelgeBilgi);
    q.bagla(u"BELGENO"_s, m_detay.girdi().belgeNo);
    q.ac();
    // The row has to exist before UUID and TIP are read from it. The address settings are fetched
    // after this test, so a document without a record costs one query.
    if (q.bosMu())
        return {};
    const BelgeAdresleri a = BelgeAdresleri::Oku(m_baglanti);
    return BelgeAdresleri::EBelgeAdresi(a.eBelge, m_ayarlar.MusteriID, q.metin(u"UUID"_s), q.metin(u"TIP"_s));
}

void TFrmFaturaDetay::btnEBelgeClick()
{
    // With an empty address the click ends without a message.
    const QString adres = eBelgeAdresi();
    if (!adres.isEmpty())
        BelgeAdresleri::Ac(adres);
}

// Reads the address settings at each call, so a change to them takes effect without reopening the
// dialog. The document number comes from the caller's input, so the address can be built even for
// a document that was not found.
QString TFrmFaturaDetay::kargoAdresi() const
{
    const BelgeAdresleri a = BelgeAdresleri::Oku(m_baglanti);
    return BelgeAdresleri::KargoTakipAdresi(a.kargoTakip, m_detay.girdi().belgeNo, a.kargoMusteri);
}

void TFrmFaturaDetay::btnKargoClick()
{
    // The unique_ptr destroys the window as soon as ModalGoster returns or throws. Having this
    // dialog as parent does not lead to a second delete, since a QObject leaves its parent when it
    // is destroyed; without the pointer each click would keep one more window until the dialog
    // closes.
    auto pencere = std::make_unique<TfrmKargomNerede>(kargoAdresi(), this);
    ModalGoster(pencere.get());
}

// Opens the dialog for one document and returns when it has closed. The document is read in the
// constructor, so a database error reaches the caller before anything is shown.
void TFrmFaturaDetay::Ac(Baglanti &baglanti, const TProperties &ayarlar, const FaturaDetay::Girdi &girdi,
                         QWidget *ebeveyn)
{
    auto pencere = std::make_unique<TFrmFaturaDetay>(baglanti, ayarlar, girdi, ebeveyn);
    ModalGoster(pencere.get());
}
