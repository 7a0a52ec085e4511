#pragma once

#include <QString>

class Baglanti;

// The stock information the add-to-basket window shows: prices, statuses and ordering units for
// the current customer, and the customer's basket line for the stock when there is one. One
// instance serves the session and is refilled for every addition.
class TStokBilgi
{
public:
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    bool Yeni = true;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    int IskontoKisit = 0;
    int KayitNumarasi = 0;
    QString GonderimYeri;
    QString SatirNot;
    QString Uyari;
    double OzelFiyat = 0;

    // ap_StokBilgiGetir for StokKodu and the customer; true when a row came back (otherwise the
    // fields keep their earlier values).
    bool BilgiGetir(Baglanti &baglanti, const QString &cariKod);
    // The customer's basket line for StokKodu, whoever wrote it. From the result list ("liste")
    // an existing line is announced with its writer and quantity before it is edited.
    void SepetKotrol(Baglanti &baglanti, const QString &cariKod);
    // The quantity of this stock still open on the customer's earlier orders.
    double SiparisKontrol(Baglanti &baglanti, const QString &sCariKod) const;
};
