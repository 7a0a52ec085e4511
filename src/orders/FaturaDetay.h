#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Baglanti;
class BasiliBelge;

// One ERP invoice or waybill as the window "Fatura Detay" shows and prints it: the header of
// TBLFATUIRS with its customer, its lines of TBLSTHAR and its extra notes.
class FaturaDetay
{
public:
    // What the opener gives: document number, customer code, document date (compared with
    // TARIH), customer name (shown only).
    struct Girdi
    {
        QString belgeNo;
        QString cariKod;
        QDateTime tarih;
        QString cariIsim;
    };

    // The movement code and document type of the lines of a document kind (FTIRSIP): "1" C/F,
    // "2" G/F, "3" C/I, "4" G/I; other kinds leave both empty (and select no line).
    struct KalemSecimi
    {
        QString gckod;
        QString bgtip;
    };
    static KalemSecimi kalemSecimi(const QString &ftirsip);

    // Reads the document: header, then (when there is one) lines and notes. A document that is not
    // found gives bulundu false and empty fields.
    static FaturaDetay Oku(Baglanti &baglanti, const Girdi &girdi);

    bool bulundu() const { return m_bulundu; }
    const Girdi &girdi() const { return m_girdi; }
    // A header field by its column name (any case); invalid when not found.
    QVariant alan(const QString &ad) const;
    QString metin(const QString &ad) const { return alan(ad).toString(); }
    double tutar(const QString &ad) const { return alan(ad).toDouble(); }
    bool eBelgeVar() const { return alan(QStringLiteral("EBELGEMI")).toInt() > 0; }

    // The lines, with the computed column ISK1 (STHAR_SATISK × 100000) after the statement's own.
    const QSqlRecord &kalemAlanlari() const { return m_kalemAlanlari; }
    const QList<QList<QVariant>> &kalemler() const { return m_kalemler; }
    // Notes ACIK1 … ACIK4 (empty when there are none).
    QString not_(int sira) const { return m_notlar.value(sira - 1); }

    // The grand total in words for the print: "YALNIZ : " and the words, lira and kuruş. A
    // negative total reads "YALNIZ : EKSİ " and the words of its amount (a credit note or a
    // return may come out negative; the print never fails on it).
    static QString YaziIle(double genelToplam);

    // The printed invoice: customer, number, date and the form code in the head, one row per
    // line, the totals and the amount in words at the foot.
    BasiliBelge basiliBelge(const QString &firmaUnvan) const;

private:
    bool m_bulundu = false;
    Girdi m_girdi;
    QHash<QString, QVariant> m_baslik;
    QSqlRecord m_kalemAlanlari;
    QList<QList<QVariant>> m_kalemler;
    QStringList m_notlar;
};
