#pragma once

#include <QWidget>

class Baglanti;
class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TProgramUser;

// "Tahsilat ve İade Analizi": the returns and the collections by method as shares of the sales of
// the chosen months (ap_PlsOdemeAnalizi).
class TahsilatAnaliziSayfasi : public QWidget
{
    Q_OBJECT

public:
    TahsilatAnaliziSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);

    void Getir();
    // The caption of a result code ("IADEYUZDE" → "İADE").
    static QString islemBasligi(const QString &islem);

    QStandardItemModel *model() const { return m_model; }
    QComboBox *cmbBaslangic = nullptr, *cmbBitis = nullptr;
    QPushButton *btnGetir = nullptr;
    QTableView *grdTahsilatAnaliz = nullptr;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    QStandardItemModel *m_model = nullptr;
};
