#pragma once

#include "orders/SiparisKapama.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class SiparisKapamaModeli;

// The two windows "Sipariş Kapatma": the order closing window (order number, customer, the
// balance operations box) and the brand closing window (one brand's open lines of a branch).
// Both list open ERP order lines and close the selected ones.
class TfrmSiparisKapama : public QDialog
{
    Q_OBJECT

public:
    enum class Tur
    {
        Siparis,
        Marka,
    };

    TfrmSiparisKapama(SiparisKapama::Ortam ortam, Tur tur, QWidget *parent = nullptr);
    ~TfrmSiparisKapama() override;

    Tur tur() const { return m_tur; }

    // Opened from a balance request "IPTAL": the customer, the box ticked, the lines fetched.
    void BakiyeIslemleriniGetir(const QString &cariKodu);

    // "Stokları Getir".
    void btnStoklariGetirClick();
    // "Siparişleri Kapat"; an ERP failure is thrown as ErpHatasi for the application's handler.
    void btnSiparisleriKapatClick();
    // Leaving the fields (run on editingFinished; callable by tests).
    void edtSiparisNoExit();
    void edtCariKoduExit();
    void edtMarkaExit();
    // The guide buttons.
    void btnSiparisRehberClick();
    void btnCariRehberClick();
    void btnMarkaRehberClick();

    // The selected rows in row order.
    QList<SiparisKapama::Satir> secilenSatirlar() const;
    // The branch of the drop-down as a validated integer; -1 when it is not one.
    int secilenSube() const;

    QLineEdit *edtSiparisNo = nullptr;
    QPushButton *btnSiparisRehber = nullptr;
    QLineEdit *edtCariKodu = nullptr;
    QPushButton *btnCariRehber = nullptr;
    QLineEdit *edtMarka = nullptr;
    QPushButton *btnMarkaRehber = nullptr;
    QComboBox *cmbSubeKodu = nullptr;
    QCheckBox *chkBakiyeIslem = nullptr;
    QPushButton *btnStoklariGetir = nullptr;
    QTableView *grdSiparis = nullptr;
    SiparisKapamaModeli *model = nullptr;
    QPushButton *btnSiparisleriKapat = nullptr;

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void listeyiKapat();
    void sifirla();

    SiparisKapama::Ortam m_ortam;
    SiparisKapama m_kapama;
    Tur m_tur;
};

class TOturum;

// "Sipariş Kapatma" (sales-support page, tab "İşlemler"): the order closing window, shown
// modally. With a customer code, as from a balance request "IPTAL": the customer, the balance
// operations box ticked and the lines fetched. ERP failures of the closing reach the application's
// error handler.
void SiparisKapamaAc(TOturum &oturum, QWidget *parent, const QString &cariKodu = {});
// "Marka Bazında Sipariş Kapatma" (same tab): the brand closing window, shown modally. The shell
// detaches its screen dimming around this call.
void MarkaSiparisKapamaAc(TOturum &oturum, QWidget *parent);
