#pragma once

#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSorgulamaSayfasi.h"
#include "catalogue/OemNumaralariSayfasi.h"

#include <memory>
#include <QObject>
#include <QPointer>
#include <QTabWidget>

class QGroupBox;
class QWidget;
class SonucIzgarasi;
class UrunBilgiPaneli;
class SonucLejanti;
class TOturum;

// The search page's catalogue part: the search panel in the shell's placeholder pnlSearchNew,
// and below it the result pages "Stok Listesi" (the grid grdAramaView with its legend) and "OEM
// Numaraları". It wires the panel to the grid and gives the page the few routines the start-up
// and the customer change call. Its widgets live in the shell's placeholders and go with it.
class AramaSayfasi : public QObject
{
    Q_OBJECT

public:
    // pnlSearchNew receives the panel, sonucAlani the result pages.
    AramaSayfasi(QWidget *pnlSearchNew, QWidget *sonucAlani, QObject *parent = nullptr);
    ~AramaSayfasi() override;

    // The session the searches, hints and profile use; it must outlive the page.
    void setOturum(TOturum &oturum);

    // Start-up: the look-ups once after login; the procedure and view the server settings ask
    // for; the user's column profile with the grid settings; the company's adjustments.
    void KatalogListeleriYukle();
    void KolonProfiliYukle();
    void FirmaOzelAyarlar();
    // After a change of customer: search again when a criterion is set, else close the result.
    void CalismaAlaniYenile();

    // The product information panel in the window's pnlIskonto, with F12 in the window.
    void urunBilgiPaneliKur(QGroupBox *pnlIskonto, QWidget *pencere);
    UrunBilgiPaneli *urunBilgiPaneli() const { return m_bilgi.get(); }
    OemNumaralariSayfasi *oemSayfasi() const { return m_oem.data(); }

    // btnGorunum: with a criterion set, the other view and a search with its procedure; without
    // one the criterion message, and the view stays.
    void btnGorunumClick();
    // The list view (ap_Liste, camera icons) or the catalogue view (ap_ListeNew, pictures), and
    // the button's caption and Tag; no search.
    void gorunumAyarla(bool katalog);

    // The representatives' review of the search log, page "Arama Sorgulama" of pgcPlasiyer.
    void aramaSorgulamaSayfasiEkle(QTabWidget *pgcPlasiyer);
    // Enter that nothing else of the window took searches while the search page shows, as the
    // default button btnBul does in a dialog.
    void enterIleAra(QWidget *pencere);

    // The result grid gains / loses the focus: btnBul stops / starts being the default button
    // (Enter there adds the product to the basket).
    void grdAramaEnter();
    void grdAramaExit();

    AramaPaneli *panel() const { return m_panel.data(); }
    SonucIzgarasi *izgara() const { return grdAramaView; }

    QPointer<QTabWidget> pgcAna;
    QWidget *tabStokListesi = nullptr;
    QWidget *tabOemNumaralari = nullptr;
    SonucIzgarasi *grdAramaView = nullptr;
    SonucLejanti *Panel12 = nullptr;

Q_SIGNALS:
    // The panel asks for the search page of the main window.
    void aramaSekmesiIstendi();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    // "Cari Bazda Stok Hareket" and "Stok Hareket" of the grid's menu: the window for the focused
    // product.
    void stokHareketAc(void (*ac)(TOturum &, const QString &, const QString &, QWidget *));

    QPointer<AramaPaneli> m_panel;
    std::unique_ptr<UrunBilgiPaneli> m_bilgi;
    QPointer<OemNumaralariSayfasi> m_oem;
    QPointer<AramaSorgulamaSayfasi> m_sorgulama;
    TOturum *m_oturum = nullptr;
};
