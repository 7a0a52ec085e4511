#pragma once

#include <functional>
#include <QAbstractTableModel>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class SonucKumesi;

// The rows a finance procedure returned, in the grid's columns: each column a field with its
// caption, display pattern and width. Numbers are shown with the pattern and kept as numbers for
// the spreadsheet export; dates as short dates. A row may take a background colour
// (setSatirRengi).
class FinansTabloModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Kolon
    {
        QString alan;
        QString baslik;
        QString desen; // empty: the value as text
        int genislik = 80;
        bool gizli = false;
    };

    // izgara names the columns (BicimRolleri::KolonAdi): the grid's name followed by the field.
    FinansTabloModeli(const QString &izgara, QList<Kolon> kolonlar, QObject *parent = nullptr);

    void yukle(const SonucKumesi &sonuc);
    void temizle();
    const QList<Kolon> &kolonlar() const { return m_kolonlar; }

    // The value of a field in a row (case-insensitive); invalid when out of range or no field.
    QVariant deger(int satir, const QString &alan) const;
    // The sum of a field over all rows.
    double toplam(const QString &alan) const;
    // The background of a row: an invalid colour leaves it as it is.
    void setSatirRengi(std::function<QVariant(int satir)> renk) { m_satirRengi = std::move(renk); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A new caption (the company variants rename columns by their names).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

private:
    QString m_izgara;
    QList<Kolon> m_kolonlar;
    QSqlRecord m_alanlar;
    QList<QList<QVariant>> m_satirlar;
    QList<int> m_alanSirasi;
    std::function<QVariant(int)> m_satirRengi;
};
