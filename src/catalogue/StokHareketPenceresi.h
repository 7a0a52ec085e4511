#pragma once

#include "catalogue/StokHareketleri.h"
#include "catalogue/StokHareketModeli.h"

#include <memory>
#include <QDialog>
#include <QString>

class Baglanti;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;
class TProgramUser;

// What the two stock-movement windows share: the header with the product's code, name and
// previous code, the year drop-down cmbYil, "Önceki kodu ile sorgula", "Tamam" and the movement
// grid; the switch between the current and the previous code (fGercekKod) and the detail of a
// movement for sales representatives. The derived window says which procedure reads the rows.
class StokHareketPenceresi : public QDialog
{
    Q_OBJECT

public:
    ~StokHareketPenceresi() override;

    // Given by the caller before the window shows.
    QString fStokKodu;
    QString fStokAdi;
    // True: the movements of the current stock code; false: of the previous code.
    bool fGercekKod = true;

    // Loading the movements: the code of edtStokKod or edtOnceki, the selected year.
    void HareketleriYukle();
    // "Önceki kodu ile sorgula": nothing without a previous code; otherwise the other code,
    // whose box gets the shadow, and the movements again.
    void btnOncekiClick();
    // A double-click on a movement: the detail, for sales representatives over a list with rows.
    void grdHareketDblClick();

    // The ERP data set of the selected year (empty when there is none).
    QString secilenSirket() const;

    QWidget *pnlBaslik = nullptr;
    QLineEdit *edtStokKod = nullptr;
    QWidget *edtStokIsim = nullptr; // a line box, or a multi-line box in "Stok Hareket"
    QLineEdit *edtOnceki = nullptr;
    QComboBox *cmbYil = nullptr;
    QPushButton *btnOnceki = nullptr;
    QPushButton *btnTamam = nullptr;
    QTableView *grdHareket = nullptr;
    StokHareketModeli *qryHareket = nullptr;

protected:
    StokHareketPenceresi(Baglanti &baglanti, const TProgramUser &kullanici,
                         QList<StokHareketModeli::Kolon> kolonlar, const QString &izgaraAdi,
                         bool satirRenkleri, bool cokSatirliAd, QWidget *parent);

    // The header's boxes from the given code and name, the year list and the previous code; the
    // first (newest) year selected; reloading on a choice of year. Then loads once.
    void baslangic();
    // The rows of the derived window's procedure for the code and data set.
    virtual std::unique_ptr<Sorgu> oku(const QString &stokKodu, const QString &sirket) = 0;

    void showEvent(QShowEvent *olay) override;
    virtual void FormShow() = 0;

    // Where the derived window puts its own header boxes (row 0 is free for them).
    QGridLayout *baslikDuzeni = nullptr;
    QPlainTextEdit *stokIsimKutusu() const;

    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    StokHareketleri m_hareketler;

private:
    void golgeVer();
    bool m_gosterildi = false;
};
