/*
 * Builds the controls of a report page from its definition and turns the user's actions into a
 * database run or a signal. The constructor creates just the controls the definition asks for, so
 * pointers such as dtBaslangic, gunKutusu, lblToplam and excelAktar stay null on pages without
 * them. setOturum() has to come before getir() can do anything; getir() then collects the
 * parameters, runs the statement, fills the model and refreshes the sums. Double clicks and Enter
 * take separate paths, which both read the model's row by field name.
 */
#include "catalogue/StokRaporSayfasi.h"

#include "catalogue/StokRaporModeli.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"
#include "ui/BicimDeseni.h"
#include "ui/EnterTusu.h"
#include "ui/ExcelAktarici.h"
#include "ui/IzgaraSigdirici.h"
#include "ui/Mesajlar.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A date box in its group box, with a button that sets it to today.
QGroupBox *tarihKutusu(const QString &baslik, QDateEdit *&tarih, const QString &ad, QPushButton *&bugun,
                       const QString &bugunAdi, QWidget *ust)
{
    auto *g = new QGroupBox(baslik, ust);
    auto *h = new QHBoxLayout(g);
    h->setContentsMargins(6, 2, 6, 4);
    tarih = new QDateEdit(QDate::currentDate(), g);
    tarih->setObjectName(ad);
    tarih->setCalendarPopup(true);
    tarih->setDisplayFormat(u"dd.MM.yyyy"_s);
    bugun = new QPushButton(u"Bugün"_s, g);
    bugun->setObjectName(bugunAdi);
    // The slot keeps its own copy of the pointer, independent of the reference parameter. The box
    // is also the connection's context, so the connection goes when the box does.
    QDateEdit *t = tarih;
    QObject::connect(bugun, &QPushButton::clicked, t, [t] { t->setDate(QDate::currentDate()); });
    h->addWidget(tarih, 1);
    h->addWidget(bugun);
    return g;
}

} // namespace

// m_tanim is a reference, not a copy: the definition must live as long as the page, as those in
// StokRaporTanimi::hepsi() do.
StokRaporSayfasi::StokRaporSayfasi(const StokRaporTanimi &tanim, QWidget *parent)
    : QWidget(parent), m_tanim(tanim)
{
    setObjectName(tanim.sekme);
    setWindowTitle(tanim.baslik);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);

    auto *ust = new QHBoxLayout;
    if (tanim.parametre == RaporParametresi::CariTarih) {
        ust->addWidget(tarihKutusu(u"Başlangıç Tarihi"_s, dtBaslangic, u"dtBaslangic"_s, btnBaslangicBugun,
                                   u"btnBaslangicBugun"_s, this));
        ust->addWidget(
            tarihKutusu(u"Bitiş Tarihi"_s, dtBitis, u"dtBitis"_s, btnBitisBugun, u"btnBitisBugun"_s, this));
    } else if (tanim.parametre == RaporParametresi::CariGun) {
        auto *etiket = new QLabel(tanim.gunBasligi, this);
        gunKutusu = new QSpinBox(this);
        gunKutusu->setObjectName(tanim.gunKutusu);
        // Set before the value: a new QSpinBox holds 0 to 99 and would cut a larger default to 99.
        gunKutusu->setRange(1, 3650);
        gunKutusu->setValue(tanim.gunVarsayilan);
        etiket->setBuddy(gunKutusu);
        ust->addWidget(etiket);
        ust->addWidget(gunKutusu);
    }
    dugme = new QPushButton(tanim.dugmeBasligi, this);
    dugme->setObjectName(tanim.dugme);
    dugme->setMinimumSize(90, 36);
    ust->addWidget(dugme, 0, Qt::AlignBottom);
    ust->addStretch(1);
    duzen->addLayout(ust);

    m_model = new StokRaporModeli(tanim.kolonlar, this);
    m_izgara = new QTableView(this);
    m_izgara->setObjectName(tanim.izgara);
    // The model comes before the widths and hidden columns below, since the header has no sections
    // to set until it is there.
    m_izgara->setModel(m_model);
    m_izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_izgara->setSelectionMode(QAbstractItemView::SingleSelection);
    m_izgara->setAlternatingRowColors(true);
    m_izgara->setWordWrap(false);
    m_izgara->setSortingEnabled(true);
    m_izgara->horizontalHeader()->setSectionsMovable(false);
    m_izgara->horizontalHeader()->setFixedHeight(35);
    m_izgara->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    // Switching sorting on above also shows the sort arrow, so hiding it has to come later.
    m_izgara->horizontalHeader()->setSortIndicatorShown(false);
    // The row indicator of the design.
    m_izgara->verticalHeader()->setFixedWidth(20);
    m_izgara->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_izgara->verticalHeader()->setDefaultSectionSize(m_izgara->fontMetrics().height() + 6);
    for (int i = 0; i < tanim.kolonlar.size(); ++i) {
        m_izgara->setColumnWidth(i, tanim.kolonlar[i].genislik);
        m_izgara->setColumnHidden(i, !tanim.kolonlar[i].gorunur);
    }
    IzgaraSigdirici::kur(m_izgara);
    m_izgara->installEventFilter(this);
    connect(m_izgara, &QTableView::doubleClicked, this, &StokRaporSayfasi::hucreCiftTiklandi);
    duzen->addWidget(m_izgara, 1);

    if (!tanim.toplamlar.isEmpty()) {
        lblToplam = new QLabel(this);
        lblToplam->setObjectName(tanim.izgara + u"Toplam"_s);
        lblToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        duzen->addWidget(lblToplam);
        toplamYaz();
    }

    if (!tanim.menu.isEmpty()) {
        menu = new QMenu(this);
        excelAktar = menu->addAction(u"Excel'e Aktar"_s);
        excelAktar->setObjectName(tanim.menu);
        // Shown to representatives by the session.
        excelAktar->setVisible(!tanim.menuPlasiyerlere);
        connect(excelAktar, &QAction::triggered, this, [this] { SaveToExcel(m_izgara); });
        m_izgara->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_izgara, &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
            // A menu with no item shown is no menu.
            if (excelAktar->isVisible())
                menu->popup(m_izgara->viewport()->mapToGlobal(yer));
        });
    }
    connect(dugme, &QPushButton::clicked, this, [this] { getir(); });
}

StokRaporSayfasi::~StokRaporSayfasi() = default;

void StokRaporSayfasi::setOturum(Baglanti &baglanti, const TProgramUser &kullanici,
                                 std::function<bool()> girisBasarili)
{
    m_baglanti = &baglanti;
    m_kullanici = &kullanici;
    m_girisBasarili = std::move(girisBasarili);
    m_model->setOturum({&baglanti, &kullanici});
}

void StokRaporSayfasi::setMuadilVarYok(bool ayri)
{
    m_model->setMuadilVarYok(ayri);
}

bool StokRaporSayfasi::getir()
{
    if (!m_baglanti || !m_kullanici)
        return false;
    // A page that needs a login also stops when no check was supplied; calling an empty
    // std::function would throw.
    if (m_tanim.girisGerekli && !(m_girisBasarili && m_girisBasarili()))
        return false;
    QList<QPair<QString, QVariant>> p;
    switch (m_tanim.parametre) {
    case RaporParametresi::Yok:
        break;
    case RaporParametresi::Cari:
        p = {{u"CARIKOD"_s, m_kullanici->CariKodu}};
        break;
    case RaporParametresi::CariTarih:
        // The limit is the distance between the two days: 1 to 11 March is 10 and runs, 1 to 12
        // March is 11 and is refused with the message.
        if (dtBaslangic->date().daysTo(dtBitis->date()) > 10) {
            UyariGoster(u"En Fazla 10 Gün aralık sorgulayabilirsiniz..."_s, 1);
            return false;
        }
        p = {{u"CARIKOD"_s, m_kullanici->CariKodu},
             {u"ILK"_s, QDateTime(dtBaslangic->date(), QTime(0, 0))},
             {u"SON"_s, QDateTime(dtBitis->date(), QTime(0, 0))}};
        break;
    case RaporParametresi::CariGun:
        p = {{u"CARIKOD"_s, m_kullanici->CariKodu}, {u"DAY"_s, gunKutusu->value()}};
        break;
    }
    Sorgu q(*m_baglanti, *m_tanim.deyim);
    // Picks the bagla() overload by the type held in the QVariant: dates stay dates, the day count
    // stays an int, and the rest, such as CARIKOD, goes as text. A parameter of a new type would
    // be bound as text too unless it gets a branch here.
    for (const auto &[ad, deger] : std::as_const(p)) {
        if (deger.metaType().id() == QMetaType::QDateTime)
            q.bagla(ad, deger.toDateTime());
        else if (deger.metaType().id() == QMetaType::Int)
            q.bagla(ad, deger.toInt());
        else
            q.bagla(ad, deger.toString());
    }
    // The stored parameters and the model change only after this call: if it throws, the page
    // still shows the last result together with the values that belong to it.
    q.ac();
    m_sonParametreler = p;
    m_model->yukle(q);
    // Product lists begin with the picture column, so the focus goes to column 1, the stock code.
    // With a current row set, Enter works at once.
    if (m_model->rowCount() > 0)
        m_izgara->setCurrentIndex(m_model->index(0, m_tanim.urunListesi ? 1 : 0));
    toplamYaz();
    return true;
}

void StokRaporSayfasi::toplamYaz()
{
    if (!lblToplam)
        return;
    QStringList parcalar;
    for (const RaporToplami &t : m_tanim.toplamlar) {
        QString baslik;
        // The caption is found by an exact match of the field name, while toplam() ignores case: a
        // sum spelled differently from its column would show its figure without a caption.
        for (const SonucKolonu &k : m_tanim.kolonlar)
            if (k.alan == t.alan)
                baslik = k.baslik;
        parcalar << u"%1: %2"_s.arg(baslik, BicimDeseni::bicimle(m_model->toplam(t.alan), t.desen));
    }
    lblToplam->setText(parcalar.join(u"    "_s));
}

void StokRaporSayfasi::hucreCiftTiklandi(const QModelIndex &hucre)
{
    if (m_tanim.irsaliyeyeGit) {
        // The list is read again after the window, and also when it had no row to open.
        const QModelIndex odak = m_izgara->currentIndex();
        if (m_model->acikMi() && m_model->rowCount() > 0 && odak.isValid())
            Q_EMIT irsaliyeIstendi(m_model->deger(odak.row(), u"cari_kod"_s).toString());
        // Runs as soon as the signal returns, so the receiver must hold the call until its window
        // is closed for the new list to show what was done there.
        getir();
        return;
    }
    if (!m_tanim.urunListesi || !hucre.isValid())
        return;
    const int satir = hucre.row();
    const SonucKolonu &k = m_tanim.kolonlar.at(hucre.column());
    const QString stokKodu = m_model->deger(satir, u"stok_kodu"_s).toString();
    if (k.tur == HucreTuru::ResimSimgesi) {
        // Values other than "1" end here, so a double click on a cell without a picture does not
        // fall through to urunSecildi().
        if (m_model->deger(satir, u"IMG"_s).toString().trimmed() != u"1")
            return;
        QStringList kodlar, adlar;
        if (m_tanim.resimListesi)
            for (int i = 0; i < m_model->rowCount(); ++i) {
                kodlar << m_model->deger(i, u"stok_kodu"_s).toString();
                adlar << m_model->deger(i, u"stok_adi"_s).toString();
            }
        Q_EMIT resimIstendi(stokKodu, m_model->deger(satir, u"stok_adi"_s).toString(), kodlar, adlar);
        return;
    }
    if (k.tur == HucreTuru::Muadil) {
        // muadil_kod is read straight from the result, as no column shows it. With muadil at 0 the
        // double click ends without a signal.
        if (m_model->deger(satir, u"muadil"_s).toInt() > 0)
            Q_EMIT muadilIstendi(m_model->deger(satir, u"muadil_kod"_s).toInt());
        return;
    }
    Q_EMIT urunSecildi(stokKodu);
}

// Enter differs from a double click: it picks the product whichever column has the focus, picture
// and equivalents included. On a product list the key is taken even when there are no rows, so the
// grid does not handle it; on other pages it passes through.
bool StokRaporSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    // The type test must stay ahead of the cast, which is valid only once the event is known to be
    // a key event.
    if (nesne == m_izgara && olay->type() == QEvent::KeyPress && m_tanim.urunListesi &&
        EnterTusuMu(static_cast<QKeyEvent *>(olay))) {
        // Enter is taken by the grid: on a filled list it adds the focused row's product.
        const QModelIndex odak = m_izgara->currentIndex();
        if (m_model->rowCount() > 0 && odak.isValid())
            Q_EMIT urunSecildi(m_model->deger(odak.row(), u"stok_kodu"_s).toString());
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}
