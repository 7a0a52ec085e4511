#pragma once

#include <QDialog>

class Baglanti;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TProgramUser;

// "Takip Listesine Ekle": the product of the result grid (code and name, read only) and the
// quantity wanted; "Takibe Ekle" puts it on the current customer's watch list, unless it is there
// already ("Daha önce Takip listesine eklemişsiniz."); a quantity of 0 saves nothing. The window
// closes in every case; Esc and "İptal" close it without a write.
class TfrmTakipListesiEkle : public QDialog
{
    Q_OBJECT

public:
    TfrmTakipListesiEkle(Baglanti &baglanti, const TProgramUser &kullanici, const QString &stokKodu,
                         const QString &stokAdi, QWidget *parent = nullptr);

    // Shows the window modally for the product; true when a line was saved.
    static bool Goster(Baglanti &baglanti, const TProgramUser &kullanici, const QString &stokKodu,
                       const QString &stokAdi, QWidget *parent);

    QSpinBox *numMiktar() const { return m_numMiktar; }
    QPushButton *btnSepeteEkle() const { return m_btnSepeteEkle; }
    bool kaydedildi() const { return m_kaydedildi; }

private:
    void takibeEkle();

    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    QString fStokKodu;
    QString fStokAdi;
    QLineEdit *m_edtStokKodu;
    QLineEdit *m_edtStokAdi;
    QSpinBox *m_numMiktar;
    QPushButton *m_btnSepeteEkle;
    bool m_kaydedildi = false;
};
