#pragma once

#include "orders/SiparisDetay.h"

#include <functional>
#include <QDate>
#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTextEdit;
class TOturum;

// The order detail window "Sipariş Detay": one waiting order with its header, the customer's
// finances, the lines, the totals and the profitability letter; line changes and deletion, the
// accounting approval, deleting the order, and the inputs of the ERP transfer. The transfer itself
// is done by whoever listens to aktarimIstendi(); it reads the inputs through the accessors below
// and calls aktarimSonrasiKapat() when done.
class TfrmSiparisDetay : public QDialog
{
    Q_OBJECT

public:
    TfrmSiparisDetay(TOturum &oturum, int siparisNo, QWidget *parent = nullptr);
    ~TfrmSiparisDetay() override;

    // Creates the window for the order, lets the caller connect it (aktarimIstendi, the aging
    // hook), shows it modally through ModalGoster and frees it. Returns the dialog's result.
    static int Ac(TOturum &oturum, int siparisNo, QWidget *parent,
                  const std::function<void(TfrmSiparisDetay &)> &hazirla = {});

    // The opening (run once by the first show): date, print and series defaults, the order, the
    // balance and the letter, then the variant and settings. False when the order was not loaded.
    bool Yukle();
    bool yuklendi() const { return m_yuklendi; }

    // Opens the debt-aging report for a customer code (the aging button and the approval).
    std::function<void(const QString &cariKod)> yaslandirmaGoster;

    // The order and its lines as last read.
    SiparisDetay &detay() { return m_detay; }
    const SiparisDetay &detay() const { return m_detay; }

    // The inputs of the transfer ("Netsis Bilgi Ekranı" and "Cevap").
    int siparisNo() const { return m_detay.siparisNo(); }
    QString erpSiparisNo() const;
    void setErpSiparisNo(const QString &no);
    QDate belgeTarihi() const;
    QString seri() const;
    bool basim() const;
    // The representative chosen in the list (empty when the list is hidden or nothing is chosen).
    QString secilenPlasiyer() const;
    QString cevap() const;
    // Puts the focus into the ERP order number field (a number of the wrong length).
    void erpSiparisNoOdakla();

    // The row handlers, public so that the shell and tests reach them as the user would.
    void grdKalemDblClick(const QModelIndex &index);
    void SatirSil();
    void btnMuhasebeOnayClick();
    void btnSiparisSilClick();

    static constexpr int CevapUzunlugu = 280;

    // Controls, by the names of the window.
    QLineEdit *edtSiparisNo, *edtCariKodu, *edtCariIsim, *edtTarih, *edtPlasiyer, *edtPlasiyerKodu, *edtNot,
        *edtSevk;
    QComboBox *cmbSevkiyatTipi;
    QSpinBox *edtSubeKodu, *edtDepoKodu;
    QLineEdit *edtBorc, *edtAlacak, *edtBakiye, *edtPuan;
    QPushButton *btnYaslandirma;
    QTableView *grdKalem;
    QStandardItemModel *mdlKalem;
    QAction *mnSatirSil;
    QLineEdit *edtBrutTutar, *edtIskonto, *edtAraToplam, *edtKdv, *edtGenelToplam;
    QPushButton *btnMuhasebeOnay, *btnSiparisSil;
    QLineEdit *edtNetsisSiparisNo, *edtSeri;
    QDateEdit *dtTarih;
    QCheckBox *chkBasim;
    QLabel *lblPlasiyerKodu;
    QComboBox *cmbPlasiyer;
    QTextEdit *memCevap;
    QPushButton *btnNetsiseAktar;

Q_SIGNALS:
    // "Netsis'e Aktar" was pressed.
    void aktarimIstendi();

public Q_SLOTS:
    // Closes the window after the transfer (whatever its outcome).
    void aktarimSonrasiKapat();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void arayuzKur();
    void baslikGoster();
    void kalemleriGoster();
    void bakiyeGoster();
    void puanHesapla();
    void plasiyerleriYukle();
    void cevapSinirla();

    TOturum &m_oturum;
    SiparisDetay m_detay;
    bool m_yuklendi = false;
    bool m_acildi = false;
};
