/*
 * Holds a report result as the table behind the grid, with a fixed set of display columns laid
 * over the fields the result brings. yukle() copies fields and rows and works out which field
 * feeds which column; hucre() reads cells through that map, and data() turns the raw value into
 * text, icon, hint or alignment by the column's kind. deger() and toplam() bypass the columns and
 * look a field up by name, so they also reach fields no column shows. sort() reorders the stored
 * rows themselves, so a row number holds only until the next sort or load.
 */
#include "catalogue/StokRaporModeli.h"

#include "config/QivHata.h"
#include "db/SonucKumesi.h"
#include "shared/IzgaraKodlari.h"
#include "shared/IzgaraSimgeleri.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <algorithm>
#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QSqlField>

using namespace Qt::StringLiterals;

StokRaporModeli::StokRaporModeli(QList<SonucKolonu> kolonlar, QObject *parent)
    : QAbstractTableModel(parent), m_kolonlar(std::move(kolonlar))
{}

void StokRaporModeli::yukle(const SonucKumesi &sonuc)
{
    beginResetModel();
    m_alanlar = sonuc.alanlar();
    m_satirlar = sonuc.satirlar();
    m_alanSirasi.clear();
    // Entry i is the position within a row of column i's value, or -1 for a column with no field
    // or whose field the result lacks; such cells read as invalid. With columns on IMG and
    // stok_kodu and a result of stok_kodu, marka, the map is -1, 0.
    for (const SonucKolonu &k : m_kolonlar)
        m_alanSirasi.append(k.alan.isEmpty() ? -1 : m_alanlar.indexOf(k.alan));
    m_acik = true;
    endResetModel();
}

void StokRaporModeli::temizle()
{
    beginResetModel();
    m_alanlar = {};
    m_satirlar.clear();
    m_alanSirasi.clear();
    m_acik = false;
    endResetModel();
}

// Compares the column's own name exactly, case included, unlike the field look-ups in deger() and
// toplam().
int StokRaporModeli::kolonSirasi(const QString &ad) const
{
    for (qsizetype i = 0; i < m_kolonlar.size(); ++i)
        if (m_kolonlar[i].ad == ad)
            return static_cast<int>(i);
    return -1;
}

QVariant StokRaporModeli::deger(int satir, const QString &alan) const
{
    const int sira = m_alanlar.indexOf(alan);
    if (satir < 0 || satir >= m_satirlar.size() || sira < 0)
        return {};
    return m_satirlar[satir].value(sira);
}

// Nulls and text that is no number count as 0, and so does an unknown field: a sum of 0 does not
// prove that the field exists.
double StokRaporModeli::toplam(const QString &alan) const
{
    const int sira = m_alanlar.indexOf(alan);
    double t = 0;
    if (sira >= 0)
        for (const QList<QVariant> &s : m_satirlar)
            t += s.value(sira).toDouble();
    return t;
}

int StokRaporModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_satirlar.size());
}

int StokRaporModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_kolonlar.size());
}

// Leaves the row unchecked, as data() has tested it before calling. A column missing from the map
// falls back to -1.
QVariant StokRaporModeli::hucre(int satir, int kolon) const
{
    const int sira = m_alanSirasi.value(kolon, -1);
    return sira < 0 ? QVariant() : m_satirlar[satir].value(sira);
}

QVariant StokRaporModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirlar.size() || index.column() >= m_kolonlar.size())
        return {};
    const SonucKolonu &k = m_kolonlar[index.column()];
    const QVariant d = hucre(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (k.tur) {
        case HucreTuru::Metin:
            if (d.metaType().id() == QMetaType::QDateTime)
                return d.toDateTime().date().toString(u"dd.MM.yyyy"_s);
            return d.toString();
        case HucreTuru::Sayi:
            if (d.isNull() || !d.isValid())
                return {};
            return BicimDeseni::bicimle(d.toDouble(), k.desen);
        default:
            return {};
        }
    case BicimRolleri::HamDeger:
        return d;
    case Qt::DecorationRole:
        if (k.tur == HucreTuru::Metin || k.tur == HucreTuru::Sayi)
            return {};
        return IzgaraSimgeleri::simge(k.tur, d, m_muadilVarYok);
    case Qt::TextAlignmentRole:
        return static_cast<int>(k.hizalama);
    case Qt::ToolTipRole: {
        QString metin;
        if (k.tur == HucreTuru::StokDurumu) {
            const QString kod = IzgaraKodlari::kodMetni(d);
            // A hint is a convenience: a failed look-up gives none rather than an error under
            // the mouse.
            try {
                // Without a user in the session the hint comes from the code alone; with one, the
                // row's stok_kodu goes along to the look-up.
                metin = m_oturum.kullanici
                            ? SonucIpuclari::stokDurumu(kod, deger(index.row(), u"stok_kodu"_s).toString(),
                                                        m_oturum, IzgaraKodlari::arayinizVarsayilan())
                            : IzgaraKodlari::stokDurumuIpucu(kod);
            } catch (const QivHata &) {
                metin.clear();
            }
        } else if (k.tur == HucreTuru::Muadil) {
            metin = IzgaraKodlari::muadilIpucu(d.toInt(), m_muadilVarYok);
        }
        return metin.isEmpty() ? QVariant() : QVariant(metin);
    }
    default:
        return {};
    }
}

QVariant StokRaporModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const SonucKolonu &k = m_kolonlar[section];
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case BicimRolleri::KolonAdi:
        return k.ad;
    case BicimRolleri::Desen:
        return k.desen;
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignCenter);
    default:
        return {};
    }
}

// Accepts a caption only under Qt::DisplayRole. The declared default is Qt::EditRole, so a caller
// must name the role or gets false and no change.
bool StokRaporModeli::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size() ||
        role != Qt::DisplayRole)
        return false;
    m_kolonlar[section].baslik = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags StokRaporModeli::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void StokRaporModeli::sort(int column, Qt::SortOrder order)
{
    // The map is empty until a result is loaded, so the sort a view requests when sorting is
    // switched on ends here.
    const int sira = m_alanSirasi.value(column, -1);
    if (sira < 0)
        return;
    QCollator turkce{QLocale(QLocale::Turkish, QLocale::Turkey)};
    const auto once = [&](const QList<QVariant> &a, const QList<QVariant> &b) {
        const QVariant &x = a.value(sira);
        const QVariant &y = b.value(sira);
        // Nulls come before all values and are equal to each other, which keeps the ordering
        // consistent for stable_sort. Below, numbers compare as numbers, 9 before 10, where text
        // would put "10" first.
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        if (BicimDeseni::sayiMi(x) && BicimDeseni::sayiMi(y))
            return x.toDouble() < y.toDouble();
        if (x.metaType().id() == QMetaType::QDateTime)
            return x.toDateTime() < y.toDateTime();
        return turkce.compare(x.toString(), y.toString()) < 0;
    };
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Descending swaps the arguments instead of reversing the ascending result: equal rows keep
    // their order both ways, and nulls move to the end.
    if (order == Qt::AscendingOrder)
        std::stable_sort(m_satirlar.begin(), m_satirlar.end(), once);
    else
        std::stable_sort(m_satirlar.begin(), m_satirlar.end(),
                         [&](const QList<QVariant> &a, const QList<QVariant> &b) { return once(b, a); });
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
