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
#include <QSqlDatabase>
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

    // The session token of the customer B0003 on a terminal, made on this thread; a terminal's
    // connection, opened on its own thread, binds itself with it as the program's do.
    QString anahtar(int no) const
    {
        const QString ad = u"yaris_anahtar"_s;
        QString a;
        {
            QSqlDatabase db = m_tdb->openPsql(ad);
            a = m_tdb->kimlikVer(db, u'C', u"B0003"_s, no);
        }
        QSqlDatabase::removeDatabase(ad);
        return a;
    }

    // One terminal: its own settings, data module, session and company connection.
    struct Terminal
    {
        TProperties ayarlar;
        TDataListeModul modul;
        TOturum oturum{ayarlar, modul};
    };
    std::unique_ptr<Terminal> terminal(int no, bool odbc, const QString &oturumAnahtari) const
    {
        auto t = std::make_unique<Terminal>();
        BaglantiAyarlari a = TestBaglantiAyarlari(*m_tdb, odbc, u"B0003.t%1.v1.0.0.1"_s.arg(no));
        a.oturumAnahtari = oturumAnahtari;
        t->modul.SirketBaglan(a);
        TProgramUser &k = t->oturum.kullanici();
        k.CariKodu = u"B0003"_s;
        k.KullaniciKodu = u"B0003"_s;
        k.Plasiyermi = u"H"_s;
        k.TerninalNo = no;
        return t;
    }

    // The customer's lines of a stock as stored, read on the admin connection: each line's fields
    // (the quantity unless told) joined with '|'.
    QStringList satirlar(const QString &stokKodu, const QString &alanlar = u"miktar::float8"_s) const
    {
        const QString hepsi = m_tdb
                                  ->adminDeger(u"SELECT string_agg(concat_ws('|', "_s + alanlar +
                                                   u"), chr(30)) FROM tb_sepet "
                                                   u"WHERE cari_kodu = 'B0003' AND stok_kodu = :stok"_s,
                                               {{u"stok"_s, stokKodu}})
                                  .toString();
        return hepsi.isEmpty() ? QStringList() : hepsi.split(QChar(30));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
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
        QStringList anahtarlar;
        for (int i = 0; i < kTerminal; ++i)
            anahtarlar << anahtar(i + 1);
        QList<QThread *> iplikler;
        for (int i = 0; i < kTerminal; ++i) {
            iplikler << QThread::create([&, i] {
                try {
                    auto t = terminal(i + 1, odbc, anahtarlar.at(i));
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
        auto t = terminal(1, false, anahtar(1));
        HizliSiparisIsleyici isleyici(t->oturum);
        const auto r = isleyici.Okut(u"YR-5"_s);
        QCOMPARE(r.sonuc, HizliSiparisIsleyici::Sonuc::Guncellendi);
        QCOMPARE(r.miktar, 15.0);
        // Quantity, note, discount and agreed price kept; the line passes to the scanning terminal.
        const QString alanlar = u"miktar::float8, sp_not, cep_isk, ozelfiyat::float8, terminal_no"_s;
        QCOMPARE(satirlar(u"YR-5"_s, alanlar), QStringList{u"15|Acil|4|8.5|1"_s});

        SiparisEkleYazici::SepetSatiri s;
        s.stokKodu = u"YR-5"_s;
        s.miktar = 20;
        const auto y = SiparisEkleYazici::SepeteYaz(t->modul.dbSirket(), t->oturum.kullanici(), s);
        QVERIFY(!y.yeni);
        QCOMPARE(y.miktar, 20.0);
        QCOMPARE(satirlar(u"YR-5"_s, alanlar), QStringList{u"20||0|0|1"_s});
    }
};

QTEST_MAIN(TestOkutmaYarisi)
#include "tst_sepet_ipucu_yaris.moc"
