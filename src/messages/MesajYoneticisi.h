#pragma once

#include "messages/MesajServisi.h"
#include "messages/YuruyenYaziAkisi.h"
#include "ui/TMarquee.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>

class QTimer;
class QWidget;
class TMasaustuUyari;
class TOturum;

// The periods of the message timers in ms; the ticker's is its first one, each line then sets
// its own. A test may give others.
struct MesajAraliklari
{
    static constexpr int ReklamMs = 405'000;
    static constexpr int Reklam2Ms = 360'000;
    static constexpr int YuruyenYaziMs = 30'000;

    int reklamMs = ReklamMs;
    int reklam2Ms = Reklam2Ms;
    int yuruyenYaziMs = YuruyenYaziMs;
};

// The messages of the main window: the start-up message, the two pop-up message timers, the
// ticker in ledHaber and the desktop alerts. The shell creates one with its timers and panel
// after the session exists; the timers keep their place in the shell (start-up enables them,
// program close disables them).
class MesajYoneticisi : public QObject
{
    Q_OBJECT

public:
    using Araliklar = MesajAraliklari;

    // Sets the timers' periods, connects their ticks and puts the ticker MarqueeStatus into
    // ledHaber (which may be null: then there is no ticker).
    MesajYoneticisi(TOturum &oturum, QTimer &tmrReklam, QTimer &tmrReklam2, QTimer &tmrYuruyenYazi,
                    QWidget *ledHaber, const Araliklar &araliklar = {}, QObject *parent = nullptr);
    ~MesajYoneticisi() override;

    // The start-up message of the day; an error is shown as "Hata : " and its text.
    void AcilisMesajiGoster();

    // A desktop alert, freeing itself: header "Uyari (count)", the message and the alert picture.
    // A click on it emits uyariTiklandi().
    TMasaustuUyari *PopupMessage(const QString &mesaj, const QString &sayi);
    // The alert's picture: the main window's ImageAlert; the built-in alert picture until set.
    void setUyariResmi(const QPixmap &resim) { m_uyariResmi = resim; }
    QPixmap uyariResmi() const { return m_uyariResmi; }
    // The built-in alert picture (the resource uyari_png).
    static QPixmap yerlesikUyariResmi();

    MesajServisi &servis() { return m_servis; }
    YuruyenYaziAkisi &yuruyenYazi() { return m_akis; }
    TMarquee *MarqueeStatus() const { return m_marquee; }

    // The parent of the notification windows (the main window).
    void setPencere(QWidget *pencere) { m_pencere = pencere; }

public Q_SLOTS:
    // Stop the timer, show the message the server offers, restart the timer. Errors are
    // swallowed on purpose: a periodic message must never stop the user's work, and the next
    // tick tries again.
    void tmrReklamTimer();
    void tmrReklam2Timer();
    void tmrYuruyenYaziTimer();

Q_SIGNALS:
    // A desktop alert was clicked: the shell opens the support area's "Sipariş Onay" tab.
    void uyariTiklandi();

private:
    void periyodik(QTimer &zamanlayici, MesajServisi::Kaynak kaynak);

    MesajServisi m_servis;
    YuruyenYaziAkisi m_akis;
    QTimer &m_tmrReklam;
    QTimer &m_tmrReklam2;
    QTimer &m_tmrYuruyenYazi;
    QPointer<TMarquee> m_marquee;
    QPointer<QWidget> m_pencere;
    QPixmap m_uyariResmi;
    bool m_gosteriliyor = false;
};
