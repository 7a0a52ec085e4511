#pragma once

#include "config/QivHata.h"

// A failure of an edited record source: the statement failed (with the driver's text), a field
// name is unknown, or a change could not be written.
class KayitHatasi : public QivHata
{
public:
    explicit KayitHatasi(QString mesaj) : QivHata(std::move(mesaj), QStringLiteral("EDatabaseError")) {}
};
