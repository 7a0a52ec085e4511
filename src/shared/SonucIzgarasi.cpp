/*
 * Shows the search result as a table and turns clicks, keys and menu choices into signals or small
 * local actions. Rows come in at once through doldur, or in steps through baslat and then ekle;
 * both ways size the rows for the catalogue view and place the current cell. The model holds the
 * data, the column descriptions and the sort, while the grid keeps the view state: the sorted
 * column, the catalogue switch and the picture column's list width. Row heights depend on the
 * rows, their order and the picture column, so the code that changes one of these calls
 * resimSatirlariniBoyutla afterwards. Hints are built on demand by SonucIpuclari with the session
 * given to setOturum.
 */
#include "shared/SonucIzgarasi.h"

#include "shared/IzgaraKodlari.h"
#include "shared/SonucHucreCizici.h"
#include "shared/SonucModeli.h"
#include "ui/ExcelAktarici.h"
#include "ui/IzgaraSigdirici.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// These must match the column names set in SonucKolonlari; a name changed on one side alone no
// longer finds its column.
const QString kResim = u"grdAramaViewResim"_s;
const QString kMuadil = u"grdAramaViewmuadil"_s;
const QString kTamamlayici = u"grdAramaViewtamamlayici"_s;

} // namespace

// The model is set before the column loop because the header has no sections to size or hide until
// then. The row heights and the menu come last, when the columns are in place.
SonucIzgarasi::SonucIzgarasi(QWidget *ebeveyn, const TProperties *ayarlar)
    : QTableView(ebeveyn), m_model(new SonucModeli(this, ayarlar))
{
    setObjectName(u"grdAramaView"_s);
    setModel(m_model);
    setItemDelegate(new SonucHucreCizici(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setTabKeyNavigation(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView *baslik = horizontalHeader();
    baslik->setFixedHeight(35);
    // Stops dragging by the user only; kolonTasi can still move columns from code.
    baslik->setSectionsMovable(false);
    baslik->setHighlightSections(false);
    baslik->setSectionResizeMode(QHeaderView::Interactive);
    baslik->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // The indicator stays off until baslikTiklandi has sorted by a column, as the rows first come
    // in the order of the result.
    baslik->setSortIndicatorShown(false);
    baslik->setSectionsClickable(true);
    connect(baslik, &QHeaderView::sectionClicked, this, &SonucIzgarasi::baslikTiklandi);

    for (int i = 0; i < m_model->columnCount(); ++i) {
        const SonucKolonu &k = m_model->kolon(i);
        setColumnWidth(i, k.genislik);
        setColumnHidden(i, !k.gorunur);
    }
    // The picture column takes the focus only while the grid has it: a search puts the first row's
    // focus on the first column with a value to read.
    m_model->setKolonOdaklanabilir(kResim, false);
    // The picture column hidden or shown (the column profile's kl_resim): the catalogue view's
    // rows follow.
    connect(baslik, &QHeaderView::sectionResized, this, [this](int kolon, int eski, int yeni) {
        // True when the width goes to or from 0, as hiding and showing do: 42 to 0 or 0 to 200
        // passes, 200 to 180 does not. Connected after the loop above, so the initial widths do
        // not start it.
        if (kolon == m_model->kolonSirasi(kResim) && (eski == 0) != (yeni == 0))
            resimSatirlariniBoyutla(0, m_model->rowCount());
    });
    IzgaraSigdirici::kur(this);
    satirYuksekligiAyarla();
    connect(this, &QAbstractItemView::doubleClicked, this, &SonucIzgarasi::grdAramaViewCellDblClick);
    menuKur();
}

// Creates a menu item and gives it to pmArama, which must exist already. The order of the calls is
// the order of the items.
QAction *SonucIzgarasi::eylem(const QString &ad, const QString &metin, const QKeySequence &kisayol,
                              bool gorunur)
{
    auto *a = new QAction(metin, pmArama);
    a->setObjectName(ad);
    if (!kisayol.isEmpty()) {
        a->setShortcut(kisayol);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The action also belongs to the grid, so its shortcut works with the menu closed; the
        // context limits it to the grid and its children having the focus, which leaves the same
        // keys free elsewhere in the window.
        addAction(a);
    }
    a->setVisible(gorunur);
    pmArama->addAction(a);
    return a;
}

void SonucIzgarasi::menuKur()
{
    // Created first, since eylem makes each item a child of this menu. Items given false start
    // hidden and stay so until other code shows them.
    pmArama = new QMenu(this);
    pmArama->setObjectName(u"pmArama"_s);
    akipListesineEkle1 = eylem(u"akipListesineEkle1"_s, u"Takip Listesine Ekle"_s);
    AlanAyarlar1 = eylem(u"AlanAyarlar1"_s, u"Alan Ayarları"_s);
    ackResim = eylem(u"ackResim"_s, u"Resim Göster"_s, QKeySequence(u"Ctrl+R"_s));
    mmMuadilleriniGoster =
        eylem(u"mmMuadilleriniGoster"_s, u"Muadillerini Göster"_s, QKeySequence(u"Ctrl+D"_s));
    amamlaycrnleriGster1 = eylem(u"amamlaycrnleriGster1"_s, u"Tamamlayıcı Ürünleri Göster"_s, {}, false);
    mnItemArama_Excel = eylem(u"mnItemArama_Excel"_s, u"Excel'e Aktar"_s, {}, false);
    mnItemArama_StokHareket =
        eylem(u"mnItemArama_StokHareket"_s, u"Cari Bazda Stok Hareket"_s, QKeySequence(u"Ctrl+W"_s));
    mmStokHareket = eylem(u"mmStokHareket"_s, u"Stok Hareket"_s, QKeySequence(u"Ctrl+Q"_s), false);
    mmStokKoduKopyala = eylem(u"mmStokKoduKopyala"_s, u"Stok Kodu Kopyala"_s, QKeySequence(u"Ctrl+C"_s));
    mmSiparisBakiye = eylem(u"mmSiparisBakiye"_s, u"Stok Bazında Sipariş Bakiyelerini Göster"_s, {}, false);
    mmSiparisBakiyeCari =
        eylem(u"mmSiparisBakiyeCari"_s, u"Cari Bazında Sipariş Bakiyelerini Göster"_s, {}, false);

    connect(mnItemArama_Excel, &QAction::triggered, this, [this] { SaveToExcel(this); });
    connect(mmStokKoduKopyala, &QAction::triggered, this, [this] { HucreKopyala(this); });
}

void SonucIzgarasi::satirYuksekligiAyarla()
{
    // One height for every row of the list view: sizing 10,000 rows to their contents would cost
    // more than the search. Longer texts show in full as the cell's hint.
    verticalHeader()->setDefaultSectionSize(metinSatiriYuksekligi());
    resimSatirlariniBoyutla(0, m_model->rowCount());
}

int SonucIzgarasi::metinSatiriYuksekligi() const
{
    // Three pixels above and below the text, with 20 as the least: a font height of 12 gives 20, a
    // height of 18 gives 24.
    return qMax(fontMetrics().height() + 6, 20);
}

void SonucIzgarasi::resimSatirlariniBoyutla(int ilk, int son)
{
    // In the catalogue view a row is as tall as its picture at the column's width; the size is
    // read from the picture's header, the picture itself is decoded when the row is painted.
    const int k = m_model->kolonSirasi(kResim);
    if (!m_katalog || k < 0 || isColumnHidden(k)) {
        // Resetting the header drops the single heights and brings back the default one. The flag
        // limits this to grids that really had sized rows, so the list view does not pay for it on
        // each fill.
        if (m_boyutluSatirlar) {
            m_boyutluSatirlar = false;
            verticalHeader()->reset();
        }
        return;
    }
    m_boyutluSatirlar = true;
    const int metin = metinSatiriYuksekligi();
    QHeaderView *satirlar = verticalHeader();
    for (int r = ilk; r < son; ++r) {
        const int resim = m_model->katalogResimYuksekligi(r);
        // With a text height of 22, a picture of 150 gives 154, one of 10 gives 22, and a row
        // without a picture gives 22.
        satirlar->resizeSection(r, resim > 0 ? qMax(metin, resim + 4) : metin);
    }
}

// The heights are set after the model is filled because they are read from its rows. The new
// result has its own order, so the remembered sort column is dropped and the next header click
// sorts ascending.
void SonucIzgarasi::doldur(const SonucKumesi &sonuc)
{
    m_model->doldur(sonuc);
    resimSatirlariniBoyutla(0, m_model->rowCount());
    m_siraliKolon = -1;
    horizontalHeader()->setSortIndicatorShown(false);
    ilkHucreyeGec();
}

// Sets no heights and no current cell; both follow in ekle as the rows arrive.
void SonucIzgarasi::baslat(const SonucKumesi &sonuc)
{
    m_model->baslat(sonuc);
    m_siraliKolon = -1;
    horizontalHeader()->setSortIndicatorShown(false);
}

void SonucIzgarasi::ekle(const SonucKumesi &sonuc, int kadar)
{
    // The count before the call marks the first new row. Going from 20 to 50 rows sizes rows 20 to
    // 49 and leaves the earlier ones alone; a count of 0 means these are the first rows, so later
    // steps do not pull the current cell away from the user.
    const int onceki = m_model->rowCount();
    m_model->ekle(sonuc, kadar);
    resimSatirlariniBoyutla(onceki, m_model->rowCount());
    if (onceki == 0)
        ilkHucreyeGec();
}

void SonucIzgarasi::ilkHucreyeGec()
{
    if (m_model->rowCount() > 0) {
        int ilk = 0;
        // Walks the columns in view order, not model order, so a moved column counts where the
        // user sees it. If no shown column takes the focus, column 0 is used.
        for (int g = 0; g < horizontalHeader()->count(); ++g) {
            const int k = horizontalHeader()->logicalIndex(g);
            if (!isColumnHidden(k) && m_model->kolon(k).odaklanabilir) {
                ilk = k;
                break;
            }
        }
        setCurrentIndex(m_model->index(0, ilk));
    }
}

void SonucIzgarasi::temizle()
{
    m_model->temizle();
}

void SonucIzgarasi::setOturum(Baglanti *baglanti, const TProgramUser *kullanici)
{
    // Both pointers are kept, not owned. They must stay valid until replaced here, since the hints
    // read through them later, when the mouse rests on a cell.
    m_oturum.baglanti = baglanti;
    m_oturum.kullanici = kullanici;
}

void SonucIzgarasi::setMuadilVarYok(bool ayri)
{
    m_model->setMuadilVarYok(ayri);
}

void SonucIzgarasi::setSatirRenkleri(const QColor &renk1, const QColor &renk2)
{
    m_model->setSatirRenkleri(renk1, renk2);
}

// Changes the picture column's field, kind and width together. With a list width of 60, switching
// on stores 60 and sets 200, and switching off sets 60 again; a width changed in the catalogue
// view is not stored.
void SonucIzgarasi::setKatalogGorunumu(bool acik)
{
    // The start-up sets the view the settings ask for: the list view it is already in keeps the
    // picture column's remembered width.
    if (acik == m_katalog)
        return;
    m_katalog = acik;
    m_model->setKolonAlani(kResim, acik ? u"STOK_IMG"_s : u"IMG"_s);
    m_model->setKolonTuru(kResim, acik ? HucreTuru::KatalogResmi : HucreTuru::ResimSimgesi);
    const int k = m_model->kolonSirasi(kResim);
    // The list view's width comes back with it (the design's 42 pixels unless the user changed
    // it); a hidden column reports none, its width is kept as set.
    if (acik) {
        const int genislik = horizontalHeader()->sectionSize(k);
        if (genislik > 0)
            m_listeResimGenisligi = genislik;
    }
    setColumnWidth(k, acik ? 200 : m_listeResimGenisligi);
    // Comes last because the row heights depend on the switch and on the new column width.
    satirYuksekligiAyarla();
}

void SonucIzgarasi::kolonTasi(const QString &ad, int sira)
{
    const int k = m_model->kolonSirasi(ad);
    if (k < 0)
        return;
    QHeaderView *baslik = horizontalHeader();
    // moveSection works on view positions, hence visualIndex for the source. The target is held in
    // range: with 10 columns, 99 becomes 9 and -1 becomes 0.
    baslik->moveSection(baslik->visualIndex(k), qBound(0, sira, baslik->count() - 1));
}

void SonucIzgarasi::setKolonGorunur(const QString &ad, bool gorunur)
{
    const int k = m_model->kolonSirasi(ad);
    if (k >= 0)
        setColumnHidden(k, !gorunur);
}

bool SonucIzgarasi::kolonGorunurMu(const QString &ad) const
{
    const int k = m_model->kolonSirasi(ad);
    return k >= 0 && !isColumnHidden(k);
}

QString SonucIzgarasi::arayinizMetni() const
{
    // The hint of "3ARA" follows the legend label, which a company variant may rename.
    if (const QLabel *etiket = window()->findChild<QLabel *>(u"lblStokDurumInfoArayiniz"_s))
        return etiket->text();
    return IzgaraKodlari::arayinizVarsayilan();
}

QString SonucIzgarasi::ipucu(const QModelIndex &hucre) const
{
    if (!hucre.isValid() || hucre.model() != m_model)
        return {};
    const QHeaderView *baslik = horizontalHeader();
    const int gorsel = baslik->visualIndex(hucre.column());
    // The neighbour is found by view position, so moving columns changes which value the sale
    // price hint shows; -1 stands for "nothing to the left".
    const int onceki = gorsel > 0 ? baslik->logicalIndex(gorsel - 1) : -1;
    return SonucIpuclari::hucre(*m_model, hucre.row(), hucre.column(), onceki, m_oturum, arayinizMetni());
}

bool SonucIzgarasi::viewportEvent(QEvent *olay)
{
    if (olay->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(olay);
    auto *yardim = static_cast<QHelpEvent *>(olay);
    const QModelIndex hucre = indexAt(yardim->pos());
    QString metin = ipucu(hucre);
    if (metin.isEmpty() && hucre.isValid()) {
        // A text cut off by its column shows in full.
        const QString yazi = hucre.data(Qt::DisplayRole).toString();
        // Six pixels are taken off for the cell's margins: in a column of 100 pixels, a text of 95
        // or more gets the hint.
        if (!yazi.isEmpty() && fontMetrics().horizontalAdvance(yazi) > visualRect(hucre).width() - 6)
            metin = yazi;
    }
    if (metin.isEmpty()) {
        // A tip left from the cell before would otherwise stay on screen. Returning true keeps the
        // base class from handling the event again.
        QToolTip::hideText();
        olay->ignore();
        return true;
    }
    // The cell's rectangle makes Qt close the tip once the mouse leaves the cell, so the next cell
    // asks for its own hint.
    QToolTip::showText(yardim->globalPos(), metin, viewport(), visualRect(hucre));
    return true;
}

void SonucIzgarasi::grdAramaViewCellDblClick(const QModelIndex &hucre)
{
    if (!hucre.isValid() || hucre.model() != m_model)
        return;
    const int satir = hucre.row();
    const QString &ad = m_model->kolon(hucre.column()).ad;
    if (ad == kResim) {
        // Reads the field IMG by name instead of the cell, because in the catalogue view this
        // column is bound to STOK_IMG.
        if (IzgaraKodlari::kodMetni(m_model->deger(satir, u"IMG"_s)) == u"1")
            Q_EMIT resimIstendi(satir);
        // Returns whether or not the signal was raised, so a double-click on a special column does
        // not also choose the product.
        return;
    }
    if (ad == kMuadil) {
        if (m_model->deger(satir, u"muadil"_s).toInt() > 0)
            Q_EMIT muadilIstendi(satir);
        return;
    }
    if (ad == kTamamlayici) {
        if (m_model->deger(satir, u"tamamlayici"_s).toInt() == 1)
            Q_EMIT tamamlayiciIstendi(satir);
        return;
    }
    Q_EMIT urunSecildi(satir);
}

void SonucIzgarasi::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        olay->accept();
        // With rows but no current cell, the first row is chosen.
        if (m_model->acikMi() && m_model->rowCount() > 0)
            Q_EMIT urunSecildi(currentIndex().isValid() ? currentIndex().row() : 0);
        return;
    }
    QTableView::keyPressEvent(olay);
}

void SonucIzgarasi::contextMenuEvent(QContextMenuEvent *olay)
{
    pmArama->popup(olay->globalPos());
    olay->accept();
}

void SonucIzgarasi::focusInEvent(QFocusEvent *olay)
{
    // Done before the base handler, which may choose a current cell itself and so call
    // currentChanged, where this switch is read.
    m_model->setKolonOdaklanabilir(kResim, true);
    QTableView::focusInEvent(olay);
    Q_EMIT odakDegisti(true);
}

void SonucIzgarasi::focusOutEvent(QFocusEvent *olay)
{
    m_model->setKolonOdaklanabilir(kResim, false);
    QTableView::focusOutEvent(olay);
    Q_EMIT odakDegisti(false);
}

void SonucIzgarasi::currentChanged(const QModelIndex &simdiki, const QModelIndex &onceki)
{
    QTableView::currentChanged(simdiki, onceki);
    // The flag stops the change made below from entering the search again.
    if (m_odakDuzeltiliyor || !simdiki.isValid() || m_model->kolon(simdiki.column()).odaklanabilir)
        return;
    // "Alım / Sepet" takes no focus: the focus goes on to the next shown column in the
    // direction it came from.
    const QHeaderView *baslik = horizontalHeader();
    // Coming from view position 10 to 9 gives -1. A move to the right, a move within the same
    // column or no earlier cell gives 1.
    const int adim =
        onceki.isValid() && baslik->visualIndex(onceki.column()) > baslik->visualIndex(simdiki.column()) ? -1
                                                                                                         : 1;
    // The second pass tries the other direction, for a column at the edge with nothing to focus
    // beyond it. If neither finds a column, the current cell stays.
    for (int yon : {adim, -adim}) {
        for (int g = baslik->visualIndex(simdiki.column()) + yon; g >= 0 && g < baslik->count(); g += yon) {
            const int k = baslik->logicalIndex(g);
            if (!isColumnHidden(k) && m_model->kolon(k).odaklanabilir) {
                m_odakDuzeltiliyor = true;
                // NoUpdate moves the current cell within the row and leaves the selection as it
                // is.
                selectionModel()->setCurrentIndex(m_model->index(simdiki.row(), k),
                                                  QItemSelectionModel::NoUpdate);
                m_odakDuzeltiliyor = false;
                return;
            }
        }
    }
}

void SonucIzgarasi::baslikTiklandi(int kolon)
{
    if (kolon < 0 || kolon >= m_model->columnCount() || !m_model->kolon(kolon).siralanabilir) {
        // The header moves its indicator on any click; it stays on the column the rows follow.
        if (m_siraliKolon >= 0)
            horizontalHeader()->setSortIndicator(m_siraliKolon, m_siralama);
        else
            horizontalHeader()->setSortIndicatorShown(false);
        return;
    }
    // The first click on a column sorts ascending, a second one descending, a third ascending
    // again; another column starts ascending.
    m_siralama = (m_siraliKolon == kolon && m_siralama == Qt::AscendingOrder) ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    m_siraliKolon = kolon;
    m_model->sort(kolon, m_siralama);
    // Heights belong to row positions, and after the sort other pictures stand at those positions.
    resimSatirlariniBoyutla(0, m_model->rowCount());
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(kolon, m_siralama);
}

// Takes the view as an argument, so it works for other grids too. A cell without display text
// gives its edit value; if that is empty too, the clipboard gets an empty text and the result is
// still true.
bool SonucIzgarasi::HucreKopyala(QAbstractItemView *izgara)
{
    if (!izgara || !izgara->model())
        return false;
    const QModelIndex hucre = izgara->currentIndex();
    if (!hucre.isValid())
        return false;
    QString metin = hucre.data(Qt::DisplayRole).toString();
    if (metin.isEmpty())
        metin = hucre.data(Qt::EditRole).toString();
    QGuiApplication::clipboard()->setText(metin);
    return true;
}
