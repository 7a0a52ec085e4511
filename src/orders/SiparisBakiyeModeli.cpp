/*
 * Table model for balance and request lists, with the grid that shows it. yukle takes over a list
 * of field names and rows and works out which field feeds which column; data then answers by the
 * column's kind. The user's action and note for a row are not in that list but in m_islem and
 * m_aciklama, which must stay as long as the list has rows. Edits pass from setData to setIslem or
 * setAciklama, and islemDegisti tells listeners when sevkTutari may have changed.
 */
#include "orders/SiparisBakiyeModeli.h"

#include "shared/IzgaraKodlari.h"
#include "shared/IzgaraSimgeleri.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"
#include "ui/ExcelAktarici.h"
#include "ui/IzgaraSigdirici.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>

using namespace Qt::StringLiterals;

// An empty result also serves as the test for an unknown code: islemSimgesi gives no icon for it
// and setData refuses it. A new code therefore has to be added here first.
QString SiparisBakiyeModeli::islemMetni(const QString &islem)
{
    if (islem == QLatin1StringView(SiparisBakiyeleri::Sevk))
        return u"Sevk Et"_s;
    if (islem == QLatin1StringView(SiparisBakiyeleri::Iptal))
        return u"İptal Et"_s;
    return {};
}

QIcon SiparisBakiyeModeli::islemSimgesi(const QString &islem)
{
    if (islemMetni(islem).isEmpty())
        return {};
    // Unknown codes have already left, so what is not Sevk is Iptal here.
    return QApplication::style()->standardIcon(islem == QLatin1StringView(SiparisBakiyeleri::Sevk)
                                                   ? QStyle::SP_DialogApplyButton
                                                   : QStyle::SP_DialogCancelButton);
}

SiparisBakiyeModeli::SiparisBakiyeModeli(QList<Kolon> kolonlar, QObject *parent)
    : QAbstractTableModel(parent), m_kolonlar(std::move(kolonlar))
{}

void SiparisBakiyeModeli::yukle(SiparisBakiyeleri::Liste liste)
{
    beginResetModel();
    // Judged by the fields, not the rows: a query that found nothing still counts as open. It has
    // to be read before the list is moved away.
    m_acik = !liste.alanlar.isEmpty();
    m_liste = std::move(liste);
    m_alanSirasi.clear();
    // Field positions are looked up once per load, not for each cell. With the fields stok_kodu,
    // miktar and columns for miktar, no field, stok_kodu, the result is 1, -1, 0. A field the list
    // lacks also gives -1, and its column stays empty.
    for (const Kolon &k : m_kolonlar)
        m_alanSirasi.append(k.alan.isEmpty() ? -1 : m_liste.alanlar.indexOf(k.alan));
    const auto n = m_liste.satirlar.size();
    // Actions and notes belong to row positions, so they start empty with each new list.
    m_islem = QStringList(n, QString());
    m_aciklama = QStringList(n, QString());
    endResetModel();
    // Sent after the reset has ended, so a listener that asks for the total reads the new rows.
    Q_EMIT islemDegisti();
}

int SiparisBakiyeModeli::kolonSirasi(const QString &ad) const
{
    for (int i = 0; i < m_kolonlar.size(); ++i)
        if (m_kolonlar[i].ad == ad)
            return i;
    return -1;
}

// Looks up the field by name in the loaded list, so fields without a column can be read too. A bad
// row or an unknown field gives an invalid QVariant, which callers turn into 0 or an empty string.
QVariant SiparisBakiyeModeli::deger(int satir, const QString &alan) const
{
    const int sira = m_liste.alanlar.indexOf(alan);
    if (satir < 0 || satir >= m_liste.satirlar.size() || sira < 0)
        return {};
    return m_liste.satirlar[satir].value(sira);
}

void SiparisBakiyeModeli::setIslem(int satir, const QString &islem)
{
    // Setting the same code again sends no signal. The code itself is not checked here; setData
    // does that for edits.
    if (satir < 0 || satir >= m_islem.size() || m_islem[satir] == islem)
        return;
    m_islem[satir] = islem;
    // The distance from the beginning is the column's number, needed to report just this cell as
    // changed.
    const int k = static_cast<int>(std::find_if(m_kolonlar.cbegin(), m_kolonlar.cend(),
                                                [](const Kolon &x) { return x.tur == Kolon::Islem; }) -
                                   m_kolonlar.cbegin());
    Q_EMIT dataChanged(index(satir, k), index(satir, k));
    Q_EMIT islemDegisti();
}

void SiparisBakiyeModeli::setAciklama(int satir, const QString &aciklama)
{
    if (satir < 0 || satir >= m_aciklama.size())
        return;
    // Longer notes are cut without a message. islemDegisti is not sent, since a note does not
    // affect the total.
    m_aciklama[satir] = aciklama.left(AciklamaUzunlugu);
    const int k = static_cast<int>(std::find_if(m_kolonlar.cbegin(), m_kolonlar.cend(),
                                                [](const Kolon &x) { return x.tur == Kolon::Aciklama; }) -
                                   m_kolonlar.cbegin());
    Q_EMIT dataChanged(index(satir, k), index(satir, k));
}

double SiparisBakiyeModeli::sevkTutari() const
{
    double toplam = 0;
    // Rows with 100 marked Sevk, 50 marked Iptal and 25.5 marked Sevk give 125.5. A null or
    // missing NETTUTAR adds 0.
    for (int i = 0; i < m_islem.size(); ++i)
        if (m_islem[i] == QLatin1StringView(SiparisBakiyeleri::Sevk))
            toplam += deger(i, u"NETTUTAR"_s).toDouble();
    return toplam;
}

int SiparisBakiyeModeli::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(m_liste.satirlar.size());
}

int SiparisBakiyeModeli::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_kolonlar.size());
}

QVariant SiparisBakiyeModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_liste.satirlar.size() || index.column() >= m_kolonlar.size())
        return {};
    const Kolon &k = m_kolonlar[index.column()];
    const int satir = index.row();
    // The two kinds the user fills are answered first, because their values are not in m_liste and
    // have no field position.
    if (k.tur == Kolon::Islem) {
        if (role == Qt::DisplayRole)
            return islemMetni(m_islem[satir]);
        // Editors get the code, not the text shown, and setData expects the code back.
        if (role == Qt::EditRole || role == BicimRolleri::HamDeger)
            return m_islem[satir];
        if (role == Qt::DecorationRole && !m_islem[satir].isEmpty())
            return islemSimgesi(m_islem[satir]);
        return {};
    }
    if (k.tur == Kolon::Aciklama) {
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == BicimRolleri::HamDeger)
            return m_aciklama[satir];
        return {};
    }
    const int sira = m_alanSirasi.value(index.column(), -1);
    const QVariant d = sira < 0 ? QVariant() : m_liste.satirlar[satir].value(sira);
    // Shows the same texts and icons as Islem, but for a code stored in the database; there is no
    // edit value.
    if (k.tur == Kolon::IslemKodu) {
        if (role == Qt::DisplayRole)
            return islemMetni(d.toString());
        if (role == Qt::DecorationRole)
            return islemSimgesi(d.toString());
        if (role == BicimRolleri::HamDeger)
            return d;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // Without this a null amount would be formatted as 0.
        if (d.isNull() || !d.isValid())
            return QString();
        switch (k.tur) {
        case Kolon::Tarih:
            return d.toDate().toString(u"dd.MM.yyyy"_s);
        case Kolon::Miktar:
            return BicimDeseni::bicimle(d.toDouble(), miktarDeseni());
        case Kolon::Para:
            return BicimDeseni::bicimle(d.toDouble(), paraDeseni());
        case Kolon::StokDurumu:
        case Kolon::Muadil:
            return QString(); // the picture says it
        default:
            return d.toString();
        }
    case Qt::DecorationRole:
        if (k.tur == Kolon::StokDurumu)
            return IzgaraSimgeleri::stokDurumu(d.toString());
        if (k.tur == Kolon::Muadil)
            return IzgaraSimgeleri::muadil(d.toInt(), false);
        return {};
    case Qt::ToolTipRole:
        if (k.tur == Kolon::StokDurumu)
            return IzgaraKodlari::stokDurumuIpucu(d.toString());
        // The tooltip is left out when the number is 0 or less.
        if (k.tur == Kolon::Muadil)
            return d.toInt() > 0 ? IzgaraKodlari::muadilIpucu(d.toInt(), false) : QString();
        return {};
    // The unformatted value: a date stays a date and an amount a number, whatever the display
    // shows.
    case BicimRolleri::HamDeger:
        return d;
    case Qt::TextAlignmentRole:
        return static_cast<int>(
            (k.tur == Kolon::Miktar || k.tur == Kolon::Para ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter);
    default:
        return {};
    }
}

bool SiparisBakiyeModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() >= m_kolonlar.size())
        return false;
    switch (m_kolonlar[index.column()].tur) {
    case Kolon::Islem: {
        const QString v = value.toString();
        // An empty code is accepted and clears the row's action.
        if (!v.isEmpty() && islemMetni(v).isEmpty())
            return false;
        setIslem(index.row(), v);
        return true;
    }
    case Kolon::Aciklama:
        setAciklama(index.row(), value.toString());
        return true;
    default:
        return false;
    }
}

Qt::ItemFlags SiparisBakiyeModeli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Has to name the same kinds as setData, or a cell would open for editing and then refuse the
    // value.
    if (index.isValid() && index.column() < m_kolonlar.size() &&
        (m_kolonlar[index.column()].tur == Kolon::Islem || m_kolonlar[index.column()].tur == Kolon::Aciklama))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant SiparisBakiyeModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_kolonlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Kolon &k = m_kolonlar[section];
    switch (role) {
    case Qt::DisplayRole:
        return k.baslik;
    case BicimRolleri::KolonAdi:
        return k.ad;
    case BicimRolleri::Desen:
        // The same patterns data uses, so a reader of the raw values can format them as on the
        // screen.
        return k.tur == Kolon::Para ? paraDeseni() : k.tur == Kolon::Miktar ? miktarDeseni() : QString();
    default:
        return {};
    }
}

// The view belongs to ebeveyn; setting the model does not make the view its owner.
QTableView *SiparisBakiyeIzgarasi(QWidget *ebeveyn, const QString &ad, SiparisBakiyeModeli *model)
{
    auto *v = new QTableView(ebeveyn);
    v->setObjectName(ad);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    // The model still marks its action and note cells as editable, so a page that wants editing
    // has to set the triggers itself.
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    v->verticalHeader()->hide();
    // Widths can be set only after the model, as the header has no columns before that.
    for (int i = 0; i < model->kolonlar().size(); ++i)
        v->setColumnWidth(i, model->kolonlar()[i].genislik);
    IzgaraSigdirici::kur(v);
    auto *menu = new QMenu(v);
    // The names follow the grid's: grdBakiyeIslemleri gives grdBakiyeIslemleriMenu and
    // grdBakiyeIslemleriExcel.
    menu->setObjectName(ad + u"Menu"_s);
    QAction *excel = menu->addAction(u"Excel'e Aktar"_s);
    excel->setObjectName(ad + u"Excel"_s);
    QObject::connect(excel, &QAction::triggered, v, [v] { SaveToExcel(v); });
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    // A table view reports the position relative to its viewport; mapping it from the view itself
    // would shift the menu by the header. popup returns at once, so the menu has to live on and is
    // owned by the view.
    QObject::connect(v, &QWidget::customContextMenuRequested, v,
                     [v, menu](const QPoint &yer) { menu->popup(v->viewport()->mapToGlobal(yer)); });
    return v;
}
