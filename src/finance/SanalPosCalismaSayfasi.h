#pragma once

#include "shared/ICalismaSayfasi.h"

#include <memory>
#include <QPointer>
#include <QUrl>

class GosterimSuzgeci;
class PlasiyerBildirimSayfasi;
class PosBildirimi;
class PosMakbuzSayfasi;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;
class SiparisOnaySesi;
class WebGorunum;

// The online payments as pages of the work area: tabSanalPOS with "Sanal Pos Duyuru" (a picture),
// "Sanal Pos İşlem" (a new direct payment request opened in the payment application),
// "Sanal Pos 2" (the second payment system, shown only where it is set up) and "Pos Makbuzları"
// (the card receipts); the return request page TabIade; head office's card payment notices
// (TimerPos); and the representatives' notices in pgcPlasiyer. The payment and return pages are
// web applications outside the program: it stores the request, gets its number and opens the
// address, embedded (WebBrowserPos, shared with the basket's payment redirect) or, with
// PosExternal, in the system browser.
class SanalPosCalismaSayfasi : public ICalismaSayfasi
{
public:
    SanalPosCalismaSayfasi();
    ~SanalPosCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;

    // tabPosShow: a new "DIREK POS" request opened, unless the order submission has just loaded a
    // payment page (the page's tag 1). The address opened, empty when none.
    QUrl tabPosShow();
    // tabPos2Show: the second payment system's page.
    QUrl tabPos2Show();
    // TabIadeShow: a new return request opened in the system browser.
    QUrl TabIadeShow();
    // One tick of TimerPos; the payments announced.
    int TimerPosTimer();

    PosMakbuzSayfasi *makbuzlar() const;
    PlasiyerBildirimSayfasi *bildirimler() const;
    WebGorunum *WebBrowserPos() const;
    WebGorunum *WebBrowserPos2() const;

private:
    void adresAc(WebGorunum *gorunum, const QUrl &adres);

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QPointer<QWidget> m_tabPos, m_tabPos2, m_tabPosMakbuz, m_tabIade;
    QPointer<QTabWidget> m_pgcSanalPos;
    QPointer<WebGorunum> m_webPos, m_webPos2;
    QPointer<PosMakbuzSayfasi> m_makbuzlar;
    QPointer<PlasiyerBildirimSayfasi> m_bildirimler;
    QPointer<GosterimSuzgeci> m_suzgec;
    QList<QPointer<QWidget>> m_eklenenler;
    QPointer<SiparisOnaySesi> m_ses;
    std::unique_ptr<PosBildirimi> m_posBildirimi;
};
