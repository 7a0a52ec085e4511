/*
 * Lets the user pick a supplier brand from a wall of cards. Ac loads the cards, centres the window
 * on its parent, shows it and returns the choice. A click stores the brand and closes the window.
 * Typed characters lead to markayaGit by two routes, the event filter when the card list has the
 * focus and keyReleaseEvent otherwise.
 */
#include "catalogue/TfrmTedarikci.h"

#include "catalogue/KatalogDeyimleri.h"
#include "db/Sorgu.h"
#include "ui/Mesajlar.h"

#include <memory>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmTedarikci::TfrmTedarikci(Baglanti &baglanti, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_baglanti(baglanti)
{
    setObjectName(u"frmTedarikci"_s);
    setWindowTitle(u"Tedarikçi Listesi"_s);
    resize(640, 460);
    // The navy window of the design, its cards white on it.
    setStyleSheet(
        u"QDialog#frmTedarikci { background: #000080; }"
        u"QListWidget#cardMarka { background: #000080; border: none; }"
        u"QListWidget#cardMarka::item { background: white; color: #000080; border: 1px solid #9090c0;"
        u" margin: 3px; }"
        u"QListWidget#cardMarka::item:selected { background: palette(highlight); color: white; }"_s);
    auto *duzen = new QVBoxLayout(this);
    cardMarka = new QListWidget(this);
    cardMarka->setObjectName(u"cardMarka"_s);
    cardMarka->setViewMode(QListView::IconMode);
    cardMarka->setFlow(QListView::LeftToRight);
    cardMarka->setWrapping(true);
    cardMarka->setResizeMode(QListView::Adjust);
    cardMarka->setMovement(QListView::Static);
    cardMarka->setUniformItemSizes(true);
    cardMarka->setGridSize(QSize(140, 34));
    cardMarka->setSelectionMode(QAbstractItemView::SingleSelection);
    cardMarka->installEventFilter(this);
    duzen->addWidget(cardMarka, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    btnIptal = new QPushButton(u"İptal"_s, this);
    btnIptal->setObjectName(u"btnIptal"_s);
    alt->addWidget(btnIptal);
    duzen->addLayout(alt);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // The text is stored before accept(); closing by "İptal" leaves m_secilen without a value,
    // which Ac returns as no choice.
    connect(cardMarka, &QListWidget::itemClicked, this, [this](QListWidgetItem *kart) {
        m_secilen = kart->text();
        accept();
    });
}

TfrmTedarikci::~TfrmTedarikci() = default;

// Clears the cards first, so a second call does not repeat them. Each item adds itself to
// cardMarka, which owns it. The 134 by 28 card leaves 6 pixels each way in the 140 by 34 grid
// cell.
void TfrmTedarikci::FormShow()
{
    Sorgu q(m_baglanti, KatalogDeyimleri::TedarikciListesi);
    q.ac();
    cardMarka->clear();
    for (; !q.sonMu(); q.sonraki()) {
        auto *kart = new QListWidgetItem(q.metin(u"MARKA"_s), cardMarka);
        kart->setTextAlignment(Qt::AlignCenter);
        kart->setSizeHint(QSize(134, 28));
    }
}

// Keys such as Shift or the arrows give an empty text, which every brand would begin with, so they
// are left out. With cards ABC, BCD and BDE, "B" goes to BCD each time, and "b" finds nothing and
// leaves the selection alone.
void TfrmTedarikci::markayaGit(const QString &karakter)
{
    if (karakter.isEmpty())
        return;
    for (int i = 0; i < cardMarka->count(); ++i) {
        if (cardMarka->item(i)->text().startsWith(karakter, Qt::CaseSensitive)) {
            cardMarka->setCurrentRow(i);
            cardMarka->scrollToItem(cardMarka->item(i));
            return;
        }
    }
}

void TfrmTedarikci::keyReleaseEvent(QKeyEvent *olay)
{
    markayaGit(olay->text());
    QDialog::keyReleaseEvent(olay);
}

bool TfrmTedarikci::eventFilter(QObject *nesne, QEvent *olay)
{
    // The card view would take the keys for its own search: the window's rule goes first.
    if (nesne == cardMarka && olay->type() == QEvent::KeyRelease) {
        markayaGit(static_cast<QKeyEvent *>(olay)->text());
        // The release ends here; passed on, it could reach keyReleaseEvent and run the same search
        // twice.
        return true;
    }
    if (nesne == cardMarka && olay->type() == QEvent::KeyPress) {
        const auto *t = static_cast<QKeyEvent *>(olay);
        // Only printable keys are held back from the list; arrows, Enter and Escape still work as
        // usual.
        if (!t->text().isEmpty() && t->text().at(0).isPrint())
            return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

std::optional<QString> TfrmTedarikci::Ac(Baglanti &baglanti, QWidget *parent)
{
    auto pencere = std::make_unique<TfrmTedarikci>(baglanti, parent);
    pencere->FormShow();
    if (parent) {
        // A parent of 1000 by 800 at (100, 50) has its centre at (599, 449); less (319, 229) for a
        // window of 640 by 460, this one moves to (280, 220).
        const QRect alan = parent->window()->geometry();
        pencere->move(alan.center() - pencere->rect().center());
    }
    ModalGoster(pencere.get());
    // The choice is copied into the result before pencere is destroyed.
    return pencere->secilen();
}
