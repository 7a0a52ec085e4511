#pragma once

#include <QWidget>

class Baglanti;
class FinansTabloModeli;
class QMenu;
class QTableView;

// "Banka Hesapları" of the finance area: the distributor's bank accounts (ap_BankaBilgileri),
// read again every time the page is shown, with the IBAN of a row copied to the clipboard from
// its menu.
class BankaHesaplariSayfasi : public QWidget
{
    Q_OBJECT

public:
    explicit BankaHesaplariSayfasi(Baglanti &baglanti, QWidget *parent = nullptr);

    void Yenile();
    // The focused row's IBAN to the clipboard; the IBAN copied (empty without a row).
    QString IbanKopyala();

    FinansTabloModeli *model() const { return m_model; }
    QTableView *grdBankaHesaplari = nullptr;
    QMenu *mnBanka = nullptr;

private:
    Baglanti &m_baglanti;
    FinansTabloModeli *m_model = nullptr;
};
