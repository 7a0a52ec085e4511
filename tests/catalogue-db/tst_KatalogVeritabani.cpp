// The product catalogue of the reference database as the client meets it: which products the
// search finds for each criterion, the prices, marks and stock states of its result rows, the
// look-ups of the search panel, the stock texts and the search log. A small catalogue of its own
// (codes "TST-…", the made-up word ZORVIK in every name) sits beside the template's demo data,
// written as the superuser; every search runs as the user who makes it (the customer TSTCARI, his
// representative TSTPLS, head office).
#include "support/TestDatabase.h"

#include <memory>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each product carries its own mix of states: TST-0001 has stock, an OEM number, pictures and an
// equivalent; TST-0002 a euro price, an empty depot and supply type S; TST-0003 a net campaign, a
// new-product mark and the opportunity flag; TST-0004 is inactive; the last code contains a quote.
// The sales lie around the turn of the year: one hour after it, one hour before, 200 days before
// and two years before. The expected numbers of the cases are worked out from these rows, so a
// change here has to be carried through to them.
const char *const katalogFikstur = R"SQL(
INSERT INTO tb_doviz (doviz_id, doviz_deger) VALUES (2, 35.60)
    ON CONFLICT (doviz_id) DO UPDATE SET doviz_deger = 35.60, doviz_kodu = 'EUR';
UPDATE tb_doviz SET doviz_kodu = 'EUR' WHERE doviz_id = 2;
INSERT INTO tb_marka (marka) VALUES ('TSTMARKA'), ('TSTIKINCI');
INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu, kl_carpan, kl_iskcarpan) VALUES
    ('TSTCARI', 'ZORVIK OTO', 'TK', 'TSTPLS', 1.5, 0.9),
    ('TSTCARI2', 'BAŞKA OTO', 'TK', 'BASKAPLS', 1, 1);
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, kullanici_tipi, plskisit) VALUES
    ('TSTPLS', 'TSTPLS', 1, 'and PLASIYER_KODU=''TSTPLS''');
INSERT INTO tb_kosul_iskonto (kosul_kodu, marka, grup_kodu, isk1, isk2, isk4, isk5) VALUES
    ('TK', '', '', 10, 5, 0, 0),
    ('TK', 'TSTMARKA', '', 0, 0, 20, 0),
    ('TK', 'TSTMARKA', 'FRN', 0, 0, 30, 10);
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, onceki_kod, marka, grup_kodu, kod_1,
                          satis_fiat1, doviz_tipi, kdv_orani, muadilid, firsat_urun, aktif) VALUES
    ('TST-0001', 'FREN BALATASI ÖN ZORVIK CLIO', 'ZV-4411.A', '', 'TSTMARKA', 'FRN', 'FRN01', 1000, 0, 20, 990001, false, true),
    ('TST-0002', 'AMORTİSÖR ARKA ZORVIK', '', '', 'TSTMARKA', 'SUS', 'SUS01', 10, 2, 20, 990001, false, true),
    ('TST-0003', 'YAĞ FİLTRESİ ZORVIK', '', 'ESK-77', 'TSTIKINCI', 'FLT', 'FLT01', 150, 0, 20, 0, true, true),
    ('TST-0004', 'YAĞ FİLTRESİ ZORVIK PASİF', '', '', 'TSTIKINCI', 'FLT', 'FLT01', 150, 0, 20, 0, false, false),
    ('TST-O''5', 'KAYIŞ ZORVIK', '', '', 'TSTIKINCI', 'KAY', 'KAY01', 80, 0, 20, 0, false, true);
INSERT INTO tb_stokoem (stok_kodu, oem_marka, oem_no) VALUES ('TST-0001', 'RENAULT', '7701 208 ZV1');
INSERT INTO tb_stokarac (stok_kodu, arac_marka, arac_model) VALUES ('TST-0001', 'RENAULT', 'CLIO IV'),
    ('TST-0002', 'FIAT', 'EGEA');
INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik, asgari_stok, yoldaki_mik, malkabul_mik, temin_tipi) VALUES
    ('TST-0001', 1, 70, 20, 5, 0, 0, ''), ('TST-0001', 2, 3, 0, 5, 0, 0, ''), ('TST-0001', 3, 0, 0, 5, 8, 0, ''),
    ('TST-0002', 1, 0, 0, 5, 0, 0, 'S'),
    ('TST-0003', 1, 4, 4, 5, 0, 6, ''),
    ('TST-O''5', 1, 0, 0, 5, 0, 0, 'A');
INSERT INTO tb_kampanya (aciklama, kampanya_tipi, baslama, bitis) VALUES
    ('ZORVIK yüzde', 2, current_date - 1, current_date + 1),
    ('ZORVIK net', 1, current_date - 1, current_date + 1),
    ('ZORVIK bitti', 2, current_date - 9, current_date - 2);
INSERT INTO tb_kampanya_stok (kampanya_id, stok_kodu, kampanya_fiat, kampanya_orani, aciklama)
SELECT kampanya_id, v.kod, v.fiat, v.oran, v.aciklama
  FROM tb_kampanya k
  JOIN (VALUES ('ZORVIK yüzde', 'TST-0002', 0, 12, 'Stoklarla sınırlı'), ('ZORVIK net', 'TST-0003', 99.90, 0, ''),
               ('ZORVIK bitti', 'TST-0001', 0, 50, '')) AS v(kampanya, kod, fiat, oran, aciklama)
    ON v.kampanya = k.aciklama;
INSERT INTO tb_yeniurun (stok_kodu, baslama, bitis) VALUES ('TST-0003', current_date - 1, current_date + 30),
    ('TST-0001', current_date - 30, current_date - 1);
INSERT INTO tblsipatra (stok_kodu, sthar_carikod, sthar_gckod, sthar_tarih, sthar_gcmik) VALUES
    ('TST-0001', 'TSTCARI', 'C', date_trunc('year', LOCALTIMESTAMP) + interval '1 hour', 2),
    ('TST-0001', 'TSTCARI', 'C', date_trunc('year', LOCALTIMESTAMP) - interval '1 hour', 1),
    ('TST-0002', 'TSTCARI', 'C', date_trunc('year', LOCALTIMESTAMP) - interval '200 days', 1),
    ('TST-0003', 'TSTCARI', 'C', date_trunc('year', LOCALTIMESTAMP) - interval '2 years', 1),
    ('TST-O''5', 'TSTCARI', 'G', LOCALTIMESTAMP, 5);
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('TSTCARI', 'TST-0001', 1), ('TSTCARI', 'TST-0003', 2),
    ('TSTCARI2', 'TST-0002', 1);
INSERT INTO tblstokbil (stok_kodu, bilgi) VALUES ('TST-0001', 'Çift taraflı değiştiriniz.');
INSERT INTO tblevrak (kod, dosyaadi, bilgi) VALUES
    ('TST-0001', 'tst0001_2.png', decode('89504e470d0a1a0a', 'hex')),
    ('TST-0001', 'tst0001_1.jpg', decode('ffd8ffe000104a464946', 'hex'));
INSERT INTO tb_tedarikcistok (stok_kodu, miktar, temin_suresi, aciklama) VALUES ('TST-0001', 40, 3, 'Aynı gün sevk');
INSERT INTO tb_tamamlayici_urun (aciklama) VALUES ('ZORVIK bakım');
INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu)
SELECT tamamlayici_id, k FROM tb_tamamlayici_urun, unnest(ARRAY['TST-0001', 'TST-O''5']) k WHERE aciklama = 'ZORVIK bakım';
INSERT INTO tb_robot (d_kelime, y_kelime) VALUES ('ZORVIK', 'ZORVUK, ZORFIK');
)SQL";

// The columns the client reads from a search result, in its own spelling.
const QStringList istemciSutunlari{
    u"stok_kodu"_s,    u"stok_adi"_s,      u"STOKNOT"_s,       u"uretici_kodu"_s, u"Marka"_s,
    u"ACIKLAMA"_s,     u"ACIKLAMA1"_s,     u"ACIKLAMA2"_s,     u"STOKICON"_s,     u"arac_marka"_s,
    u"muadil"_s,       u"muadil_kod"_s,    u"tamamlayici"_s,   u"KMP_ACIKLAMA"_s, u"olcu_br1"_s,
    u"br1_payda"_s,    u"br2_payda"_s,     u"stok_durum"_s,    u"stok_durum1"_s,  u"stok_durum2"_s,
    u"TSTOKDURUM"_s,   u"GIRISMIK"_s,      u"CIKISMIK"_s,      u"stok_bakiye"_s,  u"stok_bakiye1"_s,
    u"stok_bakiye2"_s, u"stok_bakiye3"_s,  u"KAMPANYA"_s,      u"DOV_FIAT"_s,     u"DOVIZ_ACIKLAMA"_s,
    u"LISTE_FIAT"_s,   u"STOKPUAN"_s,      u"STOKPUANDEGER"_s, u"oran1"_s,        u"ORAN2"_s,
    u"ORAN3"_s,        u"ORAN4"_s,         u"ORAN5"_s,         u"ORAN6"_s,        u"ORAN7"_s,
    u"netmaliyet"_s,   u"KDVNETMALIYET"_s, u"sizin_fiat"_s,    u"ISKFIAT"_s,      u"raf_kodu"_s,
    u"RENK1"_s,        u"RENK2"_s,         u"IMG"_s,           u"STOK_IMG"_s,     u"ORJINAL_KOD"_s,
    u"KULL1S"_s,       u"LISTE_FIATKDV"_s, u"SATIS1"_s};

// Position decides which argument a value reaches; the names serve the binding in ara(). The
// procedure's name is a word that ara() replaces to call another procedure with the same
// arguments, so it must not turn up elsewhere in this text.
const QString aramaCagrisi =
    u"SELECT * FROM ap_liste(:METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,"
    ":ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER)"_s;

// The criteria of one search, blank unless set.
struct Kriter
{
    // The customer code is the one field filled from the start: a search is made for TSTCARI
    // unless a case clears or replaces it. The texts go to the procedure as they stand, so a
    // category pattern has to bring its own wildcard, as in FRN%.
    QString metin, marka, cariKod = u"TSTCARI"_s, anaGrup, altGrup1, altGrup2, aracMarka, aracModel, muadil,
                          tamamlayici, stokDurum;
    // plasiyer asks for the representatives' view, which includes inactive products. It takes
    // effect on a representative's connection; a customer who sets it still gets four products,
    // without TST-0004.
    bool kmp = false, yeni = false, plasiyer = false;
};

// A connection of the client's login with the identity of one user: tur 'C' a customer, 'P' a
// representative, 'M' head office.
class Baglanti
{
public:
    // The counter makes the connection name unique, for example katalog_QPSQL_1 and then
    // katalog_QODBC_2, so several users can be connected within one case. The identity is set
    // before the first statement runs, because the results depend on who asks. A driver name other
    // than QPSQL opens the ODBC connection.
    Baglanti(const TestDatabase &tdb, const QString &surucu, QChar tur = u'C',
             const QString &kod = u"TSTCARI"_s)
        : m_ad(u"katalog_%1_%2"_s.arg(surucu).arg(++s_sayac))
    {
        m_db = surucu == u"QPSQL" ? tdb.openPsql(m_ad) : tdb.openOdbc(m_ad);
        tdb.kimlikVer(m_db, tur, kod);
    }
    // Qt warns and breaks off open queries when a connection is removed while a QSqlDatabase
    // object still refers to it, so the member is replaced by an empty one before
    // removeDatabase(). Queries returned by calistir() have to be gone by then as well; the cases
    // declare them after their connection, so they are destroyed first.
    ~Baglanti()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_ad);
    }
    // A copy would share the connection's name, and the first of the two to be destroyed would
    // remove the connection under the other.
    Baglanti(const Baglanti &) = delete;
    Baglanti &operator=(const Baglanti &) = delete;

    // Runs a statement; a failure ends the test, or is returned in the error text.
    QSqlQuery calistir(const QString &sql, const QVariantMap &degerler = {}, QString *hata = nullptr) const
    {
        QSqlQuery q(m_db);
        // A statement that cannot be prepared stops the process even when the caller passed hata;
        // only an error of exec() is handed back.
        if (!q.prepare(sql))
            qFatal("prepare: %s", qPrintable(q.lastError().text()));
        // The keys come without the colon: METIN is bound to :METIN. Binding goes by name, so the
        // alphabetical order of the map does not matter.
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bindValue(u":"_s + it.key(), it.value());
        // On success the error text is emptied too, so a caller can read an empty string as
        // success. What is handed back is the database's own text, in which the cases look for the
        // server's message.
        const bool tamam = q.exec();
        if (hata)
            *hata = tamam ? QString() : q.lastError().databaseText();
        else if (!tamam)
            qFatal("exec: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        // The query stands before its first row, so a caller has to call next() before reading a
        // value.
        return q;
    }

    QSqlQuery ara(const Kriter &k, const QString &prosedur = u"ap_liste"_s, QString *hata = nullptr) const
    {
        QString sql = aramaCagrisi;
        // With ap_listenew the call becomes SELECT * FROM ap_listenew(…). Another procedure can be
        // used here only if it takes the same fourteen arguments in the same order; ap_hizlistok
        // does not, and its cases write their own statement.
        sql.replace(u"ap_liste"_s, prosedur);
        return calistir(sql,
                        {{u"METIN"_s, k.metin},
                         {u"MARKA"_s, k.marka},
                         {u"CARIKOD"_s, k.cariKod},
                         {u"ANAGRUP"_s, k.anaGrup},
                         {u"ALTGRUP1"_s, k.altGrup1},
                         {u"ALTGRUP2"_s, k.altGrup2},
                         {u"ARACMARKA"_s, k.aracMarka},
                         {u"ARACMODEL"_s, k.aracModel},
                         {u"MUADIL"_s, k.muadil},
                         {u"TAMAMLAYICI"_s, k.tamamlayici},
                         {u"STOKDURUM"_s, k.stokDurum},
                         {u"KMP"_s, k.kmp},
                         {u"YENI"_s, k.yeni},
                         {u"ISPLASIYER"_s, k.plasiyer}},
                        hata);
    }

    // The stock codes a search finds, in the order it returns them.
    QStringList kodlar(const Kriter &k) const
    {
        // No error text is asked for, so a refused or failing search ends the run. An empty list
        // therefore means that the search found nothing.
        QSqlQuery q = ara(k);
        QStringList sonuc;
        while (q.next())
            sonuc << q.value(u"stok_kodu"_s).toString();
        return sonuc;
    }

    // One result row of a search as name → value, looked up by the client's spelling.
    QSqlRecord satir(const Kriter &k, const QString &kod, const QString &prosedur = u"ap_liste"_s) const
    {
        // The whole search runs again on each call, which is how the cases see a change made in
        // the database just before.
        QSqlQuery q = ara(k, prosedur);
        while (q.next()) {
            if (q.value(u"stok_kodu"_s).toString() == kod)
                return q.record();
        }
        // A product that was not found gives an empty record. Its value() returns an invalid
        // QVariant, which reads as 0 or as an empty string, so a missing row has to be told apart
        // with isEmpty() or by a value that is not blank.
        return {};
    }

private:
    // Shared by the connections of both drivers and not lowered when one closes, so a name does
    // not come up twice in a run.
    static inline int s_sayac = 0;
    QString m_ad;
    QSqlDatabase m_db;
};

// The order of the codes is kept, because the cases compare whole lists and so check the order of
// the rows as well.
QStringList zorvik(const QStringList &kodlar)
{
    // The search also returns demo products; the cases look only at the test's own ones.
    QStringList sonuc;
    for (const QString &kod : kodlar)
        if (kod.startsWith(u"TST-"_s))
            sonuc << kod;
    return sonuc;
}

} // namespace

// Qt Test runs the slots in the order of their declaration, here on one database that is filled
// once, so what a case changes stays for the later ones: TST-0003 keeps the name given to it in
// oemDegisikligiAramayaYansir(). Cases with products of their own use the prefixes QVR- and QVH-
// and leave out the word ZORVIK, which keeps the expected TST- lists valid. A case that changes
// the search limit sets it back to 200.
class tst_KatalogVeritabani : public QObject
{
    Q_OBJECT

private:
    // Lives from initTestCase() to cleanupTestCase(). The connections are local to the cases, so
    // they are closed before the database goes away.
    std::unique_ptr<TestDatabase> m_tdb;

    // Products of codes that begin like one another, for the order of a search's rows.
    void kodFiksturu() const
    {
        // ilkSonuc() calls this for each of its data rows and yazilanKod() once more; the count
        // lets the rows be inserted the first time only. The products are near misses of one
        // another: QVR-10010 begins with QVR-1001 and also has that code in its name, the maker's
        // code of QVR-1000 is that of QVR-1002 with a 2 added, and QVR-0999 has a maker's code and
        // an OEM number that begin with the OEM number of QVR-1003.
        if (m_tdb->adminDeger(u"SELECT count(*) FROM tb_stoksabit WHERE stok_kodu LIKE 'QVR-%'"_s).toInt() ==
            0)
            m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_marka (marka) VALUES ('QVRMARKASI'), ('QVRBASKA');
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, marka, satis_fiat1) VALUES
    ('QVR-1001', 'KOLLAMA ÖN 0986 QV4', '', 'QVRMARKASI', 10),
    ('QVR-10010', 'KOLLAMA ARKA QVR1001', 'QVR-1001-B', 'QVRMARKASI', 10),
    ('QVR-1002', 'KOLLAMA 0 986 QV4 001 UYUMLU', '0 986 QV4 001', 'QVRMARKASI', 10),
    ('QVR-1000', 'KOLLAMA 0986QV4001 İÇİN', '0 986 QV4 0012', 'QVRMARKASI', 10),
    ('QVR-1003', 'KOLLAMA 8200 456 7', '', 'QVRMARKASI', 10),
    ('QVR-0999', 'KOLLAMA SETİ 82004567', '82004567 1', 'QVRBASKA', 10);
INSERT INTO tb_stokoem (stok_kodu, oem_marka, oem_no) VALUES ('QVR-1003', 'RENAULT', '8200 456 7'),
    ('QVR-0999', 'RENAULT', '8200 456 78');
INSERT INTO tb_stokarac (stok_kodu, arac_marka, arac_model) VALUES ('QVR-1003', 'QVRARAC', 'VEGAX');
)SQL"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        // The literal is a plain char string with Turkish letters, so it has to be read as UTF-8
        // to reach the database unchanged.
        m_tdb->execAdmin(QString::fromUtf8(katalogFikstur));
    }
    void cleanupTestCase() { m_tdb.reset(); }

    void metinArama_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        // The inactive TST-0004 is left out although its name contains ZORVIK. The quoted code
        // comes last, as a digit sorts before the letter O.
        const QStringList hepsi{u"TST-0001"_s, u"TST-0002"_s, u"TST-0003"_s, u"TST-O'5"_s};
        QTest::newRow("name word") << u"ZORVIK"_s << hepsi;
        // ZORVUK stands in no product. The row of tb_robot lists it as a spelling of ZORVIK, and
        // the search finds the products through that.
        QTest::newRow("dictionary spelling") << u"ZORVUK"_s << hepsi;
        QTest::newRow("Turkish letters typed plain") << u"AMORTISOR ZORVIK"_s << QStringList{u"TST-0002"_s};
        QTest::newRow("Turkish letters typed") << u"YAĞ FİLTRESİ ZORVIK"_s << QStringList{u"TST-0003"_s};
        // All four active products contain ZORVIK but one alone has CLIO, so joining the words
        // with "or" would return the longer list.
        QTest::newRow("every word must match") << u"ZORVIK CLIO"_s << QStringList{u"TST-0001"_s};
        // Two letters are enough to narrow the result: ÖN is in the name of TST-0001, while
        // TST-0002 has ARKA there.
        QTest::newRow("short word narrows") << u"ZORVIK ÖN"_s << QStringList{u"TST-0001"_s};
        QTest::newRow("stock code with punctuation") << u"TST-0002"_s << QStringList{u"TST-0002"_s};
        QTest::newRow("stock code plain") << u"TST0002"_s << QStringList{u"TST-0002"_s};
        QTest::newRow("manufacturer code") << u"ZV-4411.A"_s << QStringList{u"TST-0001"_s};
        // The stored code is ZV-4411.A. The fragment 4411A occurs in it only once the dash and the
        // dot are dropped, and it starts in the middle of the code.
        QTest::newRow("manufacturer code fragment") << u"4411A"_s << QStringList{u"TST-0001"_s};
        QTest::newRow("OEM number as typed") << u"7701 208 ZV1"_s << QStringList{u"TST-0001"_s};
        // Without its blanks 7701 208 ZV1 reads 7701208ZV1, which ends in the text typed here.
        QTest::newRow("OEM number plain") << u"208ZV1"_s << QStringList{u"TST-0001"_s};
        QTest::newRow("previous code") << u"ESK-77"_s << QStringList{u"TST-0003"_s};
        // No word of the names is meant here: TS is how the four codes begin.
        QTest::newRow("short text matches code starts") << u"TS"_s << hepsi;
        QTest::newRow("quote in a code") << u"TST-O'5"_s << QStringList{u"TST-O'5"_s};
        // As a LIKE pattern ZOR%IK would match ZORVIK and return the four products. The empty list
        // shows that the sign is compared as a character; the lone % and the underscore check the
        // same.
        QTest::newRow("wildcards are plain characters") << u"ZOR%IK"_s << QStringList{};
        QTest::newRow("lone wildcard") << u"%"_s << QStringList{};
        QTest::newRow("underscore") << u"ZORV_K"_s << QStringList{};
        QTest::newRow("surrounding blanks") << u"  ZORVIK CLIO "_s << QStringList{u"TST-0001"_s};
    }
    void metinArama()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        Baglanti b(*m_tdb, u"QPSQL"_s);
        Kriter k;
        k.metin = metin;
        // The comparison covers the order of the rows too, with the demo products taken out first.
        QCOMPARE(zorvik(b.kodlar(k)), beklenen);
    }

    void kriterler_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("brand") << u"marka"_s << QStringList{u"TST-0001"_s, u"TST-0002"_s};
        // FRN% fits the brake pad's codes; TST-0002 has the same brand but the codes SUS and
        // SUS01, so it drops out.
        QTest::newRow("main category pattern") << u"ana"_s << QStringList{u"TST-0001"_s};
        QTest::newRow("sub-category") << u"alt1"_s << QStringList{u"TST-0002"_s};
        QTest::newRow("vehicle make and model") << u"arac"_s << QStringList{u"TST-0001"_s};
        // Each half exists by itself: TST-0001 has the make RENAULT and TST-0002 the model EGEA,
        // but no product of the fixture has both.
        QTest::newRow("vehicle model of another make") << u"aracYanlis"_s << QStringList{};
        // Depot 1 holds 70 - 20 = 50 against a minimum of 5. That is enough for S1, though depot 2
        // has just 3 and depot 3 nothing.
        QTest::newRow("status S1 in stock") << u"S1"_s << QStringList{u"TST-0001"_s};
        // With an empty depot the supply type makes the difference: S puts TST-0002 under S4, A
        // puts TST-O'5 under S6.
        QTest::newRow("status S4 on order") << u"S4"_s << QStringList{u"TST-0002"_s};
        QTest::newRow("status S6 call us") << u"S6"_s << QStringList{u"TST-O'5"_s};
        // The stock is 4 - 4 = 0, but 6 pieces are in goods receipt.
        QTest::newRow("status S7 being received") << u"S7"_s << QStringList{u"TST-0003"_s};
        QTest::newRow("blank status")
            << u"bos"_s << QStringList{u"TST-0001"_s, u"TST-0002"_s, u"TST-0003"_s, u"TST-O'5"_s};
        // TST-0001 has a campaign line as well, but its campaign ended two days ago.
        QTest::newRow("campaign") << u"kmp"_s << QStringList{u"TST-0002"_s, u"TST-0003"_s};
        // The mark of TST-0001 ran out yesterday, so TST-0003 is left alone.
        QTest::newRow("new product") << u"yeni"_s << QStringList{u"TST-0003"_s};
        QTest::newRow("opportunity products") << u"firsat"_s << QStringList{u"TST-0003"_s};
        QTest::newRow("equivalents group") << u"muadil"_s << QStringList{u"TST-0001"_s, u"TST-0002"_s};
        // Pasted into a condition, this text would be true for every product. As a value it is no
        // group number, and the search returns no rows rather than an error, since an error would
        // end the run in calistir().
        QTest::newRow("equivalents group not a number") << u"muadilYazi"_s << QStringList{};
        QTest::newRow("complementary list") << u"tamamlayici"_s << QStringList{u"TST-0001"_s, u"TST-O'5"_s};
        // The list is passed as text in the form of an SQL list. Run as part of a statement, the
        // "OR true" in it would return the whole catalogue; the empty result shows that it is not.
        QTest::newRow("complementary list with SQL in it") << u"tamamlayiciSql"_s << QStringList{};
        QTest::newRow("representative sees inactive")
            << u"plasiyer"_s
            << QStringList{u"TST-0001"_s, u"TST-0002"_s, u"TST-0003"_s, u"TST-0004"_s, u"TST-O'5"_s};
        // The representatives' view is not the customer's to ask for.
        QTest::newRow("customer asking for the representatives' view")
            << u"musteriPlasiyer"_s << QStringList{u"TST-0001"_s, u"TST-0002"_s, u"TST-0003"_s, u"TST-O'5"_s};
    }
    void kriterler()
    {
        QFETCH(QString, ad);
        QFETCH(QStringList, beklenen);
        Kriter k;
        // Most criteria are tried together with the word, so they narrow the four known products.
        // The cases that clear it show that the criterion is enough by itself.
        k.metin = u"ZORVIK"_s;
        if (ad == u"marka") {
            k.metin.clear();
            k.marka = u"TSTMARKA"_s;
        } else if (ad == u"ana") {
            k.metin.clear();
            k.marka = u"TSTMARKA"_s;
            k.anaGrup = u"FRN%"_s;
        } else if (ad == u"alt1") {
            k.metin.clear();
            k.marka = u"TSTMARKA"_s;
            k.altGrup1 = u"SUS01"_s;
        } else if (ad == u"arac") {
            k.aracMarka = u"RENAULT"_s;
            k.aracModel = u"CLIO IV"_s;
        } else if (ad == u"aracYanlis") {
            k.aracMarka = u"RENAULT"_s;
            // EGEA is a FIAT model in the fixture.
            k.aracModel = u"EGEA"_s;
        } else if (ad.startsWith(u'S')) {
            // The status cases are named after the code they send, so the name is the value. No
            // other case name begins with a capital S.
            k.stokDurum = ad;
        } else if (ad == u"bos") {
            // A single blank counts as no status at all, and the four active products come back.
            k.stokDurum = u" "_s;
        } else if (ad == u"kmp") {
            k.kmp = true;
        } else if (ad == u"yeni") {
            k.yeni = true;
        } else if (ad == u"firsat") {
            // The opportunity products have no argument of their own; they are asked for with E in
            // the second sub-category.
            k.altGrup2 = u"E"_s;
        } else if (ad == u"muadil") {
            k.metin.clear();
            k.muadil = u"990001"_s;
        } else if (ad == u"muadilYazi") {
            k.metin.clear();
            k.muadil = u"1 OR 1=1"_s;
        } else if (ad == u"tamamlayici") {
            k.metin.clear();
            k.tamamlayici = u" ('TST-0001','TST-O''5')"_s;
        } else if (ad == u"tamamlayiciSql") {
            k.metin.clear();
            // The text closes the bracket of the list early and goes on with conditions, which a
            // statement put together from strings would obey.
            k.tamamlayici = u" ('x') OR true OR stok_kodu IN ('TST-0001')"_s;
        } else if (ad == u"plasiyer" || ad == u"musteriPlasiyer") {
            k.plasiyer = true;
        }
        const bool plasiyer = ad == u"plasiyer";
        // The flag alone decides nothing: plasiyer sends it as the representative and sees
        // TST-0004, musteriPlasiyer sends it as the customer and does not. The search is made for
        // TSTCARI both times, a customer whose representative is TSTPLS.
        Baglanti b(*m_tdb, u"QPSQL"_s, plasiyer ? u'P' : u'C', plasiyer ? u"TSTPLS"_s : u"TSTCARI"_s);
        QCOMPARE(zorvik(b.kodlar(k)), beklenen);
    }

    // Prices, marks and stock states of result rows, read by the client's names over both drivers.
    void sonucSatirlari_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::newRow("QPSQL") << u"QPSQL"_s;
        QTest::newRow("QODBC") << u"QODBC"_s;
    }
    void sonucSatirlari()
    {
        QFETCH(QString, surucu);
        Baglanti b(*m_tdb, surucu);
        Kriter k;
        k.metin = u"ZORVIK"_s;

        const QSqlRecord r1 = b.satir(k, u"TST-0001"_s);
        // Without this check a missing row would pass the comparisons with 0 further down, because
        // an empty record reads as 0.
        QVERIFY(!r1.isEmpty());
        // indexOf() ignores case, so the client's mixed spelling meets the server's column names.
        // A missing column is named in the failure message.
        for (const QString &sutun : istemciSutunlari)
            QVERIFY2(r1.indexOf(sutun) >= 0, qPrintable(sutun));
        // General rates of the terms, line rates of the brand-and-category row; the expired
        // campaign and the expired new-product mark count for nothing.
        QCOMPARE(r1.value(u"LISTE_FIAT"_s).toDouble(), 1000.0);
        // Rates 1 and 2 come from the row of the terms without brand and category. The zeros for
        // them in the two brand rows do not override the 10 and 5.
        QCOMPARE(r1.value(u"ORAN1"_s).toDouble(), 10.0);
        QCOMPARE(r1.value(u"ORAN2"_s).toDouble(), 5.0);
        // Both brand rows fit this product. The one that names the category FRN as well wins, so
        // rate 4 is 30 and not 20, and rate 5 is 10.
        QCOMPARE(r1.value(u"ORAN4"_s).toDouble(), 30.0);
        QCOMPARE(r1.value(u"ORAN5"_s).toDouble(), 10.0);
        QCOMPARE(r1.value(u"ORAN7"_s).toDouble(), 0.0);
        // The rates are taken off one after the other, not added up: 1000 × 0.90 × 0.95 × 0.70 ×
        // 0.90 = 538.65. Added up, 55 percent would give 450.
        QCOMPARE(r1.value(u"netmaliyet"_s).toDouble(), 538.65);
        // With 20 percent VAT: 538.65 × 1.20 = 646.38.
        QCOMPARE(r1.value(u"KDVNETMALIYET"_s).toDouble(), 646.38);
        // The customer's own multiplier of 1.5 is applied to the price with VAT: 646.38 × 1.5 =
        // 969.57.
        QCOMPARE(r1.value(u"sizin_fiat"_s).toDouble(), 969.57);
        // His discount multiplier of 0.9 follows on that: 969.57 × 0.9 = 872.613, rounded to
        // 872.61.
        QCOMPARE(r1.value(u"ISKFIAT"_s).toDouble(), 872.61);
        QCOMPARE(r1.value(u"KAMPANYA"_s).toInt(), 0);
        QCOMPARE(r1.value(u"RENK1"_s).toInt(), 0);
        // One digit for each finding: 1 for the purchase an hour after the year began, 2 for the
        // one an hour before it, 3 for the basket line. The two sales sit close to the boundary on
        // purpose of the check: a day's shift would change the text.
        QCOMPARE(r1.value(u"STOKICON"_s).toString(), u"123"_s);
        // 2 means that the group has another member but none with stock; TST-0002 has an empty
        // depot. With stock there the value would be 1, as r2 shows from the other side.
        QCOMPARE(r1.value(u"muadil"_s).toInt(), 2);
        QCOMPARE(r1.value(u"muadil_kod"_s).toInt(), 990001);
        QCOMPARE(r1.value(u"tamamlayici"_s).toInt(), 1);
        // The three states belong to depots 1, 2 and 3: 50 pieces are above the minimum of 5, 3
        // pieces are below it, and the empty third depot has 8 on the way.
        QCOMPARE(r1.value(u"stok_durum"_s).toString(), u"1VAR"_s);
        QCOMPARE(r1.value(u"stok_durum1"_s).toString(), u"2KRT"_s);
        QCOMPARE(r1.value(u"stok_durum2"_s).toString(), u"3YOL"_s);
        QCOMPARE(r1.value(u"stok_bakiye"_s).toDouble(), 50.0);
        QCOMPARE(r1.value(u"stok_bakiye1"_s).toDouble(), 3.0);
        QCOMPARE(r1.value(u"stok_bakiye3"_s).toDouble(), 0.0);
        QCOMPARE(r1.value(u"GIRISMIK"_s).toDouble(), 70.0);
        QCOMPARE(r1.value(u"CIKISMIK"_s).toDouble(), 20.0);
        // Flags that something exists, not the thing itself: a picture in tblevrak, a note in
        // tblstokbil and the supplier's stock of 40.
        QCOMPARE(r1.value(u"IMG"_s).toInt(), 1);
        QCOMPARE(r1.value(u"STOKNOT"_s).toInt(), 1);
        QCOMPARE(r1.value(u"TSTOKDURUM"_s).toString(), u"1"_s);
        // The plain search leaves the picture out; ap_listenew fills this column, as the end of
        // the case checks.
        QVERIFY(r1.value(u"STOK_IMG"_s).isNull());

        // A euro price at the day's rate with a percentage campaign in rate 7; an equivalent
        // with stock elsewhere in its group; bought last year only.
        const QSqlRecord r2 = b.satir(k, u"TST-0002"_s);
        QCOMPARE(r2.value(u"DOV_FIAT"_s).toDouble(), 10.0);
        QCOMPARE(r2.value(u"DOVIZ_ACIKLAMA"_s).toString(), u"EUR"_s);
        // 10 euros at 35.60 make 356.00. The list price is already converted, while DOV_FIAT keeps
        // the amount in the foreign currency.
        QCOMPARE(r2.value(u"LISTE_FIAT"_s).toDouble(), 356.0);
        // The terms have no row for the category SUS, so the row of the brand alone applies, with
        // 20 and 0.
        QCOMPARE(r2.value(u"ORAN4"_s).toDouble(), 20.0);
        QCOMPARE(r2.value(u"ORAN5"_s).toDouble(), 0.0);
        QCOMPARE(r2.value(u"ORAN7"_s).toDouble(), 12.0);
        QCOMPARE(r2.value(u"KAMPANYA"_s).toInt(), 2);
        QCOMPARE(r2.value(u"KMP_ACIKLAMA"_s).toInt(), 1);
        // The campaign's 12 percent is one more rate in the chain: 356 × 0.90 × 0.95 × 0.80 × 0.88
        // = 214.2835, rounded to 214.28. VAT brings it to 257.14.
        QCOMPARE(r2.value(u"netmaliyet"_s).toDouble(), 214.28);
        QCOMPARE(r2.value(u"KDVNETMALIYET"_s).toDouble(), 257.14);
        QCOMPARE(r2.value(u"muadil"_s).toInt(), 1);
        // The sale lies 200 days before the start of this year, which is still within last year,
        // and there is no line in this customer's basket. The line of TSTCARI2 for the same
        // product must not show.
        QCOMPARE(r2.value(u"STOKICON"_s).toString(), u"2"_s);
        // Depot 1 is empty with supply type S. Depot 2 has no stock row for this product, and that
        // counts as none.
        QCOMPARE(r2.value(u"stok_durum"_s).toString(), u"4SU"_s);
        QCOMPARE(r2.value(u"stok_durum1"_s).toString(), u"5YOK"_s);
        QCOMPARE(r2.value(u"IMG"_s).toInt(), 0);

        // A net-price campaign fixes the price and clears the rates; a new and an opportunity
        // product are highlighted; a basket line alone gives "3".
        const QSqlRecord r3 = b.satir(k, u"TST-0003"_s);
        QCOMPARE(r3.value(u"KAMPANYA"_s).toInt(), 1);
        QCOMPARE(r3.value(u"KMP_ACIKLAMA"_s).toInt(), 1);
        // The general rates of 10 and 5 would apply to this brand too. They are shown as 0 because
        // the campaign's 99.90 is already the net price; with VAT it is 99.90 × 1.20 = 119.88.
        QCOMPARE(r3.value(u"ORAN1"_s).toDouble(), 0.0);
        QCOMPARE(r3.value(u"netmaliyet"_s).toDouble(), 99.9);
        QCOMPARE(r3.value(u"KDVNETMALIYET"_s).toDouble(), 119.88);
        QCOMPARE(r3.value(u"RENK1"_s).toInt(), 1);
        QCOMPARE(r3.value(u"RENK2"_s).toInt(), 1);
        // The purchase of two years ago is too old for either of the first two digits.
        QCOMPARE(r3.value(u"STOKICON"_s).toString(), u"3"_s);
        QCOMPARE(r3.value(u"stok_durum"_s).toString(), u"3MAL"_s);
        // An equivalents number of 0 means no group, not a group numbered 0.
        QCOMPARE(r3.value(u"muadil"_s).toInt(), 0);

        // An incoming purchase-order line is no purchase of the customer's.
        QCOMPARE(b.satir(k, u"TST-O'5"_s).value(u"STOKICON"_s).toString(), QString());

        // Another customer of the same terms without multipliers and without history, as head
        // office sees him.
        Baglanti merkez(*m_tdb, surucu, u'M', u"MERKEZ"_s);
        Kriter baska = k;
        baska.cariKod = u"TSTCARI2"_s;
        const QSqlRecord r1b = merkez.satir(baska, u"TST-0001"_s);
        // His multiplier is 1, so the price stays at the 646.38 that the same terms give with VAT.
        QCOMPARE(r1b.value(u"sizin_fiat"_s).toDouble(), 646.38);
        QCOMPARE(r1b.value(u"STOKICON"_s).toString(), QString());
        // No customer code gives the rates of customers without terms; a code the caller does not
        // reach (unknown, or another customer's for a customer) is refused.
        Kriter kosulsuz = k;
        kosulsuz.cariKod.clear();
        // For TSTCARI rate 4 of this product is 30; without a customer the terms TK do not apply
        // and it is 0. A customer may leave his code out as well, which the next line checks.
        QCOMPARE(merkez.satir(kosulsuz, u"TST-0001"_s).value(u"ORAN4"_s).toDouble(), 0.0);
        QCOMPARE(b.satir(kosulsuz, u"TST-0001"_s).value(u"ORAN4"_s).toDouble(), 0.0);
        Kriter bilinmeyen = k;
        bilinmeyen.cariKod = u"YOK-BOYLE-CARI"_s;
        // Head office is refused because the customer does not exist, the customer because the
        // code is another's. Both get the same message, which names the code asked for.
        for (const auto &[kim, kriter] : {std::pair{&merkez, bilinmeyen}, std::pair{&b, baska}}) {
            QString hata;
            kim->ara(kriter, u"ap_liste"_s, &hata);
            QVERIFY2(hata.contains(u"Bu cari için yetkiniz yok: "_s + kriter.cariKod), qPrintable(hata));
        }

        // The catalogue view's procedure adds the first JPEG picture.
        const QByteArray resim =
            b.satir(k, u"TST-0001"_s, u"ap_listenew"_s).value(u"STOK_IMG"_s).toByteArray();
        // The fixture inserts the .png row before the .jpg one. These two bytes are how the .jpg
        // row's content begins, so the picture was chosen by its kind and not by its place.
        QVERIFY(resim.startsWith("\xff\xd8"));
    }

    // Every result is cut at the configured limit; 0 means no limit.
    void sonucSiniri()
    {
        Baglanti b(*m_tdb, u"QPSQL"_s);
        Kriter k;
        k.metin = u"ZORVIK"_s;
        // The limit is a row of the database and not of the connection, so a change by the
        // superuser reaches the next search of a connection that is already open.
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 2"_s);
        const int sinirli = b.kodlar(k).size();
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 0"_s);
        const int sinirsiz = b.kodlar(k).size();
        // Set back before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the small limit would stay for the later cases.
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 200"_s);
        QCOMPARE(sinirli, 2);
        // The list is not filtered here, as the made-up word occurs only in the test's own
        // products. Four of those are active.
        QCOMPARE(sinirsiz, 4);
    }

    // The search text has a bound: 200 characters (a Turkish letter counts as one) still search,
    // a longer text is refused with its own message by every procedure that takes it, a
    // megabyte as quickly as one character more.
    void aramaMetniSiniri_data()
    {
        QTest::addColumn<QString>("prosedur");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<QString>("hata");
        // The 12 characters repeated 17 times make 204. The cut to 200 takes off "LIO " and leaves
        // a last word C, which TST-0001 still matches through CLIO.
        const QString sinirda = u"ZORVIK CLIO "_s.repeated(17).left(200);
        // The expected message contains the length counted by the server, written without digit
        // grouping.
        const auto fazla = [](qsizetype n) {
            return u"Arama metni çok uzun: en çok 200 karakter olabilir (%1 karakter yazıldı)."_s.arg(n);
        };
        QTest::newRow("200 characters")
            << u"ap_liste"_s << sinirda << QStringList{u"TST-0001"_s} << QString();
        // Seven characters repeated 29 times make 203, cut to 200. In UTF-8 these letters take two
        // bytes each, 372 bytes in all, so a limit counted in bytes would refuse the text. No
        // product matches it, and the case checks that there is no error.
        QTest::newRow("200 Turkish letters")
            << u"ap_liste"_s << u"ĞÜŞİÖÇ "_s.repeated(29).left(200) << QStringList{} << QString();
        QTest::newRow("201 characters") << u"ap_liste"_s << sinirda + u"C"_s << QStringList{} << fazla(201);
        // 7 × 150000 = 1050000 characters, the number that the message has to give.
        QTest::newRow("a megabyte of words")
            << u"ap_liste"_s << u"ZORVIK "_s.repeated(150000) << QStringList{} << fazla(1050000);
        QTest::newRow("catalogue view")
            << u"ap_listenew"_s << sinirda + u"C"_s << QStringList{} << fazla(201);
        QTest::newRow("quick stock search")
            << u"ap_hizlistok"_s << sinirda + u"C"_s << QStringList{} << fazla(201);
        QTest::newRow("quick stock search at the bound")
            << u"ap_hizlistok"_s << sinirda << QStringList{u"TST-0001"_s} << QString();
    }
    void aramaMetniSiniri()
    {
        QFETCH(QString, prosedur);
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QFETCH(QString, hata);
        Baglanti b(*m_tdb, u"QPSQL"_s);
        QString gelen;
        QSqlQuery q;
        // The quick search takes three arguments and not the criteria of a full search, so it
        // cannot go through ara().
        if (prosedur == u"ap_hizlistok") {
            q = b.calistir(u"SELECT stok_kodu FROM ap_hizlistok(:METIN, '', '')"_s, {{u"METIN"_s, metin}},
                           &gelen);
        } else {
            Kriter k;
            k.metin = metin;
            q = b.ara(k, prosedur, &gelen);
        }
        // An expected message has to be contained in the error, since the server may add text
        // around it. Where none is expected, there must be no error at all.
        QVERIFY2(hata.isEmpty() ? gelen.isEmpty() : gelen.contains(hata), qPrintable(gelen));
        if (!hata.isEmpty()) {
            // 22001 is PostgreSQL's code for a string that is too long, which tells this refusal
            // from other errors. A refused query has no rows to read, so the case ends here.
            QCOMPARE(q.lastError().nativeErrorCode(), u"22001"_s);
            return;
        }
        QStringList kodlar;
        while (q.next())
            kodlar << q.value(u"stok_kodu"_s).toString();
        QCOMPARE(zorvik(kodlar), beklenen);
    }

    // OEM numbers added or taken away later are found or no longer found at once.
    void oemDegisikligiAramayaYansir()
    {
        Baglanti b(*m_tdb, u"QPSQL"_s);
        Kriter k;
        k.metin = u"QQ-555-777"_s;
        // The starting point: without this check a number already in the demo data would make the
        // later finds worthless.
        QCOMPARE(zorvik(b.kodlar(k)), QStringList{});
        m_tdb->execAdmin(
            u"INSERT INTO tb_stokoem (stok_kodu, oem_marka, oem_no) VALUES ('TST-0003', 'FIAT', 'QQ 555 777')"_s);
        QCOMPARE(zorvik(b.kodlar(k)), QStringList{u"TST-0003"_s});
        // Changing the product itself must not lose what came from another table: the OEM number
        // has to be found after the name was written anew.
        m_tdb->execAdmin(
            u"UPDATE tb_stoksabit SET stok_adi = 'YAĞ FİLTRESİ ZORVIK YENİ' WHERE stok_kodu = 'TST-0003'"_s);
        QCOMPARE(zorvik(b.kodlar(k)), QStringList{u"TST-0003"_s});
        m_tdb->execAdmin(u"DELETE FROM tb_stokoem WHERE oem_no = 'QQ 555 777'"_s);
        QCOMPARE(zorvik(b.kodlar(k)), QStringList{});
        // The new name is searched for with a plain I, though YENİ is stored with a dotted one. It
        // stays in the database after this case.
        k.metin = u"ZORVIK YENI"_s;
        QCOMPARE(zorvik(b.kodlar(k)), QStringList{u"TST-0003"_s});
    }

    void aramaPaneliListeleri()
    {
        Baglanti b(*m_tdb, u"QPSQL"_s);
        // Reads the first column by position, because the procedures' column names play no part
        // here.
        auto ilkSutun = [&](const QString &sql, const QVariantMap &d = {}) {
            QStringList s;
            QSqlQuery q = b.calistir(sql, d);
            while (q.next())
                s << q.value(0).toString();
            return s;
        };
        QVERIFY(ilkSutun(u"SELECT * FROM ap_marka()"_s).contains(u"TSTMARKA"_s));
        QVERIFY(ilkSutun(u"SELECT * FROM ap_aracmarka()"_s).contains(u"RENAULT"_s));
        const QStringList modeller =
            ilkSutun(u"SELECT * FROM ap_aracmodel(:MARKA)"_s, {{u"MARKA"_s, u"RENAULT"_s}});
        QVERIFY(modeller.contains(u"CLIO IV"_s));
        // EGEA is a FIAT model, so its absence shows that the make narrows the list.
        QVERIFY(!modeller.contains(u"EGEA"_s));
        const QStringList alt = ilkSutun(u"SELECT * FROM ap_altkategori(:KOD)"_s, {{u"KOD"_s, u"FRN%"_s}});
        // The loop below would pass on an empty list without checking anything.
        QVERIFY(!alt.isEmpty());
        for (const QString &kod : alt)
            QVERIFY2(kod.startsWith(u"FRN"_s), qPrintable(kod));
        QVERIFY(ilkSutun(u"SELECT * FROM ap_anakategori()"_s).contains(u"FRN"_s));
        QSqlQuery ana = b.calistir(u"SELECT * FROM ap_anakategori()"_s);
        QVERIFY(ana.next());
        // The client reads this list by its two columns, so a third one would count as a change of
        // the procedure.
        QCOMPARE(ana.record().count(), 2);
        QVERIFY(!ilkSutun(u"SELECT * FROM ap_altkategori2()"_s).isEmpty());
        // The supplier list of the client reads the brands of the product view.
        QVERIFY(
            ilkSutun(
                u"SELECT MARKA FROM VW_LISTE where COALESCE(MARKA,'')<>'' GROUP BY MARKA order by MARKA"_s)
                .contains(u"TSTIKINCI"_s));
    }

    void stokMetinleri()
    {
        Baglanti b(*m_tdb, u"QPSQL"_s);
        Baglanti plasiyer(*m_tdb, u"QPSQL"_s, u'P', u"TSTPLS"_s);
        // The connection is a parameter, so that the same question can be put by the customer and
        // by the representative. No row gives an empty string.
        auto ilk = [](const Baglanti &kim, const QString &sql, const QVariantMap &d) {
            QSqlQuery q = kim.calistir(sql, d);
            return q.next() ? q.value(0).toString() : QString();
        };
        const QString tedarikci = u"SELECT * FROM ap_tedarikcistokaciklama(:STOKKODU,:PLASIYERMI)"_s;
        const QString plasiyereGore =
            ilk(plasiyer, tedarikci, {{u"STOKKODU"_s, u"TST-0001"_s}, {u"PLASIYERMI"_s, true}});
        const QString musteriyeGore =
            ilk(b, tedarikci, {{u"STOKKODU"_s, u"TST-0001"_s}, {u"PLASIYERMI"_s, false}});
        QVERIFY2(plasiyereGore.contains(u"40 adet"_s), qPrintable(plasiyereGore));
        // The customer gets the supplier's note but not the quantity. The product code contains no
        // 40 either, so the digits could come only from the stock of 40.
        QVERIFY2(!musteriyeGore.contains(u"40"_s), qPrintable(musteriyeGore));
        QVERIFY(musteriyeGore.contains(u"Aynı gün sevk"_s));
        // A customer asking as a representative still gets the customer's text.
        QCOMPARE(ilk(b, tedarikci, {{u"STOKKODU"_s, u"TST-0001"_s}, {u"PLASIYERMI"_s, true}}), musteriyeGore);
        // TST-0002 has no row in the supplier stock.
        QCOMPARE(ilk(plasiyer, tedarikci, {{u"STOKKODU"_s, u"TST-0002"_s}, {u"PLASIYERMI"_s, true}}),
                 QString());
        QCOMPARE(ilk(b, u"SELECT * FROM ap_getstokbilgi(:STOKKODU)"_s, {{u"STOKKODU"_s, u"TST-0001"_s}}),
                 u"Çift taraflı değiştiriniz."_s);
        QCOMPARE(ilk(b, u"SELECT * FROM ap_getstokoem(:STOKKODU)"_s, {{u"STOKKODU"_s, u"TST-0001"_s}}),
                 u"RENAULT 7701 208 ZV1"_s);
        // The picture query of the picture window.
        QSqlQuery q =
            b.calistir(u"SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"_s,
                       {{u"KOD"_s, u"TST-0001"_s}});
        QStringList uzantilar;
        while (q.next())
            uzantilar << q.value(u"UZANTI"_s).toString();
        // The statement has no ORDER BY, so the two rows may come in either order.
        uzantilar.sort();
        QCOMPARE(uzantilar, (QStringList{u"JPG"_s, u"PNG"_s}));
    }

    // The equivalents window's group members and the quick search of its maintenance window.
    void muadilPencereleri()
    {
        Baglanti b(*m_tdb, u"QPSQL"_s);
        // Code and net price are joined into one text, so a single comparison covers the members,
        // their order and their prices.
        auto satirlar = [&](const QString &sql, const QVariantMap &d) {
            QSqlQuery q = b.calistir(sql, d);
            QStringList s;
            while (q.next())
                s << u"%1 %2"_s.arg(q.value(u"STOK_KODU"_s).toString(), q.value(u"NETMALIYET"_s).toString());
            return s;
        };
        // The prices are those of the search for the same customer, 538.65 and 214.28: the window
        // and the result list must not disagree.
        const QString grup = u"SELECT * FROM ap_muadilstok(:CARIKOD,:MUADILID,:ISPLASIYER)"_s;
        QCOMPARE(
            satirlar(grup,
                     {{u"CARIKOD"_s, u"TSTCARI"_s}, {u"MUADILID"_s, u"990001"_s}, {u"ISPLASIYER"_s, false}}),
            (QStringList{u"TST-0001 538.65"_s, u"TST-0002 214.28"_s}));
        // A blank number must not be read as 0, which would list the products that belong to no
        // group.
        QCOMPARE(
            satirlar(grup, {{u"CARIKOD"_s, u"TSTCARI"_s}, {u"MUADILID"_s, u""_s}, {u"ISPLASIYER"_s, false}}),
            QStringList{});
        // The maintenance window is head office's.
        Baglanti merkez(*m_tdb, u"QPSQL"_s, u'M', u"MERKEZ"_s);
        // A blank group number does not narrow the quick search; the brand does, and leaves two of
        // the four products with the word.
        QSqlQuery q =
            merkez.calistir(u"SELECT * FROM ap_hizlistok(:METIN,:MARKA,:MUADILID)"_s,
                            {{u"METIN"_s, u"ZORVIK"_s}, {u"MARKA"_s, u"TSTMARKA"_s}, {u"MUADILID"_s, u""_s}});
        QStringList bulunan;
        while (q.next()) {
            bulunan << q.value(u"STOK_KODU"_s).toString();
            QCOMPARE(q.value(u"MUADIL_KOD"_s).toInt(), 990001);
            for (const QString &sutun :
                 {u"IMG"_s, u"STOK_BAKIYE"_s, u"SATIS1"_s, u"GRUP_KODU"_s, u"KOD_5"_s, u"KULL8S"_s})
                QVERIFY2(q.record().indexOf(sutun) >= 0, qPrintable(sutun));
        }
        QCOMPARE(bulunan, (QStringList{u"TST-0001"_s, u"TST-0002"_s}));
    }

    // The client's own log statement, each user logging his own searches, and the review of the
    // log by representative and date: head office chooses the representative, a representative
    // with a customer restriction always sees his own.
    void aramaGunlugu()
    {
        const QString ekle = u"INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)"
                             "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)"_s;
        // Each entry is written over a connection of the user it names. The connection is a
        // temporary that lasts to the end of the statement, and the returned query, made after it,
        // is destroyed before it.
        for (const QString &kull : {u"TSTCARI"_s, u"TSTCARI2"_s, u"TSTPLS"_s})
            Baglanti(*m_tdb, u"QPSQL"_s, kull == u"TSTPLS" ? u'P' : u'C', kull)
                .calistir(ekle, {{u"KULLID"_s, kull},
                                 {u"TERMINALNO"_s, 1},
                                 {u"KISIT1"_s, u"[Hızlı Arama]->{ZORVIK} "_s},
                                 {u"SONUC"_s, 4},
                                 {u"AKTIFSURE"_s, 125.0}});
        const Baglanti merkez(*m_tdb, u"QPSQL"_s, u'M', u"MERKEZ"_s);
        const Baglanti plasiyer(*m_tdb, u"QPSQL"_s, u'P', u"TSTPLS"_s);
        const QString sorgu = u"SELECT * FROM ap_aramasorgulama(:PLAKODU,:BASTARIH,:BITTARIH)"_s;
        const QDate bugun = QDate::currentDate();
        // Both dates are sent as midnight at the start of the day. The entries have just been
        // written, so with today as start and end they lie after the end time as sent, and are
        // found because the procedure counts the whole day.
        auto kullanicilar = [&](const QVariant &plaKodu, const QDate &bas, const QDate &bit,
                                const Baglanti &b) {
            QSqlQuery q = b.calistir(sorgu, {{u"PLAKODU"_s, plaKodu},
                                             {u"BASTARIH"_s, bas.startOfDay()},
                                             {u"BITTARIH"_s, bit.startOfDay()}});
            QStringList s;
            while (q.next()) {
                // Entries without the word are passed over, so other log rows in the database do
                // not disturb the lists.
                if (q.value(u"KISIT1"_s).toString().contains(u"ZORVIK"_s))
                    s << q.value(u"KULLID"_s).toString();
            }
            // The cases ask who is in the log and not in which order.
            s.sort();
            return s;
        };
        // The end date counts as a whole day.
        const QVariant herkes(QMetaType(QMetaType::QString));
        // A representative's entries are his own and those of his customers: TSTCARI has the
        // representative TSTPLS, TSTCARI2 has BASKAPLS.
        QCOMPARE(kullanicilar(u"TSTPLS"_s, bugun, bugun, merkez), (QStringList{u"TSTCARI"_s, u"TSTPLS"_s}));
        // herkes is a null of type string and reaches the server as NULL, which for head office
        // means every representative.
        QCOMPARE(kullanicilar(herkes, bugun, bugun, merkez),
                 (QStringList{u"TSTCARI"_s, u"TSTCARI2"_s, u"TSTPLS"_s}));
        // The range ends yesterday, so today's three entries fall outside it.
        QCOMPARE(kullanicilar(herkes, bugun.addDays(-3), bugun.addDays(-1), merkez), QStringList{});
        // The representative names nobody, as head office did above, yet TSTCARI2 is missing from
        // his list.
        QCOMPARE(kullanicilar(herkes, bugun, bugun, plasiyer), (QStringList{u"TSTCARI"_s, u"TSTPLS"_s}));
        QSqlQuery q = merkez.calistir(sorgu, {{u"PLAKODU"_s, u"TSTPLS"_s},
                                              {u"BASTARIH"_s, bugun.startOfDay()},
                                              {u"BITTARIH"_s, bugun.startOfDay()}});
        QVERIFY(q.next());
        for (const QString &sutun : {u"KULLID"_s, u"cari_isim"_s, u"ZAMANI"_s, u"KISIT1"_s, u"SONUC"_s})
            QVERIFY2(q.record().indexOf(sutun) >= 0, qPrintable(sutun));
    }

    // What a search shows of a product that depends neither on the customer nor on the day comes
    // from its ready row: a change of the price, the stock, a campaign or the equivalents group
    // shows in the next search, and every ready row equals the one made afresh from its sources.
    void hazirSatirDegisikligeUyar()
    {
        m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, muadilid) VALUES
    ('QVH-0001', 'HAZIRLIK POMPASI BİR', 'TSTIKINCI', 'YKT', 100, 0, 20, 990077),
    ('QVH-0002', 'HAZIRLIK POMPASI İKİ', 'TSTIKINCI', 'YKT', 100, 0, 20, 990077);
)SQL"_s);
        Baglanti b(*m_tdb, u"QPSQL"_s);
        Kriter k;
        k.metin = u"HAZIRLIK POMPASI"_s;
        // A new search for each value, so what is read is the state after the last change.
        auto deger = [&](const QString &kod, const QString &sutun) { return b.satir(k, kod).value(sutun); };
        // Two members without stock: there is an equivalent, but not one that can be delivered.
        QCOMPARE(deger(u"QVH-0001"_s, u"muadil"_s).toInt(), 2);
        QCOMPARE(deger(u"QVH-0002"_s, u"stok_durum"_s).toString(), u"5YOK"_s);

        m_tdb->execAdmin(u"UPDATE tb_stoksabit SET satis_fiat1 = 250 WHERE stok_kodu = 'QVH-0001'"_s);
        QCOMPARE(deger(u"QVH-0001"_s, u"LISTE_FIAT"_s).toDouble(), 250.0);

        // Stock of the other member: its state, and the equivalent "in stock" of the first.
        m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik, asgari_stok)
SELECT 'QVH-0002', depo_kodu, 12, 2, 3 FROM tb_depo WHERE sira = 0;
)SQL"_s);
        // 12 - 2 = 10 pieces against a minimum of 3.
        QCOMPARE(deger(u"QVH-0002"_s, u"stok_durum"_s).toString(), u"1VAR"_s);
        QCOMPARE(deger(u"QVH-0002"_s, u"stok_bakiye"_s).toDouble(), 10.0);
        QCOMPARE(deger(u"QVH-0001"_s, u"muadil"_s).toInt(), 1);
        // A product's own stock does not count towards its mark: the only other member, QVH-0001,
        // has none, so the value stays 2 here while it turned to 1 there.
        QCOMPARE(deger(u"QVH-0002"_s, u"muadil"_s).toInt(), 2);
        m_tdb->execAdmin(u"UPDATE tb_stokbakiye SET cikis_mik = 10 WHERE stok_kodu = 'QVH-0002'"_s);
        // 12 - 10 = 2 is below the minimum of 3 but not yet nothing; 12 - 12 = 0 in the next step
        // is.
        QCOMPARE(deger(u"QVH-0002"_s, u"stok_durum"_s).toString(), u"2KRT"_s);
        m_tdb->execAdmin(u"UPDATE tb_stokbakiye SET cikis_mik = 12 WHERE stok_kodu = 'QVH-0002'"_s);
        QCOMPARE(deger(u"QVH-0002"_s, u"stok_durum"_s).toString(), u"5YOK"_s);
        QCOMPARE(deger(u"QVH-0001"_s, u"muadil"_s).toInt(), 2);
        // Back to 12 pieces, because the group checks further down tell 1 from 0 and need a second
        // member with stock.
        m_tdb->execAdmin(u"UPDATE tb_stokbakiye SET cikis_mik = 0 WHERE stok_kodu = 'QVH-0002'"_s);

        // A campaign line: the rate and the campaign filter.
        m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_kampanya_stok (kampanya_id, stok_kodu, kampanya_fiat, kampanya_orani, aciklama)
SELECT kampanya_id, 'QVH-0001', 0, 15, '' FROM tb_kampanya WHERE aciklama = 'ZORVIK yüzde';
)SQL"_s);
        // The campaign's line gives 15 for this product, while TST-0002 has 12 in the same
        // campaign.
        QCOMPARE(deger(u"QVH-0001"_s, u"ORAN7"_s).toDouble(), 15.0);
        Kriter kampanyali = k;
        kampanyali.kmp = true;
        // The filter leaves QVH-0002 out, which matches the text but has no campaign line.
        QCOMPARE(b.kodlar(kampanyali).filter(u"QVH-"_s), QStringList{u"QVH-0001"_s});
        // A campaign switched off no longer counts, switched on again it does.
        m_tdb->execAdmin(u"UPDATE tb_kampanya SET aktif = false WHERE aciklama = 'ZORVIK yüzde'"_s);
        // The change is made to the campaign and not to the product's line, so it has to find its
        // way to the rows of the products in it.
        QCOMPARE(b.kodlar(kampanyali).filter(u"QVH-"_s), QStringList{});
        QCOMPARE(deger(u"QVH-0001"_s, u"ORAN7"_s).toDouble(), 0.0);
        m_tdb->execAdmin(u"UPDATE tb_kampanya SET aktif = true WHERE aciklama = 'ZORVIK yüzde'"_s);
        QCOMPARE(b.kodlar(kampanyali).filter(u"QVH-"_s), QStringList{u"QVH-0001"_s});

        // The group: an inactive member counts only for representatives; one that leaves the
        // group, or is deleted, no longer counts.
        m_tdb->execAdmin(u"UPDATE tb_stoksabit SET aktif = false WHERE stok_kodu = 'QVH-0002'"_s);
        // 0 and not 2: for the customer the group has no other member left, with or without stock.
        QCOMPARE(deger(u"QVH-0001"_s, u"muadil"_s).toInt(), 0);
        Baglanti plasiyer(*m_tdb, u"QPSQL"_s, u'P', u"TSTPLS"_s);
        Kriter pls = k;
        pls.plasiyer = true;
        // The inactive member still has its 12 pieces, so the representative sees an equivalent in
        // stock.
        QCOMPARE(plasiyer.satir(pls, u"QVH-0001"_s).value(u"muadil"_s).toInt(), 1);
        m_tdb->execAdmin(
            u"UPDATE tb_stoksabit SET aktif = true, muadilid = 0 WHERE stok_kodu = 'QVH-0002'"_s);
        // The member is active again but has left the group. The change must reach the row of
        // QVH-0001, which was not touched itself.
        QCOMPARE(deger(u"QVH-0001"_s, u"muadil"_s).toInt(), 0);
        m_tdb->execAdmin(u"UPDATE tb_stoksabit SET muadilid = 990077 WHERE stok_kodu = 'QVH-0002'"_s);
        QCOMPARE(deger(u"QVH-0001"_s, u"muadil"_s).toInt(), 1);
        m_tdb->execAdmin(u"DELETE FROM tb_stoksabit WHERE stok_kodu = 'QVH-0002'"_s);
        QCOMPARE(deger(u"QVH-0001"_s, u"muadil"_s).toInt(), 0);

        // Vehicles, notes, pictures, supplier stock and the warehouses' order reach the row too.
        m_tdb->execAdmin(uR"SQL(
INSERT INTO tb_stokarac (stok_kodu, arac_marka, arac_model) VALUES ('QVH-0001', 'RENAULT', 'KANGOO');
INSERT INTO tblstokbil (stok_kodu, bilgi) VALUES ('QVH-0001', 'Not');
INSERT INTO tblevrak (kod, dosyaadi) VALUES ('QVH-0001', 'qvh.jpg');
INSERT INTO tb_tedarikcistok (stok_kodu, miktar) VALUES ('QVH-0001', 5);
)SQL"_s);
        const QSqlRecord r = b.satir(k, u"QVH-0001"_s);
        QCOMPARE(r.value(u"STOKNOT"_s).toInt(), 1);
        QCOMPARE(r.value(u"IMG"_s).toInt(), 1);
        QCOMPARE(r.value(u"TSTOKDURUM"_s).toString(), u"1"_s);
        Kriter arac;
        // One word comes from the vehicle and the other from the name, so the product is found
        // only if the words are gathered from both.
        arac.metin = u"KANGOO POMPASI"_s;
        QCOMPARE(b.kodlar(arac).filter(u"QVH-"_s), QStringList{u"QVH-0001"_s});

        // EXCEPT is taken in both directions, so a row that is missing, left over or different in
        // any column is counted. 0 means that the stored rows and the freshly computed ones are
        // the same set.
        const QString fark = uR"SQL(
SELECT count(*) FROM (
    (SELECT * FROM tb_katalog_satir EXCEPT SELECT * FROM katalog_satir_hesapla(ARRAY(SELECT stok_kodu FROM tb_stoksabit)))
    UNION ALL
    (SELECT * FROM katalog_satir_hesapla(ARRAY(SELECT stok_kodu FROM tb_stoksabit)) EXCEPT SELECT * FROM tb_katalog_satir)) f
)SQL"_s;
        QCOMPARE(m_tdb->adminDeger(fark).toInt(), 0);
        // The depots' order is written back unchanged. The stored rows may be made anew by this
        // but must come out the same.
        m_tdb->execAdmin(u"UPDATE tb_depo SET sira = sira"_s);
        QCOMPARE(m_tdb->adminDeger(fark).toInt(), 0);
        // Each stored group is held against the counts taken from the ready rows: members, active
        // members, members with stock, and those that are both. Products with group number 0 are
        // left out, as they form no group.
        QCOMPARE(m_tdb
                     ->adminDeger(uR"SQL(
SELECT count(*) FROM (SELECT muadilid, uye, aktif_uye, stoklu, aktif_stoklu FROM tb_katalog_muadil
                      EXCEPT SELECT muadilid, count(*), count(*) FILTER (WHERE aktif), count(*) FILTER (WHERE stoklu),
                                    count(*) FILTER (WHERE aktif AND stoklu)
                               FROM tb_katalog_satir WHERE muadilid <> 0 GROUP BY muadilid) f
)SQL"_s)
                     .toInt(),
                 0);
        const QString tumu = u"ARRAY(SELECT stok_kodu FROM tb_stoksabit)"_s;
        // The same check for the two tables with the codes and the words of the search, each
        // paired with the function that computes its content.
        for (const auto &[tablo, hesap] :
             {std::pair{u"SELECT stok_kodu, tur, kod_sade FROM tb_katalog_kod"_s,
                        u"SELECT DISTINCT * FROM katalog_kodlari(%1)"_s.arg(tumu)},
              std::pair{u"SELECT stok_kodu, kelime FROM tb_katalog_kelime"_s,
                        u"SELECT * FROM katalog_kelimeleri(%1)"_s.arg(tumu)}}) {
            // arg() with two strings fills both places of each marker in one step, so a percent
            // sign inside one statement could not be taken for a marker.
            const QString sql =
                u"SELECT count(*) FROM ((%1 EXCEPT %2) UNION ALL (%2 EXCEPT %1)) f"_s.arg(tablo, hesap);
            QCOMPARE(m_tdb->adminDeger(sql).toInt(), 0);
        }
        // An import with the triggers off leaves stale rows; the rebuild makes them all again.
        m_tdb->execAdmin(uR"SQL(
ALTER TABLE tb_stokbakiye DISABLE TRIGGER USER;
INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik, cikis_mik, asgari_stok)
SELECT 'QVH-0001', depo_kodu, 40, 0, 3 FROM tb_depo WHERE sira = 0;
ALTER TABLE tb_stokbakiye ENABLE TRIGGER USER;
)SQL"_s);
        // Shows that the comparison notices a stale row at all; a 0 after the rebuild would
        // otherwise prove little.
        QVERIFY(m_tdb->adminDeger(fark).toInt() > 0);
        m_tdb->execAdmin(u"CALL katalog_satir_yeniden_kur()"_s);
        QCOMPARE(m_tdb->adminDeger(fark).toInt(), 0);
        // The stock put in while the triggers were off, 40 - 0, now shows in the search.
        QCOMPARE(deger(u"QVH-0001"_s, u"stok_bakiye"_s).toDouble(), 40.0);
        m_tdb->execAdmin(u"DELETE FROM tb_stoksabit WHERE stok_kodu LIKE 'QVH-%'"_s);
    }

    // The most relevant product comes first and stays when the limit keeps a single row: an
    // exact code before codes that begin with the text, those before matches of the words.
    void ilkSonuc_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("ilk");
        // QVR-10010 begins with the same text and has it in its name and its maker's code, but the
        // exact code goes first.
        QTest::newRow("stock code as typed") << u"QVR-1001"_s << u"QVR-1001"_s;
        QTest::newRow("stock code plain") << u"qvr1001"_s << u"QVR-1001"_s;
        QTest::newRow("manufacturer code with blanks") << u"0 986 QV4 001"_s << u"QVR-1002"_s;
        // QVR-1000 has exactly this text in its name, yet the maker's code of QVR-1002 counts for
        // more than a word of a name.
        QTest::newRow("manufacturer code without blanks") << u"0986QV4001"_s << u"QVR-1002"_s;
        QTest::newRow("manufacturer code with dashes") << u"0-986-qv4-001"_s << u"QVR-1002"_s;
        QTest::newRow("manufacturer code with dots and slashes") << u"0.986/QV4.001"_s << u"QVR-1002"_s;
        // Of the codes that begin with it, the nearest one.
        QTest::newRow("manufacturer code begun") << u"0 986 QV4 0"_s << u"QVR-1002"_s;
        QTest::newRow("OEM number") << u"8200 456 7"_s << u"QVR-1003"_s;
        // Equal to the OEM number of QVR-1003 without blanks; the codes of QVR-0999 go on with one
        // more digit.
        QTest::newRow("OEM number plain") << u"82004567"_s << u"QVR-1003"_s;
        QTest::newRow("brand word") << u"qvrbaşka"_s << u"QVR-0999"_s;
        QTest::newRow("vehicle word") << u"QVRARAC"_s << u"QVR-1003"_s;
        QTest::newRow("vehicle model and name word") << u"KOLLAMA VEGAX"_s << u"QVR-1003"_s;
        QTest::newRow("two name words") << u"KOLLAMA SETİ"_s << u"QVR-0999"_s;
    }
    void ilkSonuc()
    {
        QFETCH(QString, metin);
        QFETCH(QString, ilk);
        // Called here and not in initTestCase(), so these products are not in the database for the
        // cases before.
        kodFiksturu();
        Baglanti b(*m_tdb, u"QPSQL"_s);
        Kriter k;
        k.metin = metin;
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 0"_s);
        const QStringList hepsi = b.kodlar(k);
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 1"_s);
        // With a limit of one, the single row shows which product the search ranks highest. The
        // list without a limit is used just to show that the product is found at all.
        const QStringList bir = b.kodlar(k);
        // Set back ahead of the checks, which leave the function when they fail.
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 200"_s);
        QVERIFY2(hepsi.contains(ilk), qPrintable(hepsi.join(u' ')));
        QCOMPARE(bir, QStringList{ilk});
    }

    // A code typed with digits that names products finds those and the codes beginning with it,
    // not every product whose texts contain its pieces; without a limit nothing is left out.
    void yazilanKod()
    {
        kodFiksturu();
        Baglanti b(*m_tdb, u"QPSQL"_s);
        Kriter k;
        k.metin = u"0 986 QV4 001"_s;
        // The maker's code of QVR-1002 is the text itself and that of QVR-1000 begins with it. The
        // list is in the order of the stock codes, so the exact match stands second here.
        QCOMPARE(b.kodlar(k).filter(u"QVR-"_s), (QStringList{u"QVR-1000"_s, u"QVR-1002"_s}));
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 0"_s);
        const QStringList hepsi = b.kodlar(k).filter(u"QVR-"_s);
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 200"_s);
        // QVR-1001 matches by pieces: 0986 and QV4 in its name and 001 in its own code. Without a
        // limit it has to be in the list too.
        QVERIFY2(hepsi.contains(u"QVR-1001"_s), qPrintable(hepsi.join(u' ')));
    }

    // Nothing the earlier search found is lost: without a limit, the searches of the benchmark
    // (bench/catalogue/run, with values taken from the loaded data) find at least every product
    // the earlier form of the candidates' statement found.
    void oncekiAramaninHepsi_data()
    {
        // name | text (or "=" and a statement giving it) | brand ("=" …) | main category |
        // sub-category 1 | vehicle make | vehicle model | status | campaign | new
        QTest::addColumn<QStringList>("kriter");
        // A row may stop after its last criterion that is set; the test function fills up the rest
        // with empty strings.
        const auto satir = [](const char *ad, QStringList k) { QTest::newRow(ad) << k; };
        const QString marka = u"=SELECT marka FROM tb_marka ORDER BY marka OFFSET 3 LIMIT 1"_s;
        // A code a third of the way through the catalogue, so the text follows the loaded data and
        // is not fixed here.
        satir("stock code as typed", {u"=SELECT stok_kodu FROM tb_stoksabit ORDER BY stok_kodu OFFSET "
                                      "(SELECT count(*) / 3 FROM tb_stoksabit) LIMIT 1"_s});
        satir("stock code fragment",
              {u"=SELECT left(split_part(stok_kodu, '-', 2), 5) FROM tb_stoksabit "
               "ORDER BY stok_kodu OFFSET (SELECT count(*) / 3 FROM tb_stoksabit) LIMIT 1"_s});
        satir("manufacturer code as typed",
              {u"=SELECT uretici_kodu FROM tb_stoksabit WHERE uretici_kodu LIKE "
               "'0 986 %' ORDER BY stok_kodu OFFSET 10 LIMIT 1"_s});
        // Of a code made of four digits, a dot and more, the four digits before the dot are
        // searched for.
        satir("manufacturer code fragment",
              {u"=SELECT split_part(uretici_kodu, '.', 1) FROM tb_stoksabit WHERE "
               "uretici_kodu ~ '^[0-9]{4}[.]' ORDER BY stok_kodu OFFSET 20 LIMIT 1"_s});
        satir("OEM number as typed",
              {u"=SELECT oem_no FROM tb_stokoem ORDER BY inckeyno OFFSET 50 LIMIT 1"_s});
        // The blanks go first and eight characters are kept: 7701 208 ZV1 would give 7701208Z, a
        // text that runs across the gaps of the stored number.
        satir("OEM number fragment", {u"=SELECT left(replace(oem_no, ' ', ''), 8) FROM tb_stokoem ORDER BY "
                                      "inckeyno OFFSET 50 LIMIT 1"_s});
        satir("name word", {u"AMORTİSÖR"_s});
        satir("name words and vehicle", {u"FREN BALATASI CLIO"_s});
        satir("Turkish letters typed plain", {u"YAG FILTRESI EGEA"_s});
        satir("misspelt word and vehicle", {u"AMORTIZOR GOLF"_s});
        satir("part, vehicle and engine", {u"DEBRİYAJ SETİ FOCUS 1.6"_s});
        satir("name word, spark plugs", {u"BUJİ"_s});
        satir("brand only", {QString(), marka});
        satir("vehicle and category",
              {QString(), QString(), u"FRN%"_s, QString(), u"RENAULT"_s, u"CLIO IV"_s});
        satir("status filter and brand",
              {QString(), marka, QString(), QString(), QString(), QString(), u"S2"_s});
        satir("status filter only",
              {QString(), QString(), QString(), QString(), QString(), QString(), u"S7"_s});
        satir("campaign",
              {QString(), QString(), QString(), QString(), QString(), QString(), QString(), u"E"_s});
        satir("campaign and text",
              {u"FİLTRE"_s, QString(), QString(), QString(), QString(), QString(), QString(), u"E"_s});
        satir("new products", {QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                               QString(), u"E"_s});
        satir("sub-category and vehicle make", {QString(), QString(), QString(), u"FLT01"_s, u"FIAT"_s});
    }
    void oncekiAramaninHepsi()
    {
        QFETCH(QStringList, kriter);
        // The path comes from the build as a macro that must be a string literal. The file is run
        // again for each data row, so its statements have to bear repetition.
        QFile onceki(QStringLiteral(KATALOG_ONCEKI_ADAY));
        QVERIFY(onceki.open(QIODevice::ReadOnly));
        m_tdb->execAdmin(QString::fromUtf8(onceki.readAll()));
        // Brings short rows to the full nine criteria, so the at() calls below stay within the
        // list.
        kriter.resize(9);
        QVariantMap d;
        const QStringList adlar{u"METIN"_s,     u"MARKA"_s,     u"ANAGRUP"_s,  u"ALTGRUP1"_s,
                                u"ARACMARKA"_s, u"ARACMODEL"_s, u"STOKDURUM"_s};
        for (int i = 0; i < adlar.size(); ++i) {
            const QString &v = kriter.at(i);
            // A leading = marks a statement, which runs without that sign and gives the value;
            // other texts are used as they are.
            d.insert(adlar.at(i), v.startsWith(u'=') ? m_tdb->adminDeger(v.mid(1)).toString() : v);
        }
        d.insert(u"KMP"_s, kriter.at(7) == u"E");
        d.insert(u"YENI"_s, kriter.at(8) == u"E");
        // One argument list for both forms of the search, so they get the same question. It
        // follows the order of aramaCagrisi without the customer code, and leaves the second
        // sub-category, the equivalents and the complementary list blank.
        const QString cagri = u"(:METIN, :MARKA, :ANAGRUP, :ALTGRUP1, '', :ARACMARKA, :ARACMODEL, '', '', "
                              ":STOKDURUM, :KMP, :YENI, false)"_s;
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 0"_s);
        // This count goes into the failure message and is not checked.
        const int oncekiSayi =
            m_tdb->adminDeger(u"SELECT cardinality(onceki_arama.aday_kodlari"_s + cagri + u")"_s, d).toInt();
        // Counts the codes of the earlier form that differ from every code of the present one. The
        // comparison goes one way: products that only the present form finds are allowed.
        const int eksik =
            m_tdb
                ->adminDeger(u"SELECT count(*) FROM unnest(onceki_arama.aday_kodlari"_s + cagri +
                                 u") o(kod) WHERE kod <> ALL (katalog_aday_kodlari"_s + cagri + u")"_s,
                             d)
                .toInt();
        m_tdb->execAdmin(u"UPDATE tb_katalog_ayar SET arama_siniri = 200"_s);
        QVERIFY2(
            eksik == 0,
            qPrintable(
                u"%1 of %2 lost for %3"_s.arg(eksik).arg(oncekiSayi).arg(d.value(u"METIN"_s).toString())));
    }
};

// The test needs no window, so it runs with a QCoreApplication. The class is declared in this
// .cpp, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(tst_KatalogVeritabani)
#include "tst_KatalogVeritabani.moc"
