// The result grid as a real widget on the offscreen platform: row and cell styles, the icons and
// hints of the coded columns, the list-price hint, double-click, Enter and copy, the catalogue
// view, and the grid filled from the reference database's ap_Liste (through QPSQL and QODBC),
// with the order summaries, the stock note and the supplier note looked up when the hint is
// asked for, and a result of 10,000 rows.
#include "catalogue/SonucLejanti.h"
#include "config/QivHata.h"
#include "config/TKurulum.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "session/AdliNesneler.h"
#include "session/EkranAyarla.h"
#include "session/TProgramUser.h"
#include "shared/IzgaraKodlari.h"
#include "shared/IzgaraSimgeleri.h"
#include "shared/SonucIpuclari.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "shared/SonucStilleri.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"
#include "ui/GorunumYukle.h"
#include "ui/TQivPanel.h"

#include <memory>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A result made by hand, with the fields the grid reads.
class ElSonucu : public SonucKumesi
{
public:
    // Builds the record and the rows from the same alanlar list, so a value and its field share an
    // index. A key of the map that alanlar does not name is dropped, which lets a test take a
    // field out of the result: with RENK1 missing from alanlar, the RENK1 that urun() puts into
    // each map never reaches the grid.
    ElSonucu(const QStringList &alanlar, const QList<QVariantMap> &satirlar)
    {
        QSqlRecord kayit;
        // The fields are all declared as text, while the values below keep the type they have in
        // the map: a double stays a double and a byte array stays a byte array.
        for (const QString &a : alanlar)
            kayit.append(QSqlField(a, QMetaType(QMetaType::QString)));
        QList<QList<QVariant>> degerler;
        for (const QVariantMap &s : satirlar) {
            QList<QVariant> satir;
            // A field the map lacks gives an invalid QVariant here, which is neither a zero nor
            // the typed null of bos().
            for (const QString &a : alanlar)
                satir << s.value(a);
            degerler << satir;
        }
        // Hands over the finished record and rows in one go, so both must be complete and in the
        // same column order by now.
        devral(kayit, degerler);
    }
};

// The spelling counts, capitals included: the maps of the tests are looked up by these exact
// names. A test that wrote "oran5" for "ORAN5" would get no error, only an invalid value in that
// column.
const QStringList kAlanlar{u"stok_kodu"_s,    u"stok_adi"_s,      u"STOKNOT"_s,      u"STOKICON"_s,
                           u"muadil"_s,       u"muadil_kod"_s,    u"tamamlayici"_s,  u"stok_durum"_s,
                           u"stok_durum1"_s,  u"stok_durum2"_s,   u"TSTOKDURUM"_s,   u"stok_bakiye"_s,
                           u"stok_bakiye1"_s, u"stok_bakiye2"_s,  u"stok_bakiye3"_s, u"KAMPANYA"_s,
                           u"LISTE_FIAT"_s,   u"oran1"_s,         u"oran2"_s,        u"oran3"_s,
                           u"oran4"_s,        u"ORAN5"_s,         u"ORAN6"_s,        u"ORAN7"_s,
                           u"netmaliyet"_s,   u"KDVNETMALIYET"_s, u"sizin_fiat"_s,   u"RENK1"_s,
                           u"RENK2"_s,        u"IMG"_s,           u"STOK_IMG"_s};

QVariantMap urun(const QString &kod, QVariantMap ek = {})
{
    // The four flags start at 0, so a plain product has no campaign, no row colour and no picture.
    // The other fields are absent and reach the grid as invalid values unless the test gives them.
    QVariantMap s{{u"stok_kodu"_s, kod}, {u"stok_adi"_s, u"ÜRÜN "_s + kod},
                  {u"KAMPANYA"_s, 0},    {u"RENK1"_s, 0},
                  {u"RENK2"_s, 0},       {u"IMG"_s, 0}};
    // insert() replaces a key that is already there, so the caller's value wins over the default:
    // {KAMPANYA: 2} turns the 0 above into 2 and leaves RENK1, RENK2 and IMG at 0.
    for (auto it = ek.cbegin(); it != ek.cend(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

QVariant bos()
{
    return QVariant(QMetaType(QMetaType::Double));
}

// Products of the test's own (the made-up word KORVEL) with stock, notes, supplier stock and
// open ERP order lines (customer orders of SNCCARI and of B0002, who is not SNCPLS's); the customer
// SNCCARI and his representative SNCPLS, restricted to his own customers: the order hint still sums
// every customer's lines.
const auto kFikstur = uR"SQL(
INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) VALUES ('SNCCARI', 'KORVEL OTO', 'SNCPLS');
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_adi, plasiyer_kodu, kullanici_tipi, plskisit)
VALUES ('SNCPLS', 'KORVEL PLASİYER', 'SNCPLS', 1, 'and PLASIYER_KODU=''SNCPLS''');
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, satis_fiat1, doviz_tipi, kdv_orani) VALUES
    ('SNC-0001', 'FREN BALATASI KORVEL', 'SNCMARKA', 1000, 0, 20),
    ('SNC-0002', 'AMORTİSÖR KORVEL', 'SNCMARKA', 250.5, 0, 20);
INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik, asgari_stok, yoldaki_mik, malkabul_mik, temin_tipi)
SELECT 'SNC-0001', d.depo_kodu, 70, 20, 5, 0, 0, '' FROM tb_depo d WHERE d.sira = 0;
INSERT INTO tblstokbil (stok_kodu, bilgi) VALUES ('SNC-0001', 'Çift taraflı değiştiriniz.');
INSERT INTO tb_tedarikcistok (stok_kodu, miktar, temin_suresi, aciklama) VALUES ('SNC-0001', 40, 3, 'Aynı gün sevk');
INSERT INTO tblsipatra (stok_kodu, sthar_gckod, sthar_htur, sube_kodu, sthar_tarih, sthar_gcmik, firma_dovtut, c_yedek6,
                        sthar_carikod) VALUES
    ('SNC-0001', 'G', 'H', 0, '2024-03-05 10:30:00', 10, 3, NULL, ''),
    ('SNC-0001', 'G', 'H', 0, '2024-01-02 00:00:00', 5, 5, NULL, ''),
    ('SNC-0001', 'G', 'H', 1, '2024-06-01 00:00:00', 4, 0, NULL, ''),
    ('SNC-0001', 'G', 'K', 0, '2024-07-01 00:00:00', 4, 0, NULL, ''),
    ('SNC-0001', 'G', 'H', 0, '2024-08-01 00:00:00', 4, 0, 'P', ''),
    ('SNC-0001', 'C', 'H', 0, '2024-02-02 00:00:00', 5, 2, NULL, 'SNCCARI'),
    ('SNC-0001', 'C', 'H', 0, '2024-02-03 00:00:00', 10, 0, NULL, 'B0002');
)SQL"_s;

// The statement names 14 parameters, and aramaBagla binds each of them by name. A parameter added
// here needs its bagla() call there.
QString aramaDeyimi()
{
    return u"EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
           u":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"_s;
}

// Binds 14 names: the text, nine text filters in the loop, the customer and three flags. Only the
// text and the customer vary between the tests; the nine filters get an empty QString. Call it
// after the Sorgu is made from aramaDeyimi() and before ac().
void aramaBagla(Sorgu &q, const QString &metin, const QString &cari)
{
    q.bagla(u"METIN"_s, metin);
    for (const QString &ad : {u"MARKA"_s, u"ANAGRUP"_s, u"ALTGRUP1"_s, u"ALTGRUP2"_s, u"ARACMARKA"_s,
                              u"ARACMODEL"_s, u"MUADIL"_s, u"TAMAMLAYICI"_s, u"STOKDURUM"_s})
        q.bagla(ad, QString());
    q.bagla(u"CARIKOD"_s, cari);
    q.bagla(u"KMP"_s, false);
    q.bagla(u"YENI"_s, false);
    q.bagla(u"ISPLASIYER"_s, true);
}

// The grid in a window of its own, with the legend beside it (the "3ARA" hint reads its label).
struct Pencere
{
    // Owns the grid and the legend, which are created with it as parent. They go when the Pencere
    // leaves the test's scope, so the two raw pointers must not be deleted.
    QWidget kok;
    SonucIzgarasi *izgara = nullptr;
    SonucLejanti *lejant = nullptr;

    Pencere()
    {
        auto *d = new QVBoxLayout(&kok);
        lejant = new SonucLejanti(&kok);
        // The grid has to share a root with the legend: the tests give &kok to MetinAyarla,
        // SutunGorunurlugu and EkranAyarla, which find labels, columns and panels by name below
        // it.
        izgara = new SonucIzgarasi(&kok);
        d->addWidget(lejant);
        d->addWidget(izgara);
        kok.resize(1200, 600);
    }
    SonucModeli *model() const { return izgara->sonucModeli(); }
    // Finds the column by its name, so the tests do not depend on the column order. Ask for the
    // cell again after filling or sorting: a QModelIndex is only meant for use until the model
    // changes.
    QModelIndex hucre(int satir, const QString &kolon) const
    {
        return model()->index(satir, model()->kolonSirasi(kolon));
    }
};

// Both users work for the customer SNCCARI. A representative has "E" in Plasiyermi and his own
// code in the two user fields, a customer has "H" and no PlasiyerKodu. The codes are those of the
// fixture rows, and the user given to the grid should match the identity that kimlik() gave the
// connection.
TProgramUser kullanici(bool plasiyer)
{
    TProgramUser k;
    k.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
    k.KullaniciKodu = plasiyer ? u"SNCPLS"_s : u"SNCCARI"_s;
    k.PlasiyerKodu = plasiyer ? u"SNCPLS"_s : QString();
    k.CariKodu = u"SNCCARI"_s;
    k.TerninalNo = 1;
    return k;
}

// QIcon has no comparison, so icons are compared as images of one size and one format. Two null
// icons give two null images, which count as equal; check isNull() first where that matters, as
// simgeler does.
QImage resimOf(const QIcon &simge)
{
    return simge.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs the slots in the order they are declared, all on one database. onBinSatir changes
// the search limit and leaves 10,000 products behind, so it stands last; a test placed after it
// would search in that larger catalogue.
class TestSonuc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    // One recorder serves the whole class, so what it notes can come from an earlier test. A test
    // that reads it calls temizle() first, as adliKolonlarVeMenu does.
    KayitliYanitlayici m_yanit;

    // A connection speaking for the representative SNCPLS, or for the customer SNCCARI.
    std::unique_ptr<Baglanti> baglan(bool odbc, bool plasiyer = true) const
    {
        BaglantiAyarlari a = TestBaglantiAyarlari(*m_tdb, odbc, u"SNCCARI.t1.v1.0.0.1"_s);
        // Each call makes a new connection name from a UUID, so connections of different tests or
        // of the two drivers never share one.
        auto b = std::make_unique<Baglanti>(u"sonuc_"_s + QUuid::createUuid().toString(QUuid::Id128));
        b->ayarla(a);
        b->ac();
        // The identity is given to an open connection, so this has to follow ac().
        kimlik(*b, plasiyer);
        return b;
    }
    // Kept apart from baglan() so that a test can change the speaker of a connection already open:
    // veritabanindanDoldur starts as representative 'P'/SNCPLS and goes on as customer
    // 'C'/SNCCARI.
    void kimlik(Baglanti &b, bool plasiyer) const
    {
        TestOturumuAc(*m_tdb, b, plasiyer ? u'P' : u'C', plasiyer ? u"SNCPLS"_s : u"SNCCARI"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        // The fixture is loaded once, not before each test, so the tests that read it must leave
        // these rows as they are. ipucuHatalari, which renames functions, puts the names back for
        // that reason.
        m_tdb->execAdmin(kFikstur);
    }

    void satirStili_data()
    {
        QTest::addColumn<QVariantMap>("degerler");
        QTest::addColumn<int>("satir");
        // The style travels as an int because satirStili also uses it as the index into its array
        // of expected colours.
        QTest::addColumn<int>("stil");

        QTest::newRow("cift satir") << QVariantMap{} << 0 << int(SatirStili::Cizgili);
        QTest::newRow("tek satir") << QVariantMap{} << 1 << int(SatirStili::Cizgili);
        QTest::newRow("kampanya") << QVariantMap{{u"KAMPANYA"_s, 2}} << 0 << int(SatirStili::Kampanya);
        // This row and the two after it fix the order of precedence: RENK1 beats the campaign, and
        // RENK2 beats both.
        QTest::newRow("kampanya ve renk1")
            << QVariantMap{{u"KAMPANYA"_s, 1}, {u"RENK1"_s, 1}} << 1 << int(SatirStili::Renk1);
        QTest::newRow("uçü de") << QVariantMap{{u"KAMPANYA"_s, 1}, {u"RENK1"_s, 1}, {u"RENK2"_s, 1}} << 0
                                << int(SatirStili::Renk2);
        // The value 3 shows that the flag need not be exactly 1 to colour the row.
        QTest::newRow("yalniz renk2") << QVariantMap{{u"RENK2"_s, 3}} << 1 << int(SatirStili::Renk2);
    }
    void satirStili()
    {
        QFETCH(QVariantMap, degerler);
        QFETCH(int, satir);
        QFETCH(int, stil);

        // etkin() is the one set of styles shared by the process, so what is changed here would be
        // seen by every later test that draws a grid.
        IzgaraStilleri &s = IzgaraStilleri::etkin();
        // Puts the styles back in its destructor, because a failing QCOMPARE returns from the test
        // at once and would skip a restoring line at the end. The member s must stay declared
        // before onceki, whose initialiser copies through it, and the object must exist before the
        // first colour is changed.
        struct Geri
        {
            IzgaraStilleri &s;
            IzgaraStilleri onceki = s;
            ~Geri() { s = onceki; }
        } geri{s};
        s.IlkSatir.renk = QColor(0xF0, 0xF0, 0xF0);
        s.IkinciSatir.renk = QColor(0xE5, 0xE5, 0xE5);
        s.StyleKampanya.renk = QColor(0xFF, 0xFF, 0xB9);
        s.MaliyetSatiri.renk = QColor(0xFF, 0xA9, 0x53);
        // The two row colours belong to the grid and not to the styles, so they go in through
        // setSatirRenkleri below and need no restoring.
        const QColor renk1(200, 10, 10), renk2(10, 10, 200);

        Pencere p;
        p.izgara->setSatirRenkleri(renk1, renk2);
        // Both rows carry the same flags, so for a plain row only its position can decide the
        // colour: row 0 gets IlkSatir, row 1 gets IkinciSatir.
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s, degerler), urun(u"B"_s, degerler)}));
        QCOMPARE(int(SonucStilleri::satirStili(*p.model(), satir)), stil);

        // In the order of the SatirStili numbers: striped, campaign, RENK1, RENK2. A new style in
        // the enum needs its colour at the same place here. For a plain row 1 the first entry is
        // 0xE5E5E5, for a plain row 0 it is 0xF0F0F0.
        const QColor beklenen[] = {satir % 2 ? s.IkinciSatir.renk : s.IlkSatir.renk, s.StyleKampanya.renk,
                                   renk1, renk2};
        QCOMPARE(p.hucre(satir, u"grdAramaViewstokkodu"_s).data(Qt::BackgroundRole).value<QColor>(),
                 beklenen[stil]);
        // The cost column keeps its bold face under every row style; its colour only on plain rows.
        const QModelIndex maliyet = p.hucre(satir, u"grdAramaViewKDVDahilMaliyet"_s);
        QVERIFY(maliyet.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(maliyet.data(Qt::BackgroundRole).value<QColor>(),
                 stil == int(SatirStili::Cizgili) ? s.MaliyetSatiri.renk : beklenen[stil]);
    }

    void satirStiliEksikAlan()
    {
        // A result without RENK1 ends the evaluation after the campaign rule; RENK2 is not read.
        Pencere p;
        // urun() still sets RENK1 to 0, but ElSonucu only takes over the fields in this list, so
        // the result has no such field at all. With the field present, RENK2 = 1 would have made
        // the row Renk2.
        QStringList alanlar = kAlanlar;
        alanlar.removeAll(u"RENK1"_s);
        p.izgara->doldur(ElSonucu(alanlar, {urun(u"A"_s, {{u"KAMPANYA"_s, 1}, {u"RENK2"_s, 1}})}));
        QCOMPARE(SonucStilleri::satirStili(*p.model(), 0), SatirStili::Kampanya);
        // An unset style colour is the window's default colour.
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s, {{u"RENK1"_s, 1}})}));
        // No setSatirRenkleri call came before this, so the row has the style Renk1 with no colour
        // behind it.
        QCOMPARE(p.hucre(0, u"grdAramaViewstokkodu"_s).data(Qt::BackgroundRole).value<QColor>(),
                 SonucStilleri::pencereRengi());
    }

    void bakiyeRengi_data()
    {
        QTest::addColumn<QVariant>("bakiye");
        QTest::addColumn<bool>("yesil");
        QTest::newRow("pozitif") << QVariant(5.0) << true;
        // Half a piece is still green, so the limit lies at "greater than 0" and the balance is
        // not cut to a whole number first. Exactly 0 and an empty balance are red.
        QTest::newRow("kesirli") << QVariant(0.5) << true;
        QTest::newRow("sifir") << QVariant(0.0) << false;
        QTest::newRow("negatif") << QVariant(-3.0) << false;
        QTest::newRow("bos") << bos() << false;
    }
    void bakiyeRengi()
    {
        QFETCH(QVariant, bakiye);
        QFETCH(bool, yesil);
        Pencere p;
        // In a campaign row, too: the balance colouring is drawn over the row style.
        p.izgara->doldur(
            ElSonucu(kAlanlar, {urun(u"A"_s, {{u"stok_bakiye2"_s, bakiye}, {u"KAMPANYA"_s, 1}})}));
        const QModelIndex h = p.hucre(0, u"grdAramaViewBakiye2"_s);
        // The row is a campaign row, yet neither colour is the campaign's: the balance decides
        // between green with black text and red with white text.
        QCOMPARE(h.data(Qt::BackgroundRole).value<QColor>(),
                 yesil ? QColor(121, 255, 121) : QColor(255, 91, 91));
        QCOMPARE(h.data(Qt::ForegroundRole).value<QColor>(), yesil ? QColor(Qt::black) : QColor(Qt::white));
    }

    void listeFiyatiIpucu_data()
    {
        QTest::addColumn<QVariantList>("oranlar");
        QTest::addColumn<QString>("ilkSatir");
        // Traced: rate 1 gives "10+", rate 2 gives "5+", rate 3 is 0 and gives nothing, rate 4
        // gives "3", together "10+5+3".
        QTest::newRow("ornek") << QVariantList{10, 5, 0, 3, 0, 0, 0} << u"İskonto : %10+5+3"_s;
        QTest::newRow("hepsi sifir") << QVariantList{0, 0, 0, 0, 0, 0, 0} << u"İskonto : %"_s;
        QTest::newRow("bos oranlar") << QVariantList{bos(), bos(), bos(), bos(), bos(), bos(), bos()}
                                     << u"İskonto : %"_s;
        // Rate 4 gives "12,5" with a decimal comma and no sign, rate 7 gives "+7" with its sign in
        // front.
        QTest::newRow("satir oranlari") << QVariantList{0, 0, 0, 12.5, 0, 0, 7} << u"İskonto : %12,5+7"_s;
        QTest::newRow("hepsi") << QVariantList{1, 2, 3, 4, 5, 6, 7} << u"İskonto : %1+2+3+4+5+6+7"_s;
        // The signs belong to the rates: 1 to 3 carry one after, 5 to 7 one before, 4 none.
        QTest::newRow("yalniz oran1") << QVariantList{10, 0, 0, 0, 0, 0, 0} << u"İskonto : %10+"_s;
        // Two signs meet here, "10+" from rate 1 and "+5" from rate 5, and both stay in the text.
        QTest::newRow("oran1 ve oran5") << QVariantList{10, 0, 0, 0, 5, 0, 0} << u"İskonto : %10++5"_s;
        QTest::newRow("oran1 ve oran4") << QVariantList{10, 0, 0, 5, 0, 0, 0} << u"İskonto : %10+5"_s;
        QTest::newRow("yalniz oran3") << QVariantList{0, 0, 2.5, 0, 0, 0, 0} << u"İskonto : %2,5+"_s;
        QTest::newRow("yalniz oran4") << QVariantList{0, 0, 0, 8, 0, 0, 0} << u"İskonto : %8"_s;
        QTest::newRow("yalniz oran6") << QVariantList{0, 0, 0, 0, 0, 6, 0} << u"İskonto : %+6"_s;
        QTest::newRow("oran2 ve oran7") << QVariantList{0, 4, 0, 0, 0, 0, 9} << u"İskonto : %4++9"_s;
        // Empty, zero and negative rates are all left out. Rate 3 leaves "5+" and rate 7 leaves
        // "+2", which makes "5++2".
        QTest::newRow("bos ve eksi") << QVariantList{bos(), -3, 5, bos(), 0, -1, 2} << u"İskonto : %5++2"_s;
    }
    void listeFiyatiIpucu()
    {
        QFETCH(QVariantList, oranlar);
        QFETCH(QString, ilkSatir);
        QVariantMap d{{u"netmaliyet"_s, 1234.5}, {u"KDVNETMALIYET"_s, 1481.4}};
        const QString alanlar[] = {u"oran1"_s, u"oran2"_s, u"oran3"_s, u"oran4"_s,
                                   u"ORAN5"_s, u"ORAN6"_s, u"ORAN7"_s};
        // The names stand in the order of the rates in the test rows, so oranlar[4] lands in
        // ORAN5. Each row must give all seven rates.
        for (int i = 0; i < 7; ++i)
            d.insert(alanlar[i], oranlar[i]);
        Pencere p;
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s, d)}));
        // The two price lines follow even when no rate is left: 1234.5 is written as 1.234,50 and
        // 1481.4 as 1.481,40, with a dot for the thousands and two decimals.
        QCOMPARE(p.izgara->ipucu(p.hucre(0, u"grdAramaViewListeFiyati"_s)),
                 ilkSatir + u"\n\nNet Fiyat : 1.234,50 TL\nKDV'li Net Fiyat : 1.481,40 TL"_s);
        // A company variant can take the hint away.
        p.model()->setKolonIpucuAcik(u"grdAramaViewListeFiyati"_s, false);
        // Only the hint is switched off. The row still holds its rates and prices, so the empty
        // text comes from the column's setting and not from missing data.
        QCOMPARE(p.izgara->ipucu(p.hucre(0, u"grdAramaViewListeFiyati"_s)), QString());
    }

    void kodIpuclari_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QVariantMap>("degerler");
        QTest::addColumn<bool>("muadilVarYok");
        QTest::addColumn<QString>("ipucu");

        const QString durum = u"grdAramaViewStokDurumu"_s;
        QTest::newRow("kritik") << durum << QVariantMap{{u"stok_durum"_s, u"2KRT"_s}} << false
                                << u"Stok Kritik Miktarda"_s;
        QTest::newRow("siparis ile") << durum << QVariantMap{{u"stok_durum"_s, u"4SU"_s}} << false
                                     << u"Sipariş Üzerine Getirtilir."_s;
        QTest::newRow("bilinmeyen kod")
            << durum << QVariantMap{{u"stok_durum"_s, u"9XX"_s}} << false << QString();
        // No field is given for this row: the third warehouse's hint is one fixed sentence that
        // does not depend on a status code. The second warehouse, next row, has no hint even for a
        // known code.
        QTest::newRow("ucuncu depo") << u"grdAramaViewStokDurumu2"_s << QVariantMap{} << false
                                     << u"Temin süresi minumum 15 gündür"_s;
        QTest::newRow("ikinci depo") << u"grdAramaViewStokDurumu1"_s
                                     << QVariantMap{{u"stok_durum1"_s, u"1VAR"_s}} << false << QString();
        QTest::newRow("alim sepet") << u"grdAramaViewStokIcon"_s << QVariantMap{{u"STOKICON"_s, u"13"_s}}
                                    << false << u"Bu Sene almış ve sepette var"_s;
        QTest::newRow("yuzde kampanya")
            << u"grdAramaViewKampanya"_s << QVariantMap{{u"KAMPANYA"_s, 2}} << false << u"Yüzde Kampanyası"_s;
        // With the distinction off, the code 2 reads only "Muadili var". With it on, 1 means in
        // stock and 2 not in stock, and 0 has no hint.
        QTest::newRow("muadil ayrimsiz")
            << u"grdAramaViewmuadil"_s << QVariantMap{{u"muadil"_s, 2}} << false << u"Muadili var"_s;
        QTest::newRow("muadil stokta") << u"grdAramaViewmuadil"_s << QVariantMap{{u"muadil"_s, 1}} << true
                                       << u"Muadili var, stokta mevcut"_s;
        QTest::newRow("muadil stokta degil") << u"grdAramaViewmuadil"_s << QVariantMap{{u"muadil"_s, 2}}
                                             << true << u"Muadili var, stokta mevcut değil"_s;
        QTest::newRow("muadil yok") << u"grdAramaViewmuadil"_s << QVariantMap{{u"muadil"_s, 0}} << true
                                    << QString();
        QTest::newRow("tamamlayici") << u"grdAramaViewtamamlayici"_s << QVariantMap{{u"tamamlayici"_s, 3}}
                                     << false << u"Tamamlayıcısı var"_s;
        // The two prices differ so that the hint shows its source: the text is KDVNETMALIYET,
        // 1481.4, and not the 9.0 of sizin_fiat.
        QTest::newRow("sizin fiyatiniz")
            << u"grdAramaViewSizinFiat"_s << QVariantMap{{u"KDVNETMALIYET"_s, 1481.4}, {u"sizin_fiat"_s, 9.0}}
            << false << u"1.481,40"_s;
    }
    void kodIpuclari()
    {
        QFETCH(QString, kolon);
        QFETCH(QVariantMap, degerler);
        QFETCH(bool, muadilVarYok);
        QFETCH(QString, ipucu);
        Pencere p;
        p.izgara->setMuadilVarYok(muadilVarYok);
        // No setOturum here, so these hints come from the row alone. With a representative's
        // session the status hint is made from the order lines instead, as veritabanindanDoldur
        // checks.
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s, degerler)}));
        QCOMPARE(p.izgara->ipucu(p.hucre(0, kolon)), ipucu);
    }

    void arayinizEtiketi()
    {
        // The "3ARA" hint is whatever the legend label reads, also after a company variant renamed it.
        Pencere p;
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s, {{u"stok_durum"_s, u"3ARA"_s}})}));
        const QModelIndex h = p.hucre(0, u"grdAramaViewStokDurumu"_s);
        QCOMPARE(p.izgara->ipucu(h), u"Arayınız.."_s);
        QVERIFY(MetinAyarla(&p.kok, u"lblStokDurumInfoArayiniz"_s, u"2 Güne Tedarik"_s));
        // The same index is asked twice without filling the grid again, so the label has to be
        // read at each request and not stored when the rows arrive.
        QCOMPARE(p.izgara->ipucu(h), u"2 Güne Tedarik"_s);
    }

    void simgeler()
    {
        QList<QImage> hepsi;
        // Compares each new icon with all earlier ones before adding it, so in the end every pair
        // has been compared. A failed check returns from the lambda only: the test is marked as
        // failed but goes on to the next icon.
        auto ekle = [&](const QIcon &simge, const char *ad) {
            QVERIFY2(!simge.isNull(), ad);
            const QImage r = resimOf(simge);
            for (const QImage &o : std::as_const(hepsi))
                QVERIFY2(o != r, ad);
            hepsi << r;
        };
        for (const QString &kod : IzgaraKodlari::stokDurumKodlari())
            ekle(IzgaraSimgeleri::stokDurumu(kod), qPrintable(kod));
        for (const QString &kod : IzgaraKodlari::alimSepetKodlari())
            ekle(IzgaraSimgeleri::alimSepet(kod), qPrintable(kod));
        ekle(IzgaraSimgeleri::muadil(1, true), "muadil 1");
        ekle(IzgaraSimgeleri::muadil(2, true), "muadil 2");
        // Without the in-stock distinction the codes 1 and 2 share one neutral icon, as the last
        // comparison below states. Only one of them may go through ekle, which would reject the
        // second as a duplicate.
        ekle(IzgaraSimgeleri::muadil(1, false), "muadil notr");
        ekle(IzgaraSimgeleri::kampanya(1), "kampanya 1");
        ekle(IzgaraSimgeleri::kampanya(2), "kampanya 2");
        ekle(IzgaraSimgeleri::tamamlayici(), "tamamlayici");
        ekle(IzgaraSimgeleri::kampanyaAciklama(), "kmp");
        ekle(IzgaraSimgeleri::stokNotu(), "not");
        ekle(IzgaraSimgeleri::resim(), "resim");
        ekle(IzgaraSimgeleri::fabrikaStok(), "fabrika");
        ekle(IzgaraSimgeleri::siparisIleFiltresi(), "siparis ile");
        // An unknown code gives a null icon and no substitute picture, so the cell stays blank.
        QVERIFY(IzgaraSimgeleri::stokDurumu(u"XYZ"_s).isNull());
        QVERIFY(IzgaraSimgeleri::alimSepet(u"21"_s).isNull());
        QCOMPARE(resimOf(IzgaraSimgeleri::muadil(2, false)), resimOf(IzgaraSimgeleri::muadil(1, false)));

        // The grid cells draw from the same set; 0 shows nothing.
        Pencere p;
        p.izgara->doldur(
            ElSonucu(kAlanlar, {urun(u"A"_s, {{u"stok_durum"_s, u"5YOK"_s}, {u"TSTOKDURUM"_s, u"0"_s}})}));
        QCOMPARE(resimOf(p.hucre(0, u"grdAramaViewStokDurumu"_s).data(Qt::DecorationRole).value<QIcon>()),
                 resimOf(IzgaraSimgeleri::stokDurumu(u"5YOK"_s)));
        QVERIFY(!p.hucre(0, u"grdAramaViewFabrikaStok"_s).data(Qt::DecorationRole).isValid());
        // The code is drawn as an icon only. Its text is held back from the display role and
        // remains readable through BicimRolleri::HamDeger.
        QCOMPARE(p.hucre(0, u"grdAramaViewStokDurumu"_s).data(Qt::DisplayRole).toString(), QString());
    }

    void ciftTiklama_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QVariantMap>("degerler");
        QTest::addColumn<QString>("sinyal"); // empty: nothing happens

        QTest::newRow("resim var") << u"grdAramaViewResim"_s << QVariantMap{{u"IMG"_s, 1}} << u"resim"_s;
        // Without a picture nothing happens at all: the double click does not fall back to
        // choosing the product. The same goes for the two "yok" rows below.
        QTest::newRow("resim yok") << u"grdAramaViewResim"_s << QVariantMap{{u"IMG"_s, 0}} << QString();
        QTest::newRow("muadil var") << u"grdAramaViewmuadil"_s << QVariantMap{{u"muadil"_s, 2}}
                                    << u"muadil"_s;
        QTest::newRow("muadil yok") << u"grdAramaViewmuadil"_s << QVariantMap{{u"muadil"_s, 0}} << QString();
        QTest::newRow("tamamlayici") << u"grdAramaViewtamamlayici"_s << QVariantMap{{u"tamamlayici"_s, 1}}
                                     << u"tamamlayici"_s;
        QTest::newRow("tamamlayici yok")
            << u"grdAramaViewtamamlayici"_s << QVariantMap{{u"tamamlayici"_s, 0}} << QString();
        // The row has a picture, but the click is on the name, so the column clicked decides and
        // not what the row contains.
        QTest::newRow("diger hucre") << u"grdAramaViewStokAdi"_s << QVariantMap{{u"IMG"_s, 1}} << u"urun"_s;
    }
    void ciftTiklama()
    {
        QFETCH(QString, kolon);
        QFETCH(QVariantMap, degerler);
        QFETCH(QString, sinyal);
        Pencere p;
        // The tested product is the second row, so the row number in the signal has to be 1 and
        // cannot be confused with a default 0.
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s), urun(u"B"_s, degerler)}));
        QSignalSpy resim(p.izgara, &SonucIzgarasi::resimIstendi);
        QSignalSpy muadil(p.izgara, &SonucIzgarasi::muadilIstendi);
        QSignalSpy tamamlayici(p.izgara, &SonucIzgarasi::tamamlayiciIstendi);
        QSignalSpy urunSecildi(p.izgara, &SonucIzgarasi::urunSecildi);
        // A fresh grid shows only the "Alım / Sepet" column, and a hidden column has no rectangle
        // to click on.
        p.izgara->setKolonGorunur(kolon, true);
        p.kok.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kok));
        // Read after the window is exposed, since the cell positions are only final once the
        // layout has been done.
        const QRect yer = p.izgara->visualRect(p.hucre(1, kolon));
        // A double click as the window system delivers it: a click, then the double-click event.
        QTest::mouseClick(p.izgara->viewport(), Qt::LeftButton, {}, yer.center());
        QTest::mouseDClick(p.izgara->viewport(), Qt::LeftButton, {}, yer.center());

        QSignalSpy *hedef = sinyal == u"resim"         ? &resim
                            : sinyal == u"muadil"      ? &muadil
                            : sinyal == u"tamamlayici" ? &tamamlayici
                            : sinyal == u"urun"        ? &urunSecildi
                                                       : nullptr;
        // Checks the silent signals along with the expected one. A count of exactly 1 also means
        // that the single click sent before the double click triggered nothing of its own.
        for (QSignalSpy *s : {&resim, &muadil, &tamamlayici, &urunSecildi})
            QCOMPARE(s->count(), s == hedef ? 1 : 0);
        if (hedef)
            QCOMPARE(hedef->first().first().toInt(), 1);
    }

    void enterTusu()
    {
        Pencere p;
        QSignalSpy urunSecildi(p.izgara, &SonucIzgarasi::urunSecildi);
        // Sends the key straight to the grid, so the window need not be shown or have the focus.
        // isAccepted() then tells whether the grid took the key; an ignored key press would travel
        // on to the parent widget.
        auto enter = [&] {
            QKeyEvent olay(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(p.izgara, &olay);
            return olay.isAccepted();
        };
        // A closed result list: Enter is taken (no search starts) and nothing is added.
        QVERIFY(enter());
        QCOMPARE(urunSecildi.count(), 0);

        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s), urun(u"B"_s), urun(u"C"_s)}));
        // The cell lies in a column that does not take the focus, but the row is what counts: the
        // signal has to carry 2.
        p.izgara->setCurrentIndex(p.hucre(2, u"grdAramaViewStokIcon"_s));
        QVERIFY(enter());
        QCOMPARE(urunSecildi.count(), 1);
        QCOMPARE(urunSecildi.first().first().toInt(), 2);

        // After emptying, the earlier row 2 no longer exists. Enter is still taken, and the count
        // stays at 1 because no product is reported for it.
        p.izgara->temizle();
        QVERIFY(enter());
        QCOMPARE(urunSecildi.count(), 1);
    }

    void kopyalaVeSiralama()
    {
        Pencere p;
        // Besides "Alım / Sepet", shown from the start, this is the only visible column, so it is
        // the one the first focus has to land on.
        p.izgara->setKolonGorunur(u"grdAramaViewstokkodu"_s, true);
        // Nothing is filled in yet, so there is no current cell to copy, and the function says so
        // by returning false.
        QVERIFY(!SonucIzgarasi::HucreKopyala(p.izgara));
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"ŞAFT-2"_s), urun(u"ÇUBUK-1"_s), urun(u"AKS-3"_s)}));
        // The focus starts on the first shown column that takes it: not "Alım / Sepet".
        QCOMPARE(p.izgara->currentIndex(), p.hucre(0, u"grdAramaViewstokkodu"_s));

        // Header click sorts in Turkish order, the focused row follows its product.
        p.izgara->setCurrentIndex(p.hucre(0, u"grdAramaViewstokkodu"_s));
        // Emits the header's signal directly, which starts the sort without a visible window or a
        // mouse position.
        p.izgara->horizontalHeader()->sectionClicked(p.model()->kolonSirasi(u"grdAramaViewstokkodu"_s));
        QStringList kodlar;
        for (int i = 0; i < 3; ++i)
            kodlar << p.model()->stokKodu(i);
        QCOMPARE(kodlar, (QStringList{u"AKS-3"_s, u"ÇUBUK-1"_s, u"ŞAFT-2"_s}));
        // ŞAFT-2 was focused in row 0 and is last after sorting. Had the focus stayed on the row
        // number, the copy below would put AKS-3 on the clipboard.
        QCOMPARE(p.izgara->currentIndex().row(), 2);
        QVERIFY(SonucIzgarasi::HucreKopyala(p.izgara));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"ŞAFT-2"_s);

        // "Alım / Sepet" neither sorts nor takes the focus.
        p.izgara->horizontalHeader()->sectionClicked(p.model()->kolonSirasi(u"grdAramaViewStokIcon"_s));
        QCOMPARE(p.model()->stokKodu(0), u"AKS-3"_s);
        // The request names a column that refuses the focus, so the check is made on the column
        // where the current cell ends up.
        p.izgara->setCurrentIndex(p.hucre(1, u"grdAramaViewStokIcon"_s));
        QVERIFY(p.model()->kolon(p.izgara->currentIndex().column()).odaklanabilir);
    }

    void katalogGorunumu()
    {
        // A PNG picture: the JPEG plugin's libjpeg carries thread-local data that the leak
        // checker of this platform's sanitizer cannot walk once it is loaded at run time.
        QImage resim(80, 40, QImage::Format_RGB32);
        resim.fill(Qt::red);
        QByteArray bayt;
        QBuffer tampon(&bayt);
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(resim.save(&tampon, "PNG"));

        Pencere p;
        p.izgara->setKolonGorunur(u"grdAramaViewResim"_s, true);
        p.izgara->setKatalogGorunumu(true);
        p.izgara->doldur(
            ElSonucu(kAlanlar, {urun(u"A"_s, {{u"IMG"_s, 1}, {u"STOK_IMG"_s, bayt}}), urun(u"B"_s)}));
        const int k = p.model()->kolonSirasi(u"grdAramaViewResim"_s);
        // In the catalogue view the picture column is 200 wide and its decoration is a QPixmap
        // made from STOK_IMG. In the normal view, checked at the end, it is 42 wide and holds a
        // QIcon.
        QCOMPARE(p.izgara->columnWidth(k), 200);
        QVERIFY(!p.hucre(0, u"grdAramaViewResim"_s).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(p.izgara->rowHeight(0) > 100);
        QSignalSpy resimIstendi(p.izgara, &SonucIzgarasi::resimIstendi);
        p.izgara->grdAramaViewCellDblClick(p.hucre(0, u"grdAramaViewResim"_s));
        // The second product has IMG = 0, so of the two calls only the first may ask for a
        // picture, and the count below stays at 1.
        p.izgara->grdAramaViewCellDblClick(p.hucre(1, u"grdAramaViewResim"_s));
        QCOMPARE(resimIstendi.count(), 1);
        p.kok.show();
        // grab() paints the whole window, so the drawing code of the catalogue view runs here.
        // Only the existence of the image is checked, not its content.
        QVERIFY(!p.kok.grab().isNull());

        p.izgara->setKatalogGorunumu(false);
        // The rows are not filled again: switching the view back has to restore the width and the
        // icon of the rows already loaded.
        QCOMPARE(p.izgara->columnWidth(k), 42);
        QCOMPARE(resimOf(p.hucre(0, u"grdAramaViewResim"_s).data(Qt::DecorationRole).value<QIcon>()),
                 resimOf(IzgaraSimgeleri::resim()));
    }

    void adliKolonlarVeMenu()
    {
        // The session and the company variants reach the columns and menu items by name.
        Pencere p;
        // States the starting point the other tests build on: only "Alım / Sepet" is shown. A test
        // that needs the position or the pixels of another cell must first call setKolonGorunur
        // for its column.
        for (int k = 0; k < p.model()->columnCount(); ++k)
            QCOMPARE(p.izgara->isColumnHidden(k), p.model()->kolon(k).ad != u"grdAramaViewStokIcon");
        QVERIFY(SutunGorunurlugu(&p.kok, u"grdAramaViewBakiye1"_s, true));
        QVERIFY(p.izgara->kolonGorunurMu(u"grdAramaViewBakiye1"_s));
        QVERIFY(SutunBasligi(&p.kok, u"grdAramaViewBakiye1"_s, u"ŞUBE"_s));
        const int k = p.model()->kolonSirasi(u"grdAramaViewBakiye1"_s);
        QCOMPARE(p.model()->headerData(k, Qt::Horizontal).toString(), u"ŞUBE"_s);
        QCOMPARE(
            p.model()
                ->headerData(p.model()->kolonSirasi(u"grdAramaViewmuadil"_s), Qt::Horizontal, Qt::ToolTipRole)
                .toString(),
            u"Muadillerin gelmesi için çif tıklayınız.."_s);
        // A column without a hint returns an invalid value and not an empty text.
        QVERIFY(!p.model()
                     ->headerData(p.model()->kolonSirasi(u"grdAramaViewstokkodu"_s), Qt::Horizontal,
                                  Qt::ToolTipRole)
                     .isValid());
        // The status and the quantity column of a warehouse share its caption; their hints tell
        // them and the warehouses apart.
        const auto ipucu = [&p](const QString &ad) {
            return p.model()
                ->headerData(p.model()->kolonSirasi(ad), Qt::Horizontal, Qt::ToolTipRole)
                .toString();
        };
        QCOMPARE(p.model()->headerData(p.model()->kolonSirasi(u"grdAramaViewStokDurumu"_s), Qt::Horizontal),
                 p.model()->headerData(p.model()->kolonSirasi(u"grdAramaViewBakiye"_s), Qt::Horizontal));
        QCOMPARE(ipucu(u"grdAramaViewStokDurumu"_s), u"Ana depodaki stok durumu"_s);
        QCOMPARE(ipucu(u"grdAramaViewBakiye"_s), u"Ana depodaki stok miktarı"_s);
        QCOMPARE(ipucu(u"grdAramaViewBakiye1"_s), u"2. depodaki stok miktarı"_s);

        QStringList gorunenler;
        // QAction::isVisible() is the action's own setting and does not need an open menu. The
        // texts come in menu order, so moving an item breaks the comparison too. The Excel item is
        // hidden until it is switched on by name below.
        for (QAction *a : p.izgara->pmArama->actions())
            if (a->isVisible())
                gorunenler << a->text();
        QCOMPARE(gorunenler, (QStringList{u"Takip Listesine Ekle"_s, u"Alan Ayarları"_s, u"Resim Göster"_s,
                                          u"Muadillerini Göster"_s, u"Cari Bazda Stok Hareket"_s,
                                          u"Stok Kodu Kopyala"_s}));
        QVERIFY(GorunurlukAyarla(&p.kok, u"mnItemArama_Excel"_s, true));
        QVERIFY(p.izgara->mnItemArama_Excel->isVisible());
        // The recorder is shared by the class, so earlier entries have to go before the list of
        // dialogs is compared as a whole.
        m_yanit.temizle();
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s)}));
        p.izgara->mnItemArama_Excel->trigger();
        QCOMPARE(m_yanit.modallar, QStringList{u"SaveDialogExcel"_s});
    }

    void secimRengi()
    {
        // The selected row in the GridSecim colour; a balance cell keeps its own colouring.
        IzgaraStilleri &s = IzgaraStilleri::etkin();
        struct Geri
        {
            // Same guard as in satirStili: s before onceki, and the copy taken before GridSecim is
            // changed, so that a failing check cannot leave the selection colour behind.
            IzgaraStilleri &s;
            IzgaraStilleri onceki = s;
            ~Geri() { s = onceki; }
        } geri{s};
        s.GridSecim.renk = QColor(10, 120, 30);
        Pencere p;
        for (const QString &k : {u"grdAramaViewstokkodu"_s, u"grdAramaViewIsk1"_s, u"grdAramaViewBakiye"_s})
            p.izgara->setKolonGorunur(k, true);
        // Balance 4 gives the first row a green cell, so a single selected row shows both cases:
        // the Isk1 cell takes the selection colour, the balance cell does not.
        p.izgara->doldur(ElSonucu(kAlanlar, {urun(u"A"_s, {{u"stok_bakiye"_s, 4.0}}), urun(u"B"_s)}));
        p.kok.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kok));
        p.izgara->selectRow(0);
        // The focused cell carries the style's focus mark; the colours are read beside it.
        p.izgara->setCurrentIndex(p.hucre(0, u"grdAramaViewstokkodu"_s));
        // The picture is taken from the viewport because visualRect() counts in viewport
        // coordinates. A picture of the whole grid would be shifted by the header. It also has to
        // come after the selection and the change of the current cell.
        const QImage resim = p.izgara->viewport()->grab().toImage();
        auto renk = [&](const QString &kolon, int satir) {
            const QRect r = p.izgara->visualRect(p.hucre(satir, kolon));
            return resim.pixelColor(r.left() + 3, r.center().y());
        };
        QCOMPARE(renk(u"grdAramaViewIsk1"_s, 0), QColor(10, 120, 30));
        QCOMPARE(renk(u"grdAramaViewBakiye"_s, 0), QColor(121, 255, 121));
        QVERIFY(renk(u"grdAramaViewIsk1"_s, 1) != QColor(10, 120, 30));
    }

    void lejant()
    {
        Pencere p;
        auto gorunur = [&](const char *ad) {
            // The window is never shown in this test, so isVisible() would be false for every
            // panel. isHidden() reports only what was set on the panel itself.
            return !p.kok.findChild<QWidget *>(QString::fromLatin1(ad))->isHidden();
        };
        // The legend starts with the distinction on: one entry for equivalents in stock, one for
        // those not in stock, and the single neutral entry hidden. setMuadilVarYok(false) swaps
        // the pair for the neutral one.
        QVERIFY(gorunur("pnlMuadilK") && gorunur("pnlMuadilY") && !gorunur("pnlMuadilT"));
        p.lejant->setMuadilVarYok(false);
        QVERIFY(!gorunur("pnlMuadilK") && !gorunur("pnlMuadilY") && gorunur("pnlMuadilT"));
        QVERIFY(!gorunur("pnlDoviz"));
        p.lejant->setDovizKurlari(35.6, 0.25);
        QVERIFY(gorunur("pnlDoviz"));
        QCOMPARE(p.lejant->pnlEuro->baslik(), u"35,6000"_s);
        // Rates are written with four decimals, and one below 1 has no leading zero: 0.25 becomes
        // ",2500".
        QCOMPARE(p.lejant->pnlDolar->baslik(), u",2500"_s);
    }

    void lejantOgeleri_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("metin");
        QTest::newRow("tamamlayıcı") << u"pnlTamamlayici"_s << u"Tamamlayıcısı var"_s;
        QTest::newRow("tedarik") << u"pnlTedarik"_s << u"Tedarik Sürecinde"_s;
        // The capital P is part of the object name, and findChild matches names exactly.
        QTest::newRow("kritik") << u"PnlKritik"_s << u"Kritik Miktar"_s;
        QTest::newRow("stok yok") << u"pnlStokYok"_s << u"Stok Yok"_s;
        QTest::newRow("stok var") << u"pnlStokVar"_s << u"Stok Var"_s;
        QTest::newRow("sipariş") << u"pnlSiparis"_s << u"Sipariş İle"_s;
        QTest::newRow("muadil") << u"pnlMuadilT"_s << u"Muadili var"_s;
        QTest::newRow("muadil stokta") << u"pnlMuadilK"_s << u"Muadili var"_s;
        QTest::newRow("muadil stokta değil") << u"pnlMuadilY"_s << u"Muadili var"_s;
        QTest::newRow("arayınız") << u"pnlArayiniz"_s << u"Arayınız.."_s;
    }
    // Each entry of the legend is an icon with its label.
    void lejantOgeleri()
    {
        QFETCH(QString, ad);
        QFETCH(QString, metin);
        Pencere p;
        auto *oge = p.lejant->findChild<QWidget *>(ad);
        QVERIFY(oge);
        const auto etiketler = oge->findChildren<QLabel *>();
        // Must come before the indexing below: a failure returns from the test, so etiketler[0]
        // and [1] are only read when both labels exist. The icon has to be created before the
        // text, as the labels come in that order.
        QCOMPARE(etiketler.size(), 2);
        QVERIFY(!etiketler[0]->pixmap().isNull());
        QCOMPARE(etiketler[1]->text(), metin);
        if (ad == u"pnlArayiniz")
            QCOMPARE(etiketler[1], p.lejant->lblStokDurumInfoArayiniz);
    }

    // The start-up's settings code fills the legend: the campaign colour of the appearance
    // settings, and the exchange-rate box only when DOVIZ_ISVISIBLE is set, with the rates
    // written as the box itself writes them.
    void lejantAyarlari_data()
    {
        QTest::addColumn<bool>("dovizGorunur");
        QTest::newRow("DOVIZ_ISVISIBLE açık") << true;
        QTest::newRow("DOVIZ_ISVISIBLE kapalı") << false;
    }
    void lejantAyarlari()
    {
        QFETCH(bool, dovizGorunur);
        Pencere p;
        TProperties a{TKurulum()};
        a.DovizVisible = dovizGorunur;
        a.P_GridKmpColor = 0x00FFCC99; // BGR: light blue
        EkranAyarla(&p.kok, a, kullanici(false), DovizKurlari{35.6, 0.25});
        QCOMPARE(p.lejant->pnlKampanya->baslik(), u"Kampanyalı ürünler"_s);
        // The setting keeps red in its lowest byte. Traced for 0x00FFCC99: red 0x99, green 0xCC,
        // blue 0xFF.
        QCOMPARE(p.lejant->pnlKampanya->renk(), QColor(0x99, 0xCC, 0xFF));
        QCOMPARE(!p.lejant->pnlDoviz->isHidden(), dovizGorunur);
        const auto etiketler = p.lejant->pnlDoviz->findChildren<QLabel *>();
        QVERIFY(!etiketler.isEmpty());
        QCOMPARE(etiketler[0]->text(), u"Döviz Kurları"_s);
        if (dovizGorunur) {
            QCOMPARE(p.lejant->pnlEuro->baslik(), u"35,6000"_s);
            QCOMPARE(p.lejant->pnlDolar->baslik(), u",2500"_s);
        } else {
            // When the box is switched off its rates are not even written, although the same rates
            // were passed to EkranAyarla.
            QCOMPARE(p.lejant->pnlEuro->baslik(), QString());
        }
    }

    void veritabanindanDoldur_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }
    void veritabanindanDoldur()
    {
        QFETCH(bool, odbc);
        auto b = baglan(odbc);
        Sorgu q(*b, aramaDeyimi());
        aramaBagla(q, u"KORVEL"_s, u"SNCCARI"_s);
        q.ac();
        // The word KORVEL stands only in the names of the fixture's two products, so both drivers
        // must find exactly these two. The checks below expect the same texts from either driver.
        QCOMPARE(q.satirSayisi(), 2);

        const TProgramUser plasiyer = kullanici(true);
        Pencere p;
        // The grid is given pointers to the connection and the user, and looks the order, stock
        // and supplier hints up through them. Both have to stay alive while hints are asked for.
        p.izgara->setOturum(b.get(), &plasiyer);
        p.izgara->doldur(q);
        QCOMPARE(p.model()->rowCount(), 2);
        QCOMPARE(p.model()->stokKodu(0), u"SNC-0001"_s);
        QCOMPARE(p.hucre(0, u"grdAramaViewStokAdi"_s).data().toString(), u"FREN BALATASI KORVEL"_s);
        QCOMPARE(p.hucre(0, u"grdAramaViewListeFiyati"_s).data().toString(), u"1.000,00"_s);
        QCOMPARE(p.hucre(1, u"grdAramaViewListeFiyati"_s).data().toString(), u"250,50"_s);
        // Received less issued from the fixture's warehouse row: 70 - 20 = 50, shown without
        // decimals.
        QCOMPARE(p.hucre(0, u"grdAramaViewBakiye"_s).data().toString(), u"50"_s);
        // The raw value must still be a number beside the formatted text, whichever driver
        // delivered it.
        QVERIFY(BicimDeseni::sayiMi(p.hucre(0, u"grdAramaViewListeFiyati"_s).data(BicimRolleri::HamDeger)));
        QCOMPARE(p.hucre(0, u"grdAramaViewKDVDahilMaliyet"_s).data().toString().right(3), u" TL"_s);
        QVERIFY(p.hucre(0, u"grdAramaViewStokNot"_s).data(Qt::DecorationRole).isValid());
        QVERIFY(p.hucre(0, u"grdAramaViewFabrikaStok"_s).data(Qt::DecorationRole).isValid());
        // Only SNC-0001 has a supplier stock row in the fixture.
        QVERIFY(!p.hucre(1, u"grdAramaViewFabrikaStok"_s).data(Qt::DecorationRole).isValid());

        // The hints that look things up, for a representative.
        const QString durum = u"grdAramaViewStokDurumu"_s;
        // The purchase line gives 10 - 3 = 7 open pieces. The line of January is fully delivered,
        // 5 - 5 = 0, and lends no date. The lines with another branch, with type K or with the
        // mark P are left out. The customer orders give (5 - 2) + (10 - 0) = 13, the line of B0002
        // included.
        QCOMPARE(p.izgara->ipucu(p.hucre(0, durum)),
                 u"Siparis Tarihi:05.03.2024 10:30:00 7 Adet\nMüşteri Siparişi :13 Adet"_s);
        // SNC-0002 has no order lines, so a representative sees nothing here; the hint does not
        // fall back to the text of the status code.
        QCOMPARE(p.izgara->ipucu(p.hucre(1, durum)), QString());
        QCOMPARE(p.izgara->ipucu(p.hucre(0, u"grdAramaViewStokNot"_s)), u"Çift taraflı değiştiriniz."_s);
        QCOMPARE(p.izgara->ipucu(p.hucre(1, u"grdAramaViewStokNot"_s)), QString());
        const QString tedarikci = p.izgara->ipucu(p.hucre(0, u"grdAramaViewFabrikaStok"_s));
        QVERIFY2(tedarikci.contains(u"40 adet"_s) && tedarikci.contains(u"Aynı gün sevk"_s),
                 qPrintable(tedarikci));

        // A customer user: the code's text and the customer's form of the supplier note.
        const TProgramUser musteri = kullanici(false);
        // The database's view of the speaker and the grid's user are two separate things. Both are
        // switched, here and with setOturum below, so that they name the same customer. The rows
        // already in the grid stay.
        kimlik(*b, false);
        p.izgara->setOturum(b.get(), &musteri);
        // The expected text is worked out from the cell's own raw code, because the code comes
        // from the search. The next check makes sure that the two are not merely both empty.
        QCOMPARE(p.izgara->ipucu(p.hucre(0, durum)),
                 IzgaraKodlari::stokDurumuIpucu(p.hucre(0, durum).data(BicimRolleri::HamDeger).toString()));
        QVERIFY(!p.izgara->ipucu(p.hucre(0, durum)).isEmpty());
        QVERIFY(!p.izgara->ipucu(p.hucre(0, u"grdAramaViewFabrikaStok"_s)).contains(u"adet"_s));
    }

    void siparisOzetleri()
    {
        // A representative of another kind than "E" or "H" sees the purchase summary only.
        auto b = baglan(false);
        TProgramUser digeri = kullanici(true);
        digeri.Plasiyermi = u"X"_s;
        QCOMPARE(SonucIpuclari::MusteriSiparisOzeti(*b, u"SNC-0001"_s, digeri), QString());
        // The purchase line keeps its line break at the end, since the customer line would follow
        // it; compare the two-line hint in veritabanindanDoldur.
        QCOMPARE(SonucIpuclari::stokDurumu(u"1VAR"_s, u"SNC-0001"_s, {b.get(), &digeri}, {}),
                 u"Siparis Tarihi:05.03.2024 10:30:00 7 Adet\n"_s);
        QCOMPARE(SonucIpuclari::AlisSiparisOzeti(*b, u"SNC-0002"_s), QString());
    }

    void ipucuHatalari()
    {
        // The stock note swallows its error; the supplier note's error reaches the caller. The
        // connection is a customer's, so the errors are the missing procedures'.
        auto b = baglan(false, false);
        // Renaming the functions makes both calls fail on the server. The superuser does it while
        // the customer's connection stays open.
        m_tdb->execAdmin(u"ALTER FUNCTION ap_getstokbilgi(text) RENAME TO ap_getstokbilgi_yok"_s);
        m_tdb->execAdmin(
            u"ALTER FUNCTION ap_tedarikcistokaciklama(text, boolean) RENAME TO ap_tedarikci_yok"_s);
        QString not_;
        // The outcome is only noted here and compared after the functions have their names back. A
        // QCOMPARE before that would return on failure and leave the later tests without the two
        // functions.
        bool firlatti = false;
        try {
            not_ = SonucIpuclari::StokBilgisi(*b, u"SNC-0001"_s);
            // Reached only because the call before it keeps its error to itself. With the flag
            // set, the exception has to come from this call.
            SonucIpuclari::TedarikciStokNotu(*b, u"SNC-0001"_s, true);
        } catch (const QivHata &) {
            firlatti = true;
        }
        m_tdb->execAdmin(u"ALTER FUNCTION ap_getstokbilgi_yok(text) RENAME TO ap_getstokbilgi"_s);
        m_tdb->execAdmin(
            u"ALTER FUNCTION ap_tedarikci_yok(text, boolean) RENAME TO ap_tedarikcistokaciklama"_s);
        QCOMPARE(not_, QString());
        QVERIFY(firlatti);
    }

    void onBinSatir()
    {
        // The number is padded to five digits, so the codes sort as text in the same order as the
        // numbers: BLK-00001 comes first and BLK-10000 last. The limit of 0 lets the search return
        // all 10,000 rows, and each price equals its number.
        m_tdb->execAdmin(uR"SQL(
            UPDATE tb_katalog_ayar SET arama_siniri = 0;
            INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, satis_fiat1)
            SELECT 'BLK-' || lpad(i::text, 5, '0'), 'TOPLU ZELVARO ' || i, 'SNCMARKA', i
              FROM generate_series(1, 10000) i;
        )SQL"_s);
        auto b = baglan(false);
        Sorgu q(*b, aramaDeyimi());
        aramaBagla(q, u"ZELVARO"_s, u"SNCCARI"_s);
        q.ac();
        QCOMPARE(q.satirSayisi(), 10000);

        Pencere p;
        for (const QString &k :
             {u"grdAramaViewstokkodu"_s, u"grdAramaViewStokAdi"_s, u"grdAramaViewListeFiyati"_s,
              u"grdAramaViewStokDurumu"_s, u"grdAramaViewBakiye"_s})
            p.izgara->setKolonGorunur(k, true);
        p.izgara->doldur(q);
        // From here on the grid has no database: scrolling, painting and sorting work on the rows.
        b->kapat();
        QCOMPARE(p.model()->rowCount(), 10000);
        p.kok.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.kok));
        p.izgara->scrollToBottom();
        // Paints the bottom of the list with the connection closed, so a cell that still needed
        // the database would come to light here.
        QVERIFY(!p.kok.grab().isNull());
        QCOMPARE(p.model()->stokKodu(9999), u"BLK-10000"_s);
        QCOMPARE(p.hucre(9999, u"grdAramaViewListeFiyati"_s).data().toString(), u"10.000,00"_s);
        // The first click sorts ascending, the second one turns the order round, which brings the
        // highest price, 10000, to row 0.
        p.izgara->horizontalHeader()->sectionClicked(p.model()->kolonSirasi(u"grdAramaViewListeFiyati"_s));
        p.izgara->horizontalHeader()->sectionClicked(p.model()->kolonSirasi(u"grdAramaViewListeFiyati"_s));
        QCOMPARE(p.model()->stokKodu(0), u"BLK-10000"_s);
        // Takes samples: with steps of 997 it reads 11 rows, from 0 to 9970, to see that rows all
        // along the sorted list still have their names.
        for (int r = 0; r < p.model()->rowCount(); r += 997)
            QVERIFY(!p.hucre(r, u"grdAramaViewStokAdi"_s).data().toString().isEmpty());
    }
};

// Provides main() and runs the slots of the class. The .moc file is included after it because a
// class with Q_OBJECT that is defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestSonuc)
#include "tst_sonuc.moc"
