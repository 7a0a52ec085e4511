#pragma once

#include <QWidget>

class Baglanti;
class QLabel;
class QPushButton;
class QTableView;
class SiparisListeleriModeli;
class TProgramUser;

// The page "Beklemedeki Evrak Listesi" (tabEvrakListesi): the current customer's cheques and
// bills on hand (ap_CekSenet) with the sum of their amounts. The endorsement date is shown to
// representatives and the endorsee to head office (the session shows the columns).
class EvrakListesiSayfasi : public QWidget
{
    Q_OBJECT

public:
    EvrakListesiSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);

    SiparisListeleriModeli *model() const { return m_model; }
    // "Getir".
    void btnEvrakGetirClick();
    void temizle();
    double toplam() const { return m_toplam; }

    QPushButton *btnEvrakGetir = nullptr;
    QTableView *grdEvrak = nullptr;
    QLabel *lblEvrakToplam = nullptr;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    SiparisListeleriModeli *m_model = nullptr;
    double m_toplam = 0;
};
