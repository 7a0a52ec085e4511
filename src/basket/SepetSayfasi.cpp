/*
 * Builds the basket page and keeps it in step with the stored basket. Changes go through
 * sonraOku(), which runs the write and then actSepetOpenExecute(); that one reads the rows in the
 * chosen scope, loads the model, and refreshes footer, mark-all box, current line and totals.
 * Lines are remembered and written by key, since row numbers do not survive a read. Work that
 * belongs to other windows, such as adding an item or showing a picture, leaves as a signal. The
 * constructor reads nothing, so the grid stays empty until the first read.
 */
#include "basket/SepetSayfasi.h"

#include "basket/SepetCariDegistirmePenceresi.h"
#include "basket/SepetKolonlari.h"
#include "basket/SepetModeli.h"
#include "basket/TumunuSecKutusu.h"
#include "config/QivHata.h"
#include "session/TProgramUser.h"
#include "shared/TRehber.h"
#include "ui/BicimDeseni.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int notSiniri = 280;

QLineEdit *toplamKutusu(const QString &ad, QWidget *ust)
{
    auto *e = new QLineEdit(ust);
    e->setObjectName(ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}
} // namespace

// The order matters near the end: toplamYaz(), altBilgiYaz() and kullaniciAyarla() write to
// labels, boxes and menu actions made further up, so they come last. Widgets and actions are owned
// through their Qt parents.
SepetSayfasi::SepetSayfasi(Baglanti &baglanti, TProgramUser &kullanici, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici), m_islemler(baglanti, kullanici),
      m_model(new SepetModeli(SepetKolonlari::varsayilan(), this))
{
    setObjectName(u"tabSepet"_s);
    // The hints of a representative's stock states and of the factory stock are read when shown.
    m_model->setOturum({&baglanti, &kullanici});

    // Scope, mark-all and delete-all above the grid.
    auto *kapsamKutusu = new QGroupBox(this);
    kapsamKutusu->setObjectName(u"rdoSepet"_s);
    auto *kapsamDuzeni = new QHBoxLayout(kapsamKutusu);
    m_kapsam = new QButtonGroup(this);
    const QStringList kapsamlar{u"Kullanıcı Sepeti"_s, u"Tüm Sepet"_s};
    for (int i = 0; i < kapsamlar.size(); ++i) {
        auto *r = new QRadioButton(kapsamlar[i], kapsamKutusu);
        r->setObjectName(u"rdoSepet%1"_s.arg(i));
        // The button's id is its index, 0 for the user's own basket and 1 for the whole one;
        // tumSepet() and setTumSepet() rely on these numbers.
        m_kapsam->addButton(r, i);
        kapsamDuzeni->addWidget(r);
    }
    m_kapsam->button(1)->setChecked(true);
    // idClicked answers to user clicks but not to setChecked(), so choosing the default above
    // starts no read.
    connect(m_kapsam, &QButtonGroup::idClicked, this, [this] { actSepetOpenExecute(); });

    auto *grbTumu = new QGroupBox(this);
    grbTumu->setObjectName(u"grbTumu"_s);
    auto *tumuDuzeni = new QHBoxLayout(grbTumu);
    m_tumunuSec = new TumunuSecKutusu(u"Tümünü Seç"_s, grbTumu);
    m_tumunuSec->setObjectName(u"chkSepetOnay"_s);
    m_tumunuSec->setChecked(true);
    tumuDuzeni->addWidget(m_tumunuSec);
    // clicked, not toggled: tumunuSecYaz() sets this box after a read, and with toggled that would
    // write marks back to the basket.
    connect(m_tumunuSec, &QCheckBox::clicked, this, &SepetSayfasi::chkSepetOnayClick);

    auto *sil = new QPushButton(u"Tüm Sepeti Sil"_s, this);
    sil->setObjectName(u"btnSepetSil"_s);
    auto *actSepetSil = new QAction(u"Tüm Sepeti Sil"_s, this);
    actSepetSil->setObjectName(u"actSepetSil"_s);
    connect(actSepetSil, &QAction::triggered, this, &SepetSayfasi::actSepetSilExecute);
    connect(sil, &QPushButton::clicked, actSepetSil, &QAction::trigger);
    auto *actSepetOpen = new QAction(this);
    actSepetOpen->setObjectName(u"actSepetOpen"_s);
    connect(actSepetOpen, &QAction::triggered, this, &SepetSayfasi::actSepetOpenExecute);
    addAction(actSepetSil);
    addAction(actSepetOpen);

    // Codes typed, pasted or scanned in a row go in through the quick order window.
    auto *hizli = new QPushButton(u"Hızlı Sipariş"_s, this);
    hizli->setObjectName(u"btnHizliSiparis"_s);
    hizli->setToolTip(u"Kod listesiyle sipariş (Ctrl+H)"_s);
    auto *actHizliSiparis = new QAction(u"Hızlı Sipariş"_s, this);
    actHizliSiparis->setObjectName(u"actHizliSiparis"_s);
    actHizliSiparis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // The shortcut works while the focus is on the page or inside it, which also needs the
    // addAction() on the page below.
    actHizliSiparis->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(actHizliSiparis, &QAction::triggered, this, &SepetSayfasi::hizliSiparisIstendi);
    connect(hizli, &QPushButton::clicked, actHizliSiparis, &QAction::trigger);
    addAction(actHizliSiparis);

    // Saved baskets: the marked lines kept under a name, and the customer's lists.
    const auto kayitliListeDugmesi = [this](const QString &ad, const QString &baslik, const QString &eylemAdi,
                                            Qt::Key tus, void (SepetSayfasi::*sinyal)()) {
        auto *d = new QPushButton(baslik, this);
        d->setObjectName(ad);
        auto *a = new QAction(baslik, this);
        a->setObjectName(eylemAdi);
        a->setShortcut(QKeySequence(Qt::CTRL | tus));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        d->setToolTip(baslik + u" ("_s + a->shortcut().toString(QKeySequence::NativeText) + u")"_s);
        connect(a, &QAction::triggered, this, sinyal);
        connect(d, &QPushButton::clicked, a, &QAction::trigger);
        addAction(a);
        return d;
    };
    QPushButton *listeyeKaydet =
        kayitliListeDugmesi(u"btnListeyeKaydet"_s, u"Listeye Kaydet"_s, u"actListeyeKaydet"_s, Qt::Key_L,
                            &SepetSayfasi::listeyeKaydetIstendi);
    QPushButton *kayitliListeler =
        kayitliListeDugmesi(u"btnKayitliListeler"_s, u"Kayıtlı Listeler"_s, u"actKayitliListeler"_s,
                            Qt::Key_K, &SepetSayfasi::kayitliListelerIstendi);

    auto *ust = new QHBoxLayout;
    ust->addWidget(kapsamKutusu);
    ust->addWidget(grbTumu);
    ust->addStretch();
    ust->addWidget(listeyeKaydet);
    ust->addWidget(kayitliListeler);
    ust->addWidget(hizli);
    ust->addWidget(sil);

    // The grid: read-only but for "Onay", no sorting or moving of columns.
    m_izgara = new QTableView(this);
    m_izgara->setObjectName(u"grdSepetView"_s);
    m_izgara->setModel(m_model);
    m_izgara->setSortingEnabled(false);
    m_izgara->setAlternatingRowColors(true);
    m_izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    // The check box still answers a click, because the delegate handles it apart from the edit
    // triggers; these would open a text editor.
    m_izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A price never breaks over two lines; a long name elides and shows whole as the hint.
    m_izgara->setWordWrap(false);
    m_izgara->horizontalHeader()->setSectionsMovable(false);
    m_izgara->horizontalHeader()->setMinimumHeight(35);
    m_izgara->horizontalHeader()->setFixedHeight(35);
    m_izgara->verticalHeader()->setFixedWidth(20);
    m_izgara->setContextMenuPolicy(Qt::CustomContextMenu);
    const QList<SonucKolonu> &kolonlar = m_model->kolonlar();
    for (int i = 0; i < kolonlar.size(); ++i) {
        m_izgara->setColumnWidth(i, kolonlar[i].genislik);
        m_izgara->setColumnHidden(i, !kolonlar[i].gorunur);
    }
    // Two-line captions, as the header's height was made for.
    m_izgara->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    IzgaraSigdirici::kur(m_izgara);
    // Queued: the mark is posted and the model rebuilt after the view has finished the click.
    connect(m_model, &SepetModeli::onayDegistirildi, this, &SepetSayfasi::onayYaz, Qt::QueuedConnection);
    connect(m_izgara, &QTableView::doubleClicked, this, &SepetSayfasi::ciftTiklandi);
    // A double click on the mark's check box: its first click has written the mark and read the
    // basket again before the second arrives, so the view would take the second for a new click
    // on a new row and flip the mark back. The page takes it as the double click it is.
    m_izgara->viewport()->installEventFilter(this);
    connect(m_izgara, &QWidget::customContextMenuRequested, this, &SepetSayfasi::menuAc);

    // The footer: sum of the quantities and count of the lines.
    m_miktarToplam = new QLabel(this);
    m_miktarToplam->setObjectName(u"lblSepetMiktarToplam"_s);
    m_satirSayisi = new QLabel(this);
    m_satirSayisi->setObjectName(u"lblSepetSatirSayisi"_s);
    auto *altBilgi = new QHBoxLayout;
    altBilgi->addWidget(m_satirSayisi);
    altBilgi->addStretch();
    altBilgi->addWidget(m_miktarToplam);

    // Note and totals below the grid, under a splitter: the grid takes the height, the note starts
    // at a few lines and grows when the user drags the splitter (its place is remembered).
    m_bolucu = new QSplitter(Qt::Vertical, this);
    m_bolucu->setObjectName(u"splSepet"_s);
    m_bolucu->setChildrenCollapsible(false);
    auto *izgaraAlani = new QWidget(m_bolucu);
    auto *izgaraDuzeni = new QVBoxLayout(izgaraAlani);
    izgaraDuzeni->setContentsMargins(0, 0, 0, 0);
    izgaraDuzeni->addWidget(m_izgara, 1);
    izgaraDuzeni->addLayout(altBilgi);
    // Keeps the header and about three text lines visible however far the splitter is dragged:
    // with a line height of 16 that is 35 + 3 * 16 = 83 pixels.
    m_izgara->setMinimumHeight(m_izgara->horizontalHeader()->height() + 3 * m_izgara->fontMetrics().height());

    auto *altAlan = new QWidget(m_bolucu);
    auto *notKutusu = new QGroupBox(u"Notlar"_s, altAlan);
    auto *notDuzeni = new QVBoxLayout(notKutusu);
    m_not = new QTextEdit(notKutusu);
    m_not->setObjectName(u"edtNot"_s);
    // Tab leaves the note (it takes no tab characters), so the send button is reached by keyboard.
    m_not->setTabChangesFocus(true);
    m_not->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_not->setMinimumHeight(3 * m_not->fontMetrics().lineSpacing() + 2 * m_not->frameWidth() +
                            2 * qRound(m_not->document()->documentMargin()));
    notDuzeni->addWidget(m_not);
    connect(m_not, &QTextEdit::textChanged, this, [this] {
        const QString metin = m_not->toPlainText();
        if (metin.size() <= notSiniri)
            return;
        // setPlainText() fires textChanged once more; the second pass finds 280 characters and
        // returns, so the nesting ends there. A paste that makes 300 characters loses the last 20.
        // The cursor is put at the end because setPlainText() moves it to the start.
        m_not->setPlainText(metin.left(notSiniri));
        m_not->moveCursor(QTextCursor::End);
    });

    // The totals in two rows beside the note, so that they take no more height than it.
    auto *toplamKutu = new QGroupBox(u"Alt Toplamlar"_s, altAlan);
    auto *toplamDuzeni = new QGridLayout(toplamKutu);
    m_brut = toplamKutusu(u"numBrutTutar"_s, toplamKutu);
    m_iskonto = toplamKutusu(u"numIskonto"_s, toplamKutu);
    m_araToplam = toplamKutusu(u"numAraToplam"_s, toplamKutu);
    m_kdv = toplamKutusu(u"numKDV"_s, toplamKutu);
    m_genelToplam = toplamKutusu(u"numGenelToplam"_s, toplamKutu);
    m_satirIsk = toplamKutusu(u"numSatirIskTutar"_s, toplamKutu);
    m_satirIsk->hide();
    const QList<std::pair<QString, QLineEdit *>> toplamlar{{u"Brüt Tutar"_s, m_brut},
                                                           {u"İskonto"_s, m_iskonto},
                                                           {u"Ara Toplam"_s, m_araToplam},
                                                           {u"KDV"_s, m_kdv},
                                                           {u"Genel Toplam"_s, m_genelToplam}};
    for (int i = 0; i < toplamlar.size(); ++i) {
        auto *etiket = new QLabel(toplamlar[i].first, toplamKutu);
        etiket->setBuddy(toplamlar[i].second);
        // Three pairs of label and box to a row: "Genel Toplam" with i = 4 goes to row 1, label in
        // column 2 and box in column 3.
        toplamDuzeni->addWidget(etiket, i / 3, 2 * (i % 3), Qt::AlignRight | Qt::AlignVCenter);
        toplamDuzeni->addWidget(toplamlar[i].second, i / 3, 2 * (i % 3) + 1);
    }
    toplamDuzeni->setRowStretch(2, 1);

    auto *alt = new QHBoxLayout(altAlan);
    alt->setContentsMargins(0, 0, 0, 0);
    alt->addWidget(notKutusu, 1);
    alt->addWidget(toplamKutu);
    m_bolucu->addWidget(izgaraAlani);
    m_bolucu->addWidget(altAlan);
    // Index 0 is the grid, 1 the note and totals, by the order of the addWidget() calls above;
    // extra height goes to the grid.
    m_bolucu->setStretchFactor(0, 1);
    m_bolucu->setStretchFactor(1, 0);

    auto *ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(m_bolucu, 1);

    // The context menu ppSepet.
    m_menu = new QMenu(this);
    m_menu->setObjectName(u"ppSepet"_s);
    QAction *satirSilA = m_menu->addAction(u"Satır Sil"_s, this, &SepetSayfasi::satirSil);
    satirSilA->setObjectName(u"actSatirSil"_s);
    QAction *miktar = m_menu->addAction(u"Miktar Değiştir"_s, this, [this] {
        const int satir = odakSatiri();
        if (satir >= 0)
            Q_EMIT miktarDegistirIstendi(m_model->deger(satir, u"stok_kodu"_s).toString());
    });
    miktar->setObjectName(u"actMiktarDegistir"_s);
    m_actExcel = m_menu->addAction(u"Excel'e Aktar"_s, this, [this] { Q_EMIT excelAktarIstendi(); });
    m_actExcel->setObjectName(u"mnItemSepet_Excel"_s);
    m_actExcel->setVisible(false);
    QAction *kopyala = m_menu->addAction(u"Stok Kodu Kopyala"_s, this, [this] {
        const QModelIndex i = m_izgara->currentIndex();
        if (i.isValid())
            QApplication::clipboard()->setText(i.data(Qt::DisplayRole).toString());
    });
    kopyala->setObjectName(u"actStokKoduKopyala"_s);
    kopyala->setShortcut(QKeySequence(u"Ctrl+C"_s));
    // Limited to the grid and its children, so Ctrl+C in the note still copies the note's text.
    // The action is added to the grid as well, because with this context a shortcut that sits in
    // the popup menu alone would not fire from the grid.
    kopyala->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_izgara->addAction(kopyala);
    m_actCariAktar =
        m_menu->addAction(u"Seçili Ürünleri Farklı Cariye aktar"_s, this, &SepetSayfasi::cariyeAktar);
    m_actCariAktar->setObjectName(u"actSepetCariAktar"_s);

    toplamYaz({}, true);
    altBilgiYaz();
    kullaniciAyarla();
}

void SepetSayfasi::kullaniciAyarla()
{
    // The kind of user is read anew on each call, so this has to run again after the session user
    // changes.
    const bool plasiyer = m_kullanici.PlasiyerOturumu();
    m_model->setPlasiyer(plasiyer);
    m_actCariAktar->setVisible(plasiyer);
}

bool SepetSayfasi::tumSepet() const
{
    return m_kapsam->checkedId() == 1;
}

void SepetSayfasi::setTumSepet(bool tumu)
{
    m_kapsam->button(tumu ? 1 : 0)->setChecked(true);
    actSepetOpenExecute();
}

bool SepetSayfasi::SepetDoluMu() const
{
    return m_model->rowCount() > 0;
}

QString SepetSayfasi::siparisNotu() const
{
    return m_not->toPlainText().left(notSiniri);
}

void SepetSayfasi::notuTemizle()
{
    m_not->clear();
}

int SepetSayfasi::satirBul(qint64 anahtar) const
{
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->anahtar(i) == anahtar)
            return i;
    return -1;
}

void SepetSayfasi::actSepetOpenExecute()
{
    // The current line is remembered by its key: lines before it may have gone or come, so its
    // position says nothing after the read.
    const int eskiSatir = odakSatiri();
    const qint64 eskiAnahtar = eskiSatir >= 0 ? m_model->anahtar(eskiSatir) : 0;
    const int eskiKolon = qMax(0, m_izgara->currentIndex().column());
    // The read comes before the model is touched, so when it throws the grid still shows the
    // former rows.
    SepetIslemleri::Okuma o = m_islemler.oku(tumSepet());
    // Fields and rows are moved out of the result; its totals stay behind for toplamYaz() below.
    // The model reset also clears the view's current cell, which is why line and column were noted
    // beforehand.
    m_model->yukle(std::move(o.alanlar), std::move(o.satirlar));
    altBilgiYaz();
    tumunuSecYaz();
    // Sent before the early return, so listeners hear of an emptied basket too.
    Q_EMIT okundu();
    if (m_model->rowCount() == 0) {
        // The hidden line-discount box keeps its last value.
        toplamYaz({}, false);
        return;
    }
    try {
        // Back to the remembered line; when it is gone, the first line.
        const int satir = eskiSatir >= 0 ? qMax(0, satirBul(eskiAnahtar)) : 0;
        // If the current line was row 4 and a line above it has gone, its key is now found at row
        // 3. For a vanished key satirBul() gives -1 and qMax() makes that row 0.
        m_izgara->setCurrentIndex(m_model->index(satir, eskiKolon));
        toplamYaz(o.toplamlar, true);
    } catch (const QivHata &e) {
        UyariGoster(u"Hata : "_s + e.mesaj(), 1);
    }
}

// With satirIskDahil false the line discount keeps its former value in both m_toplamlar and its
// box, while the other figures are overwritten. Subtotal and grand total are computed by t and
// shown, but not copied into m_toplamlar here.
void SepetSayfasi::toplamYaz(const SepetToplamlari &t, bool satirIskDahil)
{
    const QString desen = SepetKolonlari::tutarDeseni();
    m_toplamlar.brutTutar = t.brutTutar;
    m_toplamlar.toplamIsk = t.toplamIsk;
    m_toplamlar.kdv = t.kdv;
    m_brut->setText(BicimDeseni::bicimle(t.brutTutar, desen));
    m_iskonto->setText(BicimDeseni::bicimle(t.toplamIsk, desen));
    m_araToplam->setText(BicimDeseni::bicimle(t.araToplam(), desen));
    m_kdv->setText(BicimDeseni::bicimle(t.kdv, desen));
    m_genelToplam->setText(BicimDeseni::bicimle(t.genelToplam(), desen));
    if (satirIskDahil) {
        m_toplamlar.satirIsk = t.satirIsk;
        m_satirIsk->setText(BicimDeseni::bicimle(t.satirIsk, desen));
    }
}

void SepetSayfasi::altBilgiYaz()
{
    double miktar = 0;
    int adet = 0;
    for (int i = 0; i < m_model->rowCount(); ++i) {
        miktar += m_model->deger(i, u"miktar"_s).toDouble();
        // A line with a NULL stock code adds its quantity to the sum but is not counted, so the
        // count can be lower than the number of rows.
        if (!m_model->deger(i, u"stok_kodu"_s).isNull())
            ++adet;
    }
    m_miktarToplam->setText(u"T.Miktar "_s + BicimDeseni::bicimle(miktar, SepetKolonlari::miktarDeseni()));
    m_satirSayisi->setText(QString::number(adet));
}

void SepetSayfasi::tumunuSecYaz()
{
    int isaretli = 0;
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->deger(i, u"sp_onay"_s).toInt() == 1)
            ++isaretli;
    m_tumunuSec->isaretlerdenAyarla(isaretli, m_model->rowCount());
    // Partly checked leaves the caption as it was; otherwise it follows the state just set from
    // the marks.
    if (m_tumunuSec->checkState() != Qt::PartiallyChecked)
        m_tumunuSec->setText(m_tumunuSec->isChecked() ? u"Tümünü Seç"_s : u"Tümünü Boşalt"_s);
}

template <typename Islem> void SepetSayfasi::sonraOku(Islem islem)
{
    // The basket is read again whether the change worked or not; its error still propagates.
    try {
        // The call is synchronous, so the lambdas passed in may capture locals by reference. After
        // a failure the read runs first, so the grid shows what is stored, and then throw passes
        // the original error on; if the read throws too, that error goes out instead.
        islem();
    } catch (...) {
        actSepetOpenExecute();
        throw;
    }
    actSepetOpenExecute();
}

// Runs after the click through the queued connection, with the key as a copy, so it does not
// matter if the rows have moved by then.
void SepetSayfasi::onayYaz(qint64 anahtar, bool onay)
{
    sonraOku([&] { m_islemler.onayYaz(anahtar, onay); });
}

void SepetSayfasi::chkSepetOnayClick(bool isaretli)
{
    // Sets a full state outright, so a box that was partly checked does not stay so after the
    // click. On an empty basket box and caption change, but nothing is written.
    m_tumunuSec->setCheckState(isaretli ? Qt::Checked : Qt::Unchecked);
    m_tumunuSec->setText(isaretli ? u"Tümünü Seç"_s : u"Tümünü Boşalt"_s);
    if (!SepetDoluMu())
        return;
    // The read that follows sets the box from the stored marks again, so a failed write does not
    // leave it showing a state the basket lacks.
    sonraOku([&] { m_islemler.tumunuIsaretle(isaretli, tumSepet()); });
}

void SepetSayfasi::actSepetSilExecute()
{
    if (!SepetDoluMu() || !OnaySor(u"Sepet silinecektir,Eminmisiniz?"_s))
        return;
    sonraOku([&] { m_islemler.sepetSil(tumSepet()); });
}

int SepetSayfasi::odakSatiri() const
{
    const int satir = m_izgara->currentIndex().row();
    return satir >= 0 && satir < m_model->rowCount() ? satir : -1;
}

void SepetSayfasi::satirSil()
{
    const int satir = odakSatiri();
    if (!SepetDoluMu() || satir < 0 || !OnaySor(u"Satır silinecek eminmisiniz..."_s))
        return;
    const qint64 anahtar = m_model->anahtar(satir);
    sonraOku([&] { m_islemler.satirSil(anahtar); });
}

void SepetSayfasi::cariyeAktar()
{
    if (!SepetDoluMu())
        return;
    SepetCariDegistirmePenceresi pencere(m_islemler, m_kullanici.CariKodu, m_kullanici.Cariisim, tumSepet(),
                                         this);
    // "..." of the target code: the customer guide within the representative's customers.
    pencere.setRehber([this](QWidget *ust) {
        QString kod;
        TRehber::RehberCreate(m_baglanti, rbCari, false, kod,
                              RehberKisiti::sunucudan(m_kullanici.PlasiyerCariKisit), ust);
        return kod;
    });
    // The basket is read again when the window closes, whatever its outcome, because the window
    // works on the same m_islemler and may have moved lines.
    sonraOku([&] { ModalGoster(&pencere); });
}

// Reached from the view's doubleClicked signal and, for the mark column, straight from
// eventFilter(). The two icon columns return even when there is nothing to show, so a double click
// on an empty icon cell does not fall through to the add window.
void SepetSayfasi::ciftTiklandi(const QModelIndex &index)
{
    if (!index.isValid() || !SepetDoluMu())
        return;
    const SonucKolonu &k = m_model->kolonlar().at(index.column());
    const int satir = index.row();
    if (k.tur == HucreTuru::Muadil) {
        if (m_model->deger(satir, u"muadil"_s).toInt() > 0)
            Q_EMIT muadilIstendi(m_model->deger(satir, u"muadil_kod"_s).toInt());
        return;
    }
    if (k.tur == HucreTuru::ResimSimgesi) {
        if (m_model->deger(satir, u"IMG"_s).toString().trimmed() == u"1"_s)
            Q_EMIT resimIstendi(m_model->deger(satir, u"stok_kodu"_s).toString(),
                                m_model->deger(satir, u"stok_adi"_s).toString());
        return;
    }
    // Any other cell, the mark "Onay" among them, opens the line in the add window.
    Q_EMIT sepeteEkleIstendi(m_model->deger(satir, u"stok_kodu"_s).toString());
}

// A double click arrives as press, release, double click, release. The first release has toggled
// the mark; the last two events are consumed here for the mark column, so the view sees no second
// toggle. Other cells pass through and reach ciftTiklandi() by the view's own signal.
bool SepetSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne != m_izgara->viewport())
        return QWidget::eventFilter(nesne, olay);
    switch (olay->type()) {
    case QEvent::MouseButtonPress:
        // A fresh press starts a new click, so a flag left over from a release that did not reach
        // the viewport, say because a window opened in between, cannot swallow this click's
        // release.
        m_ciftTikBirakma = false;
        break;
    case QEvent::MouseButtonDblClick: {
        const auto *fare = static_cast<QMouseEvent *>(olay);
        const QModelIndex i = m_izgara->indexAt(fare->position().toPoint());
        if (fare->button() != Qt::LeftButton || !i.isValid() ||
            m_model->kolonlar().at(i.column()).alan.compare(u"sp_onay"_s, Qt::CaseInsensitive) != 0)
            break;
        // The release that ends the double click is no click on the check box.
        m_ciftTikBirakma = true;
        // The flag above is set before this call because a receiver may open a modal window, whose
        // event loop could deliver the release while the call is still running.
        ciftTiklandi(i);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_ciftTikBirakma) {
            m_ciftTikBirakma = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

void SepetSayfasi::menuAc(const QPoint &konum)
{
    // The view reports the point in viewport coordinates, so the viewport and not the grid does
    // the mapping; with the grid the menu would be off by the size of the headers.
    m_menu->popup(m_izgara->viewport()->mapToGlobal(konum));
}
