#pragma once

#include "orders/IrsaliyeKalemi.h"

#include <QAbstractTableModel>
#include <QList>

// The line grid of the order-merging window: one row per open order line, the columns in the window's order;
// the hidden ones (net price, warehouse, balance operation, net amount) are columns too, so that a view can
// hide them.
class IrsaliyeModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Kolon
    {
        QString baslik;
        QString alan; // the query's field
        bool gizli = false;
    };
    static const QList<Kolon> &kolonlar();
    static int kolonSirasi(const QString &alan); // -1 when there is none

    explicit IrsaliyeModeli(QObject *parent = nullptr);

    void setKalemler(const QList<IrsaliyeKalemi> &kalemler);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<IrsaliyeKalemi> m_kalemler;
};
