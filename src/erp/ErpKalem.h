#pragma once

#include <array>
#include <QDateTime>
#include <QString>

// One line of an ERP document. A new line starts with the stock card's VAT rate and price (with
// condition pricing: the condition's price, payment days and due date); the callers set the rest.
struct ErpKalem
{
    QString stokKodu;
    double miktar = 0;
    double brutFiyat = 0;
    double netFiyat = 0; // 0: the ERP computes it from the gross price and the discounts
    double kdvOrani = 0;
    std::array<double, 6> iskonto{}; // discounts 1 to 6, in percent
    int depoKodu = 0;
    QString aciklama;       // line note
    QString siparisNo;      // the order a waybill line delivers
    int siparisKalemNo = 0; // that order's line key
    int odemeGunu = 0;
    QDateTime vadeTarihi;
    QString projeKodu;
    // The three further value fields: the price the line started from (1 and 2) and its
    // reference price (3).
    double deger1 = 0;
    double deger2 = 0;
    double deger3 = 0;
};
