#pragma once

#include <memory>
#include <QList>
#include <QString>
#include <QStringList>

class Baglanti;
class Sorgu;
class TProgramUser;

// What the stock-movement windows read: the ERP data sets by year, a product's previous code, the
// customers of a same-customer group, and the movements of one product in one data set. A data
// set reaches the movement statements only when it is one of the list the server gave (Yillar);
// anything else is refused before a statement runs.
class StokHareketleri
{
public:
    struct Yil
    {
        QString sirket; // the ERP data set, what the procedures take as YIL
        QString yil;    // its year, what the drop-down shows
    };

    explicit StokHareketleri(Baglanti &baglanti) : m_baglanti(baglanti) {}

    // Whether the company variant shows the result grid's "Stok Hareket" (mmStokHareket) to the
    // user: to head office in some builds, to representatives in others; hidden in all the rest.
    static bool MenuGorunur(const QString &firma, const TProgramUser &kullanici);

    // "SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC": newest first. Kept as the list a
    // data set is checked against.
    const QList<Yil> &YillariOku();
    const QList<Yil> &yillar() const { return m_yillar; }
    bool yilVarMi(const QString &sirket) const;

    // The previous code of the product; empty when it has none.
    QString OncekiKod(const QString &stokKodu);
    // The drop-down of customers: the codes of the same-customer group, or only the customer's
    // own code when the group gives none (or there is no group).
    QStringList Cariler(const QString &ayniCari, const QString &cariKodu);

    // The movements with one customer (ap_GetCariStokHareket) and in total (ap_GetStokHareket,
    // every branch). plasiyerKodu empty is sent as null. Throws QivHata for a data set that is
    // not one of yillar().
    std::unique_ptr<Sorgu> CariHareketleri(const QString &stokKodu, const QString &cariKodu,
                                           const QString &sirket, const QString &plasiyerKodu);
    std::unique_ptr<Sorgu> TumHareketler(const QString &stokKodu, const QString &sirket,
                                         const QString &plasiyerKodu);

private:
    void yilDenetle(const QString &sirket) const;

    Baglanti &m_baglanti;
    QList<Yil> m_yillar;
};
