#pragma once

#include "finance/CariHesap.h"

#include <QWidget>

class Baglanti;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class SiparisListeleriModeli;
class TProgramUser;
class TProperties;

// The statement page "Cari Hareket" (tabCariHareket): the current customer's movements of
// ap_CariHareket with the debit and credit totals and the balance on its side, the printed
// statement, last year's statement, and the jumps from a movement to its invoice, its electronic
// document and its shipment's tracking page.
class CariHareketSayfasi : public QWidget
{
    Q_OBJECT

public:
    CariHareketSayfasi(Baglanti &baglanti, TProgramUser &kullanici, const TProperties &ayarlar,
                       QWidget *parent = nullptr);

    SiparisListeleriModeli *model() const { return m_model; }
    const CariToplam &toplam() const { return m_toplam; }

    // "Cari Hesap Getir".
    void btnCariHesapClick();
    // "Önceki Sene ".
    void btnOncekiSeneClick();
    // "Cari Hesap Yazdır": the printed statement of the current customer.
    void btnCariHesapYazdirClick();
    // "Yaşlandırma Hesapla": the printed aging report of the current customer.
    void btnYaslandirmaClick();
    // Empties the grid and sets the three boxes to 0.
    void CariHareketTemizle();
    // A double click on a cell (see the column table of the grid).
    void grdCarihareketViewCellDblClick(const QModelIndex &hucre);
    // The addresses a double click opens, empty when it opens none.
    QString eBelgeAdresi(int satir) const;
    QString kargoAdresi(int satir) const;

    QPushButton *btnCariHesap = nullptr;
    QPushButton *btnOncekiSene = nullptr;
    QPushButton *btnCariHesapYazdir = nullptr;
    QPushButton *btnYaslandirma = nullptr;
    QTableView *grdCarihareket = nullptr;
    QMenu *pmCariHareket = nullptr;
    QLineEdit *numBorcToplami = nullptr;
    QLineEdit *numAlacakToplami = nullptr;
    QLineEdit *numBakiye = nullptr;
    QGroupBox *grpBakiye = nullptr;

private:
    void toplamGoster(const CariToplam &toplam);

    Baglanti &m_baglanti;
    TProgramUser &m_kullanici;
    const TProperties &m_ayarlar;
    SiparisListeleriModeli *m_model = nullptr;
    CariToplam m_toplam;
};
