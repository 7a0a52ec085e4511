// The reference database upgraded in place. A database as the previous version of the loader left
// it (the last version without migrations, taken from the repository's history) gets the current
// loader while a client of the installations' login searches, reads its basket and adds to it on a
// thread of its own: no call fails, no row is lost, and the result is exactly what a new load of
// the current files makes. A second load changes nothing; a migration changed after it was applied
// stops the loader, which names it; a migration marked concurrently runs outside a transaction.
#include "basket/SepetIslemleri.h"
#include "basket/SiparisEkleYazici.h"
#include "catalogue/AramaKriterleri.h"
#include "config/Sifreleme.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/VeritabaniHatasi.h"
#include "session/TProgramUser.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

struct Cikti
{
    int kod = -1;
    QString metin; // standard output and error together
};

Cikti programCalistir(const QString &program, const QStringList &argumanlar,
                      const QProcessEnvironment &ortam = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumanlar);
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return {-1, u"%1 did not finish: %2"_s.arg(program, QString::fromLocal8Bit(p.readAll()))};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

// Everything that makes up the definitions of our schemas, without object ids: routines with
// their bodies, settings and rights, columns, relations with their owners and rights, indexes,
// constraints, row policies, views, triggers, schemas and default rights. Two databases with the
// same text have the same definitions.
const QString tanimOzeti = uR"(
WITH bizim AS (SELECT oid FROM pg_namespace WHERE nspname IN ('public', 'dbo', 'qiv_guvenlik'))
SELECT md5(string_agg(x, E'\n' ORDER BY x)) FROM (
 SELECT concat_ws(' ', 'f', p.oid::regprocedure, pg_get_function_arguments(p.oid), pg_get_function_result(p.oid),
                  md5(p.prosrc), p.proconfig, p.prosecdef, p.provolatile, p.proowner::regrole, p.proacl) AS x
   FROM pg_proc p WHERE p.pronamespace IN (SELECT oid FROM bizim)
 UNION ALL
 SELECT concat_ws(' ', 'c', c.oid::regclass, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull,
                  pg_get_expr(d.adbin, d.adrelid), a.attacl)
   FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
   LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum
  WHERE c.relnamespace IN (SELECT oid FROM bizim) AND c.relkind IN ('r', 'v', 'p', 'c')
 UNION ALL
 SELECT concat_ws(' ', 'r', c.oid::regclass, c.relkind, c.relrowsecurity, c.relowner::regrole, c.relacl, c.reloptions)
   FROM pg_class c WHERE c.relnamespace IN (SELECT oid FROM bizim)
 UNION ALL
 SELECT concat_ws(' ', 'i', pg_get_indexdef(i.indexrelid), i.indisvalid)
   FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid WHERE c.relnamespace IN (SELECT oid FROM bizim)
 UNION ALL
 SELECT concat_ws(' ', 'k', co.conrelid::regclass, co.conname, pg_get_constraintdef(co.oid), co.convalidated)
   FROM pg_constraint co WHERE co.connamespace IN (SELECT oid FROM bizim)
 UNION ALL
 SELECT concat_ws(' ', 'p', schemaname, tablename, policyname, cmd, qual, with_check, roles) FROM pg_policies
 UNION ALL
 SELECT concat_ws(' ', 'v', c.oid::regclass, pg_get_viewdef(c.oid))
   FROM pg_class c WHERE c.relnamespace IN (SELECT oid FROM bizim) AND c.relkind = 'v'
 UNION ALL
 SELECT concat_ws(' ', 't', pg_get_triggerdef(t.oid), t.tgenabled)
   FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid
  WHERE c.relnamespace IN (SELECT oid FROM bizim) AND NOT t.tgisinternal
 UNION ALL
 SELECT concat_ws(' ', 'n', n.nspname, n.nspowner::regrole, n.nspacl) FROM pg_namespace n
  WHERE n.oid IN (SELECT oid FROM bizim)
 UNION ALL
 SELECT concat_ws(' ', 'd', defaclrole::regrole, defaclobjtype, defaclacl) FROM pg_default_acl
) s)"_s;

// Helpers in the superuser's session of the test database: the content of every table of ours,
// one line per table, and the primary keys kept by anlikAl() that are gone since.
const QString yardimcilar = uR"(
CREATE FUNCTION pg_temp.veri() RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    r record;
    o text;
    sonuc text := '';
BEGIN
    FOR r IN SELECT c.oid::regclass AS t FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
              WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik') AND c.relkind IN ('r', 'p')
              ORDER BY c.oid::regclass::text LOOP
        EXECUTE format('SELECT md5(coalesce(string_agg(x::text, E''\n'' ORDER BY x::text), '''')) FROM %s x', r.t)
            INTO o;
        sonuc := sonuc || r.t || ' ' || o || E'\n';
    END LOOP;
    RETURN sonuc;
END
$$;
CREATE TEMP TABLE anlik (tablo regclass, anahtar text);
CREATE FUNCTION pg_temp.anahtarlar() RETURNS TABLE (tablo regclass, ifade text) LANGUAGE sql AS $$
    SELECT c.oid::regclass,
           (SELECT 'ROW(' || string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) || ')::text'
              FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attnum = ANY (i.indkey::int2[]))
      FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
      JOIN pg_index i ON i.indrelid = c.oid AND i.indisprimary
     WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik') AND c.relkind IN ('r', 'p')
       -- the bindings of backends to sessions come and go with the connections
       AND c.oid <> 'qiv_guvenlik.oturum_baglantisi'::regclass
$$;
CREATE FUNCTION pg_temp.anlik_al() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    TRUNCATE pg_temp.anlik;
    FOR r IN SELECT * FROM pg_temp.anahtarlar() LOOP
        EXECUTE format('INSERT INTO pg_temp.anlik SELECT %L, %s FROM %s', r.tablo, r.ifade, r.tablo);
    END LOOP;
END
$$;
CREATE FUNCTION pg_temp.kayiplar() RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    r record;
    adet bigint;
    sonuc text := '';
BEGIN
    FOR r IN SELECT * FROM pg_temp.anahtarlar() LOOP
        EXECUTE format('SELECT count(*) FROM pg_temp.anlik a WHERE a.tablo = %L::regclass AND NOT EXISTS '
                       '(SELECT 1 FROM %s x WHERE %s = a.anahtar)', r.tablo, r.tablo, r.ifade) INTO adet;
        IF adet > 0 THEN
            sonuc := sonuc || format('%s: %s rows gone; ', r.tablo, adet);
        END IF;
    END LOOP;
    RETURN sonuc;
END
$$;)"_s;

const QString musteri = u"B0001"_s;

// A client of the installations' login at work: logged in as the demo customer, it searches,
// reads its basket and adds one of a few products to it through the program's own code, counts
// its lines with a statement of its own, over and over, and now and then opens a further
// connection with its session token, as the program's other connections do. Every call that
// fails or finds less than before is recorded.
class CalisanIstemci
{
public:
    CalisanIstemci(const TestDatabase &tdb, QStringList stoklar, QMap<QString, double> miktarlar)
        : m_ayarlar(TestBaglantiAyarlari(tdb, false, u"yukseltme"_s)), m_stoklar(std::move(stoklar)),
          m_miktarlar(std::move(miktarlar))
    {}
    ~CalisanIstemci() { durdur(); }
    CalisanIstemci(const CalisanIstemci &) = delete;
    CalisanIstemci &operator=(const CalisanIstemci &) = delete;

    void baslat()
    {
        m_is = std::thread([this] { calis(); });
    }
    void durdur()
    {
        m_dur = true;
        if (m_is.joinable())
            m_is.join();
    }
    int tur() const { return m_tur; }
    // Waits until the client has done n more rounds (or failed to log in).
    bool bekle(int n) const
    {
        const int hedef = m_tur + n;
        for (int i = 0; i < 3000 && m_tur < hedef && !m_bitti; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return m_tur >= hedef;
    }
    QStringList hatalar() const
    {
        std::lock_guard k(m_kilit);
        return m_hatalar;
    }
    // The quantity of each product in the basket as the client's own additions made it.
    QMap<QString, double> miktarlar() const
    {
        std::lock_guard k(m_kilit);
        return m_miktarlar;
    }

private:
    void hata(const QString &metin)
    {
        std::lock_guard k(m_kilit);
        if (m_hatalar.size() < 20)
            m_hatalar << u"round %1: %2"_s.arg(m_tur).arg(metin);
    }

    void calis()
    {
        Baglanti b(u"yukseltme_istemci"_s);
        try {
            b.ayarla(m_ayarlar);
            b.ac();
            Sorgu giris(b, u"EXEC ap_LoginKontrol :K,:P,:T,:PLS,:KONTROL"_s);
            giris.bagla(u"K"_s, musteri).bagla(u"P"_s, SifreOzeti(u"bayi1"_s)).bagla(u"T"_s, 1);
            giris.bagla(u"PLS"_s, false).bagla(u"KONTROL"_s, false);
            giris.ac();
            if (giris.bosMu() || giris.tamsayi(u"SONUC"_s) != 0)
                throw VeritabaniHatasi::katman(u"login refused"_s);
            b.setOturumAnahtari(giris.metin(u"OTURUMANAHTARI"_s));
        } catch (const std::exception &e) {
            hata(u"login: "_s + QString::fromUtf8(e.what()));
            m_bitti = true;
            return;
        }
        // The program's own search, basket read and basket write, as this user runs them.
        TProgramUser kullanici;
        kullanici.KullaniciKodu = kullanici.CariKodu = musteri;
        kullanici.Plasiyermi = u"H"_s;
        kullanici.TerninalNo = 1;
        int bulunan = -1;
        const auto son = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (!m_dur && std::chrono::steady_clock::now() < son) {
            const QString stok = m_stoklar.at(m_tur % m_stoklar.size());
            QString adim;
            try {
                adim = u"search"_s;
                AramaKriterleri kriter;
                kriter.HizliArama = u"filtre"_s;
                Sorgu ara(b, AramaKriterleri::Deyim(u"ap_Liste"_s));
                for (const AramaKriterleri::Parametre &p : kriter.Parametreler(kullanici, QString()))
                    ara.bagla(p.ad, p.tur, p.deger);
                ara.ac();
                if (bulunan < 0)
                    bulunan = ara.satirSayisi();
                if (bulunan == 0 || ara.satirSayisi() != bulunan)
                    hata(u"the search found %1 products, before %2"_s.arg(ara.satirSayisi()).arg(bulunan));

                adim = u"basket"_s;
                const int satirlar = int(SepetIslemleri(b, kullanici).oku(true).satirlar.size());

                adim = u"add"_s;
                SiparisEkleYazici::SepetSatiri satir;
                satir.stokKodu = stok;
                satir.miktar = 1;
                satir.miktarEkle = true;
                const SiparisEkleYazici::YazimSonucu yazim =
                    SiparisEkleYazici::SepeteYaz(b, kullanici, satir);
                double beklenen;
                int beklenenSatir;
                {
                    std::lock_guard k(m_kilit);
                    beklenenSatir = int(m_miktarlar.size());
                    beklenen = m_miktarlar.value(stok) + 1;
                    m_miktarlar[stok] = beklenen;
                }
                if (yazim.miktar != beklenen)
                    hata(u"%1 has %2 in the basket, expected %3"_s.arg(stok).arg(yazim.miktar).arg(beklenen));
                if (satirlar != beklenenSatir)
                    hata(u"the basket showed %1 lines, expected %2"_s.arg(satirlar).arg(beklenenSatir));

                // The program's own statement, through the row policies.
                adim = u"count"_s;
                Sorgu say(b, u"SELECT count(*) AS ADET FROM tb_sepet WHERE cari_kodu = :C"_s);
                say.bagla(u"C"_s, musteri);
                say.ac();
                if (say.tamsayi(u"ADET"_s) != int(miktarlar().size()))
                    hata(u"%1 basket lines counted, expected %2"_s.arg(say.tamsayi(u"ADET"_s))
                             .arg(miktarlar().size()));

                if (m_tur % 8 == 0) {
                    adim = u"another connection"_s;
                    Baglanti diger(u"yukseltme_diger"_s);
                    diger.ayarla(b.ayarlar());
                    diger.ac();
                    Sorgu grup(diger, u"SELECT count(*) AS ADET FROM vw_cari"_s);
                    grup.ac();
                    if (grup.tamsayi(u"ADET"_s) != 3)
                        hata(u"the customer's group has %1 accounts, expected 3"_s.arg(
                            grup.tamsayi(u"ADET"_s)));
                }
            } catch (const std::exception &e) {
                hata(adim + u": "_s + QString::fromUtf8(e.what()));
            }
            ++m_tur;
        }
        m_bitti = true;
    }

    BaglantiAyarlari m_ayarlar;
    QStringList m_stoklar;
    mutable std::mutex m_kilit;
    QMap<QString, double> m_miktarlar;
    QStringList m_hatalar;
    std::atomic<int> m_tur{0};
    std::atomic<bool> m_dur{false};
    std::atomic<bool> m_bitti{false};
    std::thread m_is;
};

} // namespace

class tst_Yukseltme : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    // A copy of the template, which the current loader made new.
    std::unique_ptr<TestDatabase> m_yeni;
    QTemporaryDir m_onceki;
    QString m_kaynak;

    QString server() const { return m_kaynak + u"/server/postgresql"_s; }

    // The loader of the given tree on the test database, as a distributor runs it (a superuser
    // through PGHOST/PGPORT/PGUSER), with the demo data as scripts/refdb loads them.
    Cikti yukle(const QString &sunucu) const
    {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(u"PGHOST"_s, m_tdb->socketDir());
        ortam.insert(u"PGPORT"_s, QString::number(m_tdb->port()));
        ortam.insert(u"PGUSER"_s, u"postgres"_s);
        ortam.remove(u"PGOPTIONS"_s);
        return programCalistir(
            u"bash"_s, {sunucu + u"/load"_s, u"--database"_s, m_tdb->name(), u"--demo-size"_s, u"20"_s},
            ortam);
    }

    QString deger(const QString &sql) const { return m_tdb->adminDeger(sql).toString(); }
    QString gocler() const
    {
        return deger(
            u"SELECT string_agg(concat_ws(' ', no, dosya, ozet, uygulandi, kurulumda), E'\\n' ORDER BY no) "
            u"FROM qiv_guvenlik.gocler"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_kaynak = TestDatabase::sourceDir();
        QVERIFY2(!m_kaynak.isEmpty(), "QIV_SOURCE_DIR is not set: run the test through ctest");
        const auto git = [&](const QStringList &a) {
            return programCalistir(u"git"_s,
                                   QStringList{u"-c"_s, u"safe.directory=*"_s, u"-C"_s, m_kaynak} + a);
        };
        if (git({u"rev-parse"_s, u"--git-dir"_s}).kod != 0)
            QSKIP("the source tree is no git checkout: the previous version of the loader is not at hand");
        // The previous version: the last commit before the migrations came, or the checkout's own
        // commit while they are not committed yet.
        const Cikti gecmis = git({u"rev-list"_s, u"HEAD"_s, u"--"_s, u"server/postgresql/migrations"_s});
        QCOMPARE(gecmis.kod, 0);
        const QStringList commitler = gecmis.metin.split(u'\n', Qt::SkipEmptyParts);
        const QString onceki = commitler.isEmpty() ? u"HEAD"_s : commitler.last() + u"^"_s;
        if (git({u"rev-parse"_s, u"--verify"_s, u"--quiet"_s, onceki + u"^{commit}"_s}).kod != 0)
            QSKIP("the repository's history does not reach the previous version (a shallow clone)");
        QVERIFY(m_onceki.isValid());
        const Cikti arsiv = programCalistir(
            u"bash"_s,
            {u"-c"_s,
             u"git -c safe.directory='*' -C \"$1\" archive \"$2\" server/postgresql | tar -x -C \"$3\""_s,
             u"arsiv"_s, m_kaynak, onceki, m_onceki.path()});
        QVERIFY2(arsiv.kod == 0, qPrintable(arsiv.metin));
        QVERIFY2(!QFile::exists(m_onceki.path() + u"/server/postgresql/migrations"_s),
                 "the previous version has migrations already");

        m_tdb = std::make_unique<TestDatabase>(TestDatabase::Icerik::Bos);
        m_yeni = std::make_unique<TestDatabase>();
        const Cikti ilk = yukle(m_onceki.path() + u"/server/postgresql"_s);
        QVERIFY2(ilk.kod == 0, qPrintable(ilk.metin));
        m_tdb->execAdmin(yardimcilar);
    }
    void cleanupTestCase()
    {
        m_yeni.reset();
        m_tdb.reset();
    }

    // The upgrade under a working client: every call succeeds and finds what it found before, no
    // row of any table is lost, the client's additions are all there, and the database has
    // exactly the definitions of a new load.
    void calisanIstemciyleYukseltme()
    {
        QMap<QString, double> miktarlar;
        {
            const QStringList satirlar =
                deger(u"SELECT string_agg(stok_kodu || '=' || miktar, ',') FROM tb_sepet "
                      u"WHERE cari_kodu = 'B0001'"_s)
                    .split(u',', Qt::SkipEmptyParts);
            for (const QString &s : satirlar)
                miktarlar[s.section(u'=', 0, 0)] = s.section(u'=', 1).toDouble();
        }
        QVERIFY(!miktarlar.isEmpty());
        // One product already in the basket and two that are not.
        QStringList stoklar{miktarlar.firstKey()};
        stoklar << deger(
                       u"SELECT string_agg(stok_kodu, ',') FROM (SELECT s.stok_kodu FROM tb_stoksabit s "
                       u"WHERE s.aktif AND NOT EXISTS (SELECT 1 FROM tb_sepet p WHERE p.cari_kodu = 'B0001' "
                       u"AND p.stok_kodu = s.stok_kodu) ORDER BY 1 LIMIT 2) k"_s)
                       .split(u',');
        QCOMPARE(stoklar.size(), 3);
        m_tdb->adminDeger(u"SELECT pg_temp.anlik_al()"_s);

        CalisanIstemci istemci(*m_tdb, stoklar, miktarlar);
        istemci.baslat();
        QVERIFY2(istemci.bekle(5), qPrintable(istemci.hatalar().join(u'\n')));
        const int once = istemci.tur();
        const Cikti yukseltme = yukle(server());
        const int sonra = istemci.tur();
        istemci.bekle(5);
        istemci.durdur();
        QVERIFY2(istemci.hatalar().isEmpty(), qPrintable(istemci.hatalar().join(u'\n')));
        QVERIFY2(yukseltme.kod == 0, qPrintable(yukseltme.metin));
        QVERIFY2(yukseltme.metin.contains(u"migration 0001_"_s), qPrintable(yukseltme.metin));
        qInfo("%d rounds of the client while the loader ran", sonra - once);
        QVERIFY2(sonra - once >= 3, "the client hardly worked while the loader ran");

        QCOMPARE(deger(u"SELECT pg_temp.kayiplar()"_s), QString());
        const QMap<QString, double> beklenen = istemci.miktarlar();
        for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it)
            QCOMPARE(m_tdb
                         ->adminDeger(
                             u"SELECT miktar FROM tb_sepet WHERE cari_kodu = 'B0001' AND stok_kodu = :s"_s,
                             {{u"s"_s, it.key()}})
                         .toDouble(),
                     it.value());

        // What the upgrade made is what a new load makes.
        QCOMPARE(deger(tanimOzeti), m_yeni->adminDeger(tanimOzeti).toString());
        // Every migration is recorded as applied, with its file's checksum.
        const QStringList kayit = gocler().split(u'\n');
        const QStringList dosyalar =
            QDir(server() + u"/migrations"_s).entryList({u"[0-9]*.sql"_s}, QDir::Files, QDir::Name);
        QCOMPARE(kayit.size(), dosyalar.size());
        for (int i = 0; i < dosyalar.size(); ++i) {
            QVERIFY2(kayit.at(i).contains(u' ' + dosyalar.at(i) + u' '), qPrintable(kayit.at(i)));
            QVERIFY2(kayit.at(i).endsWith(u" f"_s), qPrintable(kayit.at(i)));
        }
        // The record is the owner's: the installations' login neither reads nor writes it.
        QCOMPARE(m_tdb
                     ->adminDeger(u"SELECT has_table_privilege(:r, 'qiv_guvenlik.gocler', 'SELECT') OR "
                                  u"has_table_privilege(:r, 'qiv_guvenlik.gocler', 'INSERT') OR "
                                  u"has_table_privilege(:r, 'qiv_guvenlik.gocler', 'UPDATE')"_s,
                                  {{u"r"_s, m_tdb->user()}})
                     .toBool(),
                 false);
    }

    // Loading an up-to-date database again changes nothing: no migration runs again, and the
    // definitions and every row stay as they were.
    void ikinciYuklemeBirSeyDegistirmez()
    {
        const QString kayit = gocler(), tanimlar = deger(tanimOzeti);
        const QStringList veri = deger(u"SELECT pg_temp.veri()"_s).split(u'\n');
        const Cikti ikinci = yukle(server());
        QVERIFY2(ikinci.kod == 0, qPrintable(ikinci.metin));
        QVERIFY2(!ikinci.metin.contains(u"migration"_s), qPrintable(ikinci.metin));
        QCOMPARE(gocler(), kayit);
        QCOMPARE(deger(tanimOzeti), tanimlar);
        QCOMPARE(deger(u"SELECT pg_temp.veri()"_s).split(u'\n'), veri);
    }

    // A migration whose file changed after it was applied stops the loader before anything
    // changes, and the loader says which; a migration marked concurrently builds its index
    // outside a transaction and is recorded once it succeeded.
    void gocDosyalari()
    {
        QTemporaryDir kopya;
        QVERIFY(kopya.isValid());
        const Cikti cp = programCalistir(u"cp"_s, {u"-a"_s, server(), kopya.path()});
        QVERIFY2(cp.kod == 0, qPrintable(cp.metin));
        const QString sunucu = kopya.path() + u"/postgresql"_s;
        const QDir klasor(sunucu + u"/migrations"_s);
        const QStringList dosyalar = klasor.entryList({u"[0-9]*.sql"_s}, QDir::Files, QDir::Name);
        QVERIFY(!dosyalar.isEmpty());
        const QString ilk = klasor.filePath(dosyalar.first());
        QByteArray icerik;
        {
            QFile f(ilk);
            QVERIFY(f.open(QIODevice::ReadOnly));
            icerik = f.readAll();
        }
        const auto yaz = [](const QString &ad, const QByteArray &metin) {
            QFile f(ad);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(metin) == metin.size();
        };

        const QString kayit = gocler(), tanimlar = deger(tanimOzeti);
        QVERIFY(yaz(ilk, icerik + "-- one more line\n"));
        const Cikti red = yukle(sunucu);
        QVERIFY2(red.kod != 0, qPrintable(red.metin));
        QVERIFY2(red.metin.contains(u"migrations/"_s + dosyalar.first() + u" changed"_s),
                 qPrintable(red.metin));
        QCOMPARE(gocler(), kayit);
        QCOMPARE(deger(tanimOzeti), tanimlar);

        QVERIFY(yaz(ilk, icerik));
        const QString yeni =
            u"%1_deneme_indeksi.sql"_s.arg(dosyalar.last().left(4).toInt() + 1, 4, 10, QChar(u'0'));
        QVERIFY(yaz(klasor.filePath(yeni), "-- qiv-migration: concurrently\n"
                                           "CREATE INDEX CONCURRENTLY IF NOT EXISTS ix_deneme_sepet_zamani "
                                           "ON tb_sepet (kayit_zamani);\n"));
        const Cikti eszamanli = yukle(sunucu);
        QVERIFY2(eszamanli.kod == 0, qPrintable(eszamanli.metin));
        QCOMPARE(
            deger(u"SELECT indisvalid FROM pg_index WHERE indexrelid = 'ix_deneme_sepet_zamani'::regclass"_s),
            u"true"_s);
        QCOMPARE(deger(u"SELECT count(*) FROM qiv_guvenlik.gocler WHERE dosya = '%1' AND NOT kurulumda"_s.arg(
                     yeni)),
                 u"1"_s);
    }
};

QTEST_GUILESS_MAIN(tst_Yukseltme)
#include "tst_Yukseltme.moc"
