#pragma once

#include "shared/SonucIpuclari.h"
#include "shared/SonucKolonu.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QVariant>

class SonucKumesi;

// The rows of a stock report in its page's columns (StokRaporTanimi): read-only, filled once
// from the report's result. Cells give their text in the column's display pattern, the icons of
// the product grids (picture, equivalents, stock status) and, over the stock status, the hint
// the result grid gives; the horizontal header gives each column's caption, name
// (BicimRolleri::KolonAdi) and display pattern, so the session, the remembered widths and the
// spreadsheet export find them. Sorting by a column keeps equal rows in their order.
class StokRaporModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit StokRaporModeli(QList<SonucKolonu> kolonlar, QObject *parent = nullptr);

    void yukle(const SonucKumesi &sonuc);
    void temizle();
    // True once a result was read (an empty one included).
    bool acikMi() const { return m_acik; }

    const QList<SonucKolonu> &kolonlar() const { return m_kolonlar; }
    int kolonSirasi(const QString &ad) const;
    // A row's value of a field (case-insensitive), as the procedure returned it; invalid when
    // the field or the row is missing.
    QVariant deger(int satir, const QString &alan) const;
    // The sum of a field over all rows.
    double toplam(const QString &alan) const;

    // Codes 1 and 2 of the equivalents column told apart (server setting MUADILVARYOK).
    void setMuadilVarYok(bool ayri) { m_muadilVarYok = ayri; }
    // The connection and user of the stock-status hint (a representative sees the open orders).
    void setOturum(const SonucOturumu &oturum) { m_oturum = oturum; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QVariant hucre(int satir, int kolon) const;

    QList<SonucKolonu> m_kolonlar;
    QSqlRecord m_alanlar;
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_alanSirasi;
    bool m_acik = false;
    bool m_muadilVarYok = false;
    SonucOturumu m_oturum;
};
