#pragma once

#include "shared/ICalismaSayfasi.h"

#include <QPointer>

class QPushButton;
class QTabWidget;
class SiparisOnaySayfasi;

// Head office's sales-support page tabSatisDestek as a page of the work area: the approval
// monitor "Sipariş Onay" with the order detail it opens, and "İşlemler", head office's
// operations on the ERP's open orders and the search's keyword dictionary. The page's tool button is shown to
// head office only.
class SiparisOnayCalismaSayfasi : public ICalismaSayfasi
{
public:
    ~SiparisOnayCalismaSayfasi() override;

    void olustur(CalismaAlani &alan, TOturum &oturum) override;
    void kaldir() override;
    bool uygula(BaslangicAdimi adim) override;

    SiparisOnaySayfasi *onay() const;
    QPushButton *btnSiparisIrsaliye = nullptr;
    QPushButton *btnSiparisKapama = nullptr;
    QPushButton *btnMarkaSiparisKapama = nullptr;
    QPushButton *btnRobot = nullptr;
    QPushButton *btnMuadil = nullptr;
    QPushButton *btnTamamlayici = nullptr;

private:
    void islemlerKur(CalismaAlani &alan, TOturum &oturum);
    void siparisDetayAc(int siparisNo);

    TOturum *m_oturum = nullptr;
    CalismaAlani *m_alan = nullptr;
    QPointer<QTabWidget> pgcSatisDestek;
    QPointer<SiparisOnaySayfasi> m_onay;
};
