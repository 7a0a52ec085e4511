// Closing open ERP order lines against the reference database (QPSQL and QODBC): the four
// open-line statements and the field checks on demo and fixture data, closing single lines, by
// brand, with their balance requests, and failures half-way that must leave nothing half-closed;
// the two windows on the offscreen platform.
#include "db/SqlDialect.h"
#include "db/TDataListeModul.h"
#include "erp/ErpHatasi.h"
#include "orders/SiparisKapama.h"
#include "orders/SiparisKapamaModeli.h"
#include "orders/TfrmSiparisKapama.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "shared/TBaseRehberForm.h"
#include "support/KayitliYanitlayici.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using Secim = SiparisKapama::Secim;
using Sonuc = SiparisKapama::Sonuc;

namespace {

// Bundles what one logged-in session needs. oturum is built from ayarlar and modul, so it has to
// stay declared after both: members are initialised in declaration order and destroyed in reverse,
// which makes the session go first.
struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
};

// The KAP prefix is what durum() and init() select the fixture by. The number of kap1 is also
// written out in the SQL of init() and yaridaHata() and in many expected texts, so changing it
// here alone breaks them.
const QString kap1 = u"KAP000000000001"_s; // B0001, branch 0
const QString kap2 = u"KAP000000000002"_s; // B0002, branch 0
const QString kap3 = u"KAP000000000003"_s; // B0001, branch 1
const QString kapQ = u"KAP00000000000Q"_s; // O'NEIL, branch 0
const QString demo = u"SIP202600001003"_s; // the demo's transferred order of B0001

// Shared data table for tests that run once per driver; the test fetches "surucu" and hands it to
// giris().
void suruculer()
{
    QTest::addColumn<QString>("surucu");
    QTest::newRow("QPSQL") << u"QPSQL"_s;
    QTest::newRow("QODBC") << u"QODBC"_s;
}

} // namespace

// initTestCase() fills the reference database once, init() sets the fixture rows back before each
// test row, and a test then logs in with giris(), closes lines and compares the texts of durum(),
// hareketler() and istekler() with the expected ones. Because of that reset a test may close any
// fixture line without putting it back, but the demo order is not reset, so tests must leave its
// lines open.
class tst_Kapama : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    // Takes the place of the user: a test puts the answers in yanitlar before the call that asks,
    // and reads the questions and messages from it afterwards.
    KayitliYanitlayici m_yanit;
    // Stock codes of the fixture. The inserts into tb_stoksabit and tb_stokbakiye spell them out
    // again, so both places have to agree.
    const QString m_durA = u"KAP-A"_s, m_durB = u"KAP-B"_s, m_garA = u"KAP-G"_s;
    // Keys of the three balance requests, generated by the database in initTestCase(). Expected
    // texts are therefore put together with arg() and never hold a fixed number.
    int m_istek1 = 0, m_istek2 = 0, m_sevk = 0;
    QStringList m_demoSatirlari; // the demo order's open lines, "FISNO/KN"
    QString m_demoMarka;         // the brand of its second line
    QStringList m_demoMarkaSatirlari;
    QStringList m_cariSatirlari; // B0001's undelivered open lines of branch 0, demo and fixture

    // Returns a new session of its own on each call, logged in through the given driver. A failed
    // login ends the whole run with qFatal, because QVERIFY returns without a value and cannot be
    // used in a function that returns one.
    std::unique_ptr<Kurulmus> giris(const QString &surucu = u"QPSQL"_s)
    {
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = u"0"_s, .musteri = u"MERKEZ"_s}));
        s->oturum.kullanici().TerninalNo = 1;
        if (s->oturum.KullaniciGirisTest(u"MERKEZ"_s, u"merkez"_s, 0, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        return s;
    }
    QString deger(const QString &sql) const { return m_ortam->deger(sql); }
    // The statement must name its value column x and its sort column s. The server joins the
    // values with '|' and they are split here, so no value may contain that character. The empty
    // check is needed because splitting an empty string gives a list with one empty entry, not an
    // empty list.
    QStringList liste(const QString &sql) const
    {
        const QString d = deger(u"SELECT string_agg(x, '|' ORDER BY s) FROM (%1) q"_s.arg(sql));
        return d.isEmpty() ? QStringList{} : d.split(u'|');
    }
    void admin(const QString &sql) const { m_ortam->db().execAdmin(sql); }
    // Removes whichever fault yaridaHata() set up. IF EXISTS lets it run with no trigger present
    // and a second time. The triggers go before the function, since PostgreSQL refuses to drop a
    // function that a trigger still uses.
    void arizaKaldir() const
    {
        admin(u"DROP TRIGGER IF EXISTS kapama_ariza ON tblsipatra"_s);
        admin(u"DROP TRIGGER IF EXISTS kapama_ariza ON tb_siparisbakiyeislem"_s);
        admin(u"DROP FUNCTION IF EXISTS kapama_ariza()"_s);
    }

    // The open/closed state of the fixture's lines, "FISNO/KN=H|K" ('+' when the closing time
    // is set), of their stock movements and of the balance requests.
    QString durum() const
    {
        return deger(u"SELECT string_agg(fisno || '/' || stra_sipkont || '=' || sthar_htur || "
                     u"CASE WHEN yedek17 IS NULL THEN '' ELSE '+' END, ' ' ORDER BY fisno, stra_sipkont) "
                     u"FROM tblsipatra WHERE fisno LIKE 'KAP%'"_s);
    }
    QString hareketler() const
    {
        // A movement not marked yet ends in a bare "=", as in "KAP000000000001/5=". That needs an
        // empty string in sthar_sip_turu: with NULL the whole concatenation would be NULL and
        // string_agg would leave the movement out.
        return deger(u"SELECT string_agg(sthar_sipnum || '/' || stra_sipkont || '=' || sthar_sip_turu, ' ' "
                     u"ORDER BY sthar_sipnum, stra_sipkont) FROM tblsthar WHERE fisno = 'IRSKAPAMA'"_s);
    }
    QString istekler() const
    {
        // A stands for an open request and K for a closed one. The expected texts list the keys as
        // m_istek1, m_istek2, m_sevk, which is the order of their insertion.
        return deger(u"SELECT string_agg(inc_key_no || '=' || durum, ' ' ORDER BY inc_key_no) "
                     u"FROM tb_siparisbakiyeislem WHERE aciklama = 'kapama'"_s);
    }
    static QString acikDurum()
    {
        return u"KAP000000000001/1=H KAP000000000001/2=H KAP000000000001/3=K KAP000000000001/4=H "
               u"KAP000000000001/5=H KAP000000000002/1=H KAP000000000003/1=H KAP00000000000Q/1=H"_s;
    }
    // acikDurum() with the given lines ("FISNO/KN") closed.
    static QString kapaliDurum(const QStringList &kapali)
    {
        QString d = acikDurum();
        for (const QString &k : kapali)
            d.replace(k + u"=H"_s, k + u"=K+"_s);
        return d;
    }

    // The rows of a statement as "FISNO/KN".
    static QStringList satirlar(Sorgu &q)
    {
        // Starts again from the first row wherever the cursor stands and leaves it past the last
        // one, so a caller that wants to read on must position it first.
        QStringList r;
        for (q.ilk(); !q.sonMu(); q.sonraki())
            r << q.metin(u"FISNO"_s) + u"/"_s + q.metin(u"STRA_SIPKONT"_s);
        return r;
    }
    // The line number is passed on as text, which is how it ends up quoted in the ERP statements.
    // Without istek the line carries no balance request.
    static SiparisKapama::Satir satir(const QString &fis, const QString &stok, int kn, const QString &cari,
                                      std::optional<int> istek = {})
    {
        return {fis, stok, QString::number(kn), cari, istek};
    }
    QList<SiparisKapama::Satir> ikiIstek(const QString &ikinciFis = kap1) const
    {
        return {satir(kap1, m_durA, 1, u"B0001"_s, m_istek1),
                satir(ikinciFis, m_durB, 5, u"B0001"_s, m_istek2)};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        m_demoSatirlari =
            liste(u"SELECT fisno || '/' || stra_sipkont AS x, stra_sipkont AS s FROM tblsipatra "
                  u"WHERE fisno = 'SIP202600001003' AND sthar_htur = 'H'"_s);
        // Guards the later comparisons: with an empty list, the checks that the demo order stayed
        // open would also pass if there were no such lines at all.
        QCOMPARE(m_demoSatirlari.size(), 3);
        m_demoMarka = deger(u"SELECT l.marka FROM tblsipatra t JOIN vw_liste l ON l.stok_kodu = t.stok_kodu "
                            u"WHERE t.fisno = 'SIP202600001003' AND t.stra_sipkont = 2"_s);
        // Covers this one order only, so the "demo brand" row of acikSatirlar() also expects that
        // the brand has no other undelivered open line in branch 0.
        m_demoMarkaSatirlari =
            liste(u"SELECT t.fisno || '/' || t.stra_sipkont AS x, t.stra_sipkont AS s FROM tblsipatra t JOIN "
                  u"vw_liste l ON l.stok_kodu = t.stok_kodu WHERE t.fisno = 'SIP202600001003' AND "
                  u"t.sthar_htur = 'H' AND l.marka = '%1'"_s.arg(m_demoMarka));
        // Stocks of two brands of the fixture's own, one with Turkish letters; the main warehouse
        // holds 5 of the first.
        admin(u"INSERT INTO tb_marka (marka) VALUES ('KAPMARKA'), ('KAPİŞ')"_s);
        // KAP-A and KAP-B share a brand, so a brand list has to join two stocks, while KAP-G alone
        // carries the brand with the Turkish letters.
        admin(u"INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka) VALUES ('KAP-A', 'Kapama A', "
              u"'KAPMARKA'), "
              u"('KAP-B', 'Kapama B', 'KAPMARKA'), ('KAP-G', 'Kapama G', 'KAPİŞ')"_s);
        admin(
            u"INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik) SELECT 'KAP-A', depo_kodu, 5 FROM "
            u"tb_depo "
            u"WHERE sira = 0"_s);
        // Four order headers: two customers with ordinary codes, one order in branch 1, and a
        // customer code with an apostrophe, which is doubled only for the SQL literal and stored
        // as O'NEIL.
        admin(u"INSERT INTO tblsipamas (ftirsip, fatirs_no, cari_kodu, sube_kodu, tarih) VALUES "
              u"('6', '%1', 'B0001', 0, '2026-03-01'), ('6', '%2', 'B0002', 0, '2026-03-02'), "
              u"('6', '%3', 'B0001', 1, '2026-03-03'), ('6', '%4', 'O''NEIL', 0, '2026-03-04')"_s.arg(
                  kap1, kap2, kap3, kapQ));
        // In the rows that follow, sthar_gcmik is the ordered and firma_dovtut the delivered
        // quantity; the difference is what remains open.
        const QString satirEkle =
            u"INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_htur, sube_kodu, depo_kodu, stok_kodu, "
            u"sthar_carikod, sthar_aciklama, sthar_tarih, sthar_gcmik, firma_dovtut, sthar_bf, sthar_nf) VALUES "_s;
        admin(satirEkle +
              u"('%1', 1, 'H', 0, 1, '%5', 'B0001', 'B0001', '2026-03-01', 10, 2, 1234.5, 1000), "
              u"('%1', 2, 'H', 0, 1, '%6', 'B0001', 'B0001', '2026-03-01', 3, 0, 10, 9), "
              u"('%1', 3, 'K', 0, 1, '%7', 'B0001', 'B0001', '2026-03-01', 3, 0, 10, 9), "
              u"('%1', 4, 'H', 0, 1, '%7', 'B0001', 'B0001', '2026-03-01', 3, 3, 10, 9), "
              u"('%1', 5, 'H', 0, 1, '%7', 'B0001', 'B0001', '2026-03-01', 3, 1, 10, 9), "
              u"('%2', 1, 'H', 0, 1, '%5', 'B0002', 'B0002', '2026-03-02', 4, 0, 10, 9), "
              u"('%3', 1, 'H', 1, 1, '%5', 'B0001', 'B0001', '2026-03-03', 4, 0, 10, 9), "
              u"('%4', 1, 'H', 0, 1, '%5', 'O''NEIL', 'O''NEIL', '2026-03-04', 4, 0, 10, 9)"_s.arg(
                  kap1, kap2, kap3, kapQ, m_durA, m_garA, m_durB));
        // Deliveries already made of the lines, whose movements are marked with their order.
        admin(u"INSERT INTO tblsthar (fisno, stok_kodu, sthar_tarih, sthar_sipnum, stra_sipkont) VALUES "
              u"('IRSKAPAMA', '%3', '2026-03-05', '%1', 1), ('IRSKAPAMA', '%3', '2026-03-05', '%2', 1), "
              u"('IRSKAPAMA', '%4', '2026-03-05', '%1', 5)"_s.arg(kap1, kap2, m_durA, m_durB));
        // RETURNING lets deger() insert the row and read its new key in one call. The request
        // names an order and a stock but no line number.
        const QString istek =
            u"INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, "
            u"islem, aciklama) VALUES ('B0001', '%1', '%2', 8, '%3', 'kapama') "
            u"RETURNING inc_key_no"_s;
        m_istek1 = deger(istek.arg(m_durA, kap1, u"IPTAL"_s)).toInt();
        m_istek2 = deger(istek.arg(m_durB, kap1, u"IPTAL"_s)).toInt();
        m_sevk = deger(istek.arg(m_garA, kap1, u"SEVK"_s)).toInt();
        m_cariSatirlari =
            liste(u"SELECT t.fisno || '/' || t.stra_sipkont AS x, t.fisno || lpad(t.stra_sipkont::text, 6, "
                  u"'0') AS s "
                  u"FROM tblsipatra t JOIN tblsipamas m ON m.ftirsip = '6' AND m.fatirs_no = t.fisno AND "
                  u"m.cari_kodu = t.sthar_aciklama WHERE m.cari_kodu = 'B0001' AND t.sube_kodu = 0 AND "
                  u"t.sthar_htur = 'H' AND t.sthar_gcmik > t.firma_dovtut"_s);
        // Makes sure the expected list really holds the known lines; otherwise an error in the
        // query above could go unnoticed as long as the tested statement made the same one.
        for (const QString &r : QStringList{kap1 + u"/1"_s, kap1 + u"/2"_s, kap1 + u"/5"_s} + m_demoSatirlari)
            QVERIFY(m_cariSatirlari.contains(r));
        // The order in which the closing changes rows, recorded with the superuser's rights so that the
        // login under test keeps exactly the rights the reference database gives it.
        admin(u"CREATE TABLE kapama_iz (n serial PRIMARY KEY, tablo text, fisno text, kn integer)"_s);
        // SECURITY DEFINER runs the insert with the rights of the function's owner, and the fixed
        // search_path settles which kapama_iz is meant. The branch on the table name is needed
        // because a movement keeps its order number in sthar_sipnum and a line in fisno; reading a
        // column the row does not have would raise an error.
        admin(u"CREATE FUNCTION kapama_izle() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
              u"SET search_path = public, pg_temp AS $$ BEGIN "
              u"IF TG_TABLE_NAME = 'tblsthar' THEN "
              u"INSERT INTO kapama_iz (tablo, fisno, kn) VALUES (TG_TABLE_NAME, NEW.sthar_sipnum, "
              u"NEW.stra_sipkont); "
              u"ELSE INSERT INTO kapama_iz (tablo, fisno, kn) VALUES (TG_TABLE_NAME, NEW.fisno, "
              u"NEW.stra_sipkont); "
              u"END IF; RETURN NEW; END $$"_s);
        admin(
            u"CREATE TRIGGER kapama_izle AFTER UPDATE ON tblsipatra FOR EACH ROW EXECUTE FUNCTION kapama_izle()"_s);
        admin(
            u"CREATE TRIGGER kapama_izle AFTER UPDATE ON tblsthar FOR EACH ROW EXECUTE FUNCTION kapama_izle()"_s);
    }
    void init()
    {
        admin(u"UPDATE tblsipatra SET sthar_htur = 'H', yedek17 = NULL WHERE fisno LIKE 'KAP%' AND NOT "
              u"(fisno = 'KAP000000000001' AND stra_sipkont = 3)"_s);
        // An empty string and not NULL, so that hareketler() still lists the movement.
        admin(u"UPDATE tblsthar SET sthar_sip_turu = '' WHERE fisno = 'IRSKAPAMA'"_s);
        admin(
            u"UPDATE tb_siparisbakiyeislem SET durum = 'A', kapatan_kullanici = NULL, kapatma_tarihi = NULL "
            u"WHERE aciklama = 'kapama'"_s);
        // Comes after the updates above: they fire the recording triggers themselves and would
        // otherwise stand at the head of the recorded order.
        admin(u"TRUNCATE kapama_iz"_s);
        // Qt Test does not run the test function when init() fails, so no test starts from a
        // fixture in another state.
        QCOMPARE(durum(), acikDurum());
    }
    // Runs after each data row as well. Answers left unused, such as those of the rows in
    // kapatmadanOnce() that never reach the question, and recorded messages must not carry over
    // into the next row.
    void cleanup()
    {
        m_yanit.temizle();
        m_ortam->dosyalariTemizle();
    }

    // The four open-line statements on the demo order and the fixture: which lines, in which
    // order, on both drivers.
    void acikSatirlar_data()
    {
        QTest::addColumn<int>("secim");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<int>("sube");
        QTest::addColumn<QStringList>("beklenen");
        // The selection travels through the data table as an int and is cast back in
        // acikSatirlar().
        const auto s = [](Secim x) { return static_cast<int>(x); };
        QTest::newRow("order") << s(Secim::SiparisNo) << kap1 << 0
                               << QStringList{kap1 + u"/1"_s, kap1 + u"/2"_s, kap1 + u"/5"_s};
        QTest::newRow("order, other branch") << s(Secim::SiparisNo) << kap1 << 1 << QStringList{};
        QTest::newRow("demo order") << s(Secim::SiparisNo) << demo << 0 << m_demoSatirlari;
        // Includes the demo order's lines next to the fixture's, as both belong to B0001 in branch
        // 0.
        QTest::newRow("customer") << s(Secim::Cari) << u"B0001"_s << 0 << m_cariSatirlari;
        QTest::newRow("customer, branch 1")
            << s(Secim::Cari) << u"B0001"_s << 1 << QStringList{kap3 + u"/1"_s};
        QTest::newRow("customer with apostrophe")
            << s(Secim::Cari) << u"O'NEIL"_s << 0 << QStringList{kapQ + u"/1"_s};
        QTest::newRow("balance operations IPTAL")
            << s(Secim::BakiyeIslem) << u"B0001"_s << 0 << QStringList{kap1 + u"/1"_s, kap1 + u"/5"_s};
        // A brand list goes across customers: B0001, B0002 and O'NEIL all appear, while the line
        // of kap3 falls out through its branch.
        QTest::newRow("brand") << s(Secim::Marka) << u"KAPMARKA"_s << 0
                               << QStringList{kap1 + u"/1"_s, kap1 + u"/5"_s, kap2 + u"/1"_s, kapQ + u"/1"_s};
        QTest::newRow("brand, branch 1")
            << s(Secim::Marka) << u"KAPMARKA"_s << 1 << QStringList{kap3 + u"/1"_s};
        QTest::newRow("brand with Turkish letters")
            << s(Secim::Marka) << u"KAPİŞ"_s << 0 << QStringList{kap1 + u"/2"_s};
        QTest::newRow("demo brand") << s(Secim::Marka) << m_demoMarka << 0 << m_demoMarkaSatirlari;
    }
    void acikSatirlar()
    {
        QFETCH(int, secim);
        QFETCH(QString, deger);
        QFETCH(int, sube);
        QFETCH(QStringList, beklenen);
        // Both drivers run inside one data row, each with its own login, and have to give the same
        // list.
        for (const QString &surucu : {u"QPSQL"_s, u"QODBC"_s}) {
            auto s = giris(surucu);
            SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
            auto q = k.AcikSatirlar(static_cast<Secim>(secim), deger, sube);
            // Compares the order of the lines too, not just which ones they are.
            QCOMPARE(satirlar(*q), beklenen);
            for (q->ilk(); !q->sonMu(); q->sonraki()) {
                QCOMPARE(q->metin(u"SIPDURUM"_s), u"Açık"_s);
                QVERIFY(!q->metin(u"STOK_ADI"_s).isEmpty());
            }
            // The request key is a column of the balance operation list alone; callers have to ask
            // for the column before reading it.
            QCOMPARE(q->alanVarMi(u"INC_KEY_NO"_s), static_cast<Secim>(secim) == Secim::BakiyeIslem);
            if (q->git(0) && q->metin(u"FISNO"_s) == kap1 && q->tamsayi(u"STRA_SIPKONT"_s) == 1) {
                // Ordered 10, delivered 2, 5 in stock.
                QCOMPARE(q->ondalik(u"TESLIMMIK"_s), 2.0);
                QCOMPARE(q->ondalik(u"KALANMIK"_s), 8.0);
                QCOMPARE(q->ondalik(u"BAKIYE"_s), 5.0);
                // 8 remain but only 5 are in stock, so 5 can be delivered now.
                QCOMPARE(q->ondalik(u"KESILECEKMIK"_s), 5.0);
                if (q->alanVarMi(u"INC_KEY_NO"_s))
                    QCOMPARE(q->tamsayi(u"INC_KEY_NO"_s), m_istek1);
            }
        }
    }

    // The checks on leaving the fields.
    void alanKontrolleri()
    {
        auto s = giris();
        SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
        QCOMPARE(k.SiparisCarisi(kap1), u"B0001"_s);
        QCOMPARE(k.SiparisCarisi(kapQ), u"O'NEIL"_s);
        // An unknown order gives an empty text, not an error; the window relies on this to keep
        // the focus in the field.
        QCOMPARE(k.SiparisCarisi(u"YOK000000000001"_s), QString());
        QVERIFY(k.CariVarMi(u"B0001"_s));
        // The whole text has to be looked up as one code. Put unquoted into the statement, its OR
        // part would be true for every row and the customer would seem to exist.
        QVERIFY(!k.CariVarMi(u"B0001' OR '1'='1"_s));
        QVERIFY(k.MarkaVarMi(u"KAPMARKA"_s));
        QVERIFY(k.MarkaVarMi(u"KAPİŞ"_s));
        QVERIFY(k.MarkaVarMi(m_demoMarka));
        QVERIFY(!k.MarkaVarMi(u"YOKMARKA"_s));
        // The fixture's lines in branch 1 do not add an entry, so the list is not drawn from the
        // order lines.
        QCOMPARE(k.Subeler(), QStringList{u"0"_s});
    }

    // The ERP statements' texts: values quoted, quotes doubled.
    void erpDeyimleri()
    {
        // Needs neither a login nor a database, as the texts are built by static functions. Stock
        // and customer both contain an apostrophe, so the doubling shows in each.
        const auto r = satir(kap1, u"A'B"_s, 3, u"O'NEIL"_s);
        // Compared character for character, spacing included. The dialect supplies the time
        // function, GETDATE() for SQL Server.
        QCOMPARE(
            SiparisKapama::SipatraDeyimi(r, SqlDialect(SqlDialect::Kind::SqlServer)),
            u"UPDATE SIPATRA SET STHAR_HTUR = 'K',YEDEK17 = GETDATE() WHERE FISNO = 'KAP000000000001' AND "
            u"STOK_KODU = 'A''B' AND STRA_SIPKONT = '3'AND STHAR_ACIKLAMA = 'O''NEIL' AND STHAR_GCKOD = 'C'"_s);
        // The statement for the movements sets no time and so takes no dialect. It has no customer
        // condition either: order, stock, line number and direction pick the rows.
        QCOMPARE(
            SiparisKapama::StharDeyimi(r),
            u"UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = 'KAP000000000001' AND STOK_KODU = "
            u"'A''B' AND STRA_SIPKONT = '3'AND STHAR_GCKOD = 'C'"_s);
    }

    // One line, on both drivers: that line and its movement are closed, nothing else.
    void tekSatir_data() { suruculer(); }
    void tekSatir()
    {
        QFETCH(QString, surucu);
        auto s = giris(surucu);
        SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
        m_yanit.yanitlar = {true};
        // The last two arguments are off: no balance requests are closed and the texts are those
        // of the order window.
        QCOMPARE(k.CloseOrderLines(true, 3, {satir(kap1, m_durA, 1, u"B0001"_s)}, 0, false, false),
                 Sonuc::Kapatildi);
        QCOMPARE(m_yanit.sorular, QStringList{u"Siparişler Kapatılacak. Eminmisiniz"_s});
        QCOMPARE(m_yanit.uyarilar.last(), (KayitliYanitlayici::Uyari{u"Siparişler Kapatıldı"_s, 0}));
        QCOMPARE(durum(), kapaliDurum({kap1 + u"/1"_s}));
        // The movement of kap2 has the same stock and line number as the closed line; it stays
        // unmarked because the order number differs.
        QCOMPARE(hareketler(), u"KAP000000000001/1=K KAP000000000001/5= KAP000000000002/1="_s);
        // All three requests stay open, including the one for the line just closed, because
        // closing requests was not asked for.
        QCOMPARE(istekler(), u"%1=A %2=A %3=A"_s.arg(m_istek1).arg(m_istek2).arg(m_sevk));
        QCOMPARE(liste(u"SELECT fisno || '/' || stra_sipkont AS x, stra_sipkont AS s FROM tblsipatra WHERE "
                       u"fisno = 'SIP202600001003' AND sthar_htur = 'H'"_s),
                 m_demoSatirlari);
    }

    // A customer code with an apostrophe closes exactly its line.
    void kesmeIsareti()
    {
        auto s = giris(u"QODBC"_s);
        SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
        m_yanit.yanitlar = {true};
        // This order has no movement in the fixture, so the closing has to succeed even when the
        // statement for the movements changes no row.
        QCOMPARE(k.CloseOrderLines(true, 1, {satir(kapQ, m_durA, 1, u"O'NEIL"_s)}, 0, false, false),
                 Sonuc::Kapatildi);
        QCOMPARE(durum(), kapaliDurum({kapQ + u"/1"_s}));
    }

    // By brand: the brand's lines of B0001 selected in the brand list are closed, in row order,
    // each line before its movements; the brand's lines of other customers and branches and
    // the other brands' lines stay open.
    void markaBazinda()
    {
        auto s = giris();
        SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
        auto q = k.AcikSatirlar(Secim::Marka, u"KAPMARKA"_s, 0);
        QList<SiparisKapama::Satir> secilen;
        for (q->ilk(); !q->sonMu(); q->sonraki())
            if (q->metin(u"STHAR_ACIKLAMA"_s) == u"B0001")
                secilen << satir(q->metin(u"FISNO"_s), q->metin(u"STOK_KODU"_s),
                                 q->tamsayi(u"STRA_SIPKONT"_s), q->metin(u"STHAR_ACIKLAMA"_s));
        // The list holds four lines of the brand; those of B0002 and O'NEIL are left out of the
        // selection.
        QCOMPARE(secilen.size(), 2);
        m_yanit.yanitlar = {true};
        // Passes the length of the whole list, 4, and not that of the selection, 2.
        QCOMPARE(k.CloseOrderLines(true, q->satirSayisi(), secilen, 0, false, true), Sonuc::Kapatildi);
        QCOMPARE(durum(), kapaliDurum({kap1 + u"/1"_s, kap1 + u"/5"_s}));
        QCOMPARE(hareketler(), u"KAP000000000001/1=K KAP000000000001/5=K KAP000000000002/1="_s);
        // Any other sequence, a missing movement or an additional updated row would change this
        // text.
        QCOMPARE(
            deger(u"SELECT string_agg(tablo || ':' || fisno || '/' || kn, ' ' ORDER BY n) FROM kapama_iz"_s),
            u"tblsipatra:KAP000000000001/1 tblsthar:KAP000000000001/1 tblsipatra:KAP000000000001/5 "
            u"tblsthar:KAP000000000001/5"_s);
        // Fetched again after the closing, the brand list holds just the two lines that were not
        // selected.
        QCOMPARE(satirlar(*k.AcikSatirlar(Secim::Marka, u"KAPMARKA"_s, 0)),
                 (QStringList{kap2 + u"/1"_s, kapQ + u"/1"_s}));
        QCOMPARE(liste(u"SELECT fisno || '/' || stra_sipkont AS x, stra_sipkont AS s FROM tblsipatra WHERE "
                       u"fisno = 'SIP202600001003' AND sthar_htur = 'H'"_s),
                 m_demoSatirlari);
    }

    // The balance requests of the closed lines are closed by the session's representative; the
    // shipping request of the same order stays open.
    void bakiyeIslemleri()
    {
        auto s = giris(u"QODBC"_s);
        SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
        m_yanit.yanitlar = {true};
        QCOMPARE(k.CloseOrderLines(true, 2, ikiIstek(), 0, true, false), Sonuc::Kapatildi);
        QCOMPARE(istekler(), u"%1=K %2=K %3=A"_s.arg(m_istek1).arg(m_istek2).arg(m_sevk));
        // Checked first, because with an empty representative code the next comparison would also
        // pass if no closer had been written.
        QVERIFY(!s->oturum.kullanici().PlasiyerKodu.isEmpty());
        // DISTINCT shrinks the result to a single code only if both requests were closed by the
        // same person; two closers would give two codes with a comma between them.
        QCOMPARE(deger(u"SELECT string_agg(DISTINCT kapatan_kullanici, ',') FROM tb_siparisbakiyeislem WHERE "
                       u"inc_key_no IN (%1, %2)"_s.arg(m_istek1)
                           .arg(m_istek2)),
                 s->oturum.kullanici().PlasiyerKodu);
        // The closing time is the client session's clock (its time zone is the client's).
        const QDateTime kapatma =
            QDateTime::fromString(deger(u"SELECT to_char(kapatma_tarihi, 'YYYY-MM-DD\"T\"HH24:MI:SS') FROM "
                                        u"tb_siparisbakiyeislem WHERE "
                                        u"inc_key_no = %1"_s.arg(m_istek1)),
                                  Qt::ISODate);
        QVERIFY2(qAbs(kapatma.secsTo(QDateTime::currentDateTime())) < 600, qPrintable(kapatma.toString()));
        QCOMPARE(durum(), kapaliDurum({kap1 + u"/1"_s, kap1 + u"/5"_s}));
    }

    // A failure half-way: the second line's ERP statement, the second request's company write,
    // a line that is not there any more, or the company commit after the ERP commit.
    void yaridaHata_data()
    {
        // Only "onay" ends with closed lines. By then the ERP transaction is committed and can no
        // longer be taken back, while in the other three cases the error comes before that commit.
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<bool>("erpKapali"); // the two lines end closed
        for (const QString &d : {u"QPSQL"_s, u"QODBC"_s}) {
            QTest::newRow(qPrintable(d + u" ERP write"_s)) << d << u"erp"_s << false;
            QTest::newRow(qPrintable(d + u" company write"_s)) << d << u"sirket"_s << false;
            QTest::newRow(qPrintable(d + u" line gone"_s)) << d << u"yok"_s << false;
            QTest::newRow(qPrintable(d + u" company commit"_s)) << d << u"onay"_s << true;
        }
    }
    void yaridaHata()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, ariza);
        QFETCH(bool, erpKapali);
        // Takes the fault away even when a QCOMPARE leaves the function early. A trigger left
        // behind would make the updates in init() fail for the tests that follow. Being declared
        // before the session, it is destroyed after it.
        struct Temizle
        {
            const tst_Kapama *t;
            ~Temizle() { t->arizaKaldir(); }
        } temizle{this};
        admin(u"CREATE FUNCTION kapama_ariza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              u"RAISE EXCEPTION 'kapama arizasi'; END $$"_s);
        // Stays kap1 in the three cases with a trigger; only "yok" replaces it with an order that
        // does not exist.
        QString ikinci = kap1;
        // The WHEN conditions aim at the second line or its request, so the first has already been
        // written when the error comes. For "onay" the trigger is a deferred constraint trigger:
        // PostgreSQL runs it at commit, so the UPDATE itself succeeds and the COMMIT is what
        // fails.
        if (ariza == u"erp")
            admin(u"CREATE TRIGGER kapama_ariza BEFORE UPDATE ON tblsipatra FOR EACH ROW WHEN (NEW.fisno = "
                  u"'KAP000000000001' AND NEW.stra_sipkont = 5) EXECUTE FUNCTION kapama_ariza()"_s);
        else if (ariza == u"sirket")
            admin(u"CREATE TRIGGER kapama_ariza BEFORE UPDATE ON tb_siparisbakiyeislem FOR EACH ROW WHEN "
                  u"(NEW.inc_key_no = %1) EXECUTE FUNCTION kapama_ariza()"_s.arg(m_istek2));
        else if (ariza == u"onay")
            admin(
                u"CREATE CONSTRAINT TRIGGER kapama_ariza AFTER UPDATE ON tb_siparisbakiyeislem DEFERRABLE "
                u"INITIALLY DEFERRED FOR EACH ROW WHEN (NEW.inc_key_no = %1) EXECUTE FUNCTION kapama_ariza()"_s
                    .arg(m_istek2));
        else
            ikinci = u"YOK000000000001"_s;

        auto s = giris(surucu);
        SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
        m_yanit.yanitlar = {true};
        try {
            k.CloseOrderLines(true, 2, ikiIstek(ikinci), 0, true, false);
            // Reached only if the closing returned normally in spite of the fault.
            QFAIL("no error");
        } catch (const ErpHatasi &h) {
            QVERIFY2(h.mesaj().startsWith(u"Netsis Uyari Mesajı: "_s), qPrintable(h.mesaj()));
        }
        // Holds for "onay" as well: even with the lines closed, success must not be reported while
        // their requests are still open.
        QVERIFY(!m_yanit.uyarilar.contains(KayitliYanitlayici::Uyari{u"Siparişler Kapatıldı"_s, 0}));
        const QString kapali = kapaliDurum({kap1 + u"/1"_s, kap1 + u"/5"_s});
        QCOMPARE(durum(), erpKapali ? kapali : acikDurum());
        QCOMPARE(hareketler(), erpKapali ? u"KAP000000000001/1=K KAP000000000001/5=K KAP000000000002/1="_s
                                         : u"KAP000000000001/1= KAP000000000001/5= KAP000000000002/1="_s);
        // The balance requests are never closed without their lines.
        QCOMPARE(istekler(), u"%1=A %2=A %3=A"_s.arg(m_istek1).arg(m_istek2).arg(m_sevk));
        // The connections are usable afterwards: the same lines close once the fault is gone.
        arizaKaldir();
        m_yanit.yanitlar = {true};
        // After "onay" the lines are already closed at this point. Closing them again has to
        // succeed, as that is how their requests, still open, get closed in the end.
        QCOMPARE(k.CloseOrderLines(true, 2, ikiIstek(), 0, true, false), Sonuc::Kapatildi);
        QCOMPARE(durum(), kapali);
        QCOMPARE(istekler(), u"%1=K %2=K %3=A"_s.arg(m_istek1).arg(m_istek2).arg(m_sevk));
    }

    // Before the question: an open empty list, no selection (each window's text), answered no.
    void kapatmadanOnce_data()
    {
        QTest::addColumn<bool>("listeAcik");
        QTest::addColumn<int>("satirSayisi");
        QTest::addColumn<bool>("secili");
        QTest::addColumn<bool>("marka");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("soruldu");
        // A list that is open with no rows ends without any message, ahead of the check for a
        // selection.
        QTest::newRow("empty list") << true << 0 << false << false << int(Sonuc::OdakBos) << QString()
                                    << false;
        QTest::newRow("none selected") << true << 3 << false << false << int(Sonuc::SecimYok)
                                       << u"İrsaliye'ye çevirilecek satırları seçmelisiniz..."_s << false;
        // The row count of 0 matters only while the list is open; with a closed list the missing
        // selection is reported instead.
        QTest::newRow("list closed, none selected")
            << false << 0 << false << false << int(Sonuc::SecimYok)
            << u"İrsaliye'ye çevirilecek satırları seçmelisiniz..."_s << false;
        QTest::newRow("brand, none selected") << true << 3 << false << true << int(Sonuc::SecimYok)
                                              << u"Kapatılacak satırları seçmelisiniz..."_s << false;
        // The only row that reaches the question, so the only one in which the prepared answer is
        // used.
        QTest::newRow("answered no") << true << 3 << true << false << int(Sonuc::Vazgecildi) << QString()
                                     << true;
    }
    void kapatmadanOnce()
    {
        QFETCH(bool, listeAcik);
        QFETCH(int, satirSayisi);
        QFETCH(bool, secili);
        QFETCH(bool, marka);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        QFETCH(bool, soruldu);
        auto s = giris();
        SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
        m_yanit.yanitlar = {false};
        QList<SiparisKapama::Satir> secilen;
        if (secili)
            secilen << satir(kap1, m_durA, 1, u"B0001"_s);
        // The result is compared as an int, matching the column in the data table.
        QCOMPARE(int(k.CloseOrderLines(listeAcik, satirSayisi, secilen, 0, false, marka)), sonuc);
        // In the rows without a message this expects an empty text, which relies on cleanup()
        // having cleared the messages of the row before.
        QCOMPARE(m_yanit.sonUyari(), mesaj);
        QCOMPARE(!m_yanit.sorular.isEmpty(), soruldu);
        QCOMPARE(durum(), acikDurum());
    }

    // The order closing window: the order number fills the customer, the grid shows the lines
    // with its columns, closing the selected row resets the window.
    void siparisPenceresi()
    {
        auto s = giris();
        TfrmSiparisKapama w(SiparisKapama::OturumOrtami(s->oturum), TfrmSiparisKapama::Tur::Siparis);
        w.show();
        QCOMPARE(w.windowTitle(), u"Sipariş Kapatma"_s);
        QCOMPARE(w.cmbSubeKodu->currentText(), u"0"_s);
        w.edtSiparisNo->setText(u"YOK000000000001"_s);
        // Setting the focus elsewhere and then calling the exit handler plays the user leaving the
        // field. An unknown order has to bring the focus back and leave the customer empty.
        w.grdSiparis->setFocus();
        w.edtSiparisNoExit();
        QCOMPARE(w.focusWidget(), w.edtSiparisNo);
        QVERIFY(w.edtCariKodu->text().isEmpty());
        w.edtSiparisNo->setText(kap1);
        w.grdSiparis->setFocus();
        w.edtSiparisNoExit();
        QCOMPARE(w.edtCariKodu->text(), u"B0001"_s);
        // A known order moves the focus on to the customer field.
        QCOMPARE(w.focusWidget(), w.edtCariKodu);
        w.btnStoklariGetirClick();
        QCOMPARE(w.model->rowCount(), 3);
        QStringList basliklar;
        for (int i = 0; i < w.model->columnCount(); ++i)
            basliklar << w.model->headerData(i, Qt::Horizontal).toString();
        // The data checks below go by column position, so a moved column changes their meaning
        // too: 9 is the remaining quantity, 10 the gross price, 15 the customer.
        QCOMPARE(basliklar, (QStringList{u"Belge Tarihi"_s, u"Belge No"_s, u"Sipariş Türü"_s, u"KN"_s,
                                         u"Teslim Tarihi"_s, u"Stok Kodu"_s, u"Stok Adı"_s, u"Miktar"_s,
                                         u"Teslim Miktar"_s, u"Kalan Miktar"_s, u"Brüt Fiyat"_s, u"Sıra"_s,
                                         u"Net Fiyat"_s, u"Depo Kodu"_s, u"INC_KEY_NO"_s, u"Cari Kod"_s}));
        QCOMPARE(w.model->index(0, 0).data().toString(), u"01.03.2026"_s);
        QCOMPARE(w.model->index(0, 2).data().toString(), u"Açık"_s);
        QCOMPARE(w.model->index(0, 6).data().toString(), u"Kapama A"_s);
        // 10 ordered less 2 delivered, shown without decimals, whereas the price 1234.5 in the
        // next column gets a thousands point and two decimals.
        QCOMPARE(w.model->index(0, 9).data().toString(), u"8"_s);
        QCOMPARE(w.model->index(0, 10).data().toString(), u"1.234,50"_s);
        QCOMPARE(w.model->index(0, 15).data().toString(), u"B0001"_s);
        // Editing the customer closes the list.
        QTest::keyClick(w.edtCariKodu, Qt::Key_1);
        QVERIFY(!w.model->acikMi());
        w.edtSiparisNo->clear();
        w.edtCariKodu->setText(u"B0001"_s);
        w.chkBakiyeIslem->setChecked(true);
        w.btnStoklariGetirClick();
        QCOMPARE(w.model->rowCount(), 2);
        w.grdSiparis->selectRow(1);
        const auto secilen = w.secilenSatirlar();
        QCOMPARE(secilen.size(), 1);
        QCOMPARE(secilen.at(0).fisNo + u"/"_s + secilen.at(0).sipKont, kap1 + u"/5"_s);
        // The key comes from the selected list row; without it the request could not be closed
        // along with its line.
        QVERIFY(secilen.at(0).incKeyNo == std::optional<int>(m_istek2));
        m_yanit.yanitlar = {true};
        w.btnSiparisleriKapatClick();
        QCOMPARE(m_yanit.sonUyari(), u"Siparişler Kapatıldı"_s);
        // After a successful closing the window is empty again: both fields, the box and the list.
        QVERIFY(w.edtSiparisNo->text().isEmpty() && w.edtCariKodu->text().isEmpty());
        QVERIFY(!w.chkBakiyeIslem->isChecked());
        QVERIFY(!w.model->acikMi());
        QCOMPARE(durum(), kapaliDurum({kap1 + u"/5"_s}));
        QCOMPARE(istekler(), u"%1=A %2=K %3=A"_s.arg(m_istek1).arg(m_istek2).arg(m_sevk));
    }

    // Opened from a balance request "IPTAL" through the shell's entry: modal, the customer's IPTAL
    // lines listed at once; Enter in a field moves on to the next control.
    void bakiyedenAcilis()
    {
        auto s = giris();
        int satirSayisi = -1;
        QString isim;
        bool enterIlerler = false, kutuIsaretli = false;
        int anahtar = 0;
        // Called with the dialog when it is opened modally. What it sees is copied into local
        // variables and compared after the call, since QCOMPARE returns without a value and cannot
        // stand in a lambda that returns an int.
        m_yanit.modalIsleyici = [&](QDialog *d) {
            auto *w = qobject_cast<TfrmSiparisKapama *>(d);
            // With any other kind of dialog the variables keep their starting values, and the
            // comparisons below fail.
            if (!w)
                return 0;
            isim = w->objectName();
            satirSayisi = w->model->rowCount();
            kutuIsaretli = w->chkBakiyeIslem->isChecked();
            anahtar = w->model->deger(0, u"INC_KEY_NO"_s).toInt();
            w->show();
            w->edtSiparisNo->setFocus();
            QTest::keyClick(w->edtSiparisNo, Qt::Key_Return);
            enterIlerler = w->focusWidget() != w->edtSiparisNo;
            return 0;
        };
        SiparisKapamaAc(s->oturum, nullptr, u"B0001"_s);
        // The handler holds references to local variables of this test, so it must not outlive
        // them.
        m_yanit.modalIsleyici = {};
        QCOMPARE(isim, u"frmSiparisKapama"_s);
        QCOMPARE(satirSayisi, 2);
        QVERIFY(kutuIsaretli);
        QCOMPARE(anahtar, m_istek1);
        QVERIFY(enterIlerler);
    }

    // The brand window: an empty brand is not fetched, an unknown brand keeps the focus, the
    // listed brand's selected lines are closed.
    void markaPenceresi()
    {
        auto s = giris();
        TfrmSiparisKapama w(SiparisKapama::OturumOrtami(s->oturum), TfrmSiparisKapama::Tur::Marka);
        w.show();
        // The brand window does not create the order field and the box; both pointers are null,
        // and code shared by the two windows has to check them before use.
        QVERIFY(!w.edtSiparisNo && !w.chkBakiyeIslem);
        w.grdSiparis->setFocus();
        // Without a brand nothing is fetched: the list stays closed and the focus goes to the
        // brand field.
        w.btnStoklariGetirClick();
        QVERIFY(!w.model->acikMi());
        QCOMPARE(w.focusWidget(), w.edtMarka);
        w.edtMarka->setText(u"YOKMARKA"_s);
        w.grdSiparis->setFocus();
        w.edtMarkaExit();
        QCOMPARE(w.focusWidget(), w.edtMarka);
        w.edtMarka->setText(u"KAPİŞ"_s);
        w.grdSiparis->setFocus();
        w.edtMarkaExit();
        // A known brand leaves the focus where the user put it.
        QCOMPARE(w.focusWidget(), w.grdSiparis);
        w.btnStoklariGetirClick();
        QCOMPARE(w.model->rowCount(), 1);
        // Nothing is selected yet, so the brand window's own text appears, not the one about
        // delivery notes.
        w.btnSiparisleriKapatClick();
        QCOMPARE(m_yanit.sonUyari(), u"Kapatılacak satırları seçmelisiniz..."_s);
        w.grdSiparis->selectAll();
        m_yanit.yanitlar = {true};
        w.btnSiparisleriKapatClick();
        QCOMPARE(m_yanit.sonUyari(), u"Siparişler Kapatıldı"_s);
        QVERIFY(w.edtMarka->text().isEmpty() && !w.model->acikMi());
        // The brand with the Turkish letters has a single line, number 2 of kap1. It has no
        // movement and is closed all the same.
        QCOMPARE(durum(), kapaliDurum({kap1 + u"/2"_s}));
    }

    // The customer guide of the order closing window lists every customer: a representative's
    // restriction from the login is not applied there. The chosen code fills "Cari Kodu".
    void cariRehberi()
    {
        auto s = giris();
        // As if the login had given this user a representative's restriction.
        s->oturum.kullanici().PlasiyerCariKisit = {u"and PLASIYER_KODU='P01'"_s};
        TfrmSiparisKapama w(SiparisKapama::OturumOrtami(s->oturum), TfrmSiparisKapama::Tur::Siparis);
        w.show();
        QStringList kodlar;
        // Plays the user in the guide: searches, notes the code in the first column of every row,
        // selects B0002 and confirms.
        m_yanit.modalIsleyici = [&](QDialog *d) {
            auto *r = qobject_cast<TBaseRehberForm *>(d);
            if (!r)
                return int(QDialog::Rejected);
            r->btnBulClick();
            for (int i = 0; i < r->model->rowCount(); ++i)
                kodlar << r->model->index(i, 0).data().toString();
            r->grdRehber->setCurrentIndex(r->model->index(int(kodlar.indexOf(u"B0002"_s)), 0));
            r->btnEvetClick();
            // Hands on the dialog's own result, so the window sees the confirmation just as it
            // would from a real modal run.
            return r->result();
        };
        w.btnCariRehber->click();
        m_yanit.modalIsleyici = {};
        QCOMPARE(m_yanit.modallar, QStringList{u"TBaseRehberForm"_s});
        // The list has to be as long as the whole view; with the restriction applied it would lack
        // the customers of other representatives.
        QCOMPARE(kodlar.size(), deger(u"SELECT count(*) FROM vw_caribakiye"_s).toInt());
        QVERIFY(kodlar.contains(u"B0001"_s));        // P01's
        QCOMPARE(w.edtCariKodu->text(), u"B0002"_s); // P02's
    }
};

// Supplies main() with the application object the windows need and runs the private slots. The moc
// include after it is required because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(tst_Kapama)
#include "tst_kapama.moc"
