#pragma once

#include "orders/SiparisKilidi.h"

#include <QDialog>
#include <QString>

class Baglanti;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The lock window "Kilitle / Aç" of the approval monitor opens for its current row: it locks an
// order that is not locked and unlocks a locked one with the password it was locked with.
class TfrmSiparisKilit : public QDialog
{
    Q_OBJECT

public:
    // From the monitor's row: the lock flag, the order number as text and the stored reason
    // (offered again in "Kilit Sebebi"). The user code is the logged-in user's (PlasiyerKodu).
    TfrmSiparisKilit(Baglanti &baglanti, const QString &kullaniciKodu, const QString &kilitli,
                     const QString &siparisNo, const QString &kilitAciklama, QWidget *parent = nullptr);

    // "Tamam": locks or unlocks; the window closes (accepted) after a change. An empty password
    // or a wrong one keeps it open.
    void btnTamamClick();
    // "İptal": closes without any statement.
    void btnIptalClick() { reject(); }

    // True when the window locks (the given flag is not "E"), false when it unlocks.
    bool kilitlerMi() const { return m_kilitli != QLatin1String("E"); }

    QLineEdit *edtSiparisNo = nullptr;
    QLineEdit *edtSifre = nullptr;
    QPlainTextEdit *memKilitSebebi = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnIptal = nullptr;

private:
    void sebepSiniriniUygula();

    SiparisKilidi m_kilit;
    QString m_kullanici;
    QString m_kilitli;
};
