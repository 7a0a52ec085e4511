#pragma once

#include "erp/ErpIslemleri.h"
#include "orders/IrsaliyeKalemi.h"

#include <array>
#include <functional>
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class Baglanti;
class TOturum;
class TProgramUser;
class TProperties;

// The rules of the order-merging window ("Sipariş Birleştirme"): the open lines of a customer's ERP orders,
// and one sales waybill in the ERP from the selected ones.
//
// The waybill is written through the ERP layer in one ERP transaction (the document's save); the company-side
// work of the run (temporary order rows, closed balance operations) is one company transaction committed
// right after the save. When that commit fails, the user is told that the waybill exists and under which
// number. Errors after the confirmation are thrown as ErpHatasi "Netsis Uyari Mesajı: …" for the
// application's handler.
class IrsaliyeOlusturma
{
public:
    enum class Sonuc
    {
        Durdu,          // a caution was shown, or the answer was no: nothing else happens
        SiparisNoOdak,  // focus "Sipariş No"
        CariKoduOdak,   // focus "Cari Kodu"
        IrsaliyeNoOdak, // "İrsaliye No" is neither empty nor 15 characters: focus
                        // it
        SubeOdak,       // the branch is not a number
        KernelYok,      // no ERP kernel: the action ended after its message
        Olusturuldu,    // the waybill is saved (and printed when asked)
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
        // Opens the ERP connection when it is not connected (NetsisBaglan); when empty the connection is
        // opened with its own settings.
        std::function<void()> netsisBaglan = {};
        // Called right after the waybill is saved, before the company transaction is committed.
        std::function<void()> belgeKaydedildi = {};
        // When not empty the waybill (ERP print or control sheet) goes to this PDF file instead of a printer.
        QString basimDosyasi = {};
    };

    // The window's fields the actions read.
    struct Girdi
    {
        QString siparisNo;            // "Sipariş No": an ERP order number
        QString cariKodu;             // "Cari Kodu"
        QString subeKodu;             // "Şube Kodu" as the drop-down shows it
        bool bakiyeIslemleri = false; // "Sipariş Bakiye İşlemlerindekini getir"
        QString irsaliyeNo;           // "İrsaliye No"; receives the number taken from the series
        QDate tarih;                  // "Tarih"
        bool basim = false;           // "Basım"
        QString seri;                 // the one-letter series
    };

    explicit IrsaliyeOlusturma(Ortam ortam);
    // The session's connections (the ERP connection as ErpBaglantisi gives it, opened through NetsisBaglan),
    // settings and user.
    static Ortam OturumOrtami(TOturum &oturum);
    const TProperties &ayarlar() const { return m_ortam.ayarlar; }
    Baglanti &sirketBaglantisi() const { return m_ortam.sirket; }

    // The branches of the drop-down, the one to select first.
    QStringList Subeler() const;
    // The customer of an ERP customer order number; empty when there is none.
    QString SiparisCarisi(const QString &siparisNo) const;
    // Reads the customer card (condition code set, representative); false when there is none.
    bool CariYukle(const QString &cariKodu);
    bool cariKosullu() const { return m_isKosul; }
    const QString &cariPlasiyerKodu() const { return m_plasiyerKodu; }

    // "Stokları Getir": closes the list, then reads the open lines by order number, by customer, or from the
    // balance operations, and the order's extra notes. CariKoduOdak when both fields are empty, Durdu
    // otherwise.
    Sonuc FetchOpenOrderLines(const Girdi &g);
    void ListeKapat();
    bool listeAcik() const { return m_listeAcik; }
    const QList<IrsaliyeKalemi> &kalemler() const { return m_kalemler; }
    // ACIK1 … ACIK14 of the first line's order, when found.
    bool notlarVar() const { return m_notlarVar; }
    const std::array<QString, 14> &notlar() const { return m_notlar; }

    // The sum of NETTUTAR over the rows, and the label text with it ("0.00" in the locale).
    double SecilenlerinTutari(const QList<int> &satirlar) const;
    static QString SecimMetni(double tutar);

    // "İrsaliye Oluştur" for the selected rows (positions in kalemler(), in selection order).
    Sonuc CreateWaybill(Girdi &g, const QList<int> &secilenler);

    // The control sheet of a saved waybill; false (after its caution) when there is none.
    bool PrintWaybillControlSheet(const QString &irsaliyeNo, const QString &cariKodu);

private:
    void uyari(const QString &metin, int tur) const;
    bool onay(const QString &metin) const;
    void erpAc() const;
    void notlariOku(Baglanti &db, const IrsaliyeKalemi &ilk);
    void kalanlariDenetle(const QList<const IrsaliyeKalemi *> &teslim) const;
    void geciciSatirSil(const IrsaliyeKalemi &k) const;
    void bakiyeIslemKapat(const IrsaliyeKalemi &k, QSet<qint64> &kapatilan) const;

    Ortam m_ortam;
    bool m_isKosul = false;
    QString m_plasiyerKodu;
    bool m_listeAcik = false;
    QList<IrsaliyeKalemi> m_kalemler;
    bool m_bakiyeListesi = false; // the list came from the balance operations
    bool m_notlarVar = false;
    std::array<QString, 14> m_notlar;
};
