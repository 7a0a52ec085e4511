// The column profile against the reference database: which columns a profile value shows, the
// warehouse count, the terminal's rights, the caption and the points columns; the column dialog
// "Ayarlar" loading and saving a customer's and a representative's profile (locked columns,
// values out of range, a user without a profile row); the remembered column widths.
#include "catalogue/KolonAyarPenceresi.h"
#include "catalogue/KolonProfili.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "session/TProgramUser.h"
#include "session/TYetkiler.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/GorunumYukle.h"

#include <memory>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Only keys and names are inserted; the profile columns get their values from sifirla() before a
// test runs.
const auto kFikstur = uR"SQL(
INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('KLNCARI', 'KOLON OTO');
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_adi, plasiyer_kodu) VALUES ('KLNPLS', 'KOLON PLASİYER', 'KP');
)SQL"_s;

// The main window's part the profile acts on: the result grid, a tab control with the points
// tab and the detail panel's rate panels.
struct Pencere
{
    // The root of the widget tree and owner of the parts below, which are plain pointers and die
    // with it.
    QWidget kok;
    SonucIzgarasi *izgara = nullptr;
    QTabWidget *sekmeler = nullptr;
    QWidget *tabPuan = nullptr;

    Pencere()
    {
        auto *d = new QVBoxLayout(&kok);
        izgara = new SonucIzgarasi(&kok);
        d->addWidget(izgara);
        sekmeler = new QTabWidget(&kok);
        tabPuan = new QWidget;
        // GetGridValues() receives only the root widget, so the parts carry the object names they
        // have in the real window.
        tabPuan->setObjectName(u"tabPuan"_s);
        sekmeler->addTab(new QWidget, u"Genel"_s);
        // The points tab is index 1, the number the tests pass to isTabVisible().
        sekmeler->addTab(tabPuan, u"Puan"_s);
        d->addWidget(sekmeler);
        for (const QString &ad : {u"pnlGenel1"_s, u"pnlSatir1"_s}) {
            auto *w = new QWidget(&kok);
            w->setObjectName(ad);
            d->addWidget(w);
        }
    }
    bool gorunur(const QString &kolon) const { return izgara->kolonGorunurMu(kolon); }
    // Asks isHidden() because the window is never shown: isVisible() would be false for a panel
    // that was not hidden at all.
    bool panel(const QString &ad) const { return !kok.findChild<QWidget *>(ad)->isHidden(); }
};

} // namespace

// The tests share one database and one connection. oturum() switches the connection to a user,
// yaz() prepares the profile row, and GetGridValues() or the dialog then works on it, so the
// session has to be opened before either of them is called.
class TestKolon : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    // Declared after the database so that it is destroyed first, while the database object still
    // exists.
    std::unique_ptr<Baglanti> m_b;
    KayitliYanitlayici m_yanit;

    // The customer KLNCARI, or the representative KLNPLS logged in on an installation set up for
    // P01 (several representatives use one): the connection speaks for that user.
    TProgramUser oturum(bool plasiyer, const QString &cari = u"KLNCARI"_s)
    {
        TProgramUser k;
        k.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
        // For a representative the user code is the installation's P01 while the profile belongs
        // to KLNPLS; keeping them different exposes a lookup by the wrong code.
        k.KullaniciKodu = plasiyer ? u"P01"_s : cari;
        k.PlasiyerKodu = plasiyer ? u"KLNPLS"_s : QString();
        k.CariKodu = cari;
        k.TerninalNo = 1;
        // Changes the shared connection, not just the returned record: a later call with another
        // user replaces the session of an earlier one.
        TestOturumuAc(*m_tdb, *m_b, plasiyer ? u'P' : u'C', plasiyer ? k.PlasiyerKodu : cari);
        return k;
    }

    // The fixture's profile rows are written and read back on the admin connection: the check
    // that the other table stayed untouched reads a row the user does not reach.
    void yaz(bool plasiyer, const QString &atamalar)
    {
        // The assignments go into the statement as they are, so callers pass ready SQL such as
        // "kl_marka=0, kl_muadil=0".
        m_tdb->execAdmin(
            (plasiyer ? u"UPDATE tb_plasiyer SET "_s : u"UPDATE tb_carisabit SET "_s) + atamalar +
            (plasiyer ? u" WHERE plasiyer_giris_kodu='KLNPLS'"_s : u" WHERE cari_kod='KLNCARI'"_s));
    }
    // Every check column back to 1, the caption and multipliers to their defaults.
    void sifirla()
    {
        // The columns come from the dialog's own list, so a row added to the dialog is reset here
        // too; its column must then exist in both tables.
        QStringList a;
        for (const KolonAyarSatiri &s : TfrmKolonAyar::satirlar())
            a << s.kolon + u"=1"_s;
        a << u"kl_tedarikcidurum=1"_s << u"kl_baslik='SATIŞ FİYATINIZ'"_s << u"kl_carpan=1"_s
          << u"kl_iskcarpan=1"_s;
        yaz(false, a.join(u','));
        yaz(true, a.join(u','));
    }
    // Reads one profile column of the fixture's customer or representative, past the rights of the
    // logged-in user.
    QVariant oku(bool plasiyer, const QString &kolon)
    {
        return m_tdb->adminDeger(u"SELECT "_s + kolon +
                                 (plasiyer ? u" FROM tb_plasiyer WHERE plasiyer_giris_kodu='KLNPLS'"_s
                                           : u" FROM tb_carisabit WHERE cari_kod='KLNCARI'"_s));
    }
    // The default of 3 lets all three warehouses show, so a hidden stock column in a test is the
    // profile's doing. The two rate captions are looked for again in diyalogYukle().
    static TProperties ayarlar(int stokDurum = 3)
    {
        TProperties a{TKurulum()};
        a.StokDurum = stokDurum;
        a.IskKolon1 = u"Genel İsk."_s;
        a.IskKolon7 = u"Kampanya İsk."_s;
        return a;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt's standard paths now lead to test locations, away from the settings of whoever runs
        // the tests.
        QStandardPaths::setTestModeEnabled(true);
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
        m_b = std::make_unique<Baglanti>(u"kolon"_s);
        m_b->ayarla(TestBaglantiAyarlari(*m_tdb, false, u"KLNCARI.t1.v1.0.0.1"_s));
        m_b->ac();
    }
    // Qt Test calls this before each test function and again before each of its data rows, so a
    // value written by one case does not reach the next.
    void init() { sifirla(); }

    void profilDegeri_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<int>("deger");
        QTest::addColumn<bool>("gorunur");
        // Five values for two kinds of user. Only 0 and 2 hide a column; 1 shows it, and so do the
        // unexpected values 3 and -1.
        for (bool p : {false, true}) {
            const char *kim = p ? "plasiyer" : "musteri";
            QTest::addRow("%s 0", kim) << p << 0 << false;
            QTest::addRow("%s 1", kim) << p << 1 << true;
            QTest::addRow("%s 2", kim) << p << 2 << false;
            QTest::addRow("%s 3", kim) << p << 3 << true;
            QTest::addRow("%s -1", kim) << p << -1 << true;
        }
    }
    void profilDegeri()
    {
        QFETCH(bool, plasiyer);
        QFETCH(int, deger);
        QFETCH(bool, gorunur);
        // The other session kind's table holds the opposite, so reading the wrong one shows.
        yaz(plasiyer, u"kl_marka=%1, kl_muadil=%1"_s.arg(deger));
        // With 2 in the user's own table the columns must be hidden, so the other table gets 1;
        // with 3 they must show, so it gets 0.
        yaz(!plasiyer, gorunur ? u"kl_marka=0, kl_muadil=0"_s : u"kl_marka=1, kl_muadil=1"_s);
        Pencere p;
        const TProgramUser k = oturum(plasiyer);
        const KolonProfili profil = GetGridValues(&p.kok, *m_b, k, ayarlar());
        QVERIFY(profil.satirVar);
        QCOMPARE(p.gorunur(u"grdAramaViewMarka"_s), gorunur);
        QCOMPARE(p.gorunur(u"grdAramaViewmuadil"_s), gorunur);
        // The icon column does not depend on the profile value.
        QVERIFY(p.gorunur(u"grdAramaViewStokIcon"_s));
    }

    void depoSayisi_data()
    {
        QTest::addColumn<int>("stokDurum");
        QTest::addColumn<QList<bool>>("depolar"); // first, second, third warehouse
        // The list is read by position: with a count of 1 only the first warehouse's status and
        // balance columns remain.
        QTest::newRow("bir") << 1 << QList<bool>{true, false, false};
        QTest::newRow("iki") << 2 << QList<bool>{true, true, false};
        QTest::newRow("uc") << 3 << QList<bool>{true, true, true};
    }
    void depoSayisi()
    {
        QFETCH(int, stokDurum);
        QFETCH(QList<bool>, depolar);
        Pencere p;
        GetGridValues(&p.kok, *m_b, oturum(false), ayarlar(stokDurum));
        // The first warehouse's columns have no number and the second's end in 1, so index i
        // belongs to suffix i - 1.
        const QString ekler[] = {QString(), u"1"_s, u"2"_s};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(p.gorunur(u"grdAramaViewStokDurumu"_s + ekler[i]), depolar[i]);
            QCOMPARE(p.gorunur(u"grdAramaViewBakiye"_s + ekler[i]), depolar[i]);
        }
        // The fourth columns are never shown by the profile.
        QVERIFY(!p.gorunur(u"grdAramaViewStokDurumu3"_s));
        QVERIFY(!p.gorunur(u"grdAramaViewBakiye3"_s));
    }

    void haklar()
    {
        // A rights row of the terminal keeps its columns away also when the profile is applied
        // again (after the column dialog saved).
        TYetkiler y;
        y.satirVar = true;
        y.RESIM_GOSTER = false;
        y.MUADIL_GOSTER = false;
        // This flag works the other way round from the two above: true takes the quantity away.
        y.MIKTAR_GOSTERME = true;
        Pencere p;
        // Two warehouses are set so that the second balance column is on by profile. That shows
        // the quantity right removes only the first balance and leaves the status column alone.
        GetGridValues(&p.kok, *m_b, oturum(false), ayarlar(2), &y);
        QVERIFY(!p.gorunur(u"grdAramaViewResim"_s));
        QVERIFY(!p.gorunur(u"grdAramaViewmuadil"_s));
        QVERIFY(!p.gorunur(u"grdAramaViewBakiye"_s));
        QVERIFY(p.gorunur(u"grdAramaViewBakiye1"_s));
        QVERIFY(p.gorunur(u"grdAramaViewStokDurumu"_s));

        // The flags themselves stay as they were; without a rights row they must be ignored.
        y.satirVar = false; // no rights row: everything as designed
        // Applied to the same window, so the columns hidden by the first call have to be shown
        // again, not merely left alone.
        GetGridValues(&p.kok, *m_b, oturum(false), ayarlar(2), &y);
        QVERIFY(p.gorunur(u"grdAramaViewResim"_s));
        QVERIFY(p.gorunur(u"grdAramaViewmuadil"_s));
        QVERIFY(p.gorunur(u"grdAramaViewBakiye"_s));
    }

    void baslikPuanVePaneller()
    {
        // The first four rates are off, one of them through 2 instead of 0, and the fifth is on.
        // The expected result is that pnlGenel1 disappears and pnlSatir1 stays.
        yaz(false, u"kl_baslik='BAYİ FİYATI', kl_isk1=0, kl_isk2=2, kl_isk3=0, kl_isk4=0, kl_isk5=1"_s);
        TProperties a = ayarlar();
        a.PuanUygulamasi = true;
        // The points column and its value column are switched separately: the application is on,
        // the value off.
        a.PuanDeger = false;
        Pencere p;
        GetGridValues(&p.kok, *m_b, oturum(false), a);
        // Turns the column's name into its model index, which headerData() needs.
        const int k = p.izgara->sonucModeli()->kolonSirasi(u"grdAramaViewSizinFiat"_s);
        QCOMPARE(p.izgara->model()->headerData(k, Qt::Horizontal).toString(), u"BAYİ FİYATI"_s);
        QVERIFY(p.gorunur(u"grdAramaViewPuan"_s));
        QVERIFY(!p.gorunur(u"grdAramaViewPuanDeger"_s));
        QVERIFY(p.sekmeler->isTabVisible(1));
        QVERIFY(!p.panel(u"pnlGenel1"_s));
        QVERIFY(p.panel(u"pnlSatir1"_s));

        // Switching the points off in a window that already shows them must take away both the
        // column and the tab.
        a.PuanUygulamasi = false;
        GetGridValues(&p.kok, *m_b, oturum(false), a);
        QVERIFY(!p.gorunur(u"grdAramaViewPuan"_s));
        QVERIFY(!p.sekmeler->isTabVisible(1));
    }

    void profilSatiriYok()
    {
        Pencere p;
        // KLNYOK has no row in the customer table. That is not an error: the profile reports
        // satirVar as false, profile columns are hidden and the caption falls back to its default.
        const KolonProfili profil = GetGridValues(&p.kok, *m_b, oturum(false, u"KLNYOK"_s), ayarlar());
        QVERIFY(!profil.satirVar);
        QVERIFY(!p.gorunur(u"grdAramaViewstokkodu"_s));
        QVERIFY(!p.gorunur(u"grdAramaViewStokDurumu"_s));
        QVERIFY(p.gorunur(u"grdAramaViewStokIcon"_s));
        const int k = p.izgara->sonucModeli()->kolonSirasi(u"grdAramaViewSizinFiat"_s);
        QCOMPARE(p.izgara->model()->headerData(k, Qt::Horizontal).toString(), u"SATIŞ FİYATINIZ"_s);
    }

    void diyalogYukle()
    {
        // One value for each case of loading: 2 locks a row, 0 and 1 clear and tick a box, and 5
        // and 7 are outside the range, on a row that starts at 2 and on one that starts empty.
        yaz(false, u"kl_muadil=2, kl_marka=0, kl_resim=1, kl_stok_adi=5, kl_isk_fiat=7, kl_baslik='BAYİ', "
                   u"kl_carpan=1.25, kl_iskcarpan=0.9"_s);
        const TProgramUser k = oturum(false);
        const TProperties a = ayarlar();
        TfrmKolonAyar d(*m_b, k, a, {});
        QCOMPARE(d.windowTitle(), u"Ayarlar"_s);
        // A locked row is not offered to the user but keeps its 2, so saving can write it back
        // unchanged.
        QVERIFY(!d.satirGorunur(u"st_muadil"_s));
        QCOMPARE(d.deger(u"st_muadil"_s), u"2"_s);
        QCOMPARE(d.deger(u"st_Marka"_s), u"0"_s);
        QCOMPARE(d.kutu(u"st_Marka"_s)->checkState(), Qt::Unchecked);
        QCOMPARE(d.deger(u"st_resim"_s), u"1"_s);
        QCOMPARE(d.kutu(u"st_resim"_s)->checkState(), Qt::Checked);
        // The 5 is not taken over and the row stays at its starting 2. It is still offered,
        // because the stored value decides the lock, not the starting one.
        QCOMPARE(d.deger(u"st_stok_adi"_s), u"2"_s);
        QVERIFY(d.satirGorunur(u"st_stok_adi"_s));
        // This row starts without a value, so the rejected 7 leaves it empty.
        QCOMPARE(d.deger(u"st_isk_fiat"_s), QString());
        QCOMPARE(d.edtBaslik->text(), u"BAYİ"_s);
        QCOMPARE(d.numCarpan->value(), 1.25);
        QCOMPARE(d.numIskCarpan->value(), 0.9);
        // Rate captions replace the names in the list from row 19 on: rate 1 is row 19 and rate 7
        // is row 19 + 6 = 25.
        QCOMPARE(d.kategori_ek_bilgiler->item(19, 0)->text(), u"Genel İsk."_s);
        QCOMPARE(d.kategori_ek_bilgiler->item(25, 0)->text(), u"Kampanya İsk."_s);
        // The trailing space belongs to the caption and is compared too.
        QCOMPARE(d.kategori_ek_bilgiler->item(8, 0)->text(), u"Tamamlayıcı "_s);
    }

    void diyalogKaydet_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::newRow("musteri") << false;
        QTest::newRow("plasiyer") << true;
    }
    void diyalogKaydet()
    {
        QFETCH(bool, plasiyer);
        yaz(plasiyer, u"kl_muadil=2, kl_marka=0, kl_stok_adi=5, kl_isk_fiat=7"_s);
        const TProgramUser k = oturum(plasiyer);
        const TProperties a = ayarlar();
        Pencere p;
        // The profile is applied once before the dialog, so the checks at the end prove a change
        // and not a starting state.
        GetGridValues(&p.kok, *m_b, k, a);
        QVERIFY(p.gorunur(u"grdAramaViewStokDurumu"_s));
        QVERIFY(!p.gorunur(u"grdAramaViewMarka"_s));

        int uygulandi = 0;
        m_yanit.temizle();
        // Runs in place of the user while the dialog is open. It presses the save button itself
        // and returns the dialog's own result, so the real save path is taken.
        m_yanit.modalIsleyici = [](QDialog *pencere) {
            auto *d = qobject_cast<TfrmKolonAyar *>(pencere);
            if (!d)
                return int(QDialog::Rejected);
            // From the 0 written above to 1; the next click takes the stock status from 1 to 0.
            d->kutu(u"st_Marka"_s)->click();
            d->kutu(u"st_stok_durumu"_s)->click();
            d->edtBaslik->setText(u"YENİ BAŞLIK"_s);
            d->numIskCarpan->setValue(0.85);
            d->btnSepeteEkle->click();
            return d->result();
        };
        // The callback reads the profile again from the database, so the grid can only show the
        // new values if they were saved before it is called.
        AlanAyarlar1Click(*m_b, k, a, [&] {
            ++uygulandi;
            GetGridValues(&p.kok, *m_b, k, a);
        });
        m_yanit.modalIsleyici = {};
        QCOMPARE(m_yanit.modallar, QStringList{u"TfrmKolonAyar"_s});
        // Exactly one call for one save.
        QCOMPARE(uygulandi, 1);

        QCOMPARE(oku(plasiyer, u"kl_marka"_s).toInt(), 1);
        QCOMPARE(oku(plasiyer, u"kl_stok_durumu"_s).toInt(), 0);
        QCOMPARE(oku(plasiyer, u"kl_muadil"_s).toInt(), 2);   // locked, kept
        QCOMPARE(oku(plasiyer, u"kl_stok_adi"_s).toInt(), 2); // out of range, written back as 2
        QCOMPARE(oku(plasiyer, u"kl_isk_fiat"_s).toInt(), 0); // never set: empty, written as 0
        // A row nobody touched is written back with the value it was loaded with.
        QCOMPARE(oku(plasiyer, u"kl_resim"_s).toInt(), 1);
        QCOMPARE(oku(plasiyer, u"kl_baslik"_s).toString(), u"YENİ BAŞLIK"_s);
        QCOMPARE(oku(plasiyer, u"kl_iskcarpan"_s).toDouble(), 0.85);
        // The other table is untouched.
        QCOMPARE(oku(!plasiyer, u"kl_baslik"_s).toString(), u"SATIŞ FİYATINIZ"_s);
        QCOMPARE(oku(!plasiyer, u"kl_stok_durumu"_s).toInt(), 1);

        // Applied at once.
        QVERIFY(!p.gorunur(u"grdAramaViewStokDurumu"_s));
        QVERIFY(p.gorunur(u"grdAramaViewMarka"_s));
        const int sira = p.izgara->sonucModeli()->kolonSirasi(u"grdAramaViewSizinFiat"_s);
        QCOMPARE(p.izgara->model()->headerData(sira, Qt::Horizontal).toString(), u"YENİ BAŞLIK"_s);
    }

    // A box is changed before cancelling, so there is something to lose: neither the row nor the
    // window may take the change.
    void diyalogIptal()
    {
        m_yanit.modalIsleyici = [](QDialog *pencere) {
            auto *d = qobject_cast<TfrmKolonAyar *>(pencere);
            d->kutu(u"st_Marka"_s)->click();
            d->btnIptal->click();
            return d->result();
        };
        int uygulandi = 0;
        AlanAyarlar1Click(*m_b, oturum(false), ayarlar(), [&] { ++uygulandi; });
        m_yanit.modalIsleyici = {};
        QCOMPARE(uygulandi, 0);
        QCOMPARE(oku(false, u"kl_marka"_s).toInt(), 1);
    }

    void profilsizKaydet()
    {
        // Every row at its starting value; saving changes no row and raises nothing.
        const TProgramUser k = oturum(false, u"KLNYOK"_s);
        const TProperties a = ayarlar();
        TfrmKolonAyar d(*m_b, k, a, {});
        for (const KolonAyarSatiri &s : TfrmKolonAyar::satirlar()) {
            // Rows start at 2, shown as a half-ticked box. st_isk_fiat starts empty, and its box
            // looks the same.
            QCOMPARE(d.deger(s.ad), s.ad == u"st_isk_fiat" ? QString() : u"2"_s);
            QCOMPARE(d.kutu(s.ad)->checkState(), Qt::PartiallyChecked);
        }
        d.btnSepeteEkle->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The save ran for a user without a row; the fixture customer's row must not have been hit
        // instead.
        QCOMPARE(oku(false, u"kl_marka"_s).toInt(), 1);
    }

    void hatirlananGenislikler()
    {
        TProperties a = ayarlar();
        // A company name of its own keeps these widths apart from those of the next test.
        a.CompanyBr = u"KolonTesti"_s;
        {
            // The block ends the first window before the second is built, so the width can only
            // come back through the store.
            Pencere p;
            p.izgara->setKolonGorunur(u"grdAramaViewMarka"_s, true);
            p.izgara->setColumnWidth(p.izgara->sonucModeli()->kolonSirasi(u"grdAramaViewMarka"_s), 133);
            HatirlananOzellikleriKaydet(&p.kok, a);
        }
        Pencere p;
        p.izgara->setKolonGorunur(u"grdAramaViewMarka"_s, true);
        const int k = p.izgara->sonucModeli()->kolonSirasi(u"grdAramaViewMarka"_s);
        // The width of a fresh column, checked before loading so that the 133 below is known to
        // have been restored.
        QCOMPARE(p.izgara->columnWidth(k), 80);
        HatirlananOzellikleriYukle(&p.kok, a);
        QCOMPARE(p.izgara->columnWidth(k), 133);
    }

    // A column hidden at the close (by the profile) keeps the width it had; a column restored
    // while hidden shows with it; the catalogue view and back leaves every width as it was, the
    // picture column's own list width included; setting the view it is in changes nothing.
    void genisliklerGizliKolonVeGorunum()
    {
        TProperties a = ayarlar();
        a.CompanyBr = u"KolonTesti2"_s;
        const QString resim = u"grdAramaViewResim"_s;
        const QString adi = u"grdAramaViewStokAdi"_s;
        const QString marka = u"grdAramaViewMarka"_s;
        {
            // The widths are set while the columns are visible, then one is hidden before saving.
            // Qt reports a hidden section as 0 wide, so storing the plain column width would lose
            // the 321.
            Pencere p;
            const SonucModeli *m = p.izgara->sonucModeli();
            for (const QString &ad : {resim, adi, marka})
                p.izgara->setKolonGorunur(ad, true);
            p.izgara->setColumnWidth(m->kolonSirasi(resim), 64);
            p.izgara->setColumnWidth(m->kolonSirasi(adi), 321);
            p.izgara->setColumnWidth(m->kolonSirasi(marka), 97);
            p.izgara->setKolonGorunur(adi, false);
            HatirlananOzellikleriKaydet(&p.kok, a);
            // Hiding and measuring changed nothing on screen.
            QVERIFY(!p.gorunur(adi));
            QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(marka)), 97);
        }
        Pencere p;
        const SonucModeli *m = p.izgara->sonucModeli();
        HatirlananOzellikleriYukle(&p.kok, a);
        // Loading a width must not bring a hidden column back.
        QVERIFY(!p.gorunur(adi));
        p.izgara->setKolonGorunur(adi, true);
        p.izgara->setKolonGorunur(resim, true);
        p.izgara->setKolonGorunur(marka, true);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(adi)), 321);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(resim)), 64);

        // The grid is in the list view already, so this call must neither store nor restore a
        // width.
        p.izgara->setKatalogGorunumu(false);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(resim)), 64);
        // The catalogue view widens only the picture column, from 64 to 200.
        p.izgara->setKatalogGorunumu(true);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(resim)), 200);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(adi)), 321);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(marka)), 97);
        // Going back must restore 64; had the catalogue width been taken for the list width, 200
        // would remain.
        p.izgara->setKatalogGorunumu(false);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(resim)), 64);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(adi)), 321);
        QCOMPARE(p.izgara->columnWidth(m->kolonSirasi(marka)), 97);
    }

    // In the dialog's list Enter and Tab go on to the next row offered, over a locked one, and
    // from the last row to the caption box; Enter never saves.
    void diyalogKlavyesi_data()
    {
        QTest::addColumn<int>("tus");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void diyalogKlavyesi()
    {
        QFETCH(int, tus);
        yaz(false, u"kl_stok_adi=2"_s);
        const TProgramUser k = oturum(false);
        const TProperties a = ayarlar();
        // Set by the dialog's callback, so it would reveal a save that Enter had started.
        bool uygulandi = false;
        TfrmKolonAyar d(*m_b, k, a, [&] { uygulandi = true; });
        d.show();
        // A widget has focus only in the active window, so the focus checks below need the dialog
        // active first.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // The 2 stored above locks this row, which lies between st_stok_kodu and st_Marka.
        QVERIFY(!d.satirGorunur(u"st_stok_adi"_s));
        d.kutu(u"st_resim"_s)->setFocus();
        QTest::keyClick(d.kutu(u"st_resim"_s), Qt::Key(tus));
        QVERIFY(d.kutu(u"st_stok_kodu"_s)->hasFocus());
        // From the code row the next one would be the locked name row; focus has to land on
        // st_Marka.
        QTest::keyClick(d.kutu(u"st_stok_kodu"_s), Qt::Key(tus));
        QVERIFY(d.kutu(u"st_Marka"_s)->hasFocus());
        // The last row of the list, from which the key leaves it for the caption box.
        d.kutu(u"st_rafkodu"_s)->setFocus();
        QTest::keyClick(d.kutu(u"st_rafkodu"_s), Qt::Key(tus));
        QVERIFY(d.edtBaslik->hasFocus());
        // In a QDialog Enter can press the default button; the window must still be open, the
        // callback unused and the result at its initial 0.
        QVERIFY(d.isVisible());
        QVERIFY(!uygulandi);
        QCOMPARE(d.result(), 0);
    }
};

// Provides main() with a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestKolon)
#include "tst_kolon.moc"
