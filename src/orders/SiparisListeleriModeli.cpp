/*
 * Presents rows handed over by yukle as a table whose columns are given at construction. All rows
 * stay stored; m_gorunen lists the positions of those to show, either all of them or those of one
 * order chosen with setSiparisNo. Every row number coming from a view is therefore translated
 * through m_gorunen before a stored row is read.
 */
#include "orders/SiparisListeleriModeli.h"

#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

SiparisListeleriModeli::SiparisListeleriModeli(QList<SiparisListeleri::Kolon> kolonlar, QObject *parent)
    : QAbstractTableModel(parent), m_kolonlar(std::move(kolonlar))
{}

// The order filter survives a load: the visible rows are rebuilt with the number set earlier.
void SiparisListeleriModeli::yukle(QSqlRecord alanlar, QList<QList<QVariant>> satirlar)
{
    beginResetModel();
    m_alanlar = std::move(alanlar);
    m_satirlar = std::move(satirlar);
    m_alanSirasi.clear();
    // Field positions are looked up once per load, not once per cell; a field missing from the
    // record gives -1.
    for (const SiparisListeleri::Kolon &k : m_kolonlar)
        m_alanSirasi.append(m_alanlar.indexOf(k.alan));
    gorunenleriKur();
    endResetModel();
}

void SiparisListeleriModeli::setSiparisNo(int siparisNo)
{
    // A model reset makes views drop their selection, so choosing the same order again must not
    // cause one.
    if (siparisNo == m_siparisNo)
        return;
    beginResetModel();
    m_siparisNo = siparisNo;
    gorunenleriKur();
    endResetModel();
}

void SiparisListeleriModeli::gorunenleriKur()
{
    m_gorunen.clear();
    const int sira = m_alanlar.indexOf(u"siparis_no"_s);
    // A negative number shows every row. With stored orders 12, 15, 12 and the number 12,
    // m_gorunen becomes 0, 2, so visible row 1 is stored row 2. If the rows have no siparis_no
    // field, a chosen number shows nothing.
    for (int i = 0; i < m_satirlar.size(); ++i)
        if (m_siparisNo < 0 || (sira >= 0 && m_satirlar[i].value(sira).toInt() == m_siparisNo))
            m_gorunen.append(i);
}

// The row is a visible one, as the view counts it. An unknown field or a row out of range gives an
// invalid value.
QVariant SiparisListeleriModeli::deger(int satir, const QString &alan) const
{
    const int sira = m_alanlar.indexOf(alan);
    if (satir < 0 || satir >= m_gorunen.size() || sira < 0)
        return {};
    return m_satirlar[m_gorunen[satir]].value(sira);
}

int SiparisListeleriModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_gorunen.size());
}

int SiparisListeleriModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_kolonlar.size());
}

QVariant SiparisListeleriModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_gorunen.size() || index.column() >= m_kolonlar.size())
        return {};
    const SiparisListeleri::Kolon &k = m_kolonlar[index.column()];
    // The default of -1 covers the time before the first load, when no positions exist yet.
    const int sira = m_alanSirasi.value(index.column(), -1);
    const QVariant d = sira < 0 ? QVariant() : m_satirlar[m_gorunen[index.row()]].value(sira);
    using K = SiparisListeleri::Kolon;
    switch (role) {
    case Qt::DisplayRole:
        // Tested before the conversions, which would turn a missing amount into 0.
        if (d.isNull() || !d.isValid())
            return QString();
        switch (k.tur) {
        case K::Tarih:
            return d.toDate().toString(u"dd.MM.yyyy"_s);
        case K::TarihSaat:
            return d.toDateTime().toString(u"dd.MM.yyyy HH:mm"_s);
        case K::Para:
            return BicimDeseni::bicimle(d.toDouble(), SiparisListeleri::paraDeseni());
        case K::Sayi:
            return BicimDeseni::genelSayi(d.toDouble());
        case K::Memo:
            // One line in the grid; the whole text is the hint.
            return d.toString().section(u'\n', 0, 0);
        case K::Metin:
            return d.toString();
        }
        // Reached only if the kind is none of the enumerators above.
        return {};
    case Qt::ToolTipRole:
        // Taken from the stored value, so the lines cut off in the cell can still be read.
        return k.tur == K::Memo ? d.toString() : QVariant();
    // The value without formatting, for users of the model that need the number or date behind the
    // text.
    case BicimRolleri::HamDeger:
        return d;
    case Qt::TextAlignmentRole:
        // Amounts and quantities go right so their digits line up; the cast stores the combined
        // flags as a plain int.
        return static_cast<int>((k.tur == K::Para || k.tur == K::Sayi ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SiparisListeleriModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const SiparisListeleri::Kolon &k = m_kolonlar[section];
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case BicimRolleri::KolonAdi:
        return k.ad;
    case BicimRolleri::Desen:
        // Only money columns name a pattern, the same one data uses for their cells.
        return k.tur == SiparisListeleri::Kolon::Para ? SiparisListeleri::paraDeseni() : QString();
    default:
        return {};
    }
}
