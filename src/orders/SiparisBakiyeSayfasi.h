#pragma once

#include <exception>
#include <functional>
#include <QWidget>

class QAction;
class QDateEdit;
class QPushButton;
class QTableView;
class SiparisBakiyeModeli;
class TOturum;

// The order page's tab "Sipariş Bakiyeleri": the current customer's open order balances between
// two days ("Başlangıç Tarihi" 1 January of last year, "Bitiş Tarihi" 31 December of this year),
// read by "Getir" and on showing the tab while a user is logged in. "Sipariş İşlemleri" opens the
// request window on the rows; the context menu exports them and takes a line's balance back into
// the basket with its cancellation record.
class SiparisBakiyeSayfasi : public QWidget
{
    Q_OBJECT

public:
    explicit SiparisBakiyeSayfasi(TOturum &oturum, QWidget *parent = nullptr);

    // Where errors of the page's own actions go (the application's error handler); without one
    // they are thrown on.
    void setHataIsleyici(std::function<void(std::exception_ptr)> isleyici) { m_hata = std::move(isleyici); }

    // "Getir": reads the list (nothing while no user is logged in). Errors propagate.
    void btnGetirClick();
    // "Sipariş İşlemleri": the request window on the list, when it is open and has rows; the
    // list is read again after requests were stored. True when they were.
    bool btnSiparisIslemleriClick();
    // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" for the focused row. True when the basket
    // changed.
    bool mmSepeteEkleClick();

    SiparisBakiyeModeli *model() const { return m_model; }
    QDateEdit *dtBaslangic = nullptr;
    QDateEdit *dtBitis = nullptr;
    QPushButton *btnGetir = nullptr;
    QPushButton *btnSiparisIslemleri = nullptr;
    QTableView *grdSiparisBakiye = nullptr;
    QAction *mmSepeteEkle = nullptr;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void korunarak(const std::function<void()> &is);

    TOturum &m_oturum;
    SiparisBakiyeModeli *m_model = nullptr;
    std::function<void(std::exception_ptr)> m_hata;
};
