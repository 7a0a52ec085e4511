#pragma once

#include "orders/SiparisListeleri.h"

#include <exception>
#include <functional>
#include <QWidget>

class Baglanti;
class QAction;
class QLineEdit;
class QMenu;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class SiparisListeleriModeli;
class TOturum;
class TProgramUser;

// The order page (the widget of the main window's tabSiparis): the current customer's orders in the tabs
// "Onaylanmamış Siparişler" (tab_bekleyensiparistakibi, approval value "H") and "Onaylanmış Siparişler"
// (tab_onaylanmissiparistakibi, "E"). Each tab holds the order grid with its filter row and, below it, the
// lines of the focused order ("Stok Bilgileri"). Showing a tab reads its list while a user is logged in; the
// context menu ppSiparisler puts the focused order back into the basket (mmOncekiSiparis).
class SiparisSayfasi : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BekleyenSekmesi = 0;
    static constexpr int OnaylanmisSekmesi = 1;

    // The company connection and the session user (read at every load: the current customer changes under the
    // page). Until setGirisKontrolu is given the page counts as logged in.
    SiparisSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);
    // The same for a session: its company connection, its user, and GirisBasarili.
    explicit SiparisSayfasi(TOturum &oturum, QWidget *parent = nullptr);
    ~SiparisSayfasi() override;

    // Whether a user is logged in (the shell's GirisBasarili); nothing is read while it is false.
    void setGirisKontrolu(std::function<bool()> girisBasarili) { m_girisBasarili = std::move(girisBasarili); }
    // Where errors of the page's own actions (reading on showing a tab, re-ordering) go, such as the
    // application's error handler. Without one they are thrown on to the caller.
    void setHataIsleyici(std::function<void(std::exception_ptr)> isleyici)
    {
        m_hataIsleyici = std::move(isleyici);
    }

    // Reads the list of the tab in front again (only while logged in). Errors propagate.
    void yenile();
    // Brings a tab to the front and reads it (BekleyenSekmesi or OnaylanmisSekmesi).
    void sekmeGoster(int sekme);
    int etkinSekme() const;

    // The context menu's item: re-orders the focused order of the tab in front. Errors propagate.
    void mmOncekiSiparisClick();
    // The focused order of the tab in front; 0 when its list is empty.
    int odaktakiSiparisNo() const;

    QTabWidget *sekmeler() const { return m_sekmeler; }
    QTableView *siparisIzgarasi(int sekme) const { return m_tab[sekme].siparisIzgara; }
    QTableView *satirIzgarasi(int sekme) const { return m_tab[sekme].satirIzgara; }
    QLineEdit *suzgecKutusu(int sekme) const { return m_tab[sekme].suzgec; }
    SiparisListeleriModeli *siparisModeli(int sekme) const { return m_tab[sekme].siparisModel; }
    SiparisListeleriModeli *satirModeli(int sekme) const { return m_tab[sekme].satirModel; }
    QMenu *ppSiparisler() const { return m_menu; }
    QAction *mmOncekiSiparis() const { return m_mmOncekiSiparis; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Sekme
    {
        QString onay;
        QTableView *siparisIzgara = nullptr;
        QTableView *satirIzgara = nullptr;
        QLineEdit *suzgec = nullptr;
        SiparisListeleriModeli *siparisModel = nullptr;
        QSortFilterProxyModel *suzgecModel = nullptr;
        SiparisListeleriModeli *satirModel = nullptr;
    };

    void kur();
    QWidget *sekmeKur(int sekme, const QString &ad, const QString &onay);
    void sekmeYukle(int sekme);
    void odakDegisti(int sekme);
    template <typename Islem> void korunarak(Islem islem);

    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    std::function<bool()> m_girisBasarili;
    std::function<void(std::exception_ptr)> m_hataIsleyici;
    SiparisListeleri m_listeler;
    QTabWidget *m_sekmeler = nullptr;
    Sekme m_tab[2];
    QMenu *m_menu = nullptr;
    QAction *m_mmOncekiSiparis = nullptr;
    bool m_kuruluyor = true;
};
