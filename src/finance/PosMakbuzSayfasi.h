#pragma once

#include "finance/KartMakbuzu.h"

#include <optional>
#include <QWidget>

class Baglanti;
class FinansTabloModeli;
class QMenu;
class QTableView;

// "Pos Makbuzları": the current customer's card receipts (ap_BankaMakbuz), the last one focused;
// a double-click or "Sanal Pos Makbuz" previews the receipt of the focused row.
class PosMakbuzSayfasi : public QWidget
{
    Q_OBJECT

public:
    PosMakbuzSayfasi(Baglanti &baglanti, QString firma, QWidget *parent = nullptr);

    void Yenile(const QString &cariKodu);
    // The focused receipt; none without rows.
    std::optional<KartMakbuzu> seciliMakbuz() const;
    void makbuzGoster();

    FinansTabloModeli *model() const { return m_model; }
    QTableView *grdPosMakbuzView = nullptr;
    QMenu *mnPosMakbuz = nullptr;

private:
    Baglanti &m_baglanti;
    QString m_firma;
    FinansTabloModeli *m_model = nullptr;
};
