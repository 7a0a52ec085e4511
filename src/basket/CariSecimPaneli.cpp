/*
 * The list is filled in two stages, because the overdue column is costly. A filter button sets
 * m_filtre, and CariListeYukle rebuilds the rows with that column left as an invalid value, which
 * marks it as not yet read. Loading, scrolling, resizing and showing all go through gecikmeIste,
 * which merges them into one deferred GecikmeDoldur; that reads the marked rows in view with a
 * single query. Cells keep the raw value beside the displayed text, and the later steps work from
 * the raw one.
 */
#include "basket/CariSecimPaneli.h"

#include "basket/CariSecim.h"
#include "basket/SepetDeyimleri.h"
#include "config/TProperties.h"
#include "db/Sorgu.h"
#include "db/SqlDialect.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "ui/Araclar.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One column of the list: the field it is read from, its heading and its number pattern. An empty
// pattern shows the value as it came.
struct Kart
{
    QString alan;
    QString baslik;
    QString desen;
};

// The order here is the column order. CARI_KOD must stay first, because GecikmeDoldur and
// cvPersonsDblClick take the customer code from column 0, and GECIKME must stay at GecikmeKolonu.
const QList<Kart> &kartlar()
{
    static const QList<Kart> k = {{u"CARI_KOD"_s, u"Cari Kod"_s, {}},
                                  {u"CARI_ISIM"_s, u"Cari İsim"_s, {}},
                                  {u"Kosul_Kodu"_s, u"Koşul Kodu"_s, {}},
                                  {u"BAKIYE"_s, u"Bakiye"_s, u",0.00;-,0.00"_s},
                                  {u"GECIKME"_s, u"Vadesi Geçmiş"_s, u",0.00;-,0.00"_s}};
    return k;
}

// The column of the overdue amount, read for the rows in view only.
constexpr int GecikmeKolonu = 4;

void hucreDoldur(QStandardItem *h, const QVariant &d, const QString &desen)
{
    h->setData(desen.isEmpty() || !d.isValid() ? d : QVariant(BicimDeseni::bicimle(d.toDouble(), desen)),
               Qt::DisplayRole);
    h->setData(d, BicimRolleri::HamDeger);
    if (!desen.isEmpty())
        h->setData(desen, BicimRolleri::Desen);
}

} // namespace

// The widgets and the model get the panel as parent, so Qt deletes them with it and the public
// pointers need no cleanup of their own.
CariSecimPaneli::CariSecimPaneli(TOturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName(u"pnlCari"_s);
    btnTumCari = new QPushButton(u"Tümü"_s, this);
    btnTumCari->setObjectName(u"btnTumCari"_s);
    btnSepetCari = new QPushButton(u"Sepet"_s, this);
    btnSepetCari->setObjectName(u"btnSepetCari"_s);
    btnOnlineCari = new QPushButton(u"Online"_s, this);
    btnOnlineCari->setObjectName(u"btnOnlineCari"_s);
    edtSepetCari = new QLineEdit(this);
    edtSepetCari->setObjectName(u"edtSepetCari"_s);
    btnAraCari = new QPushButton(u"Ara"_s, this);
    btnAraCari->setObjectName(u"btnAraCari"_s);

    model = new QStandardItemModel(0, static_cast<int>(kartlar().size()), this);
    for (int i = 0; i < kartlar().size(); ++i) {
        model->setHeaderData(i, Qt::Horizontal, kartlar().at(i).baslik);
        // A second header role holds a column name built from the field, for example
        // "cvPersonsBAKIYE", independent of the visible heading.
        model->setHeaderData(i, Qt::Horizontal, u"cvPersons"_s + kartlar().at(i).alan,
                             BicimRolleri::KolonAdi);
    }
    cvPersons = new QTableView(this);
    cvPersons->setObjectName(u"cvPersons"_s);
    cvPersons->setModel(model);
    cvPersons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cvPersons->setSelectionBehavior(QAbstractItemView::SelectRows);
    cvPersons->setWordWrap(true);
    cvPersons->verticalHeader()->hide();

    auto *ust = new QHBoxLayout;
    ust->addWidget(btnTumCari);
    ust->addWidget(btnSepetCari);
    ust->addWidget(btnOnlineCari);
    auto *ara = new QHBoxLayout;
    ara->addWidget(edtSepetCari, 1);
    ara->addWidget(btnAraCari);
    auto *ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addLayout(ara);
    ana->addWidget(cvPersons, 1);

    connect(btnTumCari, &QPushButton::clicked, this, [this] { filtreSec(Filtre::Yok); });
    connect(btnSepetCari, &QPushButton::clicked, this, [this] { filtreSec(Filtre::Sepet); });
    connect(btnOnlineCari, &QPushButton::clicked, this, [this] { filtreSec(Filtre::Online); });
    connect(btnAraCari, &QPushButton::clicked, this, [this] {
        // With an empty box the click does nothing: the current filter and rows stay.
        if (!edtSepetCari->text().isEmpty())
            filtreSec(Filtre::Metin);
    });
    connect(cvPersons, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { cvPersonsDblClick(i.row()); });
    // Rows come into view by scrolling, by the panel growing and by its first show.
    connect(cvPersons->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { gecikmeIste(); });
    // The table's viewport receives its own resize and show events, so they are caught there and
    // not on the panel.
    cvPersons->viewport()->installEventFilter(this);
}

CariSecimPaneli::~CariSecimPaneli() = default;

// Builds the text line by line: the select, at most one filter condition, the representative's
// restrictions, then the sort clause, which has to stay last. The restrictions are inserted as SQL
// text, so each must be a complete condition that can follow the select.
RehberSorgusu CariSecimPaneli::CariListeSorgusu(Filtre filtre, const QString &metin, const SqlDialect &lehce,
                                                const QStringList &plasiyerKisit, const QString &veritabani)
{
    RehberSorgusu s;
    using namespace SepetDeyimleri;
    QStringList satirlar{CariListeSec.trimmed().toString()};
    if (filtre == Filtre::Sepet)
        satirlar.append(CariListeSepette.toString());
    if (filtre == Filtre::Metin) {
        satirlar.append(CariListeMetin.toString());
        s.degerler.append({u"ARA"_s, u"%"_s + TurkceKarakterCevir(metin) + u"%"_s});
    }
    if (filtre == Filtre::Online) {
        satirlar.append(lehce.onlineCustomerFilter());
        s.degerler.append({u"DBFILTER"_s, veritabani});
    }
    for (const QString &k : plasiyerKisit)
        satirlar.append(k);
    satirlar.append(CariListeSirala.toString());
    s.metin = satirlar.join(u'\n');
    return s;
}

// Makes one placeholder per customer: two codes give ":K0,:K1", bound as K0 and K1 beside VADE. An
// empty list would leave nothing between the two halves of the statement, hence the need for at
// least one.
RehberSorgusu CariSecimPaneli::CariGecikmeSorgusu(const QStringList &cariler, int vadeGun)
{
    RehberSorgusu s;
    QStringList yerler;
    s.degerler.append({u"VADE"_s, vadeGun});
    for (qsizetype i = 0; i < cariler.size(); ++i) {
        yerler.append(u":K"_s + QString::number(i));
        s.degerler.append({u"K"_s + QString::number(i), cariler.at(i)});
    }
    s.metin = SepetDeyimleri::CariGecikmeSec.trimmed().toString() + yerler.join(u',') +
              SepetDeyimleri::CariGecikmeSon.toString();
    return s;
}

void CariSecimPaneli::filtreSec(Filtre f)
{
    // Stored before loading, so later calls of CariListeYukle repeat the same filter.
    m_filtre = f;
    CariListeYukle();
}

void CariSecimPaneli::CariListeYukle()
{
    const TProperties &a = m_oturum.ayarlar();
    if (!a.SepetRehber_HizliCari)
        return;
    Baglanti &db = m_oturum.modul().dbSirket();
    // The search text is read at each refill, so a refresh under Filtre::Metin uses what the box
    // holds now, not what it held when the button was clicked.
    const RehberSorgusu s = CariListeSorgusu(m_filtre, edtSepetCari->text(), db.lehce(),
                                             m_oturum.kullanici().PlasiyerCariKisit, a.KDatabase);
    Sorgu q(db, SepetDeyimleri::CariListe, s.metin);
    s.bagla(q);
    // Emptied before the new rows arrive, so results of two filters do not mix.
    model->removeRows(0, model->rowCount());
    q.ac();
    for (; !q.sonMu(); q.sonraki()) {
        QList<QStandardItem *> satir;
        for (qsizetype i = 0; i < kartlar().size(); ++i) {
            const Kart &k = kartlar().at(i);
            auto *h = new QStandardItem;
            hucreDoldur(h, i == GecikmeKolonu ? QVariant() : q.deger(k.alan), k.desen);
            satir.append(h);
        }
        model->appendRow(satir);
    }
    // Asked for explicitly, because refilling need not move the scroll bar or resize the viewport.
    gecikmeIste();
}

void CariSecimPaneli::gecikmeIste()
{
    // A burst of scroll steps sets one timer only; requests made while it is pending are covered
    // by it.
    if (m_gecikmeIstendi)
        return;
    m_gecikmeIstendi = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the read, so a request raised during GecikmeDoldur schedules a new pass
        // and is not lost.
        m_gecikmeIstendi = false;
        GecikmeDoldur();
    });
}

bool CariSecimPaneli::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == cvPersons->viewport() && (olay->type() == QEvent::Resize || olay->type() == QEvent::Show))
        gecikmeIste();
    // The event is only observed; passing it on lets the table handle it as usual.
    return QWidget::eventFilter(nesne, olay);
}

void CariSecimPaneli::GecikmeDoldur()
{
    // A hidden table is skipped without loss, since its show event asks again.
    if (model->rowCount() == 0 || !cvPersons->isVisible())
        return;
    const int ilk = cvPersons->rowAt(0);
    if (ilk < 0)
        return;
    // rowAt gives -1 when the rows end above the bottom edge. With 3 rows in a tall viewport, son
    // becomes 2, the last row.
    int son = cvPersons->rowAt(cvPersons->viewport()->height() - 1);
    if (son < 0)
        son = model->rowCount() - 1;
    QStringList cariler;
    // Maps each requested code to its row, so the answers can arrive in any order.
    QHash<QString, int> satirlar;
    for (int r = ilk; r <= son; ++r) {
        // A valid raw value means the amount was already read, so scrolling back over a row costs
        // no query.
        if (model->item(r, GecikmeKolonu)->data(BicimRolleri::HamDeger).isValid())
            continue;
        const QString kod = model->item(r, 0)->data(BicimRolleri::HamDeger).toString();
        cariler.append(kod);
        satirlar.insert(kod, r);
    }
    if (cariler.isEmpty())
        return;
    const TProperties &a = m_oturum.ayarlar();
    Baglanti &db = m_oturum.modul().dbSirket();
    const RehberSorgusu s = CariGecikmeSorgusu(cariler, a.Vade_GecmisGun);
    Sorgu q(db, SepetDeyimleri::CariGecikme, s.metin);
    s.bagla(q);
    q.ac();
    const QString &desen = kartlar().at(GecikmeKolonu).desen;
    for (; !q.sonMu(); q.sonraki()) {
        const auto r = satirlar.constFind(q.deger(u"CARI_KOD"_s).toString());
        // A customer missing from the result keeps its invalid value and is asked for again on the
        // next pass.
        if (r != satirlar.cend())
            hucreDoldur(model->item(*r, GecikmeKolonu), q.deger(u"GECIKME"_s), desen);
    }
}

void CariSecimPaneli::cvPersonsDblClick(int satir)
{
    // A public slot can be given any number, so rows outside the model are ignored.
    if (satir < 0 || satir >= model->rowCount())
        return;
    m_oturum.MusteriYukle(model->index(satir, 0).data(BicimRolleri::HamDeger).toString(), 1);
    if (cariHareketTemizle)
        cariHareketTemizle();
    // Comes after MusteriYukle so that the warning concerns the customer just loaded.
    CariKilitUyarisi(m_oturum.kullanici());
}
