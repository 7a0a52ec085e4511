// The stock report pages over the reference database: each page runs its own statement with its
// parameters and shows the procedure's rows in its columns, the pages that need a login do
// nothing before it, the date range of "Bugün Giren Ürünler" is at most 10 days, a double click
// and Enter choose what the page hands on; the procedures' own rules (who may call them, the
// price history the trigger keeps, the shipment split of the open order lines); the catalogue
// list opens only http and https addresses; the supplier list leaves out empty brands.
#include "catalogue/KatalogListesiSayfasi.h"
#include "catalogue/StokRaporModeli.h"
#include "catalogue/StokRaporSayfasi.h"
#include "catalogue/StokRaporTanimi.h"
#include "catalogue/TfrmTedarikci.h"
#include "db/Baglanti.h"
#include "db/Deyim.h"
#include "db/Sorgu.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/WebGorunum.h"

#include <memory>
#include <QDateEdit>
#include <QDesktopServices>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class AdresYakalayici : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> acilanlar;

public Q_SLOTS:
    void ac(const QUrl &url) { acilanlar.append(url); }
};

// The session user of a page: head office or a representative working for B0001.
TProgramUser kullanici(const QString &kod)
{
    TProgramUser k;
    k.CariKodu = u"B0001"_s;
    k.Plasiyermi = u"E"_s;
    k.PlasiyerKodu = kod;
    k.KullaniciTipi = kod == u"MERKEZ" ? 2 : 1;
    return k;
}

// The first column's values of every row of a result.
QStringList ilkAlan(const SonucKumesi &s, const QString &alan)
{
    QStringList l;
    for (const QList<QVariant> &satir : s.satirlar())
        l << satir.value(s.alanlar().indexOf(alan)).toString();
    return l;
}

QStringList ilkAlan(const StokRaporModeli &m, const QString &alan)
{
    QStringList l;
    for (int i = 0; i < m.rowCount(); ++i)
        l << m.deger(i, alan).toString();
    return l;
}

} // namespace

class tst_StokRapor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    std::unique_ptr<Baglanti> baglan(bool odbc, QChar tur, const QString &kod) const
    {
        // Connections are named: two open at once need two names.
        static int sayac = 0;
        auto b = std::make_unique<Baglanti>(u"rapor%1"_s.arg(++sayac));
        b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc));
        b->ac();
        TestOturumuAc(*m_tdb, *b, tur, kod);
        return b;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        // Stock that never moved: the demo's order history is dated from the day it is loaded,
        // so on some days every product in stock has moved in the last month.
        m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, kod_1, satis_fiat1, muadilid, firsat_urun, aktif)
VALUES ('HRK-000001', 'HAREKETSIZ PARCA', 'ARVENTA', 'KAY', 'KAY01', 100, 0, false, true);
INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik)
SELECT 'HRK-000001', min(depo_kodu), 25 FROM tb_depo;
)SQL"_s);
    }
    void cleanupTestCase() { m_tdb.reset(); }

    // Each page: its statement and parameters as the program calls them, the first column, and
    // whether it waits for the login; the grid holds exactly the procedure's rows (the demo data
    // gives every page some).
    void sayfalar_data()
    {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("deyim");
        QTest::addColumn<QStringList>("parametreler");
        QTest::addColumn<QString>("ilkKolon");
        QTest::addColumn<bool>("girisGerekli");
        const struct
        {
            const char16_t *sekme, *deyim, *ilkKolon;
            QStringList parametreler;
            bool giris;
        } sayfalar[] = {
            {u"tabBugunGiren",
             u"EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON",
             u"Resim",
             {u"CARIKOD"_s, u"ILK"_s, u"SON"_s},
             false},
            {u"tabEnCokSatan", u"EXEC ap_CokSatan :CARIKOD", u"Resim", {u"CARIKOD"_s}, true},
            {u"tabHareketsizStok",
             u"EXEC ap_HareketsizStok :CARIKOD,:DAY",
             u"Resim",
             {u"CARIKOD"_s, u"DAY"_s},
             true},
            {u"tabFiyatDegisen",
             u"EXEC ap_FiyatiDegisen :CARIKOD,:DAY",
             u"Resim",
             {u"CARIKOD"_s, u"DAY"_s},
             false},
            {u"tabSevkHazir", u"EXEC ap_SevkeHazirStok", u"Bölge", {}, true},
            {u"tabSevkEdilemeyen", u"EXEC ap_SevkEdilemeyenStok", u"Bölge", {}, true},
            {u"tabKritikStok", u"EXEC ap_KritikStok", u"Stok Kodu", {}, false},
        };
        for (const bool odbc : {false, true})
            for (const auto &s : sayfalar)
                QTest::addRow("%s %s", qPrintable(QString::fromUtf16(s.sekme)), odbc ? "QODBC" : "QPSQL")
                    << QString::fromUtf16(s.sekme) << odbc << QString::fromUtf16(s.deyim) << s.parametreler
                    << QString::fromUtf16(s.ilkKolon) << s.giris;
    }
    void sayfalar()
    {
        QFETCH(QString, sekme);
        QFETCH(bool, odbc);
        QFETCH(QString, deyim);
        QFETCH(QStringList, parametreler);
        QFETCH(QString, ilkKolon);
        QFETCH(bool, girisGerekli);
        const StokRaporTanimi *tanim = StokRaporTanimi::bul(sekme);
        QVERIFY(tanim);
        QCOMPARE(tanim->deyim->metin.toString(), deyim);

        const auto db = baglan(odbc, u'M', u"MERKEZ"_s);
        const TProgramUser k = kullanici(u"MERKEZ"_s);
        bool giris = false;
        StokRaporSayfasi sayfa(*tanim);
        sayfa.setOturum(*db, k, [&giris] { return giris; });
        QCOMPARE(sayfa.model()->headerData(0, Qt::Horizontal).toString(), ilkKolon);

        // Before the login.
        QCOMPARE(sayfa.getir(), !girisGerekli);
        QCOMPARE(sayfa.model()->acikMi(), !girisGerekli);

        giris = true;
        QVERIFY(sayfa.getir());
        QStringList adlar;
        for (const auto &p : sayfa.sonParametreler())
            adlar << p.first;
        QCOMPARE(adlar, parametreler);
        if (!parametreler.isEmpty())
            QCOMPARE(sayfa.sonParametreler().first().second.toString(), u"B0001"_s);
        if (parametreler.contains(u"DAY"_s))
            QCOMPARE(sayfa.sonParametreler().last().second.toInt(), tanim->gunVarsayilan);
        if (parametreler.contains(u"ILK"_s)) {
            QCOMPARE(sayfa.sonParametreler()[1].second.toDateTime().date(), QDate::currentDate());
            QCOMPARE(sayfa.sonParametreler()[2].second.toDateTime().date(), QDate::currentDate());
        }

        // The grid shows the procedure's rows, in its order.
        Sorgu q(*db, *tanim->deyim);
        for (const auto &[ad, deger] : sayfa.sonParametreler()) {
            if (deger.metaType().id() == QMetaType::QDateTime)
                q.bagla(ad, deger.toDateTime());
            else if (deger.metaType().id() == QMetaType::Int)
                q.bagla(ad, deger.toInt());
            else
                q.bagla(ad, deger.toString());
        }
        q.ac();
        QVERIFY2(q.satirSayisi() > 0, "the demo data gives every page rows");
        QCOMPARE(ilkAlan(*sayfa.model(), u"stok_kodu"_s), ilkAlan(q, u"stok_kodu"_s));
        // Every column of the page is a field of the procedure.
        for (const SonucKolonu &kolon : tanim->kolonlar)
            QVERIFY2(q.alanVarMi(kolon.alan), qPrintable(kolon.alan));
    }

    // "Bugün Giren Ürünler" reads at most 10 days: an 11-day range says so and keeps the list.
    void tarihAraligi_data()
    {
        QTest::addColumn<int>("gun");
        QTest::addColumn<bool>("okur");
        QTest::newRow("10 gün") << 10 << true;
        QTest::newRow("11 gün") << 11 << false;
    }
    void tarihAraligi()
    {
        QFETCH(int, gun);
        QFETCH(bool, okur);
        const auto db = baglan(false, u'C', u"B0001"_s);
        TProgramUser k;
        k.CariKodu = u"B0001"_s;
        k.Plasiyermi = u"H"_s;
        StokRaporSayfasi sayfa(*StokRaporTanimi::bul(u"tabBugunGiren"_s));
        sayfa.setOturum(*db, k, [] { return true; });
        QVERIFY(sayfa.getir());
        const QStringList bugun = ilkAlan(*sayfa.model(), u"stok_kodu"_s);
        QVERIFY(!bugun.isEmpty());
        // A customer is not told the quantities received.
        QVERIFY(sayfa.model()->deger(0, u"STHAR_GCMIK"_s).isNull());

        KayitliYanitlayici y;
        sayfa.dtBaslangic->setDate(QDate::currentDate().addDays(-gun));
        QCOMPARE(sayfa.getir(), okur);
        if (okur) {
            QVERIFY(y.uyarilar.isEmpty());
            QVERIFY(ilkAlan(*sayfa.model(), u"stok_kodu"_s).size() > bugun.size());
        } else {
            QCOMPARE(y.uyarilar, (QList<KayitliYanitlayici::Uyari>{
                                     {u"En Fazla 10 Gün aralık sorgulayabilirsiniz..."_s, 1}}));
            QCOMPARE(ilkAlan(*sayfa.model(), u"stok_kodu"_s), bugun);
        }
        // The today buttons bring both boxes back.
        sayfa.btnBaslangicBugun->click();
        QCOMPARE(sayfa.dtBaslangic->date(), QDate::currentDate());
    }

    // What a double click on a cell or Enter hands on, on a product list and on the open orders.
    void secimler_data()
    {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<QString>("kolon"); // a column's field; empty: Enter on the grid
        QTest::addColumn<QString>("sinyal");
        QTest::newRow("ürün hücresi") << u"tabBugunGiren"_s << u"stok_adi"_s << u"urun"_s;
        QTest::newRow("Enter") << u"tabEnCokSatan"_s << QString() << u"urun"_s;
        QTest::newRow("resimsiz ürün") << u"tabBugunGiren"_s << u"IMG"_s << QString();
        QTest::newRow("muadil") << u"tabBugunGiren"_s << u"muadil"_s << u"muadil"_s;
        QTest::newRow("sevke hazır") << u"tabSevkHazir"_s << u"stok_kodu"_s << u"irsaliye"_s;
        QTest::newRow("kritik stok") << u"tabKritikStok"_s << u"stok_kodu"_s << QString();
    }
    void secimler()
    {
        QFETCH(QString, sekme);
        QFETCH(QString, kolon);
        QFETCH(QString, sinyal);
        const auto db = baglan(false, u'M', u"MERKEZ"_s);
        const TProgramUser k = kullanici(u"MERKEZ"_s);
        StokRaporSayfasi sayfa(*StokRaporTanimi::bul(sekme));
        sayfa.setOturum(*db, k, [] { return true; });
        QVERIFY(sayfa.getir());
        StokRaporModeli *m = sayfa.model();
        // The row: with equivalents for that case, without pictures for the others.
        int satir = 0;
        for (int i = 0; i < m->rowCount(); ++i)
            if (kolon == u"muadil" ? m->deger(i, u"muadil"_s).toInt() > 0
                                   : m->deger(i, u"IMG"_s).toInt() == 0) {
                satir = i;
                break;
            }
        QSignalSpy urun(&sayfa, &StokRaporSayfasi::urunSecildi);
        QSignalSpy resim(&sayfa, &StokRaporSayfasi::resimIstendi);
        QSignalSpy muadil(&sayfa, &StokRaporSayfasi::muadilIstendi);
        QSignalSpy irsaliye(&sayfa, &StokRaporSayfasi::irsaliyeIstendi);
        if (kolon.isEmpty()) {
            sayfa.izgara()->setCurrentIndex(m->index(satir, 1));
            QTest::keyClick(sayfa.izgara(), Qt::Key_Return);
        } else {
            int sutun = -1;
            for (int i = 0; i < sayfa.tanim().kolonlar.size(); ++i)
                if (sayfa.tanim().kolonlar[i].alan == kolon)
                    sutun = i;
            QVERIFY(sutun >= 0);
            sayfa.izgara()->setCurrentIndex(m->index(satir, sutun));
            sayfa.hucreCiftTiklandi(m->index(satir, sutun));
        }
        QCOMPARE(urun.size(), sinyal == u"urun" ? 1 : 0);
        QCOMPARE(muadil.size(), sinyal == u"muadil" ? 1 : 0);
        QCOMPARE(irsaliye.size(), sinyal == u"irsaliye" ? 1 : 0);
        QCOMPARE(resim.size(), 0);
        if (sinyal == u"urun")
            QCOMPARE(urun.first().first().toString(), m->deger(satir, u"stok_kodu"_s).toString());
        if (sinyal == u"muadil")
            QCOMPARE(muadil.first().first().toInt(), m->deger(satir, u"muadil_kod"_s).toInt());
        if (sinyal == u"irsaliye") {
            QCOMPARE(irsaliye.first().first().toString(), m->deger(satir, u"cari_kod"_s).toString());
            // The list was read again.
            QVERIFY(m->rowCount() > 0);
        }
    }

    // Who may call the reports: purchase prices for head office only, the representatives' lists
    // for staff, the open orders of a restricted representative's own customers only.
    void yetkiler_data()
    {
        QTest::addColumn<QChar>("tur");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<bool>("izinli");
        QTest::newRow("müşteri kritik stok")
            << QChar(u'C') << u"B0001"_s << u"SELECT count(*) FROM ap_kritikstok()"_s << false;
        QTest::newRow("plasiyer kritik stok")
            << QChar(u'P') << u"P01"_s << u"SELECT count(*) FROM ap_kritikstok()"_s << false;
        QTest::newRow("merkez kritik stok")
            << QChar(u'M') << u"MERKEZ"_s << u"SELECT count(*) FROM ap_kritikstok()"_s << true;
        QTest::newRow("müşteri hareketsiz")
            << QChar(u'C') << u"B0001"_s << u"SELECT count(*) FROM ap_hareketsizstok('B0001', 30)"_s << false;
        QTest::newRow("müşteri sevke hazır")
            << QChar(u'C') << u"B0001"_s << u"SELECT count(*) FROM ap_sevkehazirstok()"_s << false;
        QTest::newRow("başka müşterinin fiyatı")
            << QChar(u'C') << u"B0001"_s << u"SELECT count(*) FROM ap_coksatan('B0004')"_s << false;
        QTest::newRow("müşteri çok satan")
            << QChar(u'C') << u"B0001"_s << u"SELECT count(*) FROM ap_coksatan('B0001')"_s << true;
        QTest::newRow("11 gün")
            << QChar(u'C') << u"B0001"_s
            << u"SELECT count(*) FROM ap_bugungiren('B0001', current_date - 11, current_date)"_s << false;
    }
    void yetkiler()
    {
        QFETCH(QChar, tur);
        QFETCH(QString, kod);
        QFETCH(QString, cagri);
        QFETCH(bool, izinli);
        const auto db = baglan(false, tur, kod);
        Sorgu q(*db, cagri);
        bool oldu = true;
        try {
            q.ac();
        } catch (const std::exception &) {
            oldu = false;
        }
        QCOMPARE(oldu, izinli);
    }

    // A representative restricted to his customers sees only their open order lines; head office
    // sees every customer's. The stock goes to the oldest lines first: on "Sevke Hazır" what a
    // line can ship is never more than what is left of it, and never more than the balance.
    void sevkiyat()
    {
        const auto merkez = baglan(false, u'M', u"MERKEZ"_s);
        const auto p01 = baglan(false, u'P', u"P01"_s);
        Sorgu hepsi(*merkez, u"SELECT cari_kod, durumu, kalanmik, bakiye FROM ap_sevkehazirstok()"_s);
        hepsi.ac();
        Sorgu kendi(
            *p01,
            u"SELECT DISTINCT cari_kod FROM ap_sevkehazirstok() UNION SELECT DISTINCT cari_kod FROM ap_sevkedilemeyenstok()"_s);
        kendi.ac();
        const QString p01Carileri =
            m_tdb
                ->adminDeger(
                    u"SELECT string_agg(cari_kod, ',') FROM tb_carisabit WHERE plasiyer_kodu = 'P01'"_s)
                .toString();
        QVERIFY(!kendi.bosMu());
        for (; !kendi.sonMu(); kendi.sonraki())
            QVERIFY2(p01Carileri.split(u',').contains(kendi.metin(u"cari_kod"_s)),
                     qPrintable(kendi.metin(u"cari_kod"_s)));
        for (; !hepsi.sonMu(); hepsi.sonraki()) {
            QVERIFY(hepsi.ondalik(u"durumu"_s) > 0);
            QVERIFY(hepsi.ondalik(u"durumu"_s) <= hepsi.ondalik(u"kalanmik"_s));
            QVERIFY(hepsi.ondalik(u"durumu"_s) <= hepsi.ondalik(u"bakiye"_s));
        }
    }

    // A list price changed by the distributor shows on "Fiyatı Değişen Ürünler" with the price
    // before it; a price set to the same value is no change.
    void fiyatGecmisi()
    {
        const QString kod =
            m_tdb
                ->adminDeger(
                    u"SELECT s.stok_kodu FROM tb_stoksabit s WHERE s.aktif AND s.doviz_tipi = 0 AND "
                    u"s.satis_fiat1 > 0 "
                    u"AND NOT EXISTS (SELECT 1 FROM tb_stokfiyatgecmisi g WHERE g.stok_kodu = s.stok_kodu) ORDER BY 1 LIMIT 1"_s)
                .toString();
        QVERIFY(!kod.isEmpty());
        const double eski =
            m_tdb->adminDeger(u"SELECT satis_fiat1 FROM tb_stoksabit WHERE stok_kodu = '%1'"_s.arg(kod))
                .toDouble();
        m_tdb->execAdmin(
            u"UPDATE tb_stoksabit SET satis_fiat1 = satis_fiat1 WHERE stok_kodu = '%1'"_s.arg(kod));
        QCOMPARE(
            m_tdb->adminDeger(u"SELECT count(*) FROM tb_stokfiyatgecmisi WHERE stok_kodu = '%1'"_s.arg(kod))
                .toInt(),
            0);
        m_tdb->execAdmin(
            u"UPDATE tb_stoksabit SET satis_fiat1 = satis_fiat1 + 10 WHERE stok_kodu = '%1'"_s.arg(kod));

        const auto db = baglan(false, u'P', u"P01"_s);
        Sorgu q(*db, u"SELECT stok_kodu, fiat1, liste_fiat FROM ap_fiyatidegisen('B0001', 1)"_s);
        q.ac();
        bool bulundu = false;
        for (; !q.sonMu(); q.sonraki())
            if (q.metin(u"stok_kodu"_s) == kod) {
                bulundu = true;
                QCOMPARE(q.ondalik(u"fiat1"_s), eski);
            }
        QVERIFY(bulundu);
    }

    // Addresses from the catalogue table open only as absolute http or https addresses; a file,
    // a network share and a bare program name do nothing, in the embedded view or the browser.
    void katalogAdresleri_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("https") << u"https://katalog.example.com/a?b=1"_s << true;
        QTest::newRow("http") << u"http://katalog.example.com/"_s << true;
        QTest::newRow("dosya") << u"file:///etc/passwd"_s << false;
        QTest::newRow("ağ paylaşımı") << u"\\\\sunucu\\pay\\katalog.exe"_s << false;
        QTest::newRow("program adı") << u"calc.exe"_s << false;
    }
    void katalogAdresleri()
    {
        QFETCH(QString, adres);
        QFETCH(bool, acilir);
        m_tdb->execAdmin(
            u"DELETE FROM tb_kataloglar; INSERT INTO tb_kataloglar (katalogisim, katalogadres) VALUES ('Deneme', '%1')"_s
                .arg(QString(adres).replace(u'\'', u"''"_s)));
        AdresYakalayici tarayici;
        QDesktopServices::setUrlHandler(u"http"_s, &tarayici, "ac");
        QDesktopServices::setUrlHandler(u"https"_s, &tarayici, "ac");
        QDesktopServices::setUrlHandler(u"file"_s, &tarayici, "ac");
        auto kaldir = qScopeGuard([] {
            for (const QString &s : {u"http"_s, u"https"_s, u"file"_s})
                QDesktopServices::unsetUrlHandler(s);
        });
        const auto db = baglan(true, u'C', u"B0001"_s);
        KatalogListesiSayfasi sayfa;
        sayfa.setBaglanti(*db);
        sayfa.yukle();
        QCOMPARE(sayfa.qryKatalog->rowCount(), 1);
        QCOMPARE(sayfa.qryKatalog->item(0, 0)->text(), u"Deneme"_s);
        QVERIFY(sayfa.view_kataloglar->isColumnHidden(1));
        QCOMPARE(sayfa.katalogAc(0), acilir);
        QCOMPARE(sayfa.WebBrowserKatalog->adres().isValid(), acilir);
        if (!WebGorunum::gomuluMu())
            QCOMPARE(tarayici.acilanlar.size(), acilir ? 1 : 0);
        if (acilir)
            QCOMPARE(sayfa.WebBrowserKatalog->adres(), QUrl(adres));
    }

    // "Tedarikçi Listesi": one card per brand, none for an empty one (an apostrophe is a brand
    // like any other); a key moves to the first brand that begins with it, exact case; a click
    // chooses.
    void tedarikciListesi()
    {
        m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka) VALUES ('TDR-BOS', 'MARKASIZ', ''), ('TDR-TIRNAK', 'TIRNAKLI', '''')
ON CONFLICT DO NOTHING;
)SQL"_s);
        const QStringList markalar =
            m_tdb
                ->adminDeger(
                    u"SELECT string_agg(marka, '|' ORDER BY marka) FROM (SELECT DISTINCT marka FROM tb_stoksabit WHERE marka <> '') m"_s)
                .toString()
                .split(u'|');
        const auto db = baglan(false, u'C', u"B0001"_s);
        TfrmTedarikci f(*db);
        f.FormShow();
        QStringList kartlar;
        for (int i = 0; i < f.cardMarka->count(); ++i)
            kartlar << f.cardMarka->item(i)->text();
        QCOMPARE(kartlar, markalar);
        QVERIFY(!kartlar.contains(QString()));
        QVERIFY(kartlar.contains(u"'"_s));

        const QString ikinci = kartlar.at(kartlar.size() / 2);
        f.markayaGit(ikinci.left(1));
        QCOMPARE(f.cardMarka->currentItem()->text().left(1), ikinci.left(1));
        QVERIFY(f.cardMarka->currentItem()->text() <= ikinci);
        const int once = f.cardMarka->currentRow();
        f.markayaGit(ikinci.left(1).toLower());
        // No brand begins with the lower-case letter: the card stays.
        QCOMPARE(f.cardMarka->currentRow(), once);

        QListWidgetItem *kart = f.cardMarka->item(1);
        Q_EMIT f.cardMarka->itemClicked(kart);
        QCOMPARE(f.secilen(), std::optional<QString>(kart->text()));
    }
};

QTEST_MAIN(tst_StokRapor)
#include "tst_stok_rapor.moc"
