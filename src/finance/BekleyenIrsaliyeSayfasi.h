#pragma once

#include <QWidget>

class Baglanti;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class SiparisListeleriModeli;
class TProgramUser;
class TProperties;

// The representatives' page "Bekleyen İrsaliyeler": their sales waybills that no invoice has
// taken up yet (ap_PlsIrsaliye), with the sum and the count; a double click opens the invoice
// detail of the waybill.
class BekleyenIrsaliyeSayfasi : public QWidget
{
    Q_OBJECT

public:
    BekleyenIrsaliyeSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, const TProperties &ayarlar,
                            QWidget *parent = nullptr);

    SiparisListeleriModeli *model() const { return m_model; }
    // "Yenile".
    void btnYenileClick();
    void grdIrsaliyeViewDblClick(const QModelIndex &hucre);

    QPushButton *btnIrsaliyeYenile = nullptr;
    QTableView *grdIrsaliye = nullptr;
    QMenu *pmIrsaliye = nullptr;
    QLabel *lblIrsaliyeToplam = nullptr;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    const TProperties &m_ayarlar;
    SiparisListeleriModeli *m_model = nullptr;
};
