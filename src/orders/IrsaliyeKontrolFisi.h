#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class Baglanti;
struct Deyim;

// The control sheet of a saved sales waybill ("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"): the customer, the
// orders the waybill delivers and one row per line with shelf and balance, read from the ERP tables and
// printed as an A4 page with "Sayfa n / m" at the foot.
class IrsaliyeKontrolFisi
{
public:
    struct Satir
    {
        QString stokKodu, ureticiKodu, stokAdi, marka, rafKodu, satirNot;
        double miktar = 0, bakiye = 0;
    };

    // yazdiran: the user printing it (the report variable Yazdiran).
    IrsaliyeKontrolFisi(Baglanti &erp, QString yazdiran);

    // Reads the waybill; false when there is no such waybill of the customer.
    bool oku(const QString &irsaliyeNo, const QString &cariKodu);

    // The report variables.
    const QString &siparisNumaralari() const { return m_siparisNumaralari; } // each with a blank before
    const QString &siparisTarihi() const { return m_siparisTarihi; }         // of the last order
    const QString &yazdiran() const { return m_yazdiran; }
    const QList<Satir> &satirlar() const { return m_satirlar; }

    QString html() const;
    // To the PDF file when one is given, otherwise to the printer the user picks.
    void yazdir(const QString &pdfDosyasi) const;

private:
    // The ERP statement in the form of the ERP connection's server.
    QString erpMetni(const Deyim &deyim) const;

    Baglanti &m_erp;
    QString m_yazdiran;
    QString m_fatirsNo, m_cariKodu, m_cariIsim, m_cariAdres, m_cariIlIlce, m_cariTel, m_plasiyerKodu;
    QDateTime m_tarih;
    double m_kdv = 0, m_genelToplam = 0;
    QString m_acik4, m_acik8, m_acik9, m_acik10;
    QList<Satir> m_satirlar;
    QString m_siparisNumaralari, m_siparisTarihi;
    QDateTime m_basimZamani;
};
