#pragma once

#include "ui/MesajYanitlayici.h"

// The responder of the switch --test-iletileri: every message and question is written to
// standard error ("UYARI <kind>: <text>", "ONAY: <text>", answered "Hayır", and the system
// message box as "KUTU <caption>: <text>"), so that a test can read what a real process said.
// Other modal windows run as usual.
class KonsolYanitlayici : public MesajYanitlayici
{
public:
    void uyari(const QString &metin, int tur) override;
    bool onay(const QString &metin) override;
    int modal(QDialog *pencere) override;

    // One line on standard error, flushed at once.
    static void yaz(const QString &satir);
};
