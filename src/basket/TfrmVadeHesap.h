#pragma once

#include "basket/VadeHesabi.h"

#include <QDialog>

class QAction;
class QDateEdit;
class QDoubleSpinBox;
class QPushButton;
class QTableWidget;

// "Vade Tarihi Hesaplama": payments entered as due date and amount, the list with running totals,
// the weighted average days from the base date and the average due date. Leaving the amount box
// adds the payment; the base date is locked once the first entry is made and changes only through
// "Baz Tarih Değiştir". Enter moves to the next control (a focused button is pressed). Nothing
// reaches the database.
class TfrmVadeHesap : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVadeHesap(QWidget *parent = nullptr);

    // Opens the window modally (through ModalGoster) and frees it when it closes.
    static void Goster(QWidget *parent);

    const VadeHesabi &hesap() const { return m_hesap; }

    QDateEdit *dtBAZ;
    QDateEdit *dtVade;
    QDoubleSpinBox *numTutar;
    QDoubleSpinBox *numToplam;
    QDoubleSpinBox *numOrtGun;
    QDateEdit *dtOrtVade;
    QTableWidget *grdVade;
    QAction *mnSatirSil;
    QPushButton *btnAdatDegistir;
    QPushButton *btnTemizle;
    QPushButton *btnKapat;

public Q_SLOTS:
    void OdemeEkle();
    void btnAdatDegistirClick();
    void mnSatirSilClick();
    void btnTemizleClick();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void bazDegisimiBitir();
    void girisSifirla();
    void sonuclariGoster();
    void izgarayiDoldur();

    VadeHesabi m_hesap;
    // "Baz Tarih Değiştir" unlocked the base date; leaving it recalculates.
    bool m_bazDegisiyor = false;
    bool m_odakTasiniyor = false;
};
