#pragma once

#include "shared/ICalismaSayfasi.h"

#include <functional>
#include <memory>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CalismaAlani;
class QTableWidget;
class QTimer;
class QWidget;
class TStokBilgi;

// The watch list as a part of the work area: "Takip Listesine Ekle" of the result grid, the
// hourly arrivals check on the main window's timer tmrTakipListesi (switched on after the login,
// which checks once at once) and on the tool button btnTakipDenetle, the order page's list
// "Takip Edilecek Stok Listesi" (tab_stoktakibi of the order page's tabs) and the
// representatives' overview "Takip Listesi Kontrol" (tabTakipKontrol of pgcPlasiyer).
class TakipListesiCalismaSayfasi : public ICalismaSayfasi
{
public:
    TakipListesiCalismaSayfasi();
    ~TakipListesiCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;
    bool cariDegisti(bool zorla) override;

    // The arrivals check: the timer stops, the customer's arrivals are read and shown in "Takip
    // Listesi Gelenler" when there are any, the timer starts again. An error of the timed check
    // is swallowed and leaves the timer off until a check of btnTakipDenetle completes.
    void Denetle();
    // The timer the check runs on (the main window's tmrTakipListesi; a test may give another),
    // with its interval as given (one hour); a tick while another window is modal tries again
    // after a minute.
    void setZamanlayici(QTimer *zamanlayici);
    QTimer *zamanlayici() const;

    // The order page's list and the representatives' overview, read again.
    void listeYukle();
    void kontrolYukle();
    QTableWidget *listeIzgarasi() const;
    QTableWidget *kontrolIzgarasi() const;
    // "Satır Sil" of the order page's list: the focused line after the question.
    void satirSil();

private:
    void takibeEkle(const QString &stokKodu, const QString &stokAdi);
    void listeSayfasiKur();
    void kontrolSayfasiKur();
    void sepeteEkle(int satir);

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QPointer<QTimer> m_zamanlayici;
    QMetaObject::Connection m_zamanlayiciBaglantisi;
    int m_aralik = 3'600'000; // the timer's interval as given
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    QPointer<QWidget> m_listeSayfasi;
    QPointer<QWidget> m_kontrolSayfasi;
    QTableWidget *m_liste = nullptr;
    QTableWidget *m_kontrol = nullptr;
    QList<QMetaObject::Connection> m_baglantilar;
};
