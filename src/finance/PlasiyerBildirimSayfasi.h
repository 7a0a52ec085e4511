#pragma once

#include <QWidget>

class Baglanti;
class FinansTabloModeli;
class QLabel;
class QTableView;

// "Plasiyer Bildirim Ekranı": the distributor's notices to the representatives
// (ap_PlasiyerBildirim), read every time the page is shown, with the row count below.
class PlasiyerBildirimSayfasi : public QWidget
{
    Q_OBJECT

public:
    explicit PlasiyerBildirimSayfasi(Baglanti &baglanti, QWidget *parent = nullptr);

    void Yenile();

    FinansTabloModeli *model() const { return m_model; }
    QTableView *grdPlasiyerBildirim = nullptr;
    QLabel *lblAdet = nullptr;

private:
    Baglanti &m_baglanti;
    FinansTabloModeli *m_model = nullptr;
};
