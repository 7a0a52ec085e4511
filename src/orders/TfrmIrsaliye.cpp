/*
 * Collects the input for one waybill and leaves the decisions to m_kurallar, an IrsaliyeOlusturma.
 * The path runs from order number or customer, through the customer card and the fetched lines, to
 * the selected rows handed to CreateWaybill. The lines live in m_kurallar and are copied into
 * m_model for the grid, so whatever changes them must be followed by listeyiGoster. Typing a new
 * order number or customer drops the fetched lines. The rules answer with a Sonuc, which either
 * resets the window or puts the cursor in the field to correct.
 */
#include "orders/TfrmIrsaliye.h"

#include "config/QivHata.h"
#include "config/TProperties.h"
#include "orders/IrsaliyeModeli.h"
#include "session/TOturum.h"
#include "shared/TRehber.h"
#include "ui/EnterTusu.h"
#include "ui/Mesajlar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Sonuc = IrsaliyeOlusturma::Sonuc;

TfrmIrsaliye::TfrmIrsaliye(IrsaliyeOlusturma::Ortam ortam, QWidget *parent)
    : QDialog(parent), m_kurallar(std::move(ortam)), m_model(new IrsaliyeModeli(this))
{
    setObjectName(u"frmIrsaliye"_s);
    setWindowTitle(u"Sipariş Birleştirme"_s);
    resize(1100, 600);
    // Taken from m_kurallar, since ortam was moved into it in the initialiser list and must not be
    // read any more.
    const TProperties &ayar = m_kurallar.ayarlar();

    auto *pnlUst = new QWidget(this);
    pnlUst->setObjectName(u"pnlUst"_s);
    auto *ust = new QGridLayout(pnlUst);
    edtSiparisNo = new QLineEdit(pnlUst);
    edtSiparisNo->setObjectName(u"edtSiparisNo"_s);
    btnSiparisNo = new QToolButton(pnlUst);
    btnSiparisNo->setObjectName(u"btnSiparisNo"_s);
    btnSiparisNo->setText(u"..."_s);
    edtCariKodu = new QLineEdit(pnlUst);
    edtCariKodu->setObjectName(u"edtCariKodu"_s);
    btnCariKodu = new QToolButton(pnlUst);
    btnCariKodu->setObjectName(u"btnCariKodu"_s);
    btnCariKodu->setText(u"..."_s);
    cmbSubeKodu = new QComboBox(pnlUst);
    cmbSubeKodu->setObjectName(u"cmbSubeKodu"_s);
    cmbSubeKodu->setEditable(false);
    chkBakiyeIslem = new QCheckBox(u"Sipariş Bakiye İşlemlerindekini getir"_s, pnlUst);
    chkBakiyeIslem->setObjectName(u"chkBakiyeIslem"_s);
    btnStoklariGetir = new QPushButton(u"Stokları Getir"_s, pnlUst);
    btnStoklariGetir->setObjectName(u"btnStoklariGetir"_s);
    ust->addWidget(new QLabel(u"Sipariş No"_s, pnlUst), 0, 0);
    ust->addWidget(edtSiparisNo, 0, 1);
    ust->addWidget(btnSiparisNo, 0, 2);
    ust->addWidget(new QLabel(u"Cari Kodu"_s, pnlUst), 0, 3);
    ust->addWidget(edtCariKodu, 0, 4);
    ust->addWidget(btnCariKodu, 0, 5);
    ust->addWidget(new QLabel(u"Şube Kodu"_s, pnlUst), 0, 6);
    ust->addWidget(cmbSubeKodu, 0, 7);
    ust->addWidget(chkBakiyeIslem, 0, 8);
    ust->addWidget(btnStoklariGetir, 0, 9);
    ust->setColumnStretch(10, 1);

    grdKalem = new QTableView(this);
    grdKalem->setObjectName(u"grdKalem"_s);
    grdKalem->setModel(m_model);
    grdKalem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKalem->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdKalem->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdKalem->setAlternatingRowColors(true);
    QPalette renk = grdKalem->palette();
    // Inactive is coloured like Active so that the selected rows stay equally visible when the
    // focus moves to the fields below the grid.
    for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive}) {
        renk.setColor(grup, QPalette::Highlight, QColor(0, 0, 128));
        renk.setColor(grup, QPalette::HighlightedText, Qt::white);
        renk.setColor(grup, QPalette::AlternateBase, QColor(204, 204, 255));
    }
    grdKalem->setPalette(renk);
    // Grid columns are numbered by their position in kolonlar(), so the same index serves for
    // hiding the ones marked gizli.
    const QList<IrsaliyeModeli::Kolon> &kolonlar = IrsaliyeModeli::kolonlar();
    for (int i = 0; i < kolonlar.size(); ++i)
        grdKalem->setColumnHidden(i, kolonlar.at(i).gizli);
    grdKalem->verticalHeader()->setDefaultSectionSize(20);

    auto *pnlAlt = new QWidget(this);
    pnlAlt->setObjectName(u"pnlAlt"_s);
    auto *alt = new QHBoxLayout(pnlAlt);
    edtIrsaliyeNo = new QLineEdit(pnlAlt);
    edtIrsaliyeNo->setObjectName(u"edtIrsaliyeNo"_s);
    edtIrsaliyeNo->setMaxLength(15);
    edtTarih = new QDateEdit(QDate::currentDate(), pnlAlt);
    edtTarih->setObjectName(u"edtTarih"_s);
    edtTarih->setCalendarPopup(true);
    edtTarih->setDisplayFormat(u"dd.MM.yyyy"_s);
    chkBasim = new QCheckBox(u"Basım"_s, pnlAlt);
    chkBasim->setObjectName(u"chkBasim"_s);
    chkBasim->setChecked(ayar.IsPrintCheck);
    edtSeri = new QLineEdit(ayar.SeriNo, pnlAlt);
    edtSeri->setObjectName(u"edtSeri"_s);
    edtSeri->setMaxLength(1);
    edtSeri->setMaximumWidth(30);
    lblSecilenTutar = new QLabel(u"Seçilenlerin Tutarı :"_s, pnlAlt);
    lblSecilenTutar->setObjectName(u"lblSecilenTutar"_s);
    btnIrsaliyeOlustur = new QPushButton(u"İrsaliye Oluştur"_s, pnlAlt);
    btnIrsaliyeOlustur->setObjectName(u"btnIrsaliyeOlustur"_s);
    alt->addWidget(new QLabel(u"İrsaliye No"_s, pnlAlt));
    alt->addWidget(edtIrsaliyeNo);
    alt->addWidget(new QLabel(u"Tarih"_s, pnlAlt));
    alt->addWidget(edtTarih);
    alt->addWidget(chkBasim);
    alt->addWidget(edtSeri);
    alt->addStretch(1);
    alt->addWidget(lblSecilenTutar);
    alt->addWidget(btnIrsaliyeOlustur);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(pnlUst);
    duzen->addWidget(grdKalem, 1);
    duzen->addWidget(pnlAlt);

    // Without a branch the combo box stays empty, and girdi() then passes an empty subeKodu on to
    // the rules.
    const QStringList subeler = m_kurallar.Subeler();
    cmbSubeKodu->addItems(subeler);
    if (!subeler.isEmpty())
        cmbSubeKodu->setCurrentIndex(0);

    // textEdited comes only from the user's typing, not from setText() or clear(). Filling the
    // customer from an order therefore keeps the list, while code that has to drop it calls
    // listeyiKapat itself.
    connect(edtSiparisNo, &QLineEdit::textEdited, this, &TfrmIrsaliye::listeyiKapat);
    connect(edtCariKodu, &QLineEdit::textEdited, this, &TfrmIrsaliye::listeyiKapat);
    connect(edtSiparisNo, &QLineEdit::editingFinished, this, &TfrmIrsaliye::siparisNoBirakildi);
    connect(edtCariKodu, &QLineEdit::editingFinished, this, &TfrmIrsaliye::cariKoduBirakildi);
    connect(btnSiparisNo, &QToolButton::clicked, this, [this] { rehberAc(true); });
    connect(btnCariKodu, &QToolButton::clicked, this, [this] { rehberAc(false); });
    connect(btnStoklariGetir, &QPushButton::clicked, this, &TfrmIrsaliye::FetchOpenOrderLines);
    connect(btnIrsaliyeOlustur, &QPushButton::clicked, this, &TfrmIrsaliye::CreateWaybill);
    // The selection model exists only since setModel() above. Giving the grid another model would
    // create a new one and lose this connection.
    connect(grdKalem->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmIrsaliye::secimDegisti);
    // A model reset empties the selection without a selectionChanged signal, so without this
    // connection the label would keep the total of rows that are gone.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TfrmIrsaliye::secimDegisti);

    // Has to come after all the fields are built: the filter reaches only the widgets that exist
    // at this moment.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    edtCariKodu->setFocus();
}

TfrmIrsaliye::~TfrmIrsaliye() = default;

// Applies the Enter key rules of EnterTusuIsle to the child widgets. The grid is left out and
// handles its own keys. Returning true ends the event here, so a key that moved the focus or
// pressed a button is not processed a second time by the widget.
bool TfrmIrsaliye::eventFilter(QObject *nesne, QEvent *olay)
{
    auto *w = qobject_cast<QWidget *>(nesne);
    if (olay->type() == QEvent::KeyPress && w && w != grdKalem) {
        switch (EnterTusuIsle(w, static_cast<QKeyEvent *>(olay))) {
        case EnterEylemi::Yok:
            break;
        case EnterEylemi::SonrakineGec:
            focusNextChild();
            return true;
        case EnterEylemi::DugmeBasildi:
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// A snapshot of the fields as they stand now. The order and customer codes lose surrounding
// blanks, as in the lookups, while the waybill number and series go on exactly as typed.
IrsaliyeOlusturma::Girdi TfrmIrsaliye::girdi() const
{
    IrsaliyeOlusturma::Girdi g;
    g.siparisNo = edtSiparisNo->text().trimmed();
    g.cariKodu = edtCariKodu->text().trimmed();
    g.subeKodu = cmbSubeKodu->currentText();
    g.bakiyeIslemleri = chkBakiyeIslem->isChecked();
    g.irsaliyeNo = edtIrsaliyeNo->text();
    g.tarih = edtTarih->date();
    g.basim = chkBasim->isChecked();
    g.seri = edtSeri->text();
    return g;
}

// The row numbers go unchanged to SecilenlerinTutari and CreateWaybill, so they are right only
// while grid and m_kurallar hold the same list. Fetch the rows again after the list has been
// refilled.
QList<int> TfrmIrsaliye::secilenler() const
{
    QList<int> satirlar;
    for (const QModelIndex &i : grdKalem->selectionModel()->selectedRows())
        if (!satirlar.contains(i.row()))
            satirlar.append(i.row());
    return satirlar;
}

void TfrmIrsaliye::listeyiGoster()
{
    m_model->setKalemler(m_kurallar.kalemler());
}

// The list must go in m_kurallar first. Clearing only the grid would leave lines of the former
// order or customer behind in the rules.
void TfrmIrsaliye::listeyiKapat()
{
    m_kurallar.ListeKapat();
    listeyiGoster();
}

void TfrmIrsaliye::secimDegisti()
{
    lblSecilenTutar->setText(IrsaliyeOlusturma::SecimMetni(m_kurallar.SecilenlerinTutari(secilenler())));
}

// Fills the customer from the order. An empty number is accepted without a lookup, since the user
// may work by customer alone; a number for which no customer is found brings the cursor back.
void TfrmIrsaliye::siparisNoBirakildi()
{
    const QString no = edtSiparisNo->text().trimmed();
    if (no.isEmpty())
        return;
    try {
        const QString cari = m_kurallar.SiparisCarisi(no);
        if (cari.isEmpty()) {
            edtSiparisNo->setFocus();
            return;
        }
        // Must precede cariHazirla, which reads the code from this field and not from a parameter.
        edtCariKodu->setText(cari);
        edtCariKodu->setFocus();
        cariHazirla();
    } catch (const QivHata &h) {
        UyariGoster(u"Hata : "_s + h.mesaj(), 1);
    }
}

// Reads the card when the field is left. If that fails, the cursor returns to the code; an empty
// field may be left freely.
void TfrmIrsaliye::cariKoduBirakildi()
{
    if (edtCariKodu->text().trimmed().isEmpty())
        return;
    try {
        if (!cariHazirla())
            edtCariKodu->setFocus();
    } catch (const QivHata &h) {
        UyariGoster(u"Hata : "_s + h.mesaj(), 1);
    }
}

// The card of the customer in "Cari Kodu", read once per code.
bool TfrmIrsaliye::cariHazirla()
{
    const QString cari = edtCariKodu->text().trimmed();
    // Compared after trimming: with "A1" loaded, typing " A1 " returns here without another read.
    if (cari == m_yuklenenCari && !cari.isEmpty())
        return true;
    // Forgotten before the new read, so that a failed or throwing CariYukle leaves no customer
    // marked as loaded and the next call tries again.
    m_yuklenenCari.clear();
    if (cari.isEmpty() || !m_kurallar.CariYukle(cari))
        return false;
    m_yuklenenCari = cari;
    return true;
}

// Only results that name a field move the cursor; for the others it stays where it is.
void TfrmIrsaliye::odakla(Sonuc sonuc)
{
    switch (sonuc) {
    case Sonuc::SiparisNoOdak:
        edtSiparisNo->setFocus();
        break;
    case Sonuc::CariKoduOdak:
        edtCariKodu->setFocus();
        break;
    case Sonuc::IrsaliyeNoOdak:
        edtIrsaliyeNo->setFocus();
        break;
    case Sonuc::SubeOdak:
        cmbSubeKodu->setFocus();
        break;
    default:
        break;
    }
}

void TfrmIrsaliye::rehberAc(bool siparis)
{
    QString secilen;
    // When RehberCreate returns false, the fields and the fetched lines stay as they were.
    if (!TRehber::RehberCreate(m_kurallar.sirketBaglantisi(), siparis ? rbMusteriSiparis : rbCari, false,
                               secilen, {}, this))
        return;
    QLineEdit *alan = siparis ? edtSiparisNo : edtCariKodu;
    // setText() emits neither textEdited nor editingFinished, so the two steps that typing would
    // trigger, dropping the list and looking up the code, follow by hand.
    alan->setText(secilen);
    listeyiKapat();
    if (siparis)
        siparisNoBirakildi();
    else
        cariKoduBirakildi();
}

void TfrmIrsaliye::FetchOpenOrderLines()
{
    try {
        // The result is not needed here: the fetch receives the customer code in girdi() and
        // reports with its own Sonuc which field to correct.
        cariHazirla();
        const Sonuc s = m_kurallar.FetchOpenOrderLines(girdi());
        listeyiGoster();
        odakla(s);
    } catch (const QivHata &h) {
        // Shown again after an error too, so that the grid matches whatever m_kurallar holds after
        // the broken fetch.
        listeyiGoster();
        UyariGoster(u"Hata : "_s + h.mesaj(), 1);
    }
}

// Unlike the fetch, this shows no message for an exception: it resets the window and passes the
// same exception on. An ordinary refusal keeps input and selection, so the user can correct one
// field and try again.
void TfrmIrsaliye::CreateWaybill()
{
    IrsaliyeOlusturma::Girdi g = girdi();
    Sonuc s = Sonuc::Durdu;
    try {
        cariHazirla();
        s = m_kurallar.CreateWaybill(g, secilenler());
    } catch (...) {
        PencereyiSifirla();
        throw;
    }
    // KernelYok resets the window just as a created waybill does; the remaining results only move
    // the cursor.
    if (s == Sonuc::Olusturuldu || s == Sonuc::KernelYok)
        PencereyiSifirla();
    else
        odakla(s);
}

// Branch, balance box, print box and series keep their values for the next waybill. Forgetting
// m_yuklenenCari makes the card be read afresh even if the same customer is entered again.
void TfrmIrsaliye::PencereyiSifirla()
{
    edtSiparisNo->clear();
    edtCariKodu->clear();
    edtIrsaliyeNo->clear();
    edtTarih->setDate(QDate::currentDate());
    m_yuklenenCari.clear();
    listeyiKapat();
    edtCariKodu->setFocus();
}

// The order number is emptied so that the fetch goes by the customer. Setting the code here
// triggers no lookup; FetchOpenOrderLines loads the card itself.
void TfrmIrsaliye::Hazirla(const QString &cariKodu, bool bakiyeIslemleri)
{
    edtSiparisNo->clear();
    edtCariKodu->setText(cariKodu);
    chkBakiyeIslem->setChecked(bakiyeIslemleri);
    FetchOpenOrderLines();
}

void IrsaliyeAc(TOturum &oturum, QWidget *parent, const QString &cariKodu, bool bakiyeIslemleri)
{
    TfrmIrsaliye pencere(IrsaliyeOlusturma::OturumOrtami(oturum), parent);
    // Runs before the window is shown, so a message from the fetch appears ahead of it.
    if (!cariKodu.isEmpty())
        pencere.Hazirla(cariKodu, bakiyeIslemleri);
    ModalGoster(&pencere);
}
