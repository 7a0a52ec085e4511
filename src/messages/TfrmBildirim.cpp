/*
 * Shows one notification, a text or a picture, in a frameless window that stays on top and closes
 * at a click. The caller sets the message fields, the picture and gosterimKaydet before showing
 * it, because the first showEvent lays the window out from them through FormShow. The ways of
 * closing meet in FormClose, which acts once, reports the showing through the callback and keeps
 * its error for kayitHatasi.
 */
#include "TfrmBildirim.h"

#include "config/TProperties.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The background picture of a text message.
QPixmap arkaplanResmi()
{
    // A new pixmap's content is undefined until painted, so the gradient fills the whole
    // rectangle.
    QPixmap p(TfrmBildirim::VarsayilanGenislik, TfrmBildirim::VarsayilanYukseklik);
    QPainter boya(&p);
    QLinearGradient g(0, 0, 0, p.height());
    g.setColorAt(0, QColor(0xfb, 0xfb, 0xfb));
    g.setColorAt(1, QColor(0xd8, 0xdd, 0xe6));
    boya.fillRect(p.rect(), g);
    return p;
}

} // namespace

TfrmBildirim::TfrmBildirim(const TProperties &ayarlar, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_ayarlar(ayarlar)
{
    setObjectName(u"TfrmBildirim"_s);
    resize(VarsayilanGenislik, VarsayilanYukseklik);

    imgResim = new QLabel(this);
    imgResim->setObjectName(u"imgResim"_s);
    imgResim->setScaledContents(true);
    // The picture and the text panel both start hidden; FormShow reveals the one that matches
    // fTip.
    imgResim->hide();

    Panel2 = new QWidget(this);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->hide();
    auto *katlar = new QStackedLayout(Panel2);
    // StackAll keeps both layers visible, so the text lies over the background picture instead of
    // replacing it.
    katlar->setStackingMode(QStackedLayout::StackAll);
    ImageForm = new QLabel(Panel2);
    ImageForm->setObjectName(u"ImageForm"_s);
    ImageForm->setScaledContents(true);
    ImageForm->setPixmap(arkaplanResmi());
    auto *icerik = new QWidget(Panel2);
    icerik->setObjectName(u"pnlIcerik"_s);
    auto *dikey = new QVBoxLayout(icerik);
    dikey->setContentsMargins(0, 0, 0, 0);
    lblCompany = new QLabel(icerik);
    lblCompany->setObjectName(u"lblCompany"_s);
    lblCompany->setAlignment(Qt::AlignCenter);
    lblCompany->setMinimumHeight(30);
    lblCompany->setStyleSheet(u"QLabel { color: white; background: #c8102e; font-weight: bold; }"_s);
    lblCompany->hide();
    lblMesaj = new QLabel(icerik);
    lblMesaj->setObjectName(u"lblMesaj"_s);
    lblMesaj->setAlignment(Qt::AlignCenter);
    lblMesaj->setWordWrap(true);
    lblMesaj->setMargin(12);
    dikey->addWidget(lblCompany);
    dikey->addWidget(lblMesaj, 1);
    katlar->addWidget(ImageForm);
    katlar->addWidget(icerik);
    // The current widget is raised to the front; otherwise the background would cover the text.
    katlar->setCurrentWidget(icerik);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(imgResim);
    duzen->addWidget(Panel2);

    // A click on the picture, the panel or a text closes the window as a click on it does.
    for (QWidget *w : {static_cast<QWidget *>(imgResim), Panel2, static_cast<QWidget *>(ImageForm), icerik,
                       static_cast<QWidget *>(lblCompany), static_cast<QWidget *>(lblMesaj)})
        w->installEventFilter(this);

    // done() (accept, reject, Esc) closes as well as close() does.
    connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

void TfrmBildirim::setResim(const QByteArray &png)
{
    // Data that cannot be read as PNG leaves a null image, for which FormShow falls back to a
    // fixed size.
    m_resim = QImage::fromData(png, "PNG");
}

void TfrmBildirim::showEvent(QShowEvent *olay)
{
    // A window can receive further show events, for instance when it is shown again after hiding;
    // content and position are set at the first only.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
    QDialog::showEvent(olay);
}

void TfrmBildirim::FormShow()
{
    setWindowTitle(m_ayarlar.Company);
    if (fTip == QLatin1String("M")) {
        Panel2->show();
        lblCompany->show();
        lblCompany->setText(m_ayarlar.MesajBaslik);
        lblMesaj->setText(fMesaj);
    } else if (fTip == QLatin1String("R")) {
        imgResim->show();
        if (!m_resim.isNull()) {
            imgResim->setPixmap(QPixmap::fromImage(m_resim));
            // The window takes the picture's own size, so the scaled label shows it undistorted.
            setFixedSize(m_resim.size());
        } else {
            setFixedSize(ResimsizGenislik, ResimsizYukseklik);
        }
    }
    // The controls shown above take their places now, not at the next turn of the event loop.
    layout()->activate();
    // Comes last because centring uses the size set above.
    ortala();
}

void TfrmBildirim::ortala()
{
    if (QScreen *ekran = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        // The available area leaves out task bars. On one of 1920 x 1040 at the origin, a 300 x
        // 200 window is moved to (810, 420).
        r.moveCenter(ekran->availableGeometry().center());
        move(r.topLeft());
    }
}

void TfrmBildirim::FormClose()
{
    // One closing can arrive here several times: from closeEvent, from the finished signal and
    // from MesajServisi::MesajGoster. The flag lets the showing be recorded once.
    if (m_kapandi)
        return;
    m_kapandi = true;
    // Only periodic messages are recorded; a start-up message ends here.
    if (fYeri != QLatin1String("P") || !gosterimKaydet)
        return;
    try {
        gosterimKaydet(finckeyno, fIslem);
    } catch (...) {
        // An exception must not travel through Qt's event and signal handling, so it is stored for
        // the caller to rethrow.
        m_kayitHatasi = std::current_exception();
    }
}

void TfrmBildirim::closeEvent(QCloseEvent *olay)
{
    FormClose();
    QDialog::closeEvent(olay);
}

void TfrmBildirim::mousePressEvent(QMouseEvent *)
{
    accept();
}

bool TfrmBildirim::eventFilter(QObject *nesne, QEvent *olay)
{
    // Returning true consumes the press, so the child under the pointer does not handle it as
    // well. Other events take their normal way.
    if (olay->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}
