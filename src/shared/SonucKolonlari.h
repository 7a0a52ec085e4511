#pragma once

#include "shared/SonucKolonu.h"

#include <QList>

class TProperties;

// The columns of the result grid grdAramaView in view order, as designed: all start hidden
// except "Alım / Sepet"; the column profile and the company variants show them.
class SonucKolonlari
{
public:
    // The stock-status, balance and discount captions come from the configuration when given
    // (after login the settings routine sets them again by name).
    static QList<SonucKolonu> varsayilan(const TProperties *ayarlar = nullptr);

    // The display pattern of the money columns; one company variant writes euro instead.
    static QString tlDeseni();
};
