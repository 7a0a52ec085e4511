#pragma once

#include "shared/ICalismaSayfasi.h"

#include <functional>
#include <memory>
#include <QPointer>
#include <QString>

class CalismaAlani;
class CariSecimPaneli;
class QLabel;
class QWidget;
class SepetSayfasi;
class SiparisGonderimiPaneli;
class SonucIzgarasi;
class TStokBilgi;
class WebGorunum;

// The basket page tabSepet as a page of the work area: the quick customer panel pnlCari on the
// left, the basket and "Sipariş Gönder" with the delivery place on the right; the paths that add
// to the basket (the result grid's choice, the basket's own "add" and "change quantity"); the
// customer selection with its tool buttons and window shortcuts; the customer's lock messages
// and due-date warnings of the start-up; the basket question at exit.
class SepetCalismaSayfasi : public ICalismaSayfasi
{
public:
    SepetCalismaSayfasi();
    ~SepetCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;
    bool cariDegisti(bool zorla) override;
    // With ISSEPETSORGU on and a line in the customer's basket: "Sepetinizde ürün
    // bulunmaktadır. Göndermeden çıkmak istiyormusunuz."; "Hayır" opens the basket.
    CikisKarari cikisSorusu() override;
    const QWidget *programDenetimliSekme() const override { return m_tab; }

    // Whether the whole basket of the customer holds a line; any error counts as empty.
    bool SepetDoluMu();
    // The question behind SepetDoluMu: it reads the basket in the second scope. A test may give
    // another.
    std::function<bool()> sepetDoluMuKancasi;

    SepetSayfasi *sepet() const;
    SiparisGonderimiPaneli *gonderim() const;
    CariSecimPaneli *cariPaneli() const;

private:
    void cariRehberAc();
    void sepeteEkle(const QString &stokKodu);
    // A product chosen in a list other than the result grid (the stock reports), origin "liste".
    void listedenEkle(const QString &stokKodu);
    void urunSecildi(const SonucIzgarasi &izgara, int satir);
    void gonderimKur();
    // The status bar's count of the current customer's basket lines ("Sepet : 3 kalem"), hidden
    // without a customer or when it cannot be read.
    void sepetAdediYaz();
    // The place of the basket's splitter splSepet, restored when the page is built and stored
    // when it is removed.
    void bolucuYukle();
    void bolucuKaydet();
    void kisayollariKur();
    // The payment page's embedded view in tabPos, made when first needed.
    WebGorunum *WebBrowserPos();

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QWidget *m_tab = nullptr;
    // The stock information of the add-to-basket window, for the whole session.
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    // The right side of tabSepet (the basket and its send panel).
    QPointer<QWidget> m_sepetAlani;
    QPointer<CariSecimPaneli> m_cariPaneli;
    QPointer<SepetSayfasi> m_sepet;
    QPointer<SiparisGonderimiPaneli> m_gonderim;
    QPointer<QLabel> m_sepetAdedi;
};
