#pragma once

#include "orders/SiparisDetay.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// The line window "Stok Güncelleme" of the order detail: the product's data read-only, the
// quantity and the six line discounts to edit. It only collects the values; "Güncelle" accepts,
// "İptal" rejects, and the order detail window writes the change.
class TfrmSiparisDetayKalem : public QDialog
{
    Q_OBJECT

public:
    // iskontoKilitli: the discount fields are disabled (SiparisIskontoDegistiremesin).
    TfrmSiparisDetayKalem(const SiparisDetay::Kalem &kalem, bool iskontoKilitli, QWidget *parent = nullptr);

    // What the user entered, for the line this window was opened with.
    SiparisDetay::KalemDegisikligi degisiklik() const;

    QLineEdit *edtStokKodu;
    QLineEdit *edtStokAdi;
    QLineEdit *edtBrutFiyat;
    QLineEdit *edtStokBakiye;
    QLineEdit *edtKoliAdedi;
    QSpinBox *edtMiktar;
    QSpinBox *edtIsk[6];
    QPushButton *btnGuncelle;
    QPushButton *btnIptal;

private:
    int m_inckeyno;
};
