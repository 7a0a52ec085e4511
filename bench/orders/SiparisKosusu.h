#pragma once

#include "db/BaglantiAyarlari.h"

#include <chrono>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

// Many terminals working at once on the baskets of a few customers through the client's own
// basket and order code (SepeteYaz, SepetIslemleri, SiparisKaydi), each on its own thread with its
// own connection, while an optional killer terminates random terminals' server sessions. A
// terminal whose call failed on a lost connection reconnects as the client does (kapat, ac) and
// goes on. Used by the reliability test and by the order benchmark.
namespace SiparisKosusu {

struct Ayar
{
    int terminalSayisi = 10;
    int islemSayisi = 50;
    QStringList cariler;
    QStringList stoklar;
    // The connection of terminal t; its application name must be etiket(t) so the killer finds it.
    std::function<BaglantiAyarlari(int terminal)> baglantiAyari;
    // Mean pause of the killer between two terminations in ms; 0: no killer.
    int kesmeAraligiMs = 0;
    std::chrono::milliseconds sureSiniri{60000};
    quint32 tohum = 1;
};

struct TerminalGunlugu
{
    // Basket keys SepeteYaz returned (the call completed): each line is in the basket or ordered.
    QList<int> eklenenler;
    int islem = 0;
    int siparis = 0;         // orders sent without error
    int bosSiparis = 0;      // refused: nothing marked in the scope
    int kopma = 0;           // calls that failed on a lost connection
    int kilitlenme = 0;      // deadlocks the server broke (the call was rolled back)
    QList<double> siparisMs; // duration of every order call that completed
    QStringList beklenmeyen; // any other error
};

struct Sonuc
{
    QList<TerminalGunlugu> terminaller;
    int kesilen = 0; // sessions the killer terminated
    QStringList kesiciHatalari;
    double sureMs = 0;
};

// The application name of terminal t.
QString etiket(int terminal);

// Who terminal t works as: every third terminal a representative (his own login code, terminal
// 1), the others customer terminals with their own terminal numbers, so that "the user's own
// lines" differ by terminal. A customer terminal works on every customer of the run, so on the
// reference database they must be accounts of one same-customer group.
struct Kullanici
{
    bool plasiyer = false;
    QString plasiyerKodu;
    int terminalNo = 1;
};
Kullanici kullanici(int terminal);

// Runs the terminals to the end (or to the time limit) and returns what each did.
Sonuc kos(const Ayar &ayar);

// The q-quantile (0..1) of the values, 0 for none.
double yuzdelik(QList<double> degerler, double q);

} // namespace SiparisKosusu
