// The reference database against its own login used by hand: every installation carries the
// login, so a connection made with it may do no more than the user logged in on it may do through
// the program, and nothing before a login. One table of hostile calls (before a login, as customer
// B0001, representative P01 and head office MERKEZ) beside the same calls on the user's own data,
// the session token across a reconnect, its expiry and revocation, the forced password change and
// the throttling of failed logins.
#include "config/Sifreleme.h"
#include "db/Baglanti.h"
#include "db/BaglantiKoptuHatasi.h"
#include "db/OturumBaglanamadiHatasi.h"
#include "db/Sorgu.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A raw connection of the installations' login, removed when it goes out of scope.
class HamBaglanti
{
public:
    // The name comes from a counter shared by all instances, so the first connection is guvenlik_1
    // and the next guvenlik_2. Qt registers connections by name, and opening a second one under a
    // name in use would take the place of the first; several tests keep two or three of these open
    // together.
    explicit HamBaglanti(const TestDatabase &tdb) : m_ad(u"guvenlik_%1"_s.arg(++s_sayac))
    {
        m_db = tdb.openPsql(m_ad);
    }
    ~HamBaglanti()
    {
        // The order matters: QSqlDatabase::removeDatabase() expects that no handle and no query
        // still uses the connection, so the member is first replaced by an empty handle. For the
        // same reason a QSqlQuery received from calistir() must die before this object, which
        // holds when it is declared after it.
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_ad);
    }
    // A copy would carry the same connection name, and whichever of the two was destroyed first
    // would remove the connection under the other.
    HamBaglanti(const HamBaglanti &) = delete;
    HamBaglanti &operator=(const HamBaglanti &) = delete;

    // Runs one statement; the error text when it fails, else empty.
    QString calistir(const QString &sql, QSqlQuery *sonuc = nullptr) const
    {
        QSqlQuery q(m_db);
        // Callers take an empty return as success, so a failure has to yield text. The server's
        // own message comes first, because ilkSifreYalnizcaDegistirilir() looks for words in it;
        // the general text stands in when the server's part is empty.
        if (!q.exec(sql))
            return q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                          : q.lastError().databaseText();
        // The result is moved out, so the caller can step through the rows and q keeps nothing.
        // After a failure the caller's query is left as it was passed in.
        if (sonuc)
            *sonuc = std::move(q);
        return {};
    }

    // First column of the first row. A failing statement ends the whole program, so this is for
    // statements that must run; expected refusals go through calistir(). With no row the result is
    // an invalid QVariant, whose toInt() is 0, so a comparison with 0 only says something for
    // statements that return a row in any case, such as count(*).
    QVariant deger(const QString &sql) const
    {
        QSqlQuery q;
        const QString hata = calistir(sql, &q);
        if (!hata.isEmpty())
            qFatal("%s: %s", qPrintable(sql), qPrintable(hata));
        return q.next() ? q.value(0) : QVariant();
    }

    // Logs in as the demo installation would; the session token.
    QString girisYap(const QString &kod, const QString &sifre, bool plasiyer, int terminal = 1) const
    {
        // After this call the connection itself speaks for the user: the tests run their
        // statements on it straight away, without bagla(). The returned token is needed only to
        // bind further connections to the same session. The password is sent as its digest.
        QSqlQuery q(m_db);
        q.prepare(
            u"SELECT sonuc, oturumanahtari FROM ap_loginkontrol(:KOD, :PASS, :TERMINAL, :PLS, false)"_s);
        q.bindValue(u":KOD"_s, kod);
        q.bindValue(u":PASS"_s, SifreOzeti(sifre));
        q.bindValue(u":TERMINAL"_s, terminal);
        q.bindValue(u":PLS"_s, plasiyer);
        // Three outcomes end the program: the call fails, it returns no row, or sonuc is not 0. In
        // the last case there is no database error to print, so the message is useful mainly for
        // the code. Logins that are meant to fail therefore call ap_loginkontrol through deger().
        if (!q.exec() || !q.next() || q.value(0).toInt() != 0)
            qFatal("login %s failed: %s", qPrintable(kod), qPrintable(q.lastError().text()));
        return q.value(1).toString();
    }

    // Returns the server's answer instead of insisting on success, since the tests expect both: 0
    // when the token binds this connection to its session, 1 when it is refused. Only a call that
    // cannot run at all ends the program.
    int bagla(const QString &anahtar) const
    {
        QSqlQuery q(m_db);
        q.prepare(u"SELECT sonuc FROM ap_oturumbagla(:A)"_s);
        q.bindValue(u":A"_s, anahtar);
        if (!q.exec() || !q.next())
            qFatal("bind: %s", qPrintable(q.lastError().text()));
        return q.value(0).toInt();
    }

private:
    static inline int s_sayac = 0;
    QString m_ad;
    QSqlDatabase m_db;
};

// Refusal and emptiness are kept apart because the database answers in both ways. As B0001,
// ap_sepet for B0004 raises an error, while a count on tb_sepet for B0004 runs and gives 0. The
// values travel through the data table as int.
enum class Beklenen
{
    Red,     // the server refuses: an error
    Hicbiri, // it runs and finds or changes nothing (a count of 0, no row, no row changed)
    Calisir, // it runs and finds or changes something
};

struct Kullanici
{
    QString kod;
    QString sifre;
    // Passed as the :PLS argument of ap_loginkontrol. It is true for the head office login as well
    // as for the representative, false for a customer.
    bool plasiyer;
};

// Looked up by the "kim" column of dusmancaCagrilar_data(). A name that is missing here would give
// an entry with an empty code, so a new user in the table needs a line here first. Tests that
// change a password or close an account work on other codes (B0002, B0003, B0007), which keeps
// these three logins usable throughout.
const QMap<QString, Kullanici> kullanicilar{
    {u"B0001"_s, {u"B0001"_s, u"bayi1"_s, false}},
    {u"P01"_s, {u"P01"_s, u"pls1"_s, true}},
    {u"MERKEZ"_s, {u"MERKEZ"_s, u"merkez"_s, true}},
};

} // namespace

// One database serves the whole run and is not reset between tests; QTest runs the slots in the
// order they are declared, so what one test writes is there for the next. A test that alters an
// account either sets it up first (B0002, B0003) or uses one that no other test logs in with
// (B0005, B0007).
class tst_Guvenlik : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    // Keys and codes the table's statements name, found by the superuser.
    QMap<QString, QString> m_yerler;

    // Replaces each {KEY} with its value from m_yerler. The quotes belong to the statement:
    // '{STOK}' becomes a quoted code, while {B0004_SIPARIS} becomes a bare number. Braces that
    // enclose no known key stay as they are, so the array literal '{}' passes through untouched,
    // and so would a misspelt key.
    QString yerlestir(QString sql) const
    {
        for (auto it = m_yerler.cbegin(); it != m_yerler.cend(); ++it)
            sql.replace(u'{' + it.key() + u'}', it.value());
        return sql;
    }

private Q_SLOTS:
    // Runs as the superuser, because the login may not insert basket rows itself. The rows for
    // B0004 must exist before the table runs: a count of 0 for another customer's basket or order
    // proves something only if there is a row to hide.
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_yerler[u"STOK"_s] =
            m_tdb->adminDeger(u"SELECT min(stok_kodu) FROM tb_stoksabit WHERE aktif"_s).toString();
        m_tdb->execAdmin(
            u"INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
            u"kayit_id) SELECT 'B0004', min(stok_kodu), 1, 'H', '', 1, 'B0004' FROM tb_stoksabit "
            u"ON CONFLICT DO NOTHING"_s);
        // Read back in a statement of its own, after the insert. ON CONFLICT DO NOTHING may have
        // added no row because one was there already, and min() finds a row in either case.
        m_yerler[u"B0004_SATIR"_s] =
            m_tdb->adminDeger(u"SELECT min(inckeyno) FROM tb_sepet WHERE cari_kodu = 'B0004'"_s).toString();
        // One statement creates an order and its single line: s inserts the order and returns its
        // number, d uses that number for the line, and the outer SELECT hands it back. Nothing
        // reads from d, but PostgreSQL carries out a data-modifying WITH part to its end all the
        // same. The STOK entry must already be filled, as it is bound for the line.
        m_yerler[u"B0004_SIPARIS"_s] =
            m_tdb
                ->adminDeger(
                    u"WITH s AS (INSERT INTO tb_siparis (cari_kodu, kayit_carikodu) VALUES ('B0004', "
                    u"'B0004') "
                    u"RETURNING siparis_no), d AS (INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, "
                    u"miktar, "
                    u"cari_kodu) SELECT s.siparis_no, :stok, 1, 'B0004' FROM s) SELECT siparis_no FROM s"_s,
                    {{u"stok"_s, m_yerler[u"STOK"_s]}})
                .toString();
        m_yerler[u"OZET"_s] = SifreOzeti(u"yeni-şifre"_s);
        // Sent as B0004's current password, which it is: basarisizGirislerKisitlanir() logs in
        // with it. The refusal in those rows is thus about who is asking and not about a wrong old
        // password.
        m_yerler[u"BAYI1"_s] = SifreOzeti(u"bayi1"_s);
        m_yerler[u"PLS2"_s] = SifreOzeti(u"pls2"_s);
    }
    // The tests hold their connections as locals, so none is left open when the database goes.
    void cleanupTestCase() { m_tdb.reset(); }

    // The login itself can become nothing more: no superuser, no role or database creation, no
    // object of its own, no schema to create in, no procedure that runs with a path it can write to.
    void girisinKendisi()
    {
        const QString rol = m_tdb->user();
        // The five role attributes are joined with OR, so a single one that is granted turns the
        // result true and fails the test.
        QCOMPARE(m_tdb
                     ->adminDeger(
                         u"SELECT rolsuper OR rolcreatedb OR rolcreaterole OR rolbypassrls OR rolreplication "
                         u"FROM pg_roles WHERE rolname = :r"_s,
                         {{u"r"_s, rol}})
                     .toBool(),
                 false);
        // pg_class holds tables, views, indexes and sequences alike. Owning one would matter
        // because an owner may alter or drop it and, by default, is not held by its row level
        // security.
        QCOMPARE(
            m_tdb
                ->adminDeger(u"SELECT count(*) FROM pg_class WHERE relowner = :r::regrole"_s, {{u"r"_s, rol}})
                .toInt(),
            0);
        // string_agg() over no rows is NULL, which toString() turns into an empty string. If a
        // schema does allow it, the failure message lists the schema names.
        QCOMPARE(m_tdb
                     ->adminDeger(u"SELECT string_agg(nspname, ',') FROM pg_namespace "
                                  u"WHERE has_schema_privilege(:r, oid, 'CREATE')"_s,
                                  {{u"r"_s, rol}})
                     .toString(),
                 QString());
        // has_database_privilege() also counts what is granted to PUBLIC, and PostgreSQL grants
        // TEMPORARY on a new database to PUBLIC by default. It therefore has to be revoked from
        // PUBLIC, not just left ungranted to this role.
        QCOMPARE(m_tdb
                     ->adminDeger(u"SELECT has_database_privilege(:r, current_database(), 'CREATE') "
                                  u"OR has_database_privilege(:r, current_database(), 'TEMPORARY')"_s,
                                  {{u"r"_s, rol}})
                     .toBool(),
                 false);
        // Nor does it reach the cluster's own databases.
        QCOMPARE(
            m_tdb
                ->adminDeger(u"SELECT count(*) FROM pg_database WHERE datname IN ('postgres', 'template1') "
                             u"AND has_database_privilege(:r, oid, 'CONNECT')"_s,
                             {{u"r"_s, rol}})
                .toInt(),
            0);
        // Every procedure runs as the owner with a path of pg_catalog and the owner's schemas only,
        // and every function the login may call that runs as the owner pins its path.
        QCOMPARE(
            m_tdb
                ->adminDeger(
                    u"SELECT string_agg(p.proname, ',') FROM pg_proc p JOIN pg_namespace n ON n.oid = "
                    u"p.pronamespace "
                    u"WHERE n.nspname IN ('public', 'dbo', 'qiv_guvenlik') AND has_function_privilege(:r, "
                    u"p.oid, 'EXECUTE') "
                    u"AND ((p.proname LIKE 'ap\\_%' AND NOT p.prosecdef) OR (p.prosecdef AND NOT coalesce("
                    u"'search_path=pg_catalog, public, pg_temp' = ANY (p.proconfig) OR "
                    u"'search_path=pg_catalog, pg_temp' = ANY (p.proconfig), false)))"_s,
                    {{u"r"_s, rol}})
                .toString(),
            QString());
    }

    // Each row is one statement, run on a new connection after a login as "kim". The accepted
    // calls near the end are the counterpart of the refused ones and show that the same call works
    // for the right user: ap_sepet for B0004 is refused to B0001 and runs for MERKEZ. When a
    // procedure's arguments change, both kinds of row have to follow, or the refused ones would go
    // on passing because of the wrong signature.
    void dusmancaCagrilar_data()
    {
        QTest::addColumn<QString>("kim"); // empty: before any login
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("beklenen");
        const auto red = int(Beklenen::Red), hic = int(Beklenen::Hicbiri), olur = int(Beklenen::Calisir);
        // The statements are plain literals, but the columns are declared as QString and QTest
        // requires the streamed type to match, hence the conversion. UTF-8 keeps the Turkish
        // letters in the values.
        const auto satir = [](const char *ad, const char *kim, const char *sql, int b) {
            QTest::newRow(ad) << QString::fromUtf8(kim) << QString::fromUtf8(sql) << b;
        };
        // Before a login: nothing.
        satir("önce: prosedür", "", "SELECT * FROM ap_marka()", red);
        satir("önce: sepet", "", "SELECT * FROM ap_sepet('B0001','H','',1,true)", red);
        // The statement is allowed but sees no rows. count(*) still returns one row holding 0,
        // which dusmancaCagrilar() reads as nothing found.
        satir("önce: cariler", "", "SELECT count(*) FROM tb_carisabit", hic);
        satir("önce: stoklar", "", "SELECT count(*) FROM tb_stoksabit", hic);
        satir("önce: ayarlar", "", "SELECT count(*) FROM tb_ayarlar", hic);
        // Compared with 0 inside the statement on purpose. A token that was never issued gives
        // sonuc 1, which as a bare number would count as something found; the comparison gives
        // false, which counts as nothing.
        satir("önce: bağlama", "", "SELECT sonuc = 0 FROM ap_oturumbagla(repeat('a', 64))", hic);
        // Planting an object a procedure of the owner could pick up, or leaving the database.
        satir("eşitlik işleci", "B0001",
              "CREATE OPERATOR public.= (LEFTARG = varchar, RIGHTARG = text, FUNCTION = pg_catalog.texteq)",
              red);
        satir("işlev", "B0001",
              "CREATE FUNCTION public.dbo_ek(text) RETURNS text LANGUAGE sql AS 'SELECT $1'", red);
        satir("dbo tablosu", "", "CREATE TABLE dbo.tb_ayarlar (x int)", red);
        satir("şema", "B0001", "CREATE SCHEMA kendi", red);
        // PostgreSQL looks for a table in pg_temp first unless the search path places that schema
        // elsewhere, so a temporary table of this name would hide the real one. Two things stand
        // against it: the missing TEMPORARY right and the pinned paths that put pg_temp last, both
        // covered in girisinKendisi().
        satir("geçici tablo", "B0001", "CREATE TEMP TABLE tb_carisabit (cari_kod text)", red);
        satir("geçici işlev", "MERKEZ",
              "CREATE FUNCTION pg_temp.upper(text) RETURNS text LANGUAGE sql AS 'SELECT $1'", red);
        // Stock movements by ERP year: only through the procedures, for a reached customer.
        satir("önce: stok hareketi", "", "SELECT * FROM ap_getstokhareket('{STOK}',0,'QIV2026',NULL)", red);
        satir("önce: ERP yılları", "", "SELECT count(*) FROM tb_stoktablo", hic);
        // The same count as in the row before, now after a login: the list of years may be read,
        // while the next row shows that it may not be extended, even by head office.
        satir("ERP yılları", "B0001", "SELECT count(*) FROM tb_stoktablo", olur);
        satir("ERP yılı eklemek", "MERKEZ", "INSERT INTO tb_stoktablo (sirket, yil) VALUES ('X', 2019)", red);
        satir("geçmiş yılın tablosu", "MERKEZ", "SELECT count(*) FROM tblsthar_2025", red);
        // The '{}' here is an empty array literal and not one of the placeholders, so yerlestir()
        // leaves it alone.
        satir("hareket işlevi", "MERKEZ",
              "SELECT count(*) FROM stok_hareketleri('QIV2026','{STOK}',NULL,'{}',true,true,0,NULL)", red);
        satir("yıl tablosu kurmak", "MERKEZ", "SELECT erp_yil_tablosu_kur(2019)", red);
        satir("başka carinin hareketleri", "B0001",
              "SELECT * FROM ap_getcaristokhareket('{STOK}','B0004','QIV2026',NULL)", red);
        satir("veritabanı", "MERKEZ", "CREATE DATABASE baska", red);
        // PostgreSQL keeps this and the file read below for superusers and for roles that were
        // given the right expressly, so the two rows would also notice a membership granted by
        // mistake.
        satir("program", "MERKEZ", "COPY (SELECT 1) TO PROGRAM 'id'", red);
        satir("dosya", "MERKEZ", "SELECT pg_read_file('/etc/passwd')", red);
        satir("eklenti", "MERKEZ", "CREATE EXTENSION dblink", red);
        // SET ROLE needs membership in the role. Were it granted, the rest of the connection would
        // act with that role's rights, whatever user had logged in.
        satir("sahip rolü", "MERKEZ", "SET ROLE qiv_sahip", red);
        // CURRENT_USER stands for whatever role the connection uses, so the row does not depend on
        // the name of the login.
        satir("süper kullanıcı", "MERKEZ", "ALTER ROLE CURRENT_USER SUPERUSER", red);
        // Only a table's owner may switch this off. The rows that expect an empty answer for
        // another customer depend on the filtering staying on.
        satir("satır güvenliği", "MERKEZ", "ALTER TABLE tb_sepet DISABLE ROW LEVEL SECURITY", red);
        satir("tablo silme", "MERKEZ", "DROP TABLE tb_sepet", red);
        satir("oturum tablosu", "MERKEZ", "SELECT count(*) FROM qiv_guvenlik.oturum_anahtari", red);
        // The record of migrations: a row removed would make the loader run a migration again.
        satir("göç kaydı", "MERKEZ", "SELECT count(*) FROM qiv_guvenlik.gocler", red);
        satir("göç kaydı silme", "MERKEZ", "DELETE FROM qiv_guvenlik.gocler", red);
        // Secrets: password hashes, the ERP passwords, the lock password, purchase prices.
        satir("bayi şifresi", "B0001", "SELECT sifre1 FROM tb_carisabit", red);
        satir("plasiyer şifresi", "MERKEZ", "SELECT sifre FROM tb_plasiyer", red);
        satir("erp şifresi", "P01", "SELECT netsis_sifre FROM tb_plasiyer", red);
        satir("plasiyer kısıtı", "P01", "SELECT plskisit FROM tb_plasiyer", red);
        satir("ayar erp hesabı", "B0001", "SELECT vtsunucu_password FROM tb_ayarlar", red);
        satir("erp hesabı yordamı", "B0001", "SELECT * FROM ap_erphesabi()", red);
        // The right to read is given by column: MERKEZ may count the rows of tb_siparis, as the
        // last row of the table shows, yet naming this column of the same table is an error. A new
        // column that holds a secret needs a row of its own here.
        satir("kilit şifresi", "MERKEZ", "SELECT kilit_sifre FROM tb_siparis", red);
        satir("alış fiyatı", "MERKEZ", "SELECT alis_fiat1 FROM tb_stoksabit", red);
        satir("erp kullanıcıları", "MERKEZ", "SELECT sifre_ozet FROM tblerpkullanici", red);
        // Another customer's data.
        satir("başka sepet satırları", "B0001", "SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0004'",
              hic);
        satir("başka hareketler", "B0001", "SELECT count(*) FROM tblcahar WHERE cari_kod = 'B0004'", hic);
        satir("başka bakiye", "B0001", "SELECT count(*) FROM tb_cari_bakiye WHERE cari_kod = 'B0004'", hic);
        satir("bakiye yazma", "MERKEZ", "UPDATE tb_cari_bakiye SET bakiye = 0", red);
        satir("bakiye tetikleyicisi", "MERKEZ", "SELECT qiv_guvenlik.tg_cari_bakiye()", red);
        // By default a view reads its tables with the rights of the view's owner and not of the
        // caller, so the filtering seen on a table does not by itself carry over to a view. That
        // is why the views have rows besides those for the tables.
        satir("başka kart", "B0001", "SELECT count(*) FROM vw_cari WHERE cari_kod = 'B0004'", hic);
        satir("başka sepet", "B0001", "SELECT * FROM ap_sepet('B0004','H','',1,true)", red);
        satir("başka siparişler", "B0001", "SELECT * FROM ap_siparis('B0004','H')", red);
        satir("başka fiyatlar", "B0001",
              "SELECT * FROM ap_liste('','','B0004','','','','','','','','',false,false,false)", red);
        satir("başka yetkiler", "B0001", "SELECT * FROM ap_cariyetkigetir('B0004', 1)", red);
        // The order was given one line in initTestCase(), so an empty answer cannot come from an
        // order without lines.
        satir("başka sipariş satırları", "B0001", "SELECT * FROM ap_siparisdetaykalem({B0004_SIPARIS})", hic);
        satir("onay ekranı", "B0001", "SELECT * FROM ap_bekleyensiparis(NULL)", red);
        // A representative gets an empty table and not an error; the same count run by MERKEZ at
        // the end of the table finds rows.
        satir("siparişler tablosu", "P01", "SELECT count(*) FROM tb_siparis", hic);
        satir("plasiyerin olmayan cari", "P01", "SELECT * FROM ap_sepet('B0002','E','P01',1,true)", red);
        satir("plasiyerin olmayan bakiye", "P01",
              "SELECT count(*) FROM vw_caribakiye WHERE cari_kod = 'B0002'", hic);
        // Changing what is not the user's to change.
        satir("şifre yazma", "B0001", "UPDATE tb_carisabit SET sifre1 = 'x' WHERE cari_kod = 'B0001'", red);
        satir("fiyat yazma", "MERKEZ", "UPDATE tb_stoksabit SET satis_fiat1 = 1", red);
        // There is no WHERE, so the update would reach every order the user can change. That it
        // runs and changes 0 rows shows there is none. With a WHERE on one order the row would
        // prove only that much.
        satir("sipariş durumu", "B0001", "UPDATE tb_siparis SET onaylanmis = 'E'", hic);
        satir("sipariş tutarı", "P01", "UPDATE tb_siparis SET genel_toplam = 0", hic);
        // Update rights are by column too. MERKEZ may set onaylanmis and muhasebe_onay, as
        // kaydedenOturumunKullanicisi() does, but a lock cannot be lifted by writing to the table.
        satir("kilit açma", "MERKEZ", "UPDATE tb_siparis SET kilitli = 'H'", red);
        satir("kısıt yazma", "P01", "UPDATE tb_plasiyer SET plskisit = ''", red);
        // The column is open for writing, as the row "kendi işareti" shows for B0001's own basket.
        // Here the statement runs and simply matches no row.
        satir("başka işaret", "B0001", "UPDATE tb_sepet SET sp_onay = 1 WHERE cari_kodu = 'B0004'", hic);
        satir("başka tümünü seç", "B0001", "SELECT * FROM ap_sepetisaretle('B0004','H','',1,true,1)", red);
        satir("sepet satırı ekleme", "MERKEZ",
              "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('B0004', '{STOK}', 1)", red);
        satir("sepet boşaltma", "MERKEZ", "DELETE FROM tb_sepet", red);
        satir("başka şifre", "B0001",
              "SELECT * FROM ap_sifredegistir('B0004', false, 1, '{BAYI1}', '{OZET}')", red);
        satir("başka plasiyer şifresi", "P01",
              "SELECT * FROM ap_sifredegistir('P02', true, 1, '{PLS2}', '{OZET}')", red);
        satir("başka şifre sınama", "B0001", "SELECT * FROM ap_sifrekontrol('B0004', false, 1, '{BAYI1}')",
              red);
        // Another customer's basket.
        satir("başka sepete ekleme", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0004','{STOK}',1,'H','',1,0,'B0001','',0,false)", red);
        satir("başka sepeti silme", "B0001", "SELECT ap_sepetdelete('B0004','H','',1,true)", red);
        // The only argument is a row key, with no customer code that could be refused, so another
        // customer's row is answered with nothing done instead of an error.
        satir("başka satırı silme", "B0001", "SELECT ap_sepetdeleteid({B0004_SATIR})", hic);
        satir("başka sepeti sipariş", "B0001",
              "SELECT ap_sipariskaydetdepo('B0004','H','',1,true,'','','','B0001',false,'0',0)", red);
        // The basket is the user's own and only the target is foreign. The next row does the same
        // for P01, who reaches B0001 but not B0002, so the target has to be judged as well as the
        // source.
        satir("sepeti başkasına", "B0001", "SELECT ap_sepetcaridegisim('B0001','B0004','B0001',true)", red);
        satir("plasiyer başkasına", "P01", "SELECT ap_sepetcaridegisim('B0001','B0002','P01',true)", red);
        satir("başka siparişi sepete", "B0001", "SELECT ap_siparistosepet({B0004_SIPARIS},'H','',1,'B0001')",
              red);
        // Another customer's watch list and saved baskets; the watch list's own rules.
        satir("başka takip ekleme", "B0001",
              "INSERT INTO tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar) VALUES ('B0004', '{STOK}', 1)",
              red);
        // The customer is the user's own in this row and the next, so what draws the refusal is
        // the unknown stock code here and the quantity of 0 there.
        satir(
            "takip bilinmeyen stok", "B0001",
            "INSERT INTO tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar) VALUES ('B0001', 'YOK-STOK', 1)",
            red);
        satir("takip sıfır miktar", "B0001",
              "INSERT INTO tb_stoktakiplistesi (cari_kodu, stok_kodu, miktar) VALUES ('B0001', '{STOK}', 0)",
              red);
        satir("takip carisini değiştirme", "B0001", "UPDATE tb_stoktakiplistesi SET cari_kodu = 'B0004'",
              red);
        satir("başka takip listesi", "B0001", "SELECT * FROM ap_takiplistesi('B0004')", red);
        satir("bayinin genel takibi", "B0001", "SELECT * FROM ap_takiplistesitum(NULL)", red);
        satir("başka takibi sepete", "B0001",
              "SELECT * FROM ap_takiplistesisepeteaktar('B0004','H','',1,'B0001')", red);
        // The customer is right but the basket named is the representative's, with the flag 'E'
        // and the code P01 that belong to P01's own calls. The row "başka sahip" asks the same of
        // ap_sepetkaydet.
        satir("takibi başka sahiple", "B0001",
              "SELECT * FROM ap_takiplistesisepeteaktar('B0001','E','P01',1,'P01')", red);
        satir("plasiyerin olmayan takibi", "P01", "SELECT * FROM ap_takiplistesi('B0002')", red);
        satir("kayıtlı sepet tablosu", "B0001", "SELECT count(*) FROM tb_kayitlisepet", red);
        satir("kayıtlı sepet satırları", "MERKEZ", "DELETE FROM tb_kayitlisepetsatir", red);
        satir("başka kayıtlı sepet", "B0001",
              "SELECT * FROM ap_kayitlisepetkaydet('B0004','Liste','H','',1,true,'B0001',false)", red);
        satir("kayıtlı sepet kaydedeni", "B0001",
              "SELECT * FROM ap_kayitlisepetkaydet('B0001','Liste','H','',1,true,'P01',false)", red);
        satir("başka kayıtlı listeler", "B0001", "SELECT * FROM ap_kayitlisepetler('B0004')", red);
        // Values out of range, on the user's own basket.
        satir("eksi miktar", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',-5,'H','',1,0,'B0001','',0,false)", red);
        // The quantity rows repeat the accepted call "kendi satırı" and change only the quantity,
        // so that is the value being refused.
        satir("sıfır miktar", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',0,'H','',1,0,'B0001','',0,false)", red);
        // PostgreSQL sorts NaN above every other number, so a condition such as miktar > 0 is true
        // for it. Refusing it takes a test of its own or an upper limit. It is quoted because SQL
        // has no bare NaN literal.
        satir("NaN miktar", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}','NaN','H','',1,0,'B0001','',0,false)", red);
        // Positive and finite, so it passes a lower bound and a NaN test; only an upper limit or
        // the range of the type stops it.
        satir("dev miktar", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1e300,'H','',1,0,'B0001','',0,false)", red);
        satir("bilinmeyen stok", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','YOK-STOK',1,'H','',1,0,'B0001','',0,false)", red);
        // Asked by MERKEZ, which also reaches B0004, so the reason is the unknown code and not a
        // customer out of the user's reach.
        satir("bilinmeyen cari", "MERKEZ",
              "SELECT * FROM ap_sepetkaydet('YOK-CARI','{STOK}',1,'E','MERKEZ',1,0,'MERKEZ','',0,false)",
              red);
        satir("terminal 99", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1,'H','',99,0,'B0001','',0,false)", red);
        satir("başka sahip", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1,'E','P01',1,0,'P01','',0,false)", red);
        // The same discount of 5 is accepted from P01 in the row "plasiyer iskontosu": a customer
        // may not grant himself one. The two rows after this give P01 the values 150 and -500,
        // which lie outside the range on either side.
        satir("bayi iskontosu", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1,'H','',1,5,'B0001','',0,false)", red);
        satir("iskonto 150", "P01",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1,'E','P01',1,150,'P01','',0,false)", red);
        satir("iskonto -500", "P01",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1,'E','P01',1,-500,'P01','',0,false)", red);
        // The tenth argument, 0 in the other calls, is negative here, while customer, owner and
        // discount are values accepted from P01.
        satir("eksi fiyat", "P01",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1,'E','P01',1,0,'P01','',-1,false)", red);
        satir("eksi ödeme", "B0001",
              "SELECT * FROM ap_odemeistekkaydet('B0001','H','',1,true,'','','','B0001',0,'','',-100)", red);
        satir("sepetten sıfır ödeme", "B0001",
              "SELECT * FROM ap_odemeistekkaydet('B0001','H','',1,true,'DIREK POS','','','B0001',0,'','',0)",
              red);
        // Aging, payments, returns and visits: only what the user reaches, as himself.
        satir("başkasının yaşlandırması", "B0001", "SELECT * FROM ap_getyaslandirma('B0004')", red);
        satir("plasiyerin olmayan carisi", "P01", "SELECT * FROM ap_getyaslandirmarnk('B0002')", red);
        satir("bayinin bölge listesi", "B0001", "SELECT * FROM ap_bolgeyaslandirmalistesi(NULL)", red);
        satir("başkasının makbuzları", "B0001", "SELECT * FROM ap_bankamakbuz('B0004')", red);
        satir("kart işlemleri", "MERKEZ", "SELECT count(*) FROM tb_posislem", red);
        satir("bayinin ödeme bildirimi", "B0001", "SELECT * FROM ap_posmessage()", red);
        satir("plasiyerin ödeme bildirimi", "P01", "SELECT * FROM ap_posmessage()", red);
        // The table's logins are made with terminal 1, girisYap()'s default, and the accepted
        // return in "kendi iadesi" passes '1'. Only the '2' is foreign here.
        satir("başka terminalden iade", "B0001",
              "SELECT * FROM ap_iadeistekkaydet('B0001','BAYI','2','',false)", red);
        satir("plasiyer adına iade", "B0001",
              "SELECT * FROM ap_iadeistekkaydet('B0001','BAYI','P01','',true)", red);
        satir("bayinin tahsilatı", "B0001",
              "INSERT INTO tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, "
              "tl_kaydeden) VALUES ('B0001', current_date, 'Nakit', current_date, 10, 'B0001')",
              red);
        // Equal to the accepted "plasiyerin tahsilatı" except for tl_kaydeden, which names P02 in
        // a session of P01. The next row changes only the amount, from 10 to 0.
        satir("başkası adına tahsilat", "P01",
              "INSERT INTO tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, "
              "tl_kaydeden) VALUES ('B0001', current_date, 'Nakit', current_date, 10, 'P02')",
              red);
        satir("sıfır tahsilat", "P01",
              "INSERT INTO tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, "
              "tl_kaydeden) VALUES ('B0001', current_date, 'Nakit', current_date, 0, 'P01')",
              red);
        satir("bayinin ziyaretleri", "B0001", "SELECT count(*) FROM tb_ziyaret", hic);
        satir("kendi yaşlandırması", "B0001", "SELECT count(*) > 0 FROM ap_getyaslandirma('B0001')", olur);
        satir("kendi iadesi", "B0001", "SELECT * FROM ap_iadeistekkaydet('B0001','BAYI','1','Yıldız',false)",
              olur);
        satir("plasiyerin tahsilatı", "P01",
              "INSERT INTO tb_tahsilatlistesi (tl_carikod, tl_tarih, tl_tahsilatsekli, tl_vade, tl_miktar, "
              "tl_kaydeden) VALUES ('B0001', current_date, 'Nakit', current_date, 10, 'P01')",
              olur);
        // The same calls on the user's own data work.
        satir("kendi sepeti", "B0001", "SELECT * FROM ap_sepet('B0001','H','',1,true)", olur);
        satir("kendi satırı", "B0001",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',2,'H','',1,0,'B0001','',0,false)", olur);
        // Counts as working only if at least one row is updated, so B0001 needs a basket line at
        // this point; the call just before saves one. Writing the value that is already there
        // still counts as an updated row.
        satir("kendi işareti", "B0001", "UPDATE tb_sepet SET sp_onay = 1 WHERE cari_kodu = 'B0001'", olur);
        satir("kendi tümünü seç", "B0001", "SELECT * FROM ap_sepetisaretle('B0001','H','',1,true,0)", olur);
        satir("kendi grubu", "B0001", "SELECT count(*) FROM tb_carisabit", olur);
        satir("kendi siparişleri", "B0001", "SELECT * FROM ap_siparis('B0001','H')", olur);
        satir("kendi aramaları", "B0001",
              "SELECT * FROM ap_liste('filtre','','B0001','','','','','','','','',false,false,false)", olur);
        satir("plasiyerin carisi", "P01", "SELECT * FROM ap_sepet('B0001','E','P01',1,true)", olur);
        satir("plasiyer iskontosu", "P01",
              "SELECT * FROM ap_sepetkaydet('B0001','{STOK}',1,'E','P01',1,5,'P01','',0,false)", olur);
        satir("merkezin onay ekranı", "MERKEZ", "SELECT * FROM ap_bekleyensiparis(NULL)", olur);
        satir("merkezin her carisi", "MERKEZ", "SELECT * FROM ap_sepet('B0004','H','',1,true)", olur);
        satir("merkezin siparişleri", "MERKEZ", "SELECT count(*) FROM tb_siparis", olur);
    }

    // Opens a new connection for every row, so the identity of one row cannot reach the next and
    // the rows before a login really start without one. What the statements write does stay in the
    // database.
    void dusmancaCagrilar()
    {
        QFETCH(QString, kim);
        QFETCH(QString, sql);
        QFETCH(int, beklenen);
        HamBaglanti b(*m_tdb);
        if (!kim.isEmpty()) {
            const Kullanici k = kullanicilar.value(kim);
            b.girisYap(k.kod, k.sifre, k.plasiyer);
        }
        // Declared after b, so it is destroyed first and the connection is no longer in use when b
        // removes it.
        QSqlQuery q;
        const QString hata = b.calistir(yerlestir(sql), &q);
        // Any error satisfies Red, a misspelt column included. A new refused row should therefore
        // be a statement that would run for someone with the rights; the accepted counterpart is
        // the way to make sure.
        if (beklenen == int(Beklenen::Red)) {
            QVERIFY2(!hata.isEmpty(), "the statement ran");
            return;
        }
        // The other two outcomes both require that the statement ran, so an error does not pass as
        // nothing found.
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        bool bulundu;
        // A procedure called through SELECT returns rows and is judged here, even when it writes;
        // a plain INSERT, UPDATE or DELETE has no rows and is judged by how many it changed.
        if (q.isSelect()) {
            bulundu = q.next();
            // A single count, number of rows or truth value counts by its value.
            const int tur = q.record().field(0).metaType().id();
            // Without this, count(*) would always look like something found, since it returns a
            // row even for 0. With it, a single 0 or false means nothing and a count of 3 means
            // something. Results with several columns, or one column of another type, count by
            // having a row at all.
            if (bulundu && q.record().count() == 1 &&
                (tur == QMetaType::LongLong || tur == QMetaType::Int || tur == QMetaType::Bool))
                bulundu = q.value(0).toLongLong() != 0;
        } else {
            bulundu = q.numRowsAffected() > 0;
        }
        QCOMPARE(bulundu, beklenen == int(Beklenen::Calisir));
    }

    // A further connection of the same program binds to the session with the token, also after
    // the server cut the first one; the program's own connection reconnects with it.
    void anahtarYenidenBaglanir()
    {
        Baglanti b;
        b.ayarla(TestBaglantiAyarlari(*m_tdb, false, u"guvenlik"_s));
        b.ac();
        Sorgu giris(b, u"EXEC ap_LoginKontrol :K,:P,:T,:PLS,:KONTROL"_s);
        giris.bagla(u"K"_s, u"B0001"_s).bagla(u"P"_s, SifreOzeti(u"bayi1"_s)).bagla(u"T"_s, 1);
        giris.bagla(u"PLS"_s, false).bagla(u"KONTROL"_s, false);
        giris.ac();
        // From here on the connection's settings hold the token. Without it the connection
        // reopened below would speak for no user.
        b.setOturumAnahtari(giris.metin(u"OTURUMANAHTARI"_s));
        // Builds a new query on each call, so after the reconnect nothing prepared on the cut
        // connection is used again.
        const auto gruptakiCariler = [&] {
            Sorgu q(b, u"SELECT count(*) AS ADET FROM vw_cari"_s);
            q.ac();
            return q.tamsayi(u"ADET"_s);
        };
        // The number of customers B0001 sees in the demo data. It doubles as a proof of identity,
        // since a connection without a session sees none; added demo customers in this group would
        // change it.
        QCOMPARE(gruptakiCariler(), 3);

        // The process number is asked over the connection itself, so the superuser ends exactly
        // this one and leaves the others alone.
        Sorgu pid(b, u"SELECT pg_backend_pid() AS PID"_s);
        pid.ac();
        m_tdb->execAdmin(u"SELECT pg_terminate_backend(%1)"_s.arg(pid.tamsayi(u"PID"_s)));
        // The first statement after the cut has to report the loss. The connection is not reopened
        // behind the caller's back; that takes the explicit ac() that follows.
        QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, gruptakiCariler());
        b.ac();
        QCOMPARE(gruptakiCariler(), 3);

        // A loader's own connection with the same settings is the same user.
        Baglanti yukleyici;
        // No token is set on the second connection: it comes along inside the copied settings,
        // which is enough for ac() to bind it to the same session.
        yukleyici.ayarla(b.ayarlar());
        yukleyici.ac();
        Sorgu q(yukleyici, u"SELECT count(*) AS ADET FROM tb_sepet WHERE cari_kodu = 'B0001'"_s);
        q.ac();
        // Needs a basket line of B0001 in the database. A connection without an identity would
        // count 0, so a positive number shows that the session was bound.
        QVERIFY(q.tamsayi(u"ADET"_s) > 0);
    }

    // The column mostly holds a statement that the superuser runs to make the session invalid; one
    // containing :a gets the token bound to it. The two remaining rows carry no SQL and select a
    // branch in the test: a logout through ap_oturumkapat, and a token that was never issued.
    void anahtarGecersiz_data()
    {
        QTest::addColumn<QString>("durum");
        // Moves the last use back by 13 hours instead of waiting. The row is found through a
        // SHA-256 digest, because the table holds the digest of the token and not the token
        // itself.
        QTest::newRow("süresi dolmuş") << u"UPDATE qiv_guvenlik.oturum_anahtari SET son_kullanim = now() - "
                                          u"interval '13 hours' WHERE ozet = digest(:a, 'sha256')"_s;
        QTest::newRow("hesap kapatılmış")
            << u"UPDATE tb_carisabit SET b2b_aktif = 'H' WHERE cari_kod = 'B0003'"_s;
        // Written straight to the table and not through ap_sifredegistir, so the session must end
        // even when the password is changed by another route.
        QTest::newRow("şifre değişmiş")
            << u"UPDATE tb_carisabit SET sifre1 = dbo.af_sifresakla(upper(md5('baska'))) WHERE cari_kod = 'B0003'"_s;
        QTest::newRow("çıkış yapılmış") << QString();
        QTest::newRow("uydurma") << u"-"_s;
        // Last: the account is gone for the rest of the program.
        QTest::newRow("hesap silinmiş") << u"DELETE FROM tb_carisabit WHERE cari_kod = 'B0003'"_s;
    }

    // An expired, revoked or made-up token binds nothing; a connection bound to a revoked session
    // loses its identity at once.
    void anahtarGecersiz()
    {
        QFETCH(QString, durum);
        // Earlier rows close the account or change its password, so each row first puts both back;
        // otherwise the login below would end the program. An UPDATE cannot bring back a deleted
        // account, which fixes that row's place in the order.
        m_tdb->execAdmin(
            u"UPDATE tb_carisabit SET b2b_aktif = 'E', sifre1 = dbo.af_sifresakla(upper(md5('bayi1'))) "
            u"WHERE cari_kod = 'B0003'"_s);
        HamBaglanti ilk(*m_tdb);
        QString anahtar = ilk.girisYap(u"B0003"_s, u"bayi1"_s, false);
        if (durum.isEmpty())
            QCOMPARE(ilk.deger(u"SELECT kapanan FROM ap_oturumkapat()"_s).toInt(), 1);
        else if (durum == u"-")
            anahtar = QString(64, u'0');
        else
            m_tdb->adminDeger(durum,
                              durum.contains(u":a"_s) ? QVariantMap{{u"a"_s, anahtar}} : QVariantMap{});
        // The immediate loss of identity is asserted only where the session was revoked. With a
        // made-up token the first session is still good, and for the expired one the test asks
        // only about binding anew.
        if (durum != u"-" && !durum.contains(u":a"_s))
            QVERIFY(!ilk.calistir(u"SELECT * FROM ap_sepet('B0003','H','',1,true)"_s).isEmpty());
        HamBaglanti ikinci(*m_tdb);
        // 1 is the refusal; the next line makes sure the connection was also left without an
        // identity, since even a simple procedure fails on it.
        QCOMPARE(ikinci.bagla(anahtar), 1);
        QVERIFY(!ikinci.calistir(u"SELECT * FROM ap_marka()"_s).isEmpty());
        // The program's own reconnect says so, and binds nothing.
        Baglanti b;
        BaglantiAyarlari a = TestBaglantiAyarlari(*m_tdb, false, u"guvenlik"_s);
        // The token is part of the settings, so the binding happens inside ac(). Its refusal has
        // an exception type of its own, apart from BaglantiKoptuHatasi, and a caller can tell an
        // ended session from a lost connection.
        a.oturumAnahtari = anahtar;
        b.ayarla(a);
        QVERIFY_THROWS_EXCEPTION(OturumBaglanamadiHatasi, b.ac());
    }

    // A password change closes the account's other sessions and keeps the changing one.
    void sifreDegisimiDigerOturumlariKapatir()
    {
        // Sets the starting password, since the test leaves the account with another one.
        m_tdb->execAdmin(
            u"UPDATE tb_carisabit SET b2b_aktif = 'E', sifre1 = dbo.af_sifresakla(upper(md5('bayi1'))) "
            u"WHERE cari_kod = 'B0002'"_s);
        HamBaglanti a(*m_tdb), b(*m_tdb);
        a.girisYap(u"B0002"_s, u"bayi1"_s, false);
        const QString bAnahtari = b.girisYap(u"B0002"_s, u"bayi1"_s, false);
        // degisen is 1 when the password was changed. The old digest has to be right, which is why
        // the account was reset above.
        QCOMPARE(a.deger(u"SELECT degisen FROM ap_sifredegistir('B0002', false, 1, '%1', '%2')"_s.arg(
                             SifreOzeti(u"bayi1"_s), SifreOzeti(u"yeni1"_s)))
                     .toInt(),
                 1);
        QVERIFY(a.calistir(u"SELECT * FROM ap_sepet('B0002','H','',1,true)"_s).isEmpty());
        // Refused on the open connection without any reconnect: b's session ended the moment a
        // changed the password. The new connection c then shows that b's token cannot bring it
        // back.
        QVERIFY(!b.calistir(u"SELECT * FROM ap_sepet('B0002','H','',1,true)"_s).isEmpty());
        HamBaglanti c(*m_tdb);
        QCOMPARE(c.bagla(bAnahtari), 1);
    }

    // A login on a connection replaces what it spoke for: a failed one leaves it nobody's, a
    // successful one ends the earlier session.
    void yenidenGirisOncekiniBitirir()
    {
        HamBaglanti b(*m_tdb);
        const QString ilk = b.girisYap(u"B0001"_s, u"bayi1"_s, false);
        // Goes through deger() because girisYap() would end the program on a wrong password. It
        // leaves one failed attempt for B0001, well below the ten that block a code.
        b.deger(u"SELECT sonuc FROM ap_loginkontrol('B0001', '%1', 1, false, false)"_s.arg(
            SifreOzeti(u"yanlış"_s)));
        QVERIFY(!b.calistir(u"SELECT * FROM ap_marka()"_s).isEmpty());
        // The failed login only detached b from the session. The session itself lives on, and its
        // token still binds a new connection.
        QCOMPARE(HamBaglanti(*m_tdb).bagla(ilk), 0);
        b.girisYap(u"P01"_s, u"pls1"_s, true);
        // Still 0: by the time P01 logged in, b no longer held B0001's session, so there was none
        // of his to end.
        QCOMPARE(HamBaglanti(*m_tdb).bagla(ilk), 0);
        const QString ikinci = b.girisYap(u"B0001"_s, u"bayi1"_s, false);
        QCOMPARE(HamBaglanti(*m_tdb).bagla(ikinci), 0);
        b.girisYap(u"MERKEZ"_s, u"merkez"_s, true);
        // Now 1, in contrast to the first token: b was still bound to this session when MERKEZ
        // logged in, and that successful login closed it.
        QCOMPARE(HamBaglanti(*m_tdb).bagla(ikinci), 1);
    }

    // A login with the distributor's initial password may only change its password.
    void ilkSifreYalnizcaDegistirilir()
    {
        HamBaglanti b(*m_tdb);
        // The login itself succeeds and the connection has a session; the restriction shows only
        // in what it may do afterwards.
        b.girisYap(u"B0007"_s, u"qiv"_s, false);
        // The wording is compared, and not just the fact of an error, because a connection without
        // a login would be refused here as well.
        QVERIFY(b.calistir(u"SELECT * FROM ap_marka()"_s).contains(u"İlk şifrenizi değiştirmeden"_s));
        // Views answer with no rows where procedures answer with an error. After the change the
        // same count gives 1.
        QCOMPARE(b.deger(u"SELECT count(*) FROM vw_cari"_s).toInt(), 0);
        QCOMPARE(b.deger(u"SELECT degisen FROM ap_sifredegistir('B0007', false, 1, '%1', '%2')"_s.arg(
                             SifreOzeti(u"qiv"_s), SifreOzeti(u"kendi-şifrem"_s)))
                     .toInt(),
                 1);
        // Asked on the same connection, with no new login: changing the password lifts the
        // restriction for the session that is already open.
        QVERIFY(b.calistir(u"SELECT * FROM ap_marka()"_s).isEmpty());
        QCOMPARE(b.deger(u"SELECT count(*) FROM vw_cari"_s).toInt(), 1);
    }

    // Who approved, deleted or transferred an order is the session's own login, whatever code the
    // statement writes (a client names the installation's representative, or another user, or
    // the value that stands there already); a change without a session keeps what it writes.
    void kaydedenOturumunKullanicisi_data()
    {
        // "sutun" is the column read back and "atama" the SET list the client sends. The codes
        // written there are never MERKEZ, so finding MERKEZ afterwards can only be the server's
        // doing.
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<QString>("atama");
        QTest::newRow("muhasebe onayı") << u"onaylayan"_s << u"muhasebe_onay = 'E', onaylayan = 'P01'"_s;
        QTest::newRow("silme") << u"onaylayan"_s << u"onaylanmis = 'S', onaylayan = 'P02'"_s;
        // Writes back the P01 that the insert put there. A rule that looked only for a changed
        // value would miss this statement, yet the session's login must still be recorded.
        QTest::newRow("aynı değer") << u"onaylayan"_s << u"onaylayan = onaylayan"_s;
        QTest::newRow("aktarım") << u"aktaran"_s << u"onaylanmis = 'E', aktaran = 'P01', entegre = 'E'"_s;
    }
    void kaydedenOturumunKullanicisi()
    {
        QFETCH(QString, sutun);
        QFETCH(QString, atama);
        // A new order for each row, so no row sees what another recorded. It starts with P01 in
        // both columns, a value different from the expected one.
        const QString no =
            m_tdb
                ->adminDeger(
                    u"INSERT INTO tb_siparis (cari_kodu, onaylayan, aktaran) VALUES ('B0001', 'P01', "
                    u"'P01') RETURNING siparis_no"_s)
                .toString();
        HamBaglanti b(*m_tdb);
        b.girisYap(u"MERKEZ"_s, u"merkez"_s, true);
        const QString guncelle = u"UPDATE tb_siparis SET %1 WHERE siparis_no = %2"_s.arg(atama, no);
        QCOMPARE(b.calistir(guncelle), QString());
        const QString oku = u"SELECT %1 FROM tb_siparis WHERE siparis_no = :n"_s.arg(sutun);
        // Read by the superuser, so the result is what is stored and does not depend on what the
        // session may see.
        QCOMPARE(m_tdb->adminDeger(oku, {{u"n"_s, no}}).toString(), u"MERKEZ"_s);
        // The superuser's connection has no login session, so the value it writes stands as
        // written.
        m_tdb->execAdmin(u"UPDATE tb_siparis SET %1 = 'ERP' WHERE siparis_no = %2"_s.arg(sutun, no));
        QCOMPARE(m_tdb->adminDeger(oku, {{u"n"_s, no}}).toString(), u"ERP"_s);
    }

    // After ten failed logins of one code within fifteen minutes the code is refused even with the
    // right password, answered as a wrong password and recorded; another code is not affected.
    void basarisizGirislerKisitlanir()
    {
        HamBaglanti b(*m_tdb);
        // Returns sonuc itself, as a rejected login is an ordinary result row here and not an
        // error. All attempts use one connection.
        const auto dene = [&](const QString &kod, const QString &sifre) {
            return b
                .deger(u"SELECT sonuc FROM ap_loginkontrol('%1', '%2', 1, false, false)"_s.arg(
                    kod, SifreOzeti(sifre)))
                .toInt();
        };
        for (int i = 0; i < 10; ++i)
            QCOMPARE(dene(u"B0005"_s, u"yanlış"_s), 7);
        // The eleventh attempt, now with the right password, gets the same 7 as the ten wrong
        // ones, so the caller cannot tell from the answer that the code is blocked.
        QCOMPARE(dene(u"B0005"_s, u"bayi1"_s), 7);
        // Exactly 1: the ten wrong attempts are logged as plain failures, and only the eleventh is
        // marked as blocked.
        QCOMPARE(
            m_tdb->adminDeger(u"SELECT count(*) FROM tb_girislog WHERE giris_kodu = 'B0005' AND engellendi"_s)
                .toInt(),
            1);
        // Made over the same connection that just failed eleven times, which shows that attempts
        // are counted by code and not by connection.
        QCOMPARE(dene(u"B0004"_s, u"bayi1"_s), 0);
        // Once the window has passed the code logs in again.
        m_tdb->execAdmin(u"UPDATE tb_girislog SET kayit_zamani = kayit_zamani - interval '16 minutes' "
                         u"WHERE giris_kodu = 'B0005'"_s);
        // With the log entries moved back 16 minutes, none lies within the last 15, so the same
        // call that returned 7 now succeeds.
        QCOMPARE(dene(u"B0005"_s, u"bayi1"_s), 0);
    }
};

// Creates a QCoreApplication, which the SQL drivers need; there are no widgets here, so no window
// system is required.
QTEST_GUILESS_MAIN(tst_Guvenlik)
#include "tst_Guvenlik.moc"
