#pragma once

#include <QString>

class Baglanti;
class TProperties;

// The two customer warnings of the main window, shown at login, after a change of customer and
// (the overdue one) during order submission. Both only inform; neither stops anything.

// VadeKontrol: with the overdue warning on and an overdue debt above the lower limit, the
// amount and the server's text (caution). True when the warning was shown.
bool VadeKontrol(Baglanti &baglanti, const TProperties &ayarlar, const QString &cariKod);

// CekSenetUyari: with the warning on, the kind of the first cheque or bill due today (caution).
// True when the warning was shown.
bool CekSenetUyari(Baglanti &baglanti, const TProperties &ayarlar, const QString &cariKod);
