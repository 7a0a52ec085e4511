// The aging views against the reference database, over QPSQL and QODBC, with the pages on the
// offscreen platform: the aging rows of a customer (open part of each invoice, days overdue,
// running total, red rows) come from the one walk that also gives the overdue figure of the order
// checks, the printed report reads back from its PDF, the region list puts the debt into its day
// buckets, the special aging page opens itself only when its first row is due, and the bank
// accounts list with the IBAN copied.
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "finance/BankaHesaplariSayfasi.h"
#include "finance/BolgeYaslandirmaSayfasi.h"
#include "finance/FinansTabloModeli.h"
#include "finance/YaslandirmaCalismaSayfasi.h"
#include "finance/YaslandirmaRaporu.h"
#include "finance/YaslandirmaSayfasi.h"
#include "FinansTestAlani.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "shared/CalismaAlani.h"
#include "support/KayitliYanitlayici.h"
#include "support/PdfMetni.h"
#include "ui/BicimDeseni.h"

#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
    Baglanti &db() { return modul.dbSirket(); }
};

// Three customers of P01: TSTYAS1 owes the open part of two invoices (the oldest one was paid),
// the first of them overdue; TSTYAS2's first row is not yet due but a later one is; TSTYAS3 paid
// everything. Overdue means due more than vade_gecmisgun (10) days ago. The days count from the
// client's today (:BUGUN), the day the client's session has (the superuser's session may be in
// another zone, a day ahead or behind around midnight).
const QString kHareketler = uR"SQL(
UPDATE tb_ayarlar SET vade_gecmisgun = 10;
INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1, kosul_kodu, plasiyer_kodu, sifre1, kull6s)
SELECT v.kod, v.isim, 'Sanayi Sitesi 1', 'Bursa', 'Nilüfer', '0224 000 00 00', 'KY1', 'P01',
       dbo.af_sifresakla(upper(md5('yas1'))), 'MKÖ-' || v.kod
  FROM (VALUES ('TSTYAS1', 'Yaşlı Borç Oto'), ('TSTYAS2', 'Sonra Gelen Oto'), ('TSTYAS3', 'Ödeyen Oto'))
       AS v (kod, isim)
ON CONFLICT (cari_kod) DO NOTHING;
DELETE FROM tblcahar WHERE cari_kod LIKE 'TSTYAS%';
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak) VALUES
    ('TSTYAS1', DATE ':BUGUN' - 100, DATE ':BUGUN' - 70, 'YT1F1', 'Fatura 1', 1000, 0),
    ('TSTYAS1', DATE ':BUGUN' - 60, DATE ':BUGUN' - 30, 'YT1F2', 'Fatura 2', 2000, 0),
    ('TSTYAS1', DATE ':BUGUN' - 50, NULL, 'YT1T1', 'Tahsilat', 0, 1800),
    ('TSTYAS1', DATE ':BUGUN' - 20, DATE ':BUGUN' + 10, 'YT1F3', 'Fatura 3', 1500, 0),
    ('TSTYAS2', DATE ':BUGUN' - 40, DATE ':BUGUN' + 20, 'YT2F1', 'Uzun vadeli', 700, 0),
    ('TSTYAS2', DATE ':BUGUN' - 30, DATE ':BUGUN' - 25, 'YT2F2', 'Kısa vadeli', 300.5, 0),
    ('TSTYAS3', DATE ':BUGUN' - 30, DATE ':BUGUN' - 20, 'YT3F1', 'Fatura', 500, 0),
    ('TSTYAS3', DATE ':BUGUN' - 10, NULL, 'YT3T1', 'Tahsilat', 0, 500);
)SQL"_s;

// The aging rows as "document|amount|days|running total|red", one per row.
QStringList satirlar(const FinansTabloModeli &m)
{
    QStringList s;
    for (int r = 0; r < m.rowCount(); ++r)
        s << u"%1|%2|%3|%4|%5"_s.arg(m.deger(r, u"fisno"_s).toString())
                 .arg(m.deger(r, u"tutar"_s).toDouble())
                 .arg(m.deger(r, u"gun"_s).toInt())
                 .arg(m.deger(r, u"toplam"_s).toDouble())
                 .arg(m.deger(r, u"kirmizimi"_s).toBool() ? u"E"_s : u"H"_s);
    return s;
}

} // namespace

class tst_Yaslandirma : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    KayitliYanitlayici m_yanit;

    // A logged-in session: P01 (representative, his installation) or a customer.
    std::unique_ptr<Kurulmus> giris(const QString &surucu, const QString &kod, const QString &sifre,
                                    const QString &cari)
    {
        const bool plasiyer = !kod.startsWith(u"TST"_s);
        const QString kurulum = plasiyer ? u"P01"_s : kod;
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = plasiyer ? u"0"_s : u"1"_s, .musteri = kurulum}));
        s->oturum.kullanici().TerninalNo = 1;
        s->oturum.kullanici().KullaniciKodu = kurulum;
        if (s->oturum.KullaniciGirisTest(kod, sifre, plasiyer ? 0 : 1, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        s->oturum.kullanici().MusteriYukle(s->db(), cari, 1);
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        m_ortam->db().execAdmin(
            QString(kHareketler).replace(u":BUGUN"_s, QDate::currentDate().toString(Qt::ISODate)));
    }
    void cleanup()
    {
        m_yanit.temizle();
        m_yanit.modalIsleyici = {};
        m_ortam->dosyalariTemizle();
    }

    // The rows of the special aging page, the red ones drawn red, and what the page answers. The
    // red rows add up to the overdue figure of the order checks, the last running total is the
    // balance.
    void sayfaSatirlari_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<bool>("ilkKirmizi");
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            QTest::addRow("%s ilk satır vadesi geçmiş", qPrintable(s))
                << s << u"TSTYAS1"_s << QStringList{u"YT1F2|1200|30|1200|E"_s, u"YT1F3|1500|-10|2700|H"_s}
                << true;
            QTest::addRow("%s sonraki satır vadesi geçmiş", qPrintable(s))
                << s << u"TSTYAS2"_s << QStringList{u"YT2F1|700|-20|700|H"_s, u"YT2F2|300.5|25|1000.5|E"_s}
                << false;
            QTest::addRow("%s borcu yok", qPrintable(s)) << s << u"TSTYAS3"_s << QStringList{} << false;
        }
    }
    void sayfaSatirlari()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, cari);
        QFETCH(QStringList, beklenen);
        QFETCH(bool, ilkKirmizi);
        auto p = giris(surucu, u"P01"_s, u"pls1"_s, cari);
        YaslandirmaSayfasi sayfa(p->db());
        QCOMPARE(sayfa.YaslandirmaRaporu2(cari), ilkKirmizi);
        QCOMPARE(satirlar(*sayfa.model()), beklenen);

        double kirmizi = 0;
        for (int r = 0; r < sayfa.model()->rowCount(); ++r) {
            const QColor renk = sayfa.model()->index(r, 1).data(Qt::BackgroundRole).value<QColor>();
            const bool vadeli = sayfa.model()->deger(r, u"kirmizimi"_s).toBool();
            QCOMPARE(renk == YaslandirmaSayfasi::vadeRengi(), vadeli);
            if (vadeli)
                kirmizi += sayfa.model()->deger(r, u"tutar"_s).toDouble();
        }
        Sorgu v(p->db(), u"EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"_s);
        v.bagla(u"CARIKOD"_s, cari).bagla(u"VADE"_s, 10);
        v.ac();
        QCOMPARE(v.ondalik(u"S1"_s), kirmizi);
        const int son = sayfa.model()->rowCount() - 1;
        const double bakiye =
            m_ortam
                ->deger(
                    u"SELECT coalesce(sum(borc) - sum(alacak), 0) FROM tblcahar WHERE cari_kod = '%1'"_s.arg(
                        cari))
                .toDouble();
        QCOMPARE(son < 0 ? 0.0 : sayfa.model()->deger(son, u"toplam"_s).toDouble(), bakiye);
        if (son >= 0) {
            QCOMPARE(sayfa.edtUnvan->text().isEmpty(), false);
            QCOMPARE(sayfa.edtMko->text(), u"MKÖ-"_s + cari);
        }
    }

    // The printed report, read back from its PDF: the rows, the total debt and the condition code
    // for a representative only; no report without debt.
    void basiliRapor_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("kosulGorunur");
        QTest::newRow("plasiyer") << u"P01"_s << u"pls1"_s << true;
        QTest::newRow("müşteri") << u"TSTYAS1"_s << u"yas1"_s << false;
    }
    void basiliRapor()
    {
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(bool, kosulGorunur);
        auto p = giris(u"QPSQL"_s, kod, sifre, u"TSTYAS1"_s);
        const std::optional<BasiliBelge> belge =
            YaslandirmaBelgesi(p->db(), p->oturum.kullanici(), p->ayarlar, u"TSTYAS1"_s);
        QVERIFY(belge);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"yas.pdf"_s);
        belge->pdfYaz(dosya);
        const QString metin = PdfMetni(dosya);
        for (const QString &parca :
             {u"Yaşlı Borç Oto"_s, u"Fiş No"_s, u"Vade Tarihi"_s, u"YT1F2"_s, u"1.200,00"_s, u"YT1F3"_s,
              u"2.700,00"_s, u"Toplam Gecikme Günü"_s, u"Kabul Edilebilir Ödeme Tarihi"_s, u"Sayfa 1 / 1"_s})
            QVERIFY2(metin.contains(parca), qPrintable(parca + u"\n"_s + metin));
        QVERIFY(!metin.contains(u"YT1F1"_s));
        QCOMPARE(metin.contains(u"KY1"_s), kosulGorunur);
        QVERIFY(m_yanit.uyarilar.isEmpty());
    }
    // Without debt there is no preview, only the message; a customer's report of another
    // customer is refused.
    void borcYoksaRaporYok()
    {
        auto p = giris(u"QODBC"_s, u"P01"_s, u"pls1"_s, u"TSTYAS3"_s);
        YaslandirmaRaporu(p->db(), p->oturum.kullanici(), p->ayarlar, u"TSTYAS3"_s, nullptr);
        QCOMPARE(m_yanit.uyarilar,
                 (QList<KayitliYanitlayici::Uyari>{{u"Müşterinin borcu bulunmamaktadır."_s, 0}}));
        QVERIFY(m_yanit.modallar.isEmpty());
        auto c = giris(u"QPSQL"_s, u"TSTYAS1"_s, u"yas1"_s, u"TSTYAS1"_s);
        QVERIFY_THROWS_EXCEPTION(
            VeritabaniHatasi, YaslandirmaBelgesi(c->db(), c->oturum.kullanici(), c->ayarlar, u"TSTYAS3"_s));
    }

    // The region list of P01 in its buckets and sums; a customer may not ask for it.
    void bolgeListesi_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::newRow("QPSQL") << u"QPSQL"_s;
        QTest::newRow("QODBC") << u"QODBC"_s;
    }
    void bolgeListesi()
    {
        QFETCH(QString, surucu);
        auto p = giris(surucu, u"P01"_s, u"pls1"_s, u"TSTYAS1"_s);
        QCOMPARE(p->oturum.kullanici().CariPlasiyerKodu, u"P01"_s);
        BolgeYaslandirmaSayfasi sayfa(p->db(), p->oturum.kullanici());
        sayfa.Yenile();
        const FinansTabloModeli &m = *sayfa.model();
        QStringList bulunan;
        for (int r = 0; r < m.rowCount(); ++r) {
            QCOMPARE(m.deger(r, u"PLASIYER_KODU"_s).toString(), u"P01"_s);
            const QString cari = m.deger(r, u"CARI_KOD"_s).toString();
            if (!cari.startsWith(u"TSTYAS"_s))
                continue;
            QStringList kovalar;
            for (int i = 1; i <= 6; ++i)
                kovalar << QString::number(m.deger(r, u"S"_s + QString::number(i)).toDouble());
            bulunan << cari + u" "_s + QString::number(m.deger(r, u"BAKIYE"_s).toDouble()) + u" "_s +
                           kovalar.join(u',');
        }
        QCOMPARE(bulunan,
                 (QStringList{u"TSTYAS1 2700 1500,0,1200,0,0,0"_s, u"TSTYAS2 1000.5 700,0,300.5,0,0,0"_s}));
        QCOMPARE(sayfa.model()->headerData(10, Qt::Horizontal).toString(), u"[-60..0]"_s);
        QCOMPARE(sayfa.toplamMetni(0), BicimDeseni::bicimle(m.toplam(u"BAKIYE"_s), u"###,###,##0.00"_s));

        auto c = giris(surucu, u"TSTYAS1"_s, u"yas1"_s, u"TSTYAS1"_s);
        BolgeYaslandirmaSayfasi musteri(c->db(), c->oturum.kullanici());
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, musteri.Yenile());
    }

    // The page opens itself at start-up and after a change of customer only when its first row
    // is due, and only where the company build has the page.
    void sayfaKendiniAcar_data()
    {
        QTest::addColumn<bool>("ozel");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("sonraki");
        QTest::addColumn<QStringList>("acilanlar");
        QTest::newRow("vadesi geçmiş, sonra geçmemiş")
            << true << u"TSTYAS1"_s << u"TSTYAS2"_s << QStringList{u"tabYaslandirma"_s};
        QTest::newRow("geçmemiş, sonra geçmiş")
            << true << u"TSTYAS3"_s << u"TSTYAS1"_s << QStringList{u"tabYaslandirma"_s};
        QTest::newRow("borç yok") << true << u"TSTYAS3"_s << u"TSTYAS2"_s << QStringList{};
        QTest::newRow("sayfa kapalı") << false << u"TSTYAS1"_s << u"TSTYAS1"_s << QStringList{};
    }
    void sayfaKendiniAcar()
    {
        QFETCH(bool, ozel);
        QFETCH(QString, cari);
        QFETCH(QString, sonraki);
        QFETCH(QStringList, acilanlar);
        auto p = giris(u"QPSQL"_s, u"P01"_s, u"pls1"_s, cari);
        p->ayarlar.OzelYaslandirma = ozel;
        TestAlani alan;
        YaslandirmaCalismaSayfasi sayfa;
        sayfa.olustur(alan, p->oturum);
        // A change of customer before the start-up's own step does not open it.
        QVERIFY(!sayfa.cariDegisti(false));
        sayfa.uygula(BaslangicAdimi::OzelYaslandirma);
        p->oturum.kullanici().MusteriYukle(p->db(), sonraki, 1);
        sayfa.cariDegisti(false);
        QCOMPARE(alan.acilanlar, acilanlar);
        QVERIFY(alan.hatalar.isEmpty());
        QCOMPARE(alan.pgcPlasiyer->tabText(alan.pgcPlasiyer->indexOf(sayfa.bolge())),
                 u"Bölge Yaşlandırma Listesi"_s);
    }

    // The bank accounts: read when the page shows, the IBAN of the row copied.
    void bankaHesaplari()
    {
        auto p = giris(u"QODBC"_s, u"TSTYAS1"_s, u"yas1"_s, u"TSTYAS1"_s);
        TestAlani alan;
        YaslandirmaCalismaSayfasi sayfa;
        sayfa.olustur(alan, p->oturum);
        alan.pencere()->show();
        alan.sayfaAc(alan.pgcFinans->findChild<QWidget *>(u"tabBankaHesaplari"_s));
        QVERIFY(alan.hatalar.isEmpty());
        QVERIFY(sayfa.banka()->model()->rowCount() >= 3);
        QCOMPARE(sayfa.banka()->IbanKopyala(), u"TR330006100519786457841326"_s);
        QCOMPARE(QApplication::clipboard()->text(), u"TR330006100519786457841326"_s);
    }
};

QTEST_MAIN(tst_Yaslandirma)
#include "tst_yaslandirma.moc"
