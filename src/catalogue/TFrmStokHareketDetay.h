#pragma once

#include <QDialog>
#include <QList>

class QGroupBox;
class QLineEdit;
class StokHareketModeli;

// "Stok Hareket Detay": the prices, discounts, representative, waybill and description of the
// movement focused in the caller's movement list, read-only, for sales representatives.
class TFrmStokHareketDetay : public QDialog
{
    Q_OBJECT

public:
    struct Alan
    {
        QString baslik;
        QString alan;
        QString desen; // empty: the value as text
    };
    // The two boxes' fields in order.
    static const QList<Alan> &solAlanlar();
    static const QList<Alan> &sagAlanlar();

    TFrmStokHareketDetay(const StokHareketModeli &hareketler, int satir, QWidget *parent = nullptr);

    // The box of a field ("STHAR_NF"): named edt followed by the field.
    QLineEdit *kutu(const QString &alan) const;

    QGroupBox *grpSol = nullptr;
    QGroupBox *grpSag = nullptr;
};
