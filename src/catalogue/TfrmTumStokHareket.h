#pragma once

#include "catalogue/StokHareketPenceresi.h"

class TOturum;

// "Stok Hareket": every movement of one product by ERP year, incoming movements light red and
// outgoing light green.
class TfrmTumStokHareket : public StokHareketPenceresi
{
    Q_OBJECT

public:
    TfrmTumStokHareket(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);

    // Opens the window modally for the product and frees it after it closed.
    static void Ac(TOturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent);

protected:
    void FormShow() override;
    std::unique_ptr<Sorgu> oku(const QString &stokKodu, const QString &sirket) override;
};
