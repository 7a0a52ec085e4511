#pragma once

#include <QList>
#include <QString>

// The kinds of the look-up guide, in the order callers pass them as numbers.
enum TRehberListType : int
{
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbBekleyenSip,
    rbMusteriSiparis,
    rbMuadil,
    rbTamamlayici,
    rbMusteri,
    rbMarka,
};
inline constexpr int RehberTuruSayisi = rbMarka + 1;

// One search field of a guide: the database column, which is also the search box's object name
// and the grid column's data field; its caption; the grid column's width in pixels.
struct RehberAlani
{
    QString ad;
    QString baslik;
    int genislik = 0;
};

// The display pattern of a guide's grid column by its field: the amounts (the customer's balance
// BAKIYE_R, an open basket's TUTAR) read 55.955,12; empty for every other field (the value as it
// comes).
QString RehberAlanDeseni(const QString &alan);

// How a guide of one kind is set up: caption, source, the field it returns, its sort, the search
// box that gets the focus (empty: none), the window's width and the search fields in order.
struct RehberTanimi
{
    QString baslik;
    QString tablo;
    QString donusAlani;
    QString siralama;
    QString odakAlani;
    int genislik = 0;
    QList<RehberAlani> alanlar;
};

// The set-up of a kind; an out-of-range number throws DonusumHatasi.
const RehberTanimi &RehberTanimiGetir(TRehberListType tur);
