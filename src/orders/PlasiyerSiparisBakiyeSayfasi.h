#pragma once

#include <QWidget>

class QPushButton;
class QTableView;
class SiparisBakiyeModeli;
class TOturum;

// The representatives' tab "Müşteri Sipariş Bakiyeleri" (pgcPlasiyer): the open order lines of
// the customers of the current customer's representative, read by "Yenile" while a user is
// logged in; the context menu exports them.
class PlasiyerSiparisBakiyeSayfasi : public QWidget
{
    Q_OBJECT

public:
    explicit PlasiyerSiparisBakiyeSayfasi(TOturum &oturum, QWidget *parent = nullptr);

    // "Yenile". Errors propagate.
    void btnYenileClick();

    SiparisBakiyeModeli *model() const { return m_model; }
    QPushButton *btnYenile = nullptr;
    QTableView *grdPlsSiparisBakiye = nullptr;

private:
    TOturum &m_oturum;
    SiparisBakiyeModeli *m_model = nullptr;
};
