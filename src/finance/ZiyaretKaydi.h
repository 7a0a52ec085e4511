#pragma once

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Baglanti;

// A customer's visit of one day (TB_ZIYARET) and the collections recorded for him that day
// (TB_TAHSILATLISTESI), as the visit window reads and writes them.
class ZiyaretKaydi
{
public:
    struct Ziyaret
    {
        QDateTime giris;
        QDateTime cikis;
        QString notlar;
    };
    struct Tahsilat
    {
        int inckeyno = 0;
        QString sekil;
        QDate vade;
        double miktar = 0;
        QString notu;
        QString kaydeden;
    };
    // The list's summary: "Belge Adedi", "Toplam" and "Ortalama Vade" (none when the amounts add
    // up to 0).
    struct Ozet
    {
        int adet = 0;
        double toplam = 0;
        std::optional<QDate> ortalamaVade;
    };

    ZiyaretKaydi(Baglanti &baglanti, QString cariKod);

    // The visit of the day, or none.
    std::optional<Ziyaret> ziyaret(const QDate &gun);
    // The collections recorded for the customer on the day, in the order they were recorded.
    QList<Tahsilat> tahsilatlar(const QDate &gun);
    // Writes the day's visit when it is missing and the collection (recorded today), in one
    // transaction. istek is the entry's own key: the same entry saved again is not stored twice.
    // False when the entry was stored before.
    bool tahsilatKaydet(const QDate &ziyaretGunu, const Ziyaret &z, const Tahsilat &t, const QString &istek);
    // Adds the visit when it is missing, else stores its departure and notes.
    void ziyaretKaydet(const QDate &gun, const Ziyaret &z);
    void tahsilatSil(int inckeyno);

    // "Ortalama Vade": today + round(W / T) days, W the amounts weighted by their days from today
    // to the due date, rounded half to even.
    static Ozet ozet(const QList<Tahsilat> &liste, const QDate &bugun);

private:
    Baglanti &m_baglanti;
    QString m_cariKod;
};
