#pragma once

#include "shared/SonucKolonu.h"

#include <QList>
#include <QString>

// The columns of the basket grid grdSepetView in view order, with their built-in captions,
// widths and display patterns (the session sets captions and visibility by name after login).
class SepetKolonlari
{
public:
    static QList<SonucKolonu> varsayilan();
    static QString tutarDeseni() { return QStringLiteral(",0.00;-,0.00"); }
    static QString fiyatDeseni() { return QStringLiteral(",0.000;-,0.000"); }
    static QString miktarDeseni() { return QStringLiteral("#,##0."); }
};
