/*
 * Turns the rows of a movement query into a read-only table with a fixed set of columns. doldur
 * copies the rows and looks up once where each grid column sits in the statement; data then goes
 * through that map for each cell, and kapat empties it again. Both run inside a model reset, so
 * attached views drop their old indexes.
 */
#include "catalogue/StokHareketModeli.h"

#include "db/SonucKumesi.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

const QColor &StokHareketModeli::girisRengi()
{
    static const QColor renk(255, 191, 191); // StyleStokGiris
    return renk;
}

const QColor &StokHareketModeli::cikisRengi()
{
    static const QColor renk(193, 255, 193); // StyleStokCikis
    return renk;
}

StokHareketModeli::StokHareketModeli(QList<Kolon> kolonlar, const QString &izgaraAdi, bool satirRenkleri,
                                     QObject *parent)
    : QAbstractTableModel(parent), m_kolonlar(std::move(kolonlar)), m_izgaraAdi(izgaraAdi),
      m_satirRenkleri(satirRenkleri)
{}

void StokHareketModeli::doldur(const SonucKumesi &sonuc)
{
    beginResetModel();
    m_acik = true;
    m_alanlar = sonuc.alanlar();
    m_satirlar = sonuc.satirlar();
    m_sutunlar.clear();
    // Columns are matched by field name, so the statement may return them in any order. With grid
    // columns A, B, C and a statement giving only C and A, the map is 1, -1, 0, and column B stays
    // blank.
    for (const Kolon &k : m_kolonlar)
        m_sutunlar << (sonuc.alanVarMi(k.alan) ? sonuc.alanSirasi(k.alan) : -1);
    m_gcSutunu = sonuc.alanVarMi(u"STHAR_GCKOD"_s) ? sonuc.alanSirasi(u"STHAR_GCKOD"_s) : -1;
    endResetModel();
}

// The column definitions survive closing, so the headers remain visible over an empty grid.
void StokHareketModeli::kapat()
{
    beginResetModel();
    m_acik = false;
    m_alanlar = {};
    m_satirlar.clear();
    m_sutunlar.clear();
    m_gcSutunu = -1;
    endResetModel();
}

int StokHareketModeli::kolonSirasi(const QString &alan) const
{
    for (int i = 0; i < m_kolonlar.size(); ++i)
        if (m_kolonlar.at(i).alan.compare(alan, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant StokHareketModeli::deger(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= m_satirlar.size())
        return {};
    // Looks in the statement's own fields, not in the grid columns, which is how a field without a
    // column can be read. QSqlRecord gives -1 for an unknown name.
    const int i = m_alanlar.indexOf(alan);
    return i < 0 ? QVariant() : m_satirlar.at(satir).value(i);
}

int StokHareketModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_satirlar.size());
}

int StokHareketModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_kolonlar.size());
}

QVariant StokHareketModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || m_sutunlar.isEmpty())
        return {};
    // Decided before the column lookup, so the whole row is coloured, even cells whose field the
    // statement lacks. Without STHAR_GCKOD no row is coloured.
    if (role == Qt::BackgroundRole && m_satirRenkleri && m_gcSutunu >= 0) {
        const bool giris = m_satirlar.at(index.row()).value(m_gcSutunu).toString() == u"G";
        return giris ? girisRengi() : cikisRengi();
    }
    const int sutun = m_sutunlar.at(index.column());
    if (sutun < 0)
        return {};
    const QVariant v = m_satirlar.at(index.row()).value(sutun);
    // Raw values leave before any formatting, nulls included.
    if (role == BicimRolleri::HamDeger)
        return v;
    if (role == Qt::TextAlignmentRole)
        return BicimDeseni::sayiMi(v) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole || v.isNull() || !v.isValid())
        return {};
    const Kolon &k = m_kolonlar.at(index.column());
    // A pattern takes precedence over the value's own type, so it belongs only on numeric columns;
    // text that is no number converts to 0.
    if (!k.desen.isEmpty())
        return BicimDeseni::bicimle(v.toDouble(), k.desen);
    // The time of day is dropped: 5 March 2024 14:30 shows as 05.03.2024.
    const int tur = v.metaType().id();
    if (tur == QMetaType::QDateTime || tur == QMetaType::QDate)
        return v.toDate().toString(u"dd.MM.yyyy"_s);
    if (tur == QMetaType::Double || tur == QMetaType::Float)
        return BicimDeseni::genelSayi(v.toDouble());
    return v.toString();
}

QVariant StokHareketModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_kolonlar.at(section).baslik;
    // Grid name and field joined without a separator: grid "grdX" and field "STHAR_GCKOD" give
    // "grdXSTHAR_GCKOD".
    if (role == BicimRolleri::KolonAdi)
        return m_izgaraAdi + m_kolonlar.at(section).alan;
    if (role == BicimRolleri::Desen)
        return m_kolonlar.at(section).desen;
    return {};
}
