/*
 * Holds a query's rows as a table and maps them to a fixed list of grid columns. yukle copies the
 * result and works out once, for each column, where its field stands in the record; data then
 * reads cells through that map, while deger and toplam look fields up by name and so also reach
 * fields that have no column. Row changes are wrapped in a model reset, which makes attached views
 * read anew.
 */
#include "finance/FinansTabloModeli.h"

#include "db/SonucKumesi.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

FinansTabloModeli::FinansTabloModeli(const QString &izgara, QList<Kolon> kolonlar, QObject *parent)
    : QAbstractTableModel(parent), m_izgara(izgara), m_kolonlar(std::move(kolonlar))
{}

void FinansTabloModeli::yukle(const SonucKumesi &sonuc)
{
    beginResetModel();
    m_alanlar = sonuc.alanlar();
    m_satirlar = sonuc.satirlar();
    m_alanSirasi.clear();
    for (const Kolon &k : m_kolonlar) {
        // -1 stays for a column whose field the result lacks; data shows such a column empty.
        int sira = -1;
        for (int i = 0; i < m_alanlar.count(); ++i)
            if (m_alanlar.fieldName(i).compare(k.alan, Qt::CaseInsensitive) == 0)
                sira = i;
        m_alanSirasi.append(sira);
    }
    endResetModel();
}

// Keeps the field list and the column map, which no cell is read through while there are no rows;
// yukle rebuilds both.
void FinansTabloModeli::temizle()
{
    beginResetModel();
    m_satirlar.clear();
    endResetModel();
}

QVariant FinansTabloModeli::deger(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= m_satirlar.size())
        return {};
    for (int i = 0; i < m_alanlar.count(); ++i)
        if (m_alanlar.fieldName(i).compare(alan, Qt::CaseInsensitive) == 0)
            return m_satirlar[satir].value(i);
    return {};
}

double FinansTabloModeli::toplam(const QString &alan) const
{
    double t = 0;
    // A null, missing or non-numeric value converts to 0 and adds nothing; the sum is not rounded.
    for (int r = 0; r < m_satirlar.size(); ++r)
        t += deger(r, alan).toDouble();
    return t;
}

int FinansTabloModeli::rowCount(const QModelIndex &parent) const
{
    // A flat table: a cell has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(m_satirlar.size());
}

int FinansTabloModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_kolonlar.size());
}

QVariant FinansTabloModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirlar.size() || index.column() >= m_kolonlar.size())
        return {};
    const int sira = m_alanSirasi.value(index.column(), -1);
    const QVariant v = sira < 0 ? QVariant() : m_satirlar[index.row()].value(sira);
    const Kolon &k = m_kolonlar[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        // Nulls leave first and show as an empty cell, whatever the column's pattern.
        if (v.isNull())
            return QString();
        if (v.metaType().id() == QMetaType::QDate)
            return v.toDate().toString(u"dd.MM.yyyy"_s);
        if (v.metaType().id() == QMetaType::QDateTime) {
            const QDateTime an = v.toDateTime();
            // Midnight is taken as a date without a time: a value at 00:00 shows just its date,
            // one at 14:30 the date followed by 14:30.
            return an.time() == QTime(0, 0) ? an.date().toString(u"dd.MM.yyyy"_s)
                                            : an.toString(u"dd.MM.yyyy HH:mm"_s);
        }
        if (!k.desen.isEmpty())
            return BicimDeseni(k.desen).bicimle(v);
        return v.toString();
    // Unformatted, so that a reader of the model gets the number or date itself, not its display
    // text.
    case Qt::EditRole:
    case BicimRolleri::HamDeger:
        return v;
    case Qt::TextAlignmentRole:
        if (!k.desen.isEmpty())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::BackgroundRole:
        return m_satirRengi ? m_satirRengi(index.row()) : QVariant();
    default:
        return {};
    }
}

QVariant FinansTabloModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Kolon &k = m_kolonlar[section];
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case BicimRolleri::Desen:
        return k.desen;
    case BicimRolleri::KolonAdi:
        // For example, grdPlasiyerBildirim and BASLIK give grdPlasiyerBildirimBASLIK.
        return m_izgara + k.alan;
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

bool FinansTabloModeli::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                      int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    m_kolonlar[section].baslik = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}
