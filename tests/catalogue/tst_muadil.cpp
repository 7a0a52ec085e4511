// Equivalents and complementary groups over the reference database: the add rules of the
// "Muadil" window (a minimum of 0 counts as 1, a line already in the basket takes the new
// quantity and keeps its note), head office's group writes (two users creating groups at the same
// moment get two groups, a failure half-way leaves nothing, only head office writes), and the
// complementary windows (the code list the search takes, a group found by its exact number).
#include "basket/SiparisEkle.h"
#include "catalogue/AramaIscisi.h"
#include "catalogue/KatalogGunlugu.h"
#include "catalogue/MuadilKurallari.h"
#include "catalogue/TfrmMuadilSiparis.h"
#include "catalogue/TfrmStokMuadil.h"
#include "catalogue/TfrmTamamlayici.h"
#include "catalogue/TfrmTamamlayiciUrun.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/BaglantiKoptuHatasi.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Made by the superuser: group 777001 of three products with the minimums 5, 0 and 1, a product
// of group 777002 and one without a group; complementary groups 10 and 12 whose names sort before
// every demo group, so that a look-up by prefix would meet them before group 1.
const QString kFikstur = uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif,
                          br1_payda, muadilid)
VALUES ('MDL-A', 'MUADİL A', 'MDLMARKA', 'MDL', 100, 0, 20, true, 5, 777001),
       ('MDL-B', 'MUADİL B', 'MDLMARKA', 'MDL', 100, 0, 20, true, 0, 777001),
       ('MDL-C', 'MUADİL C', 'MDLMARKA', 'MDL', 100, 0, 20, true, 1, 777001),
       ('MDL-D', 'MUADİL D', 'MDLMARKA', 'MDL', 100, 0, 20, true, 1, 777002),
       ('MDL-E', 'MUADİL E', 'MDLMARKA', 'MDL', 100, 0, 20, true, 1, 0),
       ('MDL-X', 'MUADİL X', 'MDLMARKA', 'MDL', 100, 0, 20, true, 1, 0)
ON CONFLICT (stok_kodu) DO UPDATE SET muadilid = EXCLUDED.muadilid, br1_payda = EXCLUDED.br1_payda;
INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) OVERRIDING SYSTEM VALUE
VALUES (10, 'AA On'), (12, 'AA Oniki') ON CONFLICT DO NOTHING;
SELECT setval(pg_get_serial_sequence('tb_tamamlayici_urun', 'tamamlayici_id'),
              greatest(12, (SELECT max(tamamlayici_id) FROM tb_tamamlayici_urun)));
DELETE FROM tb_sepet WHERE cari_kodu = 'B0001';
)SQL"_s;

const QString kCari = u"B0001"_s;

} // namespace

class tst_Muadil : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<Baglanti> m_merkez;

    QVariant deger(const QString &sql) const { return m_tdb->adminDeger(sql); }
    int grup(const QString &kod) const
    {
        return deger(u"SELECT muadilid FROM tb_stoksabit WHERE stok_kodu = '%1'"_s.arg(kod)).toInt();
    }

    struct Ortam
    {
        TProperties ayarlar;
        TDataListeModul modul;
        TOturum oturum{ayarlar, modul};
        KayitliYanitlayici yanit;
    };
    std::unique_ptr<Ortam> musteri(bool odbc)
    {
        auto o = std::make_unique<Ortam>();
        o->modul.SirketBaglan(TestBaglantiAyarlari(*m_tdb, odbc));
        TProgramUser &k = o->oturum.kullanici();
        k.CariKodu = kCari;
        k.KullaniciKodu = kCari;
        k.Plasiyermi = u"H"_s;
        k.TerninalNo = 1;
        TestOturumuAc(*m_tdb, o->modul.dbSirket(), u'C', kCari);
        return o;
    }

    // A raw connection of head office's login (or a customer's), for the group writes.
    QSqlDatabase kimlikli(const QString &ad, QChar tur, const QString &kod) const
    {
        QSqlDatabase db = m_tdb->openPsql(ad);
        m_tdb->kimlikVer(db, tur, kod);
        return db;
    }

    static QString muadilYap(QSqlDatabase &db, const QString &kodlar, bool *basarili = nullptr)
    {
        QSqlQuery q(db);
        q.prepare(u"SELECT muadilid FROM ap_muadilyap(:KODLAR)"_s);
        q.bindValue(u":KODLAR"_s, kodlar);
        const bool ok = q.exec() && q.next();
        if (basarili)
            *basarili = ok;
        return ok ? q.value(0).toString() : q.lastError().text();
    }

    static int satir(const TfrmMuadilSiparis &f, const QString &kod)
    {
        for (int r = 0; r < f.satirSayisi(); ++r) {
            if (f.hucreMetni(r, TfrmMuadilSiparis::kStokKodu) == kod)
                return r;
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_merkez = std::make_unique<Baglanti>(u"QPSQL"_s);
        m_merkez->ayarla(TestBaglantiAyarlari(*m_tdb, false));
        m_merkez->ac();
        TestOturumuAc(*m_tdb, *m_merkez, u'M', u"MERKEZ"_s);
    }
    void init() { m_tdb->execAdmin(kFikstur); }
    void cleanupTestCase()
    {
        m_merkez.reset();
        m_tdb.reset();
    }

    // The add button of the window over the real group, driver by driver: the rules, the
    // message, whether the window closes, and the basket line it leaves.
    void ekleKurallari_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("onceki"); // the line's quantity before (0: no line)
        QTest::addColumn<int>("miktar");
        QTest::addColumn<bool>("uyari");
        QTest::addColumn<int>("sepet"); // the line's quantity after (0: no line)
        for (const bool odbc : {false, true}) {
            const char *s = odbc ? "QODBC" : "QPSQL";
            QTest::addRow("%s: minimum 5, 10 added", s) << odbc << u"MDL-A"_s << 0 << 10 << false << 10;
            QTest::addRow("%s: minimum 5, 12 refused", s) << odbc << u"MDL-A"_s << 0 << 12 << true << 0;
            QTest::addRow("%s: quantity 0 silently refused", s) << odbc << u"MDL-A"_s << 0 << 0 << false << 0;
            QTest::addRow("%s: minimum 0 counts as 1", s) << odbc << u"MDL-B"_s << 0 << 3 << false << 3;
            QTest::addRow("%s: 3 in the basket, 10 entered", s)
                << odbc << u"MDL-C"_s << 3 << 10 << false << 10;
        }
    }
    void ekleKurallari()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, kod);
        QFETCH(int, onceki);
        QFETCH(int, miktar);
        QFETCH(bool, uyari);
        QFETCH(int, sepet);
        if (onceki > 0)
            m_tdb->execAdmin(
                u"INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                "terminal_no, cep_isk, kayit_id, sp_not, ozelfiyat) VALUES ('B0001', '%1', %2, 'H', '', "
                "1, 0, 'B0001', 'NOTU KALSIN', 0)"_s.arg(kod)
                    .arg(onceki));
        auto o = musteri(odbc);
        TfrmMuadilSiparis f(o->modul.dbSirket(), o->oturum.kullanici());
        f.fMuadilID = u"777001"_s;
        f.sepeteYaz = [&o](const QString &k, int m) { MuadilSepeteEkle(o->oturum, k, m); };
        f.FormShow();
        QCOMPARE(f.satirSayisi(), 3);
        const int r = satir(f, kod);
        QVERIFY(r >= 0);
        f.setMiktar(r, miktar);
        f.btnEkleClick(r);
        QCOMPARE(o->yanit.sonUyari(), uyari ? MuadilKurallari::katMesaji() : QString());
        // The window closes after an addition only; a refusal leaves the focus on "Miktar".
        QCOMPARE(f.result() == QDialog::Accepted, sepet > 0);
        if (sepet == 0)
            QCOMPARE(f.grdMuadilView->currentIndex().column(), int(TfrmMuadilSiparis::kMiktar));
        QCOMPARE(
            deger(
                u"SELECT coalesce(sum(miktar), 0) FROM tb_sepet WHERE cari_kodu = 'B0001' AND stok_kodu = '%1'"_s
                    .arg(kod))
                .toInt(),
            sepet);
        QCOMPARE(deger(u"SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0001'"_s).toInt(),
                 sepet > 0 ? 1 : 0);
        if (onceki > 0)
            QCOMPARE(
                deger(
                    u"SELECT sp_not FROM tb_sepet WHERE cari_kodu = 'B0001' AND stok_kodu = '%1'"_s.arg(kod))
                    .toString(),
                u"NOTU KALSIN"_s);
    }

    // The window's columns follow the caller's: status and balance columns, their captions.
    void kolonlar()
    {
        auto o = musteri(false);
        TfrmMuadilSiparis f(o->modul.dbSirket(), o->oturum.kullanici());
        f.fMuadilID = u"777001"_s;
        f.fStokDurum1Visible = false;
        f.fStokBakiye2Visible = false;
        f.fStokBakiyeCaption = u"Merkez"_s;
        f.FormShow();
        QVERIFY(f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kDurum1));
        QVERIFY(f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kBakiye2));
        QVERIFY(!f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kBakiye));
        QVERIFY(f.grdMuadilView->isColumnHidden(TfrmMuadilSiparis::kKoliAdet));
        QCOMPARE(f.grdMuadilView->model()->headerData(TfrmMuadilSiparis::kBakiye, Qt::Horizontal).toString(),
                 u"Merkez"_s);
        QVERIFY(!f.mmStokHareket->isVisible());
        // An empty group: an empty grid.
        f.fMuadilID = u"0"_s;
        f.FormShow();
        QCOMPARE(f.satirSayisi(), 0);
    }

    // Given the search page's worker, the window sends its statement there while it builds its
    // widgets: the same rows as its own connection gives; a worker whose connection was lost
    // leaves the statement to the window's connection (and connects again for the next window);
    // a loss of both and the server's refusal reach the caller as the statement's own error.
    void isciyle_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("durum");
        for (const bool odbc : {false, true}) {
            const char *s = odbc ? "ODBC" : "QPSQL";
            QTest::addRow("%s: rows", s) << odbc << u"satirlar"_s;
            QTest::addRow("%s: worker's connection lost", s) << odbc << u"isciKoptu"_s;
            QTest::addRow("%s: both connections lost", s) << odbc << u"ikisiKoptu"_s;
            QTest::addRow("%s: a customer out of reach", s) << odbc << u"erisimDisi"_s;
        }
    }
    void isciyle()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, durum);
        static constexpr Deyim kArkaUc{qivCatalogue, "ArkaUc", u"SELECT pg_backend_pid()"};
        auto o = musteri(odbc);
        Baglanti &b = o->modul.dbSirket();
        AramaIscisi isci(b.ayarlar());
        const auto arkaUc = [&isci] {
            std::shared_ptr<Sorgu> q = isci.calistir(kArkaUc, {}).get();
            const int pid = q->deger(0).toInt();
            isci.birak(std::move(q));
            return pid;
        };
        const auto kodlar = [](const TfrmMuadilSiparis &f) {
            QStringList k;
            for (int r = 0; r < f.satirSayisi(); ++r)
                k << f.hucreMetni(r, TfrmMuadilSiparis::kStokKodu);
            k.sort();
            return k;
        };
        const QStringList grup{u"MDL-A"_s, u"MDL-B"_s, u"MDL-C"_s};
        // Not yet connected: the window's own connection, and the worker connects meanwhile.
        {
            TfrmMuadilSiparis f(b, o->oturum.kullanici(), u"777001"_s, &isci);
            f.FormShow();
            QCOMPARE(kodlar(f), grup);
        }
        const int isciNo = arkaUc();
        QVERIFY(isci.bagliMi());
        if (durum == u"isciKoptu" || durum == u"ikisiKoptu")
            m_tdb->execAdmin(u"SELECT pg_terminate_backend(%1)"_s.arg(isciNo));
        if (durum == u"ikisiKoptu") {
            QSqlQuery q(b.veritabani());
            QVERIFY(q.exec(u"SELECT pg_backend_pid()"_s) && q.next());
            m_tdb->execAdmin(u"SELECT pg_terminate_backend(%1)"_s.arg(q.value(0).toInt()));
        }
        if (durum == u"erisimDisi")
            o->oturum.kullanici().CariKodu = u"MDL-YOK"_s;
        {
            TfrmMuadilSiparis f(b, o->oturum.kullanici(), u"777001"_s, &isci);
            if (durum == u"ikisiKoptu") {
                QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, f.FormShow());
                return;
            }
            if (durum == u"erisimDisi") {
                QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, f.FormShow());
                return;
            }
            f.FormShow();
            QCOMPARE(kodlar(f), grup);
        }
        // The worker serves the next window again, on the connection it had or a new one.
        {
            TfrmMuadilSiparis f(b, o->oturum.kullanici(), u"777002"_s, &isci);
            f.FormShow();
            QCOMPARE(kodlar(f), QStringList{u"MDL-D"_s});
        }
        if (durum == u"satirlar")
            QCOMPARE(arkaUc(), isciNo);
        else
            QVERIFY(arkaUc() != isciNo);
    }

    // Three products of two groups made equivalents in the maintenance window form one new group;
    // the group they left keeps its other member; taking one out leaves the others grouped.
    void grupPenceresi()
    {
        KayitliYanitlayici y;
        y.varsayilanYanit = true;
        const int enBuyuk = deger(u"SELECT max(muadilid) FROM tb_stoksabit"_s).toInt();
        TfrmStokMuadil f(*m_merkez);
        f.edtHizli2->setText(u"MUADİL"_s);
        f.FormShow();
        QStandardItemModel *m = f.qryMuadil;
        QVERIFY(m->rowCount() >= 5);
        QItemSelectionModel *secim = f.grdMuadilView->selectionModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString kod = m->item(r, 1)->text();
            if (kod == u"MDL-A" || kod == u"MDL-B" || kod == u"MDL-D")
                secim->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QCOMPARE(f.seciliKodlar(), (QStringList{u"MDL-A"_s, u"MDL-B"_s, u"MDL-D"_s}));
        f.mmSecilenMuadilClick();
        QCOMPARE(y.sorular.value(0), u"Seçili stoklar muadil yapılacak eminmisiniz"_s);
        QCOMPARE(y.sonUyari(), u"Seçilen stoklar muadil yapıldı.."_s);
        const int yeni = grup(u"MDL-A"_s);
        QCOMPARE(yeni, enBuyuk + 1);
        QCOMPARE(grup(u"MDL-B"_s), yeni);
        QCOMPARE(grup(u"MDL-D"_s), yeni);
        QCOMPARE(grup(u"MDL-C"_s), 777001);

        // The new group is in the grid after "Bul"; one member taken out.
        f.edtMuadil->setText(QString::number(yeni));
        f.btnSHBulClick();
        QCOMPARE(m->rowCount(), 3);
        secim->clearSelection();
        secim->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f.SeilenleriMuadildenkar1Click();
        QCOMPARE(y.sonUyari(), u"Seçilen stoklar muadillikten çıkarıldı.."_s);
        QCOMPARE(grup(u"MDL-A"_s), 0);
        QCOMPARE(grup(u"MDL-B"_s), yeni);
        QCOMPARE(grup(u"MDL-D"_s), yeni);
        QCOMPARE(m->rowCount(), 2);

        // A "no" writes nothing.
        y.varsayilanYanit = false;
        secim->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f.SeilenleriMuadildenkar1Click();
        QCOMPARE(grup(u"MDL-B"_s), yeni);
    }

    // Two head-office users create groups at the same moment: the second waits for the first and
    // takes the next number; every member is in its own group.
    void ayniAndaIkiGrup()
    {
        QSqlDatabase bir = kimlikli(u"muadil_bir"_s, u'M', u"MERKEZ"_s);
        QSqlQuery(bir).exec(u"BEGIN"_s);
        bool ok = false;
        const int birinci = muadilYap(bir, u"MDL-A\nMDL-B"_s, &ok).toInt();
        QVERIFY(ok);
        // The second user's token, made here: the thread binds its own connection with it.
        QString anahtar;
        {
            QSqlDatabase db = kimlikli(u"muadil_anahtar"_s, u'M', u"MERKEZ"_s);
            anahtar = m_tdb->kimlikVer(db, u'M', u"MERKEZ"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(u"muadil_anahtar"_s);
        QString ikinci;
        std::thread t([this, anahtar, &ikinci] {
            QSqlDatabase iki = m_tdb->openPsql(u"muadil_iki"_s);
            QSqlQuery bagla(iki);
            bagla.prepare(u"SELECT * FROM ap_oturumbagla(:A)"_s);
            bagla.bindValue(u":A"_s, anahtar);
            if (bagla.exec() && bagla.next() && bagla.value(0).toInt() == 0)
                ikinci = muadilYap(iki, u"MDL-C\nMDL-D\nMDL-E"_s);
            else
                ikinci = u"oturum bağlanamadı"_s;
            bagla = QSqlQuery();
            iki.close();
            iki = QSqlDatabase();
            QSqlDatabase::removeDatabase(u"muadil_iki"_s);
        });
        // The second one waits for the lock of the first while it is open.
        const bool bekliyor = QTest::qWaitFor(
            [this] {
                return deger(u"SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                             "AND datname = current_database()"_s)
                           .toInt() == 1;
            },
            10'000);
        QSqlQuery(bir).exec(u"COMMIT"_s);
        t.join();
        QVERIFY(bekliyor);
        QVERIFY2(ikinci.toInt() > 0, qPrintable(ikinci));
        QCOMPARE(ikinci.toInt(), birinci + 1);
        for (const QString &k : {u"MDL-A"_s, u"MDL-B"_s})
            QCOMPARE(grup(k), birinci);
        for (const QString &k : {u"MDL-C"_s, u"MDL-D"_s, u"MDL-E"_s})
            QCOMPARE(grup(k), ikinci.toInt());
        bir.close();
        bir = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"muadil_bir"_s);
    }

    // A write that fails half-way, an unknown code, and a caller who is not head office: nothing
    // is written.
    void yarimKalmaz_data()
    {
        QTest::addColumn<QChar>("tur");
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("kodlar");
        QTest::newRow("a member's update fails") << QChar(u'M') << u"MERKEZ"_s << u"MDL-A\nMDL-X\nMDL-E"_s;
        QTest::newRow("an unknown code") << QChar(u'M') << u"MERKEZ"_s << u"MDL-A\nYOK-BOYLE-STOK"_s;
        QTest::newRow("a customer") << QChar(u'C') << kCari << u"MDL-A\nMDL-E"_s;
        QTest::newRow("a representative") << QChar(u'P') << u"P01"_s << u"MDL-A\nMDL-E"_s;
    }
    void yarimKalmaz()
    {
        QFETCH(QChar, tur);
        QFETCH(QString, kullanici);
        QFETCH(QString, kodlar);
        // The fault: the server refuses the update of one member.
        m_tdb->execAdmin(
            u"CREATE OR REPLACE FUNCTION public.test_bozuk() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION 'bozuk satır'; END $$"_s);
        m_tdb->execAdmin(u"CREATE OR REPLACE TRIGGER test_bozuk BEFORE UPDATE ON tb_stoksabit FOR EACH ROW "
                         "WHEN (NEW.stok_kodu = 'MDL-X') EXECUTE FUNCTION public.test_bozuk()"_s);
        const int enBuyuk = deger(u"SELECT max(muadilid) FROM tb_stoksabit"_s).toInt();
        QSqlDatabase db = kimlikli(u"muadil_yarim"_s, tur, kullanici);
        bool ok = true;
        const QString hata = muadilYap(db, kodlar, &ok);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"muadil_yarim"_s);
        m_tdb->execAdmin(u"DROP TRIGGER test_bozuk ON tb_stoksabit; DROP FUNCTION public.test_bozuk()"_s);
        QVERIFY2(!ok, qPrintable(hata));
        QCOMPARE(grup(u"MDL-A"_s), 777001);
        QCOMPARE(grup(u"MDL-E"_s), 0);
        QCOMPARE(deger(u"SELECT max(muadilid) FROM tb_stoksabit"_s).toInt(), enBuyuk);
    }

    // The code list of a complementary group as the search takes it.
    void tamamlayiciListesi_data()
    {
        QTest::addColumn<QStringList>("kodlar");
        QTest::addColumn<QString>("liste");
        QTest::newRow("two members") << QStringList{u"AB-1"_s, u"CD-2"_s} << u" ('AB-1','CD-2')"_s;
        QTest::newRow("a quote doubled") << QStringList{u"O'NEIL"_s} << u" ('O''NEIL')"_s;
        QTest::newRow("Turkish letters converted") << QStringList{u"ŞİĞ-1"_s} << u" ('þÝÐ-1')"_s;
    }
    void tamamlayiciListesi()
    {
        QFETCH(QStringList, kodlar);
        QFETCH(QString, liste);
        QCOMPARE(MuadilKurallari::tamamlayiciListesi(kodlar), liste);
    }

    // The group list of a product: a double click gives the search the group's members; a
    // product without groups has an empty list and a double click does nothing.
    void tamamlayiciGruplari()
    {
        const QString kod =
            deger(u"SELECT min(stok_kodu) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 1"_s)
                .toString();
        QVERIFY(!kod.isEmpty());
        QString aranan;
        {
            TfrmTamamlayiciUrun f(*m_merkez, kod);
            f.ara = [&aranan](const QString &l) { aranan = l; };
            f.FormShow();
            QVERIFY(f.qryTamamlayici->rowCount() >= 1);
            for (int r = 0; r < f.qryTamamlayici->rowCount(); ++r) {
                if (f.qryTamamlayici->item(r, 1)->data(Qt::UserRole).toInt() == 1)
                    f.view_kataloglar->setCurrentIndex(f.qryTamamlayici->index(r, 0));
            }
            f.view_kataloglarDblClick();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        // The members in the order the plain statement returns them.
        const QStringList uyeler =
            deger(
                u"SELECT string_agg(stok_kodu, ',') FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 1"_s)
                .toString()
                .split(u',');
        QCOMPARE(aranan, MuadilKurallari::tamamlayiciListesi(uyeler));

        aranan.clear();
        TfrmTamamlayiciUrun bos(*m_merkez, u"MDL-E"_s);
        bos.ara = [&aranan](const QString &l) { aranan = l; };
        bos.FormShow();
        QCOMPARE(bos.qryTamamlayici->rowCount(), 0);
        bos.view_kataloglarDblClick();
        QVERIFY(aranan.isEmpty());
    }

    // Group 1 chosen in the guide lands on group 1, though groups 10 and 12 come before it.
    void grupNumarasiTam()
    {
        TfrmTamamlayici f(*m_merkez);
        f.grupRehberi = [](QWidget *) { return u"1"_s; };
        f.FormShow();
        QCOMPARE(f.grdTamamlayiciView->item(0, 0)->text(), u"AA On"_s);
        f.grupRehberiAc();
        QCOMPARE(f.seciliGrup(), 1);
        QVERIFY(f.grupBul(u"12"_s));
        QCOMPARE(f.seciliGrup(), 12);
        QVERIFY(!f.grupBul(u"99"_s));
        QCOMPARE(f.seciliGrup(), 12);
    }

    // The maintenance window writes row by row: a member needs a saved group, an unknown code is
    // not saved, a known one is, with its name.
    void tamamlayiciBakimi()
    {
        KayitliYanitlayici y;
        TfrmTamamlayici f(*m_merkez);
        f.FormShow();
        f.grupEkle();
        f.uyeEkle();
        QCOMPARE(y.sonUyari(), u"Tamamlayıcı Grubunu tanımlamalısınız..."_s);
        QCOMPARE(f.grdDetayView->rowCount(), 0);
        QVERIFY(!f.grupKaydet());                                        // no name yet
        f.grdTamamlayiciView->currentItem()->setText(u"AA Yeni Grup"_s); // posted
        const int no = f.seciliGrup();
        QVERIFY(no > 12);
        QCOMPARE(
            deger(u"SELECT aciklama FROM tb_tamamlayici_urun WHERE tamamlayici_id = %1"_s.arg(no)).toString(),
            u"AA Yeni Grup"_s);
        f.uyeEkle();
        f.grdDetayView->item(0, 0)->setText(u"YOK-BOYLE"_s);
        QCOMPARE(deger(u"SELECT count(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = %1"_s.arg(no))
                     .toInt(),
                 0);
        f.grdDetayView->item(0, 0)->setText(u"MDL-E"_s);
        QCOMPARE(
            deger(
                u"SELECT string_agg(stok_kodu, ',') FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = %1"_s
                    .arg(no))
                .toString(),
            u"MDL-E"_s);
        QCOMPARE(f.grdDetayView->item(0, 1)->text(), u"MUADİL E"_s);
        // Deleting asks first.
        f.grdDetayView->setCurrentCell(0, 0);
        f.uyeSil();
        QCOMPARE(y.sorular.last(), u"Kayıt silinecek eminmisiniz...."_s);
        QCOMPARE(f.grdDetayView->rowCount(), 1);
        y.varsayilanYanit = true;
        f.grupSil();
        QCOMPARE(
            deger(u"SELECT count(*) FROM tb_tamamlayici_urun WHERE tamamlayici_id = %1"_s.arg(no)).toInt(),
            0);
    }

    // Only head office writes complementary groups.
    void tamamlayiciYalnizMerkez()
    {
        QSqlDatabase db = kimlikli(u"tamamlayici_musteri"_s, u'C', kCari);
        QSqlQuery q(db);
        QVERIFY(!q.exec(u"SELECT * FROM ap_tamamlayicigrupkaydet(0, 'Müşteri Grubu')"_s));
        QVERIFY(!q.exec(u"SELECT * FROM ap_tamamlayicisil(1, 0)"_s));
        QVERIFY(!q.exec(u"INSERT INTO tb_tamamlayici_urun (aciklama) VALUES ('doğrudan')"_s));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"tamamlayici_musteri"_s);
        QCOMPARE(deger(u"SELECT count(*) FROM tb_tamamlayici_urun WHERE tamamlayici_id = 1"_s).toInt(), 1);
    }
};

QTEST_MAIN(tst_Muadil)
#include "tst_muadil.moc"
