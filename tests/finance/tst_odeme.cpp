// The online payments and returns against the reference database, over QPSQL and QODBC, with the
// pages on the offscreen platform and the payment and return applications played by a small page
// on loopback that shows the request number it received: every query value of an address is
// percent-encoded and only http/https addresses are opened, a direct payment and a return request
// open their pages (embedded or, with PosExternal, in the system browser), the card number is
// never stored, returned or printed in full, and head office hears of a new card payment once.
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/TDataListeModul.h"
#include "finance/FinansTabloModeli.h"
#include "finance/KartMakbuzu.h"
#include "finance/OdemeAdresleri.h"
#include "finance/PlasiyerBildirimSayfasi.h"
#include "finance/PosBildirimi.h"
#include "finance/PosMakbuzSayfasi.h"
#include "finance/SanalPosCalismaSayfasi.h"
#include "FinansTestAlani.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "support/PdfMetni.h"
#include "support/TestBaglantisi.h"
#include "ui/WebGorunum.h"

#include <memory>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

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

// Receives what QDesktopServices would hand to the system browser.
class Tarayici : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> acilanlar;

public Q_SLOTS:
    void ac(const QUrl &adres) { acilanlar.append(adres); }
};

// The payment and return applications: a page on loopback that shows the request number of the
// address it was asked for.
class OdemeUygulamasi : public QTcpServer
{
public:
    OdemeUygulamasi()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    const QByteArray istek = s->readAll();
                    const QByteArray yol = istek.split(' ').value(1);
                    const QUrlQuery sorgu(QUrl(QString::fromLatin1(yol)));
                    QString no = sorgu.queryItemValue(u"SiparisOnNo"_s);
                    if (no.isEmpty())
                        no = sorgu.queryItemValue(u"iadegirisid"_s);
                    const QByteArray govde = "<html><body>Talep No: " + no.toUtf8() + "</body></html>";
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                             QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString adres() const { return u"http://127.0.0.1:%1/"_s.arg(serverPort()); }
};

QString sayfaMetni(const QUrl &adres)
{
    QNetworkAccessManager ag;
    QNetworkReply *y = ag.get(QNetworkRequest(adres));
    QSignalSpy bitti(y, &QNetworkReply::finished);
    bitti.wait(10000);
    const QString metin = QString::fromUtf8(y->readAll());
    y->deleteLater();
    return metin;
}

} // namespace

class tst_Odeme : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    KayitliYanitlayici m_yanit;
    Tarayici m_tarayici;

    std::unique_ptr<Kurulmus> giris(const QString &surucu, const QString &kod, const QString &sifre)
    {
        const bool plasiyer = !kod.startsWith(u'B');
        const QString kurulum = plasiyer ? u"P01"_s : kod;
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = plasiyer ? u"0"_s : u"1"_s, .musteri = kurulum}));
        s->oturum.kullanici().TerninalNo = 1;
        s->oturum.kullanici().KullaniciKodu = kurulum;
        if (s->oturum.KullaniciGirisTest(kod, sifre, plasiyer ? 0 : 1, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        s->oturum.kullanici().MusteriYukle(s->db(), plasiyer ? u"B0001"_s : kod, 1);
        return s;
    }

    int sayi(const QString &sql) const { return m_ortam->deger(sql).toInt(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        QDesktopServices::setUrlHandler(u"http"_s, &m_tarayici, "ac");
        QDesktopServices::setUrlHandler(u"https"_s, &m_tarayici, "ac");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(u"http"_s);
        QDesktopServices::unsetUrlHandler(u"https"_s);
    }
    void cleanup()
    {
        m_yanit.temizle();
        m_tarayici.acilanlar.clear();
        m_ortam->dosyalariTemizle();
    }

    // Query values are percent-encoded with the keys and their order kept; anything but an
    // absolute http/https address gives no address.
    void adresler_data()
    {
        QTest::addColumn<QString>("taban");
        QTest::addColumn<QString>("kullId");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("beklenen"); // empty: refused
        QTest::newRow("düz")
            << u"https://pos.example.com/"_s << u"P01"_s << u"B0001"_s
            << u"https://pos.example.com/sanalpos3?Tutar=0&SabitTutar=false&KullId=P01&CariKod=B0001&SiparisNo=0"_s;
        QTest::newRow("ayraçlar")
            << u"https://pos.example.com/"_s << u"A&B=1"_s << u"C#2 ?%"_s
            << u"https://pos.example.com/sanalpos3?Tutar=0&SabitTutar=false&KullId=A%26B%3D1&CariKod=C%232%20%3F%25&SiparisNo=0"_s;
        QTest::newRow("türkçe")
            << u"http://pos.example.com/"_s << u"ŞÜ"_s << u"İ"_s
            << u"http://pos.example.com/sanalpos3?Tutar=0&SabitTutar=false&KullId=%C5%9E%C3%9C&CariKod=%C4%B0&SiparisNo=0"_s;
        QTest::newRow("dosya") << u"file:///tmp/"_s << u"P01"_s << u"B0001"_s << QString();
        QTest::newRow("göreli") << u"pos/"_s << u"P01"_s << u"B0001"_s << QString();
        QTest::newRow("javascript") << u"javascript:alert(1)//"_s << u"P01"_s << u"B0001"_s << QString();
    }
    void adresler()
    {
        QFETCH(QString, taban);
        QFETCH(QString, kullId);
        QFETCH(QString, cari);
        QFETCH(QString, beklenen);
        const QUrl a = OdemeAdresleri::ikinciOdeme(taban, kullId, cari);
        QCOMPARE(a.isValid() ? a.toString(QUrl::FullyEncoded) : QString(), beklenen);
        QCOMPARE(OdemeAdresleri::iade(taban, 7).isValid(), !beklenen.isEmpty());
        QCOMPARE(OdemeAdresleri::dogrudanOdeme(taban, 7).isValid(), !beklenen.isEmpty());
    }

    void kartMaskesi_data()
    {
        QTest::addColumn<QString>("kart");
        QTest::addColumn<QString>("maske");
        QTest::newRow("tam") << u"4543601234564321"_s << u"454360******4321"_s;
        QTest::newRow("boşluklu") << u"4543 6012 3456 4321"_s << u"454360******4321"_s;
        QTest::newRow("19 hane") << u"6011000990139424123"_s << u"601100*********4123"_s;
        QTest::newRow("maskeli") << u"454360******4321"_s << u"454360******4321"_s;
        QTest::newRow("son dört") << u"************4321"_s << u"************4321"_s;
        QTest::newRow("kısa") << u"12345678"_s << u"****5678"_s;
        QTest::newRow("maskeli görünen fazla") << u"4543601*****4321"_s << u"454360******4321"_s;
        QTest::newRow("boş") << QString() << QString();
    }
    void kartMaskesi()
    {
        QFETCH(QString, kart);
        QFETCH(QString, maske);
        QCOMPARE(KartMakbuzu::maskele(kart), maske);
        // The server's mask is the same, and it is what any writer's row keeps.
        QCOMPARE(m_ortam->deger(u"SELECT qiv_guvenlik.kart_maskesi('%1')"_s.arg(kart)), maske);
    }

    // A payment the payment application writes with the full card number keeps only the mask;
    // the receipts list and the printed receipt show only the mask.
    void makbuz_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::newRow("QPSQL") << u"QPSQL"_s;
        QTest::newRow("QODBC") << u"QODBC"_s;
    }
    void makbuz()
    {
        QFETCH(QString, surucu);
        m_ortam->deger(u"DELETE FROM tb_posislem WHERE cari_kod = 'B0003' RETURNING 1"_s);
        m_ortam->deger(
            u"INSERT INTO tb_posislem (cari_kod, banka_adi, taksit_sayisi, kart_uzerindeki_isim, kart_no, "
            u"onay_kodu, tutar, komisyonlu_tutar) VALUES ('B0003', 'Test Bank', 2, 'ALİ VELİ', "
            u"'4543601234564321', 'PRV123', 1234.5, 1260) RETURNING islem_no"_s);
        QCOMPARE(m_ortam->deger(u"SELECT kart_no FROM tb_posislem WHERE cari_kod = 'B0003'"_s),
                 u"454360******4321"_s);
        QCOMPARE(m_ortam->deger(u"SELECT count(*) FROM tb_posislem WHERE kart_no ~ '[0-9]{11}'"_s), u"0"_s);

        auto p = giris(surucu, u"P01"_s, u"pls1"_s);
        PosMakbuzSayfasi sayfa(p->db(), u"QIV OTOMOTİV"_s);
        sayfa.Yenile(u"B0003"_s);
        QCOMPARE(sayfa.model()->rowCount(), 1);
        QCOMPARE(sayfa.model()->deger(0, u"KARTNO"_s).toString(), u"454360******4321"_s);
        const std::optional<KartMakbuzu> m = sayfa.seciliMakbuz();
        QVERIFY(m);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"makbuz.pdf"_s);
        m->belge(u"QIV OTOMOTİV"_s).pdfYaz(dosya);
        const QString metin = PdfMetni(dosya);
        for (const QString &parca : {u"Kredi Kartı Makbuzu"_s, u"454360******4321"_s, u"ALİ VELİ"_s,
                                     u"PRV123"_s, u"1.234,50"_s, u"B0003"_s, u"PROVİZYON NO"_s})
            QVERIFY2(metin.contains(parca), qPrintable(parca + u"\n"_s + metin));
        QVERIFY(!metin.contains(u"4543601234564321"_s));
        QVERIFY(!metin.contains(u"601234"_s));
    }

    // A direct payment and a return request: a new request each time (none right after the
    // order submission's redirect), its page opened with its number, embedded or, with
    // PosExternal, in the system browser; the loopback application shows the number it got.
    void istekSayfalari_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("harici");
        QTest::newRow("müşteri gömülü") << u"B0001"_s << u"bayi1"_s << false;
        QTest::newRow("müşteri harici") << u"B0001"_s << u"bayi1"_s << true;
        QTest::newRow("plasiyer harici") << u"P01"_s << u"pls1"_s << true;
    }
    void istekSayfalari()
    {
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(bool, harici);
        OdemeUygulamasi uygulama;
        auto p = giris(u"QODBC"_s, kod, sifre);
        p->ayarlar.SanalPosUrl = uygulama.adres();
        p->ayarlar.IadeUrl = uygulama.adres() + u"iade"_s;
        p->ayarlar.PosExternal = harici;
        TestAlani alan;
        SanalPosCalismaSayfasi sayfa;
        sayfa.olustur(alan, p->oturum);

        // Right after the submission's redirect the page asks for nothing.
        QWidget *tabPos = alan.pgcSanalPos->findChild<QWidget *>(u"tabPos"_s);
        tabPos->setProperty("Tag", 1);
        QVERIFY(sayfa.tabPosShow().isEmpty());
        const QUrl odeme = sayfa.tabPosShow();
        const QString odemeNo = m_ortam->deger(
            u"SELECT max(odeme_no) FROM tb_odemeistek WHERE siparis_not = 'DIREK POS' AND tutar = 0"_s);
        QCOMPARE(odeme.toString(), uygulama.adres() + u"Home/IndexNewLite?SiparisOnNo="_s + odemeNo);
        QCOMPARE(sayfa.WebBrowserPos()->adres().isEmpty(), harici);
        if (harici || !WebGorunum::gomuluMu())
            QCOMPARE(m_tarayici.acilanlar, QList<QUrl>{odeme});
        QVERIFY(sayfaMetni(odeme).contains(u"Talep No: "_s + odemeNo));
        // A fresh request at the next showing.
        QVERIFY(sayfa.tabPosShow() != odeme);

        m_tarayici.acilanlar.clear();
        const QUrl iade = sayfa.TabIadeShow();
        const QString iadeNo = m_ortam->deger(u"SELECT max(iade_no) FROM tb_iadeistek"_s);
        QCOMPARE(iade.toString(), uygulama.adres() + u"iade?iadegirisid="_s + iadeNo);
        QCOMPARE(m_tarayici.acilanlar, QList<QUrl>{iade});
        QVERIFY(sayfaMetni(iade).contains(u"Talep No: "_s + iadeNo));
        QCOMPARE(
            m_ortam->deger(
                u"SELECT concat_ws('|', cari_kod, kull_id, plasiyermi) FROM tb_iadeistek WHERE iade_no = "_s +
                iadeNo),
            kod.startsWith(u'B') ? u"B0001|1|f"_s : u"B0001|P01|t"_s);
        QVERIFY(alan.hatalar.isEmpty());
    }

    // "Sanal Pos 2" is shown only where the second payment system is active; its page gets the
    // session's codes encoded.
    void ikinciOdemeSistemi_data()
    {
        QTest::addColumn<int>("aktif");
        QTest::newRow("yok") << 0;
        QTest::newRow("var") << 1;
    }
    void ikinciOdemeSistemi()
    {
        QFETCH(int, aktif);
        m_ortam->deger(
            u"UPDATE tb_snlps_digerodemesistemleri SET isaktif = %1, url = 'https://pos2.example.com/' "
            u"RETURNING 1"_s.arg(aktif));
        auto p = giris(u"QPSQL"_s, u"P01"_s, u"pls1"_s);
        TestAlani alan;
        SanalPosCalismaSayfasi sayfa;
        sayfa.olustur(alan, p->oturum);
        sayfa.uygula(BaslangicAdimi::SunucuAyarlari);
        QWidget *tabPos2 = alan.pgcSanalPos->findChild<QWidget *>(u"tabPos2"_s);
        QCOMPARE(alan.pgcSanalPos->isTabVisible(alan.pgcSanalPos->indexOf(tabPos2)), aktif == 1);
        if (aktif == 1)
            QCOMPARE(
                sayfa.tabPos2Show().toString(QUrl::FullyEncoded),
                u"https://pos2.example.com/sanalpos3?Tutar=0&SabitTutar=false&KullId=P01&CariKod=B0001&SiparisNo=0"_s);
    }

    // "Sanal Pos" opens the area on the receipts, even when the payment page was left in front:
    // no request is made by the way.
    void sanalPosDugmesiMakbuzlaraAcar()
    {
        auto p = giris(u"QPSQL"_s, u"B0001"_s, u"bayi1"_s);
        p->ayarlar.PosExternal = true;
        p->ayarlar.SanalPosUrl = u"http://127.0.0.1:9/"_s;
        TestAlani alan;
        SanalPosCalismaSayfasi sayfa;
        sayfa.olustur(alan, p->oturum);
        alan.pencere()->show();
        const auto istekler = [&] { return sayi(u"SELECT count(*) FROM tb_odemeistek"_s); };
        const int once = istekler();
        alan.sayfaAc(alan.pgcSanalPos->findChild<QWidget *>(u"tabPos"_s));
        QCOMPARE(istekler(), once + 1);
        alan.sayfaAc(alan.tabArama);
        alan.pencere()->findChild<QToolButton *>(u"btnSanalPos"_s)->click();
        QCOMPARE(alan.pgcSanalPos->currentWidget()->objectName(), u"tabPosMakbuz"_s);
        QCOMPARE(istekler(), once + 1);
        QVERIFY(sayfa.makbuzlar()->model()->rowCount() >= 1);
        QVERIFY(alan.hatalar.isEmpty());
    }

    // A return request in another's name is refused.
    void iadeSahibiDenetlenir()
    {
        auto p = giris(u"QPSQL"_s, u"B0001"_s, u"bayi1"_s);
        p->oturum.kullanici().TerninalNo = 2;
        TestAlani alan;
        SanalPosCalismaSayfasi sayfa;
        sayfa.olustur(alan, p->oturum);
        QVERIFY_THROWS_EXCEPTION(std::exception, sayfa.TabIadeShow());
        QVERIFY(m_tarayici.acilanlar.isEmpty());
    }

    // Head office is told of a new card payment once per session: two connections of one program
    // share the mark, a second session has its own, a tick inside a running one asks nothing, a
    // customer may not ask.
    void posBildirimi()
    {
        TestDatabase &tdb = m_ortam->db();
        const auto baglan = [&](const QString &anahtar) {
            auto b = std::make_unique<Baglanti>(u"pos_"_s + QUuid::createUuid().toString(QUuid::Id128));
            b->ayarla(TestBaglantiAyarlari(tdb, false));
            b->setOturumAnahtari(anahtar);
            b->ac();
            return b;
        };
        auto b1 = std::make_unique<Baglanti>(u"pos1"_s);
        b1->ayarla(TestBaglantiAyarlari(tdb, true));
        b1->ac();
        const QString anahtar = tdb.kimlikVer(b1->veritabani(), u'M', u"MERKEZ"_s);
        b1->setOturumAnahtari(anahtar);
        auto b2 = baglan(anahtar);
        auto b3 = std::make_unique<Baglanti>(u"pos3"_s);
        b3->ayarla(TestBaglantiAyarlari(tdb, false));
        b3->ac();
        TestOturumuAc(tdb, *b3, u'M', u"MERKEZ"_s);

        QStringList duyurular;
        const auto duyur = [&](const QString &baslik, const QString &detay) {
            duyurular << baslik + u" / "_s + detay;
        };
        PosBildirimi p1(*b1, duyur), p2(*b2, duyur), p3(*b3, duyur);
        // The first tick of a session starts from now.
        QCOMPARE(p1.denetle() + p2.denetle() + p3.denetle(), 0);
        tdb.execAdmin(u"INSERT INTO tb_posislem (cari_kod, kart_no, tutar, komisyonlu_tutar) "
                      u"VALUES ('B0001', '454360******4321', 1500, 1530.75)"_s);
        QCOMPARE(p1.denetle(), 1);
        QCOMPARE(p2.denetle(), 0);
        QCOMPARE(p1.denetle(), 0);
        QCOMPARE(p3.denetle(), 1);
        QCOMPARE(duyurular,
                 (QStringList{u"B0001 Yıldız Oto Yedek Parça San. ve Tic. Ltd. Şti. / 1.500,00 TL Ödeme"_s,
                              u"B0001 Yıldız Oto Yedek Parça San. ve Tic. Ltd. Şti. / 1.500,00 TL Ödeme"_s}));

        // A tick inside a running one (an event loop opened by its announcement) asks nothing.
        tdb.execAdmin(
            u"INSERT INTO tb_posislem (cari_kod, tutar, komisyonlu_tutar) VALUES ('B0002', 10, 10)"_s);
        int icteki = -1;
        PosBildirimi *dis = nullptr;
        PosBildirimi p4(*b2, [&](const QString &, const QString &) { icteki = dis->denetle(); });
        dis = &p4;
        QCOMPARE(p4.denetle(), 1);
        QCOMPARE(icteki, 0);

        // A customer hears nothing (the server refuses, the tick stays silent).
        auto c = std::make_unique<Baglanti>(u"pos_c"_s);
        c->ayarla(TestBaglantiAyarlari(tdb, false));
        c->ac();
        TestOturumuAc(tdb, *c, u'C', u"B0001"_s);
        PosBildirimi pc(*c, duyur);
        QCOMPARE(pc.denetle(), 0);
    }

    // The representatives' notices.
    void plasiyerBildirimleri()
    {
        auto p = giris(u"QPSQL"_s, u"P01"_s, u"pls1"_s);
        PlasiyerBildirimSayfasi sayfa(p->db());
        sayfa.Yenile();
        QVERIFY(sayfa.model()->rowCount() >= 1);
        QCOMPARE(sayfa.lblAdet->text(), QString::number(sayfa.model()->rowCount()));
    }
};

QTEST_MAIN(tst_Odeme)
#include "tst_odeme.moc"
