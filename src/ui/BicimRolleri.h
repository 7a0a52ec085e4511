#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <Qt>

// The data roles through which a grid's model tells the shared pieces (the spreadsheet export,
// the remembered column widths, the session's column switches) what its columns are.
namespace BicimRolleri {

// Horizontal header data: the column's name ("grdAramaViewStokDurumu"); grids of the program
// find their columns by it.
inline constexpr int KolonAdi = Qt::UserRole;
// Horizontal header data: the column's display pattern (",0.00 TL;-,0.00 TL"), empty for none.
inline constexpr int Desen = Qt::UserRole + 1;
// Cell data: the value as the data source holds it, so that a number stays a number.
inline constexpr int HamDeger = Qt::UserRole + 2;

// Gives the columns of a model their names: the grid's name followed by each column's field (the
// way a grid names a column the design gives no name of its own, as grdSiparisOnaysiparis_no).
inline void kolonAdlariniVer(QAbstractItemModel *model, const QString &izgara, const QStringList &alanlar)
{
    for (int k = 0; k < alanlar.size(); ++k)
        model->setHeaderData(k, Qt::Horizontal, izgara + alanlar[k], KolonAdi);
}

} // namespace BicimRolleri
