#pragma once

#include <optional>
#include <QList>
#include <QString>

class Baglanti;

// The values an order (or a payment request in its place) is sent with.
struct SiparisGonderimBilgisi
{
    QString cariKod;
    QString plasiyermi; // "E" / "H"
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = false; // the whole basket of the customer, otherwise the user's own lines
    QString siparisNot;
    QString sevkTipi;  // balance tracking: "BVAR" / "BYOK" / empty
    QString sevkFirma; // the chosen shipping method
    QString gonderenId;
    bool nakliye = false; // below the cargo limit: freight charged
    QString subeKodu;
    int depoKodu = 0;
};

// One shipping method of the shipping dialog's list.
struct SevkTipi
{
    QString sevkTipi;
    QString aciklama;
    QString detay;
};

// The data access of order submission on the company connection. Every failure of the database
// layer propagates (VeritabaniHatasi); nothing here shows a message.
class SiparisKaydi
{
public:
    explicit SiparisKaydi(Baglanti &baglanti);

    // ap_SiparisKaydetDepo: the database turns the marked lines of the scope into one order and
    // removes them from the basket, or raises.
    void siparisKaydetDepo(const SiparisGonderimBilgisi &b);

    struct Yonlendirme
    {
        bool yonlendir = false;
        double tutar = 0; // 0 when not redirected
    };
    // ap_OdemeyeYonlendir: whether the customer must pay online first, and the amount.
    Yonlendirme OdemeyeYonlendir(const QString &cariKod, double tutar, bool nakliye, bool plasiyer);

    // ap_OdemeIstekKaydet: stores a payment request for the amount and returns its number
    // (@ODEMENO); the shipping values of b are not used (they are sent empty on this path).
    int odemeIstekKaydet(const SiparisGonderimBilgisi &b, double tutar);

    // ap_VadeKontrolSistemi: the overdue amount when S1 is greater than altLimit, none otherwise.
    std::optional<double> VadesiGecenBorcGetir(const QString &cariKod, int vadeGun, double altLimit);

    // ap_CekSenet_BuGun: the first row's EVRAK_TIPI, empty when nothing is due today.
    QString cekSenetBugun(const QString &cariKod);

    // ap_CariSepetSevkTipiGetir: the shipping methods, the first row being the prompt.
    QList<SevkTipi> sevkTipleri(const QString &cariKod, bool plasiyer);

private:
    Baglanti &m_baglanti;
};
