#pragma once

#include <QDialog>
#include <QStringList>

class Baglanti;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;

// Head office's equivalents maintenance "Muadil Stok Tanımlama": a quick product search (text,
// supplier brand, group number) and its rows, of which the selected ones become one new group
// or leave their groups.
class TfrmStokMuadil : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmStokMuadil(Baglanti &baglanti, QWidget *parent = nullptr);

    // On show: the brands, then "Bul".
    void FormShow();
    void btnSHBulClick();
    void mmSecilenMuadilClick();
    void SeilenleriMuadildenkar1Click();

    // The stock codes of the selected rows, in row order.
    QStringList seciliKodlar() const;

    QLineEdit *edtHizli2 = nullptr;
    QComboBox *cmbMarka = nullptr;
    QPushButton *btnSHBul = nullptr;
    QLineEdit *edtMuadil = nullptr;
    QTableView *grdMuadilView = nullptr;
    QStandardItemModel *qryMuadil = nullptr;
    QLabel *lblAdet = nullptr;
    QMenu *ppMuadil = nullptr;
    QAction *mmSecilenMuadil = nullptr;
    QAction *SeilenleriMuadildenkar1 = nullptr;
    QAction *ExceleAktar1 = nullptr;

    static void Ac(Baglanti &baglanti, QWidget *parent);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void kolonlariKur();

    Baglanti &m_baglanti;
    bool m_gosterildi = false;
};
