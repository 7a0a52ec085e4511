#pragma once

#include <QString>

class Baglanti;

// Where the electronic documents and the shipments of the ERP's invoices are looked at: the
// e-invoice viewer and the carrier's tracking site (base addresses of the distributor's settings)
// and the distributor's customer number at the carrier. Every value put into an address is
// percent-encoded on its own, and only http/https addresses are ever opened.
struct BelgeAdresleri
{
    QString eBelge;       // base address of the e-invoice viewer
    QString kargoTakip;   // base address of the carrier's tracking site
    QString kargoMusteri; // the distributor's customer number at the carrier

    // The settings row; a server without these settings gives empty addresses (nothing opens).
    static BelgeAdresleri Oku(Baglanti &baglanti);

    // base + "/home/index?MusteriId=" + MusteriID + "&uuid=" + UUID + "&Tip=" + TIP.
    static QString EBelgeAdresi(const QString &taban, const QString &musteriId, const QString &uuid,
                                const QString &tip);
    // base + "/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=" + the last 6 characters of the
    // document number + "&musterino=" + the customer number at the carrier.
    static QString KargoTakipAdresi(const QString &taban, const QString &belgeNo, const QString &musteriNo);

    // Opens an address in the system browser; false (nothing opened) unless it is an absolute
    // http/https address with a host.
    static bool Ac(const QString &adres);
};
