#pragma once

#include "basket/TakipListesi.h"

#include <QList>
#include <QString>
#include <Qt>

class QTableWidget;

// The read-only tables of the watch list (the arrivals window, the order page's list, the
// representatives' overview): columns with their captions, fields and display patterns; the
// stock state as the grids' icon with its hint; every column named for the session and the
// export (BicimRolleri), numbers kept as numbers.
class TakipTablosu
{
public:
    struct Kolon
    {
        QString baslik;
        QString alan;       // the result column, in lower case
        QString desen = {}; // display pattern of a number, empty for text
        bool durum = false; // a stock-state code shown as its icon
    };

    // The role under which the first cell of a row keeps the row's key (inckeyno).
    static constexpr int AnahtarRol = Qt::UserRole + 10;

    static void kur(QTableWidget *tablo, const QString &ad, const QList<Kolon> &kolonlar);
    static void doldur(QTableWidget *tablo, const QList<Kolon> &kolonlar,
                       const TakipListesi::Satirlar &satirlar);
};
