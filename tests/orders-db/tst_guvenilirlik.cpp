// The reliability run: ten terminals (threads, each with its own connection, two of them over
// QODBC) add, mark and unmark basket lines and send orders in both scopes for three shared
// customers through the client's own code, while a killer terminates random terminals' server
// sessions; a terminal whose call failed on a lost connection reconnects and goes on. Afterwards
// no line is lost or ordered twice, no order is empty and every order's totals are its lines.
// Every terminal's connection speaks for its user's session, binding again with the session's
// token after each reconnect; what was written is checked as the superuser.
#include "SiparisKosusu.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kFikstur = uR"SQL(
INSERT INTO tb_marka (marka) VALUES ('TSGMARKA') ON CONFLICT DO NOTHING;
-- One same-customer group, so that a customer terminal works on all three accounts.
INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, aynicari) VALUES
    ('TSTG1', 'GÜVEN BİR', 'TSGK', 'TSTG'), ('TSTG2', 'GÜVEN İKİ', '', 'TSTG'),
    ('TSTG3', 'GÜVEN ÜÇ', 'TSGK', 'TSTG');
INSERT INTO tb_kosul_iskonto (kosul_kodu, marka, grup_kodu, isk1) VALUES ('TSGK', '', '', 12.5);
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif)
SELECT 'TSG-' || lpad(i::text, 2, '0'), 'GÜVEN PARÇA ' || i, 'TSGMARKA', 'G' || (i % 3), 13.37 * i + 0.99, 0,
       CASE WHEN i % 4 = 0 THEN 10 ELSE 20 END, true
  FROM generate_series(1, 12) i;
)SQL"_s;

} // namespace

class tst_guvenilirlik : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    QString tek(const QString &sql) const { return m_tdb->adminDeger(sql).toString(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
        // Only the orders of this run, so that every order and order line is accounted for.
        m_tdb->execAdmin(u"TRUNCATE tb_siparisdetay, tb_siparis CASCADE"_s);
    }

    void cleanupTestCase() { m_tdb.reset(); }

    void kesintiliKosu()
    {
        SiparisKosusu::Ayar ayar;
        ayar.terminalSayisi = 10;
        ayar.islemSayisi = 80;
        ayar.cariler = {u"TSTG1"_s, u"TSTG2"_s, u"TSTG3"_s};
        for (int i = 1; i <= 12; ++i)
            ayar.stoklar << u"TSG-%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        ayar.kesmeAraligiMs = 40;
        ayar.sureSiniri = std::chrono::seconds(60);
        ayar.tohum = 20261221;
        // The sessions of the terminals' users, opened on one connection of the test's (a token
        // stays valid after the connection it was made on ends). The representatives may give
        // the extra discount the run gives.
        QStringList oturumlar;
        {
            QSqlDatabase acan = m_tdb->openPsql(u"guvenilirlik_oturum"_s);
            for (int t = 0; t < ayar.terminalSayisi; ++t) {
                const SiparisKosusu::Kullanici k = SiparisKosusu::kullanici(t);
                if (k.plasiyer)
                    m_tdb->execAdmin(
                        u"INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, kullanici_tipi, "
                        u"isk_isactive) VALUES ('%1', '%1', 1, true)"_s.arg(k.plasiyerKodu));
                oturumlar << m_tdb->kimlikVer(acan, k.plasiyer ? u'P' : u'C',
                                              k.plasiyer ? k.plasiyerKodu : ayar.cariler.first(),
                                              k.terminalNo);
            }
            acan.close();
        }
        QSqlDatabase::removeDatabase(u"guvenilirlik_oturum"_s);
        const TestDatabase &tdb = *m_tdb;
        // The killer needs no session: it only ends the login's own backends.
        ayar.baglantiAyari = [&tdb, oturumlar](int t) {
            BaglantiAyarlari a =
                TestBaglantiAyarlari(tdb, t % 5 == 4, t < 0 ? u"kesici"_s : SiparisKosusu::etiket(t));
            if (t >= 0)
                a.oturumAnahtari = oturumlar[t];
            return a;
        };

        const SiparisKosusu::Sonuc s = SiparisKosusu::kos(ayar);

        QStringList hatalar = s.kesiciHatalari;
        QStringList anahtarlar;
        int siparis = 0, kopma = 0, kilitlenme = 0;
        for (const auto &g : s.terminaller) {
            hatalar += g.beklenmeyen;
            for (int k : g.eklenenler)
                anahtarlar << QString::number(k);
            siparis += g.siparis;
            kopma += g.kopma;
            kilitlenme += g.kilitlenme;
        }
        qInfo("%.0f ms, %d orders, %d lost connections, %d sessions terminated, %d lines added", s.sureMs,
              siparis, kopma, s.kesilen, static_cast<int>(anahtarlar.size()));
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(u'\n')));
        // Statements that change several basket lines take them in key order: no deadlock.
        QCOMPARE(kilitlenme, 0);
        // The run did what it is for: orders were sent while connections were being cut.
        QVERIFY(siparis > 0);
        QVERIFY(s.kesilen > 0);
        QVERIFY(kopma > 0);

        // Every line a terminal added is still in the basket or in exactly one order line.
        const QString nerede = uR"SQL(
            SELECT count(*) FROM unnest('{%1}'::integer[]) k
             WHERE (SELECT count(*) FROM tb_sepet s WHERE s.inckeyno = k)
                   + (SELECT count(*) FROM tb_siparisdetay d WHERE d.sepet_inckeyno = k) <> 1)SQL"_s;
        QCOMPARE(tek(nerede.arg(anahtarlar.join(u','))), u"0"_s);
        // No basket line was both ordered and left in the basket, nor ordered twice.
        QCOMPARE(
            tek(u"SELECT count(*) FROM tb_siparisdetay d JOIN tb_sepet s ON s.inckeyno = d.sepet_inckeyno"_s),
            u"0"_s);
        QCOMPARE(tek(u"SELECT count(*) - count(DISTINCT sepet_inckeyno) FROM tb_siparisdetay"_s), u"0"_s);
        // No stock twice in one customer's basket, nor in one order.
        QCOMPARE(tek(u"SELECT count(*) FROM (SELECT 1 FROM tb_sepet GROUP BY cari_kodu, stok_kodu "
                     "HAVING count(*) > 1) x"_s),
                 u"0"_s);
        QCOMPARE(tek(u"SELECT count(*) FROM (SELECT 1 FROM tb_siparisdetay GROUP BY siparis_no, stok_kodu "
                     "HAVING count(*) > 1) x"_s),
                 u"0"_s);
        // No order without lines; every line belongs to its order's customer.
        QCOMPARE(tek(u"SELECT count(*) FROM tb_siparis s WHERE NOT EXISTS "
                     "(SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)"_s),
                 u"0"_s);
        QCOMPARE(tek(u"SELECT count(*) FROM tb_siparisdetay d JOIN tb_siparis s USING (siparis_no) "
                     "WHERE d.cari_kodu <> s.cari_kodu"_s),
                 u"0"_s);
        QVERIFY(tek(u"SELECT count(*) FROM tb_siparis"_s).toInt() >= siparis);
        // Every order's totals are the sums of its lines.
        QCOMPARE(tek(uR"SQL(
            WITH l AS (SELECT d.siparis_no, sum(round(d.liste_fiat * d.miktar::numeric, 2)) AS brut,
                              sum(round(d.netfiyat * d.miktar::numeric, 2)) AS net,
                              sum(round(round(d.netfiyat * (100 + d.kdv_orani::numeric) / 100, 2) * d.miktar::numeric, 2)
                                  - round(d.netfiyat * d.miktar::numeric, 2)) AS kdv
                         FROM tb_siparisdetay d GROUP BY d.siparis_no)
            SELECT count(*) FROM tb_siparis s JOIN l USING (siparis_no)
             WHERE s.brut_toplam <> l.brut OR s.iskonto <> l.brut - l.net OR s.kdv <> l.kdv
                OR s.genel_toplam <> l.net + l.kdv)SQL"_s),
                 u"0"_s);
    }
};

QTEST_GUILESS_MAIN(tst_guvenilirlik)
#include "tst_guvenilirlik.moc"
