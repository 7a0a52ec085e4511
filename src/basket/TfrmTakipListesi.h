#pragma once

#include "basket/TakipListesi.h"

#include <QDialog>

class Baglanti;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class TProgramUser;

// "Takip Listesi Gelenler": the current customer's watched products that are in stock ("1VAR")
// or critical ("2KRT") again. A tick in "Onay" (Space) or a changed "Miktar" is written to the
// watch line at once; "Sepete Ekle" moves the ticked lines into the basket, all in one
// transaction of the server, and closes; "Vazgeç" and Esc close.
class TfrmTakipListesi : public QDialog
{
    Q_OBJECT

public:
    TfrmTakipListesi(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent = nullptr);

    // Reads the arrivals; the number of rows.
    int yukle();
    QTableWidget *izgara() const { return m_izgara; }
    // "Sepete Ekle"; true when the lines were moved and the window closed.
    bool sepeteEkle();
    // Whether a basket line was written.
    bool sepetDegisti() const { return m_sepetDegisti; }

private:
    void hucreDegisti(QTableWidgetItem *hucre);

    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    QTableWidget *m_izgara;
    TakipListesi::Satirlar m_satirlar;
    bool m_yukleniyor = false;
    bool m_sepetDegisti = false;
};
