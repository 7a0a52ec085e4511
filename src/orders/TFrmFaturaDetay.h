#pragma once

#include "orders/FaturaDetay.h"

#include <QDialog>

class Baglanti;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTabWidget;
class SiparisListeleriModeli;
class TProperties;

// The window "Fatura Detay": one ERP invoice or waybill with its header, lines, notes and totals;
// "Basım Yap" prints it with the amount in words, "E-Belge Getir" (only when it has an electronic
// document) opens the e-invoice viewer, "Kargom Nerede" (company variant Felsim) the carrier's
// tracking page. Opened from the account statement and the representatives' pending waybills.
class TFrmFaturaDetay : public QDialog
{
    Q_OBJECT

public:
    TFrmFaturaDetay(Baglanti &baglanti, const TProperties &ayarlar, const FaturaDetay::Girdi &girdi,
                    QWidget *parent = nullptr);

    // Opens the window modally for the document.
    static void Ac(Baglanti &baglanti, const TProperties &ayarlar, const FaturaDetay::Girdi &girdi,
                   QWidget *ebeveyn);

    const FaturaDetay &detay() const { return m_detay; }
    SiparisListeleriModeli *kalemModeli() const { return m_kalemler; }
    // The field boxes by the header column they show ("FATIRS_NO", "ACIK1", "ARATOPLAM", ...).
    QLineEdit *kutu(const QString &alan) const;

    void btnBasimClick();
    // The e-invoice viewer address of the document; empty when it has none (not an invoice, or
    // no electronic document).
    QString eBelgeAdresi();
    void btnEBelgeClick();
    QString kargoAdresi() const;
    void btnKargoClick();

    QTabWidget *pgcFatura = nullptr;
    QTableView *grdKalemView = nullptr;
    QMenu *pmKalem = nullptr;
    QPushButton *btnTamam = nullptr;
    QPushButton *btnBasim = nullptr;
    QPushButton *btnEBelge = nullptr;
    QPushButton *btnKargo = nullptr;
    QLabel *lblTopMik = nullptr;
    QLabel *lblToplamTutar = nullptr;
    QLabel *lblGenelToplam = nullptr;

private:
    void doldur();

    Baglanti &m_baglanti;
    const TProperties &m_ayarlar;
    FaturaDetay m_detay;
    SiparisListeleriModeli *m_kalemler = nullptr;
    QHash<QString, QLineEdit *> m_kutular;
};
