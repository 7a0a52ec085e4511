#pragma once

#include "basket/SiparisGonderimi.h"

#include <memory>
#include <QWidget>

class QAction;
class QPushButton;
class SevkiyatYerleriGrubu;

// What the shell places on the basket page for submission: the delivery-place group
// rdoSevkiyatYeri and the button "Sipariş Gönder" (btnHemenGonder) with its action
// actHemenSiparis, which runs the submission.
class SiparisGonderimiPaneli : public QWidget
{
    Q_OBJECT

public:
    // The delivery place of the submission is this panel's group unless kancalar names one.
    SiparisGonderimiPaneli(Baglanti &baglanti, const TProperties &ayarlar, TProgramUser &kullanici,
                           SiparisGonderimi::Sepet sepet, SiparisGonderimi::Kancalar kancalar,
                           QWidget *parent = nullptr);
    ~SiparisGonderimiPaneli() override;

    SevkiyatYerleriGrubu *rdoSevkiyatYeri() const { return m_yerler; }
    QPushButton *btnHemenGonder() const { return m_dugme; }
    QAction *actHemenSiparis() const { return m_eylem; }
    SiparisGonderimi &gonderim() { return *m_gonderim; }

    // The result of the last run through the action.
    SiparisGonderimi::Sonuc sonSonuc() const { return m_sonSonuc; }

private:
    SevkiyatYerleriGrubu *m_yerler;
    QPushButton *m_dugme;
    QAction *m_eylem;
    std::unique_ptr<SiparisGonderimi> m_gonderim;
    SiparisGonderimi::Sonuc m_sonSonuc = SiparisGonderimi::Sonuc::Durdu;
};
