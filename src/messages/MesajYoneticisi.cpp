/*
 * Runs the main window's messages on three timers borrowed from the shell, which must outlive this
 * object. The constructor sets their periods and connects them but starts none. The two pop-up
 * timers share periyodik and its m_gosteriliyor flag, the ticker's tick goes on to m_akis, and
 * clicks on desktop alerts are passed on as uyariTiklandi.
 */
#include "MesajYoneticisi.h"

#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "ui/TMarquee.h"
#include "ui/TMasaustuUyari.h"

#include <exception>
#include <QApplication>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MesajYoneticisi::MesajYoneticisi(TOturum &oturum, QTimer &tmrReklam, QTimer &tmrReklam2,
                                 QTimer &tmrYuruyenYazi, QWidget *ledHaber, const Araliklar &araliklar,
                                 QObject *parent)
    : QObject(parent), m_servis(oturum.modul().dbSirket(), oturum.kullanici(), oturum.ayarlar()),
      m_akis(m_servis), m_tmrReklam(tmrReklam), m_tmrReklam2(tmrReklam2), m_tmrYuruyenYazi(tmrYuruyenYazi)
{
    m_tmrReklam.setInterval(araliklar.reklamMs);
    m_tmrReklam2.setInterval(araliklar.reklam2Ms);
    m_tmrYuruyenYazi.setInterval(araliklar.yuruyenYaziMs);
    connect(&m_tmrReklam, &QTimer::timeout, this, &MesajYoneticisi::tmrReklamTimer);
    connect(&m_tmrReklam2, &QTimer::timeout, this, &MesajYoneticisi::tmrReklam2Timer);
    connect(&m_tmrYuruyenYazi, &QTimer::timeout, this, &MesajYoneticisi::tmrYuruyenYaziTimer);

    if (ledHaber) {
        m_marquee = new TMarquee(ledHaber);
        m_marquee->setObjectName(u"MarqueeStatus"_s);
        QLayout *duzen = ledHaber->layout();
        // A widget holds only one layout, so one already on the panel is reused.
        if (!duzen) {
            duzen = new QVBoxLayout(ledHaber);
            duzen->setContentsMargins(0, 0, 0, 0);
        }
        duzen->addWidget(m_marquee);
    }
    // A QPixmap needs a GUI application; under a plain QCoreApplication the picture stays null.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        m_uyariResmi = yerlesikUyariResmi();
}

// The resources of a static library are registered by hand.
static void mesajKaynaklariniKaydet()
{
    // The static local makes the registration run once, however often the picture is asked for.
    static const bool kayitli = [] {
        Q_INIT_RESOURCE(mesajlar);
        return true;
    }();
    Q_UNUSED(kayitli);
}

QPixmap MesajYoneticisi::yerlesikUyariResmi()
{
    mesajKaynaklariniKaydet();
    return QPixmap(u":/uyari_png"_s);
}

MesajYoneticisi::~MesajYoneticisi() = default;

void MesajYoneticisi::AcilisMesajiGoster()
{
    m_servis.AcilisMesajiGoster(m_pencere);
}

void MesajYoneticisi::periyodik(QTimer &zamanlayici, MesajServisi::Kaynak kaynak)
{
    // The message's modal loop still delivers timer events, so a running timer could tick again
    // under its own open window. Starting it anew afterwards gives a full period: with 405 s, a
    // message left open for 60 s puts the next tick 465 s after this one.
    zamanlayici.stop();
    // The other timer's notification is still on screen (its window is modal, so this tick runs
    // in its event loop): one notification at a time, the next tick tries again.
    if (m_gosteriliyor) {
        zamanlayici.start();
        return;
    }
    m_gosteriliyor = true;
    try {
        m_servis.MesajGoster(kaynak, m_pencere);
    } catch (const std::exception &) {
        // Swallowed on purpose (see the header).
    }
    // Reached after a swallowed error too; a flag left set would hold back both timers' messages
    // from then on.
    m_gosteriliyor = false;
    zamanlayici.start();
}

void MesajYoneticisi::tmrReklamTimer()
{
    periyodik(m_tmrReklam, MesajServisi::Kaynak::Reklam);
}

void MesajYoneticisi::tmrReklam2Timer()
{
    periyodik(m_tmrReklam2, MesajServisi::Kaynak::Reklam2);
}

void MesajYoneticisi::tmrYuruyenYaziTimer()
{
    // Null when no ledHaber was given, or once the panel has been destroyed together with its
    // ticker.
    if (m_marquee)
        m_akis.tmrYuruyenYaziTimer(m_tmrYuruyenYazi, *m_marquee);
}

TMasaustuUyari *MesajYoneticisi::PopupMessage(const QString &mesaj, const QString &sayi)
{
    // A sayi of "3" gives the header "Uyari (3)". The alert frees itself, so the caller must not
    // delete the returned pointer.
    auto *uyari = new TMasaustuUyari(u"%1 (%2)"_s.arg(u"Uyari"_s, sayi), mesaj, m_uyariResmi);
    connect(uyari, &TMasaustuUyari::tiklandi, this, &MesajYoneticisi::uyariTiklandi);
    uyari->goster();
    return uyari;
}
