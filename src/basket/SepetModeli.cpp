/*
 * Serves the basket grid from two parts: column definitions that outlast a load, and rows that are
 * replaced whole. Loading turns the columns' field names into positions in the row, and data()
 * then reads cells through that table instead of searching names at paint time. Hints that need a
 * look-up are cached by stock code until new rows or a new session arrive. A tick does not alter
 * the stored rows: setData emits the line's key, and the new mark shows after the owner has loaded
 * fresh rows.
 */
#include "basket/SepetModeli.h"

#include "config/QivHata.h"
#include "session/TProgramUser.h"
#include "shared/IzgaraKodlari.h"
#include "shared/IzgaraSimgeleri.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"
#include "ui/GorunumYukle.h"

#include <QColor>
#include <QDateTime>
#include <QFont>

using namespace Qt::StringLiterals;

SepetModeli::SepetModeli(QList<SonucKolonu> kolonlar, QObject *parent)
    : QAbstractTableModel(parent), m_kolonlar(std::move(kolonlar)),
      m_arayiniz(IzgaraKodlari::arayinizVarsayilan())
{}

// Both caches go with the old session, since their texts were looked up over its connection and
// for its user.
void SepetModeli::setOturum(const SonucOturumu &oturum)
{
    m_oturum = oturum;
    m_durumIpuclari.clear();
    m_fabrikaIpuclari.clear();
}

void SepetModeli::yukle(QSqlRecord alanlar, QList<QList<QVariant>> satirlar)
{
    beginResetModel();
    m_alanlar = std::move(alanlar);
    m_satirlar = std::move(satirlar);
    // The positions are appended in column order, so the list has to start empty; leftovers from
    // the last load would stay in front and send column 0 to an old position. A column without a
    // field name, or whose field the query did not return, gets -1 and reads as an empty cell.
    m_alanSirasi.clear();
    m_durumIpuclari.clear();
    m_fabrikaIpuclari.clear();
    for (const SonucKolonu &k : m_kolonlar)
        m_alanSirasi.append(k.alan.isEmpty() ? -1 : m_alanlar.indexOf(k.alan));
    endResetModel();
}

void SepetModeli::temizle()
{
    yukle({}, {});
}

int SepetModeli::kolonSirasi(const QString &ad) const
{
    for (qsizetype i = 0; i < m_kolonlar.size(); ++i)
        if (m_kolonlar[i].ad == ad)
            return static_cast<int>(i);
    return -1;
}

QVariant SepetModeli::deger(int satir, const QString &alan) const
{
    const int sira = m_alanlar.indexOf(alan);
    // Both a bad row and an unknown field end in an invalid QVariant, which converts to 0 or an
    // empty string; anahtar() therefore yields 0 for a row that does not exist.
    if (satir < 0 || satir >= m_satirlar.size() || sira < 0)
        return {};
    return m_satirlar[satir].value(sira);
}

int SepetModeli::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_satirlar.size());
}

int SepetModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_kolonlar.size());
}

QVariant SepetModeli::hucre(int satir, int kolon) const
{
    // The default -1 covers the time before the first load, when the position list is still empty.
    // The row is not checked here: data() has done so before it calls.
    const int sira = m_alanSirasi.value(kolon, -1);
    return sira < 0 ? QVariant() : m_satirlar[satir].value(sira);
}

bool SepetModeli::kampanyaSatiri(int satir) const
{
    return deger(satir, u"KAMPANYA"_s).toInt() > 0;
}

bool SepetModeli::onayKolonu(int kolon) const
{
    return m_kolonlar[kolon].alan.compare(u"sp_onay"_s, Qt::CaseInsensitive) == 0;
}

QVariant SepetModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirlar.size() || index.column() >= m_kolonlar.size())
        return {};
    const SonucKolonu &k = m_kolonlar[index.column()];
    const QVariant d = hucre(index.row(), index.column());
    switch (role) {
    case Qt::CheckStateRole:
        // The field's 1 means marked; 0, NULL and other numbers show an empty box. DisplayRole
        // returns nothing for this column, so the number is not drawn beside the box.
        if (onayKolonu(index.column()))
            return d.toInt() == 1 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DisplayRole:
        if (onayKolonu(index.column()))
            return {};
        switch (k.tur) {
        case HucreTuru::Metin:
            if (d.metaType().id() == QMetaType::QDateTime)
                return d.toDateTime().date().toString(u"dd.MM.yyyy"_s);
            return d.toString();
        case HucreTuru::Sayi:
            if (d.isNull() || !d.isValid())
                return {};
            return k.desen.isEmpty() ? BicimDeseni::genelSayi(d.toDouble())
                                     : BicimDeseni::bicimle(d.toDouble(), k.desen);
        default:
            return {};
        }
    case Qt::DecorationRole:
        if (k.tur == HucreTuru::Metin || k.tur == HucreTuru::Sayi)
            return {};
        return IzgaraSimgeleri::simge(k.tur, d, true);
    case Qt::TextAlignmentRole:
        return static_cast<int>(k.hizalama);
    case Qt::BackgroundRole:
        // Zero falls on the red side: 0.01 gives green, 0 and -5 give red. The test comes before
        // the campaign style, so a balance cell keeps its colour on a campaign row, and
        // ForegroundRole repeats the same test so that black lands on green and white on red.
        if (k.bakiyeRengi)
            return d.toDouble() > 0 ? QColor(121, 255, 121) : QColor(255, 91, 91);
        if (kampanyaSatiri(index.row()) && IzgaraStilleri::etkin().StyleKampanya.renk.isValid())
            return IzgaraStilleri::etkin().StyleKampanya.renk;
        return {};
    case Qt::ForegroundRole:
        if (k.bakiyeRengi)
            return d.toDouble() > 0 ? QColor(Qt::black) : QColor(Qt::white);
        if (kampanyaSatiri(index.row()) && IzgaraStilleri::etkin().StyleKampanya.yaziRengi.isValid())
            return IzgaraStilleri::etkin().StyleKampanya.yaziRengi;
        return {};
    case Qt::FontRole:
        if (kampanyaSatiri(index.row()) && IzgaraStilleri::etkin().StyleKampanya.kalin) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ToolTipRole: {
        const QString metin = ipucu(index.row(), index.column());
        return metin.isEmpty() ? QVariant() : QVariant(metin);
    }
    default:
        return {};
    }
}

QString SepetModeli::ipucu(int satir, int kolon) const
{
    const SonucKolonu &k = m_kolonlar[kolon];
    if (!k.ipucuAcik)
        return {};
    const QVariant d = hucre(satir, kolon);
    if (k.tur == HucreTuru::Muadil)
        return IzgaraKodlari::muadilIpucu(d.toInt(), true);
    const QString stokKodu = deger(satir, u"stok_kodu"_s).toString();
    // The order-balance lines belong to the first stock-status column only.
    if (k.tur == HucreTuru::StokDurumu && k.alan.compare(u"stok_durum"_s, Qt::CaseInsensitive) == 0) {
        const QString kod = IzgaraKodlari::kodMetni(d);
        // Without a session there is nothing to look up with, so the plain status text is used, or
        // no text when the model is set for a representative.
        if (!m_oturum.baglanti || !m_oturum.kullanici)
            return m_plasiyer ? QString() : IzgaraKodlari::stokDurumuIpucu(kod, m_arayiniz);
        if (m_oturum.kullanici->Plasiyermi == u"H")
            return IzgaraKodlari::stokDurumuIpucu(kod, m_arayiniz);
        // An entry may hold an empty text, so the test is for the key and not for a non-empty
        // hint; this is what keeps a failed look-up from running again at the next hover.
        if (const auto it = m_durumIpuclari.constFind(stokKodu); it != m_durumIpuclari.cend())
            return *it;
        QString metin;
        // A hint is a convenience: a failed look-up gives no hint rather than an error under the
        // mouse (and is not asked again until the basket is read again).
        try {
            metin = SonucIpuclari::stokDurumu(kod, stokKodu, m_oturum, m_arayiniz);
        } catch (const QivHata &) {
            metin.clear();
        }
        m_durumIpuclari.insert(stokKodu, metin);
        return metin;
    }
    if (k.tur == HucreTuru::StokDurumu)
        return m_plasiyer ? QString()
                          : IzgaraKodlari::stokDurumuIpucu(IzgaraKodlari::kodMetni(d), m_arayiniz);
    if (k.tur == HucreTuru::FabrikaStok) {
        // As in the result grid: only a cell that shows the supplier-stock mark has a note.
        if (IzgaraKodlari::kodMetni(d) != u"1" || !m_oturum.baglanti)
            return {};
        if (const auto it = m_fabrikaIpuclari.constFind(stokKodu); it != m_fabrikaIpuclari.cend())
            return *it;
        QString metin;
        // As above: a failed look-up gives no hint.
        try {
            metin = SonucIpuclari::TedarikciStokNotu(
                *m_oturum.baglanti, stokKodu, m_oturum.kullanici && m_oturum.kullanici->PlasiyerOturumu());
        } catch (const QivHata &) {
            metin.clear();
        }
        m_fabrikaIpuclari.insert(stokKodu, metin);
        return metin;
    }
    return {};
}

bool SepetModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || !onayKolonu(index.column()))
        return false;
    // The view sends a Qt::CheckState, where Checked is 2, unlike the 1 that the field holds. True
    // is returned though no cell has changed and no dataChanged goes out, because the mark is left
    // to the receiver of the signal.
    const bool onay = value.toInt() == Qt::Checked;
    Q_EMIT onayDegistirildi(anahtar(index.row()), onay);
    return true;
}

Qt::ItemFlags SepetModeli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && onayKolonu(index.column()))
        f |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return f;
}

QVariant SepetModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const SonucKolonu &k = m_kolonlar[section];
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case Qt::ToolTipRole:
        return k.baslikIpucu.isEmpty() ? QVariant() : QVariant(k.baslikIpucu);
    case BicimRolleri::KolonAdi:
        return k.ad;
    case BicimRolleri::Desen:
        return k.desen;
    default:
        return {};
    }
}

bool SepetModeli::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // The session gives the columns their captions by name (the discount and stock-status
    // captions of the server settings).
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // Captions live in the column list, which yukle() leaves alone, so one set here outlasts later
    // loads.
    m_kolonlar[section].baslik = value.toString();
    Q_EMIT headerDataChanged(Qt::Horizontal, section, section);
    return true;
}
