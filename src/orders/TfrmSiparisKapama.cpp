/*
 * Runs one dialog in two layouts that lists open order lines and closes the selected ones. The
 * kind is fixed at construction and decides which entry fields exist, so the fields of the other
 * kind stay null. Entries are checked through m_kapama, the fetch button fills the grid model from
 * one query, and the close button hands the selected rows back to m_kapama. Typing in an entry
 * field closes the list, so rows fetched for the earlier text are no longer offered. The free
 * functions at the end build the dialog on the stack and show it.
 */
#include "orders/TfrmSiparisKapama.h"

#include "db/Sorgu.h"
#include "orders/SiparisKapamaModeli.h"
#include "session/TProgramUser.h"
#include "shared/TRehber.h"
#include "ui/AnaPencere.h"
#include "ui/EnterTusu.h"
#include "ui/Mesajlar.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPushButton *dugme(const QString &metin, const QString &ad, QWidget *ust)
{
    auto *b = new QPushButton(metin, ust);
    b->setObjectName(ad);
    // Push buttons in a QDialog are auto-default, so Enter in a line edit would click one of them.
    // Switching that off leaves Enter to keyPressEvent.
    b->setAutoDefault(false);
    return b;
}

QLineEdit *kutu(const QString &ad, QWidget *ust)
{
    auto *e = new QLineEdit(ust);
    e->setObjectName(ad);
    return e;
}

} // namespace

// m_ortam copies ortam and m_kapama then moves from it. This relies on m_ortam being declared
// before m_kapama in the class; in the reverse order m_ortam would copy a moved-from value.
TfrmSiparisKapama::TfrmSiparisKapama(SiparisKapama::Ortam ortam, Tur tur, QWidget *parent)
    : QDialog(parent ? parent : AnaPencere()), m_ortam(ortam), m_kapama(std::move(ortam)), m_tur(tur)
{
    setObjectName(tur == Tur::Siparis ? u"frmSiparisKapama"_s : u"frmMarkaSiparisKapama"_s);
    setWindowTitle(u"Sipariş Kapatma"_s);
    setModal(true);
    // The main window's colour.
    if (QWidget *ana = AnaPencere(); ana && ana != this)
        setPalette(ana->palette());
    resize(1100, 600);

    auto *ust = new QWidget(this);
    ust->setObjectName(u"pnlUst"_s);
    auto *satir = new QHBoxLayout(ust);
    // The order layout creates the order number, customer and balance box; the brand layout
    // creates only the brand field. Code that runs for both kinds has to test m_tur before it uses
    // one of these pointers.
    const bool siparis = tur == Tur::Siparis;
    if (siparis) {
        edtSiparisNo = kutu(u"edtSiparisNo"_s, ust);
        btnSiparisRehber = dugme(u"..."_s, u"btnSiparisRehber"_s, ust);
        edtCariKodu = kutu(u"edtCariKodu"_s, ust);
        btnCariRehber = dugme(u"..."_s, u"btnCariRehber"_s, ust);
        satir->addWidget(new QLabel(u"Sipariş No"_s, ust));
        satir->addWidget(edtSiparisNo);
        satir->addWidget(btnSiparisRehber);
        satir->addWidget(new QLabel(u"Cari Kodu"_s, ust));
        satir->addWidget(edtCariKodu);
        satir->addWidget(btnCariRehber);
    } else {
        edtMarka = kutu(u"edtMarka"_s, ust);
        btnMarkaRehber = dugme(u"..."_s, u"btnMarkaRehber"_s, ust);
        satir->addWidget(new QLabel(u"Marka"_s, ust));
        satir->addWidget(edtMarka);
        satir->addWidget(btnMarkaRehber);
    }
    cmbSubeKodu = new QComboBox(ust);
    cmbSubeKodu->setObjectName(u"cmbSubeKodu"_s);
    cmbSubeKodu->setEditable(false);
    satir->addWidget(new QLabel(u"Şube Kodu"_s, ust));
    satir->addWidget(cmbSubeKodu);
    if (siparis) {
        chkBakiyeIslem = new QCheckBox(u"Sipariş Bakiye İşlemlerindekini getir"_s, ust);
        chkBakiyeIslem->setObjectName(u"chkBakiyeIslem"_s);
        satir->addWidget(chkBakiyeIslem);
    }
    btnStoklariGetir = dugme(u"Stokları Getir"_s, u"btnStoklariGetir"_s, ust);
    satir->addWidget(btnStoklariGetir);
    satir->addStretch();

    model = new SiparisKapamaModeli(this);
    grdSiparis = new QTableView(this);
    grdSiparis->setObjectName(u"grdSiparis"_s);
    grdSiparis->setModel(model);
    grdSiparis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // secilenSatirlar reads selectedRows, which returns only rows selected across all columns, so
    // a click has to select the whole row.
    grdSiparis->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSiparis->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdSiparis->setAlternatingRowColors(true);
    grdSiparis->verticalHeader()->hide();
    QPalette p = grdSiparis->palette();
    // Both groups get the same colours, so the selected rows stay equally visible when the window
    // is not the active one.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    p.setColor(QPalette::AlternateBase, QColor(204, 204, 255));
    grdSiparis->setPalette(p);

    btnSiparisleriKapat = dugme(u"Siparişleri Kapat"_s, u"btnSiparisleriKapat"_s, this);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnSiparisleriKapat);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(ust);
    duzen->addWidget(grdSiparis, 1);
    duzen->addLayout(alt);

    const QStringList subeler = m_kapama.Subeler();
    cmbSubeKodu->addItems(subeler);
    // Without branches the drop-down has no text, secilenSube gives -1 and the fetch stops at its
    // first check.
    if (!subeler.isEmpty())
        cmbSubeKodu->setCurrentIndex(0);

    connect(btnStoklariGetir, &QPushButton::clicked, this, &TfrmSiparisKapama::btnStoklariGetirClick);
    connect(btnSiparisleriKapat, &QPushButton::clicked, this, &TfrmSiparisKapama::btnSiparisleriKapatClick);
    if (siparis) {
        connect(edtSiparisNo, &QLineEdit::editingFinished, this, &TfrmSiparisKapama::edtSiparisNoExit);
        connect(edtCariKodu, &QLineEdit::editingFinished, this, &TfrmSiparisKapama::edtCariKoduExit);
        // textEdited reports only typing, not setText or clear. Code that changes a field itself
        // therefore has to call listeyiKapat when the list must go.
        connect(edtSiparisNo, &QLineEdit::textEdited, this, &TfrmSiparisKapama::listeyiKapat);
        connect(edtCariKodu, &QLineEdit::textEdited, this, &TfrmSiparisKapama::listeyiKapat);
        connect(btnSiparisRehber, &QPushButton::clicked, this, &TfrmSiparisKapama::btnSiparisRehberClick);
        connect(btnCariRehber, &QPushButton::clicked, this, &TfrmSiparisKapama::btnCariRehberClick);
        edtSiparisNo->setFocus();
    } else {
        connect(edtMarka, &QLineEdit::editingFinished, this, &TfrmSiparisKapama::edtMarkaExit);
        connect(edtMarka, &QLineEdit::textEdited, this, &TfrmSiparisKapama::listeyiKapat);
        connect(btnMarkaRehber, &QPushButton::clicked, this, &TfrmSiparisKapama::btnMarkaRehberClick);
        edtMarka->setFocus();
    }
}

// The widgets and the model are children of the window or of its top panel, so Qt deletes them
// with it.
TfrmSiparisKapama::~TfrmSiparisKapama() = default;

// The text must be a whole number of at least 0: " 3 " gives 3 and "0" gives 0, while an empty
// text, "A1" and "-2" give -1.
int TfrmSiparisKapama::secilenSube() const
{
    bool tamam = false;
    const int sube = cmbSubeKodu->currentText().trimmed().toInt(&tamam);
    return tamam && sube >= 0 ? sube : -1;
}

void TfrmSiparisKapama::listeyiKapat()
{
    model->kapat();
}

void TfrmSiparisKapama::BakiyeIslemleriniGetir(const QString &cariKodu)
{
    if (m_tur != Tur::Siparis)
        return;
    // The fetch prefers an order number to a customer, so a number left here would hide the
    // customer set below.
    edtSiparisNo->clear();
    edtCariKodu->setText(cariKodu);
    chkBakiyeIslem->setChecked(true);
    btnStoklariGetirClick();
}

// Picks one criterion by precedence. In the brand window it is the brand; otherwise a filled order
// number wins, and the customer counts only without one. With both number and customer filled, the
// customer and the balance box have no effect on the query. A missing entry gets the focus and
// nothing is fetched.
void TfrmSiparisKapama::btnStoklariGetirClick()
{
    // Closed before the checks, so each early return below leaves no earlier rows open for
    // closing.
    listeyiKapat();
    const int sube = secilenSube();
    if (sube < 0) {
        cmbSubeKodu->setFocus();
        return;
    }
    std::unique_ptr<Sorgu> q;
    if (m_tur == Tur::Marka) {
        if (edtMarka->text().isEmpty()) {
            edtMarka->setFocus();
            return;
        }
        q = m_kapama.AcikSatirlar(SiparisKapama::Secim::Marka, edtMarka->text(), sube);
    } else if (!edtSiparisNo->text().isEmpty()) {
        q = m_kapama.AcikSatirlar(SiparisKapama::Secim::SiparisNo, edtSiparisNo->text(), sube);
    } else if (edtCariKodu->text().isEmpty()) {
        edtCariKodu->setFocus();
        return;
    } else {
        q = m_kapama.AcikSatirlar(chkBakiyeIslem->isChecked() ? SiparisKapama::Secim::BakiyeIslem
                                                              : SiparisKapama::Secim::Cari,
                                  edtCariKodu->text(), sube);
    }
    // q owns the query and is destroyed when this method returns, so the model must not use it
    // after doldur.
    model->doldur(*q);
}

QList<SiparisKapama::Satir> TfrmSiparisKapama::secilenSatirlar() const
{
    QList<int> satirlar;
    for (const QModelIndex &i : grdSiparis->selectionModel()->selectedRows())
        satirlar << i.row();
    // The selection model does not promise row order. Rows picked as 5, 2, 3 are passed on as 2,
    // 3, 5.
    std::sort(satirlar.begin(), satirlar.end());
    QList<SiparisKapama::Satir> secilen;
    for (int r : satirlar) {
        SiparisKapama::Satir s;
        s.fisNo = model->deger(r, u"FISNO"_s).toString();
        s.stokKodu = model->deger(r, u"STOK_KODU"_s).toString();
        s.sipKont = model->deger(r, u"STRA_SIPKONT"_s).toString();
        s.cariKod = model->deger(r, u"STHAR_ACIKLAMA"_s).toString();
        // A null integer variant can convert to 0 with tamam set, so null is tested separately.
        // Without a usable key, incKeyNo keeps the value a new Satir starts with.
        const QVariant anahtar = model->deger(r, u"INC_KEY_NO"_s);
        bool tamam = false;
        const int n = anahtar.toInt(&tamam);
        if (!anahtar.isNull() && anahtar.isValid() && tamam)
            s.incKeyNo = n;
        secilen << s;
    }
    return secilen;
}

// Hands the state of the window to CloseOrderLines and acts on its answer: OdakBos puts the focus
// on the main entry field, Kapatildi resets the window, and other results leave entries and list
// as they are. An exception skips the switch, so the selection is still there afterwards.
void TfrmSiparisKapama::btnSiparisleriKapatClick()
{
    const bool marka = m_tur == Tur::Marka;
    // The kind is tested first because chkBakiyeIslem is null in the brand window.
    const bool bakiye = !marka && chkBakiyeIslem->isChecked();
    const auto sonuc = m_kapama.CloseOrderLines(model->acikMi(), model->rowCount(), secilenSatirlar(),
                                                secilenSube(), bakiye, marka);
    switch (sonuc) {
    case SiparisKapama::Sonuc::OdakBos:
        (marka ? edtMarka : edtSiparisNo)->setFocus();
        break;
    case SiparisKapama::Sonuc::Kapatildi:
        sifirla();
        break;
    default:
        break;
    }
}

// Returns the entries to empty but keeps the chosen branch. clear does not emit textEdited, so the
// list is closed explicitly.
void TfrmSiparisKapama::sifirla()
{
    if (m_tur == Tur::Marka) {
        edtMarka->clear();
    } else {
        edtSiparisNo->clear();
        edtCariKodu->clear();
        chkBakiyeIslem->setChecked(false);
    }
    listeyiKapat();
}

// An empty number is accepted, since the user may search by customer instead. A number without a
// customer takes the focus back; otherwise its customer replaces the one in the customer field.
void TfrmSiparisKapama::edtSiparisNoExit()
{
    if (edtSiparisNo->text().isEmpty())
        return;
    const QString cari = m_kapama.SiparisCarisi(edtSiparisNo->text());
    if (cari.isEmpty()) {
        edtSiparisNo->setFocus();
        return;
    }
    edtCariKodu->setText(cari);
    edtCariKodu->setFocus();
}

// Only checks: an unknown code keeps its text and gets the focus back, and an empty one is let
// through until the fetch asks for it.
void TfrmSiparisKapama::edtCariKoduExit()
{
    if (edtCariKodu->text().isEmpty())
        return;
    if (!m_kapama.CariVarMi(edtCariKodu->text()))
        edtCariKodu->setFocus();
}

void TfrmSiparisKapama::edtMarkaExit()
{
    if (edtMarka->text().isEmpty())
        return;
    if (!m_kapama.MarkaVarMi(edtMarka->text()))
        edtMarka->setFocus();
}

// When the guide returns false, field and list stay untouched. setText triggers neither textEdited
// nor editingFinished, so closing the list and the leave check are called here by hand. The other
// two guide buttons follow the same steps.
void TfrmSiparisKapama::btnSiparisRehberClick()
{
    QString deger;
    if (!TRehber::RehberCreate(m_ortam.sirket, rbMusteriSiparis, false, deger, {}, this))
        return;
    listeyiKapat();
    edtSiparisNo->setText(deger);
    edtSiparisNoExit();
}

void TfrmSiparisKapama::btnCariRehberClick()
{
    // Head office's window: the guide lists every customer, without a representative's
    // restriction (the server still decides what the user may see).
    QString deger;
    if (!TRehber::RehberCreate(m_ortam.sirket, rbCari, false, deger, {}, this))
        return;
    listeyiKapat();
    edtCariKodu->setText(deger);
    edtCariKoduExit();
}

void TfrmSiparisKapama::btnMarkaRehberClick()
{
    QString deger;
    if (!TRehber::RehberCreate(m_ortam.sirket, rbMarka, false, deger, {}, this))
        return;
    listeyiKapat();
    edtMarka->setText(deger);
    edtMarkaExit();
}

// The first two results consume the key. Passing it on would let QDialog handle Enter a second
// time; other keys, such as Escape, still reach QDialog.
void TfrmSiparisKapama::keyPressEvent(QKeyEvent *olay)
{
    switch (EnterTusuIsle(focusWidget(), olay)) {
    case EnterEylemi::SonrakineGec:
        focusNextChild();
        return;
    case EnterEylemi::DugmeBasildi:
        return;
    case EnterEylemi::Yok:
        break;
    }
    QDialog::keyPressEvent(olay);
}

void SiparisKapamaAc(TOturum &oturum, QWidget *parent, const QString &cariKodu)
{
    // With a customer code the lines are fetched before ModalGoster, so the window opens with its
    // list filled.
    TfrmSiparisKapama pencere(SiparisKapama::OturumOrtami(oturum), TfrmSiparisKapama::Tur::Siparis, parent);
    if (!cariKodu.isEmpty())
        pencere.BakiyeIslemleriniGetir(cariKodu);
    ModalGoster(&pencere);
}

void MarkaSiparisKapamaAc(TOturum &oturum, QWidget *parent)
{
    TfrmSiparisKapama pencere(SiparisKapama::OturumOrtami(oturum), TfrmSiparisKapama::Tur::Marka, parent);
    ModalGoster(&pencere);
}
