#pragma once

#include <QString>

class Baglanti;
class TProgramUser;

// The basket writes of adding to the basket.
namespace SiparisEkleYazici {
struct SepetSatiri
{
    QString stokKodu;
    double miktar = 0;
    double cepIsk = 0;
    QString spNot;
    double ozelFiyat = 0;
    // The scanner: miktar is added to the line's quantity in the same statement and the line's
    // discount, note and agreed price stay (no increment is lost when two terminals add at once).
    bool miktarEkle = false;
};

struct YazimSonucu
{
    int inckeyno = 0;
    bool yeni = false; // inserted (also when the line was sent or deleted meanwhile)
    double miktar = 0; // the line's quantity after the write
};

// Writes the current customer's line for the stock in one atomic step (ap_SepetKaydet): updated
// when the customer has it, from whatever owner (it passes to this user), inserted otherwise, so
// a line sent or deleted while the window was open is inserted again and two terminals adding at
// once end with one line.
YazimSonucu SepeteYaz(Baglanti &baglanti, const TProgramUser &kullanici, const SepetSatiri &satir);

// Takes an order's open balance back into the basket and records the balance as cancelled, both
// in one transaction (ap_SiparisBakiyeSepeteEkle). False, with nothing written, when the stock is
// already in the customer's basket.
bool SiparisBakiyesiniEkle(Baglanti &baglanti, const TProgramUser &kullanici, const QString &stokKodu,
                           const QString &fisNo, double kalanMiktar);
} // namespace SiparisEkleYazici
