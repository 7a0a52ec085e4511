#pragma once

#include <QList>
#include <QString>

class Baglanti;

// One delivery place of rdoSevkiyatYeri. The value is the branch code's text followed directly
// by the warehouse code's text (as the program has always shown it); the branch code travels as
// a field of its own, because the value cannot be split again once the branch code has two
// digits ("123" is branch 12 warehouse 3 or branch 1 warehouse 23).
struct SevkiyatYeri
{
    QString baslik;   // SUBE_ADI
    QString deger;    // SUBE_KODU text + DEPO_KODU text
    int depoKodu = 0; // the tag
    QString subeKodu; // the branch code the order is sent with

    bool operator==(const SevkiyatYeri &) const = default;
};

// LoadShipmentPlaces: the branches of TB_SUBELER with several branches, otherwise the one of
// TB_AYARLAR, one item per row in the order the server gives them.
QList<SevkiyatYeri> LoadShipmentPlaces(Baglanti &baglanti, bool cokluSube);
