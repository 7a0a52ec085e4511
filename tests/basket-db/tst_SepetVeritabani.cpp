// The basket of the reference database as the client meets it: the priced basket view with its
// totals in both scopes, the one-step write of a line under concurrent terminals, taking an order
// balance back into the basket, deleting, and moving marked lines to another customer. A small
// fixture of its own (codes "TSB-…", customers "TSTSEPET…") sits beside the template's demo data,
// written and read back as the superuser; the calls run as the customer on his terminal, his
// representative TSTPLS or head office TSTMRK, as the program makes them.
#include "support/TestDatabase.h"

#include <memory>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Prices: TSB-1 100 with 20 % VAT, TSB-2 50 with 10 %, TSB-3 200 with 20 %; the terms TSK give
// 10 % general discount (oran1) and nothing else.
const char *const sepetFikstur = R"SQL(
INSERT INTO tb_marka (marka) VALUES ('TSBMARKA') ON CONFLICT DO NOTHING;
INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu) VALUES
    ('TSTSEPET', 'SEPET OTO', 'TSK', 'TSTPLS'),
    ('TSTHEDEF', 'HEDEF OTO', 'TSK', 'TSTPLS'),
    ('TSTYABANCI', 'YABANCI OTO', 'TSK', 'BASKAPLS');
INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, kullanici_tipi, plskisit) VALUES
    ('TSTPLS', 'TSTPLS', 1, 'and PLASIYER_KODU=''TSTPLS'''),
    ('TSTPLS2', 'TSTPLS', 1, 'and PLASIYER_KODU=''TSTPLS'''),
    ('TSTMRK', 'TSTMRK', 2, '');
INSERT INTO tb_kosul_iskonto (kosul_kodu, marka, grup_kodu, isk1) VALUES ('TSK', '', '', 10);
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif) VALUES
    ('TSB-1', 'SEPET FİLTRE', 'TSBMARKA', 'FLT', 100, 0, 20, true),
    ('TSB-2', 'SEPET BUJİ', 'TSBMARKA', 'ATS', 50, 0, 10, true),
    ('TSB-3', 'SEPET RULMAN', 'TSBMARKA', 'RLM', 200, 0, 20, true),
    ('TSB-9', 'SEPET CONTA', 'TSBMARKA', 'CNT', 30, 0, 20, true);
INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id,
                      ozelfiyat, sp_onay) VALUES
    ('TSTSEPET', 'TSB-1', 2, 'H', '', 1, 0, 'TSTSEPET', 0, 1),
    ('TSTSEPET', 'TSB-2', 4, 'E', 'TSTPLS', 1, 10, 'TSTPLS', 0, 1),
    ('TSTSEPET', 'TSB-3', 1, 'E', 'TSTPLS', 1, 0, 'TSTPLS', 150, 0),
    ('TSTHEDEF', 'TSB-2', 3, 'H', '', 1, 0, 'TSTHEDEF', 0, 0);
-- Balance 1200: the newest invoice (500, due 10 days ago) and 700 of the older one (due 100 days
-- ago); an invoice from before the 720-day horizon was paid off long ago.
INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak) VALUES
    ('TSTSEPET', current_date - 800, NULL, 900, 0),
    ('TSTSEPET', current_date - 790, NULL, 0, 900),
    ('TSTSEPET', current_date - 160, current_date - 100, 1000, 0),
    ('TSTSEPET', current_date - 70, current_date - 10, 500, 0),
    ('TSTSEPET', current_date - 5, NULL, 0, 300),
    ('TSTHEDEF', current_date - 200, current_date - 150, 400, 0),
    ('TSTHEDEF', current_date - 100, NULL, 0, 450);
)SQL";

const QString sepetCagrisi =
    u"SELECT * FROM ap_sepet(:CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU)"_s;

// A connection of the client's login with the identity of one user: tur 'C' the customer kod on
// that terminal, 'P' a representative, 'M' head office.
class Baglanti
{
public:
    Baglanti(const TestDatabase &tdb, const QString &surucu, QChar tur, const QString &kod, int terminal = 1)
        : m_ad(u"sepet_%1_%2"_s.arg(surucu).arg(++s_sayac))
    {
        m_db = surucu == u"QPSQL" ? tdb.openPsql(m_ad) : tdb.openOdbc(m_ad);
        m_anahtar = tdb.kimlikVer(m_db, tur, kod, terminal);
    }
    // The session's token, with which further connections of the same user bind to it.
    const QString &anahtar() const { return m_anahtar; }
    ~Baglanti()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_ad);
    }
    Baglanti(const Baglanti &) = delete;
    Baglanti &operator=(const Baglanti &) = delete;

    // Runs a statement; a failure is returned in the error text rather than ending the test.
    QSqlQuery calistir(const QString &sql, const QVariantMap &degerler, QString *hata = nullptr) const
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        bool tamam = q.prepare(sql);
        for (auto it = degerler.cbegin(); tamam && it != degerler.cend(); ++it)
            q.bindValue(u":"_s + it.key(), it.value());
        tamam = tamam && q.exec();
        if (hata)
            *hata = tamam ? QString() : q.lastError().text();
        else if (!tamam)
            qFatal("exec: %s\n%s", qPrintable(q.lastError().text()), qPrintable(sql));
        return q;
    }

    QVariant deger(const QString &sql, const QVariantMap &degerler = {}) const
    {
        QSqlQuery q = calistir(sql, degerler);
        return q.next() ? q.value(0) : QVariant();
    }

private:
    static inline int s_sayac = 0;
    QString m_ad;
    QSqlDatabase m_db;
    QString m_anahtar;
};

// A customer's basket as stock=quantity pairs, whoever may see it.
QString sepetDurumu(const TestDatabase &tdb, const QString &cari)
{
    return tdb
        .adminDeger(u"SELECT coalesce(string_agg(concat(stok_kodu, '=', miktar::float8), ' ' ORDER BY "
                    u"stok_kodu), '') "
                    u"FROM tb_sepet WHERE cari_kodu = :c"_s,
                    {{u"c"_s, cari}})
        .toString();
}

} // namespace

class tst_SepetVeritabani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(QString::fromUtf8(sepetFikstur));
    }
    void cleanup() { m_tdb.reset(); }

    void sepetToplamlari_data();
    void sepetToplamlari();
    void sepetSatirFiyatlari();
    void stokBilgisi();
    void eszamanliEklemeTekSatir();
    void bakiyedenSepete();
    void sepetSilKapsami();
    void cariDegisim_data();
    void cariDegisim();
    void ikinciGirisSahibi();
    void gecikme_data();
    void gecikme();
    void bakiyeHareketiIzler_data();
    void bakiyeHareketiIzler();

private:
    std::unique_ptr<TestDatabase> m_tdb;
};

void tst_SepetVeritabani::sepetToplamlari_data()
{
    QTest::addColumn<QString>("surucu");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("plasiyerKodu");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QStringList>("stoklar");
    QTest::addColumn<QList<double>>("toplamlar"); // bruttutar, satirisk, toplamisk, kdv

    // TSB-1: 2 × 90 net (+20 % VAT); TSB-2: 4 × 40.50 (10 % and CEP 10 %, +10 % VAT); TSB-3 is
    // not marked and stays out of the totals.
    for (const QString &surucu : {u"QPSQL"_s, u"QODBC"_s}) {
        const QByteArray s = surucu.toLatin1();
        QTest::newRow(s + " whole basket")
            << surucu << u"TSTSEPET"_s << u"H"_s << QString() << 1 << true
            << QStringList{u"TSB-1"_s, u"TSB-2"_s, u"TSB-3"_s} << QList<double>{400, 18, 58, 52.2};
        QTest::newRow(s + " customer's own") << surucu << u"TSTSEPET"_s << u"H"_s << QString() << 1 << false
                                             << QStringList{u"TSB-1"_s} << QList<double>{200, 0, 20, 36};
        QTest::newRow(s + " representative's own")
            << surucu << u"TSTSEPET"_s << u"E"_s << u"TSTPLS"_s << 1 << false
            << QStringList{u"TSB-2"_s, u"TSB-3"_s} << QList<double>{200, 18, 38, 16.2};
        QTest::newRow(s + " other terminal") << surucu << u"TSTSEPET"_s << u"H"_s << QString() << 2 << false
                                             << QStringList{} << QList<double>{};
        QTest::newRow(s + " nothing marked") << surucu << u"TSTHEDEF"_s << u"H"_s << QString() << 1 << true
                                             << QStringList{u"TSB-2"_s} << QList<double>{0, 0, 0, 0};
    }
}

void tst_SepetVeritabani::sepetToplamlari()
{
    QFETCH(QString, surucu);
    QFETCH(QString, cari);
    QFETCH(QString, plasiyermi);
    QFETCH(QString, plasiyerKodu);
    QFETCH(int, terminal);
    QFETCH(bool, tumu);
    QFETCH(QStringList, stoklar);
    QFETCH(QList<double>, toplamlar);

    // The owner the scope names is the caller: the customer on his terminal, or the representative.
    const bool plasiyer = plasiyermi == u"E";
    Baglanti b(*m_tdb, surucu, plasiyer ? u'P' : u'C', plasiyer ? plasiyerKodu : cari, terminal);
    QSqlQuery q = b.calistir(sepetCagrisi, {{u"CARIKOD"_s, cari},
                                            {u"PLASIYERMI"_s, plasiyermi},
                                            {u"PLASIYERKODU"_s, plasiyerKodu},
                                            {u"TERMINALNO"_s, terminal},
                                            {u"TUMU"_s, tumu}});
    // The total columns are there even when no row is (the client reads them by name).
    const QStringList toplamAdlari{u"BRUTTUTAR"_s, u"SATIRISK"_s, u"TOPLAMISK"_s, u"KDV"_s};
    for (const QString &ad : toplamAdlari)
        QVERIFY2(q.record().indexOf(ad) >= 0, qPrintable(ad));
    QStringList bulunan;
    while (q.next()) {
        bulunan << q.value(u"STOK_KODU"_s).toString();
        for (qsizetype i = 0; i < toplamAdlari.size(); ++i)
            QCOMPARE(q.value(toplamAdlari[i]).toDouble(), toplamlar[i]);
    }
    QCOMPARE(bulunan, stoklar);
}

void tst_SepetVeritabani::sepetSatirFiyatlari()
{
    Baglanti b(*m_tdb, u"QPSQL"_s, u'P', u"TSTPLS"_s);
    QSqlQuery q = b.calistir(sepetCagrisi, {{u"CARIKOD"_s, u"TSTSEPET"_s},
                                            {u"PLASIYERMI"_s, u"E"_s},
                                            {u"PLASIYERKODU"_s, u"TSTPLS"_s},
                                            {u"TERMINALNO"_s, 1},
                                            {u"TUMU"_s, true}});
    // stok_kodu: liste_fiat, oran1, netmaliyet, kdvnetmaliyet, nettoplam, kdvlinettoplam
    const QMap<QString, QList<double>> beklenen{
        {u"TSB-1"_s, {100, 10, 90, 108, 180, 216}},
        {u"TSB-2"_s, {50, 10, 40.5, 44.55, 162, 178.2}},
        {u"TSB-3"_s, {200, 10, 150, 180, 150, 180}}, // the agreed price replaces the net price
    };
    const QStringList sutunlar{u"Liste_fiat"_s,    u"ORAN1"_s,     u"NETMALIYET"_s,
                               u"KDVNETMALIYET"_s, u"NETTOPLAM"_s, u"KDVLINETTOPLAM"_s};
    int satir = 0;
    while (q.next()) {
        ++satir;
        const QString kod = q.value(u"stok_kodu"_s).toString();
        QVERIFY2(beklenen.contains(kod), qPrintable(kod));
        for (qsizetype i = 0; i < sutunlar.size(); ++i)
            QCOMPARE(q.value(sutunlar[i]).toDouble(), beklenen[kod][i]);
        QVERIFY(q.value(u"INCKEYNO"_s).toInt() > 0);
        QCOMPARE(q.value(u"sepet_kayit"_s).toString(), kod == u"TSB-1" ? u"TSTSEPET"_s : u"TSTPLS"_s);
    }
    QCOMPARE(satir, 3);
}

// The add window's stock information prices a product as the basket does, carries its limit
// and warning, and the open order quantity counts only the customer's open order lines.
void tst_SepetVeritabani::stokBilgisi()
{
    m_tdb->execAdmin(
        u"UPDATE tb_stoksabit SET iskonto_kisit = 7, uyari = 'Orijinal ambalaj' WHERE stok_kodu = 'TSB-1';"
        "INSERT INTO tblsipatra (fisno, stok_kodu, sthar_carikod, sthar_tarih, sthar_gcmik, sthar_gcmik2,"
        " sthar_ftirsip, sthar_htur) VALUES"
        " ('T1', 'TSB-1', 'TSTSEPET', now(), 10, 4, '6', 'H'),"
        " ('T2', 'TSB-1', 'TSTSEPET', now(), 5, 0, '6', 'K'),"
        " ('T3', 'TSB-1', 'BASKA', now(), 8, 0, '6', 'H'),"
        " ('T4', 'TSB-1', 'TSTSEPET', now(), 3, 0, '1', 'H');"_s);
    Baglanti b(*m_tdb, u"QPSQL"_s, u'C', u"TSTSEPET"_s);
    QSqlQuery q = b.calistir(u"SELECT * FROM ap_stokbilgigetir(:S, :C)"_s,
                             {{u"S"_s, u"TSB-1"_s}, {u"C"_s, u"TSTSEPET"_s}});
    QVERIFY(q.next());
    QCOMPARE(q.value(u"LISTE_FIAT"_s).toDouble(), 100.0);
    QCOMPARE(q.value(u"NETMALIYET"_s).toDouble(), 90.0);
    QCOMPARE(q.value(u"KISIT"_s).toInt(), 7);
    QCOMPARE(q.value(u"UYARI"_s).toString(), u"Orijinal ambalaj"_s);
    QVERIFY(!q.next());

    q = b.calistir(u"SELECT * FROM ap_stokbilgigetir(:S, :C)"_s,
                   {{u"S"_s, u"YOK-1"_s}, {u"C"_s, u"TSTSEPET"_s}});
    QVERIFY(!q.next());

    q = b.calistir(u"SELECT * FROM ap_bekleyensiparismiktar(:S, :C)"_s,
                   {{u"S"_s, u"TSB-1"_s}, {u"C"_s, u"TSTSEPET"_s}});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDouble(), 6.0);
}

// Several terminals write the same stocks of one customer at the same moment, each statement in
// its own transaction: every stock ends with one line, and exactly one writer inserted it.
void tst_SepetVeritabani::eszamanliEklemeTekSatir()
{
    constexpr int yazarSayisi = 6;
    constexpr int stokSayisi = 40;
    m_tdb->execAdmin(
        u"INSERT INTO tb_stoksabit (stok_kodu, stok_adi, satis_fiat1, kdv_orani, aktif) "
        u"SELECT 'TSY-' || i, 'EŞZAMANLI ' || i, 10, 20, true FROM generate_series(1, %1) i"_s.arg(
            stokSayisi));
    // Every writer is a connection of the customer's terminal 1, bound to its session by the token.
    const Baglanti musteri(*m_tdb, u"QPSQL"_s, u'C', u"TSTSEPET"_s);
    QString betik = u"SELECT sonuc FROM ap_oturumbagla('%1') WHERE sonuc <> 0;\n"_s.arg(musteri.anahtar());
    for (int i = 1; i <= stokSayisi; ++i)
        betik +=
            u"SELECT yeni FROM ap_sepetkaydet('TSTSEPET', 'TSY-%1', %2, 'H', '', 1, 0, 'TSTSEPET', '', 0);\n"_s
                .arg(i)
                .arg(i);
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(u"PGHOST"_s, m_tdb->host());
    ortam.insert(u"PGPORT"_s, QString::number(m_tdb->port()));
    ortam.insert(u"PGUSER"_s, m_tdb->user());
    ortam.insert(u"PGPASSWORD"_s, m_tdb->password());
    ortam.insert(u"PGSSLMODE"_s, u"verify-full"_s);
    ortam.insert(u"PGSSLROOTCERT"_s, m_tdb->caFile());
    std::vector<std::unique_ptr<QProcess>> yazarlar;
    for (int y = 0; y < yazarSayisi; ++y) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ortam);
        p->start(u"psql"_s,
                 {u"-X"_s, u"-q"_s, u"-A"_s, u"-t"_s, u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-d"_s, m_tdb->name()});
        QVERIFY(p->waitForStarted());
        yazarlar.push_back(std::move(p));
    }
    // The scripts go out only once every writer runs, so that they really overlap.
    for (auto &p : yazarlar) {
        p->write(betik.toUtf8());
        p->closeWriteChannel();
    }
    int eklenen = 0;
    for (auto &p : yazarlar) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        const QList<QByteArray> cikti = p->readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(cikti.size(), stokSayisi);
        for (const QByteArray &s : cikti)
            eklenen += s.trimmed().toInt();
    }
    QCOMPARE(eklenen, stokSayisi);
    QCOMPARE(
        m_tdb
            ->adminDeger(
                u"SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'TSTSEPET' AND stok_kodu LIKE 'TSY-%'"_s)
            .toInt(),
        stokSayisi);
}

// Taking an open order balance back into the basket writes the line and the cancellation record
// together, once; a stock already in the basket writes neither.
void tst_SepetVeritabani::bakiyedenSepete()
{
    Baglanti b(*m_tdb, u"QPSQL"_s, u'P', u"TSTPLS"_s);
    const QString cagri = u"SELECT * FROM ap_siparisbakiyesepeteekle(:CARIKOD,:STOKKODU,:SIPNO,:KALAN,"
                          ":PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID)"_s;
    const auto ekle = [&](const QString &stok) {
        QSqlQuery q = b.calistir(cagri, {{u"CARIKOD"_s, u"TSTSEPET"_s},
                                         {u"STOKKODU"_s, stok},
                                         {u"SIPNO"_s, u"S00000000000042"_s},
                                         {u"KALAN"_s, 7.0},
                                         {u"PLASIYERMI"_s, u"E"_s},
                                         {u"PLASIYERKODU"_s, u"TSTPLS"_s},
                                         {u"TERMINALNO"_s, 1},
                                         {u"KAYITID"_s, u"TSTPLS"_s}});
        return q.next() ? q.value(u"eklendi"_s).toInt() : -1;
    };
    const QString islemSayisi = u"SELECT count(*) FROM tb_siparisbakiyeislem WHERE cari_kod = 'TSTSEPET' "
                                "AND islem = 'IPTAL' AND durum = 'A' AND aciklama = 'Sepete eklendi.'"_s;
    QCOMPARE(ekle(u"TSB-9"_s), 1);
    QCOMPARE(m_tdb
                 ->adminDeger(u"SELECT concat(miktar, '|', sp_not, '|', plasiyer_kodu) FROM tb_sepet "
                              "WHERE cari_kodu = 'TSTSEPET' AND stok_kodu = 'TSB-9'"_s)
                 .toString(),
             u"7|Sipariş Bakiyeden|TSTPLS"_s);
    QCOMPARE(m_tdb->adminDeger(islemSayisi).toInt(), 1);
    QCOMPARE(ekle(u"TSB-9"_s), 0);
    QCOMPARE(ekle(u"TSB-1"_s), 0);
    QCOMPARE(m_tdb->adminDeger(islemSayisi).toInt(), 1);
    QCOMPARE(sepetDurumu(*m_tdb, u"TSTSEPET"_s), u"TSB-1=2 TSB-2=4 TSB-3=1 TSB-9=7"_s);
}

void tst_SepetVeritabani::sepetSilKapsami()
{
    Baglanti b(*m_tdb, u"QODBC"_s, u'P', u"TSTPLS"_s);
    const QString sil =
        u"SELECT * FROM ap_sepetdelete(:CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU)"_s;
    b.calistir(sil, {{u"CARIKOD"_s, u"TSTSEPET"_s},
                     {u"PLASIYERMI"_s, u"E"_s},
                     {u"PLASIYERKODU"_s, u"TSTPLS"_s},
                     {u"TERMINALNO"_s, 1},
                     {u"TUMU"_s, false}});
    QCOMPARE(sepetDurumu(*m_tdb, u"TSTSEPET"_s), u"TSB-1=2"_s);
    const int anahtar =
        m_tdb->adminDeger(u"SELECT inckeyno FROM tb_sepet WHERE cari_kodu = 'TSTHEDEF'"_s).toInt();
    QCOMPARE(b.deger(u"SELECT * FROM ap_sepetdeleteid(:KEY)"_s, {{u"KEY"_s, anahtar}}).toInt(), 1);
    QCOMPARE(sepetDurumu(*m_tdb, u"TSTHEDEF"_s), QString());
    b.calistir(sil, {{u"CARIKOD"_s, u"TSTSEPET"_s},
                     {u"PLASIYERMI"_s, u"E"_s},
                     {u"PLASIYERKODU"_s, u"TSTPLS"_s},
                     {u"TERMINALNO"_s, 1},
                     {u"TUMU"_s, true}});
    QCOMPARE(sepetDurumu(*m_tdb, u"TSTSEPET"_s), QString());
}

void tst_SepetVeritabani::cariDegisim_data()
{
    QTest::addColumn<QString>("surucu");
    QTest::addColumn<QString>("giris");    // the session's login
    QTest::addColumn<QString>("plasiyer"); // the code the call passes
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<bool>("tumSepet");
    QTest::addColumn<QString>("beklenenHata"); // the server's refusal; empty when the lines move
    QTest::addColumn<QString>("kaynakSonra");
    QTest::addColumn<QString>("hedefSonra");

    // The caller is the representative TSTPLS, or head office TSTMRK where it names itself.
    const QString dokunulmamis = u"TSB-1=2 TSB-2=4 TSB-3=1"_s;
    const QString pls = u"TSTPLS"_s;
    for (const QString &surucu : {u"QPSQL"_s, u"QODBC"_s}) {
        const QByteArray s = surucu.toLatin1();
        QTest::newRow(s + " unknown target")
            << surucu << pls << pls << u"TSTYOK"_s << true << u"Aktarılacak cari bulunamadı: TSTYOK"_s
            << dokunulmamis << QString();
        QTest::newRow(s + " another representative's customer")
            << surucu << pls << pls << u"TSTYABANCI"_s << true
            << u"Cari TSTYABANCI bu plasiyerin carileri arasında değil"_s << dokunulmamis << QString();
        QTest::newRow(s + " the same customer")
            << surucu << pls << pls << u"TSTSEPET"_s << true << u"Sepet aynı cariye aktarılamaz: TSTSEPET"_s
            << dokunulmamis << QString();
        // A representative code that is not the caller's own.
        QTest::newRow(s + " unknown representative")
            << surucu << pls << u"TSTKIM"_s << u"TSTHEDEF"_s << true
            << u"Plasiyer kodu oturumla uyuşmuyor: TSTKIM"_s << dokunulmamis << u"TSB-2=3"_s;
        // The representative TSTPLS logged in with his second login names himself with his
        // representative code, as the program does (PlasiyerKodu), and owns the lines of that code;
        // his login code is not a representative code.
        QTest::newRow(s + " own lines, the representative's other login")
            << surucu << u"TSTPLS2"_s << pls << u"TSTHEDEF"_s << false << QString()
            << u"TSB-1=2 TSB-3=1"_s << u"TSB-2=7"_s;
        QTest::newRow(s + " the other login's login code")
            << surucu << u"TSTPLS2"_s << u"TSTPLS2"_s << u"TSTHEDEF"_s << false
            << u"Plasiyer kodu oturumla uyuşmuyor: TSTPLS2"_s << dokunulmamis << u"TSB-2=3"_s;
    }
    // Marked lines only; a stock the target already has is added to its line.
    QTest::newRow("whole basket") << u"QPSQL"_s << pls << pls << u"TSTHEDEF"_s << true << QString()
                                  << u"TSB-3=1"_s << u"TSB-1=2 TSB-2=7"_s;
    QTest::newRow("own lines") << u"QPSQL"_s << pls << pls << u"TSTHEDEF"_s << false << QString()
                               << u"TSB-1=2 TSB-3=1"_s << u"TSB-2=7"_s;
    // Head office's own lines are its own only: the representative's marked line stays.
    QTest::newRow("head office, own lines") << u"QPSQL"_s << u"TSTMRK"_s << u"TSTMRK"_s << u"TSTHEDEF"_s
                                            << false << QString() << dokunulmamis << u"TSB-2=3"_s;
    QTest::newRow("head office, any customer") << u"QODBC"_s << u"TSTMRK"_s << u"TSTMRK"_s << u"TSTYABANCI"_s
                                               << true << QString() << u"TSB-3=1"_s << u"TSB-1=2 TSB-2=4"_s;
}

void tst_SepetVeritabani::cariDegisim()
{
    QFETCH(QString, surucu);
    QFETCH(QString, giris);
    QFETCH(QString, plasiyer);
    QFETCH(QString, hedef);
    QFETCH(bool, tumSepet);
    QFETCH(QString, beklenenHata);
    QFETCH(QString, kaynakSonra);
    QFETCH(QString, hedefSonra);

    Baglanti b(*m_tdb, surucu, giris == u"TSTMRK" ? u'M' : u'P', giris);
    QString hata;
    b.calistir(u"SELECT * FROM ap_sepetcaridegisim(:EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet)"_s,
               {{u"EskiCariKod"_s, u"TSTSEPET"_s},
                {u"YeniCariKod"_s, hedef},
                {u"PLASIYERKODU"_s, plasiyer},
                {u"TumSepet"_s, tumSepet}},
               &hata);
    if (beklenenHata.isEmpty())
        QCOMPARE(hata, QString());
    else
        QVERIFY2(hata.contains(beklenenHata), qPrintable(hata));
    QCOMPARE(sepetDurumu(*m_tdb, u"TSTSEPET"_s), kaynakSonra);
    if (hedef != u"TSTSEPET")
        QCOMPARE(sepetDurumu(*m_tdb, hedef), hedefSonra);
}

// A representative with a second login writes his lines under his representative code, as the
// program sends it (PlasiyerKodu); the login code is not an owner.
void tst_SepetVeritabani::ikinciGirisSahibi()
{
    Baglanti b(*m_tdb, u"QPSQL"_s, u'P', u"TSTPLS2"_s);
    const QString kaydet =
        u"SELECT yeni FROM ap_sepetkaydet('TSTSEPET', 'TSB-3', 2, 'E', :PLASIYERKODU, 1, 0, :PLASIYERKODU, '', 0)"_s;
    QString hata;
    b.calistir(kaydet, {{u"PLASIYERKODU"_s, u"TSTPLS2"_s}}, &hata);
    QVERIFY2(hata.contains(u"Kayıt sahibi oturumla uyuşmuyor"_s), qPrintable(hata));
    hata.clear();
    b.calistir(kaydet, {{u"PLASIYERKODU"_s, u"TSTPLS"_s}}, &hata);
    QCOMPARE(hata, QString());
    QCOMPARE(m_tdb->adminDeger(u"SELECT plasiyer_kodu || '/' || miktar FROM tb_sepet "
                               "WHERE cari_kodu = 'TSTSEPET' AND stok_kodu = 'TSB-3'"_s)
                 .toString(),
             u"TSTPLS/2"_s);
}

void tst_SepetVeritabani::gecikme_data()
{
    QTest::addColumn<QString>("surucu");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<int>("vade");
    QTest::addColumn<double>("bakiye");
    QTest::addColumn<double>("gecikme");

    for (const QString &surucu : {u"QPSQL"_s, u"QODBC"_s}) {
        const QByteArray s = surucu.toLatin1();
        QTest::newRow(s + " older invoice overdue") << surucu << u"TSTSEPET"_s << 30 << 1200.0 << 700.0;
        QTest::newRow(s + " both overdue") << surucu << u"TSTSEPET"_s << 5 << 1200.0 << 1200.0;
        QTest::newRow(s + " none overdue") << surucu << u"TSTSEPET"_s << 120 << 1200.0 << 0.0;
        QTest::newRow(s + " credit balance") << surucu << u"TSTHEDEF"_s << 0 << -50.0 << 0.0;
    }
}

// The customer panel's statement, as the client sends it.
void tst_SepetVeritabani::gecikme()
{
    QFETCH(QString, surucu);
    QFETCH(QString, cari);
    QFETCH(int, vade);
    QFETCH(double, bakiye);
    QFETCH(double, gecikme);

    // The representative's customer panel: the list with the balance, then the overdue amount of
    // the cards in view.
    Baglanti b(*m_tdb, surucu, u'P', u"TSTPLS"_s);
    QSqlQuery liste =
        b.calistir(u"SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE FROM VW_CARIBAKIYE WHERE 1=1 AND "
                   "CARI_KOD = :CARI"_s,
                   {{u"CARI"_s, cari}});
    QVERIFY(liste.next());
    QCOMPARE(liste.value(u"BAKIYE"_s).toDouble(), bakiye);
    liste.finish();
    QSqlQuery q =
        b.calistir(u"SELECT CARI_KOD,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) AS GECIKME "
                   "FROM VW_CARIBAKIYE WHERE CARI_KOD IN (:K0)"_s,
                   {{u"VADE"_s, vade}, {u"K0"_s, cari}});
    QVERIFY(q.next());
    QCOMPARE(q.value(u"GECIKME"_s).toDouble(), gecikme);
}

void tst_SepetVeritabani::bakiyeHareketiIzler_data()
{
    QTest::addColumn<QString>("surucu");
    QTest::addColumn<QString>("yazi"); // the ERP's write of movements, as the superuser

    const QString tstsepet = u"SELECT inckeyno FROM tblcahar WHERE cari_kod = 'TSTSEPET'"_s;
    for (const QString &surucu : {u"QPSQL"_s, u"QODBC"_s}) {
        const QByteArray s = surucu.toLatin1();
        QTest::newRow(s + " invoice added")
            << surucu
            << u"INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak) VALUES "
               "('TSTSEPET', current_date - 45, current_date - 40, 250.55, 0)"_s;
        QTest::newRow(s + " several customers in one statement")
            << surucu
            << u"INSERT INTO tblcahar (cari_kod, tarih, borc, alacak) VALUES ('TSTHEDEF', current_date, 0, "
               u"0.1), "
               "('TSTSEPET', current_date - 400, 99.99, 0), ('TSTHEDEF', current_date - 40, 0.2, 0)"_s;
        QTest::newRow(s + " amount changed")
            << surucu
            << u"UPDATE tblcahar SET borc = borc + 125.25 WHERE borc > 0 AND "
               "inckeyno IN ("_s +
                   tstsepet + u")"_s;
        QTest::newRow(s + " moved to another customer")
            << surucu
            << u"UPDATE tblcahar SET cari_kod = 'TSTHEDEF' WHERE inckeyno = (SELECT max(inckeyno) FROM ("_s +
                   tstsepet + u") x)"_s;
        QTest::newRow(s + " deleted")
            << surucu << u"DELETE FROM tblcahar WHERE alacak > 0 AND inckeyno IN ("_s + tstsepet + u")"_s;
        QTest::newRow(s + " all of a customer deleted")
            << surucu << u"DELETE FROM tblcahar WHERE cari_kod = 'TSTHEDEF'"_s;
        QTest::newRow(s + " emptied") << surucu << u"TRUNCATE tblcahar"_s;
    }
}

// The balance the guides and the customer panel read is kept per customer as movements are
// written; after any write it equals the sum of the movements, and the panel's overdue amount
// equals af_YaslandirmaToplami over that sum.
void tst_SepetVeritabani::bakiyeHareketiIzler()
{
    QFETCH(QString, surucu);
    QFETCH(QString, yazi);

    Baglanti b(*m_tdb, surucu, u'P', u"TSTPLS"_s);
    const QString okuma =
        u"SELECT BAKIYE FROM VW_CARIBAKIYE WHERE CARI_KOD = :CARI"_s; // as the guides and the panel read it
    // The panel's statement for the cards in view.
    const QString gecikmeOkuma = u"SELECT CARI_KOD,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) AS "
                                 "GECIKME FROM VW_CARIBAKIYE WHERE CARI_KOD IN (:K0,:K1)"_s;
    m_tdb->execAdmin(yazi);
    for (const QString &cari : {u"TSTSEPET"_s, u"TSTHEDEF"_s}) {
        const QVariantMap c{{u"c"_s, cari}};
        const double toplam =
            m_tdb
                ->adminDeger(
                    u"SELECT coalesce(sum(borc::numeric) - sum(alacak::numeric), 0)::float8 FROM tblcahar "
                    "WHERE cari_kod = :c"_s,
                    c)
                .toDouble();
        QCOMPARE(b.deger(okuma, {{u"CARI"_s, cari}}).toDouble(), toplam);
        const double beklenen =
            m_tdb
                ->adminDeger(
                    u"SELECT dbo.af_yaslandirmatoplami(:c, (SELECT coalesce(sum(borc::numeric) - "
                    "sum(alacak::numeric), 0)::float8 FROM tblcahar WHERE cari_kod = :c), 30, 720)"_s,
                    c)
                .toDouble();
        QSqlQuery q =
            b.calistir(gecikmeOkuma, {{u"VADE"_s, 30}, {u"K0"_s, u"TSTSEPET"_s}, {u"K1"_s, u"TSTHEDEF"_s}});
        bool bulundu = false;
        while (q.next())
            if (q.value(u"CARI_KOD"_s).toString() == cari) {
                QCOMPARE(q.value(u"GECIKME"_s).toDouble(), beklenen);
                bulundu = true;
            }
        QVERIFY2(bulundu, qPrintable(cari));
    }
    // Another representative's customer stays out of reach, through the view and the kept table.
    QCOMPARE(b.deger(u"SELECT count(*) FROM tb_cari_bakiye WHERE cari_kod = 'TSTYABANCI'"_s).toInt(), 0);
    m_tdb->execAdmin(
        u"INSERT INTO tblcahar (cari_kod, tarih, borc, alacak) VALUES ('TSTYABANCI', current_date, 10, 0)"_s);
    QCOMPARE(b.deger(u"SELECT count(*) FROM tb_cari_bakiye WHERE cari_kod = 'TSTYABANCI'"_s).toInt(), 0);
    QCOMPARE(b.deger(u"SELECT count(*) FROM vw_caribakiye WHERE cari_kod = 'TSTYABANCI'"_s).toInt(), 0);
}

QTEST_GUILESS_MAIN(tst_SepetVeritabani)
#include "tst_SepetVeritabani.moc"
