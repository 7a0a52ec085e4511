#pragma once

#include <QString>
#include <QStringList>

// The rules of the equivalents and complementary windows, apart from their widgets.
namespace MuadilKurallari {

enum class Denetim
{
    Gecerli,
    KatDegil,  // the quantity is no multiple of the minimum: the message, focus on "Miktar"
    MiktarYok, // below 1: focus on "Miktar", no message
};

// The add button's checks in their order: the multiple first, then the quantity. A minimum of 0
// or less counts as 1 (a stock without a minimum takes any quantity; the check would divide by
// it).
Denetim denetle(int miktar, int minimum);
QString katMesaji();

// The complementary group's codes as the search takes them in TAMAMLAYICI: " (" + the codes in
// single quotes (a quote inside doubled, Turkish letters converted) joined by "," + ")".
QString tamamlayiciListesi(const QStringList &kodlar);

// The stock codes of a group write, one a line.
QString kodlarMetni(const QStringList &kodlar);

} // namespace MuadilKurallari
