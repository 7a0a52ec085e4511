// The search page's product details against the reference database (QPSQL, the look-ups also
// through QODBC) on the offscreen platform: the information panel "Ürün Bilgileri (F12)" that reads
// its text only while it is shown, the page "OEM Numaraları", the Turkish-letter conversion of the
// stock code for exactly those two look-ups, the information text that cannot be copied, and the
// switch between the list view and the catalogue view with its pictures.
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/OemNumaralariSayfasi.h"
#include "catalogue/UrunBilgiPaneli.h"
#include "config/TKurulum.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "shared/SonucIpuclari.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/BicimDeseni.h"

#include <memory>
#include <QBuffer>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Products with the made-up word UBPTEST. UBİ-001 has a Turkish letter in its code: its
// information text is kept under the code as it is and under its single-byte form UBÝ-001 (the
// ERP's), and a product of that single-byte code has an OEM number of its own, so each look-up
// tells which form it was given.
const auto kFikstur = uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, satis_fiat1, doviz_tipi, kdv_orani) VALUES
    ('UBİ-001', 'FAR SOL UBPTEST', 'UBMARKA', 1234.5, 0, 20),
    ('UBP-002', 'FAR SAĞ UBPTEST', 'UBMARKA', 99.9, 0, 20),
    ('UBP-003', 'STOP LAMBASI UBPTEST', 'UBMARKA', 10, 0, 20),
    ('UBÝ-001', 'ESKİ AKTARIM KAYDI', 'UBMARKA', 10, 0, 20);
INSERT INTO tblstokbil (stok_kodu, bilgi) VALUES
    ('UBİ-001', 'çevrilmemiş kod'),
    ('UBÝ-001', 'tek baytlık kod'),
    ('UBP-002', 'ikinci ürünün bilgisi'),
    ('UBP-003', 'üçüncü ürünün bilgisi');
INSERT INTO tb_stokoem (stok_kodu, oem_marka, oem_no) VALUES
    ('UBİ-001', 'FORD', '1 234 567'),
    ('UBÝ-001', 'FIAT', 'TEK-BAYT'),
    ('UBP-002', 'OPEL', '55 66');
)SQL"_s;

QByteArray jpeg(int en, int boy)
{
    QImage goruntu(en, boy, QImage::Format_RGB32);
    goruntu.fill(Qt::darkBlue);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    goruntu.save(&tampon, "JPG");
    return bayt;
}

// The catalogue's statement log: the names of the information statements run.
QMutex g_kilit;
QStringList g_deyimler;
QtMessageHandler g_onceki = nullptr;

void yakala(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
{
    if (baglam.category && qstrcmp(baglam.category, "qiv.catalogue") == 0) {
        QMutexLocker k(&g_kilit);
        g_deyimler << metin.section(u' ', 0, 0);
        return;
    }
    g_onceki(tur, baglam, metin);
}

int deyimSayisi(const QString &ad)
{
    QMutexLocker k(&g_kilit);
    return int(g_deyimler.count(ad));
}

void deyimleriUnut()
{
    QMutexLocker k(&g_kilit);
    g_deyimler.clear();
}

} // namespace

class tst_UrunBilgi : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<TDataListeModul> m_modul;
    std::unique_ptr<TProperties> m_ayarlar;
    TProgramUser m_kullanici;
    KayitliYanitlayici m_yanit;

    // The search page as the work area lays it out: the criteria, the result pages and the
    // information panel under them.
    struct Sayfa
    {
        QWidget pencere;
        QGroupBox *pnlIskonto = nullptr;
        std::unique_ptr<AramaSayfasi> sayfa;

        Sayfa(TDataListeModul &modul, const TProperties &ayarlar, const TProgramUser &kullanici)
        {
            auto *d = new QVBoxLayout(&pencere);
            auto *ust = new QWidget(&pencere);
            new QVBoxLayout(ust);
            auto *alt = new QWidget(&pencere);
            pnlIskonto = new QGroupBox(u"Ürün Bilgileri (F12)"_s, &pencere);
            pnlIskonto->setObjectName(u"pnlIskonto"_s);
            d->addWidget(ust);
            d->addWidget(alt, 1);
            d->addWidget(pnlIskonto);
            sayfa = std::make_unique<AramaSayfasi>(ust, alt);
            ust->layout()->addWidget(sayfa->panel());
            AramaPaneli &p = *sayfa->panel();
            p.setOturum(modul, ayarlar, kullanici);
            p.aktifSureMs = [] { return qint64(1000); };
            p.aramaSekmesindeMi = [] { return true; };
            p.KatalogListeleriYukle();
            sayfa->urunBilgiPaneliKur(pnlIskonto, &pencere);
            bilgi()->setBaglanti(&modul.dbSirket());
            sayfa->oemSayfasi()->setBaglanti(&modul.dbSirket());
            izgara()->setKolonGorunur(u"grdAramaViewResim"_s, true);
            pencere.resize(1300, 900);
        }
        ~Sayfa() { sayfa.reset(); }
        AramaPaneli &panel() const { return *sayfa->panel(); }
        SonucIzgarasi *izgara() const { return sayfa->izgara(); }
        UrunBilgiPaneli *bilgi() const { return sayfa->urunBilgiPaneli(); }
        int satir(const QString &kod) const
        {
            const SonucModeli *m = izgara()->sonucModeli();
            for (int i = 0; i < m->rowCount(); ++i)
                if (m->stokKodu(i) == kod)
                    return i;
            return -1;
        }
        void sec(int satir) const { izgara()->setCurrentIndex(izgara()->sonucModeli()->index(satir, 1)); }
        void ara(const QString &metin) const
        {
            panel().edtHizliArama->setText(metin);
            panel().actBulExecute();
        }
    };

    std::unique_ptr<Sayfa> yeniSayfa(bool panelAcik)
    {
        auto s = std::make_unique<Sayfa>(*m_modul, *m_ayarlar, m_kullanici);
        s->pnlIskonto->setVisible(panelAcik);
        s->pencere.show();
        if (!QTest::qWaitForWindowActive(&s->pencere))
            return {};
        return s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
        m_tdb->adminDeger(u"INSERT INTO tblevrak (kod, dosyaadi, bilgi) VALUES ('UBP-002', 'far.jpg', :b)"_s,
                          {{u"b"_s, jpeg(400, 300)}});
        m_modul = std::make_unique<TDataListeModul>();
        m_modul->SirketBaglan(TestBaglantiAyarlari(*m_tdb, false, u"B0001.t1.v1.0.0.1"_s));
        m_ayarlar = std::make_unique<TProperties>(TKurulum());
        m_ayarlar->CompanyBr = u"Duvro"_s;
        m_ayarlar->QIVHost = true;
        m_kullanici.Plasiyermi = u"H"_s;
        m_kullanici.KullaniciKodu = u"B0001"_s;
        m_kullanici.CariKodu = u"B0001"_s;
        m_kullanici.TerninalNo = 1;
        m_kullanici.Aramayapsin = true;
        TestOturumuAc(*m_tdb, m_modul->dbSirket(), u'C', u"B0001"_s);
        QLoggingCategory::setFilterRules(u"qiv.catalogue.debug=true"_s);
        g_onceki = qInstallMessageHandler(yakala);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_onceki);
        QLoggingCategory::setFilterRules(QString());
        m_modul.reset();
        m_tdb.reset();
    }
    void init()
    {
        m_yanit.temizle();
        deyimleriUnut();
    }

    // The panel reads the text after the result opens and on every move while it is shown; hidden
    // (F12) it reads nothing while the list scrolls and keeps its last text, shown again it waits
    // for the next move. The values follow the focused row either way.
    void bilgiYenileme()
    {
        auto s = yeniSayfa(true);
        QVERIFY(s);
        s->ara(u"UBPTEST"_s);
        const SonucModeli *m = s->izgara()->sonucModeli();
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(deyimSayisi(u"StokBil"_s), 1);
        const QString ilk = s->bilgi()->mmBilgi->toPlainText();
        QVERIFY(!ilk.isEmpty());

        QTest::keyClick(&s->pencere, Qt::Key_F12);
        QVERIFY(s->pnlIskonto->isHidden());
        deyimleriUnut();
        for (int r = 0; r < m->rowCount(); ++r) {
            s->sec(r);
            QCOMPARE(s->bilgi()->numListeFiyati->text(),
                     BicimDeseni::bicimle(m->deger(r, u"liste_fiat"_s).toDouble(), u",0.00;-,0.00"_s));
        }
        const int ikinci = s->satir(u"UBP-002"_s);
        s->sec((ikinci + 1) % m->rowCount());
        QCOMPARE(deyimSayisi(u"StokBil"_s), 0);
        QCOMPARE(s->bilgi()->mmBilgi->toPlainText(), ilk);

        QTest::keyClick(&s->pencere, Qt::Key_F12);
        QVERIFY(!s->pnlIskonto->isHidden());
        QCOMPARE(deyimSayisi(u"StokBil"_s), 0);
        s->sec(ikinci);
        QCOMPARE(deyimSayisi(u"StokBil"_s), 1);
        QCOMPARE(s->bilgi()->mmBilgi->toPlainText(), u"ikinci ürünün bilgisi"_s);
        QCOMPARE(s->bilgi()->numListeFiyati->text(),
                 BicimDeseni::bicimle(m->deger(ikinci, u"liste_fiat"_s).toDouble(), u",0.00;-,0.00"_s));
    }

    // The information text and the OEM numbers are looked up under the single-byte form of the
    // code (UBÝ-001: its text, and its number beside the product's own); the stock information
    // hint under the code as it stands in the row.
    void donusum_data()
    {
        QTest::addColumn<int>("yer");
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QStringList>("beklenen");
        for (bool odbc : {false, true}) {
            const char *s = odbc ? " QODBC" : " QPSQL";
            QTest::addRow("bilgi metni%s", s) << 0 << odbc << QStringList{u"tek baytlık kod"_s};
            QTest::addRow("OEM numaraları%s", s)
                << 1 << odbc << QStringList{u"FIAT TEK-BAYT"_s, u"FORD 1 234 567"_s};
            QTest::addRow("stok bilgisi ipucu%s", s) << 2 << odbc << QStringList{u"çevrilmemiş kod"_s};
        }
    }
    void donusum()
    {
        QFETCH(int, yer);
        QFETCH(bool, odbc);
        QFETCH(QStringList, beklenen);
        TDataListeModul modul;
        modul.SirketBaglan(TestBaglantiAyarlari(*m_tdb, odbc, u"B0001.t1.v1.0.0.1"_s));
        TestOturumuAc(*m_tdb, modul.dbSirket(), u'C', u"B0001"_s);
        auto s = std::make_unique<Sayfa>(modul, *m_ayarlar, m_kullanici);
        s->pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s->pencere));
        s->ara(u"UBPTEST"_s);
        const int satir = s->satir(u"UBİ-001"_s);
        QVERIFY(satir >= 0);
        s->sec(satir);
        QStringList gelen;
        if (yer == 0) {
            gelen << s->bilgi()->mmBilgi->toPlainText();
        } else if (yer == 1) {
            s->sayfa->pgcAna->setCurrentWidget(s->sayfa->tabOemNumaralari);
            OemNumaralariSayfasi *oem = s->sayfa->oemSayfasi();
            QCOMPARE(oem->pnlStokKodu->text(), u"UBİ-001"_s);
            QCOMPARE(oem->pnlStokAdi->text(), u"FAR SOL UBPTEST"_s);
            for (int r = 0; r < oem->grdOEMView->model()->rowCount(); ++r)
                gelen << oem->grdOEMView->model()->index(r, 0).data().toString();
            QCOMPARE(oem->memOem->toPlainText(), gelen.value(0));
        } else {
            gelen << SonucIpuclari::StokBilgisi(modul.dbSirket(), u"UBİ-001"_s);
        }
        QCOMPARE(gelen, beklenen);
        s.reset();
    }

    // The page reads the focused product's numbers each time it is shown and not on later moves;
    // shown without a result it empties its header and keeps the rows. Its grid's Enter adds the
    // product focused in the result list, its menu is the result grid's.
    void oemSayfasi()
    {
        auto s = yeniSayfa(false);
        QVERIFY(s);
        OemNumaralariSayfasi *oem = s->sayfa->oemSayfasi();
        QCOMPARE(oem->grdOEMView->model()->headerData(0, Qt::Horizontal).toString(), u"Oem Numaraları"_s);
        QCOMPARE(oem->grdOEMView->columnWidth(0), 800);
        QVERIFY(!oem->grdOEMView->horizontalHeader()->sectionsMovable());
        QVERIFY(!oem->grdOEMView->isSortingEnabled());
        s->ara(u"UBPTEST"_s);
        s->sec(s->satir(u"UBP-002"_s));
        deyimleriUnut();
        s->sayfa->pgcAna->setCurrentWidget(s->sayfa->tabOemNumaralari);
        QCOMPARE(deyimSayisi(u"StokOem"_s), 1);
        QCOMPARE(oem->grdOEMView->model()->rowCount(), 1);
        QCOMPARE(oem->memOem->toPlainText(), u"OPEL 55 66"_s);
        s->sec(s->satir(u"UBP-003"_s));
        QCOMPARE(deyimSayisi(u"StokOem"_s), 1);
        QCOMPARE(oem->pnlStokKodu->text(), u"UBP-002"_s);

        QSignalSpy secilen(s->izgara(), &SonucIzgarasi::urunSecildi);
        oem->grdOEMView->setFocus();
        QTest::keyClick(oem->grdOEMView, Qt::Key_Return);
        QCOMPARE(secilen.count(), 1);
        QCOMPARE(secilen.at(0).at(0).toInt(), s->satir(u"UBP-003"_s));

        s->sayfa->pgcAna->setCurrentWidget(s->sayfa->tabStokListesi);
        s->panel().actTemizleExecute();
        s->izgara()->temizle();
        s->sayfa->pgcAna->setCurrentWidget(s->sayfa->tabOemNumaralari);
        QVERIFY(oem->pnlStokKodu->text().isEmpty());
        QVERIFY(oem->pnlStokAdi->text().isEmpty());
        QCOMPARE(oem->grdOEMView->model()->rowCount(), 1);
    }

    // Any key released in the memo empties a clipboard that holds text; Ctrl+C copies nothing;
    // its menu has no items.
    void kopyalanmaz()
    {
        auto s = yeniSayfa(true);
        QVERIFY(s);
        s->ara(u"UBPTEST"_s);
        QPlainTextEdit *mm = s->bilgi()->mmBilgi;
        QVERIFY(mm->isReadOnly());
        QVERIFY(s->bilgi()->ppBilgi->actions().isEmpty());
        QCOMPARE(mm->contextMenuPolicy(), Qt::CustomContextMenu);
        QClipboard *pano = QGuiApplication::clipboard();
        pano->setText(u"başka bir metin"_s);
        mm->setFocus();
        QTest::keyClick(mm, Qt::Key_Shift);
        QVERIFY(pano->text().isEmpty());
        mm->selectAll();
        QTest::keyClick(mm, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(pano->text().isEmpty());
    }

    // The switch: without a criterion the message and no change; with one the other view at once,
    // refilled by the other procedure: ap_ListeNew brings the pictures, each row as tall as its
    // picture at the column's width, decoded once however often the grid paints; back to
    // ap_Liste, whose rows carry no picture, and its icons.
    void gorunum()
    {
        auto s = yeniSayfa(false);
        QVERIFY(s);
        AramaPaneli &p = s->panel();
        SonucIzgarasi *izgara = s->izgara();
        const SonucModeli *m = izgara->sonucModeli();
        p.btnGorunum->show();
        p.btnGorunum->click();
        QCOMPARE(m_yanit.uyarilar,
                 (QList<KayitliYanitlayici::Uyari>{{u"En az bir kriter seçmelisiniz..."_s, 1}}));
        QCOMPARE(p.btnGorunum->text(), u"Katalog Görünüm"_s);
        QCOMPARE(p.btnGorunum->property("tag").toInt(), 0);
        QCOMPARE(p.AramaProseduru, u"ap_Liste"_s);
        QVERIFY(!izgara->katalogGorunumu());
        QVERIFY(!m->acikMi());

        p.edtHizliArama->setText(u"UBPTEST"_s);
        p.btnGorunum->click();
        QCOMPARE(p.btnGorunum->text(), u"Liste Görünüm"_s);
        QCOMPARE(p.btnGorunum->property("tag").toInt(), 1);
        QCOMPARE(p.AramaProseduru, u"ap_ListeNew"_s);
        QVERIFY(izgara->katalogGorunumu());
        QCOMPARE(m->rowCount(), 3);
        const int resim = m->kolonSirasi(u"grdAramaViewResim"_s);
        QCOMPARE(izgara->columnWidth(resim), 200);
        const int resimli = s->satir(u"UBP-002"_s);
        const int resimsiz = s->satir(u"UBP-003"_s);
        QVERIFY(!m->deger(resimli, u"STOK_IMG"_s).toByteArray().isEmpty());
        QCOMPARE(m->katalogResimYuksekligi(resimli), 147);
        QCOMPARE(izgara->rowHeight(resimli), 151);
        QCOMPARE(m->katalogResimYuksekligi(resimsiz), 0);
        QVERIFY(izgara->rowHeight(resimsiz) < 40);
        for (int tur = 0; tur < 3; ++tur) {
            izgara->scrollTo(m->index(tur % 2 ? resimsiz : resimli, resim));
            izgara->viewport()->repaint();
        }
        QCOMPARE(m->cozulenResimSayisi(), 1);
        const QPixmap pm = m->index(resimli, resim).data(Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(pm.width(), SonucModeli::kResimGenisligi);

        p.btnGorunum->click();
        QCOMPARE(p.btnGorunum->text(), u"Katalog Görünüm"_s);
        QCOMPARE(p.AramaProseduru, u"ap_Liste"_s);
        QVERIFY(!izgara->katalogGorunumu());
        QCOMPARE(m->rowCount(), 3);
        QVERIFY(m->deger(resimli, u"STOK_IMG"_s).isNull());
        QVERIFY(m->index(resimli, resim).data(Qt::DecorationRole).canConvert<QIcon>());
        QCOMPARE(izgara->rowHeight(resimli), izgara->rowHeight(resimsiz));
        QCOMPARE(m_yanit.uyarilar.size(), 1);
    }
};

QTEST_MAIN(tst_UrunBilgi)
#include "tst_urunbilgi.moc"
