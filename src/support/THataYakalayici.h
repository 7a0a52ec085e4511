#pragma once

#include "HataYakalamaBaglami.h"

#include <deque>
#include <exception>
#include <functional>
#include <QString>

class QObject;

// The application-wide error handler. The main window creates one at start-up, fills its hooks
// and installs it; every error no routine handles itself ends here (through TUygulama::notify
// or HataYakalayarakCalistir).
class THataYakalayici
{
public:
    explicit THataYakalayici(HataYakalamaBaglami baglam);
    ~THataYakalayici();
    THataYakalayici(const THataYakalayici &) = delete;
    THataYakalayici &operator=(const THataYakalayici &) = delete;

    // A lost connection is repaired and the user told that the last action did not complete;
    // any other error is logged and shown in the error window. Never throws.
    void HataYakala(const QString &gonderenSinifi, std::exception_ptr hata);

    QString logDosyasi() const;
    // The error's line in the log beside the executable; also for errors that end the program
    // before a handler is installed (the installation files at start-up).
    void logaYaz(const QString &aktifPencere, const QString &sinif, const QString &mesaj) const;

    // The handler in force, or nullptr. Installing replaces the previous one; the caller keeps
    // ownership. A handler being destroyed uninstalls itself.
    static THataYakalayici *etkin();
    static void kur(THataYakalayici *yakalayici);

    // Shown after a silent reconnection: the action the error interrupted was not completed.
    static QString baglantiYenilendiMetni();

private:
    struct Pencere
    {
        QString gonderen;
        QString sinif;
        QString aciklama;
    };

    void pencereGoster(const Pencere &p);
    QStringList gizliler() const;

    HataYakalamaBaglami m_baglam;
    std::deque<Pencere> m_bekleyenler;
    bool m_pencereAcik = false;
    bool m_programKapaniyor = false;
};

// Hands an escaped error to the installed handler. Safe from any thread: from another thread
// the error is handed over to the user-interface thread.
void HataYakala(QObject *sender, std::exception_ptr hata);

// Runs one entry point that lies outside the event loop, handing any error to HataYakala.
// True when it ran without an error.
bool HataYakalayarakCalistir(QObject *sender, const std::function<void()> &is);
