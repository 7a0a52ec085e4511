#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

// One payment of the due-date calculator (a row of qryVade).
struct VadeSatiri
{
    int INC_KEYNO = 0;    // running number of the entry since the window opened
    QDateTime VD_VADE;    // due date of the payment
    double VD_TUTAR = 0;  // amount
    double VD_TOPLAM = 0; // running total of the amounts up to this row
    int VD_GUN = 0;       // amount-weighted average days from the base date up to this row
    QDate VD_ORTVADE;     // base date + VD_GUN
    bool operator==(const VadeSatiri &) const = default;
};

// The amount-weighted average due date of a list of payments, kept in memory (qryVade, in
// INC_KEYNO order). T is the sum of the amounts, W the sum of days x amount.
class VadeHesabi
{
public:
    explicit VadeHesabi(QDate bazTarihi = QDate::currentDate());

    QDate bazTarihi() const { return m_baz; }
    const QList<VadeSatiri> &qryVade() const { return m_satirlar; }
    bool bosMu() const { return m_satirlar.isEmpty(); }
    double T() const { return m_T; }
    double W() const { return m_W; }
    int sayac() const { return m_sayac; }

    // Adds a payment when the amount is greater than 0 and returns its row; nullptr otherwise
    // (nothing changes then).
    const VadeSatiri *odemeEkle(const QDateTime &vade, double tutar);
    // Deletes the row at the position (0 is the first) and recalculates; false for no such row.
    bool satirSil(int sira);
    // A new base date: every row's days are counted again from it.
    void bazTarihiDegistir(QDate yeni);
    // Empties the table; the entry counter goes on.
    void temizle();
    // T = W = 0, then every row again from the first.
    void yenidenHesapla();

    // Whole days from the base date to the due date, the fraction cut toward zero (negative when
    // the due date is earlier). Counted on the calendar, so a daylight-saving change between the
    // two does not lose a day.
    static int gunFarki(QDate baz, const QDateTime &vade);
    // To the nearest integer, halves to the even neighbour.
    static int yuvarla(double deger);

private:
    void hesapla(VadeSatiri &satir);

    QDate m_baz;
    QList<VadeSatiri> m_satirlar;
    double m_T = 0;
    double m_W = 0;
    int m_sayac = 0;
};
