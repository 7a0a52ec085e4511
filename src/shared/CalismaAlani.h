#pragma once

#include "config/QivHata.h"

#include <exception>
#include <functional>
#include <QObject>
#include <QString>
#include <QWidget>

class SonucIzgarasi;

// The shell as the pages of the work area see it: the main window and its controls by name, the
// page switch, the program's error handler, and the few requests one subsystem makes of another
// (which go through here, so that no subsystem includes another). The shell implements it and
// hands it to every page (ICalismaSayfasi::olustur).
class CalismaAlani : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The main window: the parent of the pages' windows, where their window shortcuts go.
    virtual QWidget *pencere() const = 0;

    // A control, placeholder or timer of the main window by its object name. Throws when there is
    // none: a page never wires itself to nothing.
    template <typename T> T &denetim(const QString &ad) const
    {
        T *d = pencere()->findChild<T *>(ad);
        if (!d)
            throw QivHata(QStringLiteral("Ana pencerede '%1' bulunamadı").arg(ad));
        return *d;
    }

    // Brings forward the work-area page that holds the widget (and the tabs on the way to it),
    // with its tool button pressed.
    virtual void sayfaAc(QWidget *sayfa) = 0;
    // True when the widget's page is the one in front (and the tabs on the way to it current).
    virtual bool ondeMi(const QWidget *sayfa) const = 0;
    // The main window to the front (over other programs).
    virtual void oneGetir() = 0;
    // Ends the program without the exit question.
    virtual void programiBitir() = 0;

    // The program's error handler, for what runs outside the event loop's error routing.
    virtual void hataYakala(QObject *gonderen, std::exception_ptr hata) = 0;
    // Runs the work; an error of it goes to the error handler. False when it failed.
    bool hataYakalayarak(QObject *gonderen, const std::function<void()> &is);
    // Runs the work with modal windows opening without the dimming behind them.
    virtual void karartmadan(const std::function<void()> &is) = 0;

    // The result grid of the search page, which the add-to-basket window follows (its columns
    // decide which price rows it shows); null until the search page is built.
    const SonucIzgarasi *urunIzgarasi() const { return m_urunIzgarasi; }
    void setUrunIzgarasi(const SonucIzgarasi *izgara) { m_urunIzgarasi = izgara; }

Q_SIGNALS:
    // A product of the result grid was chosen (double click, Enter): the basket adds it.
    void urunSecildi(const SonucIzgarasi &izgara, int satir);
    // "Takip Listesine Ekle" on a product (the result grid's menu, the order balances' menu): the
    // watch list's add window for it.
    void takipListesineEkleIstendi(const QString &stokKodu, const QString &stokAdi);
    // Another part wrote the current customer's basket (the watch list's arrivals): the basket
    // page reads it again when it is in front, else its count.
    void sepetDegisti();
    // A customer was chosen: the search criteria are cleared.
    void aramaTemizleIstendi();
    // A desktop alert was clicked: head office's approval monitor comes to the front.
    void siparisOnayiIstendi();
    // The approval monitor announces new orders with a desktop alert.
    void masaustuUyarisiIstendi(const QString &mesaj, const QString &sayi);
    // Head office's "Robot Kelime Kayıtları" (sales support, "İşlemler"): the catalogue opens its
    // keyword dictionary.
    void robotKayitlariIstendi();
    // The basket's "M" cell and a stock report's "Muadil": the catalogue opens the equivalents
    // window "Muadil" for the group, with the result grid's flags and captions.
    void muadilPenceresiIstendi(const QString &muadilKod);
    // The add button of "Muadil": the basket writes the quantity into the customer's line (and
    // re-reads); an error of the write reaches the caller.
    void muadilSepeteYazIstendi(const QString &stokKodu, int miktar);
    // Sales support's "Muadil Ürün Tanımlama" and "Tamamlayıcı Ürün Tanımlama" ("İşlemler"): the
    // catalogue opens its group maintenance windows.
    void muadilTanimlamaIstendi();
    void tamamlayiciTanimlamaIstendi();
    // A product of a stock report (double click, Enter): the basket opens its add window for it
    // (origin "liste"), as for the result grid's choice.
    void stokSepeteEkleIstendi(const QString &stokKodu);
    // The order-merging window for a customer's open order lines, its order-balance option off
    // (sales support's "Sevke Hazır"); the orders answer, modally.
    void irsaliyeIstendi(const QString &cariKod);

private:
    const SonucIzgarasi *m_urunIzgarasi = nullptr;
};
