#pragma once

#include "shared/SonucKolonu.h"

#include <QList>
#include <QString>

struct Deyim;

// The page control a report page sits in: the "Stok" area's pgcStok, the representatives'
// pgcPlasiyer, head office's sales support pgcSatisDestek.
enum class RaporYeri
{
    Stok,
    Plasiyer,
    SatisDestek,
};

// What a report's statement is given besides its text.
enum class RaporParametresi
{
    Yok,       // nothing
    Cari,      // CARIKOD: the session's current customer
    CariTarih, // CARIKOD, ILK and SON: the two date boxes (at most 10 days apart)
    CariGun,   // CARIKOD, DAY: the page's day box
};

// A footer sum of a report grid: the field and its display pattern.
struct RaporToplami
{
    QString alan;
    QString desen;
};

// One page of the stock reports: where it sits and under which names, what runs it, the
// statement with its parameters, whether it waits for a successful login, the grid's columns and
// footer sums, and what a double click or Enter on its grid does. The pages are data, so that
// the page class, the work-area page and the tests read the same table.
struct StokRaporTanimi
{
    QString baslik; // the tab's caption
    QString ipucu;  // the tab's hint (empty: the caption)
    QString sekme;  // the tab page's object name
    RaporYeri yer = RaporYeri::Stok;
    QString dugme; // "Getir" or "Yenile"
    QString dugmeBasligi;
    const Deyim *deyim = nullptr;
    RaporParametresi parametre = RaporParametresi::Yok;
    QString gunKutusu; // the day box of RaporParametresi::CariGun
    QString gunBasligi;
    int gunVarsayilan = 0;
    bool girisGerekli = false;     // does nothing before a successful login (GirisBasarili)
    QString izgara;                // the grid's object name
    QString menu;                  // the "Excel'e Aktar" item (empty: no menu)
    bool menuPlasiyerlere = false; // the item is shown to representatives only (by the session)
    // A product list: double click and Enter add the row's product to the basket, the picture
    // column opens the pictures, the equivalents column the equivalents window.
    bool urunListesi = false;
    // The picture window browses the page's list.
    bool resimListesi = false;
    // The sales support's open order lines: a double click opens the waybill window for the row's
    // customer, and the list is read again after it.
    bool irsaliyeyeGit = false;
    QList<SonucKolonu> kolonlar;
    QList<RaporToplami> toplamlar;

    // Every report page, in the order of their page controls.
    static const QList<StokRaporTanimi> &hepsi();
    // The page with this tab name; null when there is none.
    static const StokRaporTanimi *bul(const QString &sekme);
};
