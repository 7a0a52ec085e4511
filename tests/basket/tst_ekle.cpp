// Adding to the basket against the reference database: the window's write through the atomic
// upsert, a line deleted meanwhile, two terminals at once, the stops before the window, and the
// order balance taken back into the basket.
#include "basket/SiparisEkle.h"
#include "basket/SiparisEkleYazici.h"
#include "basket/TStokBilgi.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/BaglantiAyarlari.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "shared/IzgaraSimgeleri.h"
#include "shared/SonucIzgarasi.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QTest>
#include <QUuid>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
// The company database's stock look-ups, replaced in the test's own copy by look-ups over a
// fixture table, so each case controls the prices, quantities, limits and warnings it needs. The
// products are in the catalogue too, with the same discount limit: the basket's procedures check
// the stock and the limit there.
const QString kFikstur = uR"(
DROP FUNCTION IF EXISTS ap_stokbilgigetir(text, text);
DROP FUNCTION IF EXISTS ap_bekleyensiparismiktar(text, text);
CREATE TABLE tst_stokbilgi (stok_kodu text PRIMARY KEY, stok_adi text, liste_fiat float8, netmaliyet float8,
    kdvnetmaliyet float8, stok_durum text, stok_durum1 text, stok_durum2 text, tstokdurum int, br1_payda int,
    img int, br2_payda int, olcu_br1 text, kisit int, uyari text, bekleyen float8);
INSERT INTO tst_stokbilgi VALUES
    ('EKLE-01', 'Fren balatası', 100, 80, 96, '1VAR', '5YOK', '2KRT', 0, 1, 0, 1, 'ADET', 10, '', 0),
    ('EKLE-05', 'Buji', 10, 8, 9.6, '1VAR', '1VAR', '1VAR', 1, 5, 0, 1, 'ADET', 0, '', 0),
    ('EKLE-12', 'Filtre', 10, 8, 9.6, '5YOK', '1VAR', '1VAR', 0, 1, 0, 12, 'ADET', 0, '', 0),
    ('EKLE-00', 'Fiyatsız', 0, 0, 0, '1VAR', '1VAR', '1VAR', 0, 1, 0, 1, 'ADET', 0, '', 0),
    ('EKLE-UY', 'Uyarılı', 10, 8, 9.6, '1VAR', '1VAR', '1VAR', 0, 1, 0, 1, 'ADET', 0, 'Emin misiniz?', 3),
    ('EKLE-MK', 'Mal kabulde', 10, 8, 9.6, '3MAL', '3ARA', '4SU', 1, 1, 0, 1, 'ADET', 0, '', 0);
CREATE FUNCTION ap_stokbilgigetir(stok text, cari text) RETURNS TABLE (STOK_ADI text, LISTE_FIAT float8,
    NETMALIYET float8, KDVNETMALIYET float8, STOK_DURUM text, STOK_DURUM1 text, STOK_DURUM2 text,
    TSTOKDURUM int, BR1_PAYDA int, IMG int, BR2_PAYDA int, OLCU_BR1 text, KISIT int, UYARI text)
LANGUAGE sql AS $$ SELECT stok_adi, liste_fiat, netmaliyet, kdvnetmaliyet, stok_durum, stok_durum1, stok_durum2,
    tstokdurum, br1_payda, img, br2_payda, olcu_br1, kisit, uyari FROM tst_stokbilgi WHERE stok_kodu = stok $$;
CREATE FUNCTION ap_bekleyensiparismiktar(stok text, cari text) RETURNS TABLE (miktar float8)
LANGUAGE sql AS $$ SELECT bekleyen FROM tst_stokbilgi WHERE stok_kodu = stok $$;
GRANT SELECT ON tst_stokbilgi TO PUBLIC;
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, iskonto_kisit) SELECT stok_kodu, stok_adi, kisit FROM tst_stokbilgi;
)"_s;

const QString kCari = u"B0003"_s;
} // namespace

class TestEkle : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    BaglantiAyarlari ayarlar(bool odbc) const
    {
        BaglantiAyarlari a = TestBaglantiAyarlari(*m_tdb, odbc, u"SNCCARI.t1.v1.0.0.1"_s);
        return a;
    }

    // What is stored, read on the admin connection (the lock waits of every backend among it).
    QVariant deger(const QString &sql) { return m_tdb->adminDeger(sql); }

    // A session token of the customer on another terminal, for a connection opened in another
    // thread (which binds itself with it, as the program's loaders do).
    QString baskaTerminalAnahtari(int terminal)
    {
        QSqlDatabase db = m_tdb->openPsql(u"ekle_anahtar"_s);
        const QString anahtar = m_tdb->kimlikVer(db, u'C', kCari, terminal);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"ekle_anahtar"_s);
        return anahtar;
    }

    // A customer session (or his representative P01's) of its own on the company database.
    struct Ortam
    {
        TProperties ayarlar;
        TDataListeModul modul;
        TOturum oturum{ayarlar, modul};
        TStokBilgi bilgi;
        KayitliYanitlayici yanit;
    };
    std::unique_ptr<Ortam> ortam(bool odbc, bool plasiyer = false)
    {
        auto o = std::make_unique<Ortam>();
        o->modul.SirketBaglan(ayarlar(odbc));
        TProgramUser &k = o->oturum.kullanici();
        k.CariKodu = kCari;
        k.KullaniciKodu = kCari;
        k.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
        k.PlasiyerKodu = plasiyer ? u"P01"_s : QString();
        k.TerninalNo = 1;
        k.CepIsk = plasiyer;
        k.CepIskKisit = plasiyer;
        TestOturumuAc(*m_tdb, o->modul.dbSirket(), plasiyer ? u'P' : u'C', plasiyer ? k.PlasiyerKodu : kCari);
        return o;
    }

    // Sets the quantity and presses the OK button of the window; the window's result.
    static int miktarGir(QDialog *d, int miktar)
    {
        d->findChild<QSpinBox *>(u"numMiktar"_s)->setValue(miktar);
        d->findChild<QPushButton *>(u"btnEkle"_s)->click();
        return d->result();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    void init() { m_tdb->execAdmin(u"DELETE FROM tb_sepet WHERE cari_kodu = 'B0003'"_s); }

    void surucu_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    // A new line: the box is proposed for 6 of 12 and "Evet" writes 12 with the customer's mark.
    void yeniSatirKoliyeTamamlanir_data() { surucu_data(); }
    void yeniSatirKoliyeTamamlanir()
    {
        QFETCH(bool, odbc);
        auto o = ortam(odbc);
        o->yanit.yanitlar = {true};
        o->yanit.modalIsleyici = [](QDialog *d) { return miktarGir(d, 6); };
        QVERIFY(SiparisEkle(o->oturum, o->bilgi, u"EKLE-12"_s, u"liste"_s));
        QCOMPARE(o->yanit.sorular, QStringList{u"Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz.."_s});
        QCOMPARE(deger(u"SELECT miktar || '/' || kayit_id || '/' || plasiyermi FROM tb_sepet "
                       "WHERE cari_kodu = 'B0003' AND stok_kodu = 'EKLE-12'"_s)
                     .toString(),
                 u"12/B0003/H"_s);
    }

    // A quantity that is no multiple of the minimum keeps the window open and writes nothing;
    // the corrected quantity is written.
    void katOlmayanMiktarReddedilir()
    {
        auto o = ortam(false);
        bool reddedildi = false;
        o->yanit.modalIsleyici = [&](QDialog *d) {
            reddedildi = miktarGir(d, 12) != QDialog::Accepted &&
                         deger(u"SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0003'"_s).toInt() == 0;
            return miktarGir(d, 10);
        };
        QVERIFY(SiparisEkle(o->oturum, o->bilgi, u"EKLE-05"_s, u"liste"_s));
        QVERIFY(reddedildi);
        QCOMPARE(o->yanit.uyarilar.first().metin, u"Sipariş miktarı minimum adedin katları olmak zorunda"_s);
        QCOMPARE(deger(u"SELECT miktar FROM tb_sepet WHERE cari_kodu = 'B0003'"_s).toDouble(), 10.0);
    }

    // A representative with the limit may not pass the stock's 10 %.
    void iskontoSiniri()
    {
        auto o = ortam(false, true);
        o->yanit.modalIsleyici = [](QDialog *d) {
            d->findChild<QDoubleSpinBox *>(u"numCepIsk"_s)->setValue(12);
            return miktarGir(d, 3);
        };
        QVERIFY(!SiparisEkle(o->oturum, o->bilgi, u"EKLE-01"_s, u"liste"_s));
        QCOMPARE(o->yanit.sonUyari(), u"En Fazla Yapabileceğiniz iskonto 10 dır."_s);
        QCOMPARE(deger(u"SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0003'"_s).toInt(), 0);
    }

    // Another user's line is announced from the list and edited; deleted by another connection
    // while the window is open, it is inserted again with the user's quantity, never lost.
    void silinenSatirYenidenEklenir_data() { surucu_data(); }
    void silinenSatirYenidenEklenir()
    {
        QFETCH(bool, odbc);
        m_tdb->execAdmin(
            u"INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, kayit_id) "
            "VALUES ('B0003', 'EKLE-01', 4, 'E', 'P01', 'P01')"_s);
        auto o = ortam(odbc);
        QString baslik;
        o->yanit.modalIsleyici = [&](QDialog *d) {
            baslik = d->findChild<QLabel *>(u"lblBaslik"_s)->text();
            m_tdb->execAdmin(u"DELETE FROM tb_sepet WHERE cari_kodu = 'B0003'"_s);
            return miktarGir(d, 8);
        };
        QVERIFY(SiparisEkle(o->oturum, o->bilgi, u"EKLE-01"_s, u"liste"_s));
        QCOMPARE(o->yanit.uyarilar.first().metin,
                 u"Bu ürün P01 kullanıcı tarafından 4 adet eklenmiş değiştirmek üzeresiniz.."_s);
        QCOMPARE(baslik, u"Siparişi Güncelle"_s);
        QCOMPARE(deger(u"SELECT count(*) || '/' || max(miktar) || '/' || max(kayit_id) FROM tb_sepet "
                       "WHERE cari_kodu = 'B0003'"_s)
                     .toString(),
                 u"1/8/B0003"_s);
    }

    // The window follows the result grid's visible columns; a representative with the discount
    // permission gets the discount and price boxes, kept in step with each other.
    void pencereDuzeni()
    {
        auto o = ortam(false, true);
        SonucIzgarasi izgara;
        izgara.setKolonGorunur(u"grdAramaViewListeFiyati"_s, false);
        izgara.setKolonGorunur(u"grdAramaViewNetMaliyet"_s, true);
        QStringList gorulen;
        o->yanit.modalIsleyici = [&](QDialog *d) {
            for (const auto *ad : {"numListeFiat", "numNetFiat", "numCepIsk", "numFiyat", "edtNot"})
                if (!d->findChild<QWidget *>(QString::fromLatin1(ad))->isHidden())
                    gorulen << QString::fromLatin1(ad);
            gorulen << d->findChild<QLabel *>(u"lblStokKodu"_s)->text();
            auto *fiyat = d->findChild<QDoubleSpinBox *>(u"numFiyat"_s);
            fiyat->setValue(72);
            Q_EMIT fiyat->editingFinished();
            return miktarGir(d, 2);
        };
        QVERIFY(SiparisEkle(o->oturum, o->bilgi, u"EKLE-01"_s, u"liste"_s, nullptr, &izgara));
        QCOMPARE(gorulen, (QStringList{u"numNetFiat"_s, u"numCepIsk"_s, u"numFiyat"_s, u"edtNot"_s,
                                       u"Stok Kodu  : (10)"_s}));
        QCOMPARE(
            deger(u"SELECT cep_isk || '/' || kayit_id FROM tb_sepet WHERE cari_kodu = 'B0003'"_s).toString(),
            u"10/P01"_s);
    }

    // The status boxes list every code with its text and the grids' own picture ("3MAL" the
    // picture alone), the factory box "1" with its picture and "0"; each shows the stock's value.
    void durumKutulari_data()
    {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QStringList>("durumlar"); // cmbDurum, cmbDurum1, cmbDurum2
        QTest::addColumn<QString>("fabrika");
        QTest::newRow("in stock, none, critical; no factory stock")
            << u"EKLE-01"_s << QStringList{u"1VAR"_s, u"5YOK"_s, u"2KRT"_s} << u"0"_s;
        QTest::newRow("in stock everywhere; factory stock")
            << u"EKLE-05"_s << QStringList{u"1VAR"_s, u"1VAR"_s, u"1VAR"_s} << u"1"_s;
        QTest::newRow("goods receipt, call, on order")
            << u"EKLE-MK"_s << QStringList{u"3MAL"_s, u"3ARA"_s, u"4SU"_s} << u"1"_s;
    }

    void durumKutulari()
    {
        QFETCH(QString, stok);
        QFETCH(QStringList, durumlar);
        QFETCH(QString, fabrika);
        const QList<std::pair<QString, QString>> kodlar = {
            {u"1VAR"_s, u"Var"_s},        {u"5YOK"_s, u"Yok"_s},
            {u"2KRT"_s, u"Kritik"_s},     {u"3YOL"_s, u"Tedarik Sürecinde"_s},
            {u"4SU"_s, u"Sipariş İle"_s}, {u"3ARA"_s, u"Arayınız.."_s},
            {u"3MAL"_s, QString()},
        };
        auto o = ortam(false);
        QStringList secilen;
        QString fabrikaSecilen;
        bool tamam = false;
        const auto denetle = [&](QDialog *d) {
            for (const char *ad : {"cmbDurum", "cmbDurum1", "cmbDurum2"}) {
                auto *c = d->findChild<QComboBox *>(QString::fromLatin1(ad));
                QVERIFY(c);
                QCOMPARE(c->count(), kodlar.size());
                for (int i = 0; i < c->count(); ++i) {
                    QCOMPARE(c->itemData(i).toString(), kodlar[i].first);
                    QCOMPARE(c->itemText(i), kodlar[i].second);
                    const QIcon izgarada =
                        IzgaraSimgeleri::simge(HucreTuru::StokDurumu, kodlar[i].first, false);
                    QVERIFY(!izgarada.isNull());
                    QCOMPARE(c->itemIcon(i).cacheKey(), izgarada.cacheKey());
                }
                secilen << c->currentData().toString();
            }
            auto *f = d->findChild<QComboBox *>(u"cmbDurumFabrika"_s);
            QVERIFY(f);
            QCOMPARE(f->count(), 2);
            QCOMPARE(f->itemData(0).toString(), u"1"_s);
            QCOMPARE(f->itemIcon(0).cacheKey(),
                     IzgaraSimgeleri::simge(HucreTuru::FabrikaStok, u"1"_s, false).cacheKey());
            QCOMPARE(f->itemData(1).toString(), u"0"_s);
            QVERIFY(f->itemIcon(1).isNull());
            fabrikaSecilen = f->currentData().toString();
            tamam = true;
        };
        o->yanit.modalIsleyici = [&](QDialog *d) {
            denetle(d);
            d->reject();
            return d->result();
        };
        QVERIFY(!SiparisEkle(o->oturum, o->bilgi, stok, u"liste"_s));
        QVERIFY(tamam);
        QCOMPARE(secilen, durumlar);
        QCOMPARE(fabrikaSecilen, fabrika);
    }

    // Two terminals write the same stock at once: the second waits for the first and updates
    // its line.
    void eszamanliEklemeTekSatir()
    {
        auto a = ortam(false);
        a->modul.dbSirket().islemBaslat();
        QVERIFY(SiparisEkleYazici::SepeteYaz(a->modul.dbSirket(), a->oturum.kullanici(),
                                             {u"EKLE-05"_s, 5, 0, {}, 0})
                    .yeni);

        SiparisEkleYazici::YazimSonucu ikinci;
        QString hata;
        BaglantiAyarlari ikinciAyarlar = ayarlar(false);
        ikinciAyarlar.oturumAnahtari = baskaTerminalAnahtari(2);
        std::thread t([&] {
            try {
                Baglanti b(u"ekle_b_"_s + QUuid::createUuid().toString(QUuid::Id128));
                b.ayarla(ikinciAyarlar);
                b.ac();
                TProgramUser k = a->oturum.kullanici();
                k.TerninalNo = 2;
                ikinci = SiparisEkleYazici::SepeteYaz(b, k, {u"EKLE-05"_s, 7, 0, {}, 0});
            } catch (const std::exception &e) {
                hata = QString::fromUtf8(e.what());
            }
        });
        bool acik = true;
        const auto bitir = qScopeGuard([&] {
            if (acik)
                a->modul.dbSirket().islemOnayla();
            if (t.joinable())
                t.join();
        });
        QTRY_COMPARE(deger(u"SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                           "AND datname = current_database()"_s)
                         .toInt(),
                     1);
        a->modul.dbSirket().islemOnayla();
        acik = false;
        t.join();
        QCOMPARE(hata, QString());
        QVERIFY(!ikinci.yeni);
        QCOMPARE(deger(u"SELECT count(*) || '/' || max(miktar) || '/' || max(terminal_no) FROM tb_sepet "
                       "WHERE cari_kodu = 'B0003'"_s)
                     .toString(),
                 u"1/7/2"_s);
    }

    // What stops an addition before the window: a list price of 0, "Hayır" to the stock's own
    // warning, "Hayır" to the open-order question.
    void pencereAcilmadanDurur()
    {
        auto o = ortam(false);
        QVERIFY(!SiparisEkle(o->oturum, o->bilgi, u"EKLE-00"_s, u"liste"_s));
        QCOMPARE(o->yanit.sonUyari(),
                 u"Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."_s);
        o->yanit.yanitlar = {false};
        QVERIFY(!SiparisEkle(o->oturum, o->bilgi, u"EKLE-UY"_s, u"liste"_s));
        o->ayarlar.SiparisUyarisi = true;
        o->yanit.yanitlar = {true, false};
        QVERIFY(!SiparisEkle(o->oturum, o->bilgi, u"EKLE-UY"_s, u"liste"_s));
        QCOMPARE(
            o->yanit.sorular,
            (QStringList{u"Emin misiniz?"_s, u"Emin misiniz?"_s,
                         u"Bu stok daha önce sipariş geçilmiş ve bakiyede 3 adet bulunmakta. Tekrar sipariş "
                         "geçmek istiyormusunuz..."_s}));
        QVERIFY(o->yanit.modallar.isEmpty());
    }

    // The open balance goes into the basket together with its cancellation record; a second time
    // nothing is written.
    void bakiyeSepeteEklenir()
    {
        auto o = ortam(false);
        o->yanit.varsayilanYanit = true;
        QVERIFY(SiparisBakiyesiSepeteEkle(o->oturum, u"EKLE-05"_s, u"000123"_s, 3));
        QCOMPARE(o->yanit.sonUyari(), u"Sipariş Bakiyesi EKLE-05 Kodlu stok 3 adet olarak eklendi"_s);
        QVERIFY(!SiparisBakiyesiSepeteEkle(o->oturum, u"EKLE-05"_s, u"000123"_s, 3));
        QCOMPARE(o->yanit.sonUyari(), u"Bu ürün daha önce sepete eklenmiş.."_s);
        QCOMPARE(
            deger(u"SELECT miktar || '/' || sp_not FROM tb_sepet WHERE cari_kodu = 'B0003'"_s).toString(),
            u"3/Sipariş Bakiyeden"_s);
        QCOMPARE(
            deger(u"SELECT count(*) || '/' || max(islem) || '/' || max(aciklama) FROM tb_siparisbakiyeislem "
                  "WHERE cari_kod = 'B0003' AND stok_kodu = 'EKLE-05'"_s)
                .toString(),
            u"1/IPTAL/Sepete eklendi."_s);
    }
};

QTEST_MAIN(TestEkle)
#include "tst_ekle.moc"
