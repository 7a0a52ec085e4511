/*
 * Shows the waiting orders and lets the user open, lock or inspect the current one.
 * RefreshApprovalMonitor is the centre: the first showing, the host's timer and finished dialogs
 * lead to it. It reloads the model, finds the previously current order again, rewrites the footer
 * and ends in AnnounceWaitingOrders, which may play a sound and raise an alert. What lies outside
 * the page, such as opening the detail or knowing whether the page is in front, comes in as
 * callbacks that may be unset.
 */
#include "orders/SiparisOnaySayfasi.h"

#include "orders/SiparisOnayIslemleri.h"
#include "orders/SiparisOnayModeli.h"
#include "orders/SiparisOnaySesi.h"
#include "orders/TfrmHataAciklama.h"
#include "orders/TfrmSiparisKilit.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString kToplamBicimi = u"###,##0.00"_s;

QCheckBox *kutu(const QString &ad, const QString &metin, QWidget *ebeveyn)
{
    auto *k = new QCheckBox(metin, ebeveyn);
    k->setObjectName(ad);
    // The options start ticked, so sound and message are on and the first read already leaves
    // locked orders out.
    k->setChecked(true);
    return k;
}

QPushButton *dugme(const QString &ad, const QString &metin, QWidget *ebeveyn)
{
    auto *d = new QPushButton(metin, ebeveyn);
    d->setObjectName(ad);
    return d;
}

} // namespace

SiparisOnaySayfasi::SiparisOnaySayfasi(Baglanti &baglanti, TProgramUser &kullanici, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici), m_model(new SiparisOnayModeli(this)),
      m_ses(new SiparisOnaySesi(this))
{
    setObjectName(u"tabSiparisOnay"_s);
    m_sesCal = [this] { m_ses->cal(); };

    auto *pnlSiparisOnay = new QWidget(this);
    pnlSiparisOnay->setObjectName(u"pnlSiparisOnay"_s);
    btnSiparisAc = dugme(u"btnSiparisAc"_s, u"Sipariş Aç"_s, pnlSiparisOnay);
    btnYenile = dugme(u"btnYenile"_s, u"Yenile"_s, pnlSiparisOnay);
    btnKilit = dugme(u"btnKilit"_s, u"Kilitle / Aç"_s, pnlSiparisOnay);
    chkSes = kutu(u"chkSes"_s, u"Ses"_s, pnlSiparisOnay);
    chkMesaj = kutu(u"chkMesaj"_s, u"Mesaj"_s, pnlSiparisOnay);
    chkKilit = kutu(u"chkKilit"_s, u"Kilitliler Gelmesin"_s, pnlSiparisOnay);
    auto *panel = new QHBoxLayout(pnlSiparisOnay);
    panel->setContentsMargins(4, 4, 4, 4);
    // The casts give the braced list a single element type; with buttons and check boxes mixed,
    // the loop could not deduce one.
    for (QWidget *w : {static_cast<QWidget *>(btnSiparisAc), static_cast<QWidget *>(btnYenile),
                       static_cast<QWidget *>(btnKilit), static_cast<QWidget *>(chkSes),
                       static_cast<QWidget *>(chkMesaj), static_cast<QWidget *>(chkKilit)})
        panel->addWidget(w);
    panel->addStretch();

    grdSiparisOnay = new QTableView(this);
    grdSiparisOnay->setObjectName(u"grdSiparisOnay"_s);
    grdSiparisOnay->setModel(m_model);
    grdSiparisOnay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSiparisOnay->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSiparisOnay->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSiparisOnay->setAlternatingRowColors(true);
    grdSiparisOnay->setWordWrap(false);
    // Typing in the grid jumps to the first row of the current column that starts with the
    // typed text (the view's keyboard search).
    grdSiparisOnay->horizontalHeader()->setFixedHeight(36);
    // TextWordWrap is a text flag and not an alignment, so the combination has to pass through
    // fromInt. It lets long captions wrap within the fixed header height.
    grdSiparisOnay->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    grdSiparisOnay->verticalHeader()->setVisible(false);
    // Has to follow setModel, because the header has no sections to hide until the model supplies
    // its columns.
    grdSiparisOnay->setColumnHidden(SiparisOnayModeli::Sebep, true);
    IzgaraSigdirici::kur(grdSiparisOnay);
    // The right-click menu consists of the grid's own actions. HataGster1 is offered on any row;
    // its handler checks the order's state.
    grdSiparisOnay->setContextMenuPolicy(Qt::ActionsContextMenu);
    HataGster1 = new QAction(u"Hata  Göster"_s, grdSiparisOnay);
    HataGster1->setObjectName(u"HataGster1"_s);
    grdSiparisOnay->addAction(HataGster1);

    lblSiparisSayisi = new QLabel(this);
    lblSiparisSayisi->setObjectName(u"lblSiparisSayisi"_s);
    lblSiparisSayisi->setToolTip(u"Sipariş No"_s);
    lblTutarToplami = new QLabel(this);
    lblTutarToplami->setObjectName(u"lblTutarToplami"_s);
    lblTutarToplami->setToolTip(u"Tutar"_s);
    auto *altBilgi = new QHBoxLayout;
    altBilgi->setContentsMargins(6, 2, 6, 2);
    altBilgi->addWidget(lblSiparisSayisi);
    altBilgi->addStretch();
    altBilgi->addWidget(lblTutarToplami);

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->addWidget(pnlSiparisOnay);
    dikey->addWidget(grdSiparisOnay, 1);
    dikey->addLayout(altBilgi);
    altBilgiYaz();

    connect(btnSiparisAc, &QPushButton::clicked, this, &SiparisOnaySayfasi::btnSiparisAcClick);
    connect(btnYenile, &QPushButton::clicked, this, &SiparisOnaySayfasi::btnYenileClick);
    connect(btnKilit, &QPushButton::clicked, this, &SiparisOnaySayfasi::btnKilitClick);
    // The clicked index is not passed on: the mouse press has already made that cell current, and
    // opening works on the current row.
    connect(grdSiparisOnay, &QTableView::doubleClicked, this, [this] { btnSiparisAcClick(); });
    connect(HataGster1, &QAction::triggered, this, &SiparisOnaySayfasi::HataGster1Click);
}

SiparisOnaySayfasi::~SiparisOnaySayfasi() = default;

void SiparisOnaySayfasi::setSesCalici(std::function<void()> cal)
{
    // An empty function brings back the built-in sound, so m_sesCal stays callable.
    m_sesCal = cal ? std::move(cal) : std::function<void()>([this] { m_ses->cal(); });
}

void SiparisOnaySayfasi::sesYukle()
{
    m_ses->yukle();
}

// Gives the row of the current cell, or -1 when there is none; the button handlers rely on -1 to
// do nothing on an empty list.
int SiparisOnaySayfasi::gecerliSatir() const
{
    const QModelIndex i = grdSiparisOnay->currentIndex();
    return i.isValid() && i.row() < m_model->rowCount() ? i.row() : -1;
}

void SiparisOnaySayfasi::setGecerliSatir(int satir)
{
    if (satir < 0 || satir >= m_model->rowCount())
        return;
    // Keeps the user's column, which the keyboard search depends on; without a current cell it
    // falls back to the order number.
    const int sutun = grdSiparisOnay->currentIndex().isValid() ? grdSiparisOnay->currentIndex().column()
                                                               : int(SiparisOnayModeli::SiparisNo);
    grdSiparisOnay->setCurrentIndex(m_model->index(satir, sutun));
    grdSiparisOnay->scrollTo(m_model->index(satir, sutun));
}

// Null and missing fields both come back as empty text, so callers can compare codes without a
// null check.
QString SiparisOnaySayfasi::alan(int satir, const QString &ad) const
{
    const QVariant v = m_model->deger(satir, ad);
    return v.isNull() ? QString() : v.toString();
}

// Not tied to the model's signals, so it has to be called after each load.
void SiparisOnaySayfasi::altBilgiYaz()
{
    lblSiparisSayisi->setText(QString::number(m_model->rowCount()));
    lblTutarToplami->setText(BicimDeseni::bicimle(m_model->tutarToplami(), kToplamBicimi));
}

void SiparisOnaySayfasi::RefreshApprovalMonitor()
{
    // Row, order number and column are noted before the load, because the model reset clears the
    // current cell. The order number identifies the order, as its row may differ in the new
    // result.
    const int onceki = gecerliSatir();
    const QString oncekiNo = onceki >= 0 ? alan(onceki, u"siparis_no"_s) : QString();
    const int sutun = grdSiparisOnay->currentIndex().column();
    try {
        // The result is read completely before the model is touched, so an error here leaves the
        // old rows in place.
        BekleyenSiparisler s = BekleyenSiparisleriOku(m_baglanti, chkKilit->isChecked());
        m_model->yukle(std::move(s));
        if (!m_sutunlarAyarlandi && m_model->rowCount() > 0) {
            // Once, on the first rows: later the user's own widths stay.
            grdSiparisOnay->resizeColumnsToContents();
            m_sutunlarAyarlandi = true;
        }
    } catch (...) {
        // The refresh runs every minute without anyone asking for it: its errors are swallowed
        // without a message, and the grid keeps what it showed before.
        return;
    }
    // Falls back to the first row if the earlier order is gone. If order 1042 was on row 3 and now
    // stands on row 5, row 5 becomes current; an empty list gives -1 and sets nothing. Should a
    // number occur twice, the last match wins.
    int satir = m_model->rowCount() > 0 ? 0 : -1;
    for (int r = 0; !oncekiNo.isEmpty() && r < m_model->rowCount(); ++r)
        if (alan(r, u"siparis_no"_s) == oncekiNo)
            satir = r;
    if (satir >= 0)
        grdSiparisOnay->setCurrentIndex(
            m_model->index(satir, sutun >= 0 ? sutun : int(SiparisOnayModeli::SiparisNo)));
    altBilgiYaz();
    // Comes after the restore and can override it: unless the user is looking at the list, it
    // moves to the last row.
    AnnounceWaitingOrders();
}

void SiparisOnaySayfasi::showEvent(QShowEvent *olay)
{
    QWidget::showEvent(olay);
    // exchange returns the old flag while setting it, so the first showing loads the list and
    // later ones leave it to the timer and the user.
    if (std::exchange(m_gosterildi, true))
        return;
    RefreshApprovalMonitor();
}

void SiparisOnaySayfasi::AnnounceWaitingOrders()
{
    // An unset callback counts as "not in front" or "not active", so without a host the orders are
    // announced.
    const bool onde = m_monitorOnde && m_monitorOnde();
    const bool aktif = m_programAktif && m_programAktif();
    if (onde && aktif)
        return; // the user is looking at the list already
    const int adet = m_model->rowCount();
    if (adet == 0)
        return;
    // With 7 rows, row 6 becomes current, and the alert carries that row's customer code and name
    // plus the count "7". This repeats at each refresh while orders wait and the user is
    // elsewhere.
    const int son = adet - 1;
    setGecerliSatir(son);
    if (chkSes->isChecked() && m_sesCal)
        m_sesCal();
    if (chkMesaj->isChecked() && m_uyari)
        m_uyari(alan(son, u"cari_kodu"_s) + u" "_s + alan(son, u"cari_isim"_s), QString::number(adet));
}

void SiparisOnaySayfasi::btnSiparisAcClick()
{
    // The whole of siparisAc is wrapped, so its warning appears under the same conditions as the
    // detail window; without the callback it runs directly.
    if (m_karartmadan)
        m_karartmadan([this] { siparisAc(); });
    else
        siparisAc();
}

void SiparisOnaySayfasi::siparisAc()
{
    const int satir = gecerliSatir();
    if (satir < 0)
        return;
    // Checks the flag as last loaded, without asking the database again. Anything but "H" is
    // refused, including a null flag, which reads as empty text.
    if (alan(satir, u"kilitli"_s) != u"H"_s) {
        UyariGoster(u"Sipariş Kilitlenmiş işlem yapamazsınız..."_s, 1);
        return;
    }
    if (m_siparisAc)
        m_siparisAc(m_model->deger(satir, u"siparis_no"_s).toInt());
    // The callback returns no result, so the list is read again whether or not the order changed.
    // After this, satir may belong to another order.
    RefreshApprovalMonitor();
}

void SiparisOnaySayfasi::btnKilitClick()
{
    const int satir = gecerliSatir();
    if (satir < 0)
        return;
    // Locked and unlocked orders both get here; the window receives the flag as the grid holds it.
    // The list is read again only if the window was accepted.
    TfrmSiparisKilit pencere(m_baglanti, m_kullanici.PlasiyerKodu, alan(satir, u"kilitli"_s),
                             alan(satir, u"siparis_no"_s), alan(satir, u"KILIT_ACIKLAMA"_s), this);
    if (ModalGoster(&pencere) == QDialog::Accepted)
        RefreshApprovalMonitor();
}

void SiparisOnaySayfasi::HataGster1Click()
{
    const int satir = gecerliSatir();
    // Orders in any state but "X" are passed over without a message, since the action is also
    // offered on their rows.
    if (satir < 0 || alan(satir, u"ONAYLANMIS"_s) != u"X"_s)
        return;
    TfrmHataAciklama pencere(m_baglanti, m_model->deger(satir, u"siparis_no"_s).toInt(),
                             alan(satir, u"HATAACK"_s), this);
    if (ModalGoster(&pencere) == QDialog::Accepted)
        RefreshApprovalMonitor();
}
