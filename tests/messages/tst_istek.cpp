// "İstek Öneri Bildirimi" over the reference database (QPSQL and QODBC): what is sent is stored
// for the current customer under its sender, an empty text is refused, Enter types no line
// break, and the database takes a request only under the connection's own sender code and for a
// customer it reaches, whatever a client sends.
#include "db/Baglanti.h"
#include "db/VeritabaniHatasi.h"
#include "messages/TfrmIstekSikayet.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A representative whose representative code is not his login code, with one customer of his
// own; the demo's group YILDIZ (B0001, B0002, B0003) and head office stay as they are.
const QString kFikstur = uR"SQL(
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, kullanici_tipi, plskisit) VALUES
    ('ISTPLS', 'IP-07', 1, 'and PLASIYER_KODU=''IP-07''') ON CONFLICT DO NOTHING;
INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu) VALUES
    ('ISTCARI', 'İSTEK OTO', '', 'IP-07') ON CONFLICT DO NOTHING;
DELETE FROM tb_isteksikayet;
)SQL"_s;

TProgramUser kullanici(const QString &tur, const QString &cari, const QString &plasiyerKodu)
{
    TProgramUser u;
    u.CariKodu = cari;
    u.KullaniciKodu = tur == u"C"_s ? cari : plasiyerKodu;
    u.Plasiyermi = tur == u"C"_s ? u"H"_s : u"E"_s;
    u.PlasiyerKodu = tur == u"C"_s ? QString() : plasiyerKodu;
    u.KullaniciTipi = tur == u"M"_s ? 2 : tur == u"P"_s ? 1 : 0;
    return u;
}

} // namespace

class tst_Istek : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    // The rows of the table as "cari|kayitid|message", in the order written.
    QStringList kayitlar() const
    {
        return m_tdb
            ->adminDeger(u"SELECT coalesce(string_agg(cari_kod || '|' || kayitid || '|' || message, E'\\n' "
                         u"ORDER BY inckeyno), '') FROM tb_isteksikayet"_s)
            .toString()
            .split(u'\n', Qt::SkipEmptyParts);
    }

    std::unique_ptr<Baglanti> baglan(const QString &surucu, const QString &tur, const QString &kod)
    {
        static int sayac = 0;
        auto b = std::make_unique<Baglanti>(u"istek_%1"_s.arg(++sayac));
        b->ayarla(TestBaglantiAyarlari(*m_tdb, surucu == u"QODBC"_s));
        b->ac();
        TestOturumuAc(*m_tdb, *b, tur.at(0), kod);
        return b;
    }

private Q_SLOTS:
    void initTestCase() { m_tdb = std::make_unique<TestDatabase>(); }
    void init() { m_tdb->execAdmin(kFikstur); }
    void cleanupTestCase() { m_tdb.reset(); }

    void gorunum()
    {
        auto b = baglan(u"QPSQL"_s, u"C"_s, u"B0001"_s);
        const TProgramUser u = kullanici(u"C"_s, u"B0001"_s, {});
        TfrmIstekSikayet f(*b, u);
        QCOMPARE(f.windowTitle(), u"İstek Öneri Bildirimi"_s);
        QCOMPARE(f.size(), QSize(436, 353));
        QVERIFY(f.windowFlags().testFlag(Qt::Tool));
        QCOMPARE(f.lblBaslik->text(), u"İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."_s);
        QCOMPARE(f.btnSepeteEkle->text(), u"Gönder"_s);
        QCOMPARE(f.btnIptal->text(), u"İptal"_s);
        f.show();
        QVERIFY(f.memNote->height() > f.height() / 2);
        // "İptal" closes without writing.
        QTest::keyClicks(f.memNote, u"vazgecildi"_s);
        f.btnIptal->click();
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(kayitlar(), QStringList{});
    }

    void bosMetinReddedilir()
    {
        KayitliYanitlayici yanitlayici;
        auto b = baglan(u"QPSQL"_s, u"C"_s, u"B0001"_s);
        const TProgramUser u = kullanici(u"C"_s, u"B0001"_s, {});
        TfrmIstekSikayet f(*b, u);
        f.show();
        f.btnSepeteEkle->click();
        QCOMPARE(yanitlayici.uyarilar, (QList<KayitliYanitlayici::Uyari>{{u"Mesaj Boş geçilemez"_s, 1}}));
        QVERIFY(f.isVisible());
        QCOMPARE(kayitlar(), QStringList{});
    }

    // Who sends for whom: the current customer and the sender's own code; Enter types nothing
    // and blanks are a message.
    void gonderim_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("giris"); // the login code
        QTest::addColumn<QString>("plasiyerKodu");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kayit");
        QTest::newRow("customer, blanks only") << u"QPSQL"_s << u"C"_s << u"B0001"_s << QString()
                                               << u"B0001"_s << u"   "_s << u"B0001|B0001|   "_s;
        QTest::newRow("customer of a group, ODBC")
            << u"QODBC"_s << u"C"_s << u"B0001"_s << QString() << u"B0002"_s << u"Kargo geç\ngeliyor"_s
            << u"B0002|B0002|Kargo geçgeliyor"_s;
        QTest::newRow("representative for his customer")
            << u"QPSQL"_s << u"P"_s << u"ISTPLS"_s << u"IP-07"_s << u"ISTCARI"_s << u"Katalog istiyoruz"_s
            << u"ISTCARI|IP-07|Katalog istiyoruz"_s;
        QTest::newRow("head office, ODBC") << u"QODBC"_s << u"M"_s << u"MERKEZ"_s << u"MERKEZ"_s << u"B0004"_s
                                           << u"Öneri"_s << u"B0004|MERKEZ|Öneri"_s;
    }
    void gonderim()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, tur);
        QFETCH(QString, giris);
        QFETCH(QString, plasiyerKodu);
        QFETCH(QString, cari);
        QFETCH(QString, yazilan);
        QFETCH(QString, kayit);
        KayitliYanitlayici yanitlayici;
        auto b = baglan(surucu, tur, giris);
        const TProgramUser u = kullanici(tur, cari, plasiyerKodu);
        TfrmIstekSikayet f(*b, u);
        f.show();
        f.memNote->setFocus();
        for (const QString &parca : yazilan.split(u'\n')) {
            if (parca != yazilan.section(u'\n', 0, 0))
                QTest::keyClick(f.memNote, Qt::Key_Return);
            for (const QChar c : parca)
                QTest::sendKeyEvent(QTest::Click, f.memNote, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(f.memNote, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(f.memNote, Qt::Key_Return, Qt::ShiftModifier);
        f.btnSepeteEkle->click();
        QCOMPARE(yanitlayici.uyarilar, {});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(kayitlar(), QStringList{kayit});
    }

    // What a client sends by hand on the login of the installations: only his own sender code,
    // only for a customer he reaches, and a text of sensible length.
    void sahteGonderenReddedilir_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("giris");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("kayitid");
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("customer as himself")
            << u"C"_s << u"B0001"_s << u"B0001"_s << u"B0001"_s << 10 << true;
        QTest::newRow("representative as himself")
            << u"P"_s << u"ISTPLS"_s << u"ISTCARI"_s << u"IP-07"_s << 4000 << true;
        QTest::newRow("customer as another customer")
            << u"C"_s << u"B0001"_s << u"B0001"_s << u"B0004"_s << 10 << false;
        QTest::newRow("customer for another customer")
            << u"C"_s << u"B0001"_s << u"B0004"_s << u"B0004"_s << 10 << false;
        QTest::newRow("customer as a representative")
            << u"C"_s << u"B0001"_s << u"B0001"_s << u"IP-07"_s << 10 << false;
        QTest::newRow("representative under his login code")
            << u"P"_s << u"ISTPLS"_s << u"ISTCARI"_s << u"ISTPLS"_s << 10 << false;
        QTest::newRow("representative as another")
            << u"P"_s << u"ISTPLS"_s << u"ISTCARI"_s << u"P01"_s << 10 << false;
        QTest::newRow("representative for a customer not his")
            << u"P"_s << u"ISTPLS"_s << u"B0001"_s << u"IP-07"_s << 10 << false;
        QTest::newRow("too long") << u"P"_s << u"ISTPLS"_s << u"ISTCARI"_s << u"IP-07"_s << 4001 << false;
        QTest::newRow("before a login") << QString() << QString() << u"B0001"_s << u"B0001"_s << 10 << false;
    }
    void sahteGonderenReddedilir()
    {
        QFETCH(QString, tur);
        QFETCH(QString, giris);
        QFETCH(QString, cari);
        QFETCH(QString, kayitid);
        QFETCH(int, uzunluk);
        QFETCH(bool, kabul);
        const QString ad = u"istek_ham"_s;
        {
            QSqlDatabase db = m_tdb->openPsql(ad);
            if (!tur.isEmpty())
                m_tdb->kimlikVer(db, tur.at(0), giris);
            QSqlQuery q(db);
            q.prepare(
                u"INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)"_s);
            q.bindValue(u":CARIKOD"_s, cari);
            q.bindValue(u":KAYITID"_s, kayitid);
            q.bindValue(u":MESSAGE"_s, QString(uzunluk, u'x'));
            QCOMPARE(q.exec(), kabul);
            // Nothing to read back either: the distributor reads the requests.
            QVERIFY(!q.exec(u"SELECT count(*) FROM tb_isteksikayet"_s));
            db.close();
        }
        QSqlDatabase::removeDatabase(ad);
        QCOMPARE(kayitlar().size(), kabul ? 1 : 0);
    }

    // A refused write reaches the error handler and the window stays open with its text.
    void reddedilenPencereAcikKalir()
    {
        auto b = baglan(u"QPSQL"_s, u"P"_s, u"ISTPLS"_s);
        TProgramUser u = kullanici(u"P"_s, u"ISTCARI"_s, u"IP-07"_s);
        u.PlasiyerKodu = u"P01"_s;
        TfrmIstekSikayet f(*b, u);
        f.show();
        f.memNote->setPlainText(u"Başkası adına"_s);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, f.btnSepeteEkleClick());
        QVERIFY(f.isVisible());
        QCOMPARE(f.memNote->toPlainText(), u"Başkası adına"_s);
        QCOMPARE(kayitlar(), QStringList{});
    }
};

QTEST_MAIN(tst_Istek)
#include "tst_istek.moc"
