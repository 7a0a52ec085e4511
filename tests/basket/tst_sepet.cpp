// The basket page against the reference database: the lines and totals of both scopes, marking
// one line and all lines, deleting one line and the scope, moving the marked lines to another
// customer (refused for unknown and foreign targets), and whether the basket holds anything.
#include "basket/SepetKolonlari.h"
#include "basket/SepetModeli.h"
#include "basket/SepetSayfasi.h"
#include "db/Baglanti.h"
#include "db/BaglantiAyarlari.h"
#include "session/TProgramUser.h"
#include "shared/TBaseRehberForm.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/BicimDeseni.h"
#include "ui/GorunumYukle.h"

#include <memory>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Prices: TSB-1 100 with 20 % VAT, TSB-2 50 with 10 %, TSB-3 200 with 20 %; the terms TSK give
// 10 % general discount. TSTPLS is a representative restricted to his own customers.
const QString kFikstur = uR"SQL(
INSERT INTO tb_marka (marka) VALUES ('TSBMARKA') ON CONFLICT DO NOTHING;
INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu) VALUES
    ('TSTSEPET', 'SEPET OTO', 'TSK', 'TSTPLS'),
    ('TSTHEDEF', 'HEDEF OTO', 'TSK', 'TSTPLS'),
    ('TSTYABANCI', 'YABANCI OTO', 'TSK', 'BASKAPLS');
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, kullanici_tipi, plskisit) VALUES
    ('TSTPLS', 'TSTPLS', 1, 'and PLASIYER_KODU=''TSTPLS''');
INSERT INTO tb_kosul_iskonto (kosul_kodu, marka, grup_kodu, isk1) VALUES ('TSK', '', '', 10);
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif) VALUES
    ('TSB-1', 'SEPET FİLTRE', 'TSBMARKA', 'FLT', 100, 0, 20, true),
    ('TSB-2', 'SEPET BUJİ', 'TSBMARKA', 'ATS', 50, 0, 10, true),
    ('TSB-3', 'SEPET RULMAN', 'TSBMARKA', 'RLM', 200, 0, 20, true);
)SQL"_s;

// TSB-1 was put in by the customer, TSB-2 and TSB-3 by the representative; TSB-3 is not marked.
const QString kSepet = uR"SQL(
DELETE FROM tb_sepet WHERE cari_kodu IN ('TSTSEPET', 'TSTHEDEF', 'TSTYABANCI');
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      ozelfiyat, sp_onay) VALUES
    ('TSTSEPET', 'TSB-1', 2, 'H', '', 1, 0, 'TSTSEPET', 0, 1),
    ('TSTSEPET', 'TSB-2', 4, 'E', 'TSTPLS', 1, 10, 'TSTPLS', 0, 1),
    ('TSTSEPET', 'TSB-3', 1, 'E', 'TSTPLS', 1, 0, 'TSTPLS', 150, 0);
)SQL"_s;

// One refusal text serves all four bad targets in cariyeAktar: empty, current customer, unknown
// and another representative's.
const QString kYeniCariUyarisi = u"Yeni cari Kod girmelisiniz."_s;

} // namespace

// The database lives for the whole run, while the basket rows, connection, page and responder are
// made anew before each test function or data row. Members are destroyed in reverse order of
// declaration, so even without cleanup the page would go before the connection it was built on,
// and the connection before the database.
class tst_sepet : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<Baglanti> m_b;
    // Filled once in initTestCase and shared by the tests that follow, so a test that changes it
    // has to put it back itself, as cariyeAktarRehber does.
    TProgramUser m_kullanici;
    std::unique_ptr<SepetSayfasi> m_sayfa;
    // Answers the page's questions and windows in place of a user (yanitlar, varsayilanYanit,
    // modalIsleyici) and records what was asked, warned and opened. It is new for each test, so
    // the recorded lists hold nothing from an earlier one.
    std::unique_ptr<KayitliYanitlayici> m_yanit;

    // Replaces the current page and connection with new ones over QPSQL or QODBC. init calls it
    // first, and sepetOku calls it again for the driver of its row, so it must cope with a page
    // that already exists: the page goes first, then the connection it uses.
    void baglan(bool odbc)
    {
        m_sayfa.reset();
        m_b.reset();
        BaglantiAyarlari a = TestBaglantiAyarlari(*m_tdb, odbc, u"TSTPLS.t1.v1.0.0.1"_s);
        m_b = std::make_unique<Baglanti>(u"sepet_"_s + QUuid::createUuid().toString(QUuid::Id128));
        m_b->ayarla(a);
        m_b->ac();
        // The session is opened before the page is built, so whatever the page reads is already
        // read as representative. The code comes from m_kullanici, which must therefore be filled
        // before the first call.
        TestOturumuAc(*m_tdb, *m_b, u'P', m_kullanici.PlasiyerKodu);
        m_sayfa = std::make_unique<SepetSayfasi>(*m_b, m_kullanici);
    }

    // Stock codes in row order, so comparing the list checks the order of the lines as well as
    // their presence.
    QStringList stoklar() const
    {
        QStringList l;
        for (int i = 0; i < m_sayfa->model()->rowCount(); ++i)
            l << m_sayfa->model()->deger(i, u"stok_kodu"_s).toString();
        return l;
    }

    // Gives -1 for a stock that is not in the grid, which satirGeriDoner uses to prove a line has
    // gone. A row number holds only until the next read of the basket, so look it up again after
    // each one.
    int satirBul(const QString &stok) const { return static_cast<int>(stoklar().indexOf(stok)); }

    // "stok=mark" of a customer's basket lines as stored, by stock code, read on the admin
    // connection (a foreign representative's customer among them).
    QString depodaki(const QString &cari) const
    {
        // For the rows of kSepet this gives "TSB-1=1 TSB-2=1 TSB-3=0". string_agg over no rows is
        // NULL, which arrives here as an empty string, so a customer without lines compares equal
        // to QString().
        return m_tdb
            ->adminDeger(
                u"SELECT string_agg(stok_kodu || '=' || sp_onay, ' ' ORDER BY stok_kodu) FROM tb_sepet "
                u"WHERE cari_kodu = :c"_s,
                {{u"c"_s, cari}})
            .toString();
    }

    QString kutu(const char *ad) const
    {
        // A box missing from the page then shows up as "<yok>" in the failed comparison instead of
        // crashing the run on a null pointer.
        auto *e = m_sayfa->findChild<QLineEdit *>(QString::fromLatin1(ad));
        return e ? e->text() : u"<yok>"_s;
    }

    // True shows the customer's whole basket, false only the lines the representative put in. The
    // tests look at the grid straight after this call, without a separate read.
    void kapsam(bool tumu) { m_sayfa->setTumSepet(tumu); }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
        m_kullanici.CariKodu = u"TSTSEPET"_s;
        m_kullanici.Cariisim = u"SEPET OTO"_s;
        // TSTPLS logged in on the installation of another representative (P01): his own lines
        // and the move to another customer go by his login code.
        m_kullanici.Plasiyermi = u"E"_s;
        m_kullanici.PlasiyerKodu = u"TSTPLS"_s;
        m_kullanici.KullaniciKodu = u"P01"_s;
        m_kullanici.CariPlasiyerKodu = u"TSTPLS"_s;
        // The same terminal number as in the basket lines of kSepet.
        m_kullanici.TerninalNo = 1;
        m_kullanici.KullaniciTipi = 1;
    }

    // Stored rows come first, because the page reads them. kSepet begins by deleting the lines of
    // all three customers, so marks, deletions and moves of the previous test leave no trace.
    void init()
    {
        m_tdb->execAdmin(kSepet);
        m_yanit = std::make_unique<KayitliYanitlayici>();
        baglan(false);
    }

    // Takes things down in the order page, connection, responder, so the page never outlives what
    // it works with.
    void cleanup()
    {
        m_sayfa.reset();
        m_b.reset();
        m_yanit.reset();
    }

    void cleanupTestCase() { m_tdb.reset(); }

    void sepetOku_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<QList<double>>("toplamlar"); // brüt, iskonto, KDV
        QTest::addColumn<QString>("miktar");
        // Whole basket: TSB-1 2 × 90 net and TSB-2 4 × 40.50 are marked; TSB-3 is not.
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC" : "QPSQL";
            // Gross 2 × 100 + 4 × 50 = 400. TSB-1 loses 10 %, which is 20. TSB-2 loses 10 % and
            // then its own 10 %, 50 to 45 to 40.50, which is 4 × 9.50 = 38, together 58. VAT is 20
            // % of 180 plus 10 % of 162, 36 + 16.2 = 52.2. The quantity 7 is 2 + 4 + 1: unlike the
            // amounts, it counts the unmarked TSB-3 too.
            QTest::newRow(s + " Tüm Sepet") << odbc << true << QStringList{u"TSB-1"_s, u"TSB-2"_s, u"TSB-3"_s}
                                            << QList<double>{400, 58, 52.2} << u"7"_s;
            // Without the customer's TSB-1 only TSB-2 adds to the amounts, while the quantity is
            // still 4 + 1 = 5.
            QTest::newRow(s + " Kullanıcı Sepeti") << odbc << false << QStringList{u"TSB-2"_s, u"TSB-3"_s}
                                                   << QList<double>{200, 38, 16.2} << u"5"_s;
        }
    }

    void sepetOku()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, tumu);
        QFETCH(QStringList, beklenen);
        QFETCH(QList<double>, toplamlar);
        QFETCH(QString, miktar);
        baglan(odbc);
        kapsam(tumu);
        QCOMPARE(stoklar(), beklenen);
        const SepetToplamlari &t = m_sayfa->toplamlar();
        QCOMPARE(t.brutTutar, toplamlar[0]);
        QCOMPARE(t.toplamIsk, toplamlar[1]);
        // VAT is a sum of fractions such as 16.2 that binary doubles cannot hold exactly, hence an
        // absolute tolerance instead of QCOMPARE.
        QVERIFY(qAbs(t.kdv - toplamlar[2]) < 1e-9);
        const QString desen = u",0.00;-,0.00"_s;
        const double genel = toplamlar[0] - toplamlar[1] + toplamlar[2];
        // The expected texts go through the same formatter as a user would see, so these lines
        // check which amount lands in which box: for the whole basket 400, then 400 - 58 = 342,
        // then 342 + 52.2 = 394.2.
        QCOMPARE(kutu("numBrutTutar"), BicimDeseni::bicimle(toplamlar[0], desen));
        QCOMPARE(kutu("numAraToplam"), BicimDeseni::bicimle(toplamlar[0] - toplamlar[1], desen));
        QCOMPARE(kutu("numGenelToplam"), BicimDeseni::bicimle(genel, desen));
        QVERIFY(m_sayfa->findChild<QWidget *>(u"lblSepetMiktarToplam"_s));
        QCOMPARE(m_sayfa->findChild<QWidget *>(u"lblSepetMiktarToplam"_s)->property("text").toString(),
                 u"T.Miktar "_s + miktar);
        // Only the mark is editable.
        SepetModeli *m = m_sayfa->model();
        // Goes through the columns by position, which relies on kolonlar() having the same order
        // as the model's columns. Row 0 exists in both scopes.
        for (int k = 0; k < m->columnCount(); ++k)
            QCOMPARE(bool(m->flags(m->index(0, k)) & Qt::ItemIsEditable),
                     m->kolonlar()[k].alan == u"sp_onay"_s);
        QVERIFY(m_yanit->uyarilar.isEmpty());
    }

    // Balance cells by their own value, campaign rows by KAMPANYA; no database needed.
    void hucreGorunumu_data()
    {
        QTest::addColumn<QVariant>("bakiye");
        QTest::addColumn<int>("kampanya");
        QTest::addColumn<QColor>("bakiyeZemini");
        QTest::addColumn<QColor>("bakiyeYazisi");
        QTest::addColumn<bool>("kampanyaZemini");
        const QColor yesil(121, 255, 121), kirmizi(255, 91, 91);
        QTest::newRow("positive") << QVariant(3.0) << 0 << yesil << QColor(Qt::black) << false;
        // Zero sits on the red side of the limit, and the empty value below is coloured like zero.
        // Campaign values 1 and 2 both colour the row, so the test is for non-zero, not for one
        // particular number.
        QTest::newRow("zero") << QVariant(0.0) << 1 << kirmizi << QColor(Qt::white) << true;
        QTest::newRow("negative") << QVariant(-2.0) << 0 << kirmizi << QColor(Qt::white) << false;
        QTest::newRow("empty") << QVariant() << 2 << kirmizi << QColor(Qt::white) << true;
    }

    void hucreGorunumu()
    {
        QFETCH(QVariant, bakiye);
        QFETCH(int, kampanya);
        QFETCH(QColor, bakiyeZemini);
        QFETCH(QColor, bakiyeYazisi);
        QFETCH(bool, kampanyaZemini);
        // Gives the campaign style a known colour, so the result does not hang on whatever style
        // is set up elsewhere.
        IzgaraStilleri::etkin().StyleKampanya.renk = QColor(0xFF, 0xFF, 0xB9);
        QSqlRecord alanlar;
        for (const char *ad : {"stok_kodu", "stok_bakiye", "kampanya", "inckeyno"})
            alanlar.append(QSqlField(QString::fromLatin1(ad)));
        SepetModeli m(SepetKolonlari::varsayilan());
        // The values follow the order of the field names above: stock code, balance, campaign,
        // key. A value added to one list needs its partner in the other.
        m.yukle(alanlar, {{u"X"_s, bakiye, kampanya, 1}});
        const QModelIndex b = m.index(0, m.kolonSirasi(u"Grdv_Spt_Bakiye"_s));
        QCOMPARE(b.data(Qt::BackgroundRole).value<QColor>(), bakiyeZemini);
        QCOMPARE(b.data(Qt::ForegroundRole).value<QColor>(), bakiyeYazisi);
        // Taken from the stock code cell, because the balance cell has its own colour and would
        // hide the campaign's. Without a campaign the role must be invalid, so that the view
        // paints its normal background.
        const QVariant satir = m.index(0, m.kolonSirasi(u"grdv_Spt_StokKodu"_s)).data(Qt::BackgroundRole);
        if (kampanyaZemini)
            QCOMPARE(satir.value<QColor>(), IzgaraStilleri::etkin().StyleKampanya.renk);
        else
            QVERIFY(!satir.isValid());
    }

    void bosSepetSifirToplamVeSoruYok()
    {
        m_tdb->execAdmin(u"DELETE FROM tb_sepet WHERE cari_kodu = 'TSTSEPET'"_s);
        m_sayfa->actSepetOpenExecute();
        QVERIFY(!m_sayfa->SepetDoluMu());
        QCOMPARE(m_sayfa->toplamlar().genelToplam(), 0.0);
        // Any question would be answered with yes, so an action that failed to stop on the empty
        // basket would carry on and also be recorded. The three actions must return before asking
        // or opening anything.
        m_yanit->varsayilanYanit = true;
        m_sayfa->actSepetSilExecute();
        m_sayfa->satirSil();
        m_sayfa->cariyeAktar();
        QVERIFY(m_yanit->sorular.isEmpty());
        QVERIFY(m_yanit->modallar.isEmpty());
    }

    void onayIsaretiYalnizSatiriniYazar()
    {
        // No scope is chosen here. The 216 expected below comes from the customer's own TSB-1, so
        // the test counts on the page starting with the whole basket.
        m_sayfa->actSepetOpenExecute();
        const int satir = satirBul(u"TSB-2"_s);
        SepetModeli *m = m_sayfa->model();
        const QModelIndex onay = m->index(satir, m->kolonSirasi(u"grdv_spt_onay"_s));
        QCOMPARE(onay.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(m->setData(onay, Qt::Unchecked, Qt::CheckStateRole));
        // QTRY_COMPARE keeps the event loop running while it waits, so the write and the re-read
        // may happen after setData has returned.
        QTRY_COMPARE(depodaki(u"TSTSEPET"_s), u"TSB-1=1 TSB-2=0 TSB-3=0"_s);
        // Re-read at once: only TSB-1 (200 gross, 20 discount, 36 VAT) is left in the totals.
        QTRY_COMPARE(m_sayfa->toplamlar().genelToplam(), 216.0);
        QCOMPARE(m->index(satirBul(u"TSB-2"_s), onay.column()).data(Qt::CheckStateRole).toInt(),
                 int(Qt::Unchecked));
    }

    void tumunuIsaretle_data()
    {
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<bool>("isaretli");
        QTest::addColumn<QString>("depoda");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("own lines, clear")
            << false << false << u"TSB-1=1 TSB-2=0 TSB-3=0"_s << u"Tümünü Boşalt"_s;
        // TSB-1 lies outside the representative's own lines and keeps its mark in both of these
        // rows, whether the box clears or marks. TSB-3 was unmarked and becomes marked.
        QTest::newRow("own lines, mark") << false << true << u"TSB-1=1 TSB-2=1 TSB-3=1"_s << u"Tümünü Seç"_s;
        QTest::newRow("whole basket, clear")
            << true << false << u"TSB-1=0 TSB-2=0 TSB-3=0"_s << u"Tümünü Boşalt"_s;
        QTest::newRow("whole basket, mark")
            << true << true << u"TSB-1=1 TSB-2=1 TSB-3=1"_s << u"Tümünü Seç"_s;
    }

    void tumunuIsaretle()
    {
        QFETCH(bool, tumu);
        QFETCH(bool, isaretli);
        QFETCH(QString, depoda);
        QFETCH(QString, baslik);
        kapsam(tumu);
        auto *chk = m_sayfa->findChild<QCheckBox *>(u"chkSepetOnay"_s);
        QVERIFY(chk);
        // Some lines of either scope are marked: the box says so, and a click marks them all.
        QCOMPARE(chk->checkState(), Qt::PartiallyChecked);
        if (!isaretli)
            chk->setCheckState(Qt::Checked); // a click then clears them
        // A check box reacts only on its indicator and label, and the widget may be wider than
        // both, so the click goes near the left edge instead of the centre.
        QTest::mouseClick(chk, Qt::LeftButton, {}, QPoint(5, chk->height() / 2));
        QCOMPARE(chk->checkState(), isaretli ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(chk->text(), baslik);
        QCOMPARE(depodaki(u"TSTSEPET"_s), depoda);
        if (!isaretli)
            QCOMPARE(m_sayfa->toplamlar().genelToplam(), 0.0);
        else
            QVERIFY(m_sayfa->toplamlar().genelToplam() > 0);
    }

    void silme_data()
    {
        QTest::addColumn<bool>("tumSepetSil");
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<bool>("yanit");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QString>("kalan");
        QTest::addColumn<bool>("dolu"); // lines left in the scope shown
        const QString satir = u"Satır silinecek eminmisiniz..."_s;
        const QString sepet = u"Sepet silinecektir,Eminmisiniz?"_s;
        // "Satır Sil" takes the focused line (TSB-1, the customer's own) whatever the scope.
        QTest::newRow("line, yes") << false << true << true << satir << u"TSB-2=1 TSB-3=0"_s << true;
        QTest::newRow("line, no") << false << true << false << satir << u"TSB-1=1 TSB-2=1 TSB-3=0"_s << true;
        // TSB-1 is still stored, yet the page counts as empty: "kalan" is the customer's whole
        // basket in the database, "dolu" only the scope on show.
        QTest::newRow("own lines, yes") << true << false << true << sepet << u"TSB-1=1"_s << false;
        QTest::newRow("whole basket, yes") << true << true << true << sepet << QString() << false;
        QTest::newRow("whole basket, no")
            << true << true << false << sepet << u"TSB-1=1 TSB-2=1 TSB-3=0"_s << true;
    }

    void silme()
    {
        QFETCH(bool, tumSepetSil);
        QFETCH(bool, tumu);
        QFETCH(bool, yanit);
        QFETCH(QString, soru);
        QFETCH(QString, kalan);
        QFETCH(bool, dolu);
        kapsam(tumu);
        // Exactly one answer is queued, matching the single question checked below.
        m_yanit->yanitlar = {yanit};
        if (tumSepetSil) {
            m_sayfa->findChild<QPushButton *>(u"btnSepetSil"_s)->click();
        } else {
            // satirSil works on the grid's current line, so one has to be set first. TSB-1 is only
            // in the grid with the whole basket, which is why the line rows of the table use that
            // scope.
            m_sayfa->izgara()->setCurrentIndex(m_sayfa->model()->index(satirBul(u"TSB-1"_s), 1));
            m_sayfa->satirSil();
        }
        QCOMPARE(m_yanit->sorular, QStringList{soru});
        QCOMPARE(depodaki(u"TSTSEPET"_s), kalan);
        // The page shows what is stored now; a deleted current row leaves the grid on a row that
        // exists, without a message.
        QCOMPARE(m_sayfa->SepetDoluMu(), dolu);
        if (dolu)
            QVERIFY(m_sayfa->izgara()->currentIndex().row() < m_sayfa->model()->rowCount());
        QVERIFY(m_yanit->uyarilar.isEmpty());
    }

    // A re-read goes back to the line that was current, wherever it is now; when that line has
    // gone, to the first line. Another user deletes a line in between.
    void satirGeriDoner_data()
    {
        QTest::addColumn<QString>("guncel");
        QTest::addColumn<QString>("silinen");
        QTest::addColumn<QString>("beklenen");
        // TSB-3 starts in row 2 and moves up to row 1 when TSB-1 goes. Keeping the old row number
        // would therefore miss it; the line has to be found again by what it is.
        QTest::newRow("line above deleted, last line current") << u"TSB-3"_s << u"TSB-1"_s << u"TSB-3"_s;
        QTest::newRow("line above deleted, middle line current") << u"TSB-2"_s << u"TSB-1"_s << u"TSB-2"_s;
        QTest::newRow("line below deleted") << u"TSB-2"_s << u"TSB-3"_s << u"TSB-2"_s;
        // TSB-3 slides into row 1, the place of the deleted TSB-2, but the expected line is TSB-1
        // in row 0.
        QTest::newRow("current line deleted") << u"TSB-2"_s << u"TSB-2"_s << u"TSB-1"_s;
    }

    void satirGeriDoner()
    {
        QFETCH(QString, guncel);
        QFETCH(QString, silinen);
        QFETCH(QString, beklenen);
        kapsam(true);
        QTableView *izgara = m_sayfa->izgara();
        // A column is picked on purpose, because the re-read must keep the column as well as the
        // line.
        const int kolon = m_sayfa->model()->kolonSirasi(u"Grdv_Spt_Miktar"_s);
        izgara->setCurrentIndex(m_sayfa->model()->index(satirBul(guncel), kolon));
        m_tdb->execAdmin(
            u"DELETE FROM tb_sepet WHERE cari_kodu = 'TSTSEPET' AND stok_kodu = '%1'"_s.arg(silinen));
        m_sayfa->actSepetOpenExecute();
        QVERIFY(satirBul(silinen) < 0);
        QCOMPARE(izgara->currentIndex().row(), satirBul(beklenen));
        QCOMPARE(izgara->currentIndex().column(), kolon);
        QVERIFY(m_yanit->uyarilar.isEmpty());
    }

    // A double click on the mark "Onay" opens the line in the add window, as on any other cell
    // without a window of its own. Its first click has written the mark and read the basket
    // again before the second arrives; the second neither flips the mark back nor is lost.
    void onayCiftTiklama()
    {
        kapsam(true);
        // The clicks below need real cell positions, so the page has to be laid out and shown, and
        // large enough for the mark column to be in view.
        m_sayfa->resize(1200, 600);
        m_sayfa->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_sayfa.get()));
        QTableView *izgara = m_sayfa->izgara();
        SepetModeli *m = m_sayfa->model();
        const QModelIndex onay = m->index(satirBul(u"TSB-2"_s), m->kolonSirasi(u"grdv_spt_onay"_s));
        // Asks the style where it draws the check box inside the cell, instead of assuming a
        // position that differs between styles. Without HasCheckIndicator the style would reserve
        // no room for it. The resulting point is in viewport coordinates, like visualRect, and its
        // name hides the method kutu within this test.
        QStyleOptionViewItem secenek;
        secenek.initFrom(izgara->viewport());
        secenek.rect = izgara->visualRect(onay);
        secenek.features = QStyleOptionViewItem::HasCheckIndicator;
        const QPoint kutu =
            izgara->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &secenek, izgara).center();
        // Listening starts before the first click, so the count of one further down also proves
        // that a single click on the mark does not open the add window.
        QSignalSpy ekle(m_sayfa.get(), &SepetSayfasi::sepeteEkleIstendi);

        QTest::mouseClick(izgara->viewport(), Qt::LeftButton, {}, kutu);
        QTRY_COMPARE(depodaki(u"TSTSEPET"_s), u"TSB-1=1 TSB-2=0 TSB-3=0"_s);
        QTRY_COMPARE(m->index(satirBul(u"TSB-2"_s), onay.column()).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Unchecked));
        QTest::mouseDClick(izgara->viewport(), Qt::LeftButton, {}, kutu);
        // Qt's standard delegate toggles a check box on the release, so this event is the one that
        // could flip the mark back.
        QTest::mouseRelease(izgara->viewport(), Qt::LeftButton, {}, kutu);
        // Lets queued work run first, so that an unwanted second write would show in the checks
        // that follow.
        QCoreApplication::processEvents();
        QCOMPARE(ekle.size(), 1);
        QCOMPARE(ekle.first().first().toString(), u"TSB-2"_s);
        QCOMPARE(depodaki(u"TSTSEPET"_s), u"TSB-1=1 TSB-2=0 TSB-3=0"_s);

        // Elsewhere in the cell, as on the other cells, the view's own double click.
        QTest::mouseDClick(izgara->viewport(), Qt::LeftButton, {},
                           izgara->visualRect(m->index(satirBul(u"TSB-1"_s), onay.column())).topRight() +
                               QPoint(-3, 3));
        QCOMPARE(ekle.size(), 2);
        QCOMPARE(ekle.last().first().toString(), u"TSB-1"_s);
        QCOMPARE(depodaki(u"TSTSEPET"_s), u"TSB-1=1 TSB-2=0 TSB-3=0"_s);
    }

    // "..." of the move window opens the customer guide with the representative's restriction
    // and puts the chosen code, or nothing when cancelled, into the target code box.
    void cariyeAktarRehber_data()
    {
        QTest::addColumn<bool>("secilir");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("isim");
        QTest::newRow("chosen") << true << u"TSTHEDEF"_s << u"HEDEF OTO"_s;
        QTest::newRow("cancelled") << false << QString() << QString();
    }

    void cariyeAktarRehber()
    {
        QFETCH(bool, secilir);
        QFETCH(QString, kod);
        QFETCH(QString, isim);
        // A restriction narrower than the representative's customers shows that it reaches the
        // guide.
        m_kullanici.PlasiyerCariKisit = {u"and PLASIYER_KODU='TSTPLS' and CARI_ISIM LIKE 'HEDEF%'"_s};
        // m_kullanici outlives this test, and a failing QCOMPARE returns at once, so the
        // restriction is cleared by a guard instead of a last line.
        const auto geriAl = qScopeGuard([this] { m_kullanici.PlasiyerCariKisit.clear(); });
        kapsam(true);
        QStringList listelenen;
        QString kutudaki = u"önceki"_s;
        QString kutudakiIsim = u"önceki"_s;
        // Runs twice, one call inside the other: first for the move window, whose "..." button
        // opens the guide, which comes back here as a second dialog. The cast tells the two apart.
        m_yanit->modalIsleyici = [&](QDialog *d) {
            if (auto *rehber = qobject_cast<TBaseRehberForm *>(d)) {
                // Both TSTSEPET and TSTHEDEF belong to the representative; the name filter leaves
                // only TSTHEDEF in the list.
                rehber->btnBulClick();
                for (int r = 0; r < rehber->model->rowCount(); ++r)
                    listelenen << rehber->model->index(r, 0).data().toString();
                if (secilir)
                    rehber->btnEvetClick();
                else
                    rehber->reject();
                return rehber->result();
            }
            auto *yeniKod = d->findChild<QLineEdit *>(u"txtyeniCariKod"_s);
            // An old value in the box makes the cancelled row meaningful: the code must be
            // emptied, not merely left alone.
            yeniKod->setText(u"önceki"_s);
            d->findChild<QPushButton *>(u"btnRehber"_s)->click();
            kutudaki = yeniKod->text();
            kutudakiIsim = d->findChild<QLineEdit *>(u"txtyeniCariisim"_s)->text();
            d->findChild<QPushButton *>(u"btnHayir"_s)->click();
            return d->result();
        };
        m_sayfa->cariyeAktar();
        // Also fixes the order of opening. The extra parentheses keep the macro from splitting the
        // braced list at its comma.
        QCOMPARE(m_yanit->modallar, (QStringList{u"TfrmSepetCariDegistirme"_s, u"TBaseRehberForm"_s}));
        QCOMPARE(listelenen, QStringList{u"TSTHEDEF"_s});
        QCOMPARE(kutudaki, kod);
        QCOMPARE(kutudakiIsim, isim);
        QCOMPARE(depodaki(u"TSTSEPET"_s), u"TSB-1=1 TSB-2=1 TSB-3=0"_s);
    }

    void cariyeAktar_data()
    {
        QTest::addColumn<QString>("hedef");
        QTest::addColumn<bool>("aktarilir");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("current customer") << u"TSTSEPET"_s << false;
        QTest::newRow("unknown") << u"YOKBOYLE"_s << false;
        QTest::newRow("another representative's") << u"TSTYABANCI"_s << false;
        QTest::newRow("own customer") << u"TSTHEDEF"_s << true;
    }

    void cariyeAktar()
    {
        QFETCH(QString, hedef);
        QFETCH(bool, aktarilir);
        kapsam(true);
        // Questions would be answered with yes, so a refused move can only come from the check of
        // the code.
        m_yanit->varsayilanYanit = true;
        QString isim;
        m_yanit->modalIsleyici = [&](QDialog *d) {
            auto *kod = d->findChild<QLineEdit *>(u"txtyeniCariKod"_s);
            kod->setText(hedef);
            // setText does not emit editingFinished, so it is sent by hand to trigger what leaving
            // the box would, the look-up of the name.
            Q_EMIT kod->editingFinished();
            isim = d->findChild<QLineEdit *>(u"txtyeniCariisim"_s)->text();
            // "Değiştir" pressed straight away: the window checks the code itself.
            d->findChild<QPushButton *>(u"btnEvet"_s)->click();
            return d->result();
        };
        m_sayfa->cariyeAktar();
        QCOMPARE(m_yanit->modallar, QStringList{u"TfrmSepetCariDegistirme"_s});
        if (aktarilir) {
            QCOMPARE(isim, u"HEDEF OTO"_s);
            QCOMPARE(m_yanit->sorular,
                     QStringList{u"Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."_s});
            // Only the marked lines move, and they arrive still marked. TSB-3 stays behind and is
            // all the page shows afterwards.
            QCOMPARE(depodaki(u"TSTSEPET"_s), u"TSB-3=0"_s);
            QCOMPARE(depodaki(u"TSTHEDEF"_s), u"TSB-1=1 TSB-2=1"_s);
            QCOMPARE(stoklar(), QStringList{u"TSB-3"_s});
        } else {
            // The current customer is known, so his name may appear although he is refused as a
            // target.
            QVERIFY(isim.isEmpty() || hedef == u"TSTSEPET"_s);
            QCOMPARE(m_yanit->sonUyari(), kYeniCariUyarisi);
            // The refusal comes before the confirmation question, and no line may have reached
            // either customer.
            QVERIFY(m_yanit->sorular.isEmpty());
            QCOMPARE(depodaki(u"TSTSEPET"_s), u"TSB-1=1 TSB-2=1 TSB-3=0"_s);
            QCOMPARE(depodaki(u"TSTHEDEF"_s), QString());
            QCOMPARE(depodaki(u"TSTYABANCI"_s), QString());
        }
    }
};

// The class is declared in this source file, so its generated moc code has to be included here as
// well.
QTEST_MAIN(tst_sepet)
#include "tst_sepet.moc"
