#pragma once

#include "basket/SiparisKaydi.h"

#include <optional>
#include <QDialog>
#include <QList>
#include <QString>

class Baglanti;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class TProperties;
class TProgramUser;

// What the shipping dialog gives back when confirmed.
struct SiparisBilgisi
{
    QString sevkFirma; // the text of cmbSevkSekli
    QString sevkTipi;  // "BVAR" / "BYOK" with balance tracking, otherwise empty
};

// The shipping dialog "Sipariş Bilgi": the shipping method of the order (cmbSevkSekli over the
// customer's shipping methods, whose first row is the prompt) and, with balance tracking, the
// balance-tracking choice. "Tamam" confirms; closing the window otherwise cancels.
class TfrmSiparisBilgi : public QDialog
{
    Q_OBJECT

public:
    // sevkTipleri: the rows of ap_CariSepetSevkTipiGetir; firma: the company code; bakiyeTakibi:
    // the setting BakiyeTakibi.
    TfrmSiparisBilgi(const QList<SevkTipi> &sevkTipleri, const QString &firma, bool bakiyeTakibi,
                     QWidget *parent = nullptr);

    // Valid after "Tamam".
    SiparisBilgisi sonuc() const;

    QComboBox *cmbSevkSekli() const { return m_sevk; }
    QComboBox *cmbBakiyeTakibi() const { return m_bakiye; }
    QPushButton *btnTamam() const { return m_tamam; }

private:
    void secimDegisti(int sira);
    void tamamTiklandi();

    QList<SevkTipi> m_tipler;
    bool m_bakiyeTakibi;
    QStandardItemModel *m_model;
    QComboBox *m_sevk;
    QLineEdit *m_aciklama;
    QPlainTextEdit *m_detay;
    QGroupBox *m_bakiyeGrubu;
    QComboBox *m_bakiye;
    QPushButton *m_tamam;
};

// SiparisBilgiAl: reads the shipping methods for the current customer, shows the dialog through
// ModalGoster and gives the choice when it was confirmed.
std::optional<SiparisBilgisi> SiparisBilgiAl(Baglanti &baglanti, const TProperties &ayarlar,
                                             const TProgramUser &kullanici);
