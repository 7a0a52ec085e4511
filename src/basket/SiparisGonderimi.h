#pragma once

#include "basket/SevkiyatYerleri.h"
#include "basket/TfrmSiparisBilgi.h"

#include <functional>
#include <optional>
#include <QString>
#include <QUrl>

class Baglanti;
class SepetSayfasi;
class TProperties;
class TProgramUser;

// Order submission ("Sipariş Gönder", actHemenSiparis): the checks of the user's right, the order
// and cargo limits, the branch, the customer's lock state and the total, the server's payment
// check, then either a payment request with the redirect to the payment page, or the shipping
// dialog and the order. Nothing is written before the payment check except a pending mark.
class SiparisGonderimi
{
public:
    // What submission needs of the basket page.
    struct Sepet
    {
        std::function<void()> isaretKaydet;   // posts a pending mark of the grid
        std::function<bool()> tumSepet;       // "Tüm Sepet" chosen
        std::function<QString()> siparisNotu; // the note box
        std::function<void()> notuTemizle;    // empties the note box
        std::function<double()> genelToplam;  // the grand total of the marked lines
        std::function<bool()> acikVeDolu;     // the basket is open and has lines
        std::function<void()> yenidenOku;     // reads the basket again
    };

    // What the shell owns.
    struct Kancalar
    {
        // MusteriYukle with the current customer and terminal (rights and lock state).
        std::function<void(const QString &cariKodu, int terminalNo)> musteriYukle;
        // Before the payment request: the payment page's tag set to 1, the online payment tab
        // and its page selected, "Sanal Pos" shown pressed.
        std::function<void()> odemeSayfasinaGec;
        // Opens the payment address: in the default browser when harici, else in the payment
        // page's embedded view.
        std::function<void(int odemeNo, const QUrl &adres, bool harici)> odemeAdresiAc;
        // The selected delivery place (rdoSevkiyatYeri); none when the list is empty.
        std::function<std::optional<SevkiyatYeri>()> sevkiyatYeri;
        // The shipping dialog; by default SiparisBilgiAl.
        std::function<std::optional<SiparisBilgisi>()> siparisBilgiAl;
    };

    enum class Sonuc
    {
        Durdu,                // a check stopped it (its message shown, if it has one)
        OdemeyeYonlendirildi, // a payment request was stored, the payment page opened
        Kaydedildi,           // the order was created
        Kaydedilemedi,        // the order procedure failed; basket and note unchanged
    };

    // The connection is the company connection; settings and user are read at every run.
    SiparisGonderimi(Baglanti &baglanti, const TProperties &ayarlar, TProgramUser &kullanici, Sepet sepet,
                     Kancalar kancalar);
    SiparisGonderimi(const SiparisGonderimi &) = delete;
    SiparisGonderimi &operator=(const SiparisGonderimi &) = delete;

    // The basket page's side of Sepet (the page writes marks at once, so nothing is pending).
    static Sepet sepetSayfasi(SepetSayfasi &sayfa);

    // actHemenSiparis. Errors of the payment check and of the payment request propagate to the
    // general error handling; errors of the order procedure are reported as "Sipariş
    // Kaydedilemedi", but a lost connection propagates to the silent reconnect.
    Sonuc actHemenSiparisExecute();

    // The payment page's address for a payment request.
    static QUrl odemeAdresi(const QString &sanalPosUrl, int odemeNo);

    // The values the order and the payment request are sent with, for the current state.
    SiparisGonderimBilgisi gonderimBilgisi(bool nakliye) const;

private:
    Baglanti &m_baglanti;
    const TProperties &m_ayarlar;
    TProgramUser &m_kullanici;
    Sepet m_sepet;
    Kancalar m_kancalar;
};
