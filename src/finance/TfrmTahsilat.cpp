/*
 * The dialog shows one customer's visit for one day and records collections against it, reading
 * and writing through m_kayit. The constructor builds the widgets, settles which day it works on,
 * then resets the entry line and loads the list. Saving or deleting a collection goes to the store
 * first and is followed by listeOku, so table, totals and m_liste are rebuilt from what was
 * stored. Closing runs through done, where kapanista writes the visit itself. m_gun, m_giris and
 * m_ziyaretVar are shared by these paths and must be settled before the list is read or anything
 * is saved.
 */
#include "finance/TfrmTahsilat.h"

#include "ui/BasiliBelge.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"
#include "ui/Mesajlar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The texts are data as well as captions: the chosen one is stored as the collection's sekil, and
// cmbYapilanTahsilatSekliChange compares against "Çek" and "Senet" literally. Renaming one here
// without the other would lock its due date. The first entry is the default after each reset.
const QStringList kSekiller{
    u"Nakit"_s, u"Çek"_s, u"Senet"_s, u"Havale"_s, u"K.Kartı"_s, u"Taksitli K.Kartı"_s, u"Virman"_s};
const QString kTutar = u",0.00;-,0.00"_s;

} // namespace

// m_kayit is declared before m_cariKod, so it reads fCariKod while the text is still there; moving
// m_cariKod ahead of it in the class would hand m_kayit an emptied code.
TfrmTahsilat::TfrmTahsilat(Baglanti &baglanti, QString kaydeden, QString fCariKod, QString fCariIsim,
                           QDate fdate, QWidget *parent)
    : QDialog(parent), m_kayit(baglanti, fCariKod), m_kaydeden(std::move(kaydeden)),
      m_cariKod(std::move(fCariKod)), m_gun(fdate)
{
    setObjectName(u"frmTahsilat"_s);
    setWindowTitle(u"Ziyaret / Tahsilat Formu"_s);
    resize(900, 620);
    auto *duzen = new QVBoxLayout(this);

    auto *cari = new QFormLayout;
    edtCariKodu = new QLineEdit(m_cariKod, this);
    edtCariKodu->setObjectName(u"edtCariKodu"_s);
    edtCariKodu->setReadOnly(true);
    edtCariAdi = new QLineEdit(fCariIsim, this);
    edtCariAdi->setObjectName(u"edtCariAdi"_s);
    edtCariAdi->setReadOnly(true);
    cari->addRow(u"Cari Kodu"_s, edtCariKodu);
    cari->addRow(u"Cari Adı"_s, edtCariAdi);
    duzen->addLayout(cari);

    auto *ziyaret = new QGroupBox(u"Ziyaret"_s, this);
    ziyaret->setObjectName(u"pnlZiyaret"_s);
    auto *zd = new QFormLayout(ziyaret);
    dtGirisTarih = new QDateTimeEdit(ziyaret);
    dtGirisTarih->setObjectName(u"dtGirisTarih"_s);
    dtGirisTarih->setReadOnly(true);
    dtGirisTarih->setDisplayFormat(u"dd.MM.yyyy HH:mm"_s);
    dtCikisTarih = new QDateTimeEdit(ziyaret);
    dtCikisTarih->setObjectName(u"dtCikisTarih"_s);
    dtCikisTarih->setDisplayFormat(u"dd.MM.yyyy HH:mm"_s);
    mmZiyaretNot = new QPlainTextEdit(ziyaret);
    mmZiyaretNot->setObjectName(u"mmZiyaretNot"_s);
    mmZiyaretNot->setMaximumHeight(60);
    zd->addRow(u"Giriş Tarih"_s, dtGirisTarih);
    zd->addRow(u"Çıkış Tarih"_s, dtCikisTarih);
    zd->addRow(u"Notlar"_s, mmZiyaretNot);
    duzen->addWidget(ziyaret);

    auto *giris = new QHBoxLayout;
    cmbYapilanTahsilatSekli = new QComboBox(this);
    cmbYapilanTahsilatSekli->setObjectName(u"cmbYapilanTahsilatSekli"_s);
    cmbYapilanTahsilatSekli->addItems(kSekiller);
    dtVade = new QDateEdit(this);
    dtVade->setObjectName(u"dtVade"_s);
    dtVade->setDisplayFormat(u"dd.MM.yyyy"_s);
    dtVade->setCalendarPopup(true);
    edtTahsilatMiktari = new QDoubleSpinBox(this);
    edtTahsilatMiktari->setObjectName(u"edtTahsilatMiktari"_s);
    // Negative amounts are accepted; only 0 is refused, and that happens when saving.
    edtTahsilatMiktari->setRange(-1e11, 1e11);
    edtTahsilatMiktari->setDecimals(2);
    edtTahsilatMiktari->setGroupSeparatorShown(true);
    // The Turkish locale is fixed whatever the system uses, so 1234.5 shows as 1.234,50.
    edtTahsilatMiktari->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    edtTahsilatNot = new QLineEdit(this);
    edtTahsilatNot->setObjectName(u"edtTahsilatNot"_s);
    btnTahsilatKaydet = new QPushButton(u"Kaydet"_s, this);
    btnTahsilatKaydet->setObjectName(u"btnTahsilatKaydet"_s);
    for (const auto &[etiket, w] :
         {std::pair<QString, QWidget *>{u"Tahsilat Şekli"_s, cmbYapilanTahsilatSekli},
          {u"Vade"_s, dtVade},
          {u"Tahsilat Miktarı"_s, edtTahsilatMiktari},
          {u"Notlar"_s, edtTahsilatNot}}) {
        giris->addWidget(new QLabel(etiket, this));
        // Only the note takes the spare width of the row; the other fields keep their natural
        // size.
        giris->addWidget(w, w == edtTahsilatNot ? 1 : 0);
    }
    giris->addWidget(btnTahsilatKaydet);
    duzen->addLayout(giris);

    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({u"Tahsilat Şekli"_s, u"Vade"_s, u"Tutar"_s, u"Not"_s, u"Kaydeden"_s});
    // The names follow the order of the header labels above, and listeOku appends its cells in
    // that same order; a new column has to be added in all three places.
    BicimRolleri::kolonAdlariniVer(
        m_model, u"grdTahsilat"_s,
        {u"TL_TAHSILATSEKLI"_s, u"TL_VADE"_s, u"TL_MIKTAR"_s, u"TL_NOT"_s, u"TL_KAYDEDEN"_s});
    grdTahsilat = new QTableView(this);
    grdTahsilat->setObjectName(u"grdTahsilat"_s);
    grdTahsilat->setModel(m_model);
    grdTahsilat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTahsilat->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTahsilat->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTahsilat->verticalHeader()->hide();
    grdTahsilat->horizontalHeader()->setStretchLastSection(true);
    grdTahsilat->setColumnWidth(0, 140);
    grdTahsilat->setColumnWidth(3, 300);
    duzen->addWidget(grdTahsilat, 1);
    auto *menu = new QMenu(this);
    QAction *sil = menu->addAction(u"Kayıt Sil"_s);
    sil->setObjectName(u"mnTahsilatSil"_s);
    connect(sil, &QAction::triggered, this, &TfrmTahsilat::KayitSil);
    grdTahsilat->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a table view the reported position is relative to the viewport, not to the frame with
    // its header, hence the mapping through viewport().
    connect(grdTahsilat, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &p) { menu->popup(grdTahsilat->viewport()->mapToGlobal(p)); });

    auto *alt = new QHBoxLayout;
    lblBelgeAdedi = new QLabel(this);
    lblBelgeAdedi->setObjectName(u"lblBelgeAdedi"_s);
    lblToplam = new QLabel(this);
    lblToplam->setObjectName(u"lblTahsilatToplam"_s);
    lblOrtalamaVade = new QLabel(this);
    lblOrtalamaVade->setObjectName(u"lblOrtalamaVade"_s);
    btnYaslandirma = new QPushButton(u"Yaşlandirma"_s, this);
    btnYaslandirma->setObjectName(u"btnTahsilatYaslandirma"_s);
    btnTamam = new QPushButton(u"Tamam"_s, this);
    btnTamam->setObjectName(u"btnTamam"_s);
    for (QWidget *w : {static_cast<QWidget *>(lblBelgeAdedi), static_cast<QWidget *>(lblToplam),
                       static_cast<QWidget *>(lblOrtalamaVade)})
        alt->addWidget(w);
    alt->addStretch(1);
    alt->addWidget(btnYaslandirma);
    alt->addWidget(btnTamam);
    duzen->addLayout(alt);

    // Connected after the combo was filled, so adding the items did not run the handler while the
    // dialog was half built.
    connect(cmbYapilanTahsilatSekli, &QComboBox::currentIndexChanged, this,
            &TfrmTahsilat::cmbYapilanTahsilatSekliChange);
    connect(btnTahsilatKaydet, &QPushButton::clicked, this, [this] { btnTahsilatKaydetClick(); });
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    // The callback is looked at on the click, because Ac sets it only after construction. Without
    // one the button does nothing; calling an empty std::function would throw.
    connect(btnYaslandirma, &QPushButton::clicked, this, [this] {
        if (m_yaslandirma)
            m_yaslandirma(m_cariKod);
    });

    // The day's visit, or a new one from now on.
    const QDateTime simdi = QDateTime::currentDateTime();
    // Without a visit on the requested day the dialog switches to today: opened for 3 May on 10
    // May with nothing stored for the 3rd, it works on 10 May. m_gun must therefore be final
    // before listeOku at the end uses it.
    if (const std::optional<ZiyaretKaydi::Ziyaret> z = m_kayit.ziyaret(m_gun)) {
        m_ziyaretVar = true;
        m_giris = z->giris;
        // A stored visit without a departure time is offered the current time, which closing then
        // saves unless the user changes it.
        dtCikisTarih->setDateTime(z->cikis.isValid() ? z->cikis : simdi);
        mmZiyaretNot->setPlainText(z->notlar);
    } else {
        m_gun = QDate::currentDate();
        // Arrival and departure of a new visit start from the same instant, taken once above.
        m_giris = simdi;
        dtCikisTarih->setDateTime(simdi);
    }
    dtGirisTarih->setDateTime(m_giris);
    girisSifirla();
    listeOku();
}

// The dialog lives on the stack and ends with this call. The callback is handed over before the
// window is shown, so the aging button can already use it at the first click.
void TfrmTahsilat::Ac(Baglanti &baglanti, const QString &kaydeden, const QString &cariKod,
                      const QString &cariIsim, const QDate &gun, QWidget *ebeveyn,
                      std::function<void(const QString &)> yaslandirma)
{
    TfrmTahsilat p(baglanti, kaydeden, cariKod, cariIsim, gun, ebeveyn);
    p.m_yaslandirma = std::move(yaslandirma);
    ModalGoster(&p);
}

void TfrmTahsilat::girisSifirla()
{
    cmbYapilanTahsilatSekli->setCurrentIndex(0);
    // Called by hand because setCurrentIndex signals only a change: when the first method is
    // already selected, the due date would otherwise keep its old value.
    cmbYapilanTahsilatSekliChange();
    edtTahsilatMiktari->setValue(0);
    edtTahsilatNot->clear();
    // A new entry: its own key, so that saving it again does not store it twice.
    m_istek = QUuid::createUuid().toString(QUuid::WithoutBraces);
    cmbYapilanTahsilatSekli->setFocus();
}

// Locks the due date to today for the methods that have no date of their own. Going from "Çek"
// with a date a month ahead to "Nakit" discards that date, and going back leaves today for the
// user to change. An empty selection leaves the date open.
void TfrmTahsilat::cmbYapilanTahsilatSekliChange()
{
    const QString sekil = cmbYapilanTahsilatSekli->currentText();
    const bool secilir = sekil.isEmpty() || sekil == u"Çek"_s || sekil == u"Senet"_s;
    if (!secilir)
        dtVade->setDate(QDate::currentDate());
    dtVade->setEnabled(secilir);
}

// Sends the entry together with the visit as it stands on screen and the key m_istek. If the store
// throws, the lines after it do not run, so the entry and its key stay and a second click repeats
// the same request. On return the line is cleared with a new key, also when the result is false
// because the entry was stored before.
bool TfrmTahsilat::btnTahsilatKaydetClick()
{
    // Comparing with exactly 0 works because the spin box rounds its value to two decimals.
    if (edtTahsilatMiktari->value() == 0) {
        edtTahsilatMiktari->setFocus();
        return false;
    }
    ZiyaretKaydi::Tahsilat t;
    t.sekil = cmbYapilanTahsilatSekli->currentText();
    t.vade = dtVade->date();
    t.miktar = edtTahsilatMiktari->value();
    t.notu = edtTahsilatNot->text();
    t.kaydeden = m_kaydeden;
    const bool yeni = m_kayit.tahsilatKaydet(
        m_gun, {m_giris, dtCikisTarih->dateTime(), mmZiyaretNot->toPlainText()}, t, m_istek);
    // The visit went along with the collection, so closing will update it without asking.
    m_ziyaretVar = true;
    girisSifirla();
    listeOku();
    return yeni;
}

// The row number is used directly as an index into m_liste, which holds because listeOku fills the
// model from it in order and the view does not sort. Anything that reorders the table must map the
// row first. The question appears only when there is a valid row, and the list is read again even
// when the user declines.
void TfrmTahsilat::KayitSil()
{
    const QModelIndex i = grdTahsilat->currentIndex();
    if (!m_liste.isEmpty() && i.isValid() && OnaySor(u"Kayıt silinecek eminmisiniz.."_s))
        m_kayit.tahsilatSil(m_liste.value(i.row()).inckeyno);
    listeOku();
}

void TfrmTahsilat::listeOku()
{
    m_liste = m_kayit.tahsilatlar(m_gun);
    // Removing the rows keeps the header labels, which clear() would drop as well.
    m_model->setRowCount(0);
    for (const ZiyaretKaydi::Tahsilat &t : m_liste) {
        auto *tutar = new QStandardItem(BicimDeseni::bicimle(t.miktar, kTutar));
        tutar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow({new QStandardItem(t.sekil), new QStandardItem(BasiliBelge::tarih(t.vade)), tutar,
                            new QStandardItem(t.notu), new QStandardItem(t.kaydeden)});
    }
    // With no collections the three labels are blank instead of showing a count and total of zero.
    if (m_liste.isEmpty()) {
        lblBelgeAdedi->clear();
        lblToplam->clear();
        lblOrtalamaVade->clear();
        return;
    }
    const ZiyaretKaydi::Ozet o = ZiyaretKaydi::ozet(m_liste, QDate::currentDate());
    lblBelgeAdedi->setText(u"Belge Adedi : %1"_s.arg(o.adet));
    // Up to 15 significant digits without trailing zeros or grouping: 1234.50 appears here as
    // 1234.5, unlike the formatted amounts in the table.
    lblToplam->setText(u"Toplam : %1"_s.arg(QString::number(o.toplam, 'g', 15)));
    // The average is optional; without one the caption stays and the date after it is empty.
    lblOrtalamaVade->setText(
        u"Ortalama Vade : %1"_s.arg(o.ortalamaVade ? BasiliBelge::tarih(*o.ortalamaVade) : QString()));
}

// Decides what closing writes. A known visit is saved again with the current departure and notes.
// An unknown one is saved without a question when collections are listed, and otherwise only after
// the user agrees; declining closes the window with nothing written.
void TfrmTahsilat::kapanista()
{
    const ZiyaretKaydi::Ziyaret z{m_giris, dtCikisTarih->dateTime(), mmZiyaretNot->toPlainText()};
    if (!m_ziyaretVar) {
        if (!m_liste.isEmpty() || OnaySor(u"Ziyaret kaydı oluşturulsun mu?"_s)) {
            m_kayit.ziyaretKaydet(m_gun, z);
            m_ziyaretVar = true;
        }
        return;
    }
    m_kayit.ziyaretKaydet(m_gun, z);
}

// QDialog sends accept, reject, Esc and the window's close button through here, so the visit is
// handled whichever way the user leaves. It comes before the base call, while the window is still
// open behind a possible question.
void TfrmTahsilat::done(int sonuc)
{
    kapanista();
    QDialog::done(sonuc);
}
