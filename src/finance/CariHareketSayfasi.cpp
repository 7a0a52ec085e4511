/*
 * Shows the current customer's account movements with their debit, credit and balance, and leads
 * from a movement to its documents. CariHesap does the reading and builds last year's statement;
 * the page loads the result into its model and passes the totals to toplamGoster, the one place
 * that writes the boxes. The customer is taken from the session user at each click, so after a
 * change of customer the grid keeps the old movements until it is read again or cleared with
 * CariHareketTemizle. Double clicks are sorted by column index, while the values behind them are
 * read by field name.
 */
#include "finance/CariHareketSayfasi.h"

#include "config/TProperties.h"
#include "finance/YaslandirmaRaporu.h"
#include "orders/BelgeAdresleri.h"
#include "orders/SiparisListeleriModeli.h"
#include "orders/TFrmFaturaDetay.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/ExcelAktarici.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/Mesajlar.h"
#include "ui/TfrmBaskiOnizleme.h"
#include "ui/TfrmPreloader.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using K = SiparisListeleri::Kolon;

// The grid's columns in their order; the double click goes by these indexes.
enum Kolon
{
    // Counted from 0 in step with kolonlar(): kBakiye is 7, kEBelge 8, kKargo 9. A column added to
    // one list must go to the same place in the other, or the wrong columns get hidden and double
    // clicks open the wrong thing.
    kTarih,
    kBelgeNo,
    kAciklama,
    kPlasiyer,
    kVade,
    kBorc,
    kAlacak,
    kBakiye,
    kEBelge,
    kKargo,
    kUuid,
    kTip,
    kKargoHtml,
};

// The last three columns have no caption because the constructor hides them. The first eight, up
// to BAKIYE, are the ones whose double click can open the invoice detail.
QList<K> kolonlar()
{
    return {
        {u"grdCarihareketViewTarih"_s, u"Tarih"_s, u"TARIH"_s, K::Tarih, 100},
        {u"grdCarihareketViewFisno"_s, u"Belge No"_s, u"BELGE_NO"_s, K::Metin, 150},
        {u"grdCarihareketViewAciklama"_s, u"Açıklama"_s, u"ACIKLAMA"_s, K::Metin, 300},
        {u"grdCarihareketViewPlasiyerKodu"_s, u"Plasiyer Kodu"_s, u"PLASIYER_KODU"_s, K::Metin, 90},
        {u"grdCarihareketViewVadeTarihi"_s, u"Vade Tarihi"_s, u"VADE_TARIHI"_s, K::Tarih, 100},
        {u"grdCarihareketViewBorc"_s, u"Borç"_s, u"BORC"_s, K::Para, 120},
        {u"grdCarihareketViewAlacak"_s, u"Alacak"_s, u"ALACAK"_s, K::Para, 120},
        {u"grdCarihareketViewBakiye"_s, u"Bakiye"_s, u"BAKIYE"_s, K::Para, 120},
        {u"grdCarihareketViewEBelge"_s, u"E-Belge"_s, u"EBELGE"_s, K::Metin, 70},
        {u"grdCarihareketViewKargomNerede"_s, u"Kargo Nerede"_s, u"KARGO"_s, K::Metin, 80},
        {u"grdCarihareketViewUUID"_s, QString(), u"UUID"_s, K::Metin, 80},
        {u"grdCarihareketViewTIP"_s, QString(), u"TIP"_s, K::Metin, 80},
        {u"grdCarihareketViewKARGOHTML"_s, QString(), u"KARGOHTML"_s, K::Metin, 80},
    };
}

QString para(double v)
{
    return BicimDeseni::bicimle(v, SiparisListeleri::paraDeseni());
}

// The waiting window for the length of a scope, also when it ends with an error.
struct Bekleme
{
    // The destructor closes the window on every way out of the scope, early returns and exceptions
    // included. Copying is deleted because a copy would close the window a second time.
    Bekleme() { BeklemeGoster(); }
    ~Bekleme() { BeklemeGizle(); }
    Bekleme(const Bekleme &) = delete;
    Bekleme &operator=(const Bekleme &) = delete;
};

} // namespace

CariHareketSayfasi::CariHareketSayfasi(Baglanti &baglanti, TProgramUser &kullanici,
                                       const TProperties &ayarlar, QWidget *parent)
    : QWidget(parent), m_baglanti(baglanti), m_kullanici(kullanici), m_ayarlar(ayarlar)
{
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnCariHesap = new QPushButton(u"Cari Hesap Getir"_s, this);
    btnCariHesap->setObjectName(u"btnCariHesap"_s);
    connect(btnCariHesap, &QPushButton::clicked, this, &CariHareketSayfasi::btnCariHesapClick);
    btnOncekiSene = new QPushButton(u"Önceki Sene "_s, this);
    btnOncekiSene->setObjectName(u"btnOncekiSene"_s);
    connect(btnOncekiSene, &QPushButton::clicked, this, &CariHareketSayfasi::btnOncekiSeneClick);
    btnCariHesapYazdir = new QPushButton(u"Cari Hesap Yazdır"_s, this);
    btnCariHesapYazdir->setObjectName(u"btnCariHesapYazdir"_s);
    connect(btnCariHesapYazdir, &QPushButton::clicked, this, &CariHareketSayfasi::btnCariHesapYazdirClick);
    ust->addWidget(btnCariHesap);
    ust->addWidget(btnOncekiSene);
    // Shown to a customer's terminal only with its aging right (the session applies it by name).
    btnYaslandirma = new QPushButton(u"Yaşlandırma Hesapla"_s, this);
    btnYaslandirma->setObjectName(u"btnYaslandirma"_s);
    connect(btnYaslandirma, &QPushButton::clicked, this, &CariHareketSayfasi::btnYaslandirmaClick);
    ust->addWidget(btnCariHesapYazdir);
    ust->addWidget(btnYaslandirma);
    ust->addStretch(1);
    duzen->addLayout(ust);

    grdCarihareket = new QTableView(this);
    grdCarihareket->setObjectName(u"grdCarihareket"_s);
    grdCarihareket->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCarihareket->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCarihareket->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCarihareket->setAlternatingRowColors(true);
    // Sorting stays off so that the rows keep the order they were read in; btnCariHesapClick
    // relies on the last row being the last movement.
    grdCarihareket->setSortingEnabled(false);
    grdCarihareket->verticalHeader()->hide();
    // Columns cannot be dragged, so what the user sees stays in the order of the Kolon enum.
    grdCarihareket->horizontalHeader()->setSectionsMovable(false);
    grdCarihareket->horizontalHeader()->setFixedHeight(40);
    // The grid is the model's parent and deletes it; m_model is only a pointer to it.
    m_model = new SiparisListeleriModeli(kolonlar(), grdCarihareket);
    grdCarihareket->setModel(m_model);
    for (int i = 0; i < m_model->kolonlar().size(); ++i)
        grdCarihareket->setColumnWidth(i, m_model->kolonlar()[i].genislik);
    IzgaraSigdirici::kur(grdCarihareket);
    // The tracking column belongs to one company; the identifiers are never shown.
    grdCarihareket->setColumnHidden(kKargo, ayarlar.CompanyBr != u"harvok");
    // Hiding is a matter of the view alone: the model still answers for UUID, TIP and KARGOHTML,
    // which the address methods read.
    for (int k : {kUuid, kTip, kKargoHtml})
        grdCarihareket->setColumnHidden(k, true);
    connect(grdCarihareket, &QAbstractItemView::doubleClicked, this,
            &CariHareketSayfasi::grdCarihareketViewCellDblClick);
    pmCariHareket = new QMenu(grdCarihareket);
    pmCariHareket->setObjectName(u"pmCariHareket"_s);
    QAction *excel = pmCariHareket->addAction(u"Excel'e Aktar"_s);
    excel->setObjectName(u"mnCariHareketExcel"_s);
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(grdCarihareket); });
    grdCarihareket->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdCarihareket, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pmCariHareket->popup(grdCarihareket->viewport()->mapToGlobal(p)); });
    duzen->addWidget(grdCarihareket, 1);

    auto *alt = new QHBoxLayout;
    // Builds one read-only, right-aligned amount box. Each call below stores the result in its
    // member and adds it to the group's layout in the same expression.
    const auto kutu = [this](const QString &ad, QWidget *ebeveyn) {
        auto *e = new QLineEdit(ebeveyn);
        e->setObjectName(ad);
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(130);
        return e;
    };
    auto *borc = new QGroupBox(u"Borç Toplamı"_s, this);
    (new QVBoxLayout(borc))->addWidget(numBorcToplami = kutu(u"numBorcToplami"_s, borc));
    auto *alacak = new QGroupBox(u"Alacak Toplamı"_s, this);
    (new QVBoxLayout(alacak))->addWidget(numAlacakToplami = kutu(u"numAlacakToplami"_s, alacak));
    grpBakiye = new QGroupBox(u"Alacak Bakiye"_s, this);
    grpBakiye->setObjectName(u"grpBakiye"_s);
    (new QVBoxLayout(grpBakiye))->addWidget(numBakiye = kutu(u"numBakiye"_s, grpBakiye));
    alt->addStretch(1);
    alt->addWidget(borc);
    alt->addWidget(alacak);
    alt->addWidget(grpBakiye);
    duzen->addLayout(alt);
    // Has to come last, since it writes to the model, the three boxes and the title of grpBakiye,
    // which must all exist by then.
    CariHareketTemizle();
}

// The balance is shown without its sign, so the title has to carry the side. With debit 1500 and
// credit 2000 the balance is -500: the box shows 500 and baslik() supplies the side. Setting one
// without the other would mislead the reader.
void CariHareketSayfasi::toplamGoster(const CariToplam &toplam)
{
    m_toplam = toplam;
    numBorcToplami->setText(para(toplam.borc));
    numAlacakToplami->setText(para(toplam.alacak));
    numBakiye->setText(para(toplam.gosterilen()));
    grpBakiye->setTitle(toplam.baslik());
}

// Loading no fields and no rows empties the grid, and a default CariToplam brings the boxes and
// m_toplam back to zero with it.
void CariHareketSayfasi::CariHareketTemizle()
{
    m_model->yukle({}, {});
    toplamGoster({});
}

void CariHareketSayfasi::btnCariHesapClick()
{
    // Declared first, so the waiting window covers the read as well as the filling of the grid.
    Bekleme bekle;
    const CariHareketler h = CariHesap::Oku(m_baglanti, m_kullanici.CariKodu);
    // A customer without movements clears the page, so nothing of the previous customer stays
    // behind. It also guarantees at least one row for the rowCount() - 1 below.
    if (h.bosMu()) {
        CariHareketTemizle();
        return;
    }
    m_model->yukle(h.alanlar, h.satirlar);
    // Covers only the focus and the totals. If one of them fails, the message appears and the rows
    // already loaded stay in the grid; an error from Oku is not caught here.
    try {
        // The last movement focused, with the totals and the balance on its side.
        grdCarihareket->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0));
        grdCarihareket->scrollToBottom();
        toplamGoster(h.toplam);
    } catch (const std::exception &e) {
        UyariGoster(u"Hata : "_s + QString::fromUtf8(e.what()), 1);
    }
}

void CariHareketSayfasi::btnOncekiSeneClick()
{
    // Declared outside the block so that the document outlives the waiting window. The window is
    // closed at the end of the block, before the message or the preview opens.
    std::optional<BasiliBelge> belge;
    {
        Bekleme bekle;
        belge = CariHesap::OncekiSeneDokumu(m_baglanti, m_kullanici, m_ayarlar.FirmaUnvan);
    }
    // Empty when last year has no movements; an error while reading leaves as an exception and
    // does not end up here.
    if (!belge) {
        UyariGoster(u"Önceki seneden cari hareketi bulunmamaktadır."_s, 0);
        return;
    }
    TfrmBaskiOnizleme::Goster(*belge, this);
}

// Reads the statement anew from the database instead of printing the grid, so it works before the
// grid was ever filled.
void CariHareketSayfasi::btnCariHesapYazdirClick()
{
    CariHesap::CariHareketDokumuYazdir(m_baglanti, m_kullanici.CariKodu, m_ayarlar.FirmaUnvan, this);
}

void CariHareketSayfasi::btnYaslandirmaClick()
{
    YaslandirmaRaporu(m_baglanti, m_kullanici, m_ayarlar, m_kullanici.CariKodu, this);
}

// The text "Getir" in EBELGE marks a row that has an electronic document; for any other text the
// result is empty and the double click opens nothing. The base address is read from the database
// on each call and combined with the customer id of the settings and the row's UUID and TIP.
QString CariHareketSayfasi::eBelgeAdresi(int satir) const
{
    if (m_model->deger(satir, u"EBELGE"_s).toString() != u"Getir")
        return {};
    const BelgeAdresleri a = BelgeAdresleri::Oku(m_baglanti);
    return BelgeAdresleri::EBelgeAdresi(a.eBelge, m_ayarlar.MusteriID,
                                        m_model->deger(satir, u"UUID"_s).toString(),
                                        m_model->deger(satir, u"TIP"_s).toString());
}

// Uses the same "Getir" mark as eBelgeAdresi, but the complete address already stands in the row's
// KARGOHTML field. That field may be empty, which again means nothing to open.
QString CariHareketSayfasi::kargoAdresi(int satir) const
{
    if (m_model->deger(satir, u"KARGO"_s).toString() != u"Getir")
        return {};
    return m_model->deger(satir, u"KARGOHTML"_s).toString();
}

// Three outcomes by column: 8 opens the electronic document, 9 the shipment page, and 0 to 7 the
// invoice detail if the movement type allows it.
void CariHareketSayfasi::grdCarihareketViewCellDblClick(const QModelIndex &hucre)
{
    if (!hucre.isValid())
        return;
    const int satir = hucre.row();
    switch (hucre.column()) {
    case kEBelge:
        if (const QString adres = eBelgeAdresi(satir); !adres.isEmpty())
            BelgeAdresleri::Ac(adres);
        return;
    case kKargo:
        // An address from the database opens only as a web page (never a file or a program).
        if (const QString adres = kargoAdresi(satir); !adres.isEmpty())
            BelgeAdresleri::Ac(adres);
        return;
    default:
        break;
    }
    // Stops the identifier columns behind the two link columns, should one of them ever be made
    // visible.
    if (hucre.column() > kBakiye)
        return;
    // HAREKET_TURU has no column in the grid and is read from the loaded row by its field name, so
    // the procedure must keep returning it. Types other than B and C open no detail.
    const QString tur = m_model->deger(satir, u"HAREKET_TURU"_s).toString();
    if (tur != u"B" && tur != u"C")
        return;
    // The statement covers a single customer, so code and name come from the session and not from
    // the row. The date is cut to the start of its day: a movement stamped 14:30 is looked up with
    // 00:00.
    const FaturaDetay::Girdi girdi{m_model->deger(satir, u"BELGE_NO"_s).toString(), m_kullanici.CariKodu,
                                   m_model->deger(satir, u"TARIH"_s).toDate().startOfDay(),
                                   m_kullanici.Cariisim};
    TFrmFaturaDetay::Ac(m_baglanti, m_ayarlar, girdi, window());
}
