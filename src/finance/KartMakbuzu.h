#pragma once

#include "ui/BasiliBelge.h"

#include <QDateTime>
#include <QString>

// One card receipt ("Kredi Kartı Makbuzu") of the receipts list, printed through the print layer.
struct KartMakbuzu
{
    QString cariKod;
    QString cariIsim;
    QDateTime islemTarihi;
    QString islemNo;
    QString kartSahibi;
    QString kartNo;
    double tutar = 0;
    QString onayKodu;
    int taksitSayisi = 1;

    // The card number as a receipt may show it: the first six and the last four digits at most.
    static QString maskele(const QString &kartNo);
    // The receipt; firma is the distributor's title for the closing sentence.
    BasiliBelge belge(const QString &firma) const;
};
