#pragma once

#include <optional>
#include <QString>

class TProgramUser;

// The rules of the add-to-basket window, apart from its widgets: quantity, minimum and multiple,
// the box suggestion, the extra discount and its limit, the price/discount calculator.
namespace SiparisEkleKurallari {
// Two decimals, half to even (the discount and price boxes).
double yuvarla2(double deger);

// The minimum order quantity the multiple rule divides by: a stock without one (0 or less)
// takes 1, so every positive quantity passes.
qint64 etkinMinimum(double minimum);

// Set when the box holds at least two pieces, the quantity is not one box, ceil(quantity) is no
// multiple of the box and the quantity fills at least half a box.
bool koliOnerisi(double miktar, int koliAdedi);
// The quantity completed to whole boxes: ceil(quantity / box) × box.
double koliyeTamamla(double miktar, int koliAdedi);

enum class Denetim
{
    Gecerli,
    MiktarYok,    // quantity 0 or less: focus, no message
    KatDegil,     // not a multiple of the minimum
    IskontoFazla, // the extra discount passes the stock's limit
};

// The checks of "Sepete Ekle" in order; the first that fails is returned.
Denetim denetle(double miktar, double minimum, double cepIsk, int iskontoKisit, bool cepIskKisit);

// Price after the extra discount: round2((100 − discount) × net / 100).
double iskontoluFiyat(double netFiyat, double cepIsk);
// The discount that gives this price: round2(100 − price × 100 / net); none when the net is 0
// (the discount stays as it is).
std::optional<double> fiyattanIskonto(double netFiyat, double fiyat);

// Whether the extra discount row is offered: the stock allows one and the representative has
// the discount permission.
bool cepIskGoster(const TProgramUser &kullanici, int iskontoKisit);

// The system's texts.
QString katMesaji();
QString iskontoMesaji(int iskontoKisit);
QString koliSorusu(int koliAdedi, const QString &birim);
QString sepetteVarMesaji(const QString &kayitId, double miktar);
QString bekleyenSiparisSorusu(double miktar);
QString sifirFiyatMesaji();
// Shortest decimal text of a number ("5", "2.5").
QString sayiMetni(double deger);
} // namespace SiparisEkleKurallari
