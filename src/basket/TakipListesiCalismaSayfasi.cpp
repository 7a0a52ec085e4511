/*
 * Adds two watch-list pages to the work area and runs the periodic check for arrivals. olustur
 * must come first, as it stores the area and session that the other methods use, then takes over
 * the timer and builds the pages; kaldir undoes this and may run repeatedly. From the login step
 * on, the timer calls Denetle, which shows the arrivals window when there are rows and announces a
 * changed basket. The customer's list reloads when its page comes to the front, when the customer
 * changes while it is in front, and after a deletion.
 */
#include "basket/TakipListesiCalismaSayfasi.h"

#include "basket/SiparisEkle.h"
#include "basket/TakipListesi.h"
#include "basket/TakipTablosu.h"
#include "basket/TfrmTakipListesi.h"
#include "basket/TfrmTakipListesiEkle.h"
#include "basket/TStokBilgi.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "ui/BicimRolleri.h"
#include "ui/ExcelAktarici.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// In milliseconds: 60,000 is the one minute by which a check is put off.
constexpr int kErteleme = 60'000;

// The same list sets up the table and fills it, which keeps headings and values in step. The stock
// code must stay first, since sepeteEkle reads the product from column 0.
const QList<TakipTablosu::Kolon> &listeKolonlari()
{
    static const QList<TakipTablosu::Kolon> k{
        {u"Stok Kodu"_s, u"stok_kodu"_s},
        {u"Stok Adı"_s, u"stok_adi"_s},
        {u"Marka"_s, u"marka"_s},
        {u"Üretici Kodu"_s, u"uretici_kodu"_s},
        {u"Miktar"_s, u"miktar"_s, u",0.00;-,0.00"_s},
        {u"Stok Durumu"_s, u"stok_durum"_s, {}, true},
    };
    return k;
}
// The widths set in kontrolSayfasiKur go by position: columns 1 and 3 are the customer's name and
// the product's name here, so a reordering must adjust them too.
const QList<TakipTablosu::Kolon> &kontrolKolonlari()
{
    static const QList<TakipTablosu::Kolon> k{
        {u"Cari Kod"_s, u"cari_kod"_s},
        {u"Cari İsim"_s, u"cari_isim"_s},
        {u"Stok Kodu"_s, u"stok_kodu"_s},
        {u"Stok Adı"_s, u"stok_adi"_s},
        {u"Üretici Kodu"_s, u"uretici_kodu"_s},
        {u"Plasiyer Kodu"_s, u"plasiyer_kodu"_s},
        {u"Kayıt Zamanı"_s, u"kayit_zamani"_s},
        {u"Marka"_s, u"marka"_s},
        {u"Stok Bakiye"_s, u"stok_bakiye"_s, u",0.;-,0."_s},
        {u"Liste Fiyatı"_s, u"liste_fiat"_s, u",0.00;-,0.00"_s},
        {u"Miktar"_s, u"miktar"_s, u",0.;-,0."_s},
    };
    return k;
}

// Enter on a line of the order page's list adds its product as a double click does; Delete is
// "Satır Sil".
class TusSuzgeci : public QObject
{
public:
    TusSuzgeci(QObject *ebeveyn, std::function<void(int)> ekle, std::function<void()> sil)
        : QObject(ebeveyn), m_ekle(std::move(ekle)), m_sil(std::move(sil))
    {}

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::KeyPress) {
            auto *izgara = qobject_cast<QTableWidget *>(nesne);
            const int tus = static_cast<QKeyEvent *>(olay)->key();
            // Without a current row, currentRow is -1 and Enter is left to the table. When a row
            // is there, returning true consumes the key, so the table does not handle it a second
            // time.
            if (izgara && (tus == Qt::Key_Return || tus == Qt::Key_Enter) && izgara->currentRow() >= 0) {
                m_ekle(izgara->currentRow());
                return true;
            }
            // Delete is consumed even when no row is selected; satirSil does its own check for
            // that.
            if (izgara && tus == Qt::Key_Delete) {
                m_sil();
                return true;
            }
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    std::function<void(int)> m_ekle;
    std::function<void()> m_sil;
};
} // namespace

TakipListesiCalismaSayfasi::TakipListesiCalismaSayfasi() = default;

// The connected lambdas capture this object, so they must be cut before it goes.
TakipListesiCalismaSayfasi::~TakipListesiCalismaSayfasi()
{
    kaldir();
}

// Starting with kaldir allows a second call without doubled pages or connections. The stock object
// is created once and survives later calls. The area and session are stored before the pages are
// built, because the builders read m_alan.
void TakipListesiCalismaSayfasi::olustur(CalismaAlani &alan, TOturum &oturum)
{
    kaldir();
    m_alan = &alan;
    m_oturum = &oturum;
    if (!m_stokBilgi)
        m_stokBilgi = std::make_unique<TStokBilgi>();
    setZamanlayici(&alan.denetim<QTimer>(u"tmrTakipListesi"_s));
    m_baglantilar.append(QObject::connect(&alan.denetim<QToolButton>(u"btnTakipDenetle"_s),
                                          &QToolButton::clicked, &alan, [this] { Denetle(); }));
    m_baglantilar.append(
        QObject::connect(&alan, &CalismaAlani::takipListesineEkleIstendi, &alan,
                         [this](const QString &kod, const QString &ad) { takibeEkle(kod, ad); }));
    listeSayfasiKur();
    kontrolSayfasiKur();
}

// Signals are cut before the pages go, so no handler runs on a half-removed state. The tables,
// menus and key filter are children of the pages and are deleted with them, which is why m_liste
// and m_kontrol are just set to null.
void TakipListesiCalismaSayfasi::kaldir()
{
    for (const auto &b : std::as_const(m_baglantilar))
        QObject::disconnect(b);
    m_baglantilar.clear();
    setZamanlayici(nullptr);
    delete m_listeSayfasi;
    delete m_kontrolSayfasi;
    m_liste = nullptr;
    m_kontrol = nullptr;
    m_oturum = nullptr;
    m_alan = nullptr;
}

// Passing null merely stops and releases the current timer.
void TakipListesiCalismaSayfasi::setZamanlayici(QTimer *zamanlayici)
{
    if (m_zamanlayici) {
        m_zamanlayici->stop();
        QObject::disconnect(m_zamanlayiciBaglantisi);
    }
    m_zamanlayici = zamanlayici;
    if (!m_zamanlayici)
        return;
    // The normal interval is remembered now because start(kErteleme) overwrites the timer's own.
    // With an interval of 3,600,000 ms, interval() would answer 60,000 after one postponement;
    // later starts therefore pass m_aralik.
    m_aralik = m_zamanlayici->interval();
    m_zamanlayiciBaglantisi = QObject::connect(m_zamanlayici, &QTimer::timeout, m_zamanlayici, [this] {
        // While another window is modal the check waits a minute rather than open over it.
        if (QApplication::activeModalWidget()) {
            m_zamanlayici->start(kErteleme);
            return;
        }
        // The timed check says nothing of its errors; the timer then stays off.
        try {
            Denetle();
        } catch (...) {
        }
    });
}

QTimer *TakipListesiCalismaSayfasi::zamanlayici() const
{
    return m_zamanlayici;
}

// Returns true in every case: for other steps, without a timer, and when the check fails, so a
// failed check does not stop the login steps.
bool TakipListesiCalismaSayfasi::uygula(BaslangicAdimi adim)
{
    if (adim != BaslangicAdimi::TakipListesi || !m_zamanlayici)
        return true;
    // On from the login for the session; told at the login as well as every hour after it. An
    // error of this first check leaves the timer off, as one of the timed check does.
    m_zamanlayici->start(m_aralik);
    try {
        Denetle();
    } catch (...) {
    }
    return true;
}

// Returns true just when the list was reloaded. A page in the background is left alone, as it
// loads itself when its tab is selected.
bool TakipListesiCalismaSayfasi::cariDegisti(bool)
{
    if (!m_alan || !m_listeSayfasi || !m_alan->ondeMi(m_listeSayfasi))
        return false;
    listeYukle();
    return true;
}

// The early return leaves a running timer running. Past that point the timer is stopped, and an
// exception while loading or showing the window skips the restart below.
void TakipListesiCalismaSayfasi::Denetle()
{
    if (!m_oturum || !m_oturum->GirisBasarili || m_oturum->kullanici().CariKodu.isEmpty())
        return;
    // The check never overlaps another: the timer is off while it runs and its window is open.
    if (m_zamanlayici)
        m_zamanlayici->stop();
    TfrmTakipListesi pencere(m_oturum->modul().dbSirket(), m_oturum->kullanici(), m_alan->pencere());
    // The window is shown only if loading found rows. As the restart follows the modal call, the
    // full interval counts from the closing of the window, not from its opening.
    if (pencere.yukle() > 0)
        ModalGoster(&pencere);
    if (m_zamanlayici)
        m_zamanlayici->start(m_aralik);
    // A changed basket is announced to the area first; the visible list is then reloaded, since
    // lines moved to the basket leave the watch list.
    if (!pencere.sepetDegisti())
        return;
    Q_EMIT m_alan->sepetDegisti();
    if (m_listeSayfasi && m_alan->ondeMi(m_listeSayfasi))
        listeYukle();
}

// An empty stock code is ignored, so the window does not open without a product.
void TakipListesiCalismaSayfasi::takibeEkle(const QString &stokKodu, const QString &stokAdi)
{
    if (!m_oturum || stokKodu.isEmpty())
        return;
    TfrmTakipListesiEkle::Goster(m_oturum->modul().dbSirket(), m_oturum->kullanici(), stokKodu, stokAdi,
                                 m_alan->pencere());
}

void TakipListesiCalismaSayfasi::listeSayfasiKur()
{
    auto &sekmeler = m_alan->denetim<QTabWidget>(u"pgSiparisListeleri"_s);
    m_listeSayfasi = new QWidget(&sekmeler);
    m_listeSayfasi->setObjectName(u"tab_stoktakibi"_s);
    m_liste = new QTableWidget(m_listeSayfasi);
    TakipTablosu::kur(m_liste, u"view_bakiye_takip"_s, listeKolonlari());
    m_liste->setColumnWidth(0, 100);
    m_liste->setColumnWidth(1, 260);
    auto *duzen = new QVBoxLayout(m_listeSayfasi);
    duzen->addWidget(m_liste);
    sekmeler.addTab(m_listeSayfasi, u"Takip Edilecek Stok Listesi"_s);

    auto *menu = new QMenu(m_liste);
    menu->setObjectName(u"ppTakipListesi"_s);
    QAction *sil = menu->addAction(u"Satır Sil"_s);
    sil->setObjectName(u"MenuItem1"_s);
    QObject::connect(sil, &QAction::triggered, m_liste,
                     [this] { m_alan->hataYakalayarak(m_liste, [this] { satirSil(); }); });
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the coordinates of the viewport, not of the whole table, so it is
    // mapped from there; otherwise the menu would be off by the size of the headers.
    QObject::connect(m_liste, &QWidget::customContextMenuRequested, m_liste,
                     [this, menu](const QPoint &yer) { menu->popup(m_liste->viewport()->mapToGlobal(yer)); });
    QObject::connect(m_liste, &QTableWidget::cellDoubleClicked, m_liste, [this](int satir, int) {
        m_alan->hataYakalayarak(m_liste, [this, satir] { sepeteEkle(satir); });
    });
    // The filter is a child of the table and is deleted with it. Enter ends in the same sepeteEkle
    // as a double click, and Delete in the same satirSil as the menu.
    m_liste->installEventFilter(new TusSuzgeci(
        m_liste,
        [this](int satir) { m_alan->hataYakalayarak(m_liste, [this, satir] { sepeteEkle(satir); }); },
        [this] { m_alan->hataYakalayarak(m_liste, [this] { satirSil(); }); }));
    // Connected after addTab, so the signal that adding a first tab emits does not load the list.
    // The login test keeps tab changes before a successful login from querying the database.
    QObject::connect(&sekmeler, &QTabWidget::currentChanged, m_listeSayfasi, [this, &sekmeler](int sekme) {
        if (sekmeler.widget(sekme) == m_listeSayfasi && m_oturum && m_oturum->GirisBasarili)
            m_alan->hataYakalayarak(m_liste, [this] { listeYukle(); });
    });
}

void TakipListesiCalismaSayfasi::kontrolSayfasiKur()
{
    auto &sekmeler = m_alan->denetim<QTabWidget>(u"pgcPlasiyer"_s);
    m_kontrolSayfasi = new QWidget(&sekmeler);
    m_kontrolSayfasi->setObjectName(u"tabTakipKontrol"_s);
    auto *yenile = new QPushButton(u"Yenile"_s, m_kontrolSayfasi);
    yenile->setObjectName(u"btnTakipListesiKontrol"_s);
    m_kontrol = new QTableWidget(m_kontrolSayfasi);
    TakipTablosu::kur(m_kontrol, u"grdTakipListesiKontrol"_s, kontrolKolonlari());
    m_kontrol->setColumnWidth(1, 200);
    m_kontrol->setColumnWidth(3, 220);
    auto *ust = new QHBoxLayout;
    ust->addWidget(yenile);
    ust->addStretch();
    auto *duzen = new QVBoxLayout(m_kontrolSayfasi);
    duzen->addLayout(ust);
    duzen->addWidget(m_kontrol);
    sekmeler.addTab(m_kontrolSayfasi, u"Takip Listesi Kontrol"_s);
    // This page has no automatic loading: its rows come when the button is pressed.
    QObject::connect(yenile, &QPushButton::clicked, m_kontrol,
                     [this] { m_alan->hataYakalayarak(m_kontrol, [this] { kontrolYukle(); }); });

    auto *menu = new QMenu(m_kontrol);
    menu->setObjectName(u"ppTakipListesiKontrol"_s);
    QAction *excel = menu->addAction(u"Excel'e Aktar"_s);
    excel->setObjectName(u"mnTakipKontrolExcel"_s);
    QObject::connect(excel, &QAction::triggered, m_kontrol, [this] { SaveToExcel(m_kontrol); });
    m_kontrol->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        m_kontrol, &QWidget::customContextMenuRequested, m_kontrol,
        [this, menu](const QPoint &yer) { menu->popup(m_kontrol->viewport()->mapToGlobal(yer)); });
}

// Without a customer the table is filled with an empty set instead of being left as it is, so the
// rows of the previous customer don't remain on screen.
void TakipListesiCalismaSayfasi::listeYukle()
{
    if (!m_oturum || !m_liste)
        return;
    const QString cari = m_oturum->kullanici().CariKodu;
    TakipTablosu::doldur(m_liste, listeKolonlari(),
                         cari.isEmpty() ? TakipListesi::Satirlar{}
                                        : TakipListesi::Liste(m_oturum->modul().dbSirket(), cari));
}

// An empty representative code is passed on as it is; Tum turns it into a null parameter.
void TakipListesiCalismaSayfasi::kontrolYukle()
{
    if (!m_oturum || !m_kontrol)
        return;
    TakipTablosu::doldur(
        m_kontrol, kontrolKolonlari(),
        TakipListesi::Tum(m_oturum->modul().dbSirket(), m_oturum->kullanici().CariPlasiyerKodu));
}

QTableWidget *TakipListesiCalismaSayfasi::listeIzgarasi() const
{
    return m_liste;
}

QTableWidget *TakipListesiCalismaSayfasi::kontrolIzgarasi() const
{
    return m_kontrol;
}

// Does nothing without a current row, and asks for confirmation before it reads the key.
void TakipListesiCalismaSayfasi::satirSil()
{
    if (!m_liste || m_liste->rowCount() == 0 || m_liste->currentRow() < 0)
        return;
    if (!OnaySor(u"Satır silinecek eminmisiniz..."_s))
        return;
    // The key is kept with the row's first cell as read.
    const int satir = m_liste->currentRow();
    const qint64 anahtar = m_liste->item(satir, 0)->data(TakipTablosu::AnahtarRol).toLongLong();
    TakipListesi::Sil(m_oturum->modul().dbSirket(), anahtar);
    listeYukle();
    // The selection stays at the same position, or moves to the new last row. Deleting row 4 of
    // five leaves four rows, and qMin(4, 3) selects row 3.
    if (m_liste->rowCount() > 0)
        m_liste->setCurrentCell(qMin(satir, m_liste->rowCount() - 1), 0);
}

// The row number is checked against the table as it is now, and the product code is the text of
// its first column. The basket change is announced only when SiparisEkle returns true.
void TakipListesiCalismaSayfasi::sepeteEkle(int satir)
{
    if (!m_liste || satir < 0 || satir >= m_liste->rowCount())
        return;
    const QString kod = m_liste->item(satir, 0)->text();
    if (SiparisEkle(*m_oturum, *m_stokBilgi, kod, u"liste"_s, m_alan->pencere(), m_alan->urunIzgarasi()))
        Q_EMIT m_alan->sepetDegisti();
}
