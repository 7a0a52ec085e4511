#pragma once

#include <array>
#include <QDateTime>
#include <QString>

// One open line of an ERP customer order, as the waybill window lists it.
struct IrsaliyeKalemi
{
    QDateTime belgeTarihi;  // STHAR_TARIH
    QString fisNo;          // FISNO: the ERP order number
    int siparisKalemNo = 0; // STRA_SIPKONT
    QDateTime teslimTarihi; // STHAR_TESTAR
    QString stokKodu, stokAdi;
    double miktar = 0;          // STHAR_GCMIK
    double teslimMiktar = 0;    // TESLIMMIK: delivered so far
    double kalanMiktar = 0;     // KALANMIK
    double stokBakiye = 0;      // BAKIYE
    double kesilecekMiktar = 0; // KESILECEKMIK: the smaller of the remaining quantity and the balance
    double brutFiyat = 0;       // STHAR_BF
    double netFiyat = 0;        // STHAR_NF
    qint64 inckeyno = 0;        // INCKEYNO: the ERP line's key
    QString teslimCariKodu;     // STHAR_CARIKOD
    QString kosulKodu;          // KOSULKODU
    QString aciklama;           // ACIKLAMA of the header: the client's order number
    // The six discounts as the grid shows them (İsk 1 is STHAR_SATISK × 100000, as read)…
    std::array<double, 6> iskontoGosterim{};
    // …and the rate the ERP line carries (STHAR_SATISK itself for discount 1).
    std::array<double, 6> iskonto{};
    int depoKodu = 0;
    qint64 bakiyeIslemNo = 0; // INC_KEY_NO: the balance-operation row; 0 without one
    double netTutar = 0;      // NETTUTAR = KALANMIK × STHAR_NF
    QString ekAlan1;          // EKALAN1
    QDateTime vadeTarihi;     // VADE_TARIHI
    int odemeGunu = 0;        // STHAR_ODEGUN
    QString cariKodu;         // CARI_KODU of the header
};
