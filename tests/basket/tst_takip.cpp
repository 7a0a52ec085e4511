// The watch list and the saved baskets against the reference database: which watched products
// are arrivals, the add window, moving ticked arrivals into the basket in one transaction, and
// keeping, listing, reordering, renaming and deleting saved baskets, each only for the customers
// the session reaches.
#include "basket/KayitliSepetler.h"
#include "basket/TakipListesi.h"
#include "basket/TfrmKayitliListeler.h"
#include "basket/TfrmTakipListesi.h"
#include "basket/TfrmTakipListesiEkle.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Products in every stock state of the main warehouse: in stock, critical, on the way, none; one
// sold in fives.
const QString kFikstur = uR"(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, br1_payda, br2_payda, satis_fiat1) VALUES
    ('TK-VAR', 'Var olan', 1, 1, 10), ('TK-KRT', 'Kritik', 1, 1, 10), ('TK-YOL', 'Yolda', 1, 1, 10),
    ('TK-YOK', 'Yok', 1, 1, 10), ('TK-BES', 'Beşli', 5, 1, 10), ('TK-GIDEN', 'Kalkacak', 1, 1, 10);
INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik, asgari_stok, yoldaki_mik) VALUES
    ('TK-VAR', 1, 10, 2, 0), ('TK-KRT', 1, 2, 5, 0), ('TK-YOL', 1, 0, 0, 5), ('TK-BES', 1, 50, 0, 0);
)"_s;
} // namespace

class TestTakip : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    struct Ortam
    {
        TProperties ayarlar;
        TDataListeModul modul;
        TOturum oturum{ayarlar, modul};
        KayitliYanitlayici yanit;
    };
    std::unique_ptr<Ortam> ortam(bool odbc = false)
    {
        auto o = std::make_unique<Ortam>();
        o->modul.SirketBaglan(TestBaglantiAyarlari(*m_tdb, odbc, u"B0003.t1.v1.0.0.1"_s));
        TProgramUser &k = o->oturum.kullanici();
        k.CariKodu = u"B0003"_s;
        k.KullaniciKodu = u"B0003"_s;
        k.Plasiyermi = u"H"_s;
        k.TerninalNo = 1;
        o->oturum.GirisBasarili = true;
        TestOturumuAc(*m_tdb, o->modul.dbSirket(), u'C', u"B0003"_s);
        return o;
    }
    // "stock=quantity" of a table's lines of B0003 in stock order, read as the superuser.
    QString satirlar(const QString &tablo)
    {
        return m_tdb
            ->adminDeger(u"SELECT coalesce(string_agg(stok_kodu || '=' || miktar::float8, ' ' ORDER BY "
                         u"stok_kodu), '') "
                         "FROM "_s +
                         tablo + u" WHERE cari_kodu = 'B0003'"_s)
            .toString();
    }
    void izle(const QString &degerler)
    {
        m_tdb->execAdmin(u"INSERT INTO tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar, onay) VALUES "_s +
                         degerler);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    void init()
    {
        m_tdb->execAdmin(u"DELETE FROM tb_sepet WHERE cari_kodu IN ('B0003', 'B0005');"
                         "DELETE FROM tb_stoktakiplistesi WHERE cari_kodu IN ('B0003', 'B0005');"
                         "DELETE FROM tb_kayitlisepet WHERE cari_kodu IN ('B0003', 'B0005');"
                         "DROP TRIGGER IF EXISTS tr_test_sepet ON tb_sepet;"_s);
    }

    // Only products in stock or critical again are arrivals; another customer's lines are never
    // offered.
    void gelenler()
    {
        izle(u"('B0003', 'TK-VAR', 3, 0), ('B0003', 'TK-KRT', 2, 0), ('B0003', 'TK-YOL', 1, 0), "
             "('B0003', 'TK-YOK', 1, 0), ('B0005', 'TK-VAR', 9, 0)"_s);
        auto o = ortam();
        QStringList kodlar;
        for (const QVariantMap &s : TakipListesi::Gelenler(o->modul.dbSirket(), u"B0003"_s))
            kodlar << s.value(u"stok_kodu"_s).toString() + u' ' + s.value(u"stok_durum"_s).toString();
        QCOMPARE(kodlar, (QStringList{u"TK-VAR 1VAR"_s, u"TK-KRT 2KRT"_s}));
        QVERIFY(TakipListesi::Gelenler(o->modul.dbSirket(), u"B0005"_s).isEmpty());
        // The order page's list shows every watched product of the customer, arrived or not.
        QCOMPARE(TakipListesi::Liste(o->modul.dbSirket(), u"B0003"_s).size(), 4);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, TakipListesi::Liste(o->modul.dbSirket(), u"B0005"_s));
    }

    // The add window: a quantity puts the product on the list once; again is refused with the
    // message; 0 saves nothing; a product unknown to the catalogue is refused by the database.
    void ekle_data()
    {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<int>("miktar");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("mesajlar");
        QTest::newRow("yeni") << u"TK-YOK"_s << 7 << u"TK-YOK=7"_s << QStringList{};
        QTest::newRow("ikinci kez") << u"TK-YOL"_s << 4 << u"TK-YOL=1"_s
                                    << QStringList{u"Daha önce Takip listesine eklemişsiniz."_s};
        QTest::newRow("sifir") << u"TK-YOK"_s << 0 << QString() << QStringList{};
    }
    void ekle()
    {
        QFETCH(QString, stok);
        QFETCH(int, miktar);
        QFETCH(QString, liste);
        QFETCH(QStringList, mesajlar);
        if (stok == u"TK-YOL"_s)
            izle(u"('B0003', 'TK-YOL', 1, 0)"_s);
        auto o = ortam();
        o->yanit.modalIsleyici = [miktar](QDialog *p) {
            auto *w = qobject_cast<TfrmTakipListesiEkle *>(p);
            w->numMiktar()->setValue(miktar);
            w->btnSepeteEkle()->click();
            return p->result();
        };
        TfrmTakipListesiEkle::Goster(o->modul.dbSirket(), o->oturum.kullanici(), stok, u"Ad"_s, nullptr);
        QCOMPARE(satirlar(u"tb_stoktakiplistesi"_s), liste);
        QStringList metinler;
        for (const auto &u : o->yanit.uyarilar)
            metinler << u.metin;
        QCOMPARE(metinler, mesajlar);
        QVERIFY_THROWS_EXCEPTION(
            VeritabaniHatasi,
            TakipListesi::Ekle(o->modul.dbSirket(), o->oturum.kullanici(), u"TK-HIC-YOK"_s, 1));
    }

    // Ticking two of three arrivals in the window moves those two with their (changed) quantities
    // and leaves the third; a product already in the basket gains the quantity on its line. Both
    // drivers.
    void tasima_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }
    void tasima()
    {
        QFETCH(bool, odbc);
        izle(u"('B0003', 'TK-VAR', 3, 0), ('B0003', 'TK-KRT', 2, 0), ('B0003', 'TK-BES', 4, 0)"_s);
        m_tdb->execAdmin(
            u"INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
            "terminal_no, kayit_id, sp_not) VALUES ('B0003', 'TK-VAR', 4, 'H', '', 1, 'B0003', 'Raf')"_s);
        auto o = ortam(odbc);
        TfrmTakipListesi pencere(o->modul.dbSirket(), o->oturum.kullanici());
        QCOMPARE(pencere.yukle(), 3);
        QTableWidget *g = pencere.izgara();
        QCOMPARE(g->objectName(), u"view_bakiye_takip"_s);
        // Nothing ticked: the message, nothing moves.
        QVERIFY(!pencere.sepeteEkle());
        QCOMPARE(o->yanit.sonUyari(), u"Sepete ekleme istediğiniz satırları Onaylamalısınız..."_s);
        for (int r = 0; r < g->rowCount(); ++r) {
            if (g->item(r, 0)->text() != u"TK-KRT"_s)
                g->item(r, 6)->setCheckState(Qt::Checked);
            // A changed quantity is the one moved; 0 is not taken.
            if (g->item(r, 0)->text() == u"TK-BES"_s) {
                g->item(r, 4)->setData(Qt::EditRole, 0.0);
                QCOMPARE(g->item(r, 4)->data(Qt::EditRole).toDouble(), 4.0);
                g->item(r, 4)->setData(Qt::EditRole, 6.0);
                auto *cizici = qobject_cast<QStyledItemDelegate *>(g->itemDelegateForColumn(4));
                QVERIFY(cizici);
                QCOMPARE(cizici->displayText(g->item(r, 4)->data(Qt::DisplayRole), QLocale()), u"6,00"_s);
            }
        }
        // The tick is on the line as soon as it is made.
        QCOMPARE(m_tdb
                     ->adminDeger(
                         u"SELECT count(*) FROM tb_stoktakiplistesi WHERE cari_kodu = 'B0003' AND onay = 1"_s)
                     .toInt(),
                 2);
        QVERIFY(pencere.sepeteEkle());
        QCOMPARE(o->yanit.sonUyari(), u"Takip listesindeki ürünler sepete eklendi..."_s);
        QCOMPARE(satirlar(u"tb_sepet"_s), u"TK-BES=6 TK-VAR=7"_s);
        QCOMPARE(satirlar(u"tb_stoktakiplistesi"_s), u"TK-KRT=2"_s);
        // The line that gained keeps its note; the moved line is the customer's own.
        QCOMPARE(
            m_tdb
                ->adminDeger(u"SELECT sp_not || '/' || kayit_id FROM tb_sepet WHERE cari_kodu = 'B0003' AND "
                             "stok_kodu = 'TK-VAR'"_s)
                .toString(),
            u"Raf/B0003"_s);
    }

    // A failure while the lines move (here the basket refuses the second product) leaves every
    // line where it was: on the watch list, ticked, and the basket as before.
    void yaridaHata()
    {
        izle(u"('B0003', 'TK-VAR', 3, 1), ('B0003', 'TK-KRT', 2, 1)"_s);
        m_tdb->execAdmin(uR"(
CREATE OR REPLACE FUNCTION public.test_sepet_reddet() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.stok_kodu = 'TK-KRT' THEN RAISE EXCEPTION 'test: sepet yazılamadı'; END IF;
    RETURN NEW;
END $$;
CREATE TRIGGER tr_test_sepet BEFORE INSERT ON tb_sepet FOR EACH ROW EXECUTE FUNCTION public.test_sepet_reddet();
)"_s);
        auto o = ortam();
        TfrmTakipListesi pencere(o->modul.dbSirket(), o->oturum.kullanici());
        QCOMPARE(pencere.yukle(), 2);
        QVERIFY(!pencere.sepeteEkle());
        QCOMPARE(o->yanit.uyarilar.last().tur, 2);
        QCOMPARE(satirlar(u"tb_sepet"_s), QString());
        QCOMPARE(satirlar(u"tb_stoktakiplistesi"_s), u"TK-KRT=2 TK-VAR=3"_s);
        QCOMPARE(pencere.izgara()->rowCount(), 2);
        m_tdb->execAdmin(
            u"DROP TRIGGER tr_test_sepet ON tb_sepet; DROP FUNCTION public.test_sepet_reddet();"_s);
    }

    // The marked lines of the basket are kept under a name with their notes; the name is the
    // customer's once (another list of that name is replaced only when asked); the list shows
    // with its number of lines.
    void listeyeKaydet()
    {
        m_tdb->execAdmin(
            u"INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
            "kayit_id, sp_not, sp_onay) VALUES "
            "('B0003', 'TK-VAR', 2, 'H', '', 1, 'B0003', 'Acil', 1), "
            "('B0003', 'TK-KRT', 3, 'H', '', 1, 'B0003', '', 1), "
            "('B0003', 'TK-YOL', 1, 'H', '', 1, 'B0003', '', 0)"_s);
        auto o = ortam();
        Baglanti &db = o->modul.dbSirket();
        QCOMPARE(KayitliSepetler::Kaydet(db, o->oturum.kullanici(), u" Aylık "_s, true), 2);
        QVERIFY_THROWS_EXCEPTION(KayitliSepetler::AdKullaniliyor,
                                 KayitliSepetler::Kaydet(db, o->oturum.kullanici(), u"aylık"_s, true));
        const auto listeler = KayitliSepetler::Listeler(db, u"B0003"_s);
        QCOMPARE(listeler.size(), 1);
        QCOMPARE(listeler[0].ad, u"Aylık"_s);
        QCOMPARE(listeler[0].satirSayisi, 2);
        QStringList okunan;
        for (const auto &s : KayitliSepetler::Satirlari(db, listeler[0].id))
            okunan << s.stokKodu + u'=' + QString::number(s.miktar) + u'/' + s.spNot;
        QCOMPARE(okunan, (QStringList{u"TK-VAR=2/Acil"_s, u"TK-KRT=3/"_s}));
        // Replacing it when asked, through the window's path: the question, then the lines.
        m_tdb->execAdmin(u"UPDATE tb_sepet SET sp_onay = 1 WHERE cari_kodu = 'B0003'"_s);
        o->yanit.yanitlar = {true};
        o->yanit.modalIsleyici = [](QDialog *p) {
            qobject_cast<QInputDialog *>(p)->setTextValue(u"AYLIK"_s);
            return int(QDialog::Accepted);
        };
        QVERIFY(TfrmKayitliListeler::ListeyeKaydet(o->oturum, true, nullptr));
        QCOMPARE(KayitliSepetler::Listeler(db, u"B0003"_s).value(0).satirSayisi, 3);
        QCOMPARE(o->yanit.sonUyari(), u"\"AYLIK\" listesine 3 satır kaydedildi."_s);
    }

    // A list into a basket that holds one of its products already: that line takes the list's
    // quantity ("Güncellendi"), the others are added with their notes; a product dropped since and
    // one below its minimum are reported as refused, never skipped.
    void sepeteEkle()
    {
        m_tdb->execAdmin(uR"(
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id)
VALUES ('B0003', 'TK-VAR', 9, 'H', '', 1, 'B0003');
INSERT INTO tb_kayitlisepet (liste_id, cari_kodu, liste_adi) VALUES (9001, 'B0003', 'Eski');
INSERT INTO tb_kayitlisepetsatir (liste_id, sira, stok_kodu, miktar, sp_not) VALUES
    (9001, 1, 'TK-VAR', 2, ''), (9001, 2, 'TK-KRT', 3, 'Not'), (9001, 3, 'TK-GIDEN', 1, ''),
    (9001, 4, 'TK-BES', 3, '');
DELETE FROM tb_stoksabit WHERE stok_kodu = 'TK-GIDEN';
)"_s);
        auto o = ortam();
        TfrmKayitliListeler pencere(o->oturum);
        pencere.yukle();
        QCOMPARE(pencere.listeIzgarasi()->rowCount(), 1);
        QCOMPARE(pencere.satirIzgarasi()->item(2, 2)->text(), u"(ürün artık bulunmuyor)"_s);
        // Enter on the list puts it into the basket.
        QTest::keyClick(pencere.listeIzgarasi(), Qt::Key_Return);
        QStringList rapor;
        QTableWidget *r = pencere.raporIzgarasi();
        for (int i = 0; i < r->rowCount(); ++i)
            rapor << r->item(i, 1)->text() + u' ' + r->item(i, 4)->text() + u' ' + r->item(i, 5)->text();
        QCOMPARE(
            rapor,
            (QStringList{u"TK-VAR Güncellendi "_s, u"TK-KRT Eklendi "_s,
                         u"TK-GIDEN Reddedildi Ürün artık bulunmuyor"_s,
                         u"TK-BES Reddedildi Sipariş miktarı minimum adedin katları olmak zorunda (5)"_s}));
        QVERIFY(pencere.degistiMi());
        QCOMPARE(satirlar(u"tb_sepet"_s), u"TK-KRT=3 TK-VAR=2"_s);
        QCOMPARE(m_tdb
                     ->adminDeger(
                         u"SELECT sp_not FROM tb_sepet WHERE cari_kodu = 'B0003' AND stok_kodu = 'TK-KRT'"_s)
                     .toString(),
                 u"Not"_s);
    }

    // Renaming and deleting; a name in use is refused.
    void adDegistirSil()
    {
        m_tdb->execAdmin(u"INSERT INTO tb_kayitlisepet (liste_id, cari_kodu, liste_adi) VALUES "
                         "(9101, 'B0003', 'Bir'), (9102, 'B0003', 'İki')"_s);
        auto o = ortam();
        Baglanti &db = o->modul.dbSirket();
        QVERIFY(KayitliSepetler::AdDegistir(db, 9101, u"Üç"_s));
        QVERIFY_THROWS_EXCEPTION(KayitliSepetler::AdKullaniliyor,
                                 KayitliSepetler::AdDegistir(db, 9101, u"İki"_s));
        QVERIFY(KayitliSepetler::Sil(db, 9102));
        const auto l = KayitliSepetler::Listeler(db, u"B0003"_s);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].ad, u"Üç"_s);
    }

    // Another customer's lists are none to this customer: not listed, no lines, not renamed or
    // deleted; neither his watch lines.
    void baskaCari()
    {
        m_tdb->execAdmin(
            u"INSERT INTO tb_kayitlisepet (liste_id, cari_kodu, liste_adi) VALUES (9201, 'B0005', 'Onun');"
            "INSERT INTO tb_kayitlisepetsatir (liste_id, sira, stok_kodu, miktar) VALUES (9201, 1, 'TK-VAR', "
            "1);"
            "INSERT INTO tb_stoktakiplistesi (inckeyno, cari_kodu, stok_kodu, miktar) "
            "VALUES (9201, 'B0005', 'TK-VAR', 1)"_s);
        auto o = ortam();
        Baglanti &db = o->modul.dbSirket();
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, KayitliSepetler::Listeler(db, u"B0005"_s));
        QVERIFY(KayitliSepetler::Satirlari(db, 9201).isEmpty());
        QVERIFY(!KayitliSepetler::AdDegistir(db, 9201, u"Benim"_s));
        QVERIFY(!KayitliSepetler::Sil(db, 9201));
        TakipListesi::Sil(db, 9201);
        QCOMPARE(m_tdb->adminDeger(u"SELECT count(*) FROM tb_kayitlisepet WHERE liste_id = 9201"_s).toInt(),
                 1);
        QCOMPARE(
            m_tdb->adminDeger(u"SELECT count(*) FROM tb_stoktakiplistesi WHERE inckeyno = 9201"_s).toInt(),
            1);
        // Head office reaches that customer and sees both.
        TDataListeModul modul;
        modul.SirketBaglan(TestBaglantiAyarlari(*m_tdb, false, u"MERKEZ.t1.v1.0.0.1"_s));
        TestOturumuAc(*m_tdb, modul.dbSirket(), u'M', u"MERKEZ"_s);
        QCOMPARE(KayitliSepetler::Listeler(modul.dbSirket(), u"B0005"_s).size(), 1);
        bool var = false;
        for (const QVariantMap &s : TakipListesi::Tum(modul.dbSirket(), {}))
            var |= s.value(u"cari_kod"_s).toString() == u"B0005"_s && s.value(u"stok_kodu"_s) == u"TK-VAR"_s;
        QVERIFY(var);
    }
};

QTEST_MAIN(TestTakip)
#include "tst_takip.moc"
