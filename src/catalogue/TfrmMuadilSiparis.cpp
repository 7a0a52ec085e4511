#include "catalogue/TfrmMuadilSiparis.h"

#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/MuadilKurallari.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"
#include "shared/IzgaraKodlari.h"
#include "shared/IzgaraSimgeleri.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "shared/SonucStilleri.h"
#include "shared/TfrmResim.h"
#include "ui/BicimDeseni.h"
#include "ui/GorunumYukle.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Parsed once: the grid formats every number of every row with them.
const BicimDeseni &kAdet()
{
    static const BicimDeseni d(u",0;-,0"_s);
    return d;
}
const BicimDeseni &kTutar()
{
    static const BicimDeseni d(u",0.00;-,0.00"_s);
    return d;
}

struct KolonTanimi
{
    QString baslik;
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

QTableWidgetItem *salt(const QString &metin = {})
{
    auto *h = new QTableWidgetItem(metin);
    // Read only, never the focused cell: only "Miktar" and the add button take the user.
    h->setFlags(Qt::ItemIsEnabled);
    return h;
}

QTableWidgetItem *sayi(double deger, const BicimDeseni &desen)
{
    auto *h = salt(desen.bicimle(deger));
    h->setData(Qt::UserRole, deger);
    return h;
}

QTableWidgetItem *simge(const QIcon &i, const QString &kod)
{
    auto *h = salt();
    h->setIcon(i);
    h->setData(Qt::UserRole, kod);
    h->setTextAlignment(Qt::AlignCenter);
    return h;
}

} // namespace

TfrmMuadilSiparis::TfrmMuadilSiparis(Baglanti &baglanti, const TProgramUser &kullanici, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_baglanti(baglanti), m_kullanici(kullanici)
{
    setObjectName(u"TfrmMuadilSiparis"_s);
    setWindowTitle(u"Muadil"_s);
    resize(1100, 300);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    grdMuadilView = new QTableWidget(this);
    grdMuadilView->setObjectName(u"grdMuadilView"_s);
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
    connect(grdMuadilView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { ppStokHareket->popup(grdMuadilView->viewport()->mapToGlobal(yer)); });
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
    connect(grdMuadilView, &QTableWidget::cellClicked, this, [this](int satir, int kolon) {
        if (kolon == kEkle)
            btnEkleClick(satir);
    });
    connect(grdMuadilView, &QTableWidget::cellDoubleClicked, this,
            &TfrmMuadilSiparis::grdMuadilViewCellDblClick);
}

void TfrmMuadilSiparis::kolonlariKur()
{
    QTableWidget *g = grdMuadilView;
    g->setColumnCount(KolonSayisi);
    QStringList basliklar;
    for (const KolonTanimi &k : kKolonlar)
        basliklar << k.baslik;
    g->setHorizontalHeaderLabels(basliklar);
    for (int i = 0; i < KolonSayisi; ++i)
        g->setColumnWidth(i, kKolonlar[i].genislik);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionsMovable(false);
    g->setSortingEnabled(false);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setAlternatingRowColors(false);
    g->verticalHeader()->setDefaultSectionSize(qMax(fontMetrics().height() + 6, 20));
}

void TfrmMuadilSiparis::izgaradanAl(const SonucIzgarasi &izgara)
{
    const SonucModeli *m = izgara.sonucModeli();
    const auto baslik = [m](const QString &ad) {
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
    fStokHareketVisible = izgara.mmStokHareket && izgara.mmStokHareket->isVisible();
}

void TfrmMuadilSiparis::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmMuadilSiparis::FormShow()
{
    m_gosterildi = true;
    Sorgu q(m_baglanti, KatalogDeyimleri::MuadilStok);
    q.bagla(u"CARIKOD"_s, m_kullanici.CariKodu);
    q.bagla(u"MUADILID"_s, fMuadilID);
    q.bagla(u"ISPLASIYER"_s, m_kullanici.Plasiyermi == u"E");
    q.ac();

    QTableWidget *g = grdMuadilView;
    // One bulk update: the grid draws once, after the last row.
    g->setUpdatesEnabled(false);
    g->setRowCount(0);
    if (!q.bosMu()) {
        const IzgaraStilleri &stiller = IzgaraStilleri::etkin();
        const int iImg = q.alanSirasi(u"IMG"_s), iKod = q.alanSirasi(u"STOK_KODU"_s),
                  iAd = q.alanSirasi(u"STOK_ADI"_s), iMarka = q.alanSirasi(u"MARKA"_s),
                  iUretici = q.alanSirasi(u"URETICI_KODU"_s), iMin = q.alanSirasi(u"br1_payda"_s),
                  iKoli = q.alanSirasi(u"br2_payda"_s), iIcon = q.alanSirasi(u"STOKICON"_s),
                  iDurum = q.alanSirasi(u"STOK_DURUM"_s), iDurum1 = q.alanSirasi(u"STOK_DURUM1"_s),
                  iDurum2 = q.alanSirasi(u"STOK_DURUM2"_s), iBakiye = q.alanSirasi(u"STOK_BAKIYE"_s),
                  iBakiye1 = q.alanSirasi(u"STOK_BAKIYE1"_s), iBakiye2 = q.alanSirasi(u"STOK_BAKIYE2"_s),
                  iNet = q.alanSirasi(u"NETMALIYET"_s), iKdvNet = q.alanSirasi(u"KDVNETMALIYET"_s);
        const QList<QList<QVariant>> &satirlar = q.satirlar();
        g->setRowCount(static_cast<int>(satirlar.size()));
        const QIcon sepet = IzgaraSimgeleri::alimSepet(u"3"_s);
        for (int r = 0; r < satirlar.size(); ++r) {
            const QList<QVariant> &s = satirlar.at(r);
            const int img = s.at(iImg).toInt();
            g->setItem(r, kResim, simge(img == 1 ? IzgaraSimgeleri::resim() : QIcon(), QString::number(img)));
            g->setItem(r, kStokKodu, salt(s.at(iKod).toString()));
            g->setItem(r, kStokAdi, salt(s.at(iAd).toString()));
            g->setItem(r, kMarka, salt(s.at(iMarka).toString()));
            g->setItem(r, kOrjinalKodu, salt(s.at(iUretici).toString()));
            for (const auto &[kolon, alan] : {std::pair{kMinSip, iMin}, std::pair{kKoliAdet, iKoli}}) {
                QTableWidgetItem *h = sayi(s.at(alan).toInt(), kAdet());
                h->setTextAlignment(Qt::AlignCenter);
                g->setItem(r, kolon, h);
            }
            const QString icon = IzgaraKodlari::kodMetni(s.at(iIcon));
            g->setItem(r, kAlimSepet, simge(IzgaraSimgeleri::alimSepet(icon), icon));
            for (const auto &[kolon, alan] :
                 {std::pair{kStokDurum, iDurum}, std::pair{kDurum1, iDurum1}, std::pair{kDurum2, iDurum2}}) {
                const QString kod = s.at(alan).toString();
                g->setItem(r, kolon, simge(IzgaraSimgeleri::stokDurumu(kod), kod));
            }
            for (const auto &[kolon, alan] : {std::pair{kBakiye, iBakiye}, std::pair{kBakiye1, iBakiye1},
                                              std::pair{kBakiye2, iBakiye2}}) {
                QTableWidgetItem *h = sayi(s.at(alan).toDouble(), kAdet());
                h->setTextAlignment(Qt::AlignCenter);
                const HucreGorunumu renk = SonucStilleri::bakiye(s.at(alan));
                h->setBackground(renk.arkaPlan);
                h->setForeground(renk.yazi);
                g->setItem(r, kolon, h);
            }
            g->setItem(r, kNetMaliyet, sayi(s.at(iNet).toDouble(), kTutar()));
            g->setItem(r, kKdvNetMaliyet, sayi(s.at(iKdvNet).toDouble(), kTutar()));
            auto *miktar = new QTableWidgetItem;
            miktar->setData(Qt::EditRole, 0);
            miktar->setTextAlignment(Qt::AlignCenter);
            g->setItem(r, kMiktar, miktar);
            QTableWidgetItem *ekle = simge(sepet, {});
            ekle->setToolTip(u"Sepete Ekle"_s);
            g->setItem(r, kEkle, ekle);
            // The main window's stripes under every cell but the coloured balances.
            const HucreStili &serit = r % 2 ? stiller.IkinciSatir : stiller.IlkSatir;
            if (serit.renk.isValid()) {
                for (int k = 0; k < KolonSayisi; ++k) {
                    if (k != kBakiye && k != kBakiye1 && k != kBakiye2)
                        g->item(r, k)->setBackground(serit.renk);
                }
            }
        }
    }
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
            g->horizontalHeaderItem(kolon)->setText(*baslik);
    }
    mmStokHareket->setVisible(fStokHareketVisible);
    g->setUpdatesEnabled(true);
}

void TfrmMuadilSiparis::odakSatiri(QString &kod, QString &ad) const
{
    const int satir = grdMuadilView->currentRow();
    if (satir < 0 || satir >= grdMuadilView->rowCount())
        return;
    kod = grdMuadilView->item(satir, kStokKodu)->text();
    ad = grdMuadilView->item(satir, kStokAdi)->text();
}

void TfrmMuadilSiparis::btnEkleClick(int satir)
{
    QTableWidget *g = grdMuadilView;
    if (satir < 0 || satir >= g->rowCount())
        return;
    // An edit still open in "Miktar" counts: moving the current cell commits it.
    if (g->currentColumn() == kMiktar)
        g->setCurrentCell(satir, kEkle);
    const int miktar = g->item(satir, kMiktar)->data(Qt::EditRole).toInt();
    const int minimum = g->item(satir, kMinSip)->data(Qt::UserRole).toInt();
    const QString kod = g->item(satir, kStokKodu)->text();
    const auto miktaraDon = [g, satir] {
        g->setCurrentCell(satir, kMiktar);
        g->setFocus();
    };
    switch (MuadilKurallari::denetle(miktar, minimum)) {
    case MuadilKurallari::Denetim::KatDegil:
        miktaraDon();
        UyariGoster(MuadilKurallari::katMesaji(), 1);
        return;
    case MuadilKurallari::Denetim::MiktarYok:
        miktaraDon();
        return;
    case MuadilKurallari::Denetim::Gecerli:
        break;
    }
    if (sepeteYaz)
        sepeteYaz(kod, miktar);
    accept();
}

void TfrmMuadilSiparis::grdMuadilViewCellDblClick(int satir, int kolon)
{
    if (kolon != kResim || satir < 0 ||
        grdMuadilView->item(satir, kResim)->data(Qt::UserRole).toString() != u"1")
        return;
    TfrmResim::Goster(m_baglanti, grdMuadilView->item(satir, kStokKodu)->text(),
                      grdMuadilView->item(satir, kStokAdi)->text(), {}, -1, this);
}

void TfrmMuadilSiparis::Ac(Baglanti &baglanti, const TProgramUser &kullanici, const QString &muadilId,
                           const SonucIzgarasi *izgara,
                           const std::function<void(const QString &, int)> &sepeteYaz, QWidget *parent)
{
    TfrmMuadilSiparis f(baglanti, kullanici, parent);
    f.fMuadilID = muadilId;
    if (izgara)
        f.izgaradanAl(*izgara);
    f.sepeteYaz = sepeteYaz;
    ModalGoster(&f);
}
