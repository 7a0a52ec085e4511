#pragma once

#include "config/QivHata.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Baglanti;

// A change refused because the order is no longer waiting (another user transferred, deleted or
// changed it meanwhile).
class SiparisDegistiHatasi : public QivHata
{
public:
    SiparisDegistiHatasi()
        : QivHata(QStringLiteral("Sipariş başka bir kullanıcı tarafından değiştirilmiş."),
                  QStringLiteral("ESiparisDegisti"))
    {}
};

// The rules of the order detail window for one order, apart from the widgets: loading the
// header and the lines, the customer balance, the profitability letter, the totals, the line
// changes, the accounting approval and the deletion. Every statement runs on the given (company)
// connection; database errors are thrown as VeritabaniHatasi.
class SiparisDetay
{
public:
    // The header row (tb_siparis joined to the customer card).
    struct Baslik
    {
        bool isKosul = false; // the customer card has a condition code
        int siparisNo = 0;
        QString cariKodu;
        QString cariIsim;
        QDate tarih;
        QString plasiyermi;
        QString plasiyerKodu;
        QString muhasebeOnay;
        QString kosulKodu;
        bool isNakliye = false;
        QString kartPlasiyerKodu;
        QString siparisNot;
        double brutToplam = 0;
        double iskonto = 0;
        double cariCarpan = 1;
        int subeKodu = 0;
        int depoKodu = 0;
        double nakliyeTutar = 0;
        double satirIsk = 0;
        double araToplam = 0;
        double kdv = 0;
        double genelToplam = 0;
        int vade = 0;
        double genelIskT[3] = {0, 0, 0};
        double genelIskO[3] = {0, 0, 0};
        QString kayitCariKodu;
        QString sevkTipi;
        QString sevkFirma;
        QString onaylanmis;
    };

    // One line as ap_SiparisDetayKalem gives it.
    struct Kalem
    {
        int inckeyno = 0;
        int sira = 0;
        QString stokKodu;
        QString stokAdi;
        QString spNot;
        QString marka;
        QString ureticiKodu;
        QString rafKodu;
        double brutFiyat = 0;
        double miktar = 0;
        double genelIsk[3] = {0, 0, 0};
        double isk[6] = {0, 0, 0, 0, 0, 0};
        double netFiyat = 0;
        double netToplam = 0;
        double stokBakiye = 0;
        int br1Payda = 1;
        int depoKodu = 0;
        double kdvOrani = 0;
    };

    struct Bakiye
    {
        double borc = 0;
        double alacak = 0;
        double bakiye = 0; // |borc - alacak|, the sign is not shown
    };

    // What "Stok Güncelleme" writes into a line.
    struct KalemDegisikligi
    {
        int inckeyno = 0;
        double miktar = 0;
        double isk[6] = {0, 0, 0, 0, 0, 0};
    };

    // Outcome of a state change that carries the expected state in its statement.
    enum class Sonuc
    {
        Yapildi,
        Degismis,
        Gecersiz
    };

    SiparisDetay(Baglanti &baglanti, int siparisNo);

    int siparisNo() const { return m_siparisNo; }
    const Baslik &baslik() const { return m_baslik; }
    bool baslikVar() const { return m_baslikVar; }
    const QList<Kalem> &kalemler() const { return m_kalemler; }

    // Reads the header and the lines. False when the order has no line (or no header row): the
    // window then shows nothing of it.
    bool LoadOrder();
    // Re-reads only the header row (after the totals were saved) or only the lines.
    void BaslikOku();
    void KalemleriOku();

    // Debts and credits of the order's recording customer (kayit_carikodu).
    Bakiye LoadCustomerBalance() const;

    // The letter for a margin in percent.
    static QString MarjHarfi(double marj);
    // The order's letter; empty when the net total is zero or empty (the letter keeps its text).
    std::optional<QString> RateOrderMargin() const;

    // The factor of the three general discounts, applied one after the other.
    static double GenelIskontoCarpani(double g1, double g2, double g3);

    // Computes the totals from the lines and saves them with the branch and warehouse into the
    // header row, then re-reads the header. Runs inside the caller's transaction when there is one.
    // Only a waiting order is written; SiparisDegistiHatasi when it has moved on.
    void RecalculateOrderTotals();

    // "Stok Güncelleme" and "Satir Sil": the line change and the header totals in one transaction;
    // on an error nothing of either is kept and the error is thrown. The order must still be
    // waiting: its header row is locked first, and an order another user has transferred or
    // deleted meanwhile is left alone (SiparisDegistiHatasi).
    void KalemGuncelle(const KalemDegisikligi &degisiklik);
    void KalemSil(int inckeyno);

    // Branch and warehouse edited in the window, saved with the totals or by KaydetSubeDepo.
    void setSubeKodu(int kod);
    void setDepoKodu(int kod);
    bool subeDepoDegisti() const { return m_subeDepoDegisti; }
    // Saves the branch and warehouse when they were edited (the transfer does this first).
    void KaydetSubeDepo();

    // The accounting approval, only for an order whose approval is still "H": Gecersiz when the
    // loaded header has it already (nothing is done), Degismis when someone gave it meanwhile.
    // kullaniciKodu is recorded as the approver: the logged-in user's code (PlasiyerKodu).
    Sonuc MuhasebeOnayla(const QString &kullaniciKodu);
    // Marks a waiting order as deleted ('S'), recording the user as for the approval; Degismis
    // when it is no longer waiting.
    Sonuc SiparisSil(const QString &kullaniciKodu);

private:
    // Locks the header row of the order while it is still waiting; SiparisDegistiHatasi otherwise.
    void bekleyenSiparisiKilitle();
    Baglanti &m_baglanti;
    int m_siparisNo;
    Baslik m_baslik;
    bool m_baslikVar = false;
    QList<Kalem> m_kalemler;
    bool m_subeDepoDegisti = false;
};
