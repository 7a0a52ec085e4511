#pragma once

#include <QString>

class QWidget;
class SonucIzgarasi;
class TOturum;
class TStokBilgi;

// Adds a stock to the current customer's basket, or changes its line there: fetches the stock's
// information, asks the warnings that may stop the addition and opens "Sipariş Ekle". The origin
// is "liste" (result and report grids, balance view) or "sepet" (the basket). True when the basket
// line was written; the caller then re-reads the basket it shows.
bool SiparisEkle(TOturum &oturum, TStokBilgi &bilgi, const QString &sStokkodu, const QString &sGonderimYeri,
                 QWidget *parent = nullptr, const SonucIzgarasi *izgara = nullptr);

// As above for the row of the result grid (origin "liste").
bool SiparisEkle(TOturum &oturum, TStokBilgi &bilgi, const SonucIzgarasi &izgara, int satir,
                 QWidget *parent = nullptr);

// The order balance grid's "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)": the open quantity of
// an order line back into the basket, the balance recorded as cancelled in the same transaction.
// True when the basket changed.
bool SiparisBakiyesiSepeteEkle(TOturum &oturum, const QString &stokKodu, const QString &fisNo,
                               double kalanMiktar);

// The equivalents window's add button: the quantity into the current customer's line for the
// stock. A line the customer has already takes the new quantity in place of the old one and keeps
// its extra discount, note and agreed price; otherwise a new line without them. One atomic write
// (ap_SepetKaydet), as every addition.
void MuadilSepeteEkle(TOturum &oturum, const QString &stokKodu, double miktar);
