#pragma once

#include "basket/HizliSiparisIsleyici.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Baglanti;
class TOturum;
class TProgramUser;

// Saved baskets: the marked lines of the basket (stock code, quantity, note) kept under a name for
// the current customer, his lists, and a list put into the basket again through the quick order's
// add rules with its report of every line. Kept in the company database; whoever reaches the
// customer sees and uses his lists.
namespace KayitliSepetler {

struct Liste
{
    int id = 0;
    QString ad;
    int satirSayisi = 0;
    QDateTime zaman;
    QString kaydeden;
};

struct Satir
{
    int sira = 0;
    QString stokKodu;
    QString stokAdi; // empty: the product is gone
    double miktar = 0;
    QString spNot;
};

// Keeps the marked lines of the scope (tumSepet: the whole basket, else the user's own lines)
// under the name; the number of lines kept. A name the customer uses already throws
// AdKullaniliyor unless degistir, which replaces that list's lines.
struct AdKullaniliyor
{
    QString ad;
};
int Kaydet(Baglanti &baglanti, const TProgramUser &kullanici, const QString &ad, bool tumSepet,
           bool degistir = false);
QList<Liste> Listeler(Baglanti &baglanti, const QString &cariKodu);
QList<Satir> Satirlari(Baglanti &baglanti, int listeId);
// Rename and delete; false when the list is not there (any more) for this user.
bool AdDegistir(Baglanti &baglanti, int listeId, const QString &yeniAd);
bool Sil(Baglanti &baglanti, int listeId);

// The list into the current customer's basket, line by line with the quick order's rules.
QList<HizliSiparisIsleyici::RaporSatiri> SepeteEkle(HizliSiparisIsleyici &isleyici, Baglanti &baglanti,
                                                    int listeId);

} // namespace KayitliSepetler
