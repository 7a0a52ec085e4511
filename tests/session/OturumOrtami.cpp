/*
 * Gives the login tests a private database, a temporary program folder and the settings of one
 * installation, together with a widget tree that carries the object names session code looks up.
 * ayarlar turns a Kurulum into a TKurulum, writes the host and port enciphered with that
 * installation's key text, and returns the TProperties built from the same object. The program
 * folder is set process-wide, so one OturumOrtami can be in use at a time. deger and
 * oturumaBaglanir query the database on connections of their own, beside the one the program under
 * test opens.
 */
#include "OturumOrtami.h"

#include "config/AyarlarIni.h"
#include "config/ProgramKlasoru.h"
#include "config/Sifreleme.h"
#include "config/TKurulum.h"
#include "ui/TQivPanel.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace Qt::StringLiterals;

OturumOrtami::OturumOrtami() : m_db(std::make_unique<TestDatabase>())
{
    // Checked before the path is set: a constructor that throws gets no destructor call, so at
    // this point the process-wide folder must still be untouched.
    if (!m_klasor.isValid())
        throw std::runtime_error("no temporary folder");
    ProgramKlasoru::ayarla(m_klasor.path());
}

OturumOrtami::~OturumOrtami()
{
    ProgramKlasoru::ayarla(QString());
}

TProperties OturumOrtami::ayarlar(const Kurulum &k)
{
    KurulumDegerleri d;
    d.veritabaniKullanici = m_db->user();
    d.veritabaniSifresi = m_db->password();
    d.veritabaniAdi = m_db->name();
    d.lehce = KurulumDegerleri::Lehce::PostgreSql;
    d.surucu =
        k.surucu == u"QPSQL" ? KurulumDegerleri::QtSurucusu::QPSQL : KurulumDegerleri::QtSurucusu::QODBC;
    d.odbcSurucusu = u"PostgreSQL Unicode"_s;
    d.tls = k.tls;
    d.tlsKokSertifikasi = k.kokSertifikasi;
    if (d.tlsKokSertifikasi.isEmpty()) {
        d.tlsKokSertifikasi = u"refdb-ca.crt"_s;
        // QFile::copy does not overwrite and returns false for an existing target, so a second
        // call in the same folder has to skip the copy instead of throwing. dosyalariTemizle
        // leaves this file in place.
        const QString kopya = ProgramKlasoru::dosya(d.tlsKokSertifikasi);
        if (!QFile::exists(kopya) && !QFile::copy(m_db->caFile(), kopya))
            throw std::runtime_error("the CA certificate could not be copied");
    }
    d.programAnahtari = u"QIVTEST1234567890AB"_s;
    d.anahtarSabitleri.kontrolKelimesi = 0x5a17;
    d.anahtarSabitleri.sabitTarih = QDate(2021, 3, 14);
    d.anahtarSabitleri.karistirmaAnahtari = QByteArray::fromHex("0F1E2D3C4B5A69788796A5B4C3D2E1F0");
    d.qivHost = k.qivHost;
    d.ilkSifre = k.ilkSifre;
    d.mp = k.mp;
    d.terminalNo = k.terminalNo;
    d.musteri = k.musteri;
    const TKurulum kurulum = TKurulum::olustur(d);
    // Taken from the finished TKurulum, because the TProperties returned below is built from that
    // same object and must be able to decipher Host and Port.
    const QString anahtar = kurulum.anahtarMetni();
    const QString ini = AyarlarIni::dosyaYolu();
    AyarlarIni::IniYaz(ini, u"Connect"_s, u"Host"_s, AesMetinSifrele(m_db->host(), anahtar));
    // A port in k redirects only the program; m_db keeps its own, so deger still reaches the
    // database when a test sends the program to a closed port.
    AyarlarIni::IniYaz(ini, u"Connect"_s, u"Port"_s,
                       AesMetinSifrele(QString::number(k.port ? k.port : m_db->port()), anahtar));
    return TProperties(kurulum);
}

void OturumOrtami::dosyalariTemizle()
{
    QFile::remove(AyarlarIni::dosyaYolu());
    QDir(ProgramKlasoru::dosya(u"Media"_s)).removeRecursively();
}

QString OturumOrtami::deger(const QString &sql) const
{
    const QString ad = u"oturum_yonetici"_s;
    QString sonuc;
    {
        // The connection stays registered and open between calls. Passing false keeps Qt from
        // opening it on lookup, so a failed open is reported by the throw below.
        QSqlDatabase b = QSqlDatabase::contains(ad) ? QSqlDatabase::database(ad, false)
                                                    : QSqlDatabase::addDatabase(u"QPSQL"_s, ad);
        b.setHostName(m_db->socketDir());
        b.setPort(m_db->port());
        b.setUserName(u"postgres"_s);
        b.setDatabaseName(m_db->name());
        if (!b.isOpen() && !b.open())
            throw std::runtime_error(b.lastError().text().toStdString());
        QSqlQuery q(b);
        if (!q.exec(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
        // No row and an SQL NULL both give an empty text; a query that fails throws instead.
        if (q.next())
            sonuc = q.value(0).toString();
    }
    return sonuc;
}

int OturumOrtami::oturumaBaglanir(const QString &anahtar) const
{
    const QString ad = u"oturum_yeni_baglanti"_s;
    int sonuc = -1;
    {
        QSqlDatabase b = m_db->openPsql(ad);
        QSqlQuery q(b);
        q.prepare(u"SELECT sonuc FROM ap_oturumbagla(:anahtar)"_s);
        q.bindValue(u":anahtar"_s, anahtar);
        if (!q.exec())
            throw std::runtime_error(q.lastError().text().toStdString());
        if (q.next())
            sonuc = q.value(0).toInt();
        b.close();
    }
    // Qt requires that no QSqlDatabase or QSqlQuery of this connection is alive when it is
    // removed; the block above ends their lifetime.
    QSqlDatabase::removeDatabase(ad);
    return sonuc;
}

namespace {

template <typename T> T *adli(T *w, const QString &ad)
{
    w->setObjectName(ad);
    return w;
}

} // namespace

KucukAnaPencere::KucukAnaPencere() : pencere(std::make_unique<QWidget>())
{
    QWidget *ana = pencere.get();
    ana->setObjectName(u"frmListeMain"_s);

    auto *isim = adli(new TQivPanel(ana), u"pnlMusteriAdi"_s);
    adli(new QLabel(isim), u"lblMusteriAdi"_s);
    auto *cubuk = adli(new QStatusBar(ana), u"StBarMain"_s);
    for (int i = 0; i < 6; ++i)
        cubuk->addWidget(adli(new QLabel(cubuk), u"StBarMainPanel"_s + QString::number(i)));

    auto *finans = adli(new QWidget(ana), u"tabFinans"_s);
    auto *sekmeler = adli(new QTabWidget(finans), u"pgcFinans"_s);
    // Pages start without a parent; addTab moves them into the stack inside the tab widget, which
    // puts the tab widget two levels above its page. gorunur relies on that.
    sekmeler->addTab(adli(new QWidget, u"tabYaslandirmaHesap"_s), u"Yaşlandırma Hesaplama"_s);
    sekmeler->addTab(adli(new QWidget, u"tabCariHareket"_s), u"Cari Hareket"_s);
    sekmeler->addTab(adli(new QWidget, u"tabEvrakListesi"_s), u"Beklemedeki Evrak Listesi"_s);
    auto *pos = adli(new QTabWidget(ana), u"pgcSanalPos"_s);
    pos->addTab(adli(new QWidget, u"tabPos"_s), u"Sanal Pos İşlem"_s);
    auto *plasiyer = adli(new QTabWidget(ana), u"pgcPlasiyer"_s);
    plasiyer->addTab(adli(new QWidget, u"tabEnCokSatan"_s), u"En Çok Satan Ürünler"_s);
    plasiyer->addTab(adli(new QWidget, u"tabMarkaSatis"_s), u"Marka Satış Analizi"_s);

    for (const QString &ad : {u"btnYaslandirma"_s, u"btnSanalPos"_s, u"btnTaccat"_s, u"btnIade"_s,
                              u"btnPlasiyer"_s, u"btnSatisDestek"_s, u"btnGorunum"_s})
        adli(new QPushButton(ad, ana), ad)->hide();
    // Shown at design: the settings hide them.
    for (const QString &ad : {u"pnlFooter"_s, u"ledHaber"_s, u"pnlIskonto"_s, u"pnlDoviz"_s})
        adli(new QWidget(ana), ad);
    adli(new QLabel(ana), u"imgPOS"_s);
    adli(new QLabel(ana), u"pnlEuro"_s);
    adli(new QLabel(ana), u"pnlDolar"_s);
    adli(new QDateEdit(ana), u"dtSipBas"_s);
    auto *temsilci = adli(new QGroupBox(ana), u"grpTemsilci"_s);
    temsilci->hide();
    for (const QString &ad : {u"lblTemsilciAdi"_s, u"lblTemsilciCep"_s, u"lblTemsilciMail"_s})
        adli(new QLabel(temsilci), ad);
    auto *muadil = adli(new QAction(ana), u"mmMuadilleriniGoster"_s);
    ana->addAction(muadil);
    // The timers get an interval but are not started. Each timeout adds one to the property tik,
    // which tikSayisi reads.
    for (const QString &ad : {u"tmrFooter"_s, u"tmrBannerLeft"_s, u"tmrBannerRight"_s, u"tmrYuruyenYazi"_s,
                              u"tmrSiparisOnay"_s, u"TimerPos"_s}) {
        auto *t = adli(new QTimer(ana), ad);
        t->setInterval(1000);
        t->setProperty("tik", 0);
        QObject::connect(t, &QTimer::timeout, t,
                         [t] { t->setProperty("tik", t->property("tik").toInt() + 1); });
    }

    grdAramaView = adli(new QTableView(ana), u"grdAramaView"_s);
    model = new QStandardItemModel(0, 0, grdAramaView);
    const QStringList sutunlar{u"grdAramaViewResim"_s,      u"grdAramaViewmuadil"_s, u"grdAramaViewBakiye"_s,
                               u"grdAramaViewStokDurumu"_s, u"grdAramaViewIsk1"_s,   u"grdAramaViewIsk7"_s};
    // setHeaderData refuses a section beyond the column count, so the columns come first. The name
    // under UserRole stays fixed for lookups while the heading under DisplayRole may change:
    // grdAramaViewIsk1 is found at index 4 whatever its heading.
    model->setColumnCount(int(sutunlar.size()));
    for (int i = 0; i < sutunlar.size(); ++i) {
        model->setHeaderData(i, Qt::Horizontal, sutunlar[i], Qt::UserRole);
        model->setHeaderData(i, Qt::Horizontal, sutunlar[i], Qt::DisplayRole);
    }
    grdAramaView->setModel(model);
}

KucukAnaPencere::~KucukAnaPencere() = default;

QWidget *KucukAnaPencere::bul(const QString &ad) const
{
    return pencere->findChild<QWidget *>(ad);
}

QString KucukAnaPencere::metin(const QString &ad) const
{
    // A control that is not found gives a marker text, distinct from the empty text of a blank
    // label.
    if (auto *l = pencere->findChild<QLabel *>(ad))
        return l->text();
    if (auto *b = pencere->findChild<QPushButton *>(ad))
        return b->text();
    if (auto *p = pencere->findChild<TQivPanel *>(ad))
        return p->baslik();
    return u"<yok>"_s;
}

bool KucukAnaPencere::gorunur(const QString &ad) const
{
    if (auto *a = pencere->findChild<QAction *>(ad))
        return a->isVisible();
    QWidget *w = bul(ad);
    if (!w)
        return false;
    // A tab page is judged by its tab, because the stack hides each page but the current one.
    // tabCariHareket is the second page of pgcFinans, so isHidden would be true for it although
    // its tab shows.
    if (auto *t = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        return t->isTabVisible(t->indexOf(w));
    // isVisible would need the window itself on screen. isHidden is false for children of a window
    // not yet shown until hide is called on them.
    return !w->isHidden();
}

namespace {
int sutunSirasi(const QStandardItemModel *m, const QString &sutun)
{
    for (int i = 0; i < m->columnCount(); ++i)
        if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == sutun)
            return i;
    return -1;
}
} // namespace

bool KucukAnaPencere::sutunGorunur(const QString &sutun) const
{
    return !grdAramaView->isColumnHidden(sutunSirasi(model, sutun));
}

QString KucukAnaPencere::sutunBasligi(const QString &sutun) const
{
    return model->headerData(sutunSirasi(model, sutun), Qt::Horizontal, Qt::DisplayRole).toString();
}

int KucukAnaPencere::zamanlayiciAraligi(const QString &ad) const
{
    auto *t = pencere->findChild<QTimer *>(ad);
    // A stopped timer and a missing one both give -1; tikSayisi gives the count of a stopped timer
    // too.
    return t && t->isActive() ? t->interval() : -1;
}

int KucukAnaPencere::tikSayisi(const QString &ad) const
{
    auto *t = pencere->findChild<QTimer *>(ad);
    return t ? t->property("tik").toInt() : -1;
}
