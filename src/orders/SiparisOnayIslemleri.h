#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Baglanti;

// What the approval monitor reads and writes, apart from its widgets.

// The waiting orders of every customer as ap_BekleyenSiparis returns them.
struct BekleyenSiparisler
{
    QSqlRecord alanlar;
    QList<QList<QVariant>> satirlar;
};

// "EXEC ap_BekleyenSiparis :KILIT": KILIT "H" when locked orders are to stay out ("Kilitliler
// Gelmesin"), otherwise null (locked and unlocked orders). Errors propagate.
BekleyenSiparisler BekleyenSiparisleriOku(Baglanti &baglanti, bool kilitlilerGelmesin);

// "Tekrar Dene" of the order error view: puts an order whose transfer failed ('X') back to
// waiting ('H') so that it can be transferred again. Only an order still in 'X' is touched: one
// that was transferred or deleted meanwhile must not become transferable a second time. False
// when nothing was changed.
bool SiparisTekrarDene(Baglanti &baglanti, int siparisNo);

// The message shown when the order is no longer in the state the monitor showed.
QString SiparisDegismisMesaji();
