// The ERP layer over the ERP tables of the reference database (QPSQL and QODBC): a customer
// order and a waybill that delivers it read back from the tables, a failed save leaves nothing,
// condition pricing, the ERP user check, series numbers under two connections, and the print.
// The ERP layer is head office's: its connections have head office's identity; what was written is
// read back as the superuser.
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "erp/ErpHatasi.h"
#include "erp/ErpIslemleri.h"
#include "erp/VtErpKernel.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace Qt::StringLiterals;

class tst_ErpKatman : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    KayitliYanitlayici m_yanit;
    QString m_stok1, m_stok2;

    std::unique_ptr<Baglanti> baglanti(bool odbc, const QString &ad)
    {
        auto b = std::make_unique<Baglanti>(ad);
        b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc, u"B2B"_s));
        b->ac();
        TestOturumuAc(*m_tdb, *b, u'M', u"MERKEZ"_s);
        return b;
    }
    QString deger(const QString &sql) const { return m_tdb->adminDeger(sql).toString(); }
    std::unique_ptr<ErpSirket> sirket(ErpKernel &k, int sube = 0)
    {
        return k.sirketAc(0, u"QIV2026"_s, u"TEMELSET"_s, QString(), u"AYSEK"_s, u"Erp.Merkez"_s, sube);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_stok1 = deger(u"SELECT stok_kodu FROM tblstsabit ORDER BY stok_kodu LIMIT 1"_s);
        m_stok2 = deger(u"SELECT stok_kodu FROM tblstsabit ORDER BY stok_kodu OFFSET 1 LIMIT 1"_s);
    }
    void cleanup() { m_yanit.temizle(); }

    void suruculer_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    // An order with every header field and two lines, then a waybill delivering part of its
    // first line: both read back from the ERP tables, and the order line's delivered quantity grows.
    void siparisVeIrsaliyeGeriOkunur_data() { suruculer_data(); }
    void siparisVeIrsaliyeGeriOkunur()
    {
        QFETCH(bool, odbc);
        auto db = baglanti(odbc, u"erp_yaz"_s);
        VtErpKernel kernel(*db);
        auto s = sirket(kernel);
        auto belge = s->yeniBelge(ErpBelgeTuru::MusteriSiparisi);
        belge->setKurulum(0);
        const QString no = belge->yeniNumara(u"A"_s);
        QVERIFY2(QRegularExpression(u"^A\\d{14}$"_s).match(no).hasMatch(), qPrintable(no));
        ErpBaslik &h = belge->baslik();
        h.belgeNo = no;
        h.cariKodu = u"B0002"_s;
        h.tarih = QDateTime(QDate(2026, 5, 2), QTime(0, 0));
        h.ekTarih[0] = QDateTime(QDate(2026, 5, 9), QTime(0, 0));
        h.plasiyerKodu = u"P02"_s;
        h.aciklama = u"1234"_s;
        for (int i = 1; i <= 14; ++i)
            h.ack(i) = u"not %1 ğüşİ"_s.arg(i);
        h.nakliyeTutar = 12.5;
        h.projeKodu = u"PR"_s;
        belge->setKosulsuzFiyat(true);
        ErpKalem &k1 = belge->kalemYeni(m_stok1);
        QCOMPARE(
            k1.brutFiyat,
            deger(u"SELECT satis_fiat1 FROM tblstsabit WHERE stok_kodu = '%1'"_s.arg(m_stok1)).toDouble());
        k1.miktar = 10;
        k1.brutFiyat = 100;
        k1.iskonto = {10, 5, 0, 0, 0, 0};
        k1.kdvOrani = 20;
        k1.depoKodu = 2;
        k1.aciklama = u"acil"_s;
        ErpKalem &k2 = belge->kalemYeni(m_stok2);
        k2.miktar = 1;
        k2.brutFiyat = 50;
        k2.netFiyat = 40;
        k2.kdvOrani = 10;
        belge->kaydet();
        QCOMPARE(belge->baslik().belgeNo, no);

        QCOMPARE(
            deger(u"SELECT concat_ws('|', cari_kodu, sube_kodu, aciklama, tarih, ektarih1, plasiyer_kodu, "
                  u"proje_kodu, "
                  u"nakliye_tutar, fatkalem_adedi, bruttutar, sat_iskt, kdv, geneltoplam, kayityapankul) "
                  u"FROM tblsipamas WHERE ftirsip = '6' AND fatirs_no = '%1'"_s.arg(no)),
            // 10 × 85.5 + 40; VAT 171 + 4; freight 12.5
            u"B0002|0|1234|2026-05-02 00:00:00|2026-05-09 00:00:00|P02|PR|12.5|2|1050|155|175|1082.5|AYSEK"_s);
        QCOMPARE(
            deger(
                u"SELECT string_agg(concat_ws('|', stra_sipkont, stok_kodu, sthar_gcmik, sthar_bf, sthar_nf, "
                u"sthar_kdv, sthar_satisk, depo_kodu, ekalan1, sthar_carikod, sthar_aciklama, sthar_testar, "
                u"sthar_htur, sthar_gckod), ';' ORDER BY stra_sipkont) FROM tblsipatra WHERE fisno = '%1'"_s
                    .arg(no)),
            u"1|%1|10|100|85.5|20|10|2|acil|B0002|B0002|2026-05-09 00:00:00|H|C;"
            u"2|%2|1|50|40|10|0|0||B0002|B0002|2026-05-09 00:00:00|H|C"_s.arg(m_stok1, m_stok2));
        QString notlar;
        for (int i = 1; i <= 14; ++i)
            notlar += (i > 1 ? u"||"_s : QString()) + u"acik%1"_s.arg(i);
        QString beklenen;
        for (int i = 1; i <= 14; ++i)
            beklenen += (i > 1 ? u"|"_s : QString()) + u"not %1 ğüşİ"_s.arg(i);
        QCOMPARE(
            deger(u"SELECT %1 FROM tblfatuek WHERE fkod = '6' AND fatirsno = '%2' AND ckod = 'B0002'"_s.arg(
                notlar.replace(u"||"_s, u" || '|' || "_s), no)),
            beklenen);

        // The waybill delivers 4 of the first line.
        auto irs = s->yeniBelge(ErpBelgeTuru::SatisIrsaliyesi);
        irs->setKurulum(0);
        const QString irsNo = irs->yeniNumara(u"A"_s);
        irs->baslik().belgeNo = irsNo;
        irs->baslik().cariKodu = u"B0002"_s;
        irs->baslik().tarih = QDateTime(QDate(2026, 5, 20), QTime(0, 0));
        irs->baslik().ack(4) = u"kargo"_s;
        irs->setKosulsuzFiyat(true);
        ErpKalem &w = irs->kalemYeni(m_stok1);
        w.miktar = 4;
        w.brutFiyat = 100;
        w.siparisNo = no;
        w.siparisKalemNo = 1;
        irs->kaydet();
        QCOMPARE(deger(u"SELECT concat_ws('|', cari_kodu, tarih, fatkalem_adedi) FROM tblfatuirs WHERE "
                       u"ftirsip = '3' "
                       u"AND fatirs_no = '%1'"_s.arg(irsNo)),
                 u"B0002|2026-05-20 00:00:00|1"_s);
        QCOMPARE(
            deger(u"SELECT concat_ws('|', stok_kodu, sthar_gcmik, sthar_sipnum, stra_sipkont, sthar_carikod) "
                  u"FROM tblsthar WHERE sthar_ftirsip = '3' AND fisno = '%1'"_s.arg(irsNo)),
            u"%1|4|%2|1|B0002"_s.arg(m_stok1, no));
        QCOMPARE(deger(u"SELECT acik4 FROM tblfatuek WHERE fkod = '3' AND fatirsno = '%1'"_s.arg(irsNo)),
                 u"kargo"_s);
        QCOMPARE(deger(u"SELECT string_agg(firma_dovtut::text, ',' ORDER BY stra_sipkont) FROM tblsipatra "
                       u"WHERE fisno = '%1'"_s.arg(no)),
                 u"4,0"_s);
    }

    // A save that fails writes nothing: no header, no line, no note.
    void basarisizKayitIzBirakmaz_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("ayniNumara");
        QTest::addColumn<QString>("hata");
        QTest::newRow("kullanılmış numara") << u"B0001"_s << true << u"Bu numara ile kayıtlı belge var: "_s;
        QTest::newRow("cari kartı yok") << u"YOK01"_s << false << u"Cari kart bulunamadı: YOK01"_s;
    }
    void basarisizKayitIzBirakmaz()
    {
        QFETCH(QString, cari);
        QFETCH(bool, ayniNumara);
        QFETCH(QString, hata);
        auto db = baglanti(false, u"erp_hata"_s);
        VtErpKernel kernel(*db);
        auto s = sirket(kernel);
        auto yeni = [&](const QString &no, const QString &c) {
            auto b = s->yeniBelge(ErpBelgeTuru::MusteriSiparisi);
            b->baslik().belgeNo = no;
            b->baslik().cariKodu = c;
            b->baslik().tarih = QDateTime::currentDateTime();
            b->setKosulsuzFiyat(true);
            b->kalemYeni(m_stok1).miktar = 1;
            b->kalemYeni(m_stok2).miktar = 2;
            return b;
        };
        const QString no = s->yeniBelge(ErpBelgeTuru::MusteriSiparisi)->yeniNumara(u"H"_s);
        if (ayniNumara)
            yeni(no, cari)->kaydet();
        const QString satirlar = deger(u"SELECT count(*) FROM tblsipatra WHERE fisno = '%1'"_s.arg(no));
        const QString notlar = deger(u"SELECT count(*) FROM tblfatuek WHERE fatirsno = '%1'"_s.arg(no));
        auto b = yeni(no, cari);
        try {
            b->kaydet();
            QFAIL("saved");
        } catch (const ErpHatasi &h) {
            QVERIFY2(h.mesaj().startsWith(hata), qPrintable(h.mesaj()));
        }
        QCOMPARE(deger(u"SELECT count(*) FROM tblsipatra WHERE fisno = '%1'"_s.arg(no)), satirlar);
        QCOMPARE(deger(u"SELECT count(*) FROM tblfatuek WHERE fatirsno = '%1'"_s.arg(no)), notlar);
        QCOMPARE(deger(u"SELECT count(*) FROM tblsipamas WHERE fatirs_no = '%1'"_s.arg(no)),
                 ayniNumara ? u"1"_s : u"0"_s);
    }

    // With the condition steps run for a customer with a condition, a new line takes the
    // condition's price, payment days and due date.
    void kosulluFiyat()
    {
        auto db = baglanti(false, u"erp_kosul"_s);
        VtErpKernel kernel(*db);
        auto s = sirket(kernel, 1);
        auto b = s->yeniBelge(ErpBelgeTuru::MusteriSiparisi);
        b->baslik().cariKodu = u"B0001"_s; // condition K1: 90 % of the card price, 60 days
        b->baslik().tarih = QDateTime(QDate(2026, 1, 10), QTime(0, 0));
        b->kosulluHesapla1();
        b->kosulluHesapla2();
        QCOMPARE(b->baslik().kosulKodu, u"K1"_s);
        const double kart =
            deger(u"SELECT satis_fiat1 FROM tblstsabit WHERE stok_kodu = '%1'"_s.arg(m_stok1)).toDouble();
        ErpKalem &k = b->kalemYeni(m_stok1);
        QCOMPARE(k.brutFiyat, std::round(kart * 0.9 * 10000) / 10000);
        QCOMPARE(k.deger1, k.brutFiyat);
        QCOMPARE(k.odemeGunu, 60);
        QCOMPARE(k.vadeTarihi.date(), QDate(2026, 3, 11));
        QCOMPARE(&b->kosulluKalem(0), &k);
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, b->kalem(1));
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, b->kalemYeni(u"YOK-STOK"_s));
    }

    // The kernel and the company with their callers' messages: an unreachable ERP database, a
    // wrong ERP password, an unknown ERP user.
    void kernelVeSirket()
    {
        Baglanti kapali(u"erp_kapali"_s);
        BaglantiAyarlari a = TestBaglantiAyarlari(*m_tdb, false, u"B2B"_s);
        a.sunucu = u"127.0.0.1"_s;
        a.port = TestDatabase::closedPort();
        kapali.ayarla(a);
        QVERIFY(!KernelCreate(kapali));
        QVERIFY2(m_yanit.sonUyari().startsWith(u"NetopenX ayarları bulunamıyor..."_s) &&
                     m_yanit.sonUyari().size() > 32,
                 qPrintable(m_yanit.sonUyari()));
        QCOMPARE(m_yanit.uyarilar.last().tur, 1);

        auto db = baglanti(false, u"erp_giris"_s);
        auto kernel = KernelCreate(*db);
        QVERIFY(kernel);
        TProperties ayar;
        TProgramUser u;
        u.TicarisetUser = u"AYSEK"_s;
        u.TicarisetPassword = u"Erp.Merkez"_s;
        QVERIFY(SirketCreate(*kernel, ayar, u, 0));
        u.TicarisetPassword = u"erp.merkez"_s;
        QVERIFY(!SirketCreate(*kernel, ayar, u, 0));
        QCOMPARE(m_yanit.sonUyari(), u"Netsis Hata : Netsis kullanıcı adı veya şifresi hatalı (AYSEK)."_s);
        u.TicarisetUser = u"KIMSE"_s;
        QVERIFY(!SirketCreate(*kernel, ayar, u, 0));
        QCOMPARE(m_yanit.sonUyari(), u"Netsis Hata : Netsis kullanıcı adı veya şifresi hatalı (KIMSE)."_s);
        KernelClose(kernel);
        QVERIFY(!kernel);
    }

    // Two connections taking numbers of one series at the same time never get the same one.
    void seriNumaralariTekil()
    {
        constexpr int Adet = 60;
        QList<QString> numaralar[2];
        std::thread isler[2];
        // Two programs of head office: the threads' connections bind to their sessions by token.
        QString anahtarlar[2];
        for (QString &a : anahtarlar)
            a = baglanti(false, u"erp_seri_oturum"_s)->ayarlar().oturumAnahtari;
        for (int i = 0; i < 2; ++i) {
            isler[i] = std::thread([this, i, &numaralar, &anahtarlar] {
                Baglanti b(u"erp_seri_%1"_s.arg(i));
                BaglantiAyarlari a = TestBaglantiAyarlari(*m_tdb, i == 1, u"B2B"_s);
                a.oturumAnahtari = anahtarlar[i];
                b.ayarla(a);
                b.ac();
                VtErpKernel kernel(b);
                auto s = sirket(kernel);
                for (int n = 0; n < Adet; ++n)
                    numaralar[i] << s->yeniBelge(ErpBelgeTuru::MusteriSiparisi)->yeniNumara(u"Z"_s);
            });
        }
        for (auto &t : isler)
            t.join();
        QSet<QString> hepsi;
        for (const auto &l : numaralar)
            for (const QString &n : l) {
                QVERIFY2(QRegularExpression(u"^Z\\d{14}$"_s).match(n).hasMatch(), qPrintable(n));
                hepsi.insert(n);
            }
        QCOMPARE(hepsi.size(), 2 * Adet);
        QVERIFY_THROWS_EXCEPTION(ErpHatasi, VtErpKernel(*baglanti(false, u"erp_seri_x"_s))
                                                .sirketAc(0, {}, {}, {}, u"AYSEK"_s, u"Erp.Merkez"_s, 0)
                                                ->yeniBelge(ErpBelgeTuru::MusteriSiparisi)
                                                ->yeniNumara(u"ZZ"_s));
    }

    // The print object renders a saved order with its number, customer and lines.
    void basimPdf()
    {
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"belge.pdf"_s);
        auto db = baglanti(false, u"erp_basim"_s);
        VtErpKernel kernel(*db, dosya);
        auto s = sirket(kernel);
        auto b = s->yeniBelge(ErpBelgeTuru::MusteriSiparisi);
        b->baslik().cariKodu = u"B0004"_s;
        b->baslik().tarih = QDateTime(QDate(2026, 7, 1), QTime(0, 0));
        b->setKosulsuzFiyat(true);
        b->kalemYeni(m_stok1).miktar = 3;
        b->kaydet();
        const QString no = b->baslik().belgeNo;
        QVERIFY2(QRegularExpression(u"^\\d{15}$"_s).match(no).hasMatch(), qPrintable(no));
        s->yeniBasim()->yazdir(ErpBelgeTuru::MusteriSiparisi, no, u"B0004"_s);
        QProcess p;
        p.start(u"pdftotext"_s, {u"-layout"_s, dosya, u"-"_s});
        QVERIFY(p.waitForFinished(20000));
        const QString metin = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString &parca : {no, u"B0004"_s, u"Şahin Otomotiv"_s, m_stok1, u"01.07.2026"_s})
            QVERIFY2(metin.contains(parca), qPrintable(parca + u"\n"_s + metin));
        QVERIFY_THROWS_EXCEPTION(ErpHatasi,
                                 s->yeniBasim()->yazdir(ErpBelgeTuru::MusteriSiparisi, no, u"B0001"_s));
    }
};

QTEST_MAIN(tst_ErpKatman)
#include "tst_erp_katman.moc"
