#pragma once

#include "shared/ICalismaSayfasi.h"

#include <memory>
#include <QList>
#include <QPointer>

class KatalogListesiSayfasi;
class QPushButton;
class QTabWidget;
class StokRaporSayfasi;
struct StokRaporTanimi;
class WebGorunum;

// The stock reports and the web catalogues as pages of the work area:
//   - tabStok ("Stok"): pgcStok with "Bugün Giren Ürünler" (read again whenever the tab is shown)
//     and "En Çok Satan Ürünler";
//   - the representatives' pgcPlasiyer: "Hareketsiz Stok", "Fiyatı Değişen Ürünler";
//   - head office's sales support pgcSatisDestek: "Sevke Hazır", "Sevk Edilemeyen",
//     "Kritik Stok Raporu" (registered after the sales-support page, which makes pgcSatisDestek);
//   - tabKatalog ("Kataloglar", the list read at every press of the button), tabTeccat (the web
//     catalogue, navigated on its first showing only, "Sayfayı Yenile"), the OEM prices
//     (tabOemWeb with webBrowserOEM under WEBOEM, else TabOemFiyatlar).
// A report's product goes to the basket, its pictures to the picture window, its equivalents and
// the open orders' customer to the windows of other subsystems, through the work area.
class StokRaporlariCalismaSayfasi : public ICalismaSayfasi
{
public:
    StokRaporlariCalismaSayfasi();
    ~StokRaporlariCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;

    // The report page of this tab name; null when it is not built.
    StokRaporSayfasi *rapor(const QString &sekme) const;
    KatalogListesiSayfasi *kataloglar() const;
    WebGorunum *WebBrowserTeccat() const;
    WebGorunum *webBrowserOEM() const;
    QPushButton *btnTeccatRefresh() const;
    // What the OEM prices button does: the web page under WEBOEM, else the built-in page.
    void btnOemFiyatlarClick();

private:
    StokRaporSayfasi *raporKur(const StokRaporTanimi &tanim, QTabWidget *sekmeler);
    void webSayfalariKur();
    void oemFiyatSayfasiKur(QWidget *tab);

    CalismaAlani *m_alan = nullptr;
    TOturum *m_oturum = nullptr;
    QList<QPointer<StokRaporSayfasi>> m_raporlar;
    QPointer<QTabWidget> pgcStok;
    QPointer<KatalogListesiSayfasi> m_kataloglar;
    QPointer<WebGorunum> m_teccat;
    QPointer<QPushButton> m_teccatYenile;
    QPointer<QWidget> m_teccatAlani;
    QPointer<WebGorunum> m_oem;
    QPointer<QWidget> m_oemWebAlani;
    QPointer<QWidget> m_oemAlani;
    // The context of the connections to the shell's controls and of the show filters: removed
    // with the pages.
    std::unique_ptr<QObject> m_baglam;
};
