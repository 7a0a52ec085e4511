#pragma once

#include <QString>
#include <QWidget>

class Baglanti;
class FinansTabloModeli;
class QLabel;
class QLineEdit;
class QTableView;

// The special aging page "Yaşlandırma Hesaplama" (tabYaslandirma): the customer's aging rows of
// ap_GetYaslandirmaRNK with the overdue ones red, the read-only customer header and the fixed
// notice above the grid, and the footer sum of the amounts.
class YaslandirmaSayfasi : public QWidget
{
    Q_OBJECT

public:
    YaslandirmaSayfasi(Baglanti &baglanti, QWidget *parent = nullptr);

    // YaslandirmaRaporu2: fills the page for the customer; true when the first row is marked red
    // (false without rows: the header keeps what it showed).
    bool YaslandirmaRaporu2(const QString &cariKodu);

    FinansTabloModeli *model() const { return m_model; }
    QTableView *grdYaslandirmaHesapView = nullptr;
    QLabel *lblToplam = nullptr;
    // The header boxes, by their captions' order.
    QLineEdit *edtKod = nullptr, *edtUnvan = nullptr, *edtAdres = nullptr, *edtIl = nullptr,
              *edtIlce = nullptr, *edtTelefon = nullptr, *edtMko = nullptr, *edtOps = nullptr,
              *edtScl = nullptr, *edtNot = nullptr, *edtGecikme = nullptr, *edtKabul = nullptr,
              *edtVadeKontrol = nullptr, *edtVadeKontrolTutar = nullptr;

    // The red of an overdue row (StyleVade).
    static QColor vadeRengi();

private:
    Baglanti &m_baglanti;
    FinansTabloModeli *m_model = nullptr;
};
