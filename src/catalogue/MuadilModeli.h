#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

// The rows of "Muadil" as ap_MuadilStok gave them, in the window's columns (TfrmMuadilSiparis::
// Kolon): each cell's text, icon and colours are made when the view asks for them, so a group
// opens without a cell object per value. "Miktar" is the one editable cell (starts at 0).
class MuadilModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The result's fields in their order and its rows.
    void doldur(const QStringList &alanlar, QList<QList<QVariant>> satirlar);
    void setBasliklar(const QStringList &basliklar);
    void setBaslik(int kolon, const QString &baslik);

    int rowCount(const QModelIndex &ust = {}) const override;
    int columnCount(const QModelIndex &ust = {}) const override;
    QVariant data(const QModelIndex &i, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &i, const QVariant &deger, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &i) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    // The row's value of a column as the result gave it (Miktar: the quantity typed).
    QVariant deger(int satir, int kolon) const;

private:
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_alan; // the result's field of each column, -1 none
    QList<int> m_miktar;
    QStringList m_basliklar;
};
