#pragma once

#include <QString>
#include <QStringList>

class Baglanti;

// Who is working and for which customer. The login fills it, the customer selection changes its
// current customer (always through MusteriYukle), and almost every query passes its codes to the
// server. The main window creates it with itself and frees it at program close.
class TProgramUser
{
public:
    // Fields in declaration order.
    int KullaniciTipi = 0; // 0 customer; representatives: 1 representative, 2 head office
    // Customer code of this installation (installation identity). Several representatives may
    // log in on one installation: what a user does is recorded under PlasiyerKodu, not this.
    QString KullaniciKodu;
    QString CariKodu;         // current customer
    QString PlasiyerKodu;     // representative's code; empty in a customer session
    QString Plasiyermi;       // "E" representative session, "H" customer session
    QString CariPlasiyerKodu; // the representative responsible for the customer
    QString Durumu;           // "B" locked for invoices, "C" locked for everything, else free
    qint32 TerninalNo = 0;    // terminal number (representatives: 1)
    QString KosulKodu;        // price-terms code
    bool CepIsk = false;      // may give the extra discount in the add-to-basket window
    bool CepIskKisit = false; // that discount may not pass the stock's discount limit
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList CariStokKisit;     // reserved
    QStringList PlasiyerCariKisit; // the representative's customer restriction (one entry)
    QString TicarisetUser;         // the representative's ERP user name
    QString TicarisetPassword;     // its ERP password, plain, in memory only
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari; // same-customer group code
    double FYedek = 0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;
    // The server says this login used the distributor's initial password: until it is changed
    // the server allows nothing else.
    bool SunucuSifreDegistirsin = false;

    ~TProgramUser() { GizliBilgileriSil(); }

    bool PlasiyerOturumu() const { return Plasiyermi == QLatin1String("E"); }
    // A head-office user: a representative session with the extra rights of head office.
    bool MerkezMi() const { return KullaniciTipi == 2; }
    // Who a written basket line names as its writer: the representative code for a
    // representative, the customer code for a customer.
    QString KayitId() const { return PlasiyerOturumu() ? PlasiyerKodu : CariKodu; }

    // The customer fields from VW_CARI: CariKodu becomes the code, the others come from its row
    // (no row: all empty or false). The terminal number is accepted and not used.
    void MusteriYukle(Baglanti &baglanti, const QString &cariKodu, int terminalNo);

    // At program close: the ERP password leaves memory.
    void GizliBilgileriSil();
};
