#pragma once

#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSorgulamaSayfasi.h"

#include <QObject>
#include <QPointer>
#include <QTabWidget>

class QWidget;
class SonucIzgarasi;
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
    QPointer<AramaSorgulamaSayfasi> m_sorgulama;
    TOturum *m_oturum = nullptr;
};
