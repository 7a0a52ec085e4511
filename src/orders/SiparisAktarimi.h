#pragma once

#include "erp/ErpIslemleri.h"
#include "orders/SiparisAktarimiGirdisi.h"

#include <functional>
#include <QString>

class Baglanti;
class ErpSirket;
class TOturum;
class TProgramUser;
class TProperties;

// The code the ERP gets for a stock: the part before the first "_K" (ABC_K2 → ABC), the code
// itself without one.
QString StripStockSuffix(const QString &stokKodu);

// Condition pricing is on when the branch's sales parameters say so (C_YEDEK16 'E') and the
// customer card has a condition code.
bool IsConditionPricingOn(ErpSirket &sirket, int subeKodu, bool isKosul);

// Writes a waiting order into the ERP as a customer order ("Netsis'e Aktar" of the order detail
// window), marks it transferred, prints the ERP document when asked and offers the waybill.
//
// The order row stays locked in the company transaction from the "still waiting" check until it
// is marked, so two head-office users cannot both write it; the mark requires the order to be
// still waiting. The ERP document is written on the ERP connection. When the ERP already holds
// a customer order for the order (its description is the order number: a transfer whose company
// session ended after the save), the order is marked with that document's number and no second
// one is written. Errors after the confirmation are thrown as ErpHatasi "Netsis Uyari Mesajı: …"
// for the application's handler.
class SiparisAktarimi
{
public:
    enum class Sonuc
    {
        Durdu,         // a caution was shown; the window stays open
        SiparisNoOdak, // "Sipariş No" is neither empty nor 15 characters: focus it, nothing else
        Kapat,         // not transferred (answered no, already transferred, no kernel): close
        Aktarildi,     // transferred: close
    };

    struct Ortam
    {
        Baglanti &sirket; // the company connection
        Baglanti &erp;    // the ERP connection
        const TProperties &ayarlar;
        const TProgramUser &kullanici;
        // Messages and questions; UyariGoster and OnaySor when empty.
        ErpUyari uyari = {};
        std::function<bool(const QString &)> onay = {};
        // Step 1: saves the header's unsaved edits (branch, warehouse) of the window.
        std::function<void()> baslikKaydet = {};
        // The waybill window of the customer's open orders (IsIrsaliye), given the customer code.
        std::function<void(const QString &cariKodu)> irsaliyeAc = {};
        // Called right after the ERP document is saved, before the order is marked (not when an
        // existing document is taken).
        std::function<void()> belgeKaydedildi = {};
        // When not empty the ERP document is printed to this PDF file instead of a printer.
        QString basimDosyasi = {};
    };

    explicit SiparisAktarimi(Ortam ortam);
    // The session's connections (the ERP connection as ErpBaglantisi gives it), settings and user.
    static Ortam OturumOrtami(TOturum &oturum);

    Sonuc TransferOrderToErp(SiparisAktarimiGirdisi &girdi);

private:
    void uyari(const QString &metin, int tur) const;
    bool onay(const QString &metin) const;

    Ortam m_ortam;
};
