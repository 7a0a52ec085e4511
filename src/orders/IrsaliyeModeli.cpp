/*
 * Presents waybill lines to a Qt table view: one fixed column list gives headers and order, and a
 * switch on the column number picks and formats the field of a line. A caller hands over a whole
 * list with setKalemler, and views then ask for counts, cells and headers. Cells are read-only,
 * and the hidden flag is just carried along for a view to apply. The column list, the alignment
 * ranges and the switch share the same positions, so a column inserted or moved must be changed in
 * all three.
 */
#include "orders/IrsaliyeModeli.h"

#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

using namespace Qt::StringLiterals;

namespace {

QString tarih(const QDateTime &t)
{
    // An invalid date, such as one read from an empty field, gives an empty cell.
    return t.isValid() ? t.toString(u"dd.MM.yyyy"_s) : QString();
}

QString sayi(double d)
{
    // Twelve significant digits with no trailing zeros: 2.50 shows as 2.5, and 0.1 + 0.2 as 0.3
    // without its binary tail. The decimal sign is a point whatever the locale.
    return QString::number(d, 'g', 12);
}

} // namespace

const QList<IrsaliyeModeli::Kolon> &IrsaliyeModeli::kolonlar()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const QList<Kolon> k = {
        {u"Belge Tarihi"_s, u"STHAR_TARIH"_s},
        {u"Belge No"_s, u"FISNO"_s},
        {u"KN"_s, u"STRA_SIPKONT"_s},
        {u"Teslim Tarihi"_s, u"STHAR_TESTAR"_s},
        {u"Stok Kodu"_s, u"STOK_KODU"_s},
        {u"Stok Adı"_s, u"STOK_ADI"_s},
        {u"Miktar"_s, u"STHAR_GCMIK"_s},
        {u"Teslim Miktar"_s, u"TESLIMMIK"_s},
        {u"Kalan Miktar"_s, u"KALANMIK"_s},
        {u"Stok Bakiye"_s, u"BAKIYE"_s},
        {u"Kesilecek Miktar"_s, u"KESILECEKMIK"_s},
        {u"Brüt Fiyat"_s, u"STHAR_BF"_s},
        {u"Sıra"_s, u"INCKEYNO"_s},
        {u"Tes.Cari Kodu"_s, u"STHAR_CARIKOD"_s},
        {u"Koşul Kodu"_s, u"KOSULKODU"_s},
        {u"Açıklama"_s, u"ACIKLAMA"_s},
        {u"İsk 1"_s, u"STHAR_SATISK1"_s},
        {u"İsk 2"_s, u"STHAR_SATISK2"_s},
        {u"İsk 3"_s, u"STRA_SATISK3"_s},
        {u"İsk 4"_s, u"STRA_SATISK4"_s},
        {u"İsk 5"_s, u"STRA_SATISK5"_s},
        {u"İsk 6"_s, u"STRA_SATISK6"_s},
        {u"Net Fiyat"_s, u"STHAR_NF"_s, true},
        {u"Depo Kodu"_s, u"DEPO_KODU"_s, true},
        {u"INC_KEY_NO"_s, u"INC_KEY_NO"_s, true},
        {u"NETTUTAR"_s, u"NETTUTAR"_s, true},
        {u"Ek Alan1"_s, u"EKALAN1"_s},
        {u"Vade Tarih"_s, u"VADE_TARIHI"_s},
        {u"Vade Gün"_s, u"STHAR_ODEGUN"_s},
    };
    return k;
}

int IrsaliyeModeli::kolonSirasi(const QString &alan)
{
    // The match is exact and case-sensitive: INCKEYNO gives 12, while INC_KEY_NO gives 24.
    const QList<Kolon> &k = kolonlar();
    for (int i = 0; i < k.size(); ++i)
        if (k.at(i).alan == alan)
            return i;
    return -1;
}

IrsaliyeModeli::IrsaliyeModeli(QObject *parent) : QAbstractTableModel(parent) {}

void IrsaliyeModeli::setKalemler(const QList<IrsaliyeKalemi> &kalemler)
{
    // The reset makes attached views drop their indexes and selection; row numbers kept from the
    // previous list no longer apply.
    beginResetModel();
    m_kalemler = kalemler;
    endResetModel();
}

int IrsaliyeModeli::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent must answer 0.
    return parent.isValid() ? 0 : static_cast<int>(m_kalemler.size());
}

int IrsaliyeModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kolonlar().size());
}

QVariant IrsaliyeModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_kalemler.size())
        return {};
    if (role == Qt::TextAlignmentRole) {
        const int c = index.column();
        // Quantities, gross price and INCKEYNO are 6 to 12, discounts up to NETTUTAR 16 to 25,
        // payment days 28.
        const bool sayisal = (c >= 6 && c <= 12) || (c >= 16 && c <= 25) || c == 28;
        return sayisal ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    const IrsaliyeKalemi &k = m_kalemler.at(index.row());
    static const BicimDeseni fiyat(u",0.00;-,0.00"_s);
    switch (index.column()) {
    case 0:
        return tarih(k.belgeTarihi);
    case 1:
        return k.fisNo;
    case 2:
        return k.siparisKalemNo;
    case 3:
        return tarih(k.teslimTarihi);
    case 4:
        return k.stokKodu;
    case 5:
        return k.stokAdi;
    case 6:
        return sayi(k.miktar);
    case 7:
        return sayi(k.teslimMiktar);
    case 8:
        return sayi(k.kalanMiktar);
    case 9:
        return sayi(k.stokBakiye);
    case 10:
        return sayi(k.kesilecekMiktar);
    case 11:
        // A zero gross price shows as a bare 0; the net price and net amount go through the
        // pattern even when zero.
        return k.brutFiyat == 0 ? u"0"_s : fiyat.bicimle(k.brutFiyat);
    case 12:
        return k.inckeyno;
    case 13:
        return k.teslimCariKodu;
    case 14:
        return k.kosulKodu;
    case 15:
        return k.aciklama;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        // Columns 16 to 21 map to positions 0 to 5: column 18 shows position 2, the field
        // STRA_SATISK3.
        return sayi(k.iskontoGosterim.at(static_cast<size_t>(index.column() - 16)));
    case 22:
        return fiyat.bicimle(k.netFiyat);
    case 23:
        return k.depoKodu;
    case 24:
        return k.bakiyeIslemNo;
    case 25:
        return fiyat.bicimle(k.netTutar);
    case 26:
        return k.ekAlan1;
    case 27:
        return tarih(k.vadeTarihi);
    case 28:
        return k.odemeGunu;
    default:
        return {};
    }
}

QVariant IrsaliyeModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kolonlar().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return kolonlar().at(section).baslik;
    // Gives a per-column name built from the field, for example grdKalemFISNO, so it stays the
    // same when a title changes.
    if (role == BicimRolleri::KolonAdi)
        return u"grdKalem"_s + kolonlar().at(section).alan;
    return {};
}
