#pragma once

#include "orders/SiparisListeleri.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QVariant>

// One level of an order list (the orders, or their lines) in its grid columns. The line level shows only the
// lines of one order (setSiparisNo): the lines of every listed order are read once and the focused order
// picks its own.
class SiparisListeleriModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SiparisListeleriModeli(QList<SiparisListeleri::Kolon> kolonlar, QObject *parent = nullptr);

    void yukle(QSqlRecord alanlar, QList<QList<QVariant>> satirlar);
    const QList<SiparisListeleri::Kolon> &kolonlar() const { return m_kolonlar; }
    // Only the rows of this order from now on; -1 shows every row, 0 none.
    void setSiparisNo(int siparisNo);
    int siparisNo() const { return m_siparisNo; }
    // All rows read, whether shown or not.
    int tumSatirSayisi() const { return static_cast<int>(m_satirlar.size()); }

    // The value of a field in a shown row (case-insensitive); invalid when out of range.
    QVariant deger(int satir, const QString &alan) const;
    int satirSiparisNo(int satir) const { return deger(satir, QStringLiteral("siparis_no")).toInt(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void gorunenleriKur();

    QList<SiparisListeleri::Kolon> m_kolonlar;
    QSqlRecord m_alanlar;
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_alanSirasi; // per column, the field's position in a row (-1: none)
    QList<int> m_gorunen;    // shown rows, as indices into m_satirlar
    int m_siparisNo = -1;
};
