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

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct Kart
{
    QString alan;
    QString baslik;
    QString desen;
};

const QList<Kart> &kartlar()
{
    static const QList<Kart> k = {{u"CARI_KOD"_s, u"Cari Kod"_s, {}},
                                  {u"CARI_ISIM"_s, u"Cari İsim"_s, {}},
                                  {u"Kosul_Kodu"_s, u"Koşul Kodu"_s, {}},
                                  {u"BAKIYE"_s, u"Bakiye"_s, u",0.00;-,0.00"_s},
                                  {u"GECIKME"_s, u"Vadesi Geçmiş"_s, u",0.00;-,0.00"_s}};
    return k;
}

} // namespace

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
        if (!edtSepetCari->text().isEmpty())
            filtreSec(Filtre::Metin);
    });
    connect(cvPersons, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { cvPersonsDblClick(i.row()); });
}

CariSecimPaneli::~CariSecimPaneli() = default;

RehberSorgusu CariSecimPaneli::CariListeSorgusu(Filtre filtre, const QString &metin, const SqlDialect &lehce,
                                                const QStringList &plasiyerKisit, const QString &veritabani,
                                                int vadeGun)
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
    s.degerler.prepend({u"VADE"_s, vadeGun});
    s.metin = satirlar.join(u'\n');
    return s;
}

void CariSecimPaneli::filtreSec(Filtre f)
{
    m_filtre = f;
    CariListeYukle();
}

void CariSecimPaneli::CariListeYukle()
{
    const TProperties &a = m_oturum.ayarlar();
    if (!a.SepetRehber_HizliCari)
        return;
    Baglanti &db = m_oturum.modul().dbSirket();
    const RehberSorgusu s =
        CariListeSorgusu(m_filtre, edtSepetCari->text(), db.lehce(), m_oturum.kullanici().PlasiyerCariKisit,
                         a.KDatabase, a.Vade_GecmisGun);
    Sorgu q(db, SepetDeyimleri::CariListe, s.metin);
    s.bagla(q);
    model->removeRows(0, model->rowCount());
    q.ac();
    for (; !q.sonMu(); q.sonraki()) {
        QList<QStandardItem *> satir;
        for (const Kart &k : kartlar()) {
            auto *h = new QStandardItem;
            const QVariant d = q.deger(k.alan);
            h->setData(k.desen.isEmpty() ? d : QVariant(BicimDeseni::bicimle(d.toDouble(), k.desen)),
                       Qt::DisplayRole);
            h->setData(d, BicimRolleri::HamDeger);
            if (!k.desen.isEmpty())
                h->setData(k.desen, BicimRolleri::Desen);
            satir.append(h);
        }
        model->appendRow(satir);
    }
}

void CariSecimPaneli::cvPersonsDblClick(int satir)
{
    if (satir < 0 || satir >= model->rowCount())
        return;
    m_oturum.MusteriYukle(model->index(satir, 0).data(BicimRolleri::HamDeger).toString(), 1);
    if (cariHareketTemizle)
        cariHareketTemizle();
    CariKilitUyarisi(m_oturum.kullanici());
}
