#pragma once

#include "orders/SiparisBakiyeleri.h"

#include <QDialog>

class QPushButton;
class QTableView;
class SiparisBakiyeModeli;
class TOturum;

// The two small windows of the search results' context menu: "Müşteri bazında sipariş
// bakiyeleri" (the current customer's open order lines, every date) and "Müşteri Sipariş
// Bakiyeleri" (who still waits for the product, branch 0). Read-only grids; "Tamam" closes.
class TfrmSiparisBakiye : public QDialog
{
    Q_OBJECT

public:
    enum class Tur
    {
        Cari,
        Stok,
    };

    TfrmSiparisBakiye(Tur tur, SiparisBakiyeleri::Liste liste, QWidget *parent = nullptr);

    Tur tur() const { return m_tur; }
    SiparisBakiyeModeli *model() const { return m_model; }
    QTableView *grdSiparisBakiye = nullptr;
    QPushButton *btnTamam = nullptr;

private:
    Tur m_tur;
    SiparisBakiyeModeli *m_model = nullptr;
};

// "Cari Bazında Sipariş Bakiyelerini Göster": the window for the session's current customer.
void CariSiparisBakiyeAc(TOturum &oturum, QWidget *parent);
// "Stok Bazında Sipariş Bakiyelerini Göster": the window for the stock (nothing without one).
void StokSiparisBakiyeAc(TOturum &oturum, const QString &stokKodu, QWidget *parent);
