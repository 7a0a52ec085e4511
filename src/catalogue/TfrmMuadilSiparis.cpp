/*
 * Lists the products of one equivalents group in a modal window and hands a chosen code and
 * quantity to the caller's sepeteYaz. Ac builds the window, takes column visibility and captions
 * from the caller's grid and shows it; the first showing runs FormShow, which fills the model and
 * applies those settings, so they must be set before then. The rows come from a statement the
 * constructor may already have started on the worker, or else from the window's own connection. A
 * worker's result goes back through birak, whether it was used or not.
 */
#include "catalogue/TfrmMuadilSiparis.h"

#include "catalogue/AramaIscisi.h"
#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/MuadilKurallari.h"
#include "catalogue/MuadilModeli.h"
#include "db/BaglantiKoptuHatasi.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "shared/TfrmResim.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One column of the list; its index in kKolonlar is the column number in the view, so the table's
// order has to match the k... column constants.
struct KolonTanimi
{
    QString baslik;
    // In pixels, as setColumnWidth takes it.
    int genislik;
};

// Captions and widths in column order; "Koli Adet" and the add button keep the grid's width.
const KolonTanimi kKolonlar[TfrmMuadilSiparis::KolonSayisi] = {
    {u"Resim"_s, 50},         {u"Stok Kodu"_s, 100}, {u"Stok Adı"_s, 250},    {u"Marka"_s, 80},
    {u"ORJİNAL KODU"_s, 100}, {u"Min Sip"_s, 54},    {u"Koli Adet"_s, 64},    {u"Alım /Sepet"_s, 75},
    {u"Stok Durum"_s, 80},    {u"Durum 1"_s, 80},    {u"Durum 2"_s, 80},      {u"Bakiye"_s, 50},
    {u"Bakiye 1"_s, 50},      {u"Bakiye 2"_s, 50},   {u"Net Maliyet"_s, 100}, {u"KDV'li Net Maliyet"_s, 113},
    {u"Miktar"_s, 61},        {QString(), 73},
};

} // namespace

// Starts no statement ahead, so FormShow queries on baglanti. The group is whatever fMuadilID
// holds at the first showing. Both references are kept and must outlive the window.
TfrmMuadilSiparis::TfrmMuadilSiparis(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglanti(baglanti), m_kullanici(kullanici)
{
    kur();
}

// Starts the statement before the window is built, so that the query runs while the controls are
// made. Without a worker it behaves like the other constructor, with the group already set.
TfrmMuadilSiparis::TfrmMuadilSiparis(Baglanti &baglanti, const TProgramUser &kullanici,
                                     const QString &muadilId, AramaIscisi *isci, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglanti(baglanti), m_kullanici(kullanici), m_isci(isci)
{
    fMuadilID = muadilId;
    // Not yet connected: opening takes longer than the statement, so this window runs it on its
    // own connection and the worker connects for the next one.
    if (m_isci && m_isci->bagliMi()) {
        // Remembers which group the running statement belongs to, so that bekleyenSonuc can tell
        // when fMuadilID has been changed since. The parameters below must stay the same as those
        // FormShow binds, or the two ways would give different lists.
        m_bekleyenGrup = muadilId;
        m_bekleyen =
            m_isci->calistir(KatalogDeyimleri::MuadilStok,
                             {{u"CARIKOD"_s, VeriTuru::Metin, m_kullanici.CariKodu},
                              {u"MUADILID"_s, VeriTuru::Metin, muadilId},
                              {u"ISPLASIYER"_s, VeriTuru::Mantiksal, m_kullanici.Plasiyermi == u"E"}});
    } else if (m_isci) {
        m_isci->baglan();
    }
    kur();
}

TfrmMuadilSiparis::~TfrmMuadilSiparis()
{
    // A result never read is freed on the worker's thread, where its connection lives.
    try {
        // When the result was already read, or nothing was started, this returns null and the
        // worker is not touched. An error of the statement is swallowed here, since a destructor
        // must not throw.
        if (std::shared_ptr<Sorgu> q = bekleyenSonuc())
            m_isci->birak(std::move(q));
    } catch (...) {
    }
}

// Waits for the statement started by the constructor and returns its result if it still fits
// fMuadilID. Null means that the caller has to query for itself: nothing was started, it was
// already fetched, the connection was lost, or the group has changed. Any other error for the
// current group is thrown on.
std::shared_ptr<Sorgu> TfrmMuadilSiparis::bekleyenSonuc()
{
    if (!m_bekleyen.valid())
        return {};
    // Moving the future out leaves m_bekleyen invalid, so a second call returns null instead of
    // calling get() twice, which a future does not allow.
    std::future<std::shared_ptr<Sorgu>> bekleyen = std::move(m_bekleyen);
    std::shared_ptr<Sorgu> q;
    try {
        q = bekleyen.get();
    } catch (const BaglantiKoptuHatasi &) {
        // The worker reopens for its next statement; a loss of the window's own connection too
        // reaches the user from there, as any statement's.
        return {};
    } catch (...) {
        // Another group's error is nobody's concern now.
        if (fMuadilID != m_bekleyenGrup)
            return {};
        throw;
    }
    if (fMuadilID == m_bekleyenGrup)
        return q;
    // The rows are for another group. They still go back to the worker, for the same reason as in
    // the destructor.
    m_isci->birak(std::move(q));
    return {};
}

void TfrmMuadilSiparis::kur()
{
    setObjectName(u"TfrmMuadilSiparis"_s);
    setWindowTitle(u"Muadil"_s);
    resize(1100, 300);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    model = new MuadilModeli(this);
    grdMuadilView = new QTableView(this);
    grdMuadilView->setObjectName(u"grdMuadilView"_s);
    grdMuadilView->setModel(model);
    duzen->addWidget(grdMuadilView);
    kolonlariKur();

    // Outside the visible area: Esc closes the window through it.
    btnKapat = new QPushButton(u"Kapat"_s, this);
    btnKapat->setObjectName(u"btnKapat"_s);
    btnKapat->setGeometry(-200, -200, 75, 25);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);

    ppStokHareket = new QMenu(this);
    ppStokHareket->setObjectName(u"ppStokHareket"_s);
    mmStokHareket = ppStokHareket->addAction(u"Stok Hareket"_s);
    mmStokHareket->setObjectName(u"mmStokHareket"_s);
    CariBazdaStokHareket1 = ppStokHareket->addAction(u"Cari Bazda Stok Hareket"_s);
    CariBazdaStokHareket1->setObjectName(u"CariBazdaStokHareket1"_s);
    grdMuadilView->setContextMenuPolicy(Qt::CustomContextMenu);
    // popup() wants screen coordinates, while the signal gives them relative to the view's
    // viewport.
    connect(grdMuadilView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { ppStokHareket->popup(grdMuadilView->viewport()->mapToGlobal(yer)); });
    // Works on the current row; with none, kod stays empty and nothing is emitted.
    connect(mmStokHareket, &QAction::triggered, this, [this] {
        QString kod, ad;
        odakSatiri(kod, ad);
        if (!kod.isEmpty())
            Q_EMIT stokHareketIstendi(kod, ad);
    });
    connect(CariBazdaStokHareket1, &QAction::triggered, this, [this] {
        QString kod, ad;
        odakSatiri(kod, ad);
        if (!kod.isEmpty())
            Q_EMIT cariStokHareketIstendi(kod, ad);
    });
    // The add button is a plain cell of the last column, so a click there stands for pressing it.
    connect(grdMuadilView, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == kEkle)
            btnEkleClick(i.row());
    });
    connect(grdMuadilView, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { grdMuadilViewCellDblClick(i.row(), i.column()); });
}

void TfrmMuadilSiparis::kolonlariKur()
{
    QTableView *g = grdMuadilView;
    QStringList basliklar;
    for (const KolonTanimi &k : kKolonlar)
        basliklar << k.baslik;
    model->setBasliklar(basliklar);
    for (int i = 0; i < KolonSayisi; ++i)
        g->setColumnWidth(i, kKolonlar[i].genislik);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionsMovable(false);
    g->setSortingEnabled(false);
    // The view still has a current cell without a selection, and odakSatiri and btnEkleClick work
    // from that.
    g->setSelectionMode(QAbstractItemView::NoSelection);
    // Lets an edit start at any trigger; the model's flags decide which cells accept one.
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Room for the font with a lower limit: a font height of 16 gives 22, a height of 12 gives 20
    // instead of 18.
    g->verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 20));
}

int TfrmMuadilSiparis::satirSayisi() const
{
    return model->rowCount();
}

// The display text of a cell. Where a number is needed the code takes model->deger instead.
QString TfrmMuadilSiparis::hucreMetni(int satir, int kolon) const
{
    return model->index(satir, kolon).data().toString();
}

void TfrmMuadilSiparis::setMiktar(int satir, int miktar)
{
    model->setData(model->index(satir, kMiktar), miktar);
}

// Only remembers the search grid's state; FormShow applies it, so a call after the first showing
// changes nothing on screen.
void TfrmMuadilSiparis::izgaradanAl(const SonucIzgarasi &izgara)
{
    const SonucModeli *m = izgara.sonucModeli();
    const auto baslik = [m](const QString &ad) {
        // A column the grid lacks gives an empty caption, and FormShow then keeps the one from
        // kKolonlar.
        const int k = m->kolonSirasi(ad);
        return k >= 0 ? m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    };
    fStokDurumVisible = izgara.kolonGorunurMu(u"grdAramaViewStokDurumu"_s);
    fStokDurum1Visible = izgara.kolonGorunurMu(u"grdAramaViewStokDurumu1"_s);
    fStokDurum2Visible = izgara.kolonGorunurMu(u"grdAramaViewStokDurumu2"_s);
    fStokBakiyeVisible = izgara.kolonGorunurMu(u"grdAramaViewBakiye"_s);
    fStokBakiye1Visible = izgara.kolonGorunurMu(u"grdAramaViewBakiye1"_s);
    fStokBakiye2Visible = izgara.kolonGorunurMu(u"grdAramaViewBakiye2"_s);
    fStokBakiyeCaption = baslik(u"grdAramaViewBakiye"_s);
    fStokBakiye1Caption = baslik(u"grdAramaViewBakiye1"_s);
    fStokBakiye2Caption = baslik(u"grdAramaViewBakiye2"_s);
    fKoliAdetVisible = izgara.kolonGorunurMu(u"grdAramaViewKoliAdet"_s);
    // A grid without the menu item counts as one that hides it.
    fStokHareketVisible = izgara.mmStokHareket && izgara.mmStokHareket->isVisible();
}

void TfrmMuadilSiparis::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Only the first showing loads the list; hiding and showing the window again keeps the rows
    // and the quantities typed in.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmMuadilSiparis::FormShow()
{
    // Set here as well, so that calling FormShow directly before the window is shown does not load
    // the list twice.
    m_gosterildi = true;
    if (std::shared_ptr<Sorgu> hazir = bekleyenSonuc()) {
        model->doldur(hazir->alanAdlari(), hazir->satirlar());
        // Handed back only after doldur has taken the names and rows, because the move leaves
        // hazir empty.
        m_isci->birak(std::move(hazir));
    } else {
        Sorgu q(m_baglanti, KatalogDeyimleri::MuadilStok);
        q.bagla(u"CARIKOD"_s, m_kullanici.CariKodu);
        q.bagla(u"MUADILID"_s, fMuadilID);
        q.bagla(u"ISPLASIYER"_s, m_kullanici.Plasiyermi == u"E");
        q.ac();
        model->doldur(q.alanAdlari(), q.satirlar());
    }
    QTableView *g = grdMuadilView;
    g->setColumnHidden(kStokDurum, !fStokDurumVisible);
    g->setColumnHidden(kDurum1, !fStokDurum1Visible);
    g->setColumnHidden(kDurum2, !fStokDurum2Visible);
    g->setColumnHidden(kBakiye, !fStokBakiyeVisible);
    g->setColumnHidden(kBakiye1, !fStokBakiye1Visible);
    g->setColumnHidden(kBakiye2, !fStokBakiye2Visible);
    g->setColumnHidden(kKoliAdet, !fKoliAdetVisible);
    for (const auto &[kolon, baslik] :
         {std::pair{kBakiye, &fStokBakiyeCaption}, std::pair{kBakiye1, &fStokBakiye1Caption},
          std::pair{kBakiye2, &fStokBakiye2Caption}}) {
        if (!baslik->isEmpty())
            model->setBaslik(kolon, *baslik);
    }
    mmStokHareket->setVisible(fStokHareketVisible);
}

// Leaves kod and ad untouched when there is no current row, so callers pass empty strings and test
// kod.
void TfrmMuadilSiparis::odakSatiri(QString &kod, QString &ad) const
{
    const int satir = grdMuadilView->currentIndex().row();
    if (satir < 0 || satir >= satirSayisi())
        return;
    kod = hucreMetni(satir, kStokKodu);
    ad = hucreMetni(satir, kStokAdi);
}

// Checks the row's quantity against its minimum and, if it passes, writes it to the basket and
// closes the window with accept. Otherwise the window stays open with the cursor back in "Miktar".
void TfrmMuadilSiparis::btnEkleClick(int satir)
{
    QTableView *g = grdMuadilView;
    if (satir < 0 || satir >= satirSayisi())
        return;
    // An edit still open in "Miktar" counts: moving the current cell commits it.
    if (g->currentIndex().column() == kMiktar)
        g->setCurrentIndex(model->index(satir, kEkle));
    // Read only after the move above, or a number still in the editor would be missed. An empty or
    // non-numeric value counts as 0.
    const int miktar = model->deger(satir, kMiktar).toInt();
    const int minimum = model->deger(satir, kMinSip).toInt();
    const QString kod = hucreMetni(satir, kStokKodu);
    const auto miktaraDon = [this, g, satir] {
        g->setCurrentIndex(model->index(satir, kMiktar));
        g->setFocus();
    };
    switch (MuadilKurallari::denetle(miktar, minimum)) {
    case MuadilKurallari::Denetim::KatDegil:
        // The cursor goes back before the message is shown, so "Miktar" is already the current
        // cell when the user returns to the list.
        miktaraDon();
        UyariGoster(MuadilKurallari::katMesaji(), 1);
        return;
    case MuadilKurallari::Denetim::MiktarYok:
        // A missing quantity gives no message; the cursor moving to the cell is the only hint.
        miktaraDon();
        return;
    case MuadilKurallari::Denetim::Gecerli:
        break;
    }
    // The callback may be unset; the window then still closes as accepted.
    if (sepeteYaz)
        sepeteYaz(kod, miktar);
    accept();
}

void TfrmMuadilSiparis::grdMuadilViewCellDblClick(int satir, int kolon)
{
    // Only the picture column reacts, and only where its value is 1.
    if (kolon != kResim || satir < 0 || model->deger(satir, kResim).toInt() != 1)
        return;
    TfrmResim::Goster(m_baglanti, hucreMetni(satir, kStokKodu), hucreMetni(satir, kStokAdi), {}, -1, this);
}

void TfrmMuadilSiparis::Ac(Baglanti &baglanti, const TProgramUser &kullanici, const QString &muadilId,
                           const SonucIzgarasi *izgara,
                           const std::function<void(const QString &, int)> &sepeteYaz, QWidget *parent,
                           const std::function<void(TfrmMuadilSiparis &)> &hazirla, AramaIscisi *isci)
{
    // Lives on the stack for the length of the modal call; its destructor deals with a result that
    // was never read.
    TfrmMuadilSiparis f(baglanti, kullanici, muadilId, isci, parent);
    if (izgara)
        f.izgaradanAl(*izgara);
    f.sepeteYaz = sepeteYaz;
    // Runs last before the showing, so hazirla can still override what came from the grid.
    if (hazirla)
        hazirla(f);
    ModalGoster(&f);
}
