#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class SonucKumesi;

// The read-only line grid of the closing windows over the rows an open-line statement returned.
// Closed (no result) and open with no rows are told apart: the closing needs both.
class SiparisKapamaModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Kolon
    {
        QString baslik;
        QString alan;
        QString desen; // display pattern of a number column; empty: as read
    };
    // The grid's columns in order.
    static const QList<Kolon> &kolonlar();

    explicit SiparisKapamaModeli(QObject *parent = nullptr);

    void doldur(const SonucKumesi &sonuc);
    void kapat();
    bool acikMi() const { return m_acik; }

    // A field of a row by name (case-insensitive); invalid when the statement has no such column.
    QVariant deger(int satir, const QString &alan) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool m_acik = false;
    QSqlRecord m_alanlar;
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_sutunlar; // per grid column the statement's column, -1 when missing
};
