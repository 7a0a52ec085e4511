#pragma once

#include "config/QivHata.h"

// A failing call of the ERP object interface, carrying the ERP's own message. The callers wrap
// it in their texts ("Netsis Uyari Mesajı: …", "Numara Alınamadı. Hata mesaji: …").
class ErpHatasi : public QivHata
{
public:
    explicit ErpHatasi(QString mesaj) : QivHata(std::move(mesaj), QStringLiteral("ENetOpenXError")) {}
};
