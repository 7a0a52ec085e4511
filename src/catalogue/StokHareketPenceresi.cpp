/*
 * Shows a product's stock movements for one year, under either its current or its previous code.
 * The constructor only builds the widgets; the first show calls the derived window's FormShow, and
 * baslangic fills the header and loads the rows. From then on a choice of year or a press of
 * btnOnceki leads back to HareketleriYukle, which gets a query from the derived oku and passes it
 * to the model. The flag fGercekKod decides both which code is queried and which box carries the
 * shadow, so the two must be updated together.
 */
#include "catalogue/StokHareketPenceresi.h"

#include "catalogue/TFrmStokHareketDetay.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"
#include "ui/AnaPencere.h"
#include "ui/Mesajlar.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Refusing focus as well as edits keeps these boxes out of the tab order.
QLineEdit *saltOkunur(const QString &ad, QWidget *ust)
{
    auto *e = new QLineEdit(ust);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

// The connection and the user are held by reference, so both must outlive the window. Nothing is
// read from the database here, because the caller sets the product fields only after construction.
StokHareketPenceresi::StokHareketPenceresi(Baglanti &baglanti, const TProgramUser &kullanici,
                                           QList<StokHareketModeli::Kolon> kolonlar, const QString &izgaraAdi,
                                           bool satirRenkleri, bool cokSatirliAd, QWidget *parent)
    : QDialog(parent ? parent : AnaPencere()), m_baglanti(baglanti), m_kullanici(kullanici),
      m_hareketler(baglanti)
{
    setModal(true);
    resize(1000, 560);

    pnlBaslik = new QWidget(this);
    pnlBaslik->setObjectName(u"pnlBaslik"_s);
    baslikDuzeni = new QGridLayout(pnlBaslik);
    edtStokKod = saltOkunur(u"edtStokKod"_s, pnlBaslik);
    if (cokSatirliAd) {
        auto *ad = new QPlainTextEdit(pnlBaslik);
        ad->setReadOnly(true);
        ad->setFocusPolicy(Qt::NoFocus);
        // Height for two lines of text plus 12 pixels: a line spacing of 16 gives 44.
        ad->setFixedHeight(ad->fontMetrics().lineSpacing() * 2 + 12);
        edtStokIsim = ad;
    } else {
        edtStokIsim = saltOkunur(QString(), pnlBaslik);
    }
    // Named here for both kinds of box, which is why the single-line one is created with an empty
    // name.
    edtStokIsim->setObjectName(u"edtStokIsim"_s);
    edtOnceki = saltOkunur(u"edtOnceki"_s, pnlBaslik);
    cmbYil = new QComboBox(pnlBaslik);
    cmbYil->setObjectName(u"cmbYil"_s);
    cmbYil->setEditable(false);
    btnOnceki = new QPushButton(u"Önceki kodu ile sorgula"_s, pnlBaslik);
    btnOnceki->setObjectName(u"btnOnceki"_s);
    // Inside a QDialog a push button is auto-default, and Enter could press it; this turns that
    // off.
    btnOnceki->setAutoDefault(false);

    auto etiket = [this](const QString &metin, QWidget *kutu) {
        auto *l = new QLabel(metin, pnlBaslik);
        l->setBuddy(kutu);
        return l;
    };
    baslikDuzeni->addWidget(etiket(u"Stok Kodu"_s, edtStokKod), 1, 0);
    baslikDuzeni->addWidget(edtStokKod, 1, 1);
    baslikDuzeni->addWidget(etiket(u"Stok Adı"_s, edtStokIsim), 1, 2);
    baslikDuzeni->addWidget(edtStokIsim, 1, 3, 1, 2);
    baslikDuzeni->addWidget(etiket(u"Yıl"_s, cmbYil), 2, 0);
    baslikDuzeni->addWidget(cmbYil, 2, 1);
    baslikDuzeni->addWidget(etiket(u"Önceki Kodu"_s, edtOnceki), 2, 2);
    baslikDuzeni->addWidget(edtOnceki, 2, 3);
    baslikDuzeni->addWidget(btnOnceki, 2, 4);
    baslikDuzeni->setColumnStretch(1, 1);
    baslikDuzeni->setColumnStretch(3, 2);

    // The grid name serves twice, as the view's object name and as the prefix of the column names
    // the model reports. The column list is moved away here and must not be used afterwards.
    qryHareket = new StokHareketModeli(std::move(kolonlar), izgaraAdi, satirRenkleri, this);
    grdHareket = new QTableView(this);
    grdHareket->setObjectName(izgaraAdi);
    grdHareket->setModel(qryHareket);
    grdHareket->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHareket->setSortingEnabled(false);
    grdHareket->horizontalHeader()->setSectionsMovable(false);
    grdHareket->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdHareket->verticalHeader()->setDefaultSectionSize(grdHareket->fontMetrics().height() + 6);
    grdHareket->setWordWrap(false);

    auto *pnlAlt = new QWidget(this);
    pnlAlt->setObjectName(u"pnlAlt"_s);
    auto *alt = new QHBoxLayout(pnlAlt);
    btnTamam = new QPushButton(u"Tamam"_s, pnlAlt);
    btnTamam->setObjectName(u"btnTamam"_s);
    btnTamam->setAutoDefault(false);
    alt->addStretch();
    alt->addWidget(btnTamam);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(pnlBaslik);
    duzen->addWidget(grdHareket, 1);
    duzen->addWidget(pnlAlt);

    // "Tamam" is the cancel button: it and Esc close the window.
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOnceki, &QPushButton::clicked, this, &StokHareketPenceresi::btnOncekiClick);
    connect(grdHareket, &QAbstractItemView::doubleClicked, this, &StokHareketPenceresi::grdHareketDblClick);
}

StokHareketPenceresi::~StokHareketPenceresi() = default;

// Null when the window was built with the single-line box; baslangic relies on this to choose how
// to set the name.
QPlainTextEdit *StokHareketPenceresi::stokIsimKutusu() const
{
    return qobject_cast<QPlainTextEdit *>(edtStokIsim);
}

void StokHareketPenceresi::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Qt sends a show event again when a hidden window reappears. The flag keeps FormShow to the
    // first one, so the lists are not refilled and a chosen year is not lost.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

// Needs fStokKodu, fStokAdi and fGercekKod already set. The year and the previous code must be in
// their boxes before the load at the end, since HareketleriYukle reads them from there.
void StokHareketPenceresi::baslangic()
{
    edtStokKod->setText(fStokKodu);
    if (QPlainTextEdit *ad = stokIsimKutusu())
        ad->setPlainText(fStokAdi);
    else
        static_cast<QLineEdit *>(edtStokIsim)->setText(fStokAdi);

    cmbYil->clear();
    // The drop-down shows the year but carries the data set as item data, which secilenSirket
    // returns.
    for (const StokHareketleri::Yil &y : m_hareketler.YillariOku())
        cmbYil->addItem(y.yil, y.sirket);
    if (cmbYil->count() > 0)
        cmbYil->setCurrentIndex(0);
    edtOnceki->setText(m_hareketler.OncekiKod(fStokKodu));
    golgeVer();

    // The activated signal comes only from a user's choice, so filling the list above could not
    // trigger a load. Choosing the same year again reloads it. Each call of baslangic adds another
    // connection, so it should run once per window.
    connect(cmbYil, &QComboBox::activated, this, &StokHareketPenceresi::HareketleriYukle);
    HareketleriYukle();
}

QString StokHareketPenceresi::secilenSirket() const
{
    // Without years the result is empty, and StokHareketleri refuses an empty data set with
    // QivHata.
    return cmbYil->currentIndex() < 0 ? QString() : cmbYil->currentData().toString();
}

void StokHareketPenceresi::HareketleriYukle()
{
    // Closed first, so that if the read throws, the grid is left empty instead of showing the rows
    // of another code or year.
    qryHareket->kapat();
    const QString kod = fGercekKod ? edtStokKod->text() : edtOnceki->text();
    const std::unique_ptr<Sorgu> q = oku(kod, secilenSirket());
    // The model keeps its own rows, so the query may be destroyed when this method ends.
    qryHareket->doldur(*q);
}

void StokHareketPenceresi::golgeVer()
{
    // The box whose code the list shows carries the shadow.
    QLineEdit *kullanilan = fGercekKod ? edtStokKod : edtOnceki;
    QLineEdit *diger = fGercekKod ? edtOnceki : edtStokKod;
    // A widget owns its graphics effect: setting null deletes the old shadow, and setting a new
    // one below replaces any shadow already there.
    diger->setGraphicsEffect(nullptr);
    auto *golge = new QGraphicsDropShadowEffect(kullanilan);
    golge->setBlurRadius(8);
    golge->setOffset(2, 2);
    golge->setColor(QColor(0, 0, 0, 140));
    kullanilan->setGraphicsEffect(golge);
}

void StokHareketPenceresi::btnOncekiClick()
{
    if (edtOnceki->text().isEmpty())
        return;
    // The flag has to flip first, because both calls after it read it.
    fGercekKod = !fGercekKod;
    golgeVer();
    HareketleriYukle();
}

void StokHareketPenceresi::grdHareketDblClick()
{
    if (!m_kullanici.PlasiyerOturumu() || !qryHareket->acikMi() || qryHareket->rowCount() == 0)
        return;
    // Without a current cell the first row is taken; it exists because an empty list has already
    // returned.
    const int satir = grdHareket->currentIndex().isValid() ? grdHareket->currentIndex().row() : 0;
    TFrmStokHareketDetay detay(*qryHareket, satir, this);
    ModalGoster(&detay);
}
