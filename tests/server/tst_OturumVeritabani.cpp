// The reference database's session layer as the client meets it: the login procedure's answers
// for both kinds of installation and the session it opens (its token, the forced change of the
// initial password, logging out), the terminal rights, the password change and check, the stored
// form of the passwords, the letter folding of contains-matches and the client's own settings
// statements, over both drivers the client uses against PostgreSQL. Passwords and the login log
// are read through the superuser's connection: the client's login may read neither.
#include "config/Sifreleme.h"
#include "support/TestDatabase.h"

#include <memory>
#include <optional>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The data functions with a driver column add their cases once for each name here. Baglanti
// compares a name with QPSQL alone and opens any other through ODBC, so a new entry needs a branch
// of its own there, or its rows would run over ODBC under a different label.
const QStringList suruculer{u"QPSQL"_s, u"QODBC"_s};

// One named connection of the client's role, removed again when it goes out of scope.
class Baglanti
{
public:
    // The connection name joins the driver and a running number, for example oturum_QPSQL_1 and
    // then oturum_QODBC_2. Qt keeps connections in a registry by name and replaces one that is
    // added again under the same name, so tests that hold two or three connections at once depend
    // on the number.
    Baglanti(const TestDatabase &tdb, const QString &surucu)
        : m_ad(u"oturum_%1_%2"_s.arg(surucu).arg(++s_sayac))
    {
        m_db = surucu == u"QPSQL" ? tdb.openPsql(m_ad) : tdb.openOdbc(m_ad);
    }
    // The order matters. Qt warns that the connection is still in use when a handle is alive
    // during removeDatabase, so the member is first replaced by an empty handle. Queries made from
    // sorgu() must be gone by then too, which holds for a local query declared after its Baglanti,
    // because locals are destroyed in reverse order.
    ~Baglanti()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_ad);
    }
    // The object owns the registered name. A copy would close and remove the same connection a
    // second time, while the other one still used it.
    Baglanti(const Baglanti &) = delete;
    Baglanti &operator=(const Baglanti &) = delete;

    // Gives a fresh query on this connection, for the tests that prepare or execute a statement
    // themselves instead of going through calistir().
    QSqlQuery sorgu() const { return QSqlQuery(m_db); }
    const QSqlDatabase &db() const { return m_db; }

private:
    // Shared by the connections of both drivers and never reset, so a name is not used twice in
    // one run of the program.
    static inline int s_sayac = 0;
    QString m_ad;
    QSqlDatabase m_db;
};

// Runs a prepared statement with named values; fails the test on an error.
QSqlQuery calistir(const Baglanti &b, const QString &sql, const QVariantMap &degerler)
{
    // The two kinds of failure end differently. A statement that cannot be prepared aborts the
    // whole program through qFatal, while one that fails in exec is logged and comes back as an
    // inactive query. Callers therefore check isActive() or next() themselves, and ilkSifre()
    // reads the server's refusal from the returned query.
    QSqlQuery q = b.sorgu();
    if (!q.prepare(sql))
        qFatal("prepare: %s", qPrintable(q.lastError().text()));
    // Callers give the names without the colon, which is put in front here: the key KOD binds
    // :KOD. Binding goes by name, so the sorted order of the map does not have to match the order
    // in the statement.
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bindValue(u":"_s + it.key(), it.value());
    if (!q.exec())
        qWarning("exec: %s", qPrintable(q.lastError().text()));
    return q;
}

// The login as the client calls it; no value when the procedure gives no row.
std::optional<QSqlRecord> giris(const Baglanti &b, const QString &kod, const QString &sifre, int terminal,
                                bool plasiyer, bool kontrol = false)
{
    // The procedure gets the digest from SifreOzeti(), not the password as typed, so the tests can
    // name passwords in plain text. ISKONTROL asks for a mere check of the password instead of a
    // login; it is off unless the caller sets it.
    QSqlQuery q =
        calistir(b, u"SELECT * FROM ap_loginkontrol(:GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL)"_s,
                 {{u"GIRISKODU"_s, kod},
                  {u"PASS"_s, SifreOzeti(sifre)},
                  {u"TERMINALNO"_s, terminal},
                  {u"ISPLASIYER"_s, plasiyer},
                  {u"ISKONTROL"_s, kontrol}});
    // calistir() only logs a failed exec, and next() on such a query is false as well. Without
    // this stop an error would look like the empty answer that some cases expect, such as terminal
    // 13, and those cases would pass for the wrong reason.
    if (!q.isActive())
        qFatal("login call failed: %s", qPrintable(q.lastError().text()));
    if (!q.next())
        return std::nullopt;
    // The record holds the values of the row, so the caller can go on reading it after the query
    // has been destroyed at the end of this function.
    return q.record();
}

// Reduces a login to one number for comparisons: the procedure's SONUC, or -1 when it gave no row.
// The tests expect 0, 2 and 7 as real answers, so -1 cannot be mistaken for one of them.
int girisKodu(const Baglanti &b, const QString &kod, const QString &sifre, int terminal, bool plasiyer)
{
    const auto satir = giris(b, kod, sifre, terminal, plasiyer);
    return satir ? satir->value(u"SONUC"_s).toInt() : -1;
}

// Whether the connection speaks for the user of this code now (a customer for his own code, a
// representative or head office for his login code).
bool kodunOturumu(const Baglanti &b, const QString &kod)
{
    // In SQL a comparison with ANY of a null array yields null, not false. The coalesce turns that
    // into a definite false, so a connection without codes of its own answers the question instead
    // of returning null.
    QSqlQuery q = calistir(b, u"SELECT coalesce(:KOD = ANY (qiv_guvenlik.kendi_kodlari()), false)"_s,
                           {{u"KOD"_s, kod}});
    return q.next() && q.value(0).toBool();
}

// The stored passwords of a customer's twelve terminals ('' where none is set), read as the
// superuser.
QStringList musteriSifreleri(const TestDatabase &tdb, const QString &cari)
{
    // The third argument of array_to_string writes a null as an empty text. Without it nulls would
    // be skipped and the later passwords would move forward. With it the positions stay fixed:
    // index 0 is sifre1 and index 11 is sifre12, so terminal n is found at n - 1.
    const QString hepsi =
        tdb.adminDeger(
               u"SELECT array_to_string(ARRAY[sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,"
               u"sifre9,sifre10,sifre11,sifre12], ',', '') FROM tb_carisabit WHERE cari_kod = :cari"_s,
               {{u"cari"_s, cari}})
            .toString();
    // A null value becomes an empty list, which keeps it apart from a customer without any
    // password, whose list has twelve empty entries. Splitting at the comma works because a bcrypt
    // hash has no comma in its alphabet.
    return hepsi.isNull() ? QStringList() : hepsi.split(u',');
}

// Returns the text of one of the server's SQL scripts, with the path given below
// server/postgresql. An unreadable file aborts the program, because applying an empty text would
// make the test that reloads the schema meaningless.
QString kaynak(const QString &yol)
{
    QFile f(TestDatabase::sourceDir() + u"/server/postgresql/"_s + yol);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Most tests share the database in m_tdb, so they must leave the accounts as the others expect
// them. Those that change stored passwords or add accounts (ilkSifre,
// eskiOzetlerYuklemedeHashlenir, sifreDegistir) create a TestDatabase of their own. Tests on the
// shared one may still leave traces, such as login log entries and the index made in
// engChangeIndeksKullanir, and so must not assume an untouched state.
class tst_OturumVeritabani : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

private Q_SLOTS:
    // Qt Test runs this once before the first test function and the cleanup once after the last.
    // The database is therefore built a single time for the tests that share it, and released
    // before the program ends.
    void initTestCase() { m_tdb = std::make_unique<TestDatabase>(); }
    void cleanupTestCase() { m_tdb.reset(); }

    // Sixteen cases over two drivers give 32 rows. The tip column matters only where beklenen is
    // 0, because the test returns before comparing it in the other cases.
    void girisSonucu_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<int>("beklenen"); // -1: no row
        QTest::addColumn<int>("tip");      // KULLANICITIPI of a successful login
        struct Durum
        {
            const char *ad;
            QString kod, sifre;
            int terminal;
            bool plasiyer;
            int beklenen, tip;
        };
        // The answers expected here are 0 for a login, 2 for a closed account, 7 for a wrong code
        // or password and no row for a terminal that is not set up or lies outside 1 to 12. An
        // unknown code gets the same 7 as a wrong password. A closed account answers 2 only to its
        // right password: B0006 gives 2 with bayi1 but 7 with bayi2, so the closure is not told to
        // someone guessing.
        const Durum durumlar[] = {
            {"musteri", u"B0001"_s, u"bayi1"_s, 1, false, 0, 0},
            {"musteri ikinci terminal", u"B0001"_s, u"bayi2"_s, 2, false, 0, 0},
            {"baska terminalin sifresi", u"B0001"_s, u"bayi2"_s, 1, false, 7, 0},
            {"harf buyuklugu farkli", u"B0001"_s, u"BAYI1"_s, 1, false, 7, 0},
            {"kurulmamis terminal", u"B0001"_s, u"bayi1"_s, 3, false, -1, 0},
            {"terminal 0", u"B0001"_s, u"bayi1"_s, 0, false, -1, 0},
            {"terminal 13", u"B0001"_s, u"bayi1"_s, 13, false, -1, 0},
            {"bilinmeyen cari", u"X9999"_s, u"bayi1"_s, 1, false, 7, 0},
            {"kapali cari", u"B0006"_s, u"bayi1"_s, 1, false, 2, 0},
            {"kapali cari yanlis sifre", u"B0006"_s, u"bayi2"_s, 1, false, 7, 0},
            {"plasiyer", u"P01"_s, u"pls1"_s, 5, true, 0, 1},
            {"merkez", u"MERKEZ"_s, u"merkez"_s, 1, true, 0, 2},
            {"plasiyer yanlis sifre", u"P01"_s, u"pls2"_s, 1, true, 7, 0},
            {"kapali plasiyer", u"P09"_s, u"pls9"_s, 1, true, 2, 0},
            {"cari kodu plasiyer girisinde", u"B0001"_s, u"bayi1"_s, 1, true, 7, 0},
            {"plasiyer terminal 13", u"P01"_s, u"pls1"_s, 13, true, -1, 0},
        };
        // Row names join driver and case, such as QPSQL/musteri, so the same case stays
        // distinguishable between the drivers and can be run alone by that name.
        for (const QString &s : suruculer)
            for (const Durum &d : durumlar)
                QTest::addRow("%s/%s", qPrintable(s), d.ad)
                    << s << d.kod << d.sifre << d.terminal << d.plasiyer << d.beklenen << d.tip;
    }
    void girisSonucu()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(int, terminal);
        QFETCH(bool, plasiyer);
        QFETCH(int, beklenen);
        QFETCH(int, tip);
        Baglanti b(*m_tdb, surucu);
        const auto satir = giris(b, kod, sifre, terminal, plasiyer);
        // A missing row is compared as -1, the marker the data uses, so both kinds of outcome go
        // through one comparison.
        QCOMPARE(satir ? satir->value(u"SONUC"_s).toInt() : -1, beklenen);
        // Only a successful login makes the connection speak for the user.
        QCOMPARE(kodunOturumu(b, kod), beklenen == 0);
        // The cases that expect no row end here, after the check that no session was opened; from
        // this point on satir can be dereferenced.
        if (!satir)
            return;
        // Every column of both kinds is there, whichever kind logs in.
        for (const QString &ad :
             {u"CARIDURUM"_s, u"PLSKODU"_s, u"IS_KARGOLIMIT"_s, u"BYEDEK"_s, u"FYEDEK"_s, u"SYEDEK"_s,
              u"IADEYETKI"_s, u"NETSISADI"_s, u"NETSISFIFRE"_s, u"KULLANICITIPI"_s, u"PLSKISIT"_s,
              u"ISK_ISACTIVE"_s, u"ISKKISIT_ISACTIVE"_s, u"SIPARIS_MESSAGE"_s, u"POS_MESSAGE"_s,
              u"ISOZELFIYAT"_s, u"OTURUMANAHTARI"_s, u"SIFREDEGISMELI"_s})
            QVERIFY2(satir->indexOf(ad) >= 0, qPrintable(ad));
        // PostgreSQL folds unquoted column names to lower case, so the name of the one allowed
        // column is compared without regard to case. QSqlRecord::indexOf() ignores case by itself,
        // which is why the column check above needs no such care.
        if (beklenen != 0) {
            // Nothing but the code reaches a client that has not logged in.
            for (int i = 0; i < satir->count(); ++i)
                if (satir->fieldName(i).compare(u"SONUC"_s, Qt::CaseInsensitive) != 0)
                    QVERIFY2(satir->isNull(i), qPrintable(satir->fieldName(i)));
            return;
        }
        // The session's token, for the program's further connections; these passwords are no
        // initial password.
        const QString anahtar = satir->value(u"OTURUMANAHTARI"_s).toString();
        // Exactly 64 lower-case hexadecimal digits, which is 32 bytes written out. The anchors
        // matter: without them a longer text that merely contains such a run would pass.
        QVERIFY2(QRegularExpression(u"^[0-9a-f]{64}$"_s).match(anahtar).hasMatch(), qPrintable(anahtar));
        // The null check has to stand beside the next one, because toBool() reads a null as false
        // and a missing answer would pass for a definite no.
        QVERIFY(!satir->isNull(u"SIFREDEGISMELI"_s));
        QVERIFY(!satir->value(u"SIFREDEGISMELI"_s).toBool());
        QCOMPARE(satir->value(u"KULLANICITIPI"_s).toInt(), tip);
        QVERIFY(!satir->value(u"PLSKODU"_s).toString().isEmpty());
        // The kind's own columns carry definite values (the ODBC driver gives booleans as numbers,
        // which the client reads with toBool()).
        const QStringList kendi =
            plasiyer ? QStringList{u"NETSISADI"_s,    u"NETSISFIFRE"_s,       u"PLSKISIT"_s,
                                   u"ISK_ISACTIVE"_s, u"ISKKISIT_ISACTIVE"_s, u"SIPARIS_MESSAGE"_s,
                                   u"POS_MESSAGE"_s,  u"ISOZELFIYAT"_s}
                     : QStringList{u"CARIDURUM"_s, u"IS_KARGOLIMIT"_s};
        // The four columns added here are required for both kinds of login, so they are joined to
        // the list of the kind that is logging in. Columns belonging to the other kind are not
        // checked and may be null.
        for (const QString &ad : kendi + QStringList{u"BYEDEK"_s, u"FYEDEK"_s, u"SYEDEK"_s, u"IADEYETKI"_s})
            QVERIFY2(!satir->isNull(ad), qPrintable(ad));
        // This branch also covers the head office login, which comes in with plasiyer set as well.
        // PLSKISIT is a piece of SQL condition: either empty or beginning with "and ", so that it
        // can be put behind a condition that is already there.
        if (plasiyer) {
            QVERIFY(satir->value(u"ISK_ISACTIVE"_s).toBool());
            QVERIFY(!satir->value(u"NETSISFIFRE"_s).toString().isEmpty());
            const QString kisit = satir->value(u"PLSKISIT"_s).toString();
            QVERIFY(kisit.isEmpty() || kisit.startsWith(u"and "_s, Qt::CaseInsensitive));
        }
    }

    // A successful check leaves no record and opens no session; a failed check is recorded as a
    // failed login is (it counts towards the throttling of the code), and a login is recorded
    // with its answer.
    void kontrolGirisiKayitBirakmaz()
    {
        Baglanti b(*m_tdb, u"QPSQL"_s);
        // Returns the recorded answers for B0002 in the order of their ids as one text, for
        // example 7,7,0. No entries give an empty text through the coalesce. One string comparison
        // thus covers the number, the order and the values of the entries.
        auto kayitlar = [&] {
            return m_tdb
                ->adminDeger(
                    u"SELECT coalesce(string_agg(sonuc::text, ',' ORDER BY id), '') FROM tb_girislog "
                    u"WHERE giris_kodu = :kod"_s,
                    {{u"kod"_s, u"B0002"_s}})
                .toString();
        };
        const QString once = kayitlar();
        // The shared database may already hold entries for this code, so the expectations are
        // built on what was there before. With 0 recorded earlier the prefix is "0," and two
        // failures must give 0,7,7; with nothing recorded there is no leading comma and they give
        // 7,7.
        const QString onek = once.isEmpty() ? QString() : once + u',';
        // The last argument makes this a check: the right password gets 0 like a login, but the
        // token stays null and the connection does not speak for the customer afterwards.
        const auto kontrol = giris(b, u"B0002"_s, u"bayi1"_s, 1, false, true);
        QVERIFY(kontrol);
        QCOMPARE(kontrol->value(u"SONUC"_s).toInt(), 0);
        QVERIFY(kontrol->isNull(u"OTURUMANAHTARI"_s));
        QVERIFY(!kodunOturumu(b, u"B0002"_s));
        QCOMPARE(kayitlar(), once);
        // One failed login and one failed check follow each other and must add two equal entries.
        // Comparing the log only after both shows that the check is not left out.
        QCOMPARE(girisKodu(b, u"B0002"_s, u"yanlis"_s, 1, false), 7);
        QVERIFY(giris(b, u"B0002"_s, u"yanlis"_s, 1, false, true));
        QCOMPARE(kayitlar(), onek + u"7,7"_s);
        // The right password is still accepted after the two failures, so this test stays below
        // the point where the code is throttled. More failed attempts added above could change
        // this answer.
        QCOMPARE(girisKodu(b, u"B0002"_s, u"bayi1"_s, 1, false), 0);
        QCOMPARE(kayitlar(), onek + u"7,7,0"_s);
    }

    // The token of a login binds the program's further connections to its session (a reconnect,
    // the loaders); logging out ends the session on every connection, and the token binds no
    // more.
    void oturumAnahtari_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("plasiyer");
        // One account of each kind for each driver. Both logins are made on terminal 1, which the
        // test passes as a fixed value.
        for (const QString &s : suruculer) {
            QTest::addRow("%s/musteri", qPrintable(s)) << s << u"B0003"_s << u"bayi1"_s << false;
            QTest::addRow("%s/plasiyer", qPrintable(s)) << s << u"P02"_s << u"pls2"_s << true;
        }
    }
    void oturumAnahtari()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(bool, plasiyer);
        Baglanti giren(*m_tdb, surucu);
        Baglanti ikinci(*m_tdb, surucu);
        // Binds the second connection, not the one that logged in, and returns the procedure's
        // answer: 0 when bound, 1 when the token is refused, -1 when there is no row.
        const auto bagla = [&](const QString &anahtar) {
            QSqlQuery q =
                calistir(ikinci, u"SELECT * FROM ap_oturumbagla(:ANAHTAR)"_s, {{u"ANAHTAR"_s, anahtar}});
            return q.next() ? q.value(u"SONUC"_s).toInt() : -1;
        };
        const auto satir = giris(giren, kod, sifre, 1, plasiyer);
        QVERIFY(satir);
        const QString anahtar = satir->value(u"OTURUMANAHTARI"_s).toString();
        // Changes the first digit to one that is sure to differ: a leading 0 becomes 1, anything
        // else becomes 0. The altered token keeps its length and its alphabet, so it is refused
        // for not belonging to a session, not for its form. The replacement works on a copy and
        // leaves anahtar intact for the next step.
        QCOMPARE(bagla(QString(anahtar).replace(0, 1, anahtar.startsWith(u'0') ? u"1"_s : u"0"_s)), 1);
        QVERIFY(!kodunOturumu(ikinci, kod));
        QCOMPARE(bagla(anahtar), 0);
        QVERIFY(kodunOturumu(ikinci, kod));

        // Only the first connection logs out. That the second loses the customer too shows that
        // both hang on one session on the server, and that the binding did not make a session of
        // its own.
        QSqlQuery cikis = calistir(giren, u"SELECT * FROM ap_oturumkapat()"_s, {});
        QVERIFY(cikis.next());
        QCOMPARE(cikis.value(u"KAPANAN"_s).toInt(), 1);
        QVERIFY(!kodunOturumu(giren, kod));
        QVERIFY(!kodunOturumu(ikinci, kod));
        // The same token that was accepted with 0 before is now refused with 1, so a program
        // cannot come back into a session that has been ended.
        QCOMPARE(bagla(anahtar), 1);
    }

    // A login with the distributor's initial password may only change its password; once it has,
    // the same session goes on as any other.
    void ilkSifre()
    {
        // The password of B0007 is changed for good below, so the test works on a database of its
        // own and the account keeps its initial password in the shared one.
        TestDatabase tdb;
        Baglanti b(tdb, u"QPSQL"_s);
        const auto satir = giris(b, u"B0007"_s, u"qiv"_s, 1, false);
        QVERIFY(satir);
        QCOMPARE(satir->value(u"SONUC"_s).toInt(), 0);
        QVERIFY(satir->value(u"SIFREDEGISMELI"_s).toBool());
        QVERIFY(!satir->value(u"OTURUMANAHTARI"_s).toString().isEmpty());
        const QString yetki = u"SELECT * FROM ap_cariyetkigetir(:CARIKOD,:TERMINALNO)"_s;
        const QVariantMap cari{{u"CARIKOD"_s, u"B0007"_s}, {u"TERMINALNO"_s, 1}};
        // The rights procedure stands for any ordinary call of the client. It must fail with an
        // error and not merely give no rows, hence the check of isActive() before the message is
        // read. The warning that calistir() logs here is expected.
        QSqlQuery once = calistir(b, yetki, cari);
        QVERIFY(!once.isActive());
        QVERIFY2(once.lastError().text().contains(u"İlk şifrenizi değiştirmeden devam edemezsiniz."_s),
                 qPrintable(once.lastError().text()));
        // Although the login answered 0 and gave a token, the connection does not count as the
        // customer's yet: holding the session back also empties the list of its own codes.
        QVERIFY(!kodunOturumu(b, u"B0007"_s));

        // The password change is the one call that has to work while the session is held back. Old
        // and new password both go over as digests, as in the login.
        QSqlQuery degis = calistir(
            b, u"SELECT * FROM ap_sifredegistir(:KULLANICIKODU,:PLASIYERMI,:TERMINALNO,:ESKI,:YENI)"_s,
            {{u"KULLANICIKODU"_s, u"B0007"_s},
             {u"PLASIYERMI"_s, false},
             {u"TERMINALNO"_s, 1},
             {u"ESKI"_s, SifreOzeti(u"qiv"_s)},
             {u"YENI"_s, SifreOzeti(u"bayi7"_s)}});
        QVERIFY(degis.next());
        QCOMPARE(degis.value(u"DEGISEN"_s).toInt(), 1);
        // No new login lies between the change and these checks: the same connection that was
        // refused a moment ago now has its code and can read its rights.
        QVERIFY(kodunOturumu(b, u"B0007"_s));
        QVERIFY2(calistir(b, yetki, cari).isActive(), "the session is still held back");

        // A second connection shows that the change is stored and not just a state of the first
        // session: the new password logs in, and the mark that forces a change is gone.
        Baglanti yeni(tdb, u"QPSQL"_s);
        const auto sonra = giris(yeni, u"B0007"_s, u"bayi7"_s, 1, false);
        QVERIFY(sonra);
        QCOMPARE(sonra->value(u"SONUC"_s).toInt(), 0);
        QVERIFY(!sonra->value(u"SIFREDEGISMELI"_s).toBool());
    }

    // What is stored is a salted slow hash of the digest, never the digest, and none of it is
    // handed out by the customer view or the login.
    void saklananSifreOzetDegil()
    {
        // Collects the passwords of customers and representatives into one list. unnest turns the
        // twelve columns into rows, and the unset ones are left out, because an empty entry would
        // fail the check of the form.
        const QStringList saklananlar =
            m_tdb
                ->adminDeger(
                    u"SELECT string_agg(s, ',') FROM (SELECT unnest(ARRAY[sifre1,sifre2,sifre3,sifre4,"
                    u"sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12]) AS s FROM tb_carisabit "
                    u"UNION ALL SELECT sifre FROM tb_plasiyer) t WHERE s IS NOT NULL"_s)
                .toString()
                .split(u',');
        // This is the bcrypt form with cost 8: the seven characters of the prefix, 22 of salt and
        // 31 of hash make 60. Checking the length as well catches a hash cut off by too narrow a
        // column.
        for (const QString &s : saklananlar)
            QVERIFY2(s.startsWith(u"$2a$08$"_s) && s.size() == 60, qPrintable(s));
        // Makes sure that the loop above really had passwords to look at and did not pass over
        // just a handful.
        QVERIFY(saklananlar.size() > 10);

        Baglanti b(*m_tdb, u"QPSQL"_s);
        QSqlQuery q = b.sorgu();
        const QStringList b1 = musteriSifreleri(*m_tdb, u"B0001"_s);
        const QStringList b2 = musteriSifreleri(*m_tdb, u"B0002"_s);
        // The digest is searched for without regard to case, so a copy stored in lower case would
        // be found as well.
        QVERIFY(!b1.first().contains(SifreOzeti(u"bayi1"_s), Qt::CaseInsensitive));
        QVERIFY(b1.first() != b2.first()); // same password, different salt

        // The condition is false for any row, so the query gives no data but still describes the
        // columns of the view, and only their names are needed here.
        QVERIFY(q.exec(u"SELECT * FROM VW_CARI WHERE 1=0"_s));
        for (int i = 0; i < q.record().count(); ++i)
            QVERIFY2(!q.record().fieldName(i).contains(u"sifre"_s, Qt::CaseInsensitive),
                     qPrintable(q.record().fieldName(i)));
        const auto satir = giris(b, u"B0001"_s, u"bayi1"_s, 1, false);
        QVERIFY(satir);
        // Looks at the values instead of the column names, so a hash handed out under a harmless
        // name would be noticed too.
        for (int i = 0; i < satir->count(); ++i)
            QVERIFY(!satir->value(i).toString().startsWith(u"$2"_s));
    }

    // A database brought over with bare digests gets hashes when the schema is applied again,
    // and the same passwords still log in.
    void eskiOzetlerYuklemedeHashlenir()
    {
        // Puts in accounts as an older database would hold them, with the digest itself in the
        // password column. sifre1 has it as SifreOzeti() writes it and sifre4 in lower case, so
        // both spellings have to be recognised. The texts are placed directly in the SQL because
        // execAdmin() gets several statements in one string here.
        TestDatabase tdb;
        tdb.execAdmin(u"INSERT INTO tb_carisabit (cari_kod, cari_isim, sifre1, sifre4) VALUES "
                      "('T0001', 'Eski Kayıt', '%1', lower('%2'));"
                      "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_kodu, sifre) VALUES "
                      "('T01', 'T01', lower('%3'))"_s.arg(SifreOzeti(u"eski1"_s), SifreOzeti(u"eski4"_s),
                                                          SifreOzeti(u"eskip"_s)));
        // The two scripts convert one table each, the representatives and the customers, so both
        // have to be applied again before the logins below can succeed.
        tdb.execAdmin(kaynak(u"schema/110_plasiyer.sql"_s));
        tdb.execAdmin(kaynak(u"schema/120_cari.sql"_s));
        Baglanti b(tdb, u"QPSQL"_s);
        const QStringList s = musteriSifreleri(tdb, u"T0001"_s);
        QVERIFY(s[0].startsWith(u"$2a$"_s));
        QVERIFY(s[3].startsWith(u"$2a$"_s));
        // Index 1 is sifre2, which was not set. It has to stay empty: a hash made from nothing
        // would turn a terminal that is not set up into one that has a password.
        QVERIFY(s[1].isEmpty());
        // Each login uses the terminal whose column was filled: terminal 1 for sifre1 and terminal
        // 4 for sifre4. Success shows that the hash was made from the digest in a way that makes
        // the spelling irrelevant.
        QCOMPARE(girisKodu(b, u"T0001"_s, u"eski1"_s, 1, false), 0);
        QCOMPARE(girisKodu(b, u"T0001"_s, u"eski4"_s, 4, false), 0);
        QCOMPARE(girisKodu(b, u"T01"_s, u"eskip"_s, 1, true), 0);
        // Applying it once more leaves the hashes as they are.
        tdb.execAdmin(kaynak(u"schema/120_cari.sql"_s));
        // A hash made anew would come out with a different salt and so as a different text.
        // Equality of the whole list therefore shows that the stored hashes were neither renewed
        // nor hashed once more.
        QCOMPARE(musteriSifreleri(tdb, u"T0001"_s), s);
    }

    // The customer case takes terminal 2, whose password differs from that of terminal 1, so a
    // change that wrote to the wrong terminal's column would show. The representative has a single
    // password whatever the terminal.
    void sifreDegistir_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("eski");
        for (const QString &s : suruculer) {
            QTest::addRow("%s/musteri terminal 2", qPrintable(s))
                << s << u"B0001"_s << false << 2 << u"bayi2"_s;
            QTest::addRow("%s/plasiyer", qPrintable(s)) << s << u"P02"_s << true << 1 << u"pls2"_s;
        }
    }
    void sifreDegistir()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, kod);
        QFETCH(bool, plasiyer);
        QFETCH(int, terminal);
        QFETCH(QString, eski);
        // A database for every row, since each one changes a password for good and the row for the
        // other driver starts from the same old password again.
        TestDatabase tdb;
        // The program changing its password, another program logged in to the same account with
        // the old password, and the login window trying passwords.
        Baglanti b(tdb, surucu);
        Baglanti baska(tdb, surucu);
        Baglanti deneme(tdb, surucu);
        QCOMPARE(girisKodu(b, kod, eski, terminal, plasiyer), 0);
        QCOMPARE(girisKodu(baska, kod, eski, terminal, plasiyer), 0);
        // Changes the password over the first connection and returns DEGISEN: 1 when it was
        // changed, 0 when the old password was wrong, -1 when there is no row. A wrong old
        // password is an ordinary answer here, unlike the refusals in
        // sifreDegistirGecersizGirdi(), which are errors.
        auto degistir = [&](const QString &e, const QString &y) {
            QSqlQuery q = calistir(
                b, u"SELECT * FROM ap_sifredegistir(:KULLANICIKODU,:PLASIYERMI,:TERMINALNO,:ESKI,:YENI)"_s,
                {{u"KULLANICIKODU"_s, kod},
                 {u"PLASIYERMI"_s, plasiyer},
                 {u"TERMINALNO"_s, terminal},
                 {u"ESKI"_s, SifreOzeti(e)},
                 {u"YENI"_s, SifreOzeti(y)}});
            return q.next() ? q.value(u"DEGISEN"_s).toInt() : -1;
        };
        // Taken before the first attempt and compared twice: as a whole after the failed change,
        // and terminal by terminal after the successful one.
        const QStringList once = musteriSifreleri(tdb, kod);

        QCOMPARE(degistir(u"yanlis"_s, u"yeni9"_s), 0);
        QCOMPARE(musteriSifreleri(tdb, kod), once);
        // A failed change must have no effect at all: the new password does not log in, and the
        // other program's session is still open.
        QCOMPARE(girisKodu(deneme, kod, u"yeni9"_s, terminal, plasiyer), 7);
        QVERIFY(kodunOturumu(baska, kod));

        QCOMPARE(degistir(eski, u"yeni9"_s), 1);
        // The change keeps the session it was made in and ends the others of the login.
        QVERIFY(kodunOturumu(b, kod));
        QVERIFY(!kodunOturumu(baska, kod));
        QCOMPARE(girisKodu(deneme, kod, u"yeni9"_s, terminal, plasiyer), 0);
        QCOMPARE(girisKodu(deneme, kod, eski, terminal, plasiyer), 7);
        // The comparison by terminal applies to customers only, because a representative's
        // password is a single column in tb_plasiyer and musteriSifreleri() does not read it.
        if (!plasiyer) {
            const QStringList sonra = musteriSifreleri(tdb, kod);
            // The list counts from 0 and terminals from 1: for terminal 2 only index 1 may differ,
            // and the other eleven entries must be the same texts as before.
            for (int i = 0; i < 12; ++i)
                if (i + 1 == terminal)
                    QVERIFY(sonra[i] != once[i]);
                else
                    QCOMPARE(sonra[i], once[i]);
            // The neighbouring terminal still accepts its own password, which confirms through a
            // login what the comparison of the stored texts says.
            QCOMPARE(girisKodu(deneme, kod, u"bayi1"_s, 1, false), 0);
        }
        // The old password no longer works for a second change.
        QCOMPARE(degistir(eski, u"yeni8"_s), 0);
    }

    // Refused with the server's message, and nothing changed. A customer's session is on one
    // terminal, so another terminal number is not his own.
    void sifreDegistirGecersizGirdi_data()
    {
        // yeni is sent as it stands here, without going through SifreOzeti() in the test, so that
        // the last two cases can offer something that is not a digest. Those use terminal 1, the
        // session's own, so that the refusal comes from the form of the password and not from the
        // terminal.
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("mesaj");
        const QString kendi = u"Yalnızca kendi şifrenizi değiştirebilirsiniz."_s;
        const QString ozet = u"Şifre özeti 32 onaltılık rakam olmalıdır"_s;
        QTest::newRow("terminal 0") << 0 << SifreOzeti(u"yeni"_s) << kendi;
        QTest::newRow("terminal 13") << 13 << SifreOzeti(u"yeni"_s) << kendi;
        QTest::newRow("bos yeni sifre") << 1 << QString() << ozet;
        QTest::newRow("ozet olmayan yeni sifre") << 1 << u"yeni"_s << ozet;
    }
    void sifreDegistirGecersizGirdi()
    {
        QFETCH(int, terminal);
        QFETCH(QString, yeni);
        QFETCH(QString, mesaj);
        Baglanti b(*m_tdb, u"QPSQL"_s);
        // Gives the connection the identity of customer B0003 on terminal 1 without a login. The
        // session is thus a valid one, and what gets refused is the input alone.
        m_tdb->kimlikVer(b.db(), u'C', u"B0003"_s, 1);
        const QStringList once = musteriSifreleri(*m_tdb, u"B0003"_s);
        QSqlQuery q = b.sorgu();
        QVERIFY(q.prepare(
            u"SELECT * FROM ap_sifredegistir(:KULLANICIKODU,:PLASIYERMI,:TERMINALNO,:ESKI,:YENI)"_s));
        q.bindValue(u":KULLANICIKODU"_s, u"B0003"_s);
        q.bindValue(u":PLASIYERMI"_s, false);
        q.bindValue(u":TERMINALNO"_s, terminal);
        q.bindValue(u":ESKI"_s, SifreOzeti(u"bayi1"_s));
        q.bindValue(u":YENI"_s, yeni);
        // The procedure must raise an error, not answer 0 as it does for a wrong old password. The
        // right old password is sent, so it cannot be the cause.
        QVERIFY(!q.exec());
        QVERIFY2(q.lastError().databaseText().contains(mesaj), qPrintable(q.lastError().databaseText()));
        QCOMPARE(musteriSifreleri(*m_tdb, u"B0003"_s), once);
    }

    // A terminal without a password answers 0 here, whereas the login gives no row for it. No row
    // is expected only for a code that has no account.
    void sifreKontrol_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<int>("beklenen"); // 1 valid, 0 not, -1 no row
        for (const QString &s : suruculer) {
            // The byte array has to be a variable of its own: d points into it, and a temporary
            // would be gone before the rows below use the pointer.
            const QByteArray ad = s.toUtf8();
            const char *d = ad.constData();
            QTest::addRow("%s/dogru", d) << s << u"B0001"_s << false << 2 << u"bayi2"_s << 1;
            QTest::addRow("%s/baska terminal", d) << s << u"B0001"_s << false << 1 << u"bayi2"_s << 0;
            QTest::addRow("%s/kurulmamis terminal", d) << s << u"B0001"_s << false << 5 << u"bayi1"_s << 0;
            // The session of an account removed since its login.
            QTest::addRow("%s/bilinmeyen", d) << s << u"X9999"_s << false << 1 << u"bayi1"_s << -1;
            QTest::addRow("%s/plasiyer", d) << s << u"P01"_s << true << 1 << u"pls1"_s << 1;
        }
    }
    void sifreKontrol()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, kod);
        QFETCH(bool, plasiyer);
        QFETCH(int, terminal);
        QFETCH(QString, sifre);
        QFETCH(int, beklenen);
        Baglanti b(*m_tdb, surucu);
        // The window asks for the logged-in user's own password.
        m_tdb->kimlikVer(b.db(), plasiyer ? u'P' : u'C', kod, terminal);
        QSqlQuery q =
            calistir(b, u"SELECT * FROM ap_sifrekontrol(:KULLANICIKODU,:PLASIYERMI,:TERMINALNO,:SIFRE)"_s,
                     {{u"KULLANICIKODU"_s, kod},
                      {u"PLASIYERMI"_s, plasiyer},
                      {u"TERMINALNO"_s, terminal},
                      {u"SIFRE"_s, SifreOzeti(sifre)}});
        // next() is false for a failed statement as well as for an empty answer. Checking for an
        // active query first keeps an error from passing as the -1 of the unknown account.
        QVERIFY(q.isActive());
        QCOMPARE(q.next() ? int(q.value(u"GECERLI"_s).toBool()) : -1, beklenen);
    }

    // B0001 appears twice with different answers: terminal 2 has a row of its own, which wins with
    // 0, while terminal 1 gets the row for all terminals with 1. B0002 has no row of either kind,
    // so its answer is empty.
    void cariYetki_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<int>("siparis"); // SIPARIS_GECME, -1: no row
        QTest::addColumn<bool>("miktarGizli");
        for (const QString &s : suruculer) {
            const QByteArray ad = s.toUtf8();
            const char *d = ad.constData();
            QTest::addRow("%s/terminalin kendi satiri", d) << s << u"B0001"_s << 2 << 0 << false;
            QTest::addRow("%s/tum terminallerin satiri", d) << s << u"B0001"_s << 1 << 1 << false;
            QTest::addRow("%s/miktar gizli", d) << s << u"B0004"_s << 3 << 1 << true;
            QTest::addRow("%s/yetki satiri yok", d) << s << u"B0002"_s << 1 << -1 << false;
        }
    }
    void cariYetki()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, cari);
        QFETCH(int, terminal);
        QFETCH(int, siparis);
        QFETCH(bool, miktarGizli);
        Baglanti b(*m_tdb, surucu);
        // A customer installation reads the rights of its own terminal.
        m_tdb->kimlikVer(b.db(), u'C', cari, terminal);
        QSqlQuery q = calistir(b, u"SELECT * FROM ap_cariyetkigetir(:CARIKOD,:TERMINALNO)"_s,
                               {{u"CARIKOD"_s, cari}, {u"TERMINALNO"_s, terminal}});
        QVERIFY(q.isActive());
        // The query is known to be active here, so an empty answer really means that there are no
        // rights for this customer.
        if (siparis < 0) {
            QVERIFY(!q.next());
            return;
        }
        QVERIFY(q.next());
        const QStringList kolonlar{u"SIPARIS_GECME"_s,     u"ARAMA_YAPSIN"_s,   u"HAREKET_GORME"_s,
                                   u"YASLANDIRMA_GORME"_s, u"POS_KULLANIM"_s,   u"BEKLEMEVRAK_GORME"_s,
                                   u"ENCOKSATAN_GORME"_s,  u"REPXPERT_GORME"_s, u"RESIM_GOSTER"_s,
                                   u"MUADIL_GOSTER"_s,     u"MIKTAR_GOSTERME"_s};
        // A null would turn into false in toBool() without any sign of it, so each right has to
        // carry a definite value.
        for (const QString &k : kolonlar)
            QVERIFY2(!q.isNull(k), qPrintable(k));
        QCOMPARE(int(q.value(u"SIPARIS_GECME"_s).toBool()), siparis);
        QCOMPARE(q.value(u"MIKTAR_GOSTERME"_s).toBool(), miktarGizli);
        // Exactly one row may come back, even for terminal 2 of B0001, where both its own row and
        // the one for all terminals could apply.
        QVERIFY(!q.next());
    }

    void engChange_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("desen"); // as the client binds it: converted and wrapped in %
        QTest::addColumn<bool>("eslesir");
        struct Durum
        {
            const char *ad;
            QString metin, desen;
            bool eslesir;
        };
        // The letters þ, Ð and Ý are what ş, Ğ and İ turn into when Turkish text in code page 1254
        // is read as Western European, so they have to fold to the same letters. The last two
        // cases must not match: balatsa has the letters of the start of Balatası but swaps the s
        // and the a, so folding may not loosen the order.
        const Durum durumlar[] = {
            {"benzer harf", u"ŞAFT MİLİ"_s, u"%þaft%"_s, true},
            {"kucuk buyuk", u"şaft"_s, u"%SAFT%"_s, true},
            {"ingilizce yazim", u"SAFT"_s, u"%şaft%"_s, true},
            {"noktasiz i", u"Iğdır Oto"_s, u"%IGDIR%"_s, true},
            {"noktali i", u"İzmir Şube"_s, u"%izmir%"_s, true},
            {"ters i", u"IZMIR"_s, u"%ızmır%"_s, true},
            {"cevrilmis desen", u"Yağ Filtresi"_s, u"%YAÐ FÝLTRESÝ%"_s, true},
            {"sapkali harf", u"Kâğıt Conta"_s, u"%kagit%"_s, true},
            {"c o u", u"ÇÖÜ"_s, u"%cou%"_s, true},
            {"baska kelime", u"Debriyaj Seti"_s, u"%şaft%"_s, false},
            {"harf sirasi", u"Fren Balatası"_s, u"%balatsa%"_s, false},
        };
        for (const QString &s : suruculer)
            for (const Durum &d : durumlar)
                QTest::addRow("%s/%s", qPrintable(s), d.ad) << s << d.metin << d.desen << d.eslesir;
    }
    void engChange()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, metin);
        QFETCH(QString, desen);
        QFETCH(bool, eslesir);
        Baglanti b(*m_tdb, surucu);
        // Text and pattern go through the same function, so a match depends only on both folding
        // to the same letters. The folding has to leave the percent signs of the pattern alone, or
        // LIKE would lose its wildcards. CASE gives a number, which reads the same over both
        // drivers.
        QSqlQuery q =
            calistir(b,
                     u"SELECT CASE WHEN dbo.af_EngChange(:METIN,'') LIKE dbo.af_EngChange(:DESEN,'') "
                     "THEN 1 ELSE 0 END"_s,
                     {{u"METIN"_s, metin}, {u"DESEN"_s, desen}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt() == 1, eslesir);
    }

    // A trigram index on the folded text serves a contains-match where row security does not
    // stand in between: the procedures, which run as the tables' owner. (Under row security the
    // server applies LIKE, which is not leakproof, only after the policies, so a client statement
    // cannot use the index.) The client's own guide statement finds the same rows for head
    // office.
    void engChangeIndeksKullanir()
    {
        // The search text is written into the statement because it is used in two places, inside
        // the EXPLAIN of the server block and as a subquery at the end. The block quotes it with
        // $a$, so its single quotes need no doubling.
        const QString arama = u"SELECT cari_kod FROM tb_carisabit "
                              "WHERE dbo.af_EngChange(cari_isim,'') LIKE dbo.af_EngChange('%YILDIZ%','')"_s;
        // The planner considers an index on an expression only when the query has the same
        // expression, so this one must match the WHERE above, including the second argument. The
        // following block switches sequential scans off for its own transaction: the demo table is
        // small, and the planner could otherwise prefer reading it through and leave the index out
        // of the plan.
        m_tdb->execAdmin(u"CREATE INDEX tst_cari_isim_trgm ON tb_carisabit "
                         "USING gin (dbo.af_engchange(cari_isim, '') gin_trgm_ops)"_s);
        // Fails the test with the plan when the index is not in it.
        m_tdb->execAdmin(uR"SQL(DO $$
            DECLARE
                satir text;
                plan text := '';
            BEGIN
                PERFORM set_config('enable_seqscan', 'off', true);
                FOR satir IN EXECUTE $a$EXPLAIN %1$a$ LOOP
                    plan := plan || satir || E'\n';
                END LOOP;
                IF position('tst_cari_isim_trgm' IN plan) = 0 THEN
                    RAISE EXCEPTION 'the index is not used: %', plan;
                END IF;
            END $$)SQL"_s.arg(arama));

        Baglanti b(*m_tdb, u"QPSQL"_s);
        // Here the statement runs under the client's role and with row security, as head office.
        // The count shows that the rows are found, not that the index is used.
        m_tdb->kimlikVer(b.db(), u'M', u"MERKEZ"_s);
        QSqlQuery q = b.sorgu();
        QVERIFY(q.exec(u"SELECT count(*) FROM ("_s + arama + u") t"_s));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
    }

    // The ERP passwords the server stores in the radix-64 code decode in the client, and the
    // server's encoder (the distributor's, not the client's to call) writes what the client's
    // would.
    void radix64IstemciyleAyni_data()
    {
        QTest::addColumn<QString>("metin");
        // This case holds a null string, which the test replaces before binding it. The other
        // samples include lengths that are and are not multiples of three, since a code with six
        // bits to the digit treats an incomplete last group differently, and letters beyond ASCII.
        QTest::newRow("bos") << QString();
        QTest::newRow("bir harf") << u"E"_s;
        QTest::newRow("uc harf") << u"Erp"_s;
        QTest::newRow("parola") << u"Erp.P01"_s;
        QTest::newRow("turkce harfler") << u"Şifre-İğüıöç 2024"_s;
    }
    void radix64IstemciyleAyni()
    {
        QFETCH(QString, metin);
        // A null QString would be bound as SQL NULL and the encoder would be asked about a null
        // instead of an empty text, so an empty string that is not null is sent in its place.
        const QString kod = m_tdb
                                ->adminDeger(u"SELECT dbo.af_radix64kodla(:METIN)"_s,
                                             {{u"METIN"_s, metin.isNull() ? u""_s : metin}})
                                .toString();
        // Comparing the server's code with the client's encoder and then decoding it covers both
        // directions. Decoding alone would also accept a code that the client reads but would have
        // written differently.
        QCOMPARE(kod, Radix64Encode(metin));
        QCOMPARE(Radix64Decode(kod), metin);
    }

    // The settings row carries every column the client reads by name, each readable by the
    // client's login, and the version the program of this build has, so that the demo does not
    // start an update at once. The ERP account comes only through its procedure, for staff.
    void ayarlarSatiri()
    {
        const QStringList kolonlar = {u"teccat_adres"_s,
                                      u"ISKATALOG"_s,
                                      u"KATALOG_NAME"_s,
                                      u"VTSUNUCU_ADRES"_s,
                                      u"vtsunucu_dbase"_s,
                                      u"WEBADRESI"_s,
                                      u"SERINO"_s,
                                      u"VERSIYON"_s,
                                      u"YAZIHIZI"_s,
                                      u"ISK1NAME"_s,
                                      u"ISK2NAME"_s,
                                      u"ISK3NAME"_s,
                                      u"ISK4NAME"_s,
                                      u"ISK5NAME"_s,
                                      u"ISK6NAME"_s,
                                      u"ISK7NAME"_s,
                                      u"KMPISKONTOSU"_s,
                                      u"CEPISKNAME"_s,
                                      u"DOVIZ_ISVISIBLE"_s,
                                      u"HDOKUM_ISPASSWORD"_s,
                                      u"ISIRSALIYE"_s,
                                      u"FATURA_KILIT"_s,
                                      u"ISSEPETSORGU"_s,
                                      u"ISPRINTCHECK"_s,
                                      u"FATURA_MESAJ"_s,
                                      u"TUM_KILIT"_s,
                                      u"TUM_MESAJ"_s,
                                      u"PRG_BASLIK"_s,
                                      u"ISMINSIPARIS"_s,
                                      u"ISPLSCHANGE"_s,
                                      u"IS_SIPARISLIMIT"_s,
                                      u"IS_KARGOLIMIT"_s,
                                      u"SIPARIS_LIMITMESAJ"_s,
                                      u"KARGO_LIMITMESAJ"_s,
                                      u"SIPARIS_LIMITTUTAR"_s,
                                      u"KARGO_LIMITTUTAR"_s,
                                      u"YASLANDIRMA"_s,
                                      u"IRSALIYE_OZELDIZAYN"_s,
                                      u"KDVDAHIL"_s,
                                      u"ISSIPARISBAKIYE"_s,
                                      u"WEBOEM"_s,
                                      u"BANNER_SURE"_s,
                                      u"BANNER_TEKRAR"_s,
                                      u"YAZI_TEKRAR"_s,
                                      u"VADE_UYARI"_s,
                                      u"VADE_ALTLIMIT"_s,
                                      u"VADE_GECMISGUN"_s,
                                      u"VADE_MESAJ"_s,
                                      u"ISBAKIYETAKIBI"_s,
                                      u"ISKALEMNOT"_s,
                                      u"COKLUCARI"_s,
                                      u"PROJE_KODU"_s,
                                      u"IS_PROJE"_s,
                                      u"AKTARIM_TIPI"_s,
                                      u"DEK_SERINO"_s,
                                      u"IS_AKTARIM"_s,
                                      u"MUADILVARYOK"_s,
                                      u"EKRAN_KARARTMA"_s,
                                      u"MUADIL_AYRIEKRAN"_s,
                                      u"PRG_BILGI"_s,
                                      u"IS_COKLUSUBE"_s,
                                      u"PUAN_AKTIF"_s,
                                      u"PUAN_URUN"_s,
                                      u"MUADILCOKLUEKLEME"_s,
                                      u"SIPARIS_DEGISIM"_s,
                                      u"SIPARIS_ISKONTODEGISTIREMESIN"_s,
                                      u"SANALPOS_EXTERNAL"_s,
                                      u"IADE_AKTIF"_s,
                                      u"CEKSENET_BUGUN_UYARI"_s,
                                      u"IADEURL"_s,
                                      u"SEPET_HIZLICARI"_s,
                                      u"KATALOG_GORUNUM"_s,
                                      u"RENK1"_s,
                                      u"RENK2"_s,
                                      u"SANALPOS_ISACTIVE"_s,
                                      u"SANALPOS_WEB_ADRESYENI"_s,
                                      u"SERIOTOGELSIN"_s,
                                      u"MUHASEBEONAY"_s,
                                      u"YASLANDIRMACIKSIN"_s,
                                      u"MUSTERIISIM"_s,
                                      u"YURUYENYAZI"_s,
                                      u"POS_IMAGE"_s,
                                      u"ALTBANNER"_s,
                                      u"FIYATSEKMESI"_s,
                                      u"MUADILGELSIN"_s,
                                      u"SIPARIS_UYARISI"_s,
                                      u"USTBANNER"_s,
                                      u"PROGRAMMUSTERI_ISPASSIVE"_s,
                                      u"PROGRAMPLASIYER_ISPASSIVE"_s,
                                      u"PROGRAMPASSIVE_MESSAGE"_s,
                                      u"SUBE_KODU"_s,
                                      u"DEPO_KODU"_s,
                                      u"SUBE_ADI"_s};
        Baglanti b(*m_tdb, u"QPSQL"_s);
        m_tdb->kimlikVer(b.db(), u'C', u"B0001"_s);
        // The columns are named one by one in a single statement, so one that is missing or that
        // the customer's login may not read makes the whole statement fail, and the error text
        // names it. A column the client starts to read has to be added to the list above to be
        // covered.
        QSqlQuery q = b.sorgu();
        QVERIFY2(q.exec(u"select "_s + kolonlar.join(u',') + u" from tb_ayarlar"_s),
                 qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        const QSqlRecord r = q.record();
        for (const QString &k : kolonlar)
            QVERIFY2(r.indexOf(k) >= 0, qPrintable(k));
        // The expected version is compiled into the test, so the value in the database has to be
        // raised together with that of the build.
        QCOMPARE(q.value(u"VERSIYON"_s).toString(), QStringLiteral(QIV_VERSION_TEXT));
        // A second settings row would leave it to chance which one the client gets, so there must
        // be just one.
        QVERIFY(!q.next());

        Baglanti plasiyer(*m_tdb, u"QPSQL"_s);
        // A connection of its own with a representative's identity, because the first one speaks
        // for a customer and the ERP account is for staff.
        m_tdb->kimlikVer(plasiyer.db(), u'P', u"P01"_s);
        QSqlQuery erp = calistir(plasiyer, u"SELECT * FROM ap_erphesabi()"_s, {});
        QVERIFY(erp.next());
        for (const QString &k : {u"VTSUNUCU_USER"_s, u"VTSUNUCU_PASSWORD"_s})
            QVERIFY2(erp.record().indexOf(k) >= 0, qPrintable(k));
        QVERIFY(!erp.next());
    }

    // The client's own statements on these tables, as it writes them, run and find the demo rows.
    void istemciSorgulari_data()
    {
        // An expected value that is left out as {} is a null string. The test then asks only for a
        // row with a value in the named column, which suits data such as exchange rates that the
        // test does not fix.
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("degerler");
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("ilkDeger");
        QTest::addColumn<QString>("kullanici"); // who runs it: C or P, and the code
        struct Durum
        {
            const char *ad;
            QString sql;
            QVariantMap degerler;
            QString kolon, ilkDeger;
            // Cases that leave out the last field run as customer B0001. The first character is
            // the kind, a blank follows, and the code starts at position 2.
            QString kullanici = u"C B0001"_s;
        };
        // The column name count in one of the cases is what PostgreSQL calls an unnamed count(*),
        // so the client can read it by that name. Statements that look up a particular customer or
        // representative run as that user, for example the column profile of P01 as "P P01".
        const Durum durumlar[] = {
            {"pasif kontrolu",
             u"SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"_s,
             {},
             u"PROGRAMPASSIVE_MESSAGE"_s,
             {}},
            {"versiyon",
             u"select VERSIYON from tb_ayarlar"_s,
             {},
             u"VERSIYON"_s,
             QStringLiteral(QIV_VERSION_TEXT)},
            {"tek sevk yeri",
             u"SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"_s,
             {},
             u"SUBE_KODU"_s,
             u"0"_s},
            {"subeler", u"SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER"_s, {}, u"SUBE_ADI"_s, {}},
            {"sube kodlari",
             u"SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU"_s,
             {},
             u"SUBE_KODU"_s,
             {}},
            {"dolar",
             u"SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"_s,
             {{u"DOVIZ_ID"_s, 1}},
             u"DOVIZ_DEGER"_s,
             {}},
            {"temsilci karti",
             u"SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"_s,
             {{u"KOD"_s, u"P01"_s}},
             u"ACIKLAMA"_s,
             u"Ahmet Yılmaz"_s},
            {"musteri",
             u"select * from VW_CARI where cari_kod=:cari_kod"_s,
             {{u"cari_kod"_s, u"B0004"_s}},
             u"cari_durumu"_s,
             u"B"_s,
             u"C B0004"_s},
            {"ayni cari grubu",
             u"SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI"_s,
             {{u"AYNICARI"_s, u"YILDIZ"_s}},
             u"CARI_KOD"_s,
             {}},
            {"ayni cari sayisi",
             u"select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"_s,
             {{u"AYNIKOD"_s, u"YILDIZ"_s}},
             u"count"_s,
             u"3"_s},
            // The column profiles are read by their columns: neither kind may read the logins.
            {"musteri profili",
             u"select kl_baslik,kl_carpan,kl_net_maliyet from tb_carisabit where cari_kod=:kodu"_s,
             {{u"kodu"_s, u"B0004"_s}},
             u"kl_net_maliyet"_s,
             u"2"_s,
             u"C B0004"_s},
            {"plasiyer profili",
             u"select kl_baslik,kl_carpan,kl_TedarikciDurum from tb_plasiyer where plasiyer_giris_kodu=:kodu"_s,
             {{u"kodu"_s, u"P01"_s}},
             u"kl_TedarikciDurum"_s,
             u"0"_s,
             u"P P01"_s},
        };
        for (const QString &s : suruculer)
            for (const Durum &d : durumlar)
                QTest::addRow("%s/%s", qPrintable(s), d.ad)
                    << s << d.sql << d.degerler << d.kolon << d.ilkDeger << d.kullanici;
    }
    void istemciSorgulari()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, sql);
        QFETCH(QVariantMap, degerler);
        QFETCH(QString, kolon);
        QFETCH(QString, ilkDeger);
        QFETCH(QString, kullanici);
        Baglanti b(*m_tdb, surucu);
        // Takes the identity apart: "P P01" gives the kind P from the first character and the code
        // P01 from position 2 onwards.
        m_tdb->kimlikVer(b.db(), kullanici.front(), kullanici.mid(2));
        QSqlQuery q = calistir(b, sql, degerler);
        QVERIFY2(q.isActive(), qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        QVERIFY2(q.record().indexOf(kolon) >= 0, qPrintable(kolon));
        // Checked for every case, so that an expected value left out in the data still demands
        // something other than null in the first row.
        QVERIFY(!q.isNull(kolon));
        // The test is for null and not for empty, so a case could still ask for an empty text as
        // its expected value.
        if (!ilkDeger.isNull())
            QCOMPARE(q.value(kolon).toString(), ilkDeger);
    }
};

// Supplies a main function with a QCoreApplication and no graphical interface, which is enough for
// loading the SQL drivers. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_OturumVeritabani)
#include "tst_OturumVeritabani.moc"
