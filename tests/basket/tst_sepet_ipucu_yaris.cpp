// The scanner of the quick order against the reference database: terminals scanning the same
// product at the same time (threads, each with its own session and connection) lose no scan, and
// a scan adds to a line without touching its discount, note or agreed price.
#include "basket/HizliSiparisIsleyici.h"
#include "basket/SiparisEkleYazici.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <atomic>
#include <latch>
#include <memory>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {
// YR-1 is sold one by one, YR-5 in fives.
const QString kFikstur = uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, br1_payda, br2_payda, satis_fiat1) VALUES
    ('YR-1', 'Ampul', 1, 1, 10), ('YR-5', 'Sigorta', 5, 1, 10);
)SQL"_s;

constexpr int kTerminal = 4;
constexpr int kOkutma = 25;
} // namespace

class TestOkutmaYarisi : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    QSqlDatabase m_kontrol;

    // One terminal: its own settings, data module, session and company connection.
    struct Terminal
    {
        TProperties ayarlar;
        TDataListeModul modul;
        TOturum oturum{ayarlar, modul};
    };
    std::unique_ptr<Terminal> terminal(int no, bool odbc) const
    {
        auto t = std::make_unique<Terminal>();
        t->modul.SirketBaglan(TestBaglantiAyarlari(*m_tdb, odbc, u"SNCCARI.t1.v1.0.0.1"_s));
        TProgramUser &k = t->oturum.kullanici();
        k.CariKodu = u"B0003"_s;
        k.KullaniciKodu = u"B0003"_s;
        k.Plasiyermi = u"H"_s;
        k.TerninalNo = no;
        return t;
    }

    // The customer's lines of a stock as "quantity" each.
    QStringList satirlar(const QString &stokKodu)
    {
        QSqlQuery q(m_kontrol);
        q.prepare(u"SELECT miktar::float8 FROM tb_sepet WHERE cari_kodu = 'B0003' AND stok_kodu = ?"_s);
        q.addBindValue(stokKodu);
        q.exec();
        QStringList l;
        while (q.next())
            l << QString::number(q.value(0).toDouble());
        return l;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
        m_kontrol = m_tdb->openPsql(u"yaris_kontrol"_s);
    }

    void init() { m_tdb->execAdmin(u"DELETE FROM tb_sepet WHERE cari_kodu = 'B0003'"_s); }

    void ayniAndaOkutma_data()
    {
        QTest::addColumn<QString>("stokKodu");
        QTest::addColumn<int>("adim");
        QTest::addColumn<bool>("odbc");
        QTest::newRow("tek tek, QPSQL") << u"YR-1"_s << 1 << false;
        QTest::newRow("beşer, QPSQL") << u"YR-5"_s << 5 << false;
        QTest::newRow("tek tek, QODBC") << u"YR-1"_s << 1 << true;
    }

    // Every terminal scans the product many times, all starting together: one line with every
    // step counted, and every scan reported as written.
    void ayniAndaOkutma()
    {
        QFETCH(QString, stokKodu);
        QFETCH(int, adim);
        QFETCH(bool, odbc);
        std::latch basla(kTerminal);
        std::atomic<int> yazilan = 0;
        std::atomic<int> hata = 0;
        QList<QThread *> iplikler;
        for (int i = 0; i < kTerminal; ++i) {
            iplikler << QThread::create([&, i] {
                try {
                    auto t = terminal(i + 1, odbc);
                    HizliSiparisIsleyici isleyici(t->oturum);
                    basla.arrive_and_wait();
                    for (int n = 0; n < kOkutma; ++n) {
                        const auto r = isleyici.Okut(stokKodu);
                        if (r.sonuc != HizliSiparisIsleyici::Sonuc::Reddedildi)
                            ++yazilan;
                    }
                } catch (...) {
                    ++hata;
                }
            });
            iplikler.last()->start();
        }
        for (QThread *t : std::as_const(iplikler)) {
            QVERIFY(t->wait(120000));
            delete t;
        }
        QCOMPARE(hata.load(), 0);
        QCOMPARE(yazilan.load(), kTerminal * kOkutma);
        QCOMPARE(satirlar(stokKodu), QStringList{QString::number(kTerminal * kOkutma * adim)});
    }

    // A scan on a line another terminal made adds to its quantity, reports the new quantity and
    // keeps the line's discount, note and agreed price; a write of the add window still sets the
    // quantity and the other fields.
    void okutmaSatiriKorur()
    {
        m_tdb->execAdmin(u"INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                         "terminal_no, kayit_id, sp_not, cep_isk, ozelfiyat) "
                         "VALUES ('B0003', 'YR-5', 10, 'E', 'P01', 7, 'P01', 'Acil', 4, 8.5)"_s);
        auto t = terminal(1, false);
        HizliSiparisIsleyici isleyici(t->oturum);
        const auto r = isleyici.Okut(u"YR-5"_s);
        QCOMPARE(r.sonuc, HizliSiparisIsleyici::Sonuc::Guncellendi);
        QCOMPARE(r.miktar, 15.0);
        QSqlQuery q(m_kontrol);
        const QString oku = u"SELECT miktar::float8, sp_not, cep_isk, ozelfiyat::float8, terminal_no "
                            "FROM tb_sepet WHERE cari_kodu = 'B0003' AND stok_kodu = 'YR-5'"_s;
        QVERIFY(q.exec(oku) && q.next());
        QCOMPARE(q.value(0).toDouble(), 15.0);
        QCOMPARE(q.value(1).toString(), u"Acil"_s);
        QCOMPARE(q.value(2).toDouble(), 4.0);
        QCOMPARE(q.value(3).toDouble(), 8.5);
        QCOMPARE(q.value(4).toInt(), 1); // the line passes to the scanning terminal

        SiparisEkleYazici::SepetSatiri s;
        s.stokKodu = u"YR-5"_s;
        s.miktar = 20;
        const auto y = SiparisEkleYazici::SepeteYaz(t->modul.dbSirket(), t->oturum.kullanici(), s);
        QVERIFY(!y.yeni);
        QCOMPARE(y.miktar, 20.0);
        QVERIFY(q.exec(oku) && q.next());
        QCOMPARE(q.value(0).toDouble(), 20.0);
        QCOMPARE(q.value(1).toString(), QString());
        QCOMPARE(q.value(2).toDouble(), 0.0);
    }
};

QTEST_MAIN(TestOkutmaYarisi)
#include "tst_sepet_ipucu_yaris.moc"
