#pragma once

#include <functional>
#include <QDate>
#include <QString>
#include <QWidget>

class Baglanti;
class FinansTabloModeli;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class TProgramUser;

// "Tahsilat Listesi": the visits of a date range with the day's collections (ap_ZiyaretListesi),
// their sum and count; a double-click opens the visit. "Tahsilat Kaydet" opens the visit window
// for the current customer and today.
class TahsilatListesiSayfasi : public QWidget
{
    Q_OBJECT

public:
    using ZiyaretAc = std::function<void(const QString &cariKod, const QString &cariIsim, const QDate &gun)>;

    TahsilatListesiSayfasi(Baglanti &baglanti, const TProgramUser &kullanici, ZiyaretAc ziyaretAc,
                           QWidget *parent = nullptr);

    void Getir();

    FinansTabloModeli *model() const { return m_model; }
    QDateEdit *dtTahsilatBas = nullptr, *dtTahsilatBit = nullptr;
    QPushButton *btnGetir = nullptr, *btnTahsilatKayit = nullptr;
    QTableView *grdUListesi = nullptr;
    QLabel *lblToplam = nullptr;

private:
    Baglanti &m_baglanti;
    const TProgramUser &m_kullanici;
    ZiyaretAc m_ziyaretAc;
    FinansTabloModeli *m_model = nullptr;
};
