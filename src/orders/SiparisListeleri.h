#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Baglanti;

// The order lists of the order page: the customer's orders of one approval value ("H" not yet transferred,
// "E" transferred) from ap_Siparis and the lines of those orders from ap_SiparisDetay, read once for all
// listed orders. An empty order list leaves the lines as they were (the page keeps showing them).
class SiparisListeleri
{
public:
    // One grid column: caption, field, and how its cells read.
    struct Kolon
    {
        enum Tur
        {
            Metin,
            Tarih,
            TarihSaat,
            Para, // ",0.00;-,0.00"
            Sayi, // general number
            Memo, // long text, one line in the grid, whole as the hint
        };
        QString ad; // object name of the column
        QString baslik;
        QString alan;
        Tur tur = Metin;
        int genislik = 90;
    };

    static QString paraDeseni() { return QStringLiteral(",0.00;-,0.00"); }
    // The columns of the order level and of the line level for "H" and for "E".
    static QList<Kolon> siparisKolonlari(const QString &onay);
    static QList<Kolon> satirKolonlari(const QString &onay);

    explicit SiparisListeleri(Baglanti &baglanti) : m_baglanti(baglanti) {}

    // Reads the orders of the customer with the approval value, then (only when there is at least one) their
    // lines. Returns the number of orders. Errors propagate.
    int yukle(const QString &cariKodu, const QString &onay);

    const QSqlRecord &siparisAlanlari() const { return m_siparisAlanlari; }
    const QList<QList<QVariant>> &siparisler() const { return m_siparisler; }
    const QSqlRecord &satirAlanlari() const { return m_satirAlanlari; }
    const QList<QList<QVariant>> &satirlar() const { return m_satirlar; }
    // The values the lines were last read with (empty before the first read).
    const QString &satirCariKodu() const { return m_satirCari; }
    const QString &satirOnay() const { return m_satirOnay; }

private:
    Baglanti &m_baglanti;
    QSqlRecord m_siparisAlanlari;
    QList<QList<QVariant>> m_siparisler;
    QSqlRecord m_satirAlanlari;
    QList<QList<QVariant>> m_satirlar;
    QString m_satirCari;
    QString m_satirOnay;
};
