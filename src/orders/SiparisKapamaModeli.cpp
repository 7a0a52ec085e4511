/*
 * Shows the rows of an open-line result as a flat, read-only table. The fixed column list gives
 * order, captions and field names; doldur copies the result and works out where each grid column
 * sits in it, and data reads cells through that mapping. Code that needs a value rather than its
 * display text uses deger, which goes by field name.
 */
#include "orders/SiparisKapamaModeli.h"

#include "db/SonucKumesi.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

// Built on the first call and shared afterwards. A position in this list is the grid column
// number, which data, headerData and m_sutunlar all rely on.
const QList<SiparisKapamaModeli::Kolon> &SiparisKapamaModeli::kolonlar()
{
    static const QList<Kolon> k = {
        {u"Belge Tarihi"_s, u"STHAR_TARIH"_s, {}},
        {u"Belge No"_s, u"FISNO"_s, {}},
        {u"Sipariş Türü"_s, u"SIPDURUM"_s, {}},
        {u"KN"_s, u"STRA_SIPKONT"_s, {}},
        {u"Teslim Tarihi"_s, u"STHAR_TESTAR"_s, {}},
        {u"Stok Kodu"_s, u"STOK_KODU"_s, {}},
        {u"Stok Adı"_s, u"STOK_ADI"_s, {}},
        {u"Miktar"_s, u"STHAR_GCMIK"_s, {}},
        {u"Teslim Miktar"_s, u"TESLIMMIK"_s, {}},
        {u"Kalan Miktar"_s, u"KALANMIK"_s, {}},
        {u"Brüt Fiyat"_s, u"STHAR_BF"_s, u",0.00;-,0.00"_s},
        {u"Sıra"_s, u"INCKEYNO"_s, {}},
        {u"Net Fiyat"_s, u"STHAR_NF"_s, {}},
        {u"Depo Kodu"_s, u"DEPO_KODU"_s, {}},
        {u"INC_KEY_NO"_s, u"INC_KEY_NO"_s, {}},
        {u"Cari Kod"_s, u"STHAR_ACIKLAMA"_s, {}},
    };
    return k;
}

SiparisKapamaModeli::SiparisKapamaModeli(QObject *parent) : QAbstractTableModel(parent) {}

void SiparisKapamaModeli::doldur(const SonucKumesi &sonuc)
{
    beginResetModel();
    m_acik = true;
    m_alanlar = sonuc.alanlar();
    m_satirlar = sonuc.satirlar();
    // Positions are worked out anew for each result, since statements may return different fields.
    // If INC_KEY_NO is missing, entry 14 becomes -1 and that column stays blank instead of showing
    // a neighbour's value.
    m_sutunlar.clear();
    for (const Kolon &k : kolonlar())
        m_sutunlar << (sonuc.alanVarMi(k.alan) ? sonuc.alanSirasi(k.alan) : -1);
    endResetModel();
}

// Drops the rows but not the columns, so the grid keeps its headers while acikMi turns false.
void SiparisKapamaModeli::kapat()
{
    beginResetModel();
    m_acik = false;
    m_alanlar = {};
    m_satirlar.clear();
    endResetModel();
}

QVariant SiparisKapamaModeli::deger(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= m_satirlar.size())
        return {};
    // Searches the result's own fields, so a field without a grid column can be read too. The
    // first matching name wins, and the value comes back unformatted.
    for (int i = 0; i < m_alanlar.count(); ++i)
        if (m_alanlar.fieldName(i).compare(alan, Qt::CaseInsensitive) == 0)
            return m_satirlar.at(satir).value(i);
    return {};
}

int SiparisKapamaModeli::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent has to give 0.
    return parent.isValid() ? 0 : static_cast<int>(m_satirlar.size());
}

int SiparisKapamaModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kolonlar().size());
}

QVariant SiparisKapamaModeli::data(const QModelIndex &index, int role) const
{
    // Before the first doldur there is no mapping, and looking up a column in it would be out of
    // range.
    if (!index.isValid() || role != Qt::DisplayRole || m_sutunlar.isEmpty())
        return {};
    const int sutun = m_sutunlar.at(index.column());
    if (sutun < 0)
        return {};
    const QVariant v = m_satirlar.at(index.row()).value(sutun);
    if (v.isNull() || !v.isValid())
        return {};
    const Kolon &k = kolonlar().at(index.column());
    // The column's pattern comes before the checks by type, so a patterned column is formatted as
    // a number whatever type the driver delivered.
    if (!k.desen.isEmpty())
        return BicimDeseni::bicimle(v.toDouble(), k.desen);
    // Only the day is shown; a date-time loses its time here.
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(u"dd.MM.yyyy"_s);
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return BicimDeseni::genelSayi(v.toDouble());
    return v.toString();
}

QVariant SiparisKapamaModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kolonlar().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return kolonlar().at(section).baslik;
    // The field name gets a fixed prefix: FISNO becomes grdSiparisFISNO.
    if (role == BicimRolleri::KolonAdi)
        return u"grdSiparis"_s + kolonlar().at(section).alan;
    return {};
}
