#pragma once

#include "db/Sorgu.h"
#include "erp/ErpIslemleri.h"

#include <functional>
#include <memory>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

class Baglanti;
class SqlDialect;
class TOturum;
class TProgramUser;
class TProperties;

// Closing open ERP order lines that will not be delivered ("Sipariş Kapatma"): the statements
// of the order closing window and the brand closing window, and CloseOrderLines.
//
// Closing runs every ERP statement of one closing in one transaction on the ERP connection (the
// query object of the stand-in ERP runs on that connection), and the closings of the balance
// requests in one transaction on the company connection, committed right after the ERP one.
// So a failure before the ERP commit leaves nothing closed anywhere; only a failure of the
// company commit itself leaves the ERP lines closed with their balance requests still open.
class SiparisKapama
{
public:
    // Which open-line statement: by order number, by customer, the customer's balance
    // operations marked "IPTAL", by brand.
    enum class Secim
    {
        SiparisNo,
        Cari,
        BakiyeIslem,
        Marka,
    };

    enum class Sonuc
    {
        OdakBos,    // the list is open and empty: focus the order number (brand window: the brand)
        SecimYok,   // no row selected: the caution was shown
        Vazgecildi, // answered no
        KernelYok,  // no kernel: the message was shown, the action ended silently
        Kapatildi,  // closed, "Siparişler Kapatıldı" shown: reset the window
    };

    // The four values of a row the closing needs, and the balance request when it came with one.
    struct Satir
    {
        QString fisNo;
        QString stokKodu;
        QString sipKont;
        QString cariKod; // STHAR_ACIKLAMA
        std::optional<int> incKeyNo;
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
    };

    explicit SiparisKapama(Ortam ortam);
    // The session's connections (the ERP connection as ErpBaglantisi gives it), settings and user.
    static Ortam OturumOrtami(TOturum &oturum);

    // The statement text of an open-line selection, as the company connection's server runs it.
    static QString AcikSatirSorgusu(Secim secim);
    // The two ERP statements of one line, values quoted with single quotes doubled. The ERP's
    // current time is GETDATE() on SQL Server, CURRENT_TIMESTAMP on PostgreSQL.
    static QString SipatraDeyimi(const Satir &satir, const SqlDialect &lehce);
    static QString StharDeyimi(const Satir &satir);
    // The closing of a balance request (bound :kapatan_kullanici, :inc_key_no).
    static QString BakiyeIslemKapatDeyimi(const SqlDialect &lehce);

    // The branches for the drop-down (TB_SUBELER with several branches, else TB_AYARLAR).
    QStringList Subeler() const;
    // The customer of an ERP customer order number; empty when there is none.
    QString SiparisCarisi(const QString &belgeNo) const;
    bool CariVarMi(const QString &cariKodu) const;
    // The typed brand after the Turkish-letter conversion, looked up in VW_MARKA; when that finds
    // nothing, the brand as typed (a database that keeps the Turkish letters).
    bool MarkaVarMi(const QString &marka) const;

    // Runs the open-line statement: deger is the order number, the customer or the brand.
    std::unique_ptr<Sorgu> AcikSatirlar(Secim secim, const QString &deger, int sube) const;

    // "Siparişleri Kapat". listeAcik/listeSatirSayisi: the state of the window's list; secilenler
    // in row order; bakiyeIslem: the balance operations box of the order closing window is ticked
    // (the rows' balance requests are closed too); markaPenceresi: the brand window's texts.
    // Errors after the confirmation are thrown as ErpHatasi "Netsis Uyari Mesajı: …" after both
    // transactions were rolled back (see the class comment for the one exception).
    Sonuc CloseOrderLines(bool listeAcik, int listeSatirSayisi, const QList<Satir> &secilenler, int sube,
                          bool bakiyeIslem, bool markaPenceresi);

private:
    void uyari(const QString &metin, int tur) const;
    bool onay(const QString &metin) const;
    void kapat(ErpSorgu &sorgu, const QList<Satir> &secilenler, bool bakiyeIslem);

    Ortam m_ortam;
};
