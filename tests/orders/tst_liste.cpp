// The order lists of the order page and re-ordering, against the reference database (QPSQL and QODBC) on the
// offscreen platform: which orders each approval value lists and the lines that go with them, both tabs'
// columns and captions, the lines following the focused order and the filter row, a customer without orders,
// and putting an order back into the basket as the user's own lines (asked first; an existing line of the
// same stock gains the quantity).
#include "db/Baglanti.h"
#include "db/BaglantiAyarlari.h"
#include "db/VeritabaniHatasi.h"
#include "orders/SiparisListeleri.h"
#include "orders/SiparisListeleriModeli.h"
#include "orders/SiparisSayfasi.h"
#include "orders/SiparisToSepet.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QUuid>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// TSTSIP (a customer of the representative P01) has a waiting order 9001 (two lines), a failed one 9002 (one
// line, the newest), a transferred one 9003 and deleted ones 9004 and 9006 (the latter with two lines of one
// stock); TSTBASKA has one waiting order of its own, TSTBOS none. TSS-1 costs 100 net with 20 % VAT, TSS-2 50
// with 10 %.
const QString kFikstur = uR"SQL(
INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) VALUES ('TSTSIP', 'SİPARİŞ OTO', 'P01'),
    ('TSTBOS', 'BOŞ OTO', ''), ('TSTBASKA', 'BAŞKA OTO', '');
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, satis_fiat1, kdv_orani, aktif) VALUES
    ('TSS-1', 'SİPARİŞ FİLTRE', 'U-100', 100, 20, true),
    ('TSS-2', 'SİPARİŞ BUJİ', 'U-200', 50, 10, true),
    ('TSS-3', 'SİPARİŞ RULMAN', 'U-300', 1234.5, 20, true);
INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, onaylanmis, genel_toplam, siparis_not, siparis_yanit,
                        entegre_no, onaylayan, aktaran, onay_tarih) VALUES
    (9001, 'TSTSIP', DATE '2026-03-01', 'H', 460, 'birinci satır' || chr(10) || 'ikinci satır', '', '', '', '',
     NULL),
    (9002, 'TSTSIP', DATE '2026-03-05', 'X', 1481.4, '', '', '', '', '', NULL),
    (9003, 'TSTSIP', DATE '2026-02-10', 'E', 1234567.891, 'haftalık', 'sevk edildi', 'ERP-77', 'MERKEZ', 'AKTARICI',
     TIMESTAMP '2026-02-11 09:30'),
    (9004, 'TSTSIP', DATE '2026-03-09', 'S', 10, '', '', '', '', '', NULL),
    (9005, 'TSTBASKA', DATE '2026-03-02', 'H', 120, '', '', '', '', '', NULL),
    (9006, 'TSTSIP', DATE '2026-01-02', 'S', 150, '', '', '', '', '', NULL);
INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar, netfiyat, kdv_orani, cari_kodu, kayit_id, gonderen_id,
                             sp_not) VALUES
    (9001, 'TSS-1', 2, 100, 20, 'TSTSIP', 'TSTSIP', 'TSTSIP', 'acil'),
    (9001, 'TSS-2', 4, 50, 10, 'TSTSIP', 'P01', 'TSTSIP', ''),
    (9002, 'TSS-3', 1, 1234.5, 20, 'TSTSIP', 'TSTSIP', 'TSTSIP', ''),
    (9003, 'TSS-1', 3, 95, 20, 'TSTSIP', 'KAYDEDEN', 'GONDEREN', ''),
    (9004, 'TSS-2', 1, 50, 10, 'TSTSIP', 'TSTSIP', 'TSTSIP', ''),
    (9005, 'TSS-2', 2, 50, 10, 'TSTBASKA', 'TSTBASKA', 'TSTBASKA', ''),
    (9006, 'TSS-2', 1, 50, 10, 'TSTSIP', 'TSTSIP', 'TSTSIP', ''),
    (9006, 'TSS-2', 2, 50, 10, 'TSTSIP', 'TSTSIP', 'TSTSIP', '');
)SQL"_s;

// Before every test: TSTSIP's basket holds TSS-1 (3, put in by the representative P07 with an extra discount
// and a note) and TSS-3.
const QString kSepet = uR"SQL(
DELETE FROM tb_sepet WHERE cari_kodu IN ('TSTSIP', 'TSTBOS', 'TSTBASKA');
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      sp_not, sp_onay) VALUES
    ('TSTSIP', 'TSS-1', 3, 'E', 'P07', 1, 5, 'P07', 'eski not', 1),
    ('TSTSIP', 'TSS-3', 1, 'H', '', 1, 0, 'TSTSIP', '', 0);
)SQL"_s;

const QString kSoru = u"Siparişin içeriğini sepete tekrar eklensin mi?"_s;
const QString kTamam = u"Siparişin tüm kalemleri sepete eklendi"_s;

QList<int> numaralar(const QList<QList<QVariant>> &satirlar, int sira = 0)
{
    QList<int> l;
    for (const QList<QVariant> &s : satirlar)
        l << s.value(sira).toInt();
    return l;
}

QStringList basliklar(const QAbstractItemModel *m)
{
    QStringList l;
    for (int i = 0; i < m->columnCount(); ++i)
        l << m->headerData(i, Qt::Horizontal).toString();
    return l;
}

QStringList sutun(const QAbstractItemModel *m, int kolon)
{
    QStringList l;
    for (int i = 0; i < m->rowCount(); ++i)
        l << m->index(i, kolon).data().toString();
    return l;
}

} // namespace

class tst_liste : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<Baglanti> m_b;
    TProgramUser m_kullanici;
    std::unique_ptr<KayitliYanitlayici> m_yanit;

    void baglan(bool odbc)
    {
        m_b.reset();
        m_b = std::make_unique<Baglanti>(u"liste_"_s + QUuid::createUuid().toString(QUuid::Id128));
        m_b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc, u"TSTSIP.t1.v1.0.0.1"_s));
        m_b->ac();
        kimlik();
    }

    // The open connection speaks for m_kullanici as his login would: a customer on his terminal, a
    // representative under his login code.
    void kimlik()
    {
        if (!m_b)
            return;
        const bool plasiyer = m_kullanici.Plasiyermi == u"E"_s;
        TestOturumuAc(*m_tdb, *m_b, plasiyer ? u'P' : u'C',
                      plasiyer ? m_kullanici.KullaniciKodu : m_kullanici.CariKodu, m_kullanici.TerninalNo);
    }

    void musteri(const QString &cari)
    {
        m_kullanici.CariKodu = cari;
        m_kullanici.Plasiyermi = u"H"_s;
        m_kullanici.PlasiyerKodu.clear();
        m_kullanici.KullaniciKodu = cari;
        m_kullanici.TerninalNo = 2;
        m_kullanici.KullaniciTipi = 0;
        kimlik();
    }

    // "stock=quantity/plasiyermi/plasiyer_kodu/terminal/kayit_id/cep_isk/sp_not" of TSTSIP's basket, read as
    // the superuser (whoever the connection speaks for).
    QStringList sepet() const
    {
        const QString s =
            m_tdb
                ->adminDeger(
                    u"SELECT string_agg(concat(stok_kodu, '=', miktar, '/', plasiyermi, '/', plasiyer_kodu, "
                    u"'/', terminal_no, '/', kayit_id, '/', cep_isk, '/', sp_not), '|' ORDER BY stok_kodu) "
                    u"FROM tb_sepet WHERE cari_kodu = 'TSTSIP'"_s)
                .toString();
        return s.isEmpty() ? QStringList{} : s.split(u'|');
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
        m_yanit = std::make_unique<KayitliYanitlayici>();
        musteri(u"TSTSIP"_s);
    }

    void cleanup()
    {
        m_b.reset();
        m_yanit.reset();
    }

    void cleanupTestCase() { m_tdb.reset(); }

    // "H" lists the waiting and the failed orders, "E" the transferred ones, newest first; a deleted order
    // and another customer's never; the lines are exactly those of the listed orders, with their amounts.
    void listeKapsami_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("onay");
        QTest::addColumn<QList<int>>("siparisler");
        QTest::addColumn<QStringList>("satirlar"); // order:stock:net amount:with VAT
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "H") << odbc << u"H"_s << QList<int>{9002, 9001}
                                   << QStringList{u"9002:TSS-3:1234.5:1481.4"_s, u"9001:TSS-1:200:240"_s,
                                                  u"9001:TSS-2:200:220"_s};
            QTest::newRow(s + "E") << odbc << u"E"_s << QList<int>{9003}
                                   << QStringList{u"9003:TSS-1:285:342"_s};
            QTest::newRow(s + "S") << odbc << u"S"_s << QList<int>{} << QStringList{};
        }
    }

    void listeKapsami()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, onay);
        QFETCH(QList<int>, siparisler);
        QFETCH(QStringList, satirlar);
        baglan(odbc);
        SiparisListeleri l(*m_b);
        QCOMPARE(l.yukle(u"TSTSIP"_s, onay), siparisler.size());
        QCOMPARE(numaralar(l.siparisler()), siparisler);
        QStringList okunan;
        const QSqlRecord &a = l.satirAlanlari();
        for (const QList<QVariant> &r : l.satirlar())
            okunan << u"%1:%2:%3:%4"_s.arg(r[a.indexOf(u"siparis_no"_s)].toInt())
                          .arg(r[a.indexOf(u"stok_kodu"_s)].toString())
                          .arg(r[a.indexOf(u"nettutar"_s)].toDouble())
                          .arg(r[a.indexOf(u"kdvnettutar"_s)].toDouble());
        QCOMPARE(okunan, satirlar);
        // Every field the grids show is in the results (found regardless of case).
        for (const auto &k : SiparisListeleri::siparisKolonlari(onay))
            QVERIFY2(l.siparisAlanlari().indexOf(k.alan) >= 0, qPrintable(k.alan));
        if (!satirlar.isEmpty())
            for (const auto &k : SiparisListeleri::satirKolonlari(onay))
                QVERIFY2(l.satirAlanlari().indexOf(k.alan) >= 0, qPrintable(k.alan));
    }

    // The demo orders the other screens are shown with: what each list holds (read as that customer), the
    // header totals agreeing with the lines, the locked order's demo password "kilit1".
    void demoSiparisleri()
    {
        baglan(false);
        SiparisListeleri l(*m_b);
        const QList<std::tuple<QString, QString, QList<int>>> beklenen{
            {u"B0001"_s, u"H"_s, {1001, 1002, 1004}},
            {u"B0001"_s, u"E"_s, {1003}},
            {u"B0002"_s, u"H"_s, {1005}}};
        for (const auto &[cari, onay, siparisler] : beklenen) {
            TestOturumuAc(*m_tdb, *m_b, u'C', cari, 1);
            l.yukle(cari, onay);
            QCOMPARE(numaralar(l.siparisler()), siparisler);
            const QSqlRecord &a = l.satirAlanlari();
            const QSqlRecord &b = l.siparisAlanlari();
            for (const QList<QVariant> &s : l.siparisler()) {
                double toplam = 0;
                for (const QList<QVariant> &r : l.satirlar())
                    if (r[a.indexOf(u"siparis_no"_s)].toInt() == s[b.indexOf(u"siparis_no"_s)].toInt())
                        toplam += r[a.indexOf(u"kdvnettutar"_s)].toDouble();
                QVERIFY(toplam > 0);
                QVERIFY(qAbs(toplam - s[b.indexOf(u"genel_toplam"_s)].toDouble()) < 0.05);
            }
        }
        QCOMPARE(
            m_tdb
                ->adminDeger(u"SELECT concat(kilitli, kilit_kullanici, "
                             u"dbo.af_sifredogru(kilit_sifre, upper(md5('kilit1')))::text) FROM tb_siparis "
                             u"WHERE siparis_no = 1002"_s)
                .toString(),
            u"EMERKEZtrue"_s);
    }

    // Both tabs: names, captions of both levels (the last one with its trailing blank), the money format, the
    // memo's first line with the whole text as hint, the filter row, the menu.
    void sayfaKolonlari_data()
    {
        QTest::addColumn<int>("sekme");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("siparisBasliklari");
        QTest::addColumn<QStringList>("satirBasliklari");
        QTest::addColumn<QStringList>("ilkSiparis"); // the displayed cells of the first order
        QTest::newRow("onaylanmamış")
            << SiparisSayfasi::BekleyenSekmesi << u"tab_bekleyensiparistakibi"_s
            << u"Onaylanmamış Siparişler"_s
            << QStringList{u"Siparis No"_s, u"Tarih"_s, u"Genel Toplam"_s, u"Mesaj"_s}
            << QStringList{u"Stok Kodu"_s, u"Stok Adı"_s,  u"Üretici Kodu"_s,        u"Miktar"_s,
                           u"Net Fiyat"_s, u"Net Tutar"_s, u"Kdv Dahil Net Tutar "_s}
            << QStringList{u"9002"_s, u"05.03.2026"_s, u"1.481,40"_s, QString()};
        QTest::newRow("onaylanmış") << SiparisSayfasi::OnaylanmisSekmesi << u"tab_onaylanmissiparistakibi"_s
                                    << u"Onaylanmış Siparişler"_s
                                    << QStringList{u"Siparis No"_s,   u"Tarih"_s,   u"Entegre No"_s,
                                                   u"Onaylayan"_s,    u"Aktaran"_s, u"Aktarım Tarihi"_s,
                                                   u"Genel Toplam"_s, u"Mesaj"_s,   u"Yanıt"_s}
                                    << QStringList{u"Stok Kodu"_s, u"Stok Adı"_s,  u"Üretici Kodu"_s,
                                                   u"Kaydeden"_s,  u"Gönderen"_s,  u"Miktar"_s,
                                                   u"Net Fiyat"_s, u"Net Tutar"_s, u"Kdv Dahil Net Tutar "_s}
                                    << QStringList{u"9003"_s,         u"10.02.2026"_s, u"ERP-77"_s,
                                                   u"MERKEZ"_s,       u"AKTARICI"_s,   u"11.02.2026 09:30"_s,
                                                   u"1.234.567,89"_s, u"haftalık"_s,   u"sevk edildi"_s};
    }

    void sayfaKolonlari()
    {
        QFETCH(int, sekme);
        QFETCH(QString, ad);
        QFETCH(QString, baslik);
        QFETCH(QStringList, siparisBasliklari);
        QFETCH(QStringList, satirBasliklari);
        QFETCH(QStringList, ilkSiparis);
        baglan(false);
        SiparisSayfasi sayfa(*m_b, m_kullanici);
        sayfa.sekmeGoster(sekme);
        QCOMPARE(sayfa.sekmeler()->widget(sekme)->objectName(), ad);
        QCOMPARE(sayfa.sekmeler()->tabText(sekme), baslik);
        QCOMPARE(sayfa.etkinSekme(), sekme);
        QTableView *g = sayfa.siparisIzgarasi(sekme);
        QCOMPARE(basliklar(g->model()), siparisBasliklari);
        QCOMPARE(basliklar(sayfa.satirIzgarasi(sekme)->model()), satirBasliklari);
        QStringList ilk;
        for (int i = 0; i < g->model()->columnCount(); ++i)
            ilk << g->model()->index(0, i).data().toString();
        QCOMPARE(ilk, ilkSiparis);
        QCOMPARE(sayfa.suzgecKutusu(sekme)->placeholderText(), u"Veriyi Filtrelemek İçin Tıklayınız"_s);
        QCOMPARE(sayfa.ppSiparisler()->objectName(), u"ppSiparisler"_s);
        QCOMPARE(sayfa.mmOncekiSiparis()->objectName(), u"mmOncekiSiparis"_s);
        QCOMPARE(sayfa.mmOncekiSiparis()->text(), u"Sipariş içeriğini sepete ekle"_s);
    }

    // The lines follow the focused order (money in the grid's format); the filter row narrows the orders and
    // the lines go with the new focus; a memo shows its first line, hinting the whole.
    void satirlarOdagiIzler()
    {
        baglan(true);
        SiparisSayfasi sayfa(*m_b, m_kullanici);
        sayfa.show(); // showing the page reads the tab in front
        QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
        const int t = SiparisSayfasi::BekleyenSekmesi;
        QTableView *g = sayfa.siparisIzgarasi(t);
        QAbstractItemModel *satir = sayfa.satirIzgarasi(t)->model();
        QCOMPARE(sutun(g->model(), 0), (QStringList{u"9002"_s, u"9001"_s}));
        QCOMPARE(sayfa.odaktakiSiparisNo(), 9002);
        QCOMPARE(sutun(satir, 0), QStringList{u"TSS-3"_s});
        QCOMPARE(sutun(satir, 4), QStringList{u"1.234,50"_s});

        g->setCurrentIndex(g->model()->index(1, 0));
        QCOMPARE(sayfa.odaktakiSiparisNo(), 9001);
        QCOMPARE(sutun(satir, 0), (QStringList{u"TSS-1"_s, u"TSS-2"_s}));
        QCOMPARE(sutun(satir, 2), (QStringList{u"U-100"_s, u"U-200"_s}));
        QCOMPARE(sutun(satir, 6), (QStringList{u"240,00"_s, u"220,00"_s}));
        QCOMPARE(g->model()->index(1, 3).data().toString(), u"birinci satır"_s);
        QCOMPARE(g->model()->index(1, 3).data(Qt::ToolTipRole).toString(), u"birinci satır\nikinci satır"_s);

        sayfa.suzgecKutusu(t)->setText(u"1.481"_s);
        QCOMPARE(sutun(g->model(), 0), QStringList{u"9002"_s});
        QCOMPARE(sayfa.odaktakiSiparisNo(), 9002);
        QCOMPARE(sutun(satir, 0), QStringList{u"TSS-3"_s});
        sayfa.suzgecKutusu(t)->setText(u"yok böyle"_s);
        QCOMPARE(g->model()->rowCount(), 0);
        QCOMPARE(satir->rowCount(), 0);
        QCOMPARE(sayfa.odaktakiSiparisNo(), 0);
    }

    // A customer without orders: the order grid is empty and the lines read before stay as they were (none of
    // them shown); while nobody is logged in nothing is read at all.
    void siparissizMusteri()
    {
        baglan(false);
        SiparisSayfasi sayfa(*m_b, m_kullanici);
        const int t = SiparisSayfasi::BekleyenSekmesi;
        sayfa.sekmeGoster(t);
        QCOMPARE(sayfa.satirModeli(t)->tumSatirSayisi(), 3);

        musteri(u"TSTBOS"_s);
        sayfa.yenile();
        QCOMPARE(sayfa.siparisIzgarasi(t)->model()->rowCount(), 0);
        QCOMPARE(sayfa.satirModeli(t)->tumSatirSayisi(), 3);
        QCOMPARE(sayfa.satirIzgarasi(t)->model()->rowCount(), 0);
        QCOMPARE(sayfa.odaktakiSiparisNo(), 0);

        bool giris = false;
        sayfa.setGirisKontrolu([&giris] { return giris; });
        musteri(u"TSTBASKA"_s);
        sayfa.yenile();
        QCOMPARE(sayfa.siparisIzgarasi(t)->model()->rowCount(), 0);
        giris = true;
        sayfa.yenile();
        QCOMPARE(sutun(sayfa.siparisIzgarasi(t)->model(), 0), QStringList{u"9005"_s});

        // Re-ordering with no order asks, then runs and shows nothing.
        musteri(u"TSTBOS"_s);
        sayfa.yenile();
        m_yanit->varsayilanYanit = true;
        sayfa.mmOncekiSiparis()->trigger();
        QCOMPARE(m_yanit->sorular, QStringList{kSoru});
        QVERIFY(m_yanit->uyarilar.isEmpty());
    }

    // Re-ordering through the page's menu item: asked first; "Evet" copies every line as the user's own (the
    // existing TSS-1 line gains the quantity and passes to the user keeping its discount and note; TSS-2
    // comes in new), one line per stock; "Hayır" changes nothing.
    void yenidenSiparis_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("yanit");
        QTest::addColumn<QStringList>("beklenen");
        const QStringList once{u"TSS-1=3/E/P07/1/P07/5/eski not"_s, u"TSS-3=1/H//1/TSTSIP/0/"_s};
        for (bool odbc : {false, true}) {
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            QTest::newRow(s + "müşteri evet")
                << odbc << false << true
                << QStringList{u"TSS-1=5/H//2/TSTSIP/5/eski not"_s, u"TSS-2=4/H//2/TSTSIP/0/"_s, once[1]};
            QTest::newRow(s + "plasiyer evet")
                << odbc << true << true
                << QStringList{u"TSS-1=5/E/P01/1/P01/5/eski not"_s, u"TSS-2=4/E/P01/1/P01/0/"_s, once[1]};
            QTest::newRow(s + "hayır") << odbc << false << false << once;
        }
    }

    void yenidenSiparis()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, plasiyer);
        QFETCH(bool, yanit);
        QFETCH(QStringList, beklenen);
        if (plasiyer) {
            m_kullanici.Plasiyermi = u"E"_s;
            m_kullanici.PlasiyerKodu = u"P01"_s;
            m_kullanici.KullaniciKodu = u"P01"_s;
            m_kullanici.TerninalNo = 1;
            m_kullanici.KullaniciTipi = 1;
        }
        baglan(odbc);
        SiparisSayfasi sayfa(*m_b, m_kullanici);
        sayfa.sekmeGoster(SiparisSayfasi::BekleyenSekmesi);
        QTableView *g = sayfa.siparisIzgarasi(SiparisSayfasi::BekleyenSekmesi);
        g->setCurrentIndex(g->model()->index(1, 0)); // 9001
        m_yanit->yanitlar = {yanit};
        sayfa.mmOncekiSiparis()->trigger();
        QCOMPARE(m_yanit->sorular, QStringList{kSoru});
        QCOMPARE(sepet(), beklenen);
        if (yanit)
            QCOMPARE(m_yanit->uyarilar, (QList<KayitliYanitlayici::Uyari>{{kTamam, 0}}));
        else
            QVERIFY(m_yanit->uyarilar.isEmpty());
    }

    // Two lines of one stock in an order still make one basket line with both quantities.
    void ayniStokIkiSatir()
    {
        baglan(true);
        SiparisToSepet::ekle(*m_b, 9006, m_kullanici);
        QCOMPARE(sepet(), (QStringList{u"TSS-1=3/E/P07/1/P07/5/eski not"_s, u"TSS-2=3/H//2/TSTSIP/0/"_s,
                                       u"TSS-3=1/H//1/TSTSIP/0/"_s}));
    }

    // An order that no longer exists: the procedure's error reaches the page's error handler, no success
    // message is shown and the basket is untouched; called directly it throws.
    void yenidenSiparisHatasi()
    {
        baglan(false);
        m_tdb->execAdmin(
            u"INSERT INTO tb_siparis (siparis_no, cari_kodu, onaylanmis) VALUES (9010, 'TSTBOS', 'H');"_s);
        musteri(u"TSTBOS"_s);
        SiparisSayfasi sayfa(*m_b, m_kullanici);
        int hatalar = 0;
        sayfa.setHataIsleyici([&hatalar](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const VeritabaniHatasi &) {
                ++hatalar;
            }
        });
        sayfa.sekmeGoster(SiparisSayfasi::BekleyenSekmesi);
        QCOMPARE(sayfa.odaktakiSiparisNo(), 9010);
        m_tdb->execAdmin(u"DELETE FROM tb_siparis WHERE siparis_no = 9010;"_s);
        m_yanit->varsayilanYanit = true;
        sayfa.mmOncekiSiparis()->trigger();
        QCOMPARE(hatalar, 1);
        QVERIFY(m_yanit->uyarilar.isEmpty());

        const QStringList once = sepet();
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, SiparisToSepet::ekle(*m_b, 9999999, m_kullanici));
        QCOMPARE(sepet(), once);
    }
};

QTEST_MAIN(tst_liste)
#include "tst_liste.moc"
