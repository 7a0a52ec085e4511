#pragma once

#include <array>
#include <functional>
#include <memory>
#include <QList>
#include <QMainWindow>
#include <QTimer>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QToolButton;
class AramaSayfasi;
class SepetSayfasi;
class CariSecimPaneli;
class SiparisGonderimiPaneli;
class SiparisSayfasi;
class SiparisOnaySayfasi;
class MesajYoneticisi;
class WebGorunum;
class TStokBilgi;
class TAktiflikSaati;
class TDataListeModul;
class TFormArkaplan;
class THataYakalayici;
class TOturum;
class TProperties;
class TQivPanel;

// The main window: the shell that owns the tool bars, the work-area stack, the status bar, the
// timers and the start-up sequence. The pages of the work area are filled by their subsystems;
// the session layer and the pages find the controls by object name (the control names below).
class TfrmListeMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmListeMain(QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    // The long-lived objects created after the main window (see the program entry). The session
    // works on the data module: it is created with it (and freed when it goes).
    void setDataModul(TDataListeModul *modul);
    TDataListeModul *DataModul() const { return m_dataModul; }
    void setArkaplan(TFormArkaplan *arkaplan) { m_arkaplan = arkaplan; }
    TFormArkaplan *Arkaplan() const { return m_arkaplan; }

    // Creation: configuration, appearance, error handler, activation hooks, session user. Errors
    // before the error handler is in place throw to the caller.
    void FormCreate();
    // The start-up sequence. Runs once, right after the window is first shown (queued, so the
    // window is on screen behind the login window).
    void FormShow();
    // True when the window may close; asks the exit and basket questions.
    bool FormCloseQuery();
    // The orderly shutdown; runs once, from the window's close.
    void ProgramClose();
    // Places the banner and footer buttons at the right edge of their panels.
    void FormResize();

    void ModalBegin();
    void ModalEnd();
    void ActivePrg();
    void DeactivePrg();

    // Opens a page of the work area and puts its tool button into the pressed state.
    void sayfaAc(QWidget *sayfa);
    // The password change window ("Şifre değiştir"); forced: it cannot be closed unchanged.
    void SifreDegistir(bool zorunlu = false);
    // Brings the window to the front (a second start asked for it).
    void oneGetir();
    // Ends the program without the exit question: the window closes (and with it the program).
    void programiBitir();
    // As programiBitir, and the event loop ends even while other windows are open.
    void programiSonlandir();

    // Whether the current basket holds a line; any error counts as empty. The basket installs
    // the question behind it; until then the basket is taken as empty.
    bool SepetDoluMu();
    std::function<bool()> sepetDoluMuKancasi;

    // The update wizard run by the version check of the start-up; a later feature.
    std::function<void()> guncellemeSihirbazi;

    TProperties *Ayarlar() const { return m_ayarlar.get(); }
    // The session: the session user, GirisBasarili, SifreDegistirZorunlu, ProgramAktif. Exists
    // from the data module's creation to the program close.
    TOturum *Oturum() const { return m_oturum.get(); }
    bool GirisBasarili() const;
    // The catalogue part of the search page: the search panel and the result grid.
    AramaSayfasi *Arama() const { return m_arama; }
    // The basket page inside tabSepet; exists from the data module's creation on.
    SepetSayfasi *Sepet() const { return m_sepet; }
    // "Sipariş Gönder" with the delivery place, under the basket page.
    SiparisGonderimiPaneli *SiparisGonder() const { return m_gonderim; }
    // The order page inside tabSiparis.
    SiparisSayfasi *Siparisler() const { return m_siparis; }
    // The approval monitor "Sipariş Onay" inside tabSatisDestek.
    SiparisOnaySayfasi *SiparisOnay() const { return m_onay; }
    MesajYoneticisi *Mesajlar() const { return m_mesajlar.get(); }

    // Tool bars and their buttons.
    QWidget *tbrMain = nullptr;
    QToolButton *btnArama = nullptr;
    QToolButton *btnSepet = nullptr;
    QToolButton *btnSiparis = nullptr;
    QToolButton *btnStok = nullptr;
    QToolButton *btnTaccat = nullptr;
    QToolButton *btnKatalog = nullptr;
    QToolButton *btnOemFiyatlar = nullptr;
    QToolButton *btnFinans = nullptr;
    QToolButton *btnPlasiyer = nullptr;
    QToolButton *btnSatisDestek = nullptr;
    QToolButton *btnSanalPos = nullptr;
    QToolButton *btnIade = nullptr;
    QToolButton *btnSiparisIslem = nullptr;
    QToolButton *btnIstekSikayet = nullptr;
    QWidget *RzToolbar1 = nullptr;
    QToolButton *btnHelp = nullptr;
    QToolButton *btnRemoteDesktop = nullptr;
    QWidget *RzToolbar2 = nullptr;
    QToolButton *btnPasswordChange = nullptr;
    QToolButton *btnTakipDenetle = nullptr;
    QWidget *RzToolbar3 = nullptr;
    QToolButton *RzToolButton1 = nullptr;
    QToolButton *btnCariRehber = nullptr;
    QWidget *RzToolbar4 = nullptr;
    QToolButton *btnVade = nullptr;
    QToolButton *btnMusteriBilgi = nullptr;
    QWidget *RzToolbar8 = nullptr;
    QGroupBox *grpTemsilci = nullptr;
    QLabel *lblTemsilciAdi = nullptr;
    QLabel *lblTemsilciCep = nullptr;
    QLabel *lblTemsilciMail = nullptr;
    // The activity clock.
    TAktiflikSaati *tmrAktif = nullptr;

    // The work area and its pages.
    QStackedWidget *pgcWorkArea = nullptr;
    QWidget *tabArama = nullptr;
    QWidget *tabSepet = nullptr;
    QWidget *tabSiparis = nullptr;
    QWidget *tabStok = nullptr;
    QWidget *tabTeccat = nullptr;
    QWidget *tabKatalog = nullptr;
    QWidget *TabOemFiyatlar = nullptr;
    QWidget *tabOemWeb = nullptr;
    QWidget *tabFinans = nullptr;
    QTabWidget *pgcFinans = nullptr;
    QWidget *tabPlasiyer = nullptr;
    QTabWidget *pgcPlasiyer = nullptr;
    QWidget *tabSatisDestek = nullptr;
    QTabWidget *pgcSatisDestek = nullptr;
    QPushButton *btnSiparisIrsaliye = nullptr;
    QPushButton *btnSiparisKapama = nullptr;
    QPushButton *btnMarkaSiparisKapama = nullptr;
    QWidget *tabSanalPOS = nullptr;
    QTabWidget *pgcSanalPos = nullptr;
    QWidget *TabIade = nullptr;

    // The search page's frame.
    QWidget *ledHaber = nullptr;
    TQivPanel *pnlMusteriAdi = nullptr;
    QLabel *lblMusteriAdi = nullptr;
    QGroupBox *pnlIskonto = nullptr;
    QWidget *pnlBanner = nullptr;
    QLabel *imgLeftBanner = nullptr;
    QLabel *imgRightBanner = nullptr;
    QToolButton *btnPrior = nullptr;
    QToolButton *btnNext = nullptr;
    QWidget *pnlSearchNew = nullptr;
    // The result pages below the criteria ("Stok Listesi", "OEM Numaraları").
    QWidget *pnlSonuc = nullptr;

    // Status bar: customer code, customer title, terminal, condition code, telephone, the
    // server's information text.
    QStatusBar *StBarMain = nullptr;
    std::array<QLabel *, 6> StBarMainPanel{};

    // The footer band.
    QWidget *pnlFooter = nullptr;
    QLabel *imgFooter = nullptr;
    QToolButton *btnFooterPrior = nullptr;
    QToolButton *btnFooterNext = nullptr;

    // The timers of the main window; the subsystems connect their ticks.
    QTimer tmrTakipListesi;
    QTimer tmrReklam;
    QTimer tmrReklam2;
    QTimer tmrSiparisOnay;
    QTimer tmrYuruyenYazi;
    QTimer tmrBannerLeft;
    QTimer tmrBannerRight;
    QTimer tmrFooter;
    QTimer TimerPos;

Q_SIGNALS:
    // The start-up sequence has finished: the window is ready for the first search.
    void baslangicBitti();

protected:
    void showEvent(QShowEvent *olay) override;
    void closeEvent(QCloseEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    friend class tst_AnaPencere;

    // Building the controls (TfrmListeMainArayuz.cpp).
    void arayuzKur();
    QWidget *ustBolumKur();
    QWidget *aramaSayfasiKur();
    QWidget *altBantKur();
    void durumCubuguKur();
    void zamanlayicilariKur();
    QToolButton *alanDugmesi(const QString &ad, const QString &baslik, QWidget *sayfa);

    // FormCreate, in order.
    void AramaGecmisiSifirla();
    void AyarlarOlustur();
    void GorunumAyarla();
    void HataYakalayiciKur();
    void KullaniciOlustur();
    void IzgaraKolonlariOlustur();
    // The basket page and the add-to-basket paths (TfrmListeMainSepet.cpp).
    void sepetKur();
    void sepeteEkle(const QString &stokKodu);
    void cariRehberAc();
    // Sending the basket, the payment page's view, the order page, the approval monitor and
    // the messages (TfrmListeMainSiparis.cpp).
    void siparisGonderimKur();
    WebGorunum *WebBrowserPos();
    void siparisSayfalariKur();
    void siparisOnayOneGetir();
    void siparisDetayAc(int siparisNo);
    void mesajlarKur();

    // FormShow, in order (TfrmListeMainBaslangic.cpp). False ends the sequence.
    bool GirisEkraniGoster();
    bool GirisBasariliMi();
    void SifreDegisimZorunlu();
    void GununMesajiGoster();
    void SunucuAyarlariYukle();
    bool CariSecimi();
    bool ProgramPasifKontrol();
    void EkranAyarlariUygula();
    void PlasiyerSecimleriYukle();
    void CanliHizmeteBildir();
    void KatalogListeleriYukle();
    void TakipListesiZamanlayici();
    void KolonProfiliYukle();
    void PencereBasligiAyarla();
    void FirmaOzelAyarlar();
    void VadeVeCekUyarilari();
    void TarayiciOnbellekTemizle();
    void YetkiVeKilitUyarilari();
    void OzelYaslandirmaAc();
    void CanliZamanlayiciBaslat();
    void OnaySesiYukle();
    bool VersiyonKontrol();
    void SiparisBakiyeAc();
    void StokHareketMenusu();
    void ModalKancalariniKur();
    void ReklamZamanlayicilari();

    std::unique_ptr<TProperties> m_ayarlar;
    std::unique_ptr<THataYakalayici> m_hataYakalayici;
    std::unique_ptr<TOturum> m_oturum;
    TDataListeModul *m_dataModul = nullptr;
    AramaSayfasi *m_arama = nullptr;
    SepetSayfasi *m_sepet = nullptr;
    SiparisGonderimiPaneli *m_gonderim = nullptr;
    // The right side of tabSepet (the basket and its send panel) and the quick customer panel
    // pnlCari on its left.
    QWidget *m_sepetAlani = nullptr;
    CariSecimPaneli *m_cariPaneli = nullptr;
    SiparisSayfasi *m_siparis = nullptr;
    SiparisOnaySayfasi *m_onay = nullptr;
    // Messages, ticker and desktop alerts; work on the session, so they go before it.
    std::unique_ptr<MesajYoneticisi> m_mesajlar;
    // The stock information of the add-to-basket window, for the whole session.
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    TFormArkaplan *m_arkaplan = nullptr;
    QButtonGroup *m_alanDugmeleri = nullptr;
    QList<QPair<QWidget *, QToolButton *>> m_sayfaDugmeleri;
    // One entry per open modal window: whether it dimmed the screen.
    QList<bool> m_karartmalar;
    bool m_gosterildi = false;
    bool m_kapatildi = false;
};
