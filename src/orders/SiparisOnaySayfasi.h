#pragma once

#include <functional>
#include <QString>
#include <QWidget>

class Baglanti;
class QAction;
class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QShowEvent;
class QTableView;
class SiparisOnayModeli;
class SiparisOnaySesi;
class TProgramUser;

// The interval of the shell's tmrSiparisOnay, which calls RefreshApprovalMonitor.
inline constexpr int SiparisOnayYenilemeAraligiMs = 60000;

// The approval monitor, tab "Sipariş Onay" of the sales-support page tabSatisDestek: every order
// of every customer that waits for approval or whose transfer failed, with the panel to open,
// refresh and lock orders, the audible signal and the desktop alert while orders wait, and the
// order error view of a failed transfer.
//
// The shell wires: setMonitorOnde (the sales-support page with this tab in front), setProgramAktif
// (the program in the foreground), setMasaustuUyari (raises the desktop alert), setSiparisAc
// (opens the order detail window modally), setKarartmadan (the detail opens without the screen
// dimming) and its timer tmrSiparisOnay → RefreshApprovalMonitor.
class SiparisOnaySayfasi : public QWidget
{
    Q_OBJECT

public:
    SiparisOnaySayfasi(Baglanti &baglanti, TProgramUser &kullanici, QWidget *parent = nullptr);
    ~SiparisOnaySayfasi() override;

    // Reads the waiting orders again ("Kilitliler Gelmesin" decides whether locked ones come),
    // keeping the current order when it is still listed, then AnnounceWaitingOrders.
    void RefreshApprovalMonitor();
    // The signal and the desktop alert while orders wait, unless the user is looking at the
    // monitor already (tab in front and the program active).
    void AnnounceWaitingOrders();

    // "Sipariş Aç" and a double click: a locked order is refused; otherwise the detail window
    // opens through the hook and the monitor is read again afterwards. Both, the refusal too,
    // without the screen dimming behind them.
    void btnSiparisAcClick();
    void btnYenileClick() { RefreshApprovalMonitor(); }
    // "Kilitle / Aç": the lock window for the current order.
    void btnKilitClick();
    // "Hata  Göster": the order error view, only for an order whose transfer failed.
    void HataGster1Click();

    // Hooks of the shell. An unset condition counts as false, an unset action does nothing.
    void setMonitorOnde(std::function<bool()> onde) { m_monitorOnde = std::move(onde); }
    void setProgramAktif(std::function<bool()> aktif) { m_programAktif = std::move(aktif); }
    // Message text and count of the desktop alert.
    void setMasaustuUyari(std::function<void(QString mesaj, QString sayi)> uyari)
    {
        m_uyari = std::move(uyari);
    }
    // Opens the order detail window for the order number and returns when it has closed.
    void setSiparisAc(std::function<void(int siparisNo)> ac) { m_siparisAc = std::move(ac); }
    // Runs the work with modal windows opening without the screen dimming behind them (the
    // shell's CalismaAlani::karartmadan); unset, the work runs as it is.
    void setKarartmadan(std::function<void(const std::function<void()> &is)> karartmadan)
    {
        m_karartmadan = std::move(karartmadan);
    }
    // Plays the signal; by default the built-in sound (tests count the plays through it).
    void setSesCalici(std::function<void()> cal);
    // Loads the built-in signal now (the start-up of a head-office session) rather than at the
    // first play.
    void sesYukle();

    SiparisOnayModeli *model() const { return m_model; }
    // The current row of the grid, -1 when there is none.
    int gecerliSatir() const;
    void setGecerliSatir(int satir);

    QTableView *grdSiparisOnay = nullptr;
    QPushButton *btnSiparisAc = nullptr;
    QPushButton *btnYenile = nullptr;
    QPushButton *btnKilit = nullptr;
    QCheckBox *chkSes = nullptr;
    QCheckBox *chkMesaj = nullptr;
    QCheckBox *chkKilit = nullptr; // "Kilitliler Gelmesin"
    QLabel *lblSiparisSayisi = nullptr;
    QLabel *lblTutarToplami = nullptr;
    QAction *HataGster1 = nullptr;

protected:
    // The first showing reads the monitor: the list is not left empty until the timer's first
    // tick.
    void showEvent(QShowEvent *olay) override;

private:
    void altBilgiYaz();
    void siparisAc();
    QString alan(int satir, const QString &ad) const;

    Baglanti &m_baglanti;
    TProgramUser &m_kullanici;
    SiparisOnayModeli *m_model;
    SiparisOnaySesi *m_ses;
    std::function<bool()> m_monitorOnde;
    std::function<bool()> m_programAktif;
    std::function<void(QString, QString)> m_uyari;
    std::function<void(int)> m_siparisAc;
    std::function<void(const std::function<void()> &)> m_karartmadan;
    std::function<void()> m_sesCal;
    bool m_sutunlarAyarlandi = false;
    bool m_gosterildi = false;
};
