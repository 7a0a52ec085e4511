#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class SonucKumesi;

// The read-only movement grid of the stock-movement windows over the rows a movement procedure
// returned. Closed (nothing read) and open without rows are told apart: the detail opens only
// over an open list with rows. With row colours, incoming movements (STHAR_GCKOD "G") are light
// red and all others light green.
class StokHareketModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Kolon
    {
        QString baslik;
        QString alan;
        QString desen; // display pattern of a number column; empty: as read
    };

    static const QColor &girisRengi();
    static const QColor &cikisRengi();

    StokHareketModeli(QList<Kolon> kolonlar, const QString &izgaraAdi, bool satirRenkleri,
                      QObject *parent = nullptr);

    void doldur(const SonucKumesi &sonuc);
    void kapat();
    bool acikMi() const { return m_acik; }

    // The column of the grid showing the field; -1 when none does.
    int kolonSirasi(const QString &alan) const;
    // A field of a row by name (case-insensitive), whether a column shows it or not; invalid when
    // the statement has no such column or the row does not exist.
    QVariant deger(int satir, const QString &alan) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Kolon> m_kolonlar;
    QString m_izgaraAdi;
    bool m_satirRenkleri;
    bool m_acik = false;
    QSqlRecord m_alanlar;
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_sutunlar; // per grid column the statement's column, -1 when missing
    int m_gcSutunu = -1;
};
