/*
 * Presents the last result of BekleyenSiparisleriOku as a table. yukle swaps in the whole result
 * under a model reset; from then on cells, hints and the total all go through deger, which finds a
 * value by row and field name. kolonlar ties each grid column to its field, and data formats the
 * value by column and role. The lock and state pictures are painted in code once and then shared.
 */
#include "orders/SiparisOnayModeli.h"

#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QColor>
#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

const QString kTutarBicimi = u",0.00;-,0.00"_s;

// Null becomes empty text. In data() an empty lock flag differs from "H", so a row whose flag is
// null shows the padlock.
QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// A padlock: shackle and body.
QPixmap kilitCiz()
{
    QPixmap p(16, 16);
    // A new pixmap has undefined content, so it is cleared before painting.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
    g.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree: 180 * 16 is the upper half of the ellipse.
    // Its box runs from y 1.5 to 10.5, so the arc ends at y 6, where the two straight legs begin.
    g.drawArc(QRectF(4, 1.5, 8, 9), 0, 180 * 16);
    g.drawLine(QPointF(4, 6), QPointF(4, 8));
    g.drawLine(QPointF(12, 6), QPointF(12, 8));
    g.setPen(QPen(QColor(0x8a, 0x60, 0x00), 1));
    g.setBrush(QColor(0xe8, 0xb0, 0x20));
    // Painted after the legs: they reach down to y 8 and the body starts at 7.5, so it covers
    // their ends.
    g.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
    g.setBrush(QColor(0x40, 0x30, 0x00));
    g.drawEllipse(QPointF(8, 11), 1.2, 1.2);
    return p;
}

// A round mark in the state's colour: amber waiting, green transferred, red failed.
QPixmap durumCiz(const QColor &renk, bool carpi)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(renk.darker(140), 1));
    g.setBrush(renk);
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.setPen(QPen(Qt::white, 2));
    // A failed order gets a cross; otherwise two strokes meeting near the centre form the hands of
    // a clock.
    if (carpi) {
        g.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        g.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    } else {
        g.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
        g.drawLine(QPointF(8, 8.5), QPointF(10.5, 10));
    }
    return p;
}

QPixmap onayCiz()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x1e, 0x6d, 0x2a), 1));
    g.setBrush(QColor(0x2e, 0x9d, 0x3f));
    g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.setPen(QPen(Qt::white, 2));
    QPainterPath yol;
    yol.moveTo(4.5, 8.5);
    yol.lineTo(7, 11);
    yol.lineTo(11.5, 5.5);
    // drawPath also fills with the current brush and treats an open path as closed; without a
    // brush the tick is a plain white stroke.
    g.setBrush(Qt::NoBrush);
    g.drawPath(yol);
    return p;
}

} // namespace

// The order must match the enum Sutun, because data() and tutarToplami() index this list with it:
// Tutar is 14, and entry 14 is genel_toplam. A column added or moved here has to be added or moved
// there too.
const QList<SiparisOnayModeli::Kolon> &SiparisOnayModeli::kolonlar()
{
    static const QList<Kolon> k = {
        {u"Sebep"_s, u"KILIT_SEBEP"_s},
        {u"Sipariş No"_s, u"siparis_no"_s},
        {u"Sevkiyat Yeri"_s, u"SUBEADI"_s},
        {u"Sipariş Tarihi"_s, u"tarih"_s},
        {u"Bakiye Takip"_s, u"SEVKTIPI"_s},
        {u"Sevk Firma"_s, u"SEVKFIRMA"_s},
        {u"Kilit"_s, u"kilitli"_s},
        {u"Cari Kodu"_s, u"cari_kodu"_s},
        {u"Koşul Kodu"_s, u"KOSUL_KODU"_s},
        {u"Plasiyer Kodu"_s, u"PLASIYER_KODU"_s},
        {u"Muhasebe Onay"_s, u"muhasebe_onay"_s},
        {u"Cari İsim"_s, u"cari_isim"_s},
        {u"İlçe"_s, u"ILCE"_s},
        {u"İl"_s, u"IL"_s},
        {u"Tutar"_s, u"genel_toplam"_s},
        {u"Siparis Not"_s, u"siparis_not"_s},
        {u"İşlem Durumu"_s, u"ONAYLANMIS"_s},
    };
    return k;
}

QString SiparisOnayModeli::durumAciklamasi(const QString &onaylanmis)
{
    if (onaylanmis == u"H"_s)
        return u"Beklemede"_s;
    if (onaylanmis == u"E"_s)
        return u"Aktarildi"_s;
    if (onaylanmis == u"X"_s)
        return u"Hata Aktarılamadı"_s;
    return onaylanmis;
}

QIcon SiparisOnayModeli::kilitResmi()
{
    // Made on the first call and not at program start, since a QPixmap needs the application
    // object to exist.
    static const QIcon r(kilitCiz());
    return r;
}

QIcon SiparisOnayModeli::durumResmi(const QString &onaylanmis)
{
    static const QIcon bekliyor(durumCiz(QColor(0xe0, 0x9a, 0x10), false));
    static const QIcon aktarildi(onayCiz());
    static const QIcon hata(durumCiz(QColor(0xd0, 0x30, 0x30), true));
    if (onaylanmis == u"H"_s)
        return bekliyor;
    if (onaylanmis == u"E"_s)
        return aktarildi;
    if (onaylanmis == u"X"_s)
        return hata;
    // An unknown state gets an empty icon, while durumAciklamasi still shows its raw code as text.
    return {};
}

SiparisOnayModeli::SiparisOnayModeli(QObject *parent) : QAbstractTableModel(parent) {}

void SiparisOnayModeli::yukle(BekleyenSiparisler siparisler)
{
    // A reset makes attached views drop their current cell and selection; a caller that wants to
    // keep the user's place must note it before and restore it after.
    beginResetModel();
    m_veri = std::move(siparisler);
    m_alanSirasi.clear();
    for (const Kolon &k : kolonlar())
        m_alanSirasi.append(m_veri.alanlar.indexOf(k.alan)); // case-insensitive
    endResetModel();
}

int SiparisOnayModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_veri.satirlar.size());
}

int SiparisOnayModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kolonlar().size());
}

// Looks the field up by name, ignoring case, so fields without a grid column, such as HATAACK, can
// be read as well. A row out of range, an unknown field or a row shorter than the field list gives
// an invalid QVariant, which callers treat like null.
QVariant SiparisOnayModeli::deger(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= m_veri.satirlar.size())
        return {};
    const int i = m_veri.alanlar.indexOf(alan);
    const QList<QVariant> &s = m_veri.satirlar.at(satir);
    return i >= 0 && i < s.size() ? s.at(i) : QVariant();
}

// A null amount converts to 0: rows of 100.50, null and 20 add up to 120.50.
double SiparisOnayModeli::tutarToplami() const
{
    double toplam = 0;
    for (int r = 0; r < rowCount(); ++r)
        toplam += deger(r, kolonlar().at(Tutar).alan).toDouble();
    return toplam;
}

QVariant SiparisOnayModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int sutun = index.column();
    const QVariant v = deger(index.row(), kolonlar().at(sutun).alan);
    switch (role) {
    case Qt::DisplayRole:
        switch (sutun) {
        case Kilit:
            return QString(); // the picture says it
        case SiparisTarihi:
            // The time of day is dropped: 5 March 2024 14:30 shows as 05.03.2024.
            return v.isNull() ? QString() : v.toDate().toString(u"dd.MM.yyyy"_s);
        case Tutar:
            // Unlike the text columns, a null amount is not left blank but formatted as zero.
            return BicimDeseni::bicimle(v.toDouble(), kTutarBicimi);
        case IslemDurumu:
            return durumAciklamasi(metin(v));
        default:
            return metin(v);
        }
    case Qt::DecorationRole:
        // Every flag other than "H" is a lock: such an order cannot be opened either.
        if (sutun == Kilit && metin(v) != u"H"_s)
            return kilitResmi();
        if (sutun == IslemDurumu)
            return durumResmi(metin(v));
        return {};
    case Qt::ToolTipRole:
        if (sutun == Kilit && metin(v) != u"H"_s)
            return metin(deger(index.row(), kolonlar().at(Sebep).alan));
        return {};
    case Qt::TextAlignmentRole:
        if (sutun == Tutar)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (sutun == Kilit)
            return QVariant::fromValue(Qt::AlignCenter);
        return {};
    case Qt::EditRole:
        // The stored value without formatting, for callers that need the number or date itself.
        return v;
    default:
        return {};
    }
}

QVariant SiparisOnayModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return kolonlar().at(section).baslik;
    // Joins the grid's name and the field without a separator, such as "grdSiparisOnaysiparis_no",
    // which gives each column a name that does not depend on its caption.
    if (role == BicimRolleri::KolonAdi)
        return u"grdSiparisOnay"_s + kolonlar().at(section).alan;
    return {};
}
