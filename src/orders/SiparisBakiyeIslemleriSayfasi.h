#pragma once

#include <functional>
#include <QWidget>

class QPushButton;
class QTableView;
class SiparisBakiyeModeli;
class TOturum;

// Sales support's tab "Sipariş Bakiye İşlemleri": the customers' open requests on their order
// balances. A double click on a shipping request opens the order-merging window for its customer
// with the requests' lines, on a cancellation request the order closing window; the list is read
// again afterwards. "İşlemleri Kapat" closes the listed requests that are still open.
class SiparisBakiyeIslemleriSayfasi : public QWidget
{
    Q_OBJECT

public:
    // What opens the two windows for a customer (the waybill window, the order closing window).
    using PencereAcici = std::function<void(const QString &cariKodu)>;

    SiparisBakiyeIslemleriSayfasi(TOturum &oturum, PencereAcici irsaliye, PencereAcici kapama,
                                  QWidget *parent = nullptr);

    // "Yenile". Errors propagate.
    void btnYenileClick();
    // A double click on a row.
    void satirAc(int satir);
    // "İşlemleri Kapat": with rows, the question; the still open ones closed and counted. Returns
    // how many were closed (-1 when nothing was asked or the user said no).
    int btnIslemleriKapatClick();

    SiparisBakiyeModeli *model() const { return m_model; }
    QPushButton *btnYenile = nullptr;
    QPushButton *btnIslemleriKapat = nullptr;
    QTableView *grdBakiyeIslemleri = nullptr;

private:
    TOturum &m_oturum;
    PencereAcici m_irsaliye;
    PencereAcici m_kapama;
    SiparisBakiyeModeli *m_model = nullptr;
};
