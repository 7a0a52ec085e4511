/*
 * Fills a group box with the prices, discount rates and costs of the result grid's current
 * product, plus an information text read from the database. The figures come from the grid's model
 * and are refreshed on row moves and model changes. The text costs a query, so it is read on a row
 * move only while the box is not hidden. F12 shows or hides the box, and key handling on the text
 * keeps it from being copied by keyboard.
 */
#include "catalogue/UrunBilgiPaneli.h"

#include "catalogue/KatalogDeyimleri.h"
#include "db/Sorgu.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "ui/Araclar.h"
#include "ui/BicimDeseni.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kDesen = u",0.00;-,0.00"_s;

QLabel *etiket(const QString &ad, const QString &metin, QWidget *ebeveyn)
{
    auto *l = new QLabel(metin, ebeveyn);
    l->setObjectName(ad);
    l->setFixedHeight(21);
    return l;
}

// Click focus keeps these read-only fields out of the Tab order.
QLineEdit *deger(const QString &ad, QWidget *ebeveyn)
{
    auto *e = new QLineEdit(ebeveyn);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedSize(90, 21);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

// A column of the panel: the labels' panel, or the values' panel, stacked from the top.
QWidget *sutun(const QString &ad, QWidget *ebeveyn, const QList<QWidget *> &icerik)
{
    auto *p = new QWidget(ebeveyn);
    p->setObjectName(ad);
    auto *d = new QVBoxLayout(p);
    d->setContentsMargins(4, 0, 4, 0);
    d->setSpacing(3);
    for (QWidget *w : icerik) {
        w->setParent(p);
        d->addWidget(w);
    }
    d->addStretch(1);
    return p;
}

} // namespace

// Adds its own layout to the box, so the box must come without one. The pointers to grid and box
// are kept because the later refreshes start from them.
UrunBilgiPaneli::UrunBilgiPaneli(QGroupBox *kutu, SonucIzgarasi *izgara, QObject *ebeveyn)
    : QObject(ebeveyn), m_kutu(kutu), m_izgara(izgara)
{
    auto *duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(6, 2, 6, 6);
    duzen->setSpacing(0);

    lblListeFiyati = etiket(u"lblListeFiyati"_s, u"Liste Fiyatı"_s, kutu);
    numListeFiyati = deger(u"numListeFiyati"_s, kutu);
    duzen->addWidget(sutun(u"pnlListe1"_s, kutu, {lblListeFiyati}));
    duzen->addWidget(sutun(u"pnlListe2"_s, kutu, {numListeFiyati}));

    // The rate captions are the server's discount names (ISK1NAME…ISK7NAME).
    QList<QWidget *> etiketler, degerler;
    for (int i = 0; i < 3; ++i) {
        etiketler << (lblGenel[i] = etiket(u"lblGenel"_s + QString::number(i + 1), {}, kutu));
        degerler << (numGenel[i] = deger(u"numGenel"_s + QString::number(i + 1), kutu));
    }
    pnlGenel1 = sutun(u"pnlGenel1"_s, kutu, etiketler);
    pnlGenel2 = sutun(u"pnlGenel2"_s, kutu, degerler);
    duzen->addWidget(pnlGenel1);
    duzen->addWidget(pnlGenel2);

    etiketler.clear();
    degerler.clear();
    // Four line rates are made, but pnlSatir1 and pnlSatir2 take only the first three; the fourth
    // heads the net cost columns below, so every column has at most three rows.
    for (int i = 0; i < 4; ++i) {
        lblSatir[i] = etiket(u"lblSatir"_s + QString::number(i + 1), {}, kutu);
        numSatir[i] = deger(u"numSatir"_s + QString::number(i + 1), kutu);
    }
    pnlSatir1 = sutun(u"pnlSatir1"_s, kutu, {lblSatir[0], lblSatir[1], lblSatir[2]});
    pnlSatir2 = sutun(u"pnlSatir2"_s, kutu, {numSatir[0], numSatir[1], numSatir[2]});
    duzen->addWidget(pnlSatir1);
    duzen->addWidget(pnlSatir2);

    lblNetMaliyet = etiket(u"lblNetMaliyet"_s, u"Net Maliyet"_s, kutu);
    numNetMaliyet = deger(u"numNetMaliyet"_s, kutu);
    lblKdvliNetMaliyet = etiket(u"lblKdvliNetMaliyet"_s, u"Kdvli Net Maliyet"_s, kutu);
    numKdvliNetMaliyet = deger(u"numKdvliNetMaliyet"_s, kutu);
    duzen->addWidget(sutun(u"pnlNet1"_s, kutu, {lblSatir[3], lblNetMaliyet, lblKdvliNetMaliyet}));
    duzen->addWidget(sutun(u"pnlNet2"_s, kutu, {numSatir[3], numNetMaliyet, numKdvliNetMaliyet}));

    mmBilgi = new QPlainTextEdit(kutu);
    mmBilgi->setObjectName(u"mmBilgi"_s);
    mmBilgi->setReadOnly(true);
    mmBilgi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Matches three rows of the value columns: 3 × 21 pixels plus 2 gaps of 3 makes 69.
    mmBilgi->setFixedHeight(69);
    // The empty menu ppBilgi instead of the editor's own with "Kopyala".
    ppBilgi = new QMenu(mmBilgi);
    ppBilgi->setObjectName(u"ppBilgi"_s);
    mmBilgi->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mmBilgi, &QWidget::customContextMenuRequested, ppBilgi, [this](const QPoint &yer) {
        if (!ppBilgi->isEmpty())
            ppBilgi->popup(mmBilgi->mapToGlobal(yer));
    });
    mmBilgi->installEventFilter(this);
    duzen->addSpacing(6);
    duzen->addWidget(mmBilgi, 1);

    ackIskonto = new QAction(u"Ürün Bilgileri"_s, this);
    ackIskonto->setObjectName(u"ackIskonto"_s);
    ackIskonto->setShortcut(QKeySequence(Qt::Key_F12));
    // A window shortcut works only once the action belongs to a widget of that window, which
    // kisayolEkle takes care of.
    ackIskonto->setShortcutContext(Qt::WindowShortcut);
    connect(ackIskonto, &QAction::triggered, this, &UrunBilgiPaneli::ackIskontoExecute);

    // A new result has no focused row until its first rows come (the grid focuses the first);
    // that first row counts as a move as well. A sort keeps the focused product.
    connect(izgara->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &simdiki, const QModelIndex &onceki) {
                if (!onceki.isValid() || simdiki.row() != onceki.row())
                    qryListeAfterScroll();
            });
    SonucModeli *model = izgara->sonucModeli();
    // These three refresh the figures alone: the product's values may have changed or moved
    // without a row move, and the information text is not read again for that.
    connect(model, &QAbstractItemModel::modelReset, this, &UrunBilgiPaneli::degerleriGoster);
    connect(model, &QAbstractItemModel::layoutChanged, this, &UrunBilgiPaneli::degerleriGoster);
    connect(model, &QAbstractItemModel::dataChanged, this, &UrunBilgiPaneli::degerleriGoster);
    degerleriGoster();
}

UrunBilgiPaneli::~UrunBilgiPaneli()
{
    // The widgets belong to the group box; it may outlive the page (it is the window's).
    if (m_kutu) {
        // Only direct children are deleted, as each takes its nested widgets with it. The layout
        // goes too, because a box that still has one would refuse the layout of a new panel.
        for (QWidget *w : m_kutu->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            delete w;
        delete m_kutu->layout();
    }
}

void UrunBilgiPaneli::kisayolEkle(QWidget *pencere)
{
    pencere->addAction(ackIskonto);
}

void UrunBilgiPaneli::ackIskontoExecute()
{
    // isHidden tells whether the box itself was hidden; isVisible would also be false when just a
    // parent is not on screen.
    if (m_kutu)
        m_kutu->setVisible(m_kutu->isHidden());
}

void UrunBilgiPaneli::degerleriGoster()
{
    if (!m_izgara)
        return;
    const SonucModeli *m = m_izgara->sonucModeli();
    const QModelIndex hucre = m_izgara->currentIndex();
    // A row past the model's end is treated like no row, and -1 makes goster empty every field.
    const int satir = hucre.isValid() && hucre.row() < m->rowCount() ? hucre.row() : -1;
    const auto goster = [&](QLineEdit *e, const QString &alan) {
        const QVariant v = satir >= 0 ? m->deger(satir, alan) : QVariant();
        // A missing or NULL value gives an empty field, so it can be told from a real zero, which
        // is formatted.
        e->setText(v.isNull() || !v.isValid() ? QString() : BicimDeseni::bicimle(v.toDouble(), kDesen));
    };
    goster(numListeFiyati, u"liste_fiat"_s);
    // The general rates are ORAN1 to ORAN3; the line rates go on from there, index 0 reading ORAN4
    // and index 3 reading ORAN7.
    for (int i = 0; i < 3; ++i)
        goster(numGenel[i], u"ORAN"_s + QString::number(i + 1));
    for (int i = 0; i < 4; ++i)
        goster(numSatir[i], u"ORAN"_s + QString::number(i + 4));
    goster(numNetMaliyet, u"netmaliyet"_s);
    goster(numKdvliNetMaliyet, u"KDVNETMALIYET"_s);
}

// The figures are refreshed even while the box is hidden, since they are already in the model; the
// query is spared.
void UrunBilgiPaneli::qryListeAfterScroll()
{
    degerleriGoster();
    if (m_kutu && !m_kutu->isHidden())
        bilgiYukle();
}

void UrunBilgiPaneli::bilgiYukle()
{
    // Without a grid, a connection or a current row, the method leaves the text as it is.
    if (!m_izgara || !m_baglanti)
        return;
    const SonucModeli *m = m_izgara->sonucModeli();
    const QModelIndex hucre = m_izgara->currentIndex();
    if (m->rowCount() == 0 || !hucre.isValid())
        return;
    // The ERP keeps its codes in the single-byte form the conversion gives.
    Sorgu q(*m_baglanti, KatalogDeyimleri::StokBil);
    q.bagla(u"STOKKODU"_s, TurkceKarakterCevir(m->stokKodu(hucre.row())));
    q.ac();
    // A product without a record clears the text, so that of the previous product does not remain.
    mmBilgi->setPlainText(q.bosMu() ? QString() : q.metin(u"BILGI"_s));
}

bool UrunBilgiPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == mmBilgi && (olay->type() == QEvent::KeyPress || olay->type() == QEvent::KeyRelease)) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        const bool ctrlC = tus->modifiers().testFlag(Qt::ControlModifier) && tus->key() == Qt::Key_C;
        if (olay->type() == QEvent::KeyRelease) {
            // Releasing any key in mmBilgi empties a clipboard that holds text; content without
            // text is left alone. Only the Ctrl+C release is swallowed, other releases go on to
            // the editor.
            QClipboard *pano = QGuiApplication::clipboard();
            if (const QMimeData *veri = pano->mimeData(); veri && veri->hasText())
                pano->clear();
            return ctrlC;
        }
        // The editor copies when the key goes down; the copy keys go no further.
        if (ctrlC || tus->matches(QKeySequence::Copy))
            return true;
    }
    return QObject::eventFilter(nesne, olay);
}
