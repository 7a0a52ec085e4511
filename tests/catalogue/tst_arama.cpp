// The search panel against the reference database with its demo catalogue, through QPSQL (one
// search also through QODBC): the parameters a search sends, the messages, the look-ups, the
// clear action, the search log and its review, the history with "<", search texts that carry
// quotes, percent signs or semicolons, and the bound on the text's length.
#include "catalogue/AramaLogu.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/AramaSorgulamaSayfasi.h"
#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/SonucLejanti.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/SonucKumesi.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "session/TProgramUser.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/TfrmPreloader.h"
#include "ui/VazgecilebilirBekleme.h"

#include <functional>
#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QSqlField>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Products of the test's own beside the small demo catalogue: a few whose names hold the
// characters a statement or a pattern could trip over, a few with the made-up word ARMTEST (one
// equivalents group, opportunity products, an inactive one, one fitting a vehicle), and a main
// category without products.
const auto fikstur = uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, kod_1, satis_fiat1, muadilid, firsat_urun, aktif) VALUES
    ('ARM-001', 'KAPI KOLU O''NEIL "KROM"', 'ARVENTA', 'KAY', 'KAY01', 100, 0, false, true),
    ('ARM-002', 'CONTA 50% İNDİRİMLİ', 'ARVENTA', 'KAY', 'KAY01', 100, 0, false, true),
    ('ARM-003', 'VİDA;SOMUN SETİ', 'ARVENTA', 'KAY', 'KAY01', 100, 0, false, true),
    ('ARM-004', 'CONTA 500 MM', 'ARVENTA', 'KAY', 'KAY01', 100, 0, false, true),
    ('ARM-F01', 'FREN BALATASI ÖN ARMTEST', 'BELTORA', 'FRN', 'FRN01', 850, 990101, true, true),
    ('ARM-F02', 'FREN DİSKİ ARMTEST', 'BELTORA', 'FRN', 'FRN02', 1250, 990101, false, true),
    ('ARM-S01', 'AMORTİSÖR ARMTEST', 'SALVERA', 'SUS', 'SUS01', 1850, 0, true, true),
    ('ARM-S02', 'AMORTİSÖR PASİF ARMTEST', 'SALVERA', 'SUS', 'SUS01', 1850, 0, true, false);
INSERT INTO tb_stokarac (stok_kodu, arac_marka, arac_model) VALUES ('ARM-S01', 'RENAULT', 'CLIO IV');
INSERT INTO tb_anakategori (kod, aciklama) VALUES ('BOS', 'Boş Kategori');
)SQL"_s;

// The pieces add up to 125 minutes and 40 seconds, 7,540,000 ms. The odd 40 seconds are there on
// purpose: the log must hold 125.0, so the tests see that seconds are dropped and not rounded up.
const qint64 ikiSaatBesDakika = ((2 * 60 + 5) * 60 + 40) * 1000;

// Both drivers get the same settings apart from the odbc switch, so a difference between a QPSQL
// and a QODBC run comes from the driver.
BaglantiAyarlari ayarlar(const TestDatabase &tdb, bool odbc)
{
    return TestBaglantiAyarlari(tdb, odbc, u"B0001.t3.v1.0.0.1"_s);
}

// Lists the stock codes of a result in row order, so comparing two lists also checks the sorting.
// A null result gives an empty list, the same as a result without rows; a test that must tell the
// two apart has to check the pointer itself.
QStringList stokKodlari(const SonucKumesi *sonuc)
{
    QStringList kodlar;
    if (!sonuc)
        return kodlar;
    // The column is found by name, once before the loop, so the test does not depend on the order
    // of the columns the search returns.
    const int sutun = sonuc->alanSirasi(u"stok_kodu"_s);
    for (const QList<QVariant> &satir : sonuc->satirlar())
        kodlar << satir.at(sutun).toString();
    return kodlar;
}

// Selects an entry by its stored code, not by the text the user sees. A code that is not in the
// list fails the test and leaves the selection as it was.
void sec(QComboBox *cmb, const QString &deger)
{
    const int i = cmb->findData(deger);
    // The check has to come before setCurrentIndex: findData gives -1 for an unknown code, and -1
    // would clear the box without a word.
    QVERIFY2(i >= 0, qPrintable(deger));
    cmb->setCurrentIndex(i);
}

} // namespace

// The test database, the company connection and the settings live for the whole run, while init()
// gives each test a new panel and a customer session. Rows written by one test therefore stay for
// the next, which is why the tests compare the log before and after and do not expect fixed
// totals. Tests run in the order of declaration, and the two that load the big catalogue must stay
// last.
class tst_Arama : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    // Members are destroyed in the reverse of this order: the panel goes before the module whose
    // connection it uses, and the module before the test database it is connected to. Keep that
    // order when adding members.
    std::unique_ptr<TDataListeModul> m_modul;
    std::unique_ptr<TProperties> m_ayarlar;
    // Tests change this object after the panel has received it in setOturum and expect the next
    // search to follow, as mesajlar() does with Aramayapsin. It must stay the same object for the
    // whole run; sessions are switched by assigning to it.
    TProgramUser m_kullanici;
    // Collects the warnings and modal windows the program raises, so that tests can compare them.
    // It keeps adding up until temizle() is called, so a test that searches twice clears it in
    // between.
    KayitliYanitlayici m_yanit;
    std::unique_ptr<AramaPaneli> m_panel;
    // What the panel hears when it asks whether the search page is showing. init() sets it back to
    // true, and sonucIzgaraya() switches it off to play a search started elsewhere.
    bool m_aramaSekmesinde = true;

    // The first column of a statement's rows, read on the admin connection: the test looks at
    // whole tables (and at the search log, which the program only writes).
    QStringList sutun(const QString &sql) const
    {
        // The rows come back as one string joined by character 31, so a value must not contain
        // that character. string_agg leaves out nulls, which means a null value makes the list
        // shorter. coalesce covers a statement without rows, where string_agg itself gives null.
        const QString hepsi = m_tdb
                                  ->adminDeger(u"SELECT coalesce(string_agg(v::text, chr(31)), '') FROM ("_s +
                                               sql + u") AS x(v)"_s)
                                  .toString();
        // Splitting an empty string would give a list with one empty entry, so no rows are turned
        // into an empty list here. A single row holding an empty text looks the same.
        return hepsi.isEmpty() ? QStringList() : hepsi.split(QChar(31));
    }
    // Used as a difference: a test reads it before and after a search and expects one more row, or
    // none. Rows left by earlier tests then do not matter.
    int aramaLogSayisi() const { return sutun(u"SELECT count(*) FROM tb_arama"_s).value(0).toInt(); }

    // The result count and the active time start at -1, so that a missing log row cannot pass for
    // a search that found nothing (0) or lasted under a minute (0.0).
    struct LogSatiri
    {
        QString kullid, kisit;
        int terminal = 0, sonuc = -1;
        double aktifSure = -1;
    };
    // Returns the newest log row by id, or a row of defaults when the log is empty.
    LogSatiri sonLog() const
    {
        // unnest turns the one row into five, in the order of the ARRAY, so that sutun() can read
        // them as a column. The casts are needed because an array holds one type.
        const QStringList l =
            sutun(u"SELECT unnest(ARRAY[kullid, terminalno::text, kisit1, sonuc::text, "
                  u"aktifsure::text]) FROM (SELECT * FROM tb_arama ORDER BY id DESC LIMIT 1) s"_s);
        // Fewer than five values mean that there was no row or that one of its columns was null,
        // since sutun() drops nulls. The positions could no longer be relied on then, so the
        // defaults are returned.
        if (l.size() != 5)
            return {};
        // The statement gives user, terminal, criteria, count and time, while the struct holds
        // both texts first. That is why l[2] stands before l[1].
        return {l[0], l[2], l[1].toInt(), l[3].toInt(), l[4].toDouble()};
    }

    // The customer B0001 on terminal 3, or the representative P01 working for him; the company
    // connection speaks for that user.
    void musteriOturumu()
    {
        // A fresh object first, because the test before may have left a representative's code and
        // user type in it.
        m_kullanici = TProgramUser();
        m_kullanici.Plasiyermi = u"H"_s;
        m_kullanici.KullaniciKodu = u"B0001"_s;
        m_kullanici.CariKodu = u"B0001"_s;
        m_kullanici.CariPlasiyerKodu = u"P01"_s;
        m_kullanici.TerninalNo = 3;
        m_kullanici.Aramayapsin = true;
        TestOturumuAc(*m_tdb, m_modul->dbSirket(), u'C', u"B0001"_s, 3);
    }
    // Changes the representative's fields and leaves the rest as musteriOturumu() set it, so it
    // must run after that. CariKodu stays B0001, and parametreler() expects CARIKOD to be B0001
    // for the representative as well.
    void plasiyerOturumu()
    {
        m_kullanici.Plasiyermi = u"E"_s;
        m_kullanici.PlasiyerKodu = u"P01"_s;
        m_kullanici.TerninalNo = 1;
        m_kullanici.KullaniciTipi = 1;
        TestOturumuAc(*m_tdb, m_modul->dbSirket(), u'P', u"P01"_s);
    }

    // Sets up a panel the way the tests need it. setOturum comes before the look-ups are loaded,
    // since KatalogListeleriYukle takes no connection of its own. The active time is fixed, so the
    // time in a log row can be compared exactly.
    std::unique_ptr<AramaPaneli> yeniPanel(TDataListeModul &modul)
    {
        auto p = std::make_unique<AramaPaneli>();
        p->setOturum(modul, *m_ayarlar, m_kullanici);
        p->aktifSureMs = [] { return ikiSaatBesDakika; };
        // The lambda reads the member at each call, so a test can change the answer while a search
        // is under way. It holds this, which outlives the panel.
        p->aramaSekmesindeMi = [this] { return m_aramaSekmesinde; };
        p->KatalogListeleriYukle();
        return p;
    }

    // A search of many rows, that takes the server a while: products with the word YAVASARAMA,
    // with the row limit off. Made once for the last tests of the run, which alone see it.
    bool m_buyukKatalog = false;
    void buyukKatalog()
    {
        // exchange returns the old value and sets the flag in one step: the first call sees false
        // and goes on to insert, later calls see true and leave. A second insert would double the
        // 20,000 rows the tests count on.
        if (std::exchange(m_buyukKatalog, true))
            return;
        // lpad gives codes from YVS-000001 to YVS-020000, so their order as text is also their
        // order as numbers. The row limit is set to 0, meaning no limit, and nothing sets it back,
        // so it holds for the rest of the run. ANALYZE gives the planner current statistics after
        // the bulk insert.
        m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, kod_1, satis_fiat1, muadilid, firsat_urun, aktif)
SELECT 'YVS-' || lpad(g::text, 6, '0'), 'YAVASARAMA PARCA ' || g, 'ARVENTA', 'KAY', 'KAY01', g % 1000, 0,
       false, true
FROM generate_series(1, 20000) AS g;
UPDATE tb_katalog_ayar SET arama_siniri = 0;
ANALYZE tb_stoksabit;
)SQL"_s);
    }

    // The result grid of the search page, wired as the page wires it.
    static void izgarayaBagla(AramaPaneli &p, SonucIzgarasi &izgara)
    {
        // sonucBasladi opens a new result in the grid, each sonucBuyudu adds rows up to a given
        // count, and sonucKapandi empties it. The grids of the tests are locals that go before the
        // panel; Qt drops the connections when a grid is destroyed.
        connect(&p, &AramaPaneli::sonucBasladi, &izgara, &SonucIzgarasi::baslat);
        connect(&p, &AramaPaneli::sonucBuyudu, &izgara, &SonucIzgarasi::ekle);
        connect(&p, &AramaPaneli::sonucKapandi, &izgara, &SonucIzgarasi::temizle);
    }

    // Reads the codes from the grid's model, not from the panel's result, so comparing it with
    // stokKodlari() shows whether the rows really reached the grid.
    static QStringList izgaraKodlari(const SonucIzgarasi &izgara)
    {
        QStringList kodlar;
        for (int i = 0; i < izgara.sonucModeli()->rowCount(); ++i)
            kodlar << izgara.sonucModeli()->stokKodu(i);
        return kodlar;
    }

private Q_SLOTS:
    // Runs once before the first test. The fixture goes in before a panel loads its lists, because
    // mesajlar() later picks the category BOS from the combo box.
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(fikstur);
        m_modul = std::make_unique<TDataListeModul>();
        m_modul->SirketBaglan(ayarlar(*m_tdb, false));
        m_ayarlar = std::make_unique<TProperties>(TKurulum());
    }

    // Runs before each test, and for data-driven tests before each row. The user and the company
    // name are set back before the panel is made, since the panel is set up from both.
    void init()
    {
        musteriOturumu();
        m_ayarlar->CompanyBr = u"Duvro"_s;
        m_ayarlar->QIVHost = true;
        m_aramaSekmesinde = true;
        m_panel = yeniPanel(*m_modul);
        m_panel->show();
        // A widget reports hasFocus() only while its window is active, and many tests check where
        // the focus went.
        QVERIFY(QTest::qWaitForWindowActive(m_panel.get()));
        // Comes last, so that a test sees only the messages raised by its own steps.
        m_yanit.temizle();
    }

    // Takes the panel away with its history and result, so that the next test starts with neither.
    void cleanup() { m_panel.reset(); }

    // What each criterion sends, with the company overrides; every set of them also runs.
    void parametreler_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("metin");
        // An index into the status list, where -1 means that nothing is selected.
        QTest::addColumn<int>("durum");
        // The stored code to select, here and in alt1. An empty text leaves the box untouched,
        // while a single space selects its blank entry; the two are different cases.
        QTest::addColumn<QString>("ana");
        QTest::addColumn<QString>("alt1");
        QTest::addColumn<bool>("ldYedek");
        QTest::addColumn<QString>("orjinal");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QStringList>("beklenen"); // ANAGRUP, ALTGRUP1, ALTGRUP2, STOKDURUM

        const QString d = u"Duvro"_s;
        // The blank status entry stores one space, and this space is sent as it is. Without a
        // selection STOKDURUM is empty, as the rows with -1 show.
        QTest::newRow("blank status entry") << d << false << u""_s << 0 << u""_s << u""_s << false << u""_s
                                            << u""_s << QStringList{u""_s, u""_s, u""_s, u" "_s};
        QTest::newRow("status Var") << d << false << u""_s << 1 << u""_s << u""_s << false << u""_s << u""_s
                                    << QStringList{u""_s, u""_s, u""_s, u"S1"_s};
        // The main category becomes a pattern, FRN giving FRN%, while the sub-category FRN01 goes
        // out unchanged.
        QTest::newRow("category with %, sub-category without")
            << d << false << u""_s << -1 << u"FRN"_s << u"FRN01"_s << false << u""_s << u""_s
            << QStringList{u"FRN%"_s, u"FRN01"_s, u""_s, u""_s};
        // The blank category must be sent as an empty text and not as a space followed by a
        // percent sign. The search text keeps its spaces and its case, since the test compares
        // METIN with exactly what was put in the box.
        QTest::newRow("blank category entry and text")
            << d << false << u"  fren  Balata "_s << -1 << u" "_s << u""_s << false << u""_s << u""_s
            << QStringList{u""_s, u""_s, u""_s, u""_s};
        QTest::newRow("representative") << d << true << u"ARMTEST"_s << -1 << u""_s << u""_s << false << u""_s
                                        << u""_s << QStringList{u""_s, u""_s, u""_s, u""_s};
        // For this company the check box sends E as ALTGRUP1, in the place of a sub-category, next
        // to the usual FRN%.
        QTest::newRow("zintop bottom price")
            << u"zintop"_s << false << u""_s << -1 << u"FRN"_s << u""_s << true << u""_s << u""_s
            << QStringList{u"FRN%"_s, u"E"_s, u""_s, u""_s};
        // The x typed as group code is not sent itself: some text in the box is enough to send E
        // as ALTGRUP2.
        QTest::newRow("zintop opportunity") << u"zintop"_s << false << u""_s << -1 << u""_s << u""_s << false
                                            << u""_s << u"x"_s << QStringList{u""_s, u""_s, u"E"_s, u""_s};
        // For this company the two typed codes take the place of the selected categories. The
        // codes are the same in both places here; the missing percent sign after FRN shows that
        // the typed one was sent.
        QTest::newRow("Brasko typed codes")
            << u"Brasko"_s << false << u""_s << -1 << u"FRN"_s << u"FRN01"_s << false << u"FRN"_s
            << u"FRN01"_s << QStringList{u"FRN"_s, u"FRN01"_s, u""_s, u""_s};
        // The typed boxes win even when they are empty: FRN and FRN01 are selected, yet both
        // category parameters go out empty.
        QTest::newRow("Brasko empty boxes")
            << u"Brasko"_s << false << u"ARMTEST"_s << -1 << u"FRN"_s << u"FRN01"_s << false << u""_s << u""_s
            << QStringList{u""_s, u""_s, u""_s, u""_s};
        QTest::newRow("tovemi typed codes")
            << u"tovemi"_s << false << u""_s << -1 << u""_s << u""_s << false << u"FRN"_s << u""_s
            << QStringList{u"FRN"_s, u""_s, u""_s, u""_s};
        // The company name in small letters is not recognised, so the selected FRN is sent as FRN%
        // and the typed XYZ appears in none of the four values.
        QTest::newRow("codes compare with case")
            << u"brasko"_s << false << u""_s << -1 << u"FRN"_s << u""_s << false << u"XYZ"_s << u""_s
            << QStringList{u"FRN%"_s, u""_s, u""_s, u""_s};
    }

    // Fills the panel, reads the criteria back as parameters and compares them, then runs the same
    // criteria as a real search. The second half shows that the server accepts each of these sets,
    // whatever it finds.
    void parametreler()
    {
        QFETCH(QString, firma);
        QFETCH(bool, plasiyer);
        QFETCH(QString, metin);
        QFETCH(int, durum);
        QFETCH(QString, ana);
        QFETCH(QString, alt1);
        QFETCH(bool, ldYedek);
        QFETCH(QString, orjinal);
        QFETCH(QString, grup);
        QFETCH(QStringList, beklenen);

        if (plasiyer)
            plasiyerOturumu();
        m_ayarlar->CompanyBr = firma;
        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setText(metin);
        p.cmbDurum->setCurrentIndex(durum);
        if (!ana.isEmpty())
            sec(p.cmbAna, ana);
        // Must follow the main category, because selecting that is what fills the list of
        // sub-categories.
        if (!alt1.isEmpty())
            sec(p.cmbAlt1, alt1);
        p.chkLDYedek->setChecked(ldYedek);
        p.edtOrjinalKodu->setText(orjinal);
        p.edtGrupKodu->setText(grup);

        const QList<AramaKriterleri::Parametre> ps = p.KriterleriOku().Parametreler(m_kullanici, firma);
        QStringList adlar;
        QVariantMap deger;
        for (const AramaKriterleri::Parametre &x : ps) {
            adlar << x.ad;
            deger[x.ad] = x.deger;
            // Three parameters are boolean and the others text. A new boolean parameter has to be
            // added to this condition.
            QCOMPARE(x.tur, x.ad == u"KMP" || x.ad == u"YENI" || x.ad == u"ISPLASIYER" ? VeriTuru::Mantiksal
                                                                                       : VeriTuru::Metin);
        }
        // Compares names and order as a list. The map alone would not show a wrong order, and a
        // name sent twice would vanish in it.
        QCOMPARE(adlar, AramaKriterleri::ParametreAdlari());
        QCOMPARE(deger[u"METIN"_s].toString(), metin);
        QCOMPARE(deger[u"CARIKOD"_s].toString(), u"B0001"_s);
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments.
        QCOMPARE((QStringList{deger[u"ANAGRUP"_s].toString(), deger[u"ALTGRUP1"_s].toString(),
                              deger[u"ALTGRUP2"_s].toString(), deger[u"STOKDURUM"_s].toString()}),
                 beklenen);
        QCOMPARE(deger[u"ISPLASIYER"_s].toBool(), plasiyer);
        // No row selects a supplier, so this shows that an unset criterion is sent as an empty
        // text and not as null.
        QVERIFY(!deger[u"MARKA"_s].isNull());

        const int once = aramaLogSayisi();
        p.actBulExecute();
        // Here the pointer is set even when nothing was found; a search without rows leaves an
        // empty result, not a null one.
        QVERIFY(p.qryListe());
        QCOMPARE(aramaLogSayisi(), once + 1);
        QVERIFY(p.btnBul->isEnabled());
    }

    // Rights, the criterion check and the not-found message; a refused search changes nothing.
    void mesajlar_data()
    {
        QTest::addColumn<QString>("plasiyermi");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("marka");
        QTest::addColumn<bool>("bayraklar");
        QTest::addColumn<QString>("ana");
        QTest::addColumn<QString>("mesaj");
        // Tells whether the statement is expected to run. It decides below whether a log row is
        // expected and whether the earlier result must still be there.
        QTest::addColumn<bool>("calisir");

        QTest::newRow("customer without right") << u"H"_s << false << u"ARMTEST"_s << u""_s << false << u""_s
                                                << u"Arama yapma yetkiniz bulunmamaktadır"_s << false;
        QTest::newRow("representative is not checked")
            << u"E"_s << false << u"ZZQXW"_s << u""_s << false << u""_s
            << u" ZZQXW aramalı  ürün bulunamadı.. "_s << true;
        QTest::newRow("no criterion") << u"H"_s << true << u""_s << u""_s << false << u""_s
                                      << u"En az bir kriter seçmelisiniz..."_s << false;
        // The blank main category does not count as a criterion, unlike the blank stock status,
        // which kisitMetni() shows to be one.
        QTest::newRow("blank category is no criterion") << u"H"_s << true << u""_s << u""_s << false << u" "_s
                                                        << u"En az bir kriter seçmelisiniz..."_s << false;
        // The message is put together from parts that bring their own spaces, hence the double
        // spaces between them. They are compared exactly, as is the space at the end.
        QTest::newRow("brand, campaign, new, text")
            << u"H"_s << true << u"ZZQXW"_s << u"ARVENTA"_s << true << u""_s
            << u"ARVENTA Markalı  Kampanyalı  Yeni  ZZQXW aramalı  ürün bulunamadı.. "_s << true;
        // BOS has no products, so the search runs, logs a count of 0 and still raises no warning:
        // a category does not appear in the not-found message.
        QTest::newRow("category only: no message")
            << u"H"_s << true << u""_s << u""_s << false << u"BOS"_s << u""_s << true;
    }

    // Runs a successful search first and the case under test second. Without the first, a refused
    // search that wrongly cleared the result could not be told from one that left it alone.
    void mesajlar()
    {
        QFETCH(QString, plasiyermi);
        QFETCH(bool, yetki);
        QFETCH(QString, metin);
        QFETCH(QString, marka);
        QFETCH(bool, bayraklar);
        QFETCH(QString, ana);
        QFETCH(QString, mesaj);
        QFETCH(bool, calisir);

        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.actBulExecute();
        // Kept to compare addresses later. After the second search it must not be read through,
        // since that search may have replaced the result.
        const SonucKumesi *onceki = p.qryListe();
        QVERIFY(onceki && !onceki->bosMu());
        p.edtHizliArama->clear();
        m_yanit.temizle();

        if (plasiyermi == u"E")
            plasiyerOturumu();
        // Set after the session switch and after the first search, which needed the right itself.
        m_kullanici.Aramayapsin = yetki;
        p.edtHizliArama->setText(metin);
        p.cmbMarka->setEditText(marka);
        p.chkKmp->setChecked(bayraklar);
        p.chkYeni->setChecked(bayraklar);
        if (!ana.isEmpty())
            sec(p.cmbAna, ana);
        // Puts the focus away from the text box, so that finding it there afterwards proves the
        // search moved it.
        p.btnBul->setFocus();
        QSignalSpy izgara(&p, &AramaPaneli::izgaraOdaklansin);
        const int once = aramaLogSayisi();
        p.actBulExecute();

        // An empty mesaj stands for no warning at all, not for a warning with an empty text.
        const QList<KayitliYanitlayici::Uyari> beklenen = mesaj.isEmpty()
                                                              ? QList<KayitliYanitlayici::Uyari>{}
                                                              : QList<KayitliYanitlayici::Uyari>{{mesaj, 1}};
        QCOMPARE(m_yanit.uyarilar, beklenen);
        QCOMPARE(aramaLogSayisi(), once + (calisir ? 1 : 0));
        QVERIFY(p.btnBul->isEnabled());
        if (calisir) {
            // Nothing found: the result list is empty and the text box has the focus.
            QVERIFY(p.qryListe() && p.qryListe()->bosMu());
            QCOMPARE(sonLog().sonuc, 0);
            QVERIFY(p.edtHizliArama->hasFocus());
            QCOMPARE(izgara.count(), 0);
        } else {
            // The same address means that the refused search did not even replace the result with
            // an equal one.
            QCOMPARE(p.qryListe(), onceki);
        }
    }

    // A search with rows hands them to the grid and gives it the focus; started from another page
    // it asks for the search page first.
    void sonucIzgaraya()
    {
        AramaPaneli &p = *m_panel;
        // Starts as if another page were showing, which makes the panel ask for the search page
        // during the search.
        m_aramaSekmesinde = false;
        QSignalSpy sekme(&p, &AramaPaneli::aramaSekmesiIstendi);
        QSignalSpy sonucSayfasi(&p, &AramaPaneli::sonucSayfasiIstendi);
        int hazir = 0;
        connect(&p, &AramaPaneli::sonucHazir, this,
                [&hazir](const SonucKumesi &sonuc) { hazir = sonuc.satirSayisi(); });
        QSignalSpy izgara(&p, &AramaPaneli::izgaraOdaklansin);
        // Plays the window's part. The slot runs at once, inside the signal, so the panel already
        // hears true when it asks again in the same search.
        connect(&p, &AramaPaneli::aramaSekmesiIstendi, this, [this] { m_aramaSekmesinde = true; });
        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.actBulExecute();
        QCOMPARE(sekme.count(), 1);
        QCOMPARE(sonucSayfasi.count(), 1);
        QCOMPARE(hazir, p.qryListe()->satirSayisi());
        QCOMPARE(izgara.count(), 1);
        QVERIFY(p.qryListe()->satirSayisi() > 0);
        QVERIFY(m_yanit.uyarilar.isEmpty());
    }

    // The whole search page: Enter that no control took searches from anywhere on it (the result
    // pages' tab bar included) while btnBul is the default button; the result grid taking the
    // focus switches that off (Enter there adds the product) and makes the picture column
    // focusable, leaving it switches both back; on another page of the window Enter searches
    // nothing. The legend bar sits above the grid.
    void sayfaKlavyesi()
    {
        // Declared first and so destroyed last, after the page object that works on its widgets.
        QWidget pencere;
        auto *sayfalar = new QStackedWidget(&pencere);
        (new QVBoxLayout(&pencere))->addWidget(sayfalar);
        auto *tabArama = new QWidget;
        auto *d = new QVBoxLayout(tabArama);
        auto *ust = new QWidget(tabArama);
        auto *ustDuzen = new QVBoxLayout(ust);
        auto *alt = new QWidget(tabArama);
        d->addWidget(ust);
        d->addWidget(alt, 1);
        auto *baska = new QLineEdit;
        sayfalar->addWidget(tabArama);
        sayfalar->addWidget(baska);
        // The page brings its own panel, so the one from init() is not used here. That is why the
        // set-up steps of yeniPanel() are repeated below for this panel.
        AramaSayfasi sayfa(ust, alt);
        AramaPaneli &p = *sayfa.panel();
        ustDuzen->addWidget(&p);
        p.setOturum(*m_modul, *m_ayarlar, m_kullanici);
        p.aktifSureMs = [] { return ikiSaatBesDakika; };
        p.aramaSekmesindeMi = [] { return true; };
        p.KatalogListeleriYukle();
        // Enter is handled for the whole window, which includes the second page; the last part of
        // the test checks that it stays without effect there.
        sayfa.enterIleAra(&pencere);
        SonucIzgarasi *izgara = sayfa.izgara();
        const SonucModeli *m = izgara->sonucModeli();
        const int resim = m->kolonSirasi(u"grdAramaViewResim"_s);
        const int stokKodu = m->kolonSirasi(u"grdAramaViewstokkodu"_s);
        // Both columns are switched on so that the test does not depend on the grid's default
        // layout: it later steps from the stock code to the picture with one press of Left.
        izgara->setKolonGorunur(u"grdAramaViewResim"_s, true);
        izgara->setKolonGorunur(u"grdAramaViewstokkodu"_s, true);
        pencere.resize(1200, 800);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        QVERIFY(sayfa.Panel12->geometry().bottom() < izgara->geometry().top());
        QVERIFY(p.btnBul->isDefault());
        QVERIFY(!m->kolon(resim).odaklanabilir);

        p.edtHizliArama->setText(u"ARMTEST"_s);
        const int once = aramaLogSayisi();
        // The tab bar has no use for Enter, so the key travels on up to the window.
        QTabBar *sekmeCubugu = sayfa.pgcAna->tabBar();
        sekmeCubugu->setFocus();
        QTest::keyClick(sekmeCubugu, Qt::Key_Return);
        QCOMPARE(aramaLogSayisi(), once + 1);
        // The search hands the focus to the grid; its first row's focus went to the first column
        // with a value to read.
        QVERIFY(izgara->hasFocus());
        QVERIFY(!p.btnBul->isDefault());
        QVERIFY(m->kolon(resim).odaklanabilir);
        QCOMPARE(izgara->currentIndex().column(), stokKodu);
        QSignalSpy secilen(izgara, &SonucIzgarasi::urunSecildi);
        // With the focus in the grid the same key selects the product once, and the log count
        // stays where it was.
        QTest::keyClick(izgara, Qt::Key_Return);
        QCOMPARE(secilen.count(), 1);
        QCOMPARE(aramaLogSayisi(), once + 1);
        // The arrow reaches the picture column only because it is focusable while the grid has the
        // focus.
        QTest::keyClick(izgara, Qt::Key_Left);
        QCOMPARE(izgara->currentIndex().column(), resim);

        sekmeCubugu->setFocus();
        QVERIFY(p.btnBul->isDefault());
        QVERIFY(!m->kolon(resim).odaklanabilir);
        // The Enter key of the number pad has a key code of its own, so it is tested apart from
        // Return.
        QTest::keyClick(sekmeCubugu, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(aramaLogSayisi(), once + 2);

        // The search just made moved the focus to the grid again. Leaving the grid first makes
        // btnBul the default button once more, so the Enter that follows does nothing because of
        // the page and not because the button was switched off.
        sekmeCubugu->setFocus();
        sayfalar->setCurrentWidget(baska);
        baska->setFocus();
        QTest::keyClick(baska, Qt::Key_Return);
        QCOMPARE(aramaLogSayisi(), once + 2);
        QCOMPARE(secilen.count(), 1);
    }

    // The distributor's row limit: a result that reaches it says so, one below it or no limit
    // at all says nothing.
    void sonucSiniri_data()
    {
        QTest::addColumn<int>("sinir");
        QTest::addColumn<bool>("kesildi");
        // ARMTEST fits three active products, so a limit of 1 cuts the result and 100000 does not;
        // 0 means no limit.
        QTest::newRow("sınıra ulaştı") << 1 << true;
        QTest::newRow("sınırın altında") << 100000 << false;
        QTest::newRow("sınır yok") << 0 << false;
    }
    void sonucSiniri()
    {
        QFETCH(int, sinir);
        QFETCH(bool, kesildi);
        // The old limit is put back by the guard below on each way out, including a failed check,
        // which returns early. It is declared before the guard because the guard reads it on
        // leaving.
        const QString onceki = sutun(u"SELECT arama_siniri FROM tb_katalog_ayar"_s).value(0);
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = %1"_s.arg(sinir));
        const auto geriAl = qScopeGuard(
            [&] { m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = %1"_s.arg(onceki)); });
        // Made anew after the update, so the new limit is in place whenever the panel reads it.
        m_panel = yeniPanel(*m_modul);
        QSignalSpy sinyal(m_panel.get(), &AramaPaneli::sonucSiniri);
        m_panel->edtHizliArama->setText(u"ARMTEST"_s);
        m_panel->actBulExecute();
        QCOMPARE(sinyal.count(), 1);
        // The signal comes once for each of the cases and carries the limit only when the result
        // reached it: 1 gives 1, while 100000 and 0 both give 0.
        QCOMPARE(sinyal.at(0).at(0).toInt(), kesildi ? sinir : 0);
        if (kesildi)
            QCOMPARE(m_panel->qryListe()->satirSayisi(), sinir);

        SonucLejanti lejant;
        lejant.setSonucSiniri(sinyal.at(0).at(0).toInt());
        // The legend is never shown in this test, so isVisible() would be false in all cases.
        // isHidden() tells whether the label itself was hidden.
        QCOMPARE(!lejant.lblSonucSiniri->isHidden(), kesildi);
        if (kesildi)
            QCOMPARE(lejant.lblSonucSiniri->text(), u"İlk 1 ürün gösteriliyor, aramayı daraltınız."_s);
    }

    // A failing search reaches the caller; the button is usable again and nothing is logged.
    void veritabaniHatasi()
    {
        AramaPaneli &p = *m_panel;
        // Names a procedure the database does not have, so the failure comes from the server while
        // the search is running.
        p.AramaProseduru = u"ap_ListeYok"_s;
        p.edtHizliArama->setText(u"ARMTEST"_s);
        const int once = aramaLogSayisi();
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, p.actBulExecute());
        QVERIFY(p.btnBul->isEnabled());
        // The panel is new and has had no result before, so the failed search must leave it
        // without one.
        QVERIFY(!p.qryListe());
        QCOMPARE(aramaLogSayisi(), once);
        p.AramaProseduru = u"ap_ListeNew"_s;
        p.actBulExecute();
        // The same panel works again after the failure. ARM-S02 also carries the word but is
        // inactive, so three codes are expected and not four.
        QCOMPARE(stokKodlari(p.qryListe()), (QStringList{u"ARM-F01"_s, u"ARM-F02"_s, u"ARM-S01"_s}));
        QVERIFY(p.qryListe()->alanVarMi(u"STOK_IMG"_s));
    }

    // Start-up look-ups and the lists that follow the main category and the vehicle make.
    void listeler()
    {
        AramaPaneli &p = *m_panel;
        const QStringList markalar = sutun(u"SELECT marka FROM tb_marka ORDER BY marka"_s);
        // One more than the table has, for the blank entry at the top. The order is that of the
        // database, as the next checks show.
        QCOMPARE(p.cmbMarka->count(), markalar.size() + 1);
        QCOMPARE(p.cmbMarka->itemText(0), QString());
        QCOMPARE(p.cmbMarka->itemText(1), markalar.first());
        QCOMPARE(p.cmbAracMarka->itemText(0), QString());
        QCOMPARE(p.cmbAna->itemData(0).toString(), u" "_s);
        QCOMPARE(p.cmbAna->count(), sutun(u"SELECT kod FROM tb_anakategori"_s).size() + 1);
        // After loading, nothing is selected anywhere. Index -1 differs from the blank entry at
        // index 0, which for the stock status already counts as a criterion.
        for (QComboBox *c : {p.cmbMarka, p.cmbAracMarka, p.cmbAna, p.cmbDurum, p.cmbAlt1, p.cmbAlt2})
            QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(p.cmbDurum->count(), 8);
        QCOMPARE(p.cmbDurum->itemData(0).toString(), u" "_s);
        QCOMPARE(p.cmbDurum->itemText(7), u"Mal Kabul Aşamasında"_s);

        sec(p.cmbAna, u"FRN"_s);
        // Shows that the list is filled, as the loop below would pass on an empty one.
        QVERIFY(p.cmbAlt1->count() > 0);
        QCOMPARE(p.cmbAlt1->currentIndex(), -1);
        for (int i = 0; i < p.cmbAlt1->count(); ++i)
            QVERIFY2(p.cmbAlt1->itemData(i).toString().startsWith(u"FRN"_s),
                     qPrintable(p.cmbAlt1->itemText(i)));
        // The blank entry is no main category: the sub-categories stay.
        const int altSayisi = p.cmbAlt1->count();
        p.cmbAna->setCurrentIndex(0);
        QCOMPARE(p.cmbAlt1->count(), altSayisi);

        p.cmbAracMarka->setCurrentText(u"RENAULT"_s);
        // The number rests on the models the catalogue holds for this make. gecmis() expects the
        // same count, so a change in the data touches both.
        QCOMPARE(p.cmbModel->count(), 4);
        QCOMPARE(p.cmbModel->currentIndex(), -1);
        QVERIFY(p.cmbModel->findText(u"CLIO IV"_s) >= 0);
        // The blank make empties the model list, whereas the blank main category above leaves its
        // sub-categories in place.
        p.cmbAracMarka->setCurrentIndex(0);
        QCOMPARE(p.cmbModel->count(), 0);
    }

    // A selected category finds only its products.
    void kategoriArar()
    {
        AramaPaneli &p = *m_panel;
        sec(p.cmbAna, u"SUS"_s);
        p.actBulExecute();
        const QStringList kodlar = stokKodlari(p.qryListe());
        QVERIFY(!kodlar.isEmpty());
        // Reads all products of the group, inactive ones included. The test asks that each code
        // found belongs to the group, not that all are found, because the search leaves out
        // products such as the inactive ARM-S02.
        const QStringList susKodlari = sutun(u"SELECT stok_kodu FROM tb_stoksabit WHERE grup_kodu = 'SUS'"_s);
        const QSet<QString> sus(susKodlari.cbegin(), susKodlari.cend());
        for (const QString &kod : kodlar)
            QVERIFY2(sus.contains(kod), qPrintable(kod));
    }

    // The text box capitalises as typed (Turkish i), double-click selects it all, Enter searches.
    void klavye()
    {
        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setFocus();
        QTest::keyClicks(p.edtHizliArama, u"fren "_s);
        for (const QChar c : u"ıiş"_s)
            QTest::sendKeyEvent(QTest::Click, p.edtHizliArama, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(p.edtHizliArama->text(), u"FREN IİŞ"_s);
        // A line edit would normally select one word on a double click; here both words must be
        // selected.
        QTest::mouseDClick(p.edtHizliArama, Qt::LeftButton);
        QCOMPARE(p.edtHizliArama->selectedText(), u"FREN IİŞ"_s);

        p.edtHizliArama->setText(u"ARMTEST"_s);
        const int once = aramaLogSayisi();
        QTest::keyClick(p.edtHizliArama, Qt::Key_Return);
        QCOMPARE(aramaLogSayisi(), once + 1);
        p.chkKmp->setFocus();
        // Enter on a check box must search without ticking it. The log text below proves the
        // second part, since it names no campaign.
        QTest::keyClick(p.chkKmp, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(aramaLogSayisi(), once + 2);

        // The supplier box takes only its entries, by the Turkish capitals: a typed beginning becomes
        // the whole brand.
        p.edtHizliArama->clear();
        p.cmbMarka->setFocus();
        // The letters ilk lead to the one brand that begins with İLK, and the x, which fits no
        // entry, is refused, so the full brand name stays in the box.
        QTest::keyClicks(p.cmbMarka, u"ilkx"_s);
        QCOMPARE(p.cmbMarka->currentText(), u"İLKORA"_s);
        QTest::keyClick(p.cmbMarka, Qt::Key_Return);
        QCOMPARE(aramaLogSayisi(), once + 3);
        QCOMPARE(sonLog().kisit, u"[Tedarikçi]->{İLKORA} "_s);

        // F3 pressed on another control runs the clear action, so it works from anywhere on the
        // panel.
        QTest::keyClick(p.chkKmp, Qt::Key_F3);
        QCOMPARE(p.edtHizliArama->text(), QString());
        QVERIFY(!p.qryListe());
        QVERIFY(p.edtHizliArama->hasFocus());
    }

    // The clear action empties every criterion, the dependent lists and the result list.
    void temizle()
    {
        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.actBulExecute();
        // Moves the history cursor off 0, so that its return to 0 after clearing can be seen.
        p.btnOnceki->click();
        QCOMPARE(p.gecmis().Konum(), 20);
        p.edtMuadil->setText(u"5"_s);
        p.edtTamamlayici->setText(u" ('A')"_s);
        p.cmbMarka->setEditText(u"ARVENTA"_s);
        // The make comes before the model, because selecting it fills the model list the next line
        // picks from.
        p.cmbAracMarka->setCurrentText(u"FIAT"_s);
        p.cmbModel->setCurrentIndex(0);
        p.edtGrupKodu->setText(u"G"_s);
        p.edtOrjinalKodu->setText(u"O"_s);
        for (QCheckBox *c : {p.chkKmp, p.chkYeni, p.chkLDYedek})
            c->setChecked(true);
        sec(p.cmbAna, u"FRN"_s);
        p.cmbAlt1->setCurrentIndex(0);
        p.cmbDurum->setCurrentIndex(2);
        // True while some criterion is set. Checking it before the click shows that clearing is
        // what turns it to false.
        QVERIFY(p.vrtkontrol());
        // The spies are made after the first search, so they count only what the clear action
        // sends.
        QSignalSpy kapandi(&p, &AramaPaneli::sonucKapandi);
        QSignalSpy sekme(&p, &AramaPaneli::aramaSekmesiIstendi);

        p.btnTemizle->click();
        QVERIFY(!p.vrtkontrol());
        // Clearing leaves no result at all, which differs from the empty result of a search that
        // found nothing.
        QVERIFY(!p.qryListe());
        QCOMPARE(kapandi.count(), 1);
        // The search page is asked for even though the panel has just been told that it is
        // showing.
        QCOMPARE(sekme.count(), 1);
        QCOMPARE(p.cmbAlt1->count(), 0);
        QCOMPARE(p.cmbModel->count(), 0);
        for (QComboBox *c : {p.cmbMarka, p.cmbAracMarka, p.cmbAna, p.cmbDurum, p.cmbAlt2})
            QCOMPARE(c->currentIndex(), -1);
        QCOMPARE(p.gecmis().Konum(), 0);
        QVERIFY(p.edtHizliArama->hasFocus());
    }

    // The log row of a search, for a customer and for a representative; nothing found still logs.
    void logKaydi_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("kullid");
        QTest::addColumn<int>("terminal");
        QTest::newRow("customer") << false << u"B0001"_s << 3;
        QTest::newRow("representative") << true << u"P01"_s << 1;
    }

    // For a representative the object still holds the customer's B0001 as KullaniciKodu, so P01 in
    // the log shows that his own code was taken.
    void logKaydi()
    {
        QFETCH(bool, plasiyer);
        QFETCH(QString, kullid);
        QFETCH(int, terminal);
        if (plasiyer)
            plasiyerOturumu();
        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setText(u"ZZQXW"_s);
        p.chkKmp->setChecked(true);
        p.actBulExecute();
        const LogSatiri l = sonLog();
        QCOMPARE(l.kullid, kullid);
        QCOMPARE(l.terminal, terminal);
        QCOMPARE(l.kisit, u"[Hızlı Arama]->{ZZQXW} [Kampanya]->{x} "_s);
        QCOMPARE(l.sonuc, 0);
        QCOMPARE(l.aktifSure, 125.0);
    }

    // The criteria text names every criterion in its fixed order.
    void kisitMetni()
    {
        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setText(u"AMORTİSÖR"_s);
        p.cmbAracMarka->setCurrentText(u"RENAULT"_s);
        p.cmbModel->setCurrentText(u"CLIO IV"_s);
        p.cmbDurum->setCurrentIndex(2);
        p.cmbMarka->setEditText(u"ARVENTA"_s);
        sec(p.cmbAna, u"FRN"_s);
        p.cmbAlt1->setCurrentIndex(0);
        // The name is read from the box, because the first sub-category depends on the catalogue
        // data.
        const QString alt1 = p.cmbAlt1->currentText();
        p.chkKmp->setChecked(true);
        p.chkYeni->setChecked(true);
        p.edtMuadil->setText(u"12"_s);
        p.edtOrjinalKodu->setText(u"77 01"_s);
        p.edtGrupKodu->setText(u"G1"_s);
        // The text carries what the user sees and not the codes: the category FRN appears by its
        // name and a ticked box as x. Each part ends with a space, the last one too.
        QCOMPARE(p.KriterleriOku().KisitMetni(),
                 u"[Hızlı Arama]->{AMORTİSÖR} [Araç Marka]->{RENAULT} [Araç Model]->{CLIO IV} "
                 u"[Stok Durumu]->{Kritik} [Tedarikçi]->{ARVENTA} [Ana Ürün Grubu]->{Fren Sistemi} "
                 u"[Alt Ürün Grubu 1]->{"_s +
                     alt1 +
                     u"} [Kampanya]->{x} [Yeni]->{x} [Muadil]->{12} [Orjinal Kodu]->{77 01} "
                     u"[Grup Kodu]->{G1} "_s);
        // The blank stock-status entry is a criterion but no part of the text.
        p.btnTemizle->click();
        p.cmbDurum->setCurrentIndex(0);
        QVERIFY(p.vrtkontrol());
        QCOMPARE(p.KriterleriOku().KisitMetni(), QString());
    }

    // Texts that a statement or a LIKE pattern could misread find what they say.
    void ozelMetinler_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("kodlar");
        QTest::newRow("single quote") << u"O'NEIL"_s << QStringList{u"ARM-001"_s};
        QTest::newRow("double quotes") << u"\"KROM\""_s << QStringList{u"ARM-001"_s};
        // If the percent sign worked as a wildcard, 50% would also find ARM-004, whose name
        // contains 500. Getting ARM-002 alone shows that it is taken as a plain character.
        QTest::newRow("percent sign") << u"50%"_s << QStringList{u"ARM-002"_s};
        QTest::newRow("semicolon") << u"VİDA;SOMUN"_s << QStringList{u"ARM-003"_s};
        // The text must be handled as data. The test then reads the newest row of tb_arama, which
        // would fail if the table had gone.
        QTest::newRow("statement text") << u"'; DROP TABLE tb_arama; --"_s << QStringList{};
        // Exactly at the limit, so it must be accepted and logged in full.
        QTest::newRow("200 characters") << QString(200, u'Q') << QStringList{};
        QTest::newRow("200 characters of words") << u"CONTA "_s.repeated(32) + u"50%!"_s << QStringList{};
    }

    // Beyond the codes found, the text must arrive unchanged in three places: the log, the newest
    // history slot and the text box. An empty list of codes alone would prove little, as
    // stokKodlari() gives one for a missing result too.
    void ozelMetinler()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, kodlar);
        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setText(metin);
        p.actBulExecute();
        QCOMPARE(stokKodlari(p.qryListe()), kodlar);
        QCOMPARE(sonLog().kisit, u"[Hızlı Arama]->{"_s + metin + u"} "_s);
        QCOMPARE(p.gecmis().Slot(AramaGecmisi::SlotSayisi - 1).HizliArama, metin);
        QCOMPARE(p.edtHizliArama->text(), metin);
    }

    // The text box holds at most the 200 characters a search takes, also pasted; a longer text
    // that reaches the server (the box's bound lifted here) is refused there, and the user is
    // told so: no error window, nothing logged, the button usable again.
    void uzunMetin()
    {
        AramaPaneli &p = *m_panel;
        QCOMPARE(p.edtHizliArama->maxLength(), AramaKriterleri::AramaMetniSiniri);
        p.edtHizliArama->setFocus();
        p.edtHizliArama->clear();
        // 130,000 times eight characters are cut to the first 200, which are 25 whole repeats.
        // insert() is used because it works at the cursor as pasting does.
        p.edtHizliArama->insert(u"ARMTEST "_s.repeated(130000));
        QCOMPARE(p.edtHizliArama->text(), u"ARMTEST "_s.repeated(25));
        p.actBulExecute();
        QCOMPARE(stokKodlari(p.qryListe()), (QStringList{u"ARM-F01"_s, u"ARM-F02"_s, u"ARM-S01"_s}));
        QCOMPARE(sonLog().kisit, u"[Hızlı Arama]->{"_s + u"ARMTEST "_s.repeated(25) + u"} "_s);

        m_yanit.temizle();
        const int once = aramaLogSayisi();
        // setText() obeys the bound as well, so it has to be raised first. The text below has 25
        // times 8 plus 1, so 201 characters, one more than allowed.
        p.edtHizliArama->setMaxLength(32767);
        p.edtHizliArama->setText(u"ARMTEST "_s.repeated(25) + u"X"_s);
        p.actBulExecute();
        QCOMPARE(m_yanit.uyarilar, (QList<KayitliYanitlayici::Uyari>{
                                       {u"Arama metni çok uzun: en çok 200 karakter olabilir."_s, 1}}));
        QVERIFY(m_yanit.modallar.isEmpty());
        QCOMPARE(aramaLogSayisi(), once);
        // The result of the earlier search is gone, unlike after a search refused in mesajlar() or
        // one given up in vazgec(), where it stays.
        QVERIFY(!p.qryListe());
        QVERIFY(p.btnBul->isEnabled());
        QVERIFY(p.edtHizliArama->hasFocus());
    }

    // An equivalents search is logged but kept out of the history.
    void muadilAramasi()
    {
        AramaPaneli &p = *m_panel;
        // Takes the lowest group with at least two active products, so the search is sure to have
        // more than one row, whatever the demo catalogue holds.
        const QString grup = sutun(u"SELECT muadilid FROM tb_stoksabit WHERE muadilid <> 0 AND aktif "
                                   u"GROUP BY muadilid HAVING count(*) > 1 ORDER BY muadilid LIMIT 1"_s)
                                 .value(0);
        QVERIFY(!grup.isEmpty());
        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.actBulExecute();
        // Leaves the equivalents group as the one criterion, which the log text then confirms.
        p.edtHizliArama->clear();
        p.edtMuadil->setText(grup);
        p.actBulExecute();
        QVERIFY(p.qryListe()->satirSayisi() > 1);
        QCOMPARE(sonLog().kisit, u"[Muadil]->{"_s + grup + u"} "_s);
        // The newest search sits in slot 20. Had the equivalents search been stored, ARMTEST would
        // have moved down to 19, which is still empty here.
        QCOMPARE(p.gecmis().Slot(20).HizliArama, u"ARMTEST"_s);
        QCOMPARE(p.gecmis().Slot(19), AramaGecmisiKaydi());
    }

    // "<" walks back through the searches, restores their criteria (the model list follows the
    // make), reaches empty slots and wraps; a search puts the cursor back.
    void gecmis()
    {
        // Three searches fill the slots 18, 19 and 20, the oldest lowest. The panel is cleared
        // after each one, so that no criterion carries over into the next and each restored value
        // must come from its slot.
        AramaPaneli &p = *m_panel;
        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.chkKmp->setChecked(true);
        p.cmbDurum->setCurrentIndex(1);
        p.actBulExecute();
        p.btnTemizle->click();
        p.cmbMarka->setEditText(u"ARVENTA"_s);
        p.cmbAracMarka->setCurrentText(u"RENAULT"_s);
        p.cmbModel->setCurrentText(u"CLIO IV"_s);
        p.actBulExecute();
        p.btnTemizle->click();
        p.edtHizliArama->setText(u"FİLTRE"_s);
        p.actBulExecute();
        p.btnTemizle->click();

        p.btnOnceki->click();
        QCOMPARE(p.gecmis().Konum(), 20);
        QCOMPARE(p.edtHizliArama->text(), u"FİLTRE"_s);
        p.btnOnceki->click();
        QCOMPARE(p.edtHizliArama->text(), QString());
        QCOMPARE(p.cmbMarka->currentText(), u"ARVENTA"_s);
        QCOMPARE(p.cmbAracMarka->currentText(), u"RENAULT"_s);
        QCOMPARE(p.cmbModel->count(), 4);
        QCOMPARE(p.cmbModel->currentText(), u"CLIO IV"_s);
        // The second search had no status selected, and this is restored as -1 and not as the
        // blank entry.
        QCOMPARE(p.cmbDurum->currentIndex(), -1);
        p.btnOnceki->click();
        QCOMPARE(p.edtHizliArama->text(), u"ARMTEST"_s);
        QVERIFY(p.chkKmp->isChecked());
        QCOMPARE(p.cmbDurum->currentIndex(), 1);
        QCOMPARE(p.cmbMarka->currentText(), QString());
        // This search had no make, so the models left from the slot before must go.
        QCOMPARE(p.cmbModel->count(), 0);
        p.btnOnceki->click();
        QCOMPARE(p.gecmis().Konum(), 17);
        QCOMPARE(p.edtHizliArama->text(), QString());
        QVERIFY(!p.chkKmp->isChecked());
        // An empty slot restores the blank status entry at index 0, whereas the clear action
        // leaves -1.
        QCOMPARE(p.cmbDurum->currentIndex(), 0);

        // Seventeen steps lead from slot 17 down to slot 0, and one more wraps round to 20.
        for (int i = 0; i < 17; ++i)
            p.btnOnceki->click();
        QCOMPARE(p.gecmis().Konum(), 0);
        p.btnOnceki->click();
        QCOMPARE(p.gecmis().Konum(), 20);
        QCOMPARE(p.edtHizliArama->text(), u"FİLTRE"_s);

        // The restored empty slot selected the blank status entry; searching with it is valid.
        p.btnOnceki->click();
        p.btnOnceki->click();
        p.btnOnceki->click();
        QCOMPARE(p.gecmis().Konum(), 17);
        p.actBulExecute();
        // A search sets the cursor to 0, so the next step back wraps to 20 and shows the search
        // just made.
        QCOMPARE(p.gecmis().Konum(), 0);
        QCOMPARE(p.gecmis().Slot(20).DurumIndex, 0);
        p.btnOnceki->click();
        QCOMPARE(p.gecmis().Konum(), 20);
    }

    // zintop's opportunity button sends only ALTGRUP2 "E" and finds the opportunity products.
    void firsatUrunleri()
    {
        AramaPaneli &p = *m_panel;
        m_ayarlar->CompanyBr = u"zintop"_s;
        // The panel was set up in init() under another company name, so the layout is applied
        // again by hand. CompanyBr is changed too, because the parameters of a search depend on
        // it.
        p.FirmaOzelAyarlar(u"zintop"_s);
        QVERIFY(p.btnFirsat->isVisible());
        QVERIFY(p.chkLDYedek->isVisible());
        QVERIFY(!p.cmbAracMarka->isVisible());
        // Filled in to show that the button does not mix it into its search: the log names the
        // group code alone, and the box is empty at the end.
        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.btnFirsat->click();
        // ARM-S02 is an opportunity product as well but inactive, so it is left out here as it is
        // by the search. The ORDER BY matters, since the lists are compared in order.
        const QStringList beklenen =
            sutun(u"SELECT stok_kodu FROM tb_stoksabit WHERE firsat_urun AND aktif ORDER BY stok_kodu"_s);
        QVERIFY(!beklenen.isEmpty());
        QCOMPARE(stokKodlari(p.qryListe()), beklenen);
        QCOMPARE(sonLog().kisit, u"[Grup Kodu]->{E} "_s);
        QCOMPARE(p.edtGrupKodu->text(), QString());
        QCOMPARE(p.edtHizliArama->text(), QString());
    }

    // One search through the ODBC driver gives the rows QPSQL gives and writes its log row.
    void odbcAramasi()
    {
        // Declared before the panel that uses it, so the panel is destroyed first.
        TDataListeModul odbc;
        odbc.SirketBaglan(ayarlar(*m_tdb, true));
        // The session belongs to a connection, so this second connection needs its own.
        TestOturumuAc(*m_tdb, odbc.dbSirket(), u'C', u"B0001"_s, 3);
        std::unique_ptr<AramaPaneli> p = yeniPanel(odbc);
        QCOMPARE(p->cmbMarka->count(), m_panel->cmbMarka->count());
        for (AramaPaneli *x : {p.get(), m_panel.get()}) {
            x->edtHizliArama->setText(u"ARMTEST"_s);
            x->cmbDurum->setCurrentIndex(0);
            x->chkKmp->setChecked(false);
        }
        m_panel->actBulExecute();
        // Read after the QPSQL search, so that the one further row can only come from the ODBC
        // search.
        const int once = aramaLogSayisi();
        p->actBulExecute();
        QCOMPARE(aramaLogSayisi(), once + 1);
        QVERIFY(!stokKodlari(p->qryListe()).isEmpty());
        QCOMPARE(stokKodlari(p->qryListe()), stokKodlari(m_panel->qryListe()));
        QCOMPARE(sonLog().aktifSure, 125.0);
        QCOMPARE(sonLog().terminal, 3);
    }

    // The review of the log: a representative's customers, or everyone for head office, which
    // sends no code.
    void aramaSorgulama_data()
    {
        QTest::addColumn<QChar>("tur");
        QTest::addColumn<QString>("giris");
        QTest::addColumn<QString>("plasiyerKodu");
        QTest::addColumn<QStringList>("kullidler");
        // The newest search comes first, so B0002, saved second, heads the list.
        QTest::newRow("all users") << QChar(u'M') << u"MERKEZ"_s << u""_s
                                   << QStringList{u"B0002"_s, u"B0001"_s};
        QTest::newRow("one representative") << QChar(u'P') << u"P01"_s << u"P01"_s << QStringList{u"B0001"_s};
    }

    void aramaSorgulama()
    {
        QFETCH(QChar, tur);
        QFETCH(QString, giris);
        QFETCH(QString, plasiyerKodu);
        QFETCH(QStringList, kullidler);
        // The searches of the tests before are in the log as well and would show up in the review.
        m_tdb->execAdmin(u"DELETE FROM tb_arama"_s);
        // B0001's searches, the second after switching to B0002 of his group.
        TProgramUser b2 = m_kullanici;
        // Only the customer code differs; the user code stays B0001. The review must still list
        // this search under B0002, so the log follows the customer code.
        b2.CariKodu = u"B0002"_s;
        AramaLogu::Kaydet(m_modul->dbSirket(), m_kullanici, u"[Hızlı Arama]->{BİR} "_s, 4, 1);
        AramaLogu::Kaydet(m_modul->dbSirket(), b2, u"[Hızlı Arama]->{İKİ} "_s, 0, 2);

        // The review is the staff's page.
        m_kullanici.Plasiyermi = u"E"_s;
        m_kullanici.PlasiyerKodu = giris;
        m_kullanici.TerninalNo = 1;
        m_kullanici.CariPlasiyerKodu = plasiyerKodu;
        TestOturumuAc(*m_tdb, m_modul->dbSirket(), tur, giris);
        AramaSorgulamaSayfasi s;
        s.setOturum(*m_modul, m_kullanici);
        // The page opens with the whole current year as its range.
        const int yil = QDate::currentDate().year();
        QCOMPARE(s.dtSorguBas->date(), QDate(yil, 1, 1));
        QCOMPARE(s.dtSorguBit->date(), QDate(yil, 12, 31));
        // Today as the last day must still include the searches saved a moment ago, so the end
        // date counts as a full day.
        s.dtSorguBit->setDate(QDate::currentDate());
        s.btnSorguGetir->click();
        QStringList bulunan;
        for (int r = 0; r < s.modelAramaSorgulama->rowCount(); ++r)
            bulunan << s.modelAramaSorgulama->item(r, 0)->text();
        QCOMPARE(bulunan, kullidler);
        // The oldest row is the last one: row 1 for all users, row 0 for the one representative.
        QCOMPARE(s.modelAramaSorgulama->item(kullidler.size() - 1, 3)->text(), u"[Hızlı Arama]->{BİR} "_s);
        QVERIFY(s.modelAramaSorgulama->item(0, 1)->text().startsWith(u"Yıldız Oto"_s));

        // A range that ends the day before finds nothing.
        s.dtSorguBit->setDate(QDate::currentDate().addDays(-1));
        s.btnSorguGetir->click();
        QCOMPARE(s.modelAramaSorgulama->rowCount(), 0);
    }

    void aktifSure_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<double>("dakika");
        // 7,540,000 ms are 125 minutes and 40 seconds; the seconds are dropped.
        QTest::newRow("2:05:40") << ikiSaatBesDakika << 125.0;
        QTest::newRow("59 s") << qint64(59999) << 0.0;
        // 25 hours and 3 minutes are 1503 minutes. Taking away the full day of 1440 leaves 63.
        QTest::newRow("time of day only") << qint64((25 * 60 + 3) * 60000) << 63.0;
    }

    void aktifSure()
    {
        QFETCH(qint64, ms);
        QFETCH(double, dakika);
        QCOMPARE(AramaLogu::AktifSure(ms), dakika);
    }

    // The search runs on the page's own connection while the event loop goes on (a timer ticks);
    // "Vazgeç" or Esc stops the statement on the server: the grid and the result list keep what
    // they had, nothing is logged, and the same page searches again at once.
    void vazgec_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::addColumn<bool>("odbc");
        QTest::newRow("Vazgeç") << false << false;
        QTest::newRow("Esc") << true << false;
        QTest::newRow("Vazgeç, QODBC") << false << true;
    }

    void vazgec()
    {
        QFETCH(bool, esc);
        QFETCH(bool, odbc);
        // Comes before the first search, because the one to be given up must run long enough on
        // the server to be caught there.
        buyukKatalog();
        std::unique_ptr<TDataListeModul> odbcModul;
        std::unique_ptr<AramaPaneli> odbcPaneli;
        if (odbc) {
            odbcModul = std::make_unique<TDataListeModul>();
            odbcModul->SirketBaglan(ayarlar(*m_tdb, true));
            TestOturumuAc(*m_tdb, odbcModul->dbSirket(), u'C', u"B0001"_s, 3);
            odbcPaneli = yeniPanel(*odbcModul);
            odbcPaneli->show();
        }
        AramaPaneli &p = odbc ? *odbcPaneli : *m_panel;
        SonucIzgarasi izgara;
        izgarayaBagla(p, izgara);
        // Gives the panel and the grid something to keep, so that the checks after giving up
        // compare against real rows.
        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.actBulExecute();
        const SonucKumesi *onceki = p.qryListe();
        const QStringList oncekiKodlar = izgaraKodlari(izgara);
        QVERIFY(!oncekiKodlar.isEmpty());
        QCOMPARE(stokKodlari(onceki), oncekiKodlar);

        // Given up at the tick after the server is seen running it (the window has gone on
        // answering meanwhile).
        int tik = 0;
        // Two steps: sunucuda is set once the statement has been seen running, verildi once the
        // search has been given up. The second keeps later ticks from pressing the button or the
        // key again.
        bool sunucuda = false, verildi = false;
        QTimer saat;
        saat.setInterval(5);
        connect(&saat, &QTimer::timeout, this, [&] {
            ++tik;
            if (verildi)
                return;
            if (!sunucuda) {
                // Asked on the admin connection, which stays free while the page waits. The
                // question itself begins with SELECT count, so it does not match the pattern and
                // cannot count itself.
                sunucuda = m_tdb
                               ->adminDeger(u"SELECT count(*) FROM pg_stat_activity WHERE state = 'active' "
                                            u"AND query LIKE 'SELECT * FROM ap_Liste%'"_s)
                               .toInt() > 0;
                return;
            }
            verildi = true;
            if (esc) {
                // Esc works before the wait window is up.
                QTest::keyClick(p.edtHizliArama, Qt::Key_Escape);
            } else {
                TfrmPreloader *bekleme = TfrmPreloader::etkin();
                QVERIFY(bekleme && bekleme->isVisible() && bekleme->btnVazgec->isVisible());
                QTest::mouseClick(bekleme->btnVazgec, Qt::LeftButton);
            }
        });
        // Made after the first search, so a count of 0 means that the search given up never began
        // a new result.
        QSignalSpy basladi(&p, &AramaPaneli::sonucBasladi);
        const int once = aramaLogSayisi();
        // The window with its button is there at once (in use it waits a moment before it shows).
        VazgecilebilirBekleme::setGosterimGecikmesi(0);
        // The delay is a setting shared by all waits, so it goes back to its normal value even if
        // a check fails.
        auto geriAl = qScopeGuard(
            [] { VazgecilebilirBekleme::setGosterimGecikmesi(VazgecilebilirBekleme::kGosterimGecikmesiMs); });
        p.edtHizliArama->setText(u"YAVASARAMA"_s);
        saat.start();
        // Returns only when the search has ended or been given up. The ticks above arrive in the
        // meantime, from the event loop that goes on during the wait.
        p.actBulExecute();
        saat.stop();
        // Without this the test could also pass if the search had ended before it was ever seen on
        // the server.
        QVERIFY(sunucuda);
        QVERIFY(tik > 1);
        QCOMPARE(basladi.count(), 0);
        QCOMPARE(p.qryListe(), onceki);
        QCOMPARE(izgaraKodlari(izgara), oncekiKodlar);
        QCOMPARE(aramaLogSayisi(), once);
        QVERIFY(p.btnBul->isEnabled());
        QVERIFY(!TfrmPreloader::etkin() || !TfrmPreloader::etkin()->isVisible());

        p.edtHizliArama->setText(u"ARMTEST"_s);
        p.actBulExecute();
        QCOMPARE(izgaraKodlari(izgara), oncekiKodlar);
        // One row more than before both searches: the finished one was logged, the one given up
        // was not.
        QCOMPARE(aramaLogSayisi(), once + 1);
    }

    // The rows of a search on the page's thread are those of the same statement on the company
    // connection, in the same order and types, and reach the grid a page at a time while a timer
    // goes on ticking.
    void arkaPlanSatirlari()
    {
        buyukKatalog();
        AramaPaneli &p = *m_panel;
        SonucIzgarasi izgara;
        izgarayaBagla(p, izgara);
        QList<int> adimlar;
        // kadar is the number of rows available so far and not the size of the step, so the list
        // rises from 500 to 20000.
        connect(&p, &AramaPaneli::sonucBuyudu, this,
                [&](const SonucKumesi &, int kadar) { adimlar << kadar; });
        int tik = 0;
        QTimer saat;
        connect(&saat, &QTimer::timeout, this, [&] { ++tik; });
        saat.start(1);
        p.edtHizliArama->setText(u"YAVASARAMA"_s);
        p.actBulExecute();
        saat.stop();

        // Runs the statement a second time with the parameters read from the panel, whose criteria
        // are still set, and so gives the rows to compare with.
        Sorgu q(m_modul->dbSirket(), KatalogDeyimleri::Liste, AramaKriterleri::Deyim(p.AramaProseduru));
        for (const AramaKriterleri::Parametre &x :
             p.KriterleriOku().Parametreler(m_kullanici, m_ayarlar->CompanyBr))
            q.bagla(x.ad, x.tur, x.deger);
        q.ac();
        // Needs the row limit to be off, as buyukKatalog() leaves it.
        QCOMPARE(q.satirSayisi(), 20000);
        const SonucKumesi *sonuc = p.qryListe();
        QVERIFY(sonuc);
        QCOMPARE(sonuc->alanAdlari(), q.alanAdlari());
        // The column types are compared apart from the rows, so that a type that changed on the
        // way between the threads is noticed even where the values look alike.
        for (int i = 0; i < q.alanlar().count(); ++i)
            QCOMPARE(sonuc->alanlar().field(i).metaType(), q.alanlar().field(i).metaType());
        QVERIFY(sonuc->satirlar() == q.satirlar());
        QCOMPARE(izgaraKodlari(izgara), stokKodlari(&q));
        // 20,000 rows in pages of 500 make 40 steps.
        QCOMPARE(adimlar.size(), 40);
        QCOMPARE(adimlar.first(), 500);
        QCOMPARE(adimlar.last(), 20000);
        QVERIFY(tik > 10);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The moc
// output is included below because the class with Q_OBJECT is declared in a source file and not in
// a header.
QTEST_MAIN(tst_Arama)
#include "tst_arama.moc"
