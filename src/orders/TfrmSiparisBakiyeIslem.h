#pragma once

#include "orders/SiparisBakiyeleri.h"

#include <QDialog>

class Baglanti;
class QLabel;
class QPushButton;
class QTableView;
class SiparisBakiyeModeli;
class TProgramUser;

// "Sipariş Bakiye İşlemleri": the customer's open order lines of the order-balance tab, on each
// of which he may ask to ship ("Sevk Et") or cancel ("İptal Et") the balance, with a note.
// "Kaydet" stores the requests (all or none: the database refuses a request for a line closed or
// delivered meanwhile, and the window then stays open with the message), "İptal" closes.
class TfrmSiparisBakiyeIslem : public QDialog
{
    Q_OBJECT

public:
    // The rows of the order-balance tab; bakiyeGorunur: the tab shows its stock balance column.
    TfrmSiparisBakiyeIslem(Baglanti &baglanti, const TProgramUser &kullanici, SiparisBakiyeleri::Liste liste,
                           bool bakiyeGorunur, QWidget *parent = nullptr);

    // ValidateBalanceRequests: an empty grid passes; otherwise the first row with an action must
    // have a note. False after the caution message.
    bool ValidateBalanceRequests();
    // "Kaydet": validation, the question, the requests stored, the window closed. False when
    // nothing was stored.
    bool btnKaydetClick();
    // "Seçilenlerin Tutarı : " and the sum of the shipping requests' net amounts.
    QString secilenTutarMetni() const;

    SiparisBakiyeModeli *model() const { return m_model; }
    QTableView *grdBakiyeIslem = nullptr;
    QLabel *lblSecilenTutar = nullptr;
    QPushButton *btnKaydet = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    SiparisBakiyeModeli *m_model = nullptr;
};
