#pragma once

#include "orders/IrsaliyeOlusturma.h"

#include <QDialog>

class IrsaliyeModeli;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TOturum;

// The order-merging window "Sipariş Birleştirme": the open lines of a customer's ERP orders are fetched,
// selected and turned into one sales waybill in the ERP. The rules are those of IrsaliyeOlusturma; errors
// after the confirmation leave the window reset and reach the application's handler.
class TfrmIrsaliye : public QDialog
{
    Q_OBJECT

public:
    TfrmIrsaliye(IrsaliyeOlusturma::Ortam ortam, QWidget *parent = nullptr);
    ~TfrmIrsaliye() override;

    // Opening with a customer: the code in "Cari Kodu", the balance-operations box as given, the customer
    // card read and the open lines fetched.
    void Hazirla(const QString &cariKodu, bool bakiyeIslemleri);

    IrsaliyeOlusturma &kurallar() { return m_kurallar; }
    const IrsaliyeModeli &model() const { return *m_model; }
    // The grid's selected rows, in the order they were selected.
    QList<int> secilenler() const;

    QLineEdit *edtSiparisNo;
    QToolButton *btnSiparisNo;
    QLineEdit *edtCariKodu;
    QToolButton *btnCariKodu;
    QComboBox *cmbSubeKodu;
    QCheckBox *chkBakiyeIslem;
    QPushButton *btnStoklariGetir;
    QTableView *grdKalem;
    QLineEdit *edtIrsaliyeNo;
    QDateEdit *edtTarih;
    QCheckBox *chkBasim;
    QLineEdit *edtSeri;
    QLabel *lblSecilenTutar;
    QPushButton *btnIrsaliyeOlustur;

public Q_SLOTS:
    void FetchOpenOrderLines();
    void CreateWaybill();
    // Empties the order, customer and waybill fields, dates today, closes the list and focuses "Cari Kodu".
    void PencereyiSifirla();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    IrsaliyeOlusturma::Girdi girdi() const;
    void listeyiGoster();
    void listeyiKapat();
    void secimDegisti();
    void siparisNoBirakildi();
    void cariKoduBirakildi();
    bool cariHazirla();
    void odakla(IrsaliyeOlusturma::Sonuc sonuc);
    void rehberAc(bool siparis);

    IrsaliyeOlusturma m_kurallar;
    IrsaliyeModeli *m_model;
    QString m_yuklenenCari; // the customer whose card was read last
};

// Opens the window modally on the session and frees it after closing. With a customer code it opens prefilled
// (customer loaded, lines fetched), with the balance-operations box as given.
void IrsaliyeAc(TOturum &oturum, QWidget *parent, const QString &cariKodu = {}, bool bakiyeIslemleri = false);
