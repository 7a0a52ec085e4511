// Sending the basket, database side, through the client's own calls (SiparisKaydi, SepetIslemleri)
// over QPSQL and QODBC: the order takes exactly the marked lines of the scope with the basket's
// prices and totals and takes them out of the basket; nothing marked raises and changes nothing;
// a second submission waiting on the first finds only what is left; the payment request, the
// payment-first rule, the overdue debt, the cheques due today and the shipping methods. Each
// connection has the identity of the user it stands for (the customer on his terminal, the
// representative TSTPLS); the fixture and the checks of what was written go through the
// superuser.
#include "basket/SepetIslemleri.h"
#include "basket/SiparisKaydi.h"
#include "db/Baglanti.h"
#include "db/VeritabaniHatasi.h"
#include "session/TProgramUser.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <optional>
#include <QTest>
#include <QUuid>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Prices: TSB-1 100 (20 % VAT), TSB-2 50 (10 %), TSB-3 200 (20 %), TSB-4 80 (18 %), TSB-5 30
// (20 %); the terms TSK give 10 % general discount. TSTODE pays before ordering; TSTHEDEF may
// ship only by AMBAR.
const QString kFikstur = uR"SQL(
INSERT INTO tb_marka (marka) VALUES ('TSBMARKA') ON CONFLICT DO NOTHING;
INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu, vade_gunu, odeme_once) VALUES
    ('TSTSIP', 'SİPARİŞ OTO', 'TSK', 'TSTPLS', 45, false),
    ('TSTODE', 'PEŞİN OTO', 'TSK', 'TSTPLS', 0, true),
    ('TSTHEDEF', 'HEDEF OTO', '', 'TSTPLS', 0, false);
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, kullanici_tipi, plskisit) VALUES
    ('TSTPLS', 'TSTPLS', 1, 'and PLASIYER_KODU=''TSTPLS''');
INSERT INTO tb_kosul_iskonto (kosul_kodu, marka, grup_kodu, isk1) VALUES ('TSK', '', '', 10);
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif) VALUES
    ('TSB-1', 'SİPARİŞ FİLTRE', 'TSBMARKA', 'FLT', 100, 0, 20, true),
    ('TSB-2', 'SİPARİŞ BUJİ', 'TSBMARKA', 'ATS', 50, 0, 10, true),
    ('TSB-3', 'SİPARİŞ RULMAN', 'TSBMARKA', 'RLM', 200, 0, 20, true),
    ('TSB-4', 'SİPARİŞ KAYIŞ', 'TSBMARKA', 'KYS', 80, 0, 18, true),
    ('TSB-5', 'SİPARİŞ CONTA', 'TSBMARKA', 'CNT', 30, 0, 20, true);
DELETE FROM tb_sevktipi;
INSERT INTO tb_sevktipi (sevk_tipi, sevk_aciklama, sevk_detay, sira, plasiyer_ozel, aktif) VALUES
    ('KARGO', 'Kargo ile', 'Ertesi gün', 10, false, true),
    ('AMBAR', 'Ambar ile', '2-3 gün', 20, false, true),
    ('PLASİYER TESLİM', 'Plasiyer getirir', 'Ziyarette', 30, true, true),
    ('ESKİ YOL', 'Kullanılmıyor', '', 40, false, false);
INSERT INTO tb_carisevktipi (cari_kod, sevk_tipi) VALUES ('TSTHEDEF', 'AMBAR');
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, borc, alacak) VALUES
    ('TSTSIP', current_date - 130, current_date - 100, 'F1', 1000, 0),
    ('TSTSIP', current_date - 40, current_date - 10, 'F2', 500, 0),
    ('TSTSIP', current_date - 20, NULL, 'T1', 0, 200);
INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarihi, tutar, durum) VALUES
    ('TSTSIP', 'Senet', 'S1', current_date, 100, 'T'),
    ('TSTSIP', 'Senet', 'S2', current_date + 1, 100, 'B'),
    ('TSTSIP', 'Çek', 'C1', current_date, 100, 'B'),
    ('TSTODE', 'Senet', 'S3', current_date, 100, 'B');
)SQL"_s;

// Owners: TSB-1 and TSB-5 customer terminal 1, TSB-4 customer terminal 2, TSB-2 and TSB-3 the
// representative TSTPLS (TSB-2 with 10 % extra discount, TSB-3 at an agreed price). TSB-5 is not
// marked.
const QString kSepet = uR"SQL(
DELETE FROM tb_sepet WHERE cari_kodu IN ('TSTSIP', 'TSTODE');
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      ozelfiyat, sp_onay, sp_not) VALUES
    ('TSTSIP', 'TSB-1', 2, 'H', '', 1, 0, 'TSTSIP', 0, 1, 'acil'),
    ('TSTSIP', 'TSB-2', 4, 'E', 'TSTPLS', 1, 10, 'TSTPLS', 0, 1, ''),
    ('TSTSIP', 'TSB-3', 1, 'E', 'TSTPLS', 1, 0, 'TSTPLS', 150, 1, ''),
    ('TSTSIP', 'TSB-4', 3, 'H', '', 2, 0, 'TSTSIP', 0, 1, ''),
    ('TSTSIP', 'TSB-5', 5, 'H', '', 1, 0, 'TSTSIP', 0, 0, '');
)SQL"_s;

struct Kisi
{
    QString plasiyermi, plasiyerKodu;
    int terminal;
};
const Kisi kMusteri1{u"H"_s, {}, 1};
const Kisi kMusteri2{u"H"_s, {}, 2};
const Kisi kMusteri3{u"H"_s, {}, 3};
const Kisi kPlasiyer{u"E"_s, u"TSTPLS"_s, 1};

} // namespace

Q_DECLARE_METATYPE(Kisi)

class tst_gonderim : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    // A connection of the person k: the customer cari on his terminal, or the representative.
    std::unique_ptr<Baglanti> baglan(bool odbc, const Kisi &k, const QString &cari = u"TSTSIP"_s) const
    {
        auto b = std::make_unique<Baglanti>(u"gonderim_"_s + QUuid::createUuid().toString(QUuid::Id128));
        b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc, u"TSTSIP.t1.v1.0.0.1"_s));
        b->ac();
        if (k.plasiyerKodu.isEmpty())
            TestOturumuAc(*m_tdb, *b, u'C', cari, k.terminal);
        else
            TestOturumuAc(*m_tdb, *b, u'P', k.plasiyerKodu, k.terminal);
        return b;
    }

    static TProgramUser kullanici(const Kisi &k, const QString &cari = u"TSTSIP"_s)
    {
        TProgramUser u;
        u.CariKodu = cari;
        u.Plasiyermi = k.plasiyermi;
        u.PlasiyerKodu = k.plasiyerKodu;
        u.KullaniciKodu = k.plasiyerKodu.isEmpty() ? cari : k.plasiyerKodu;
        u.TerninalNo = k.terminal;
        u.KullaniciTipi = k.plasiyerKodu.isEmpty() ? 0 : 1;
        return u;
    }

    static SiparisGonderimBilgisi bilgi(const TProgramUser &u, bool tumu)
    {
        SiparisGonderimBilgisi b;
        b.cariKod = u.CariKodu;
        b.plasiyermi = u.Plasiyermi;
        b.plasiyerKodu = u.PlasiyerKodu;
        b.terminalNo = u.TerninalNo;
        b.tumu = tumu;
        b.siparisNot = u"Öğleden önce teslim"_s;
        b.sevkTipi = u"BVAR"_s;
        b.sevkFirma = u"KARGO"_s;
        b.gonderenId = u.KullaniciKodu;
        b.nakliye = true;
        b.subeKodu = u"1"_s;
        b.depoKodu = 2; // the Ankara branch's warehouse: a shipping place of the distributor
        return b;
    }

    // The rows of a statement run as the superuser, in its order, each as its values joined by
    // '|' (a null as the empty text).
    QStringList satirlar(const QString &sql) const
    {
        const QString hepsi =
            m_tdb
                ->adminDeger(
                    u"SELECT coalesce(string_agg(satir, E'\\n' ORDER BY sira), '') FROM ("
                    u"SELECT row_number() OVER () AS sira, (SELECT string_agg(coalesce(d.value, ''), '|' "
                    u"ORDER BY d.ordinality) FROM json_each_text(row_to_json(t)) WITH ORDINALITY d) AS satir "
                    u"FROM (%1) t) s"_s.arg(sql))
                .toString();
        return hepsi.isEmpty() ? QStringList() : hepsi.split(u'\n');
    }

    QString metin(const QString &sql) const { return satirlar(sql).join(u' '); }

    QString sepet() const
    {
        return metin(
            u"SELECT stok_kodu, sp_onay, miktar FROM tb_sepet WHERE cari_kodu = 'TSTSIP' ORDER BY stok_kodu"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    void init()
    {
        m_tdb->execAdmin(kSepet);
        m_tdb->execAdmin(u"TRUNCATE tb_siparisdetay, tb_siparis, tb_odemeistek CASCADE"_s);
    }

    void cleanupTestCase() { m_tdb.reset(); }

    void siparisKapsami_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<Kisi>("kisi");
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QStringList>("giden");
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "Tüm Sepet")
                << odbc << kMusteri1 << true << QStringList{u"TSB-1"_s, u"TSB-2"_s, u"TSB-3"_s, u"TSB-4"_s};
            QTest::newRow(s + "müşteri terminal 1") << odbc << kMusteri1 << false << QStringList{u"TSB-1"_s};
            QTest::newRow(s + "müşteri terminal 2") << odbc << kMusteri2 << false << QStringList{u"TSB-4"_s};
            QTest::newRow(s + "plasiyer")
                << odbc << kPlasiyer << false << QStringList{u"TSB-2"_s, u"TSB-3"_s};
        }
    }

    // Exactly the marked lines of the scope become one order, priced and totalled as the basket
    // showed them, and only they leave the basket.
    void siparisKapsami()
    {
        QFETCH(bool, odbc);
        QFETCH(Kisi, kisi);
        QFETCH(bool, tumu);
        QFETCH(QStringList, giden);
        auto b = baglan(odbc, kisi);
        const TProgramUser u = kullanici(kisi);
        const SepetIslemleri::Okuma once = SepetIslemleri(*b, u).oku(tumu);
        const QString sepetOnce = sepet();

        SiparisKaydi(*b).siparisKaydetDepo(bilgi(u, tumu));

        // The header.
        const auto basliklar = satirlar(
            u"SELECT siparis_no, cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, terminal_no, "
            u"gonderen_id, "
            "kosul_kodu, siparis_not, sevktipi, sevkfirma, sube_kodu, depo_kodu, isnakliye, vade, "
            "onaylanmis, "
            "muhasebe_onay, kilitli, brut_toplam::float8, iskonto::float8, kdv::float8, genel_toplam::float8 "
            "FROM tb_siparis"_s);
        QCOMPARE(basliklar.size(), 1);
        const QStringList h = basliklar[0].split(u'|');
        const QStringList alanlar = h.mid(1, 17);
        QCOMPARE(alanlar, (QStringList{u"TSTSIP"_s, u"TSTSIP"_s, kisi.plasiyermi, kisi.plasiyerKodu,
                                       QString::number(kisi.terminal), u.KullaniciKodu, u"TSK"_s,
                                       u"Öğleden önce teslim"_s, u"BVAR"_s, u"KARGO"_s, u"1"_s, u"2"_s,
                                       u"true"_s, u"45"_s, u"H"_s, u"H"_s, u"H"_s}));
        // Its totals are the basket's totals before sending.
        const SepetToplamlari &t = once.toplamlar;
        QCOMPARE(h[18].toDouble(), t.brutTutar);
        QCOMPARE(h[19].toDouble(), t.toplamIsk);
        QVERIFY(qAbs(h[20].toDouble() - t.kdv) < 1e-9);
        QVERIFY(qAbs(h[21].toDouble() - (t.brutTutar - t.toplamIsk + t.kdv)) < 1e-9);
        QVERIFY(t.brutTutar > 0);

        // The lines: one per sent basket line, with its key, quantity and net price.
        const int kStok = once.alanlar.indexOf(u"stok_kodu"_s),
                  kAnahtar = once.alanlar.indexOf(u"inckeyno"_s),
                  kNet = once.alanlar.indexOf(u"netmaliyet"_s), kMiktar = once.alanlar.indexOf(u"miktar"_s),
                  kOnay = once.alanlar.indexOf(u"sp_onay"_s);
        QStringList beklenen;
        for (const auto &r : once.satirlar)
            if (r[kOnay].toInt() == 1)
                beklenen << u"%1|%2|%3|%4"_s.arg(r[kStok].toString(), r[kAnahtar].toString(),
                                                 r[kMiktar].toString(),
                                                 QString::number(r[kNet].toDouble(), 'f', 2));
        QCOMPARE(metin(u"SELECT stok_kodu, sepet_inckeyno, miktar, to_char(netfiyat, 'FM99990.00') "
                       "FROM tb_siparisdetay WHERE siparis_no = %1 ORDER BY stok_kodu"_s.arg(h[0].toInt())),
                 beklenen.join(u' '));
        QCOMPARE(metin(u"SELECT stok_kodu FROM tb_siparisdetay ORDER BY stok_kodu"_s), giden.join(u' '));

        // The header equals the sums of its lines, and the list price after the six line discounts
        // gives the net price (the order window recomputes totals that way).
        QCOMPARE(metin(uR"SQL(
            WITH l AS (SELECT d.siparis_no, round(d.liste_fiat * d.miktar::numeric, 2) AS brut,
                              round(d.netfiyat * d.miktar::numeric, 2) AS net,
                              round(round(d.netfiyat * (100 + d.kdv_orani::numeric) / 100, 2) * d.miktar::numeric, 2)
                                  - round(d.netfiyat * d.miktar::numeric, 2) AS kdv
                         FROM tb_siparisdetay d)
            SELECT count(*) FROM tb_siparis s
             WHERE s.brut_toplam <> (SELECT sum(brut) FROM l WHERE l.siparis_no = s.siparis_no)
                OR s.iskonto <> (SELECT sum(brut - net) FROM l WHERE l.siparis_no = s.siparis_no)
                OR s.kdv <> (SELECT sum(kdv) FROM l WHERE l.siparis_no = s.siparis_no)
                OR s.genel_toplam <> s.brut_toplam - s.iskonto + s.kdv)SQL"_s),
                 u"0"_s);
        QCOMPARE(metin(u"SELECT count(*) FROM tb_siparisdetay WHERE abs(brutfiyat * (1 - isk1 / 100) * (1 - "
                       u"isk2 / 100) "
                       "* (1 - isk3 / 100) * (1 - isk4 / 100) * (1 - isk5 / 100) * (1 - isk6 / 100) - "
                       "netfiyat) > 0.02 "
                       "OR brutfiyat <> liste_fiat OR cari_kodu <> 'TSTSIP' OR kosul_kodu <> 'TSK'"_s),
                 u"0"_s);

        // The basket lost exactly those lines; the rest keep their marks and quantities.
        QStringList kalan;
        for (const QString &s : sepetOnce.split(u' '))
            if (!giden.contains(s.section(u'|', 0, 0)))
                kalan << s;
        QCOMPARE(sepet(), kalan.join(u' '));
    }

    void bosKume_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<Kisi>("kisi");
        QTest::addColumn<bool>("tumu");
        QTest::addColumn<QString>("hazirlik");
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "terminal without lines") << odbc << kMusteri3 << false << QString();
            QTest::newRow(s + "own lines unmarked")
                << odbc << kMusteri1 << false
                << u"UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'TSTSIP' AND plasiyermi = 'H' AND terminal_no = 1"_s;
            QTest::newRow(s + "nothing marked")
                << odbc << kPlasiyer << true
                << u"UPDATE tb_sepet SET sp_onay = 0 WHERE cari_kodu = 'TSTSIP'"_s;
        }
    }

    // Nothing marked in the scope: the call fails (the client then says the order was not saved)
    // and neither an order nor a change of the basket is left behind.
    void bosKume()
    {
        QFETCH(bool, odbc);
        QFETCH(Kisi, kisi);
        QFETCH(bool, tumu);
        QFETCH(QString, hazirlik);
        if (!hazirlik.isEmpty())
            m_tdb->execAdmin(hazirlik);
        auto b = baglan(odbc, kisi);
        const QString once = sepet();
        bool hata = false;
        try {
            SiparisKaydi(*b).siparisKaydetDepo(bilgi(kullanici(kisi), tumu));
        } catch (const VeritabaniHatasi &e) {
            hata = !e.baglantiKoptu();
        }
        QVERIFY(hata);
        QVERIFY(b->acikMi());
        QCOMPARE(metin(u"SELECT count(*) FROM tb_siparis"_s) +
                     metin(u"SELECT count(*) FROM tb_siparisdetay"_s),
                 u"00"_s);
        QCOMPARE(sepet(), once);
    }

    // Two submissions of the whole basket at once: the second waits for the first and then takes
    // only what is left, here the line marked meanwhile outside the first one's set; no line is
    // ordered twice or lost.
    void esZamanliGonderim()
    {
        auto birinci = baglan(false, kMusteri1);
        auto isaretleyen = baglan(false, kMusteri1);
        const TProgramUser u = kullanici(kMusteri1);
        // The second is another connection of the same program: it binds to the session by its
        // token when it opens.
        BaglantiAyarlari ikinciAyari = TestBaglantiAyarlari(*m_tdb, false, u"TSTSIKINCI.t1"_s);
        ikinciAyari.oturumAnahtari = birinci->ayarlar().oturumAnahtari;
        birinci->islemBaslat();
        SiparisKaydi(*birinci).siparisKaydetDepo(bilgi(u, true));

        std::optional<QString> ikinciSonucu;
        std::thread ikinci([&] {
            Baglanti b(u"gonderim_ikinci"_s);
            b.ayarla(ikinciAyari);
            try {
                b.ac();
                SiparisKaydi(b).siparisKaydetDepo(bilgi(u, true));
                ikinciSonucu = u"kaydedildi"_s;
            } catch (const VeritabaniHatasi &e) {
                ikinciSonucu = e.baglantiKoptu() ? u"bağlantı koptu"_s : u"hata"_s;
            }
        });
        // Wait until the second call is waiting for the first one's lines.
        bool bekliyor = false;
        for (int i = 0; i < 200 && !bekliyor; ++i) {
            bekliyor =
                metin(u"SELECT count(*) FROM pg_stat_activity WHERE application_name = 'TSTSIKINCI.t1' "
                      "AND state = 'active' AND (wait_event_type = 'Lock' OR wait_event = 'PgSleep')"_s) ==
                u"1"_s;
            if (!bekliyor)
                QTest::qWait(25);
        }
        // TSB-5 is not in the first one's set, so marking it does not wait.
        SepetIslemleri(*isaretleyen, u)
            .onayYaz(
                metin(u"SELECT inckeyno FROM tb_sepet WHERE stok_kodu = 'TSB-5' AND cari_kodu = 'TSTSIP'"_s)
                    .toLongLong(),
                true);
        birinci->islemOnayla();
        ikinci.join();
        QVERIFY(bekliyor);
        QCOMPARE(ikinciSonucu.value_or(QString()), u"kaydedildi"_s);
        QCOMPARE(metin(u"SELECT string_agg(d.stok_kodu, ',' ORDER BY d.stok_kodu) FROM tb_siparisdetay d "
                       "GROUP BY d.siparis_no ORDER BY d.siparis_no"_s),
                 u"TSB-1,TSB-2,TSB-3,TSB-4 TSB-5"_s);
        QCOMPARE(sepet(), QString());
    }

    void odemeIstegi_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    // A payment request always returns a new number and leaves the basket and the orders alone.
    void odemeIstegi()
    {
        QFETCH(bool, odbc);
        auto b = baglan(odbc, kMusteri1);
        const QString once = sepet();
        SiparisKaydi k(*b);
        const SiparisGonderimBilgisi gb = bilgi(kullanici(kMusteri1), true);
        const int no1 = k.odemeIstekKaydet(gb, 1234.56);
        const int no2 = k.odemeIstekKaydet(gb, 10);
        QVERIFY(no1 > 0);
        QVERIFY(no2 > no1);
        QCOMPARE(metin(u"SELECT cari_kodu, plasiyermi, terminal_no, tumu, siparis_not, sevkfirma, nakliye, "
                       u"sube_kodu, "
                       "depo_kodu, tutar::float8 FROM tb_odemeistek WHERE odeme_no = %1"_s.arg(no1)),
                 u"TSTSIP|H|1|true|Öğleden önce teslim||true|1|2|1234.56"_s);
        QCOMPARE(sepet(), once);
        QCOMPARE(metin(u"SELECT count(*) FROM tb_siparis"_s), u"0"_s);
    }

    void odemeyeYonlendir_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<Kisi>("kisi");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<bool>("yonlendir");
        QTest::addColumn<double>("odenecek");
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "pays first")
                << odbc << kMusteri1 << u"TSTODE"_s << false << 1234.5 << true << 1234.5;
            QTest::newRow(s + "representative")
                << odbc << kPlasiyer << u"TSTODE"_s << true << 1234.5 << false << 0.0;
            // Only a representative's session counts as a representative's.
            QTest::newRow(s + "customer calling himself a representative")
                << odbc << kMusteri1 << u"TSTODE"_s << true << 1234.5 << true << 1234.5;
            QTest::newRow(s + "ordinary customer")
                << odbc << kMusteri1 << u"TSTSIP"_s << false << 1234.5 << false << 0.0;
            QTest::newRow(s + "empty basket")
                << odbc << kMusteri1 << u"TSTODE"_s << false << 0.0 << false << 0.0;
        }
    }

    void odemeyeYonlendir()
    {
        QFETCH(bool, odbc);
        QFETCH(Kisi, kisi);
        QFETCH(QString, cari);
        QFETCH(bool, plasiyer);
        QFETCH(double, tutar);
        QFETCH(bool, yonlendir);
        QFETCH(double, odenecek);
        auto b = baglan(odbc, kisi, cari);
        const SiparisKaydi::Yonlendirme y = SiparisKaydi(*b).OdemeyeYonlendir(cari, tutar, true, plasiyer);
        QCOMPARE(y.yonlendir, yonlendir);
        QCOMPARE(y.tutar, odenecek);
    }

    void vadesiGecenBorc_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<int>("gun");
        QTest::addColumn<double>("altLimit");
        QTest::addColumn<double>("borc"); // -1: no warning
        // Balance 1300: the newest debit (500, due 10 days ago) covers 500, the older one (1000,
        // due 100 days ago) the remaining 800.
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "30 days") << odbc << 30 << 0.0 << 800.0;
            QTest::newRow(s + "5 days") << odbc << 5 << 0.0 << 1300.0;
            QTest::newRow(s + "120 days") << odbc << 120 << 0.0 << -1.0;
            QTest::newRow(s + "at the lower limit") << odbc << 30 << 800.0 << -1.0;
        }
    }

    void vadesiGecenBorc()
    {
        QFETCH(bool, odbc);
        QFETCH(int, gun);
        QFETCH(double, altLimit);
        QFETCH(double, borc);
        auto b = baglan(odbc, kMusteri1);
        const std::optional<double> s = SiparisKaydi(*b).VadesiGecenBorcGetir(u"TSTSIP"_s, gun, altLimit);
        QCOMPARE(s.value_or(-1), borc);
    }

    void cekSenet_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("evrak");
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "cheque today, bill paid or later") << odbc << u"TSTSIP"_s << u"Çek"_s;
            QTest::newRow(s + "bill today") << odbc << u"TSTODE"_s << u"Senet"_s;
            QTest::newRow(s + "none") << odbc << u"TSTHEDEF"_s << QString();
        }
    }

    void cekSenet()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, cari);
        QFETCH(QString, evrak);
        auto b = baglan(odbc, kMusteri1, cari);
        QCOMPARE(SiparisKaydi(*b).cekSenetBugun(cari), evrak);
    }

    void sevkTipleri_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QStringList>("liste");
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "representative")
                << odbc << u"TSTSIP"_s << true
                << QStringList{u"Seçiniz"_s, u"KARGO"_s, u"AMBAR"_s, u"PLASİYER TESLİM"_s};
            QTest::newRow(s + "customer")
                << odbc << u"TSTSIP"_s << false << QStringList{u"Seçiniz"_s, u"KARGO"_s, u"AMBAR"_s};
            QTest::newRow(s + "restricted customer")
                << odbc << u"TSTHEDEF"_s << false << QStringList{u"Seçiniz"_s, u"AMBAR"_s};
        }
    }

    // The prompt row first, then the active methods the user may choose, in list order.
    void sevkTipleri()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, cari);
        QFETCH(bool, plasiyer);
        QFETCH(QStringList, liste);
        auto b = baglan(odbc, plasiyer ? kPlasiyer : kMusteri1, cari);
        const QList<SevkTipi> l = SiparisKaydi(*b).sevkTipleri(cari, plasiyer);
        QStringList adlar;
        for (const SevkTipi &s : l)
            adlar << s.sevkTipi;
        QCOMPARE(adlar, liste);
        const SevkTipi &ambar = l[static_cast<int>(adlar.indexOf(u"AMBAR"_s))];
        QCOMPARE(ambar.aciklama + u'|' + ambar.detay, u"Ambar ile|2-3 gün"_s);
    }
};

QTEST_GUILESS_MAIN(tst_gonderim)
#include "tst_gonderim.moc"
