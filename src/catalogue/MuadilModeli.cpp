/*
 * Serves the rows of a query result to a table view and keeps the typed quantities beside them.
 * doldur matches field names to window columns once, so later reads go through an index instead of
 * a name search. data then makes text, icon, alignment and colour from the raw value each time the
 * view asks. The quantities live in a list parallel to the rows, and both are replaced together on
 * each fill.
 */
#include "catalogue/MuadilModeli.h"

#include "catalogue/TfrmMuadilSiparis.h"
#include "shared/IzgaraKodlari.h"
#include "shared/IzgaraSimgeleri.h"
#include "shared/SonucStilleri.h"
#include "ui/BicimDeseni.h"
#include "ui/GorunumYukle.h"

using namespace Qt::StringLiterals;
using K = TfrmMuadilSiparis;

namespace {

// The pattern is built on the first call and shared afterwards, since data asks for it cell by
// cell.
const BicimDeseni &adet()
{
    static const BicimDeseni d(u",0;-,0"_s);
    return d;
}
const BicimDeseni &tutar()
{
    static const BicimDeseni d(u",0.00;-,0.00"_s);
    return d;
}

bool bakiyeMi(int k)
{
    return k == K::kBakiye || k == K::kBakiye1 || k == K::kBakiye2;
}

} // namespace

void MuadilModeli::doldur(const QStringList &alanlar, QList<QList<QVariant>> satirlar)
{
    // Positions must follow the order of the window's column enum, because the index here becomes
    // the index in m_alan. A nullptr marks a column that no result field feeds.
    static const char16_t *const kaynak[K::KolonSayisi] = {
        u"IMG",          u"STOK_KODU",    u"STOK_ADI",   u"MARKA",         u"URETICI_KODU", u"BR1_PAYDA",
        u"BR2_PAYDA",    u"STOKICON",     u"STOK_DURUM", u"STOK_DURUM1",   u"STOK_DURUM2",  u"STOK_BAKIYE",
        u"STOK_BAKIYE1", u"STOK_BAKIYE2", u"NETMALIYET", u"KDVNETMALIYET", nullptr,         nullptr};
    // The reset brackets all three lists, so a view does not read new rows through the old field
    // indexes.
    beginResetModel();
    m_alan.clear();
    for (const char16_t *a : kaynak) {
        // A field that the result lacks leaves -1 and its column empty. If a name occurs twice,
        // the later field wins, as the loop does not stop at a match.
        int sira = -1;
        for (int i = 0; a && i < alanlar.size(); ++i) {
            if (alanlar.at(i).compare(QString::fromUtf16(a), Qt::CaseInsensitive) == 0)
                sira = i;
        }
        m_alan << sira;
    }
    m_satirlar = std::move(satirlar);
    // Quantities typed for the previous rows are dropped. The length must equal the row count, as
    // deger and data index this list by row.
    m_miktar = QList<int>(m_satirlar.size(), 0);
    endResetModel();
}

void MuadilModeli::setBasliklar(const QStringList &basliklar)
{
    m_basliklar = basliklar;
    // A short list is padded with empty captions and a long one cut, so there is one caption per
    // column.
    m_basliklar.resize(K::KolonSayisi);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, K::KolonSayisi - 1);
}

void MuadilModeli::setBaslik(int kolon, const QString &baslik)
{
    // Allows a single caption to be set before setBasliklar has run. The column itself is not
    // checked and must lie within the enum.
    if (m_basliklar.size() < K::KolonSayisi)
        m_basliklar.resize(K::KolonSayisi);
    m_basliklar[kolon] = baslik;
    Q_EMIT headerDataChanged(Qt::Horizontal, kolon, kolon);
}

int MuadilModeli::rowCount(const QModelIndex &ust) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return ust.isValid() ? 0 : static_cast<int>(m_satirlar.size());
}

int MuadilModeli::columnCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : K::KolonSayisi;
}

QVariant MuadilModeli::deger(int satir, int kolon) const
{
    // Positions outside the table give an empty value, so callers need not check the range first.
    if (satir < 0 || satir >= m_satirlar.size() || kolon < 0 || kolon >= K::KolonSayisi)
        return {};
    if (kolon == K::kMiktar)
        return m_miktar.at(satir);
    const int a = m_alan.value(kolon, -1);
    return a >= 0 ? m_satirlar.at(satir).value(a) : QVariant();
}

QVariant MuadilModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid())
        return {};
    const int k = i.column();
    const int r = i.row();
    const QVariant d = deger(r, k);
    switch (rol) {
    case Qt::DisplayRole:
        // Icon columns return no text; otherwise the raw code would stand beside the icon.
        switch (k) {
        case K::kResim:
        case K::kAlimSepet:
        case K::kStokDurum:
        case K::kDurum1:
        case K::kDurum2:
        case K::kEkle:
            return {};
        case K::kMinSip:
        case K::kKoliAdet:
            return adet().bicimle(double(d.toInt()));
        case K::kBakiye:
        case K::kBakiye1:
        case K::kBakiye2:
            return adet().bicimle(d.toDouble());
        case K::kNetMaliyet:
        case K::kKdvNetMaliyet:
            return tutar().bicimle(d.toDouble());
        case K::kMiktar:
            return m_miktar.at(r);
        default:
            return d.toString();
        }
    case Qt::EditRole:
        return k == K::kMiktar ? QVariant(m_miktar.at(r)) : d;
    case Qt::DecorationRole:
        switch (k) {
        case K::kResim:
            return d.toInt() == 1 ? IzgaraSimgeleri::resim() : QIcon();
        case K::kAlimSepet:
            return IzgaraSimgeleri::alimSepet(IzgaraKodlari::kodMetni(d));
        case K::kStokDurum:
        case K::kDurum1:
        case K::kDurum2:
            return IzgaraSimgeleri::stokDurumu(d.toString());
        case K::kEkle:
            return IzgaraSimgeleri::alimSepet(u"3"_s);
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        if (k == K::kNetMaliyet || k == K::kKdvNetMaliyet)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // This relies on the enum order: columns from kMinSip onwards are centred except
        // kStokDurum. The two cost columns have already returned right-aligned.
        if (k >= K::kMinSip && k != K::kStokDurum)
            return int(Qt::AlignCenter);
        return {};
    case Qt::BackgroundRole: {
        // Balance cells take their colour from the value, which therefore overrides the row
        // stripe.
        if (bakiyeMi(k))
            return SonucStilleri::bakiye(d).arkaPlan;
        // The main window's stripes.
        const IzgaraStilleri &s = IzgaraStilleri::etkin();
        // Rows count from 0, so rows 0 and 2 take IlkSatir and row 1 takes IkinciSatir. An invalid
        // colour becomes an empty value, leaving the view's own background.
        const QColor renk = (r % 2 ? s.IkinciSatir : s.IlkSatir).renk;
        return renk.isValid() ? QVariant(renk) : QVariant();
    }
    case Qt::ForegroundRole:
        return bakiyeMi(k) ? QVariant(SonucStilleri::bakiye(d).yazi) : QVariant();
    case Qt::ToolTipRole:
        return k == K::kEkle ? QVariant(u"Sepete Ekle"_s) : QVariant();
    default:
        return {};
    }
}

bool MuadilModeli::setData(const QModelIndex &i, const QVariant &deger, int rol)
{
    if (!i.isValid() || i.column() != K::kMiktar || rol != Qt::EditRole)
        return false;
    // Text that is no number becomes 0. The minimum is not tested here, so a value that is no
    // multiple is stored as typed.
    m_miktar[i.row()] = deger.toInt();
    Q_EMIT dataChanged(i, i);
    return true;
}

Qt::ItemFlags MuadilModeli::flags(const QModelIndex &i) const
{
    if (!i.isValid())
        return Qt::NoItemFlags;
    // Only "Miktar" is edited; the other cells take no focus of their own.
    if (i.column() == K::kMiktar)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled;
}

QVariant MuadilModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    // Sections without a caption fall to the base class, which numbers them from 1.
    if (yon != Qt::Horizontal || rol != Qt::DisplayRole || bolum < 0 || bolum >= m_basliklar.size())
        return QAbstractTableModel::headerData(bolum, yon, rol);
    return m_basliklar.at(bolum);
}
