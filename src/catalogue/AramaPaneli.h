#pragma once

#include "catalogue/AramaGecmisi.h"
#include "catalogue/AramaKriterleri.h"

#include <functional>
#include <memory>
#include <QStringList>
#include <QWidget>

class AramaIscisi;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SonucKumesi;
class Sorgu;
class TDataListeModul;
class TProgramUser;
class TProperties;

// The search panel pnlSearchNew of the search page: the criteria controls, the look-ups that
// fill them, the product search actBul, the clear action, the quick-search shortcut, the
// opportunity-products button and the search history ("<"). Every search is written to the search
// log. The result list qryListe lives here; the result grid gets it through sonucBasladi and
// sonucBuyudu. The search runs on the page's own connection and thread (AramaIscisi).
//
// The shell puts the panel into its placeholder (a parent without a layout gets one holding the
// panel), gives it the session with setOturum, loads the look-ups once after login
// (KatalogListeleriYukle) and connects the signals to its page switching and to the grid.
class AramaPaneli : public QWidget
{
    Q_OBJECT

public:
    explicit AramaPaneli(QWidget *parent = nullptr);
    ~AramaPaneli() override;

    // The data module (dbSirket, BaglantiKontrol), the configuration (CompanyBr, QIVHost) and the
    // session user (rights, codes) the searches use; they must outlive the panel.
    void setOturum(TDataListeModul &modul, const TProperties &ayarlar, const TProgramUser &kullanici);
    // The page's search worker, with the company connection's session (made, or made again for
    // a new session); the windows the page opens send their statements through it too.
    AramaIscisi &isci();
    // The activity clock's foreground time in ms, for AKTIFSURE of the search log. Empty: 0.
    std::function<qint64()> aktifSureMs;
    // True while the main window shows the search page. Empty: the panel is visible.
    std::function<bool()> aramaSekmesindeMi;

    // The product-search procedure: "ap_Liste", or "ap_ListeNew" in the catalogue view.
    QString AramaProseduru;

    // Adds the shortcuts F3 (actTemizle) and Ctrl+F (ackHizliArama) to the window, so that they
    // work on every page of it and not only while the panel is visible.
    void kisayollariEkle(QWidget *pencere);

    // The criteria as the controls hold them now.
    AramaKriterleri KriterleriOku() const;
    // vrtkontrol: at least one criterion is set.
    bool vrtkontrol() const;

    // The result of the last search; nullptr while the result list is closed.
    const SonucKumesi *qryListe() const;
    AramaGecmisi &gecmis() { return m_gecmis; }

    // Start-up: suppliers, vehicle makes and main categories, in this order.
    void KatalogListeleriYukle();
    void actTedarikciLoad();
    void actMarkaLoad();
    void actAnaKategoriLoad();
    void actAltKategoriLoad();
    void actModelLoad();
    // The second sub-category list; only the Kestrun variant uses it.
    void actAltKategori2Load();

    // The panel's part of the company variant: which criteria controls show, their captions and
    // widths, btnGorunum and btnFirsat. An unknown code leaves the designed panel unchanged.
    void FirmaOzelAyarlar(const QString &firma);

    // AramaGecmisiYukle: writes a history slot into the controls (the search is not run).
    void AramaGecmisiYukle(const AramaGecmisiKaydi &kayit);

    // Controls (object names are these names).
    QLabel *lblHizliArama;
    QLineEdit *edtHizliArama;
    QLabel *lblTedarikci;
    QComboBox *cmbMarka;
    QLabel *lblAracMarka;
    QComboBox *cmbAracMarka;
    QLabel *lblAracModel;
    QComboBox *cmbModel;
    QLabel *lblStokDurumu;
    QComboBox *cmbDurum;
    QLabel *lblAnaUrun;
    QComboBox *cmbAna;
    QLabel *lblAltUrun1;
    QComboBox *cmbAlt1;
    QLabel *lblAltUrun2;
    QComboBox *cmbAlt2;
    QLabel *lblKampanya;
    QCheckBox *chkKmp;
    QLabel *lblYeniUrun;
    QCheckBox *chkYeni;
    QLineEdit *edtOrjinalKodu;
    QLineEdit *edtGrupKodu;
    QCheckBox *chkLDYedek;
    QLineEdit *edtMuadil;
    QLineEdit *edtTamamlayici;
    QPushButton *btnBul;
    QPushButton *btnTemizle;
    QPushButton *btnOnceki;
    QPushButton *btnGorunum;
    QPushButton *btnFirsat;

    QAction *actBul;
    QAction *actTemizle;
    QAction *ackHizliArama;

public Q_SLOTS:
    // The product search. Database errors propagate to the caller (the application's error
    // handler); btnBul is enabled again and the wait window hidden in every case.
    void actBulExecute();
    void actTemizleExecute();
    void ackHizliAramaExecute();
    void btnOncekiClick();
    void btnFirsatClick();
    void cmbAnaPropertiesChange();
    void cmbAracMarkaPropertiesChange();

Q_SIGNALS:
    // A search opened the result list (also with no rows). The rows stay valid until the next
    // sonucKapandi.
    // Emitted after the rows reached the grid through sonucBasladi and sonucBuyudu.
    void sonucHazir(const SonucKumesi &sonuc);
    // The grid's steps with a new result: its columns with no rows, then its rows up to kadar,
    // a page at a time (the result is complete; the grid is filled while the window goes on).
    void sonucBasladi(const SonucKumesi &sonuc);
    void sonucBuyudu(const SonucKumesi &sonuc, int kadar);
    // The result list was closed (clear action, or before the next search opens it).
    void sonucKapandi();
    // The search page is to be shown with btnArama pressed (the panel then focuses the text box).
    void aramaSekmesiIstendi();
    // The result page tabStokListesi of pgcAna is to be selected.
    void sonucSayfasiIstendi();
    // A search found rows: the result grid grdArama takes the focus.
    void izgaraOdaklansin();
    // btnGorunum: the catalogue view is switched.
    void gorunumDegistirIstendi();
    // After every search: the distributor's row limit of a search when this result reached it
    // (the search was cut and more products match), otherwise 0.
    void sonucSiniri(int sinir);
    // lblTedarikci was clicked: the full supplier list.
    void tedarikciListesiIstendi();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void kontrolleriKur();
    void yerlesimKur();
    void sekmeSirasiKur();
    void oturumGerekli() const;
    bool aramaSekmesinde() const;
    void qryListeKapat();
    void hizliAramaBuyut(const QString &metin);
    static bool enterTusu(const QKeyEvent *olay);

    static void FillCombo(QComboBox *cmb, const QStringList &liste);
    static void FillImageCombo(QComboBox *cmb, const SonucKumesi &sonuc);
    static void AddImageComboItems(QComboBox *cmb, const SonucKumesi &sonuc);

    TDataListeModul *m_modul = nullptr;
    const TProperties *m_ayarlar = nullptr;
    const TProgramUser *m_kullanici = nullptr;
    // The page's search connection and thread, made with the first search (destroyed after the
    // result, which refers to its connection).
    std::unique_ptr<AramaIscisi> m_isci;
    std::shared_ptr<Sorgu> m_qryListe;
    // Rows the grid takes in one step of the event loop.
    static constexpr int IzgaraSayfasi = 500;
    // tb_katalog_ayar.arama_siniri, read with the first search of a session (-1: not yet read).
    int m_aramaSiniri = -1;
    AramaGecmisi m_gecmis;
};
