#pragma once

#include "catalogue/StokHareketPenceresi.h"

class QComboBox;
class QLineEdit;
class TOturum;

// "Cari Bazda Stok Hareket": the movements of one product with the current customer, or with
// another customer of its same-customer group chosen in cmbCariKod, by ERP year.
class TfrmStokHareket : public StokHareketPenceresi
{
    Q_OBJECT

public:
    // firma: the company code (CompanyBr); "Nopra" hides the VAT-inclusive and currency columns.
    TfrmStokHareket(Baglanti &baglanti, const TProgramUser &kullanici, const QString &firma,
                    QWidget *parent = nullptr);

    // Opens the window modally for the product and frees it after it closed.
    static void Ac(TOturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent);

    QComboBox *cmbCariKod = nullptr;
    QLineEdit *edtCariIsim = nullptr;

protected:
    void FormShow() override;
    std::unique_ptr<Sorgu> oku(const QString &stokKodu, const QString &sirket) override;

private:
    QString m_firma;
};
