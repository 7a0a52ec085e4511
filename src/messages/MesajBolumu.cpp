/*
 * Joins the message manager to the work area. olustur hands it the area's timers and ticker panel,
 * then the window and alert picture, and connects both directions: an alert click asks the area
 * for the approval monitor, and the area's alert requests become pop-ups. uygula uses the manager
 * without a check, so olustur must have run before it.
 */
#include "messages/MesajBolumu.h"

#include "db/TDataListeModul.h"
#include "messages/MesajYoneticisi.h"
#include "messages/TfrmIstekSikayet.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

MesajBolumu::MesajBolumu() = default;
MesajBolumu::~MesajBolumu() = default;

void MesajBolumu::olustur(CalismaAlani &alan, TOturum &oturum)
{
    // Destroying the former manager also ends the connections below, as it is their sender or
    // context object; a repeated olustur therefore does not handle a click twice.
    kaldir();
    m_yonetici = std::make_unique<MesajYoneticisi>(
        oturum, alan.denetim<QTimer>(u"tmrReklam"_s), alan.denetim<QTimer>(u"tmrReklam2"_s),
        alan.denetim<QTimer>(u"tmrYuruyenYazi"_s), &alan.denetim<QWidget>(u"ledHaber"_s));
    m_yonetici->setPencere(alan.pencere());
    // The alerts show the main window's alert picture ImageAlert, a picture the window holds
    // without showing it; the built-in one when the window has none of its own.
    auto *resim = alan.pencere()->findChild<QLabel *>(u"ImageAlert"_s);
    // The new label stays in the window under this name, so a later olustur finds it instead of
    // making another.
    if (!resim) {
        resim = new QLabel(alan.pencere());
        resim->setObjectName(u"ImageAlert"_s);
        resim->hide();
        resim->setPixmap(MesajYoneticisi::yerlesikUyariResmi());
    }
    m_yonetici->setUyariResmi(resim->pixmap());
    QObject::connect(m_yonetici.get(), &MesajYoneticisi::uyariTiklandi, &alan,
                     [&alan] { Q_EMIT alan.siparisOnayiIstendi(); });
    QObject::connect(
        &alan, &CalismaAlani::masaustuUyarisiIstendi, m_yonetici.get(),
        [this](const QString &mesaj, const QString &sayi) { m_yonetici->PopupMessage(mesaj, sayi); });
    // btnIstekSikayetClick: a request or suggestion to the distributor.
    QObject::connect(&alan.denetim<QToolButton>(u"btnIstekSikayet"_s), &QToolButton::clicked,
                     m_yonetici.get(), [&alan, &oturum] {
                         TfrmIstekSikayet::Ac(oturum.modul().dbSirket(), oturum.kullanici(), alan.pencere());
                     });
}

void MesajBolumu::kaldir()
{
    m_yonetici.reset();
}

bool MesajBolumu::uygula(BaslangicAdimi adim)
{
    // The other start-up steps need nothing from this part and simply report true.
    if (adim == BaslangicAdimi::GununMesaji)
        m_yonetici->AcilisMesajiGoster();
    return true;
}
