#pragma once

#include <QDate>
#include <QString>

class Baglanti;
class QWidget;
class TProgramUser;
class TProperties;

// The exchange rate of a currency id in TB_DOVIZ; 0 when there is no row.
double DovizKuruGetir(Baglanti &baglanti, int dovizId);

// A rate as the currency panels show it, with the pattern "##.0000" and the Turkish decimal
// comma: four decimals, no digit before the comma when the whole number is 0 (so a missing rate
// reads ",0000").
QString KurMetni(double kur);

// The rates EkranAyarla shows; read before, so that applying them to a page needs no database.
struct DovizKurlari
{
    double euro = 0;
    double dolar = 0;
};

// Captions, date ranges, first pages, currency panels and the equivalents legend of the named
// controls under the root, from the configuration and the session kind.
void EkranAyarla(QWidget *kok, const TProperties &ayarlar, const TProgramUser &kullanici,
                 const DovizKurlari &kurlar, const QDate &bugun = QDate::currentDate());
