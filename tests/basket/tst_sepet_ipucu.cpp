// The hints of the basket grid that look things up, against the reference database (QPSQL and
// QODBC): the representative's order-balance lines under "Stok Durumu", the supplier note under
// "Fabrika Stok", kept per stock until the basket is read again, and no hint when a look-up fails.
#include "basket/SepetIslemleri.h"
#include "basket/SepetKolonlari.h"
#include "basket/SepetModeli.h"
#include "db/Baglanti.h"
#include "session/TProgramUser.h"
#include "shared/IzgaraKodlari.h"
#include "shared/SonucIpuclari.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {
// IPC-1: open purchase and customer order lines (the customer's is B0003's, whom the
// representative P01 reaches) and a supplier stock; IPC-2: neither.
const QString kFikstur = uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, satis_fiat1, doviz_tipi, kdv_orani) VALUES
    ('IPC-1', 'Fren diski', 100, 0, 20), ('IPC-2', 'Silecek', 50, 0, 20);
INSERT INTO tb_tedarikcistok (stok_kodu, miktar, temin_suresi, aciklama) VALUES ('IPC-1', 40, 3, 'Aynı gün sevk');
INSERT INTO tblsipatra (stok_kodu, sthar_gckod, sthar_htur, sube_kodu, sthar_tarih, sthar_gcmik, firma_dovtut, c_yedek6,
                        sthar_carikod) VALUES
    ('IPC-1', 'G', 'H', 0, '2024-03-05 10:30:00', 10, 3, NULL, ''),
    ('IPC-1', 'C', 'H', 0, '2024-02-02 00:00:00', 5, 2, NULL, 'B0003');
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id)
VALUES ('B0003', 'IPC-1', 2, 'E', 'P01', 1, 'P01'), ('B0003', 'IPC-2', 1, 'E', 'P01', 1, 'P01');
)SQL"_s;

const QString kIkiSatir = u"Siparis Tarihi:05.03.2024 10:30:00 7 Adet\nMüşteri Siparişi :3 Adet"_s;

TProgramUser kullanici(bool plasiyer)
{
    TProgramUser k;
    k.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
    k.PlasiyerKodu = plasiyer ? u"P01"_s : QString();
    k.KullaniciKodu = plasiyer ? u"P01"_s : u"B0003"_s;
    k.CariKodu = u"B0003"_s;
    k.TerninalNo = 1;
    return k;
}
} // namespace

class TestSepetIpucu : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    // A connection speaking for the representative P01.
    std::unique_ptr<Baglanti> baglan(bool odbc) const
    {
        auto b = std::make_unique<Baglanti>(u"ipucu_"_s + QUuid::createUuid().toString(QUuid::Id128));
        b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc, u"P01.t1.v1.0.0.1"_s));
        b->ac();
        TestOturumuAc(*m_tdb, *b, u'P', u"P01"_s);
        return b;
    }

    // The whole basket of B0003 read into the grid's model, as the page does.
    static void oku(SepetModeli &m, Baglanti &b, const TProgramUser &k)
    {
        const auto o = SepetIslemleri(b, k).oku(true);
        m.yukle(o.alanlar, o.satirlar);
    }

    // The hint of a stock's cell in a column of the grid; invalid when there is none.
    static QVariant ipucu(const SepetModeli &m, const QString &stokKodu, const QString &kolon)
    {
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.deger(r, u"stok_kodu"_s).toString() == stokKodu)
                return m.data(m.index(r, m.kolonSirasi(kolon)), Qt::ToolTipRole);
        return u"(no line)"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    void ipuclari_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    // A representative sees the two order-balance lines exactly as the result grid writes them
    // and the supplier note with the quantity; a customer the status text and the note without
    // it; a line without orders or supplier stock has no hint; without a session only the
    // customer's status text is left.
    void ipuclari()
    {
        QFETCH(bool, odbc);
        auto b = baglan(odbc);
        const TProgramUser plasiyer = kullanici(true);
        const TProgramUser musteri = kullanici(false);
        SepetModeli m(SepetKolonlari::varsayilan());
        m.setPlasiyer(true);
        m.setOturum({b.get(), &plasiyer});
        oku(m, *b, plasiyer);
        QCOMPARE(m.rowCount(), 2);

        const QString durum = u"grdv_Spt_stokdurum"_s;
        const QString fabrika = u"grdSepetViewFabrikaStok"_s;
        QCOMPARE(ipucu(m, u"IPC-1"_s, durum).toString(), kIkiSatir);
        QCOMPARE(ipucu(m, u"IPC-1"_s, durum).toString(),
                 SonucIpuclari::stokDurumu(u"5YOK"_s, u"IPC-1"_s, {b.get(), &plasiyer}, {}));
        QVERIFY(!ipucu(m, u"IPC-2"_s, durum).isValid());
        const QString not_ = ipucu(m, u"IPC-1"_s, fabrika).toString();
        QVERIFY2(not_.contains(u"40 adet"_s) && not_.contains(u"Aynı gün sevk"_s), qPrintable(not_));
        QVERIFY(!ipucu(m, u"IPC-2"_s, fabrika).isValid());

        // The customer B0003 at his own terminal.
        TestOturumuAc(*m_tdb, *b, u'C', u"B0003"_s);
        m.setPlasiyer(false);
        m.setOturum({b.get(), &musteri});
        QCOMPARE(ipucu(m, u"IPC-1"_s, durum).toString(), IzgaraKodlari::stokDurumuIpucu(u"5YOK"_s));
        const QString musteriNotu = ipucu(m, u"IPC-1"_s, fabrika).toString();
        QVERIFY2(musteriNotu.contains(u"Aynı gün sevk"_s) && !musteriNotu.contains(u"adet"_s),
                 qPrintable(musteriNotu));

        m.setOturum({});
        QCOMPARE(ipucu(m, u"IPC-1"_s, durum).toString(), u"Stok Yok"_s);
        QVERIFY(!ipucu(m, u"IPC-1"_s, fabrika).isValid());
    }

    // Each stock is looked up once per read of the basket: a change in the database shows after
    // the next read, not while the mouse keeps asking.
    void okumaBoyuncaSaklanir()
    {
        auto b = baglan(false);
        const TProgramUser plasiyer = kullanici(true);
        SepetModeli m(SepetKolonlari::varsayilan());
        m.setPlasiyer(true);
        m.setOturum({b.get(), &plasiyer});
        oku(m, *b, plasiyer);
        const QString durum = u"grdv_Spt_stokdurum"_s;
        const QString fabrika = u"grdSepetViewFabrikaStok"_s;
        QCOMPARE(ipucu(m, u"IPC-1"_s, durum).toString(), kIkiSatir);
        const QString not_ = ipucu(m, u"IPC-1"_s, fabrika).toString();

        m_tdb->execAdmin(u"UPDATE tblsipatra SET sthar_gcmik = sthar_gcmik + 10 WHERE stok_kodu = 'IPC-1';"
                         "UPDATE tb_tedarikcistok SET aciklama = 'Ertesi gün' WHERE stok_kodu = 'IPC-1'"_s);
        QCOMPARE(ipucu(m, u"IPC-1"_s, durum).toString(), kIkiSatir);
        QCOMPARE(ipucu(m, u"IPC-1"_s, fabrika).toString(), not_);

        oku(m, *b, plasiyer);
        const QString yeni = ipucu(m, u"IPC-1"_s, durum).toString();
        const QString yeniNot = ipucu(m, u"IPC-1"_s, fabrika).toString();
        m_tdb->execAdmin(
            u"UPDATE tblsipatra SET sthar_gcmik = sthar_gcmik - 10 WHERE stok_kodu = 'IPC-1';"
            "UPDATE tb_tedarikcistok SET aciklama = 'Aynı gün sevk' WHERE stok_kodu = 'IPC-1'"_s);
        QCOMPARE(yeni, u"Siparis Tarihi:05.03.2024 10:30:00 17 Adet\nMüşteri Siparişi :13 Adet"_s);
        QVERIFY2(yeniNot.contains(u"Ertesi gün"_s), qPrintable(yeniNot));
    }

    // A look-up that fails gives no hint instead of an error under the mouse.
    void basarisizSorguIpucuVermez()
    {
        auto b = baglan(false);
        const TProgramUser plasiyer = kullanici(true);
        SepetModeli m(SepetKolonlari::varsayilan());
        m.setPlasiyer(true);
        m.setOturum({b.get(), &plasiyer});
        oku(m, *b, plasiyer);
        m_tdb->execAdmin(
            u"ALTER TABLE tblsipatra RENAME TO tblsipatra_yok;"
            "ALTER FUNCTION ap_tedarikcistokaciklama(text, boolean) RENAME TO ap_tedarikci_yok"_s);
        QVariant durum, fabrika;
        bool firlatti = false;
        try {
            durum = ipucu(m, u"IPC-1"_s, u"grdv_Spt_stokdurum"_s);
            fabrika = ipucu(m, u"IPC-1"_s, u"grdSepetViewFabrikaStok"_s);
        } catch (...) {
            firlatti = true;
        }
        m_tdb->execAdmin(
            u"ALTER TABLE tblsipatra_yok RENAME TO tblsipatra;"
            "ALTER FUNCTION ap_tedarikci_yok(text, boolean) RENAME TO ap_tedarikcistokaciklama"_s);
        QVERIFY(!firlatti);
        QVERIFY(!durum.isValid());
        QVERIFY(!fabrika.isValid());
        // The connection is still usable afterwards.
        oku(m, *b, plasiyer);
        QCOMPARE(ipucu(m, u"IPC-1"_s, u"grdv_Spt_stokdurum"_s).toString(), kIkiSatir);
    }
};

QTEST_MAIN(TestSepetIpucu)
#include "tst_sepet_ipucu.moc"
