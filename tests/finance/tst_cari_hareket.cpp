// The account statement against the reference database (QPSQL and QODBC) on the offscreen
// platform: the totals and the side of the balance for a debit, a credit and an even account; the
// password prompt, which asks the server (right, wrong, a terminal outside 1 to 12) and never
// reads a stored digest; the printed statement and last year's read back from the PDF; the jumps
// of a double click (invoice detail for invoices only, the e-document and tracking addresses
// encoded, only http/https opened); the cheques on hand; another customer's statement refused.
#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "finance/BekleyenIrsaliyeSayfasi.h"
#include "finance/CariHareketSayfasi.h"
#include "finance/CariHesap.h"
#include "finance/EvrakListesiSayfasi.h"
#include "finance/TfrmNetsisSifre.h"
#include "orders/SiparisListeleriModeli.h"
#include "orders/TFrmFaturaDetay.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/PdfMetni.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/BasiliBelge.h"
#include "ui/TfrmBaskiOnizleme.h"

#include <memory>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// This year (Y) and last year (Y-1), relative to the day the test runs.
//   TFPOS  last year 500 debit, 200 credit (carried over: 300); this year invoice TFF0001 950
//          (with its ERP document, e-document and tracking page) and a payment 1000:
//          debit 1250, credit 1000, "Borç Bakiye" 250.
//   TFNEG  invoice 1000, return 1250: "Alacak Bakiye" 250. No movement last year.
//   TFSIF  0.1 + 0.2 debit, 0.3 credit: "Alacak Bakiye" 0.
//   TFBOS  no movements.
// TFPOS's terminal 3 has the password "ekstre3"; its cheque CK-1 is on hand, CK-2 paid.
const QString kFikstur = uR"SQL(
INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, plasiyer_kodu, sifre3) VALUES
    ('TFPOS', 'EKSTRE OTO & PARÇA', 'Sanayi Cad. 5', 'Konya', 'Selçuklu', '0332 111 22 33', 'P01',
     dbo.af_sifresakla(upper(md5('ekstre3')))),
    ('TFNEG', 'ALACAKLI OTO', '', 'Ankara', 'Çankaya', '', 'P01', NULL),
    ('TFSIF', 'SIFIR OTO', '', '', '', '', '', NULL),
    ('TFBOS', 'BOŞ OTO', '', '', '', '', '', NULL);
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu, plasiyer_kodu)
SELECT v.cari, (date_trunc('year', current_date) + make_interval(days => v.gun))::date, NULL, v.belge, v.aciklama,
       v.borc, v.alacak, v.tur, 'P01'
  FROM (VALUES ('TFPOS', -300, 'TFE0001', 'Eski fatura', 500.0, 0.0, 'B'),
               ('TFPOS', -200, 'TFE0002', 'Eski tahsilat', 0, 200, 'T'),
               ('TFPOS', 2, 'TFF0001', 'Satış faturası', 950, 0, 'B'),
               ('TFPOS', 3, 'TFT0001', 'Tahsilat', 0, 1000, 'T'),
               ('TFNEG', 2, 'TFF0002', 'Satış faturası', 1000, 0, 'B'),
               ('TFNEG', 3, 'TFI0002', 'İade faturası', 0, 1250, 'C'),
               ('TFSIF', 1, 'TFF0003', 'Fatura', 0.1, 0, 'B'),
               ('TFSIF', 1, 'TFF0004', 'Fatura', 0.2, 0, 'B'),
               ('TFSIF', 2, 'TFT0003', 'Tahsilat', 0, 0.3, 'T')) AS v (cari, gun, belge, aciklama, borc, alacak, tur);
INSERT INTO tblfatuirs (ftirsip, fatirs_no, cari_kodu, tipi, tarih, fatkalem_adedi, bruttutar, kdv, geneltoplam)
VALUES ('1', 'TFF0001', 'TFPOS', 2, date_trunc('year', current_date) + interval '2 days', 1, 880, 158.33, 950);
INSERT INTO tb_ebelge (fatirs_no, cari_kod, uuid, tip, kargohtml) VALUES
    ('TFF0001', 'TFPOS', 'u&1 #%', 'E&F', 'https://kargo.example.com/takip?no=1'),
    ('TFT0001', 'TFPOS', NULL, NULL, 'file:///etc/passwd'),
    ('TFF0002', 'TFNEG', NULL, NULL, 'calc.exe');
INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, banka, vade_tarihi, tutar, durum, asil_borclu, serino) VALUES
    ('TFPOS', 'Çek', 'CK-1', 'Ziraat', current_date + 30, 1234.5, 'B', 'DEMİR LTD', 'S-1'),
    ('TFPOS', 'Çek', 'CK-2', 'Ziraat', current_date - 30, 99, 'T', '', '');
-- Waybills of TFPOS (representative P01): TFW0001 pending, TFW0002 taken up by its invoice.
INSERT INTO tblfatuirs (ftirsip, fatirs_no, cari_kodu, tipi, tarih, fatkalem_adedi, geneltoplam, aciklama) VALUES
    ('3', 'TFW0001', 'TFPOS', 2, TIMESTAMP '2026-05-02 10:30', 3, 360, 'S-1'),
    ('3', 'TFW0002', 'TFPOS', 2, TIMESTAMP '2026-05-03 10:30', 1, 120, 'S-2'),
    ('1', 'TFW0002', 'TFPOS', 2, TIMESTAMP '2026-05-04 10:30', 1, 120, '');
INSERT INTO tblfatuek (fkod, fatirsno, ckod, acik4) VALUES ('3', 'TFW0001', 'TFPOS', 'Aras Kargo');
UPDATE tb_ayarlar SET ebelge_adresi = 'https://ebelge.example.com/', kargo_takip_adresi = 'https://kargo.example.com';
)SQL"_s;

// The address handed to the system browser.
class Tarayici : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> acilanlar;
public Q_SLOTS:
    void ac(const QUrl &url) { acilanlar << url; }
};

} // namespace

class tst_cari_hareket : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<Baglanti> m_b;
    TProgramUser m_kullanici;
    TProperties m_ayarlar;
    std::unique_ptr<KayitliYanitlayici> m_yanit;
    Tarayici m_tarayici;

    void baglan(bool odbc, const QString &cari, int terminal = 3)
    {
        m_b.reset();
        m_b = std::make_unique<Baglanti>(u"finans_"_s + QUuid::createUuid().toString(QUuid::Id128));
        m_b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc));
        m_b->ac();
        m_kullanici.CariKodu = m_kullanici.KullaniciKodu = cari;
        m_kullanici.Plasiyermi = u"H"_s;
        m_kullanici.PlasiyerKodu.clear();
        m_kullanici.TerninalNo = terminal;
        m_kullanici.Cariisim = u"EKSTRE OTO & PARÇA"_s;
        TestOturumuAc(*m_tdb, *m_b, u'C', cari, terminal >= 1 && terminal <= 12 ? terminal : 1);
    }

    static void veriSutunu() { QTest::addColumn<bool>("odbc"); }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
        m_ayarlar.MusteriID = u"M&1 #%"_s;
        m_ayarlar.FirmaUnvan = u"DUVRO OTOMOTİV"_s;
        QDesktopServices::setUrlHandler(u"http"_s, &m_tarayici, "ac");
        QDesktopServices::setUrlHandler(u"https"_s, &m_tarayici, "ac");
        QDesktopServices::setUrlHandler(u"file"_s, &m_tarayici, "ac");
    }

    void init()
    {
        m_yanit = std::make_unique<KayitliYanitlayici>();
        m_tarayici.acilanlar.clear();
    }

    void cleanup()
    {
        m_b.reset();
        m_yanit.reset();
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(u"http"_s);
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"file"_s);
        m_tdb.reset();
    }

    // "Cari Hesap Getir": the totals of the outputs, the balance on its side, the running
    // balance of the last row equal to it, the last row focused; no movements: empty and zeros.
    void toplamlar_data()
    {
        veriSutunu();
        QTest::addColumn<QString>("cari");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("borc");
        QTest::addColumn<QString>("alacak");
        QTest::addColumn<QString>("bakiye");
        QTest::addColumn<QString>("yan");
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            // Last year's 300 comes over as "Devir".
            QTest::newRow(s + "borçlu") << odbc << u"TFPOS"_s << 3 << u"1.250,00"_s << u"1.000,00"_s
                                        << u"250,00"_s << u"Borç Bakiye"_s;
            QTest::newRow(s + "alacaklı") << odbc << u"TFNEG"_s << 2 << u"1.000,00"_s << u"1.250,00"_s
                                          << u"250,00"_s << u"Alacak Bakiye"_s;
            QTest::newRow(s + "sıfır")
                << odbc << u"TFSIF"_s << 3 << u"0,30"_s << u"0,30"_s << u"0,00"_s << u"Alacak Bakiye"_s;
            QTest::newRow(s + "hareketsiz")
                << odbc << u"TFBOS"_s << 0 << u"0,00"_s << u"0,00"_s << u"0,00"_s << u"Alacak Bakiye"_s;
        }
    }

    void toplamlar()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, cari);
        baglan(odbc, cari);
        CariHareketSayfasi sayfa(*m_b, m_kullanici, m_ayarlar);
        // What was shown before is gone, whatever comes.
        sayfa.numBakiye->setText(u"eski"_s);
        sayfa.btnCariHesapClick();
        QTEST(sayfa.model()->rowCount(), "satir");
        QTEST(sayfa.numBorcToplami->text(), "borc");
        QTEST(sayfa.numAlacakToplami->text(), "alacak");
        QTEST(sayfa.numBakiye->text(), "bakiye");
        QTEST(sayfa.grpBakiye->title(), "yan");
        if (sayfa.model()->rowCount() > 0) {
            const int son = sayfa.model()->rowCount() - 1;
            QCOMPARE(sayfa.grdCarihareket->currentIndex().row(), son);
            QCOMPARE(sayfa.model()->deger(son, u"BAKIYE"_s).toDouble(), sayfa.toplam().bakiye());
        }
        QVERIFY(m_yanit->uyarilar.isEmpty());
    }

    // The side of the balance by the rule, including float residues around 0.
    void bakiyeYani_data()
    {
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("alacak");
        QTest::addColumn<QString>("yan");
        QTest::addColumn<double>("gosterilen");
        QTest::newRow("alacak fazla") << 1000.0 << 1250.0 << u"Alacak Bakiye"_s << 250.0;
        QTest::newRow("borç fazla") << 1250.0 << 1000.0 << u"Borç Bakiye"_s << 250.0;
        QTest::newRow("eşit") << 1000.0 << 1000.0 << u"Alacak Bakiye"_s << 0.0;
        QTest::newRow("kalıntı") << 0.1 + 0.2 << 0.3 << u"Alacak Bakiye"_s << 0.0;
        QTest::newRow("kuruş") << 1250.1 << 1000.0 << u"Borç Bakiye"_s << 250.1;
    }

    void bakiyeYani()
    {
        QFETCH(double, borc);
        QFETCH(double, alacak);
        const CariToplam t{borc, alacak};
        QTEST(t.baslik(), "yan");
        QTEST(t.gosterilen(), "gosterilen");
    }

    // The prompt asks the server: the right password opens, a wrong one keeps the window with
    // the message, a terminal outside 1 to 12 is refused before anything is asked. The client's
    // login cannot read the stored digests at all.
    void sifre_data()
    {
        veriSutunu();
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("sonuc"); // 1 opened, 0 refused, -1 error
        QTest::addColumn<QString>("mesaj");
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "doğru") << odbc << 3 << u"ekstre3"_s << 1 << QString();
            QTest::newRow(s + "yanlış")
                << odbc << 3 << u"ekstre4"_s << 0 << u"Gridiğiniz bilgiler yanlış tekrar deneyiniz.."_s;
            QTest::newRow(s + "başka terminal")
                << odbc << 2 << u"ekstre3"_s << 0 << u"Gridiğiniz bilgiler yanlış tekrar deneyiniz.."_s;
            QTest::newRow(s + "terminal 13") << odbc << 13 << u"ekstre3"_s << -1 << QString();
        }
    }

    void sifre()
    {
        QFETCH(bool, odbc);
        QFETCH(int, terminal);
        QFETCH(QString, sifre);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        baglan(odbc, u"TFPOS"_s, terminal);
        TfrmNetsisSifre pencere(*m_b, m_kullanici);
        QCOMPARE(pencere.windowTitle(), u"Şifrenizi giriniz.."_s);
        QCOMPARE(pencere.edtKullaniciAdi->text(), u"TFPOS"_s);
        QCOMPARE(pencere.edtSifre->echoMode(), QLineEdit::Password);
        pencere.edtSifre->setText(sifre);
        if (sonuc < 0) {
            QVERIFY_THROWS_EXCEPTION(QivHata, pencere.btnTamamClick());
        } else {
            pencere.btnTamamClick();
            QCOMPARE(pencere.result() == QDialog::Accepted, sonuc == 1);
        }
        QCOMPARE(m_yanit->sonUyari(), mesaj);
        // No stored digest is readable by the client (once is enough; ODBC warns about the refusal).
        if (!odbc) {
            Sorgu q(*m_b, u"SELECT sifre3 FROM tb_carisabit WHERE cari_kod = 'TFPOS'"_s);
            QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, q.ac());
        }
    }

    // The printed statement read back from the PDF: title, customer block, every movement, the
    // totals; a customer without movements prints nothing.
    void basiliEkstre_data()
    {
        veriSutunu();
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    void basiliEkstre()
    {
        QFETCH(bool, odbc);
        baglan(odbc, u"TFPOS"_s);
        const auto belge = CariHesap::Dokum(*m_b, u"TFPOS"_s, m_ayarlar.FirmaUnvan);
        QVERIFY(belge);
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(u"ekstre.pdf"_s);
        belge->pdfYaz(pdf);
        const QString metin = PdfMetni(pdf);
        for (const QString &parca :
             {u"DUVRO OTOMOTİV"_s, u"TFPOS"_s, u"EKSTRE OTO & PARÇA"_s, u"Sanayi Cad. 5"_s,
              u"Selçuklu / Konya"_s, u"0332 111 22 33"_s, u"Devir"_s, u"TFF0001"_s, u"TFT0001"_s,
              u"1.250,00"_s, u"1.000,00"_s, u"250,00"_s, u"Sayfa 1 / 1"_s})
            QVERIFY2(metin.contains(parca), qPrintable(parca + u" yok:\n"_s + metin));
        baglan(odbc, u"TFBOS"_s);
        QVERIFY(!CariHesap::Dokum(*m_b, u"TFBOS"_s, m_ayarlar.FirmaUnvan));
    }

    // "Önceki Sene ": last year's movements with their totals; none: the message and no preview.
    void oncekiSene()
    {
        baglan(false, u"TFPOS"_s);
        m_kullanici.CariAdres = u"Sanayi Cad. 5"_s;
        const auto belge = CariHesap::OncekiSeneDokumu(*m_b, m_kullanici, m_ayarlar.FirmaUnvan);
        QVERIFY(belge);
        QTemporaryDir dizin;
        belge->pdfYaz(dizin.filePath(u"onceki.pdf"_s));
        const QString metin = PdfMetni(dizin.filePath(u"onceki.pdf"_s));
        for (const QString &parca : {u"TFE0001"_s, u"TFE0002"_s, u"500,00"_s, u"200,00"_s, u"300,00"_s})
            QVERIFY2(metin.contains(parca), qPrintable(parca + u" yok:\n"_s + metin));
        QVERIFY(!metin.contains(u"TFF0001"_s));

        baglan(false, u"TFNEG"_s);
        CariHareketSayfasi sayfa(*m_b, m_kullanici, m_ayarlar);
        sayfa.btnOncekiSeneClick();
        QCOMPARE(m_yanit->uyarilar,
                 (QList<KayitliYanitlayici::Uyari>{{u"Önceki seneden cari hareketi bulunmamaktadır."_s, 0}}));
        QVERIFY(m_yanit->modallar.isEmpty());
    }

    // A double click: the invoice row opens its detail from any of the first eight columns, a
    // payment row nothing; the e-document and tracking columns open their addresses, every
    // value encoded, and only http/https.
    void ciftTiklama()
    {
        baglan(false, u"TFPOS"_s);
        CariHareketSayfasi sayfa(*m_b, m_kullanici, m_ayarlar);
        sayfa.btnCariHesapClick();
        int fatura = -1, tahsilat = -1;
        for (int i = 0; i < sayfa.model()->rowCount(); ++i) {
            const QString no = sayfa.model()->deger(i, u"BELGE_NO"_s).toString();
            if (no == u"TFF0001")
                fatura = i;
            if (no == u"TFT0001")
                tahsilat = i;
        }
        QVERIFY(fatura >= 0 && tahsilat >= 0);
        QString baslik;
        m_yanit->modalIsleyici = [&baslik](QDialog *d) {
            if (auto *f = qobject_cast<TFrmFaturaDetay *>(d))
                baslik = f->kutu(u"FATIRS_NO"_s)->text() + u'/' + f->kutu(u"GENELTOPLAM"_s)->text();
            return 0;
        };
        for (int k : {0, 7}) {
            baslik.clear();
            sayfa.grdCarihareketViewCellDblClick(sayfa.model()->index(fatura, k));
            QCOMPARE(baslik, u"TFF0001/950,00"_s);
        }
        m_yanit->modallar.clear();
        sayfa.grdCarihareketViewCellDblClick(sayfa.model()->index(tahsilat, 1));
        QVERIFY(m_yanit->modallar.isEmpty());

        // The e-document of the invoice: each value encoded on its own.
        sayfa.grdCarihareketViewCellDblClick(sayfa.model()->index(fatura, 8));
        QCOMPARE(m_tarayici.acilanlar.size(), 1);
        const QUrl url = m_tarayici.acilanlar.first();
        QCOMPARE(url.host(), u"ebelge.example.com"_s);
        QCOMPARE(url.path(), u"/home/index"_s);
        QCOMPARE(url.query(QUrl::FullyEncoded), u"MusteriId=M%261%20%23%25&uuid=u%261%20%23%25&Tip=E%26F"_s);
        const QUrlQuery sorgu(url);
        QCOMPARE(sorgu.queryItemValue(u"MusteriId"_s, QUrl::FullyDecoded), u"M&1 #%"_s);
        QCOMPARE(sorgu.queryItemValue(u"uuid"_s, QUrl::FullyDecoded), u"u&1 #%"_s);
        // The tracking page opens as it is, a web address only.
        sayfa.grdCarihareketViewCellDblClick(sayfa.model()->index(fatura, 9));
        QCOMPARE(m_tarayici.acilanlar.size(), 2);
        QCOMPARE(m_tarayici.acilanlar.last(), QUrl(u"https://kargo.example.com/takip?no=1"_s));
        sayfa.grdCarihareketViewCellDblClick(sayfa.model()->index(tahsilat, 9));
        QCOMPARE(sayfa.kargoAdresi(tahsilat), u"file:///etc/passwd"_s);
        QCOMPARE(m_tarayici.acilanlar.size(), 2);
        // A row without "Getir" opens nothing.
        sayfa.grdCarihareketViewCellDblClick(sayfa.model()->index(tahsilat, 8));
        QCOMPARE(m_tarayici.acilanlar.size(), 2);

        baglan(false, u"TFNEG"_s);
        CariHareketSayfasi neg(*m_b, m_kullanici, m_ayarlar);
        neg.btnCariHesapClick();
        for (int i = 0; i < neg.model()->rowCount(); ++i)
            neg.grdCarihareketViewCellDblClick(neg.model()->index(i, 9));
        QCOMPARE(m_tarayici.acilanlar.size(), 2);
    }

    // The cheques on hand, with their sum; a paid one is not listed.
    void evrakListesi()
    {
        baglan(true, u"TFPOS"_s);
        EvrakListesiSayfasi sayfa(*m_b, m_kullanici);
        sayfa.btnEvrakGetirClick();
        QCOMPARE(sayfa.model()->rowCount(), 1);
        QCOMPARE(sayfa.model()->deger(0, u"EVRAKNO"_s).toString(), u"CK-1"_s);
        QCOMPARE(sayfa.model()->deger(0, u"ASIL_BORCLU"_s).toString(), u"DEMİR LTD"_s);
        QCOMPARE(sayfa.lblEvrakToplam->text(), u"1.234,50"_s);
        QVERIFY(sayfa.grdEvrak->isColumnHidden(6) && sayfa.grdEvrak->isColumnHidden(7));
    }

    // The representative's pending waybills: a waybill taken up by an invoice is not pending; a
    // double click opens its detail; customers may not list them.
    void bekleyenIrsaliyeler()
    {
        m_b.reset();
        m_b = std::make_unique<Baglanti>(u"finans_pls"_s);
        m_b->ayarla(TestBaglantiAyarlari(*m_tdb, true));
        m_b->ac();
        TestOturumuAc(*m_tdb, *m_b, u'P', u"P01"_s, 1);
        m_kullanici.Plasiyermi = u"E"_s;
        m_kullanici.PlasiyerKodu = m_kullanici.CariPlasiyerKodu = u"P01"_s;
        BekleyenIrsaliyeSayfasi sayfa(*m_b, m_kullanici, m_ayarlar);
        sayfa.btnYenileClick();
        QStringList belgeler;
        for (int i = 0; i < sayfa.model()->rowCount(); ++i)
            belgeler << sayfa.model()->deger(i, u"FATIRS_NO"_s).toString();
        QVERIFY(belgeler.contains(u"TFW0001"_s));
        QVERIFY(!belgeler.contains(u"TFW0002"_s));
        const int satir = static_cast<int>(belgeler.indexOf(u"TFW0001"_s));
        QCOMPARE(sayfa.model()->deger(satir, u"ACIK4"_s).toString(), u"Aras Kargo"_s);
        QString acilan;
        m_yanit->modalIsleyici = [&acilan](QDialog *d) {
            if (auto *f = qobject_cast<TFrmFaturaDetay *>(d))
                acilan = f->kutu(u"FATIRS_NO"_s)->text() + u'/' + f->kutu(u"CARIISIM"_s)->text();
            return 0;
        };
        sayfa.grdIrsaliyeViewDblClick(sayfa.model()->index(satir, 0));
        QCOMPARE(acilan, u"TFW0001/EKSTRE OTO & PARÇA"_s);

        baglan(false, u"TFPOS"_s);
        Sorgu q(*m_b, u"EXEC ap_PlsIrsaliye :PLASIYERKODU"_s);
        q.bagla(u"PLASIYERKODU"_s, u"P01"_s);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, q.ac());
    }

    // A customer reaches his own statement only.
    void baskaCari()
    {
        baglan(false, u"TFNEG"_s);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, CariHesap::Oku(*m_b, u"TFPOS"_s));
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, CariHesap::Dokum(*m_b, u"TFPOS"_s, QString()));
        Sorgu q(*m_b, u"EXEC ap_CekSenet :CARIKOD"_s);
        q.bagla(u"CARIKOD"_s, u"TFPOS"_s);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, q.ac());
    }

    // "Yaşlandırma Hesapla" on the statement page previews the current customer's aging report
    // (250 of debt: this year's invoice is its row); a customer without debt is told so.
    void yaslandirmaDugmesi()
    {
        baglan(false, u"TFPOS"_s);
        CariHareketSayfasi sayfa(*m_b, m_kullanici, m_ayarlar);
        QString govde;
        m_yanit->modalIsleyici = [&govde](QDialog *d) {
            if (auto *o = qobject_cast<TfrmBaskiOnizleme *>(d))
                govde = o->belge().govdeHtml();
            return 0;
        };
        sayfa.btnYaslandirma->click();
        QVERIFY2(govde.contains(u"TFF0001"_s), qPrintable(govde.left(400)));
        QVERIFY(govde.contains(BasiliBelge::html(u"EKSTRE OTO & PARÇA"_s)));
        m_yanit->modalIsleyici = nullptr;
    }
};

QTEST_MAIN(tst_cari_hareket)
#include "tst_cari_hareket.moc"
