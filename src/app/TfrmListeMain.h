#pragma once

#include "shared/ICalismaSayfasi.h"

#include <array>
#include <functional>
#include <memory>
#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QToolButton;
class TAktiflikSaati;
class TDataListeModul;
class TFormArkaplan;
class THataYakalayici;
class TOturum;
class TProperties;
class TQivPanel;

// The main window: the shell that owns the tool bars, the work-area stack, the status bar, the
// timers and the start-up sequence. The pages of the work area are ICalismaSayfasi of their
// subsystems: the shell holds their list, builds them with the session, runs them through the
// start-up steps, the change of customer and the exit question, and knows nothing else of them.
// The session layer and the pages find the controls by object name (the control names below).
class TfrmListeMain : public QMainWindow
{
    Q_OBJECT

public:
    // The program's pages (CalismaSayfalari) unless others are given.
    explicit TfrmListeMain(QWidget *parent = nullptr);
    TfrmListeMain(std::vector<std::unique_ptr<ICalismaSayfasi>> sayfalar, QWidget *parent = nullptr);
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

    // Opens the page of the work area that holds the widget (and the tabs on the way to it) and
    // puts its tool button into the pressed state.
    void sayfaAc(QWidget *sayfa);
    // True when the widget's page is in front, with the tabs on the way to it current.
    bool ondeMi(const QWidget *sayfa) const;
    // The password change window ("Şifre değiştir"); forced: it cannot be closed unchanged.
    void SifreDegistir(bool zorunlu = false);
    // Brings the window to the front (a second start asked for it).
    void oneGetir();
    // Ends the program without the exit question: the window closes (and with it the program).
    void programiBitir();
    // As programiBitir, and the event loop ends even while other windows are open.
    void programiSonlandir();

    // The update wizard run by the version check of the start-up; a later feature.
    std::function<void()> guncellemeSihirbazi;

    TProperties *Ayarlar() const { return m_ayarlar.get(); }
    // The session: the session user, GirisBasarili, SifreDegistirZorunlu, ProgramAktif. Exists
    // from the data module's creation to the program close.
    TOturum *Oturum() const { return m_oturum.get(); }
    bool GirisBasarili() const;
    // The pages of the work area, in their order; the first is the home page.
    const std::vector<std::unique_ptr<ICalismaSayfasi>> &sayfalar() const { return m_sayfalar; }
    // The page of this kind, for those who know it (the program entry, tests); null when none.
    template <typename T> T *calismaSayfasi() const
    {
        for (const auto &s : m_sayfalar)
            if (auto *t = dynamic_cast<T *>(s.get()))
                return t;
        return nullptr;
    }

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

    class Alan;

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
    // The pages with the session (TfrmListeMainSayfalar.cpp): built, removed, run through a
    // start-up step (false: the start-up ends), told of a change of customer.
    void sayfalariKur();
    void sayfalariKaldir();
    bool sayfalaraUygula(BaslangicAdimi adim);
    void cariDegisti();
    // A page came to the front: when it is one that checks, the program-active check follows.
    void sayfaOneGeldi();
    void ProgramAktifDenetimi();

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
    // What the pages see of this window; the pages work on the session, so they go before it.
    std::unique_ptr<Alan> m_alan;
    std::vector<std::unique_ptr<ICalismaSayfasi>> m_sayfalar;
    TFormArkaplan *m_arkaplan = nullptr;
    QButtonGroup *m_alanDugmeleri = nullptr;
    QList<QPair<QWidget *, QToolButton *>> m_sayfaDugmeleri;
    // One entry per open modal window: whether it dimmed the screen.
    QList<bool> m_karartmalar;
    // Above 0 while modal windows open without the dimming (Alan::karartmadan, which nests).
    int m_karartmasiz = 0;
    bool m_gosterildi = false;
    bool m_kapatildi = false;
    bool m_baslangicBitti = false;
    bool m_programDenetimiBekliyor = false;
};
