/*
 * Serves the result grid from rows kept in the order the result gave them and shows them through a
 * list of row numbers, so sorting never moves a row. A fill maps lower-case field names to
 * positions, then columns to those positions, and cells are read through both steps. Picture
 * heights and scaled pictures are worked out on demand and kept by result row, so they outlive a
 * sort but are dropped when the rows are replaced. Colours and fonts come from SonucStilleri,
 * which reads the row back through this model.
 */
#include "shared/SonucModeli.h"

#include "db/SonucKumesi.h"
#include "shared/IzgaraSimgeleri.h"
#include "shared/SonucKolonlari.h"
#include "shared/SonucStilleri.h"
#include "ui/BicimRolleri.h"
#include "ui/GorunumYukle.h"

#include <algorithm>
#include <numeric>
#include <QBuffer>
#include <QCollator>
#include <QFont>
#include <QImageReader>
#include <QLocale>
#include <QSqlField>

using namespace Qt::StringLiterals;

SonucModeli::SonucModeli(QObject *ebeveyn, const TProperties *ayarlar)
    : QAbstractTableModel(ebeveyn), m_kolonlar(SonucKolonlari::varsayilan(ayarlar))
{
    // A column has the same index in m_kolonlar and m_desenler, and m_kolonSirasi gives that index
    // by name. The patterns are built here once, so painting a cell only applies them.
    for (qsizetype i = 0; i < m_kolonlar.size(); ++i) {
        m_kolonSirasi.insert(m_kolonlar[i].ad, int(i));
        m_desenler << BicimDeseni(m_kolonlar[i].desen);
    }
    // No field is known yet, so every column gets -1. hucreDegeri checks its column against the
    // length of m_kolonAlani, which therefore has to match m_kolonlar from the start.
    alanlariEslestir();
}

// Replaces everything inside one model reset. The field map has to be rebuilt before
// alanlariEslestir reads it. If two field names differ only in case, the later position overwrites
// the earlier one in the map.
void SonucModeli::doldur(const SonucKumesi &sonuc)
{
    beginResetModel();
    m_alanSirasi.clear();
    const QSqlRecord &alanlar = sonuc.alanlar();
    for (int i = 0; i < alanlar.count(); ++i)
        m_alanSirasi.insert(alanlar.fieldName(i).toLower(), i);
    m_satirlar = sonuc.satirlar();
    // The old order and pictures are kept by row numbers of the previous result. If they stayed,
    // the new rows would appear in a foreign order, or row 5 would show the picture of the old row
    // 5.
    m_sira.clear();
    m_resimler.clear();
    m_resimBoylari.clear();
    m_cozulen = 0;
    m_acik = true;
    alanlariEslestir();
    endResetModel();
}

// Sets up the fields as doldur does but leaves the rows empty. It has to run before ekle, which
// appends rows without looking at the field names.
void SonucModeli::baslat(const SonucKumesi &sonuc)
{
    beginResetModel();
    m_alanSirasi.clear();
    const QSqlRecord &alanlar = sonuc.alanlar();
    for (int i = 0; i < alanlar.count(); ++i)
        m_alanSirasi.insert(alanlar.fieldName(i).toLower(), i);
    m_satirlar.clear();
    m_sira.clear();
    m_resimler.clear();
    m_resimBoylari.clear();
    m_cozulen = 0;
    m_acik = true;
    alanlariEslestir();
    endResetModel();
}

// The number of rows already held marks where to go on. With 100 rows held, kadar 250 and a result
// of 180 rows, ilk is 100 and son is 180, so 80 rows are appended; calling it again with the same
// result adds nothing.
void SonucModeli::ekle(const SonucKumesi &sonuc, int kadar)
{
    const int ilk = int(m_satirlar.size());
    const int son = qMin(kadar, sonuc.satirSayisi());
    // beginInsertRows takes an inclusive last row, so an empty range must not get that far.
    if (son <= ilk)
        return;
    beginInsertRows({}, ilk, son - 1);
    m_satirlar.append(sonuc.satirlar().mid(ilk, son - ilk));
    // A sorted view shows the new rows after the sorted ones.
    if (!m_sira.isEmpty())
        for (int i = ilk; i < son; ++i)
            m_sira << i;
    endInsertRows();
}

// The columns themselves stay, with their captions, patterns and styles. Only the fields are
// forgotten, so every column maps to -1 until the next fill.
void SonucModeli::temizle()
{
    beginResetModel();
    m_alanSirasi.clear();
    m_satirlar.clear();
    m_sira.clear();
    m_resimler.clear();
    m_resimBoylari.clear();
    m_cozulen = 0;
    m_acik = false;
    alanlariEslestir();
    endResetModel();
}

// A column without a field and a column whose field is not in the result both get -1, which
// readers take as an empty cell and sort takes as nothing to do.
void SonucModeli::alanlariEslestir()
{
    m_kolonAlani.clear();
    for (const SonucKolonu &k : std::as_const(m_kolonlar))
        m_kolonAlani << (k.alan.isEmpty() ? -1 : m_alanSirasi.value(k.alan.toLower(), -1));
}

int SonucModeli::rowCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(m_satirlar.size());
}

int SonucModeli::columnCount(const QModelIndex &ust) const
{
    return ust.isValid() ? 0 : int(m_kolonlar.size());
}

int SonucModeli::kolonSirasi(const QString &ad) const
{
    return m_kolonSirasi.value(ad, -1);
}

bool SonucModeli::alanVarMi(const QString &alan) const
{
    return m_alanSirasi.contains(alan.toLower());
}

QVariant SonucModeli::deger(int satir, const QString &alan) const
{
    if (satir < 0 || satir >= m_satirlar.size())
        return {};
    const int sira = m_alanSirasi.value(alan.toLower(), -1);
    // value() gives a null variant when the row holds fewer values than there are fields, where
    // at() would fail.
    return sira < 0 ? QVariant() : m_satirlar.at(kaynakSatiri(satir)).value(sira);
}

void SonucModeli::setDeger(int satir, const QString &alan, const QVariant &deger)
{
    const int sira = m_alanSirasi.value(alan.toLower(), -1);
    if (satir < 0 || satir >= m_satirlar.size() || sira < 0)
        return;
    // Taking a non-const reference detaches the shared lists, so the change stays in this model
    // and the result set keeps its own value.
    QList<QVariant> &kaynak = m_satirlar[kaynakSatiri(satir)];
    if (sira >= kaynak.size())
        return;
    kaynak[sira] = deger;
    // The whole row is announced because fields such as KAMPANYA decide the style of all its
    // cells. A sorted view is not sorted again.
    Q_EMIT dataChanged(index(satir, 0), index(satir, columnCount() - 1));
}

QVariant SonucModeli::hucreDegeri(int satir, int kolon) const
{
    if (satir < 0 || satir >= m_satirlar.size() || kolon < 0 || kolon >= m_kolonAlani.size())
        return {};
    const int sira = m_kolonAlani.at(kolon);
    return sira < 0 ? QVariant() : m_satirlar.at(kaynakSatiri(satir)).value(sira);
}

namespace {

// The format is told from the first bytes, so that reading one does not try every image plugin.
QByteArray resimBicimi(const QByteArray &bayt)
{
    if (bayt.startsWith("\xFF\xD8"))
        return QByteArrayLiteral("JPG");
    if (bayt.startsWith("\x89PNG"))
        return QByteArrayLiteral("PNG");
    if (bayt.startsWith("GIF8"))
        return QByteArrayLiteral("GIF");
    if (bayt.startsWith("BM"))
        return QByteArrayLiteral("BMP");
    // An empty name tells both callers to leave the bytes alone: the height becomes 0 and the
    // picture stays null.
    return {};
}

} // namespace

// Gives the height from a per-row memory that is filled on first request. While the picture column
// has another type it returns 0 before touching that memory, so no false height is remembered.
int SonucModeli::katalogResimYuksekligi(int satir) const
{
    if (satir < 0 || satir >= m_satirlar.size())
        return 0;
    const int kolon = kolonSirasi(u"grdAramaViewResim"_s);
    if (kolon < 0 || m_kolonlar.at(kolon).tur != HucreTuru::KatalogResmi)
        return 0;
    const int kaynak = kaynakSatiri(satir);
    // Rows appended by ekle get -1 here, while heights already read keep their place because
    // result row numbers do not change.
    if (m_resimBoylari.size() < m_satirlar.size())
        m_resimBoylari.resize(m_satirlar.size(), -1);
    int &boy = m_resimBoylari[kaynak];
    if (boy < 0) {
        // Zero is stored before reading, so a row with no readable picture is not tried again.
        boy = 0;
        QByteArray bayt = hucreDegeri(satir, kolon).toByteArray();
        const QByteArray bicim = resimBicimi(bayt);
        if (!bicim.isEmpty()) {
            QBuffer tampon(&bayt);
            tampon.open(QIODevice::ReadOnly);
            const QSize olcu = QImageReader(&tampon, bicim).size();
            // An 800 x 600 picture gives 600 * 196 / 800 = 147. A 4000 x 10 one would round down
            // to 0, which means no picture, so it is raised to 1. The product is taken in 64 bits
            // to keep large heights from overflowing.
            if (olcu.width() > 0 && olcu.height() > 0)
                boy = qMax(1, int(qint64(olcu.height()) * kResimGenisligi / olcu.width()));
        }
    }
    return boy;
}

// Takes the result row, not the shown one, as the cache key. Rows without bytes are neither cached
// nor counted, while bytes that cannot be decoded are cached as a null pixmap, so the failed
// attempt is not repeated on each paint.
QPixmap SonucModeli::katalogResmi(int kaynak, const QVariant &deger) const
{
    if (const QPixmap *hazir = m_resimler.object(kaynak))
        return *hazir;
    QPixmap resim;
    const QByteArray bayt = deger.toByteArray();
    if (bayt.isEmpty())
        return resim;
    const QByteArray bicim = resimBicimi(bayt);
    ++m_cozulen;
    if (!bicim.isEmpty() && resim.loadFromData(bayt, bicim.constData()))
        resim = resim.scaledToWidth(kResimGenisligi, Qt::SmoothTransformation);
    // The cost is counted as four bytes a pixel: 196 x 147 costs 115,248, so about 582 such
    // pictures fit in the cache. A null pixmap costs 1.
    const qsizetype bedel = qMax<qsizetype>(1, qsizetype(resim.width()) * resim.height() * 4);
    // The cache owns the inserted object and may delete it at once or later, so the caller gets a
    // separate QPixmap, which shares the pixels.
    m_resimler.insert(kaynak, new QPixmap(resim), bedel);
    return resim;
}

QVariant SonucModeli::data(const QModelIndex &hucre, int rol) const
{
    if (!hucre.isValid() || hucre.row() >= m_satirlar.size() || hucre.column() >= m_kolonlar.size())
        return {};
    const int satir = hucre.row();
    const int kolon = hucre.column();
    const SonucKolonu &k = m_kolonlar.at(kolon);
    switch (rol) {
    case Qt::DisplayRole: {
        const QVariant v = hucreDegeri(satir, kolon);
        if (k.tur == HucreTuru::Sayi)
            return m_desenler.at(kolon).bicimle(v);
        // Icon and picture columns give an empty text, so their code is not written beside the
        // icon; it can still be read through EditRole or HamDeger.
        if (k.tur != HucreTuru::Metin)
            return QString();
        if (BicimDeseni::sayiMi(v))
            return BicimDeseni::genelSayi(v.toDouble());
        return v.toString();
    }
    case Qt::EditRole:
    case BicimRolleri::HamDeger:
        return hucreDegeri(satir, kolon);
    case Qt::DecorationRole:
        if (k.tur == HucreTuru::KatalogResmi)
            return katalogResmi(kaynakSatiri(satir), hucreDegeri(satir, kolon));
        if (k.tur != HucreTuru::Metin && k.tur != HucreTuru::Sayi) {
            const QIcon simge = IzgaraSimgeleri::simge(k.tur, hucreDegeri(satir, kolon), m_muadilVarYok);
            return simge.isNull() ? QVariant() : QVariant(simge);
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(k.hizalama | Qt::AlignVCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        // The look is worked out afresh for each of these three roles, so a change of row value,
        // column style or active style shows at the next paint without anything to invalidate.
        const HucreGorunumu g = SonucStilleri::hucre(*this, satir, kolon, IzgaraStilleri::etkin());
        if (rol == Qt::BackgroundRole)
            return g.arkaPlan.isValid() ? QVariant(g.arkaPlan) : QVariant();
        if (rol == Qt::ForegroundRole)
            return g.yazi.isValid() ? QVariant(g.yazi) : QVariant();
        // With neither bold nor a size there is no font to give, and the view uses its own.
        if (!g.kalin && g.punto <= 0)
            return {};
        QFont yazi;
        yazi.setBold(g.kalin);
        if (g.punto > 0)
            yazi.setPointSize(g.punto);
        return yazi;
    }
    default:
        return {};
    }
}

QVariant SonucModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    // Row headers and sections out of range fall through to the base class.
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= m_kolonlar.size())
        return QAbstractTableModel::headerData(bolum, yon, rol);
    const SonucKolonu &k = m_kolonlar.at(bolum);
    switch (rol) {
    case Qt::DisplayRole:
        return k.baslik;
    case BicimRolleri::KolonAdi:
        return k.ad;
    case BicimRolleri::Desen:
        return k.tur == HucreTuru::Sayi ? k.desen : QString();
    case Qt::ToolTipRole:
        return k.baslikIpucu.isEmpty() ? QVariant() : QVariant(k.baslikIpucu);
    case Qt::DecorationRole:
        if (k.tur == HucreTuru::ResimSimgesi || k.tur == HucreTuru::KatalogResmi)
            return IzgaraSimgeleri::resim();
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    case Qt::ForegroundRole: {
        const QColor renk = IzgaraStilleri::etkin().StyleHeader.yaziRengi;
        return renk.isValid() ? QVariant(renk) : QVariant();
    }
    default:
        return {};
    }
}

bool SonucModeli::setHeaderData(int bolum, Qt::Orientation yon, const QVariant &deger, int rol)
{
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= m_kolonlar.size() ||
        (rol != Qt::DisplayRole && rol != Qt::EditRole))
        return false;
    m_kolonlar[bolum].baslik = deger.toString();
    Q_EMIT headerDataChanged(Qt::Horizontal, bolum, bolum);
    return true;
}

Qt::ItemFlags SonucModeli::flags(const QModelIndex &hucre) const
{
    if (!hucre.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Sorts row numbers only. The sort starts from the order now shown, so rows with equal values keep
// it: sorting by one column and then by another leaves the first order within equal values of the
// second.
void SonucModeli::sort(int kolon, Qt::SortOrder sira)
{
    if (kolon < 0 || kolon >= m_kolonlar.size() || !m_kolonlar[kolon].siralanabilir ||
        m_kolonAlani[kolon] < 0)
        return;
    const int alan = m_kolonAlani[kolon];
    QCollator harmanlayici{QLocale(QLocale::Turkish, QLocale::Turkey)};
    harmanlayici.setCaseSensitivity(Qt::CaseInsensitive);
    auto once = [&](int a, int b) {
        const QVariant &x = m_satirlar.at(a).at(alan);
        const QVariant &y = m_satirlar.at(b).at(alan);
        // Two nulls compare as equal. Returning true for them would break the strict ordering that
        // stable_sort requires.
        if (x.isNull() || y.isNull())
            return x.isNull() && !y.isNull();
        if (BicimDeseni::sayiMi(x) && BicimDeseni::sayiMi(y))
            return x.toDouble() < y.toDouble();
        return harmanlayici.compare(x.toString(), y.toString()) < 0;
    };

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> eski = m_sira;
    if (eski.isEmpty()) {
        eski.resize(m_satirlar.size());
        std::iota(eski.begin(), eski.end(), 0);
    }
    QList<int> yeni = eski;
    // Descending order swaps the arguments instead of reversing the list, so equal rows keep their
    // order in both directions. Nulls come last then.
    std::stable_sort(yeni.begin(), yeni.end(),
                     [&](int a, int b) { return sira == Qt::AscendingOrder ? once(a, b) : once(b, a); });
    // The inverse of yeni: result row to shown row. Values 30, 10, 20 give yeni = 1, 2, 0 and
    // yeniYeri = 2, 0, 1, so an index held on the first row moves to the third.
    QList<int> yeniYeri(yeni.size());
    for (qsizetype i = 0; i < yeni.size(); ++i)
        yeniYeri[yeni[i]] = int(i);
    // Selection and current cell are held by views as persistent indexes; remapping them keeps
    // them on the same record rather than on the same line.
    const QModelIndexList eskiler = persistentIndexList();
    QModelIndexList yeniler;
    for (const QModelIndex &i : eskiler)
        yeniler << index(yeniYeri.at(eski.at(i.row())), i.column());
    m_sira = yeni;
    changePersistentIndexList(eskiler, yeniler);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SonucModeli::kolonDegisti(int sira)
{
    Q_EMIT headerDataChanged(Qt::Horizontal, sira, sira);
    // Without rows there is no valid index to announce.
    if (!m_satirlar.isEmpty())
        Q_EMIT dataChanged(index(0, sira), index(int(m_satirlar.size()) - 1, sira));
}

void SonucModeli::setKolonBasligi(const QString &ad, const QString &baslik)
{
    const int sira = kolonSirasi(ad);
    if (sira >= 0)
        setHeaderData(sira, Qt::Horizontal, baslik, Qt::DisplayRole);
}

void SonucModeli::setKolonAlani(const QString &ad, const QString &alan)
{
    const int sira = kolonSirasi(ad);
    if (sira < 0)
        return;
    m_kolonlar[sira].alan = alan;
    // Matched at once against the open result; the stored name is matched again at the next fill.
    m_kolonAlani[sira] = alan.isEmpty() ? -1 : m_alanSirasi.value(alan.toLower(), -1);
    // Pictures and heights are kept by row alone, without the field they came from, so a new field
    // would otherwise go on showing the old ones.
    m_resimler.clear();
    m_resimBoylari.clear();
    m_cozulen = 0;
    kolonDegisti(sira);
}

void SonucModeli::setKolonBicimi(const QString &ad, const QString &desen)
{
    const int sira = kolonSirasi(ad);
    if (sira < 0)
        return;
    // The text goes out through the header's Desen role and the built pattern formats the cells,
    // so both have to change together.
    m_kolonlar[sira].desen = desen;
    m_desenler[sira] = BicimDeseni(desen);
    kolonDegisti(sira);
}

void SonucModeli::setKolonHizalamasi(const QString &ad, Qt::Alignment hizalama)
{
    const int sira = kolonSirasi(ad);
    if (sira < 0)
        return;
    m_kolonlar[sira].hizalama = hizalama;
    kolonDegisti(sira);
}

void SonucModeli::setKolonTuru(const QString &ad, HucreTuru tur)
{
    const int sira = kolonSirasi(ad);
    if (sira < 0)
        return;
    m_kolonlar[sira].tur = tur;
    m_resimler.clear();
    m_resimBoylari.clear();
    m_cozulen = 0;
    kolonDegisti(sira);
}

void SonucModeli::setKolonIpucuAcik(const QString &ad, bool acik)
{
    const int sira = kolonSirasi(ad);
    // No signal is sent: neither data nor headerData gives this flag out, so a reader finds it
    // through kolon or kolonlar.
    if (sira >= 0)
        m_kolonlar[sira].ipucuAcik = acik;
}

void SonucModeli::setKolonOdaklanabilir(const QString &ad, bool odaklanabilir)
{
    const int sira = kolonSirasi(ad);
    if (sira >= 0)
        m_kolonlar[sira].odaklanabilir = odaklanabilir;
}

void SonucModeli::setKolonStili(const QString &ad, std::optional<HucreStili> stil)
{
    const int sira = kolonSirasi(ad);
    if (sira < 0)
        return;
    // An empty value removes the special style and brings the column's fixed look back.
    m_kolonlar[sira].ozelStil = std::move(stil);
    kolonDegisti(sira);
}

void SonucModeli::setMuadilVarYok(bool ayri)
{
    if (m_muadilVarYok == ayri)
        return;
    m_muadilVarYok = ayri;
    const int sira = kolonSirasi(u"grdAramaViewmuadil"_s);
    if (sira >= 0)
        kolonDegisti(sira);
}

void SonucModeli::setSatirRenkleri(const QColor &renk1, const QColor &renk2)
{
    m_renk1 = renk1;
    m_renk2 = renk2;
    // Only the background role is named, because these two colours replace nothing else in a
    // cell's look.
    if (!m_satirlar.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}
