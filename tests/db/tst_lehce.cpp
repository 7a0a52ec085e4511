// What the dialect does to statement texts, how connection-string values are quoted for SQL
// Server (which is not reachable here), and which error texts mean a lost connection or a server
// certificate that could not be verified.
#include "db/BaglantiAyarlari.h"
#include "db/BaglantiHatalari.h"
#include "db/BaglantiKoptuHatasi.h"
#include "db/SqlDialect.h"
#include "db/TDataListeModul.h"

#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Checks pure text work: statements rewritten per dialect, connection strings built from settings,
// and driver messages sorted into kinds. The slots share no members; they build their own dialect,
// settings or module, so they can run alone or in any order. Where a slot has a "_data" partner,
// Qt Test runs that first to fill a table, then calls the slot once per row, which fetches the
// columns by name. In the translation and connection-string tables an empty expected text stands
// for a refusal, which must arrive as a VeritabaniHatasi.
class tst_Lehce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cevirme_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("sqlServer");  // empty: refused
        QTest::addColumn<QString>("postgreSql"); // empty: refused
        // Without arguments the PostgreSQL form still needs its empty parentheses, or the name
        // would be read as a table.
        QTest::newRow("parametresiz")
            << u"EXEC ap_Marka"_s << u"EXEC ap_Marka"_s << u"SELECT * FROM ap_Marka()"_s;
        QTest::newRow("küçük exec") << u"exec ap_GetStokOEM :STOKKODU"_s << u"EXEC ap_GetStokOEM :STOKKODU"_s
                                    << u"SELECT * FROM ap_GetStokOEM(:STOKKODU)"_s;
        // A bare name followed by place-holders also counts as a procedure call, so the SQL Server
        // text gains the EXEC it lacked.
        QTest::newRow("EXEC'siz") << u"ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"_s
                                  << u"EXEC ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"_s
                                  << u"SELECT * FROM ap_AramaSorgulama(:PLAKODU,:BASTARIH,:BITTARIH)"_s;
        // Blanks and line breaks around the arguments are dropped: ":CARIKOD, :TUMU,\n:SEVKTIPI "
        // becomes ":CARIKOD,:TUMU,:SEVKTIPI" in both dialects.
        QTest::newRow("satır kırılan, sonda boşluk")
            << u"EXEC ap_SiparisKaydetDepo :CARIKOD, :TUMU,\n:SEVKTIPI "_s
            << u"EXEC ap_SiparisKaydetDepo :CARIKOD,:TUMU,:SEVKTIPI"_s
            << u"SELECT * FROM ap_SiparisKaydetDepo(:CARIKOD,:TUMU,:SEVKTIPI)"_s;
        QTest::newRow("şemalı") << u"EXEC dbo.ap_X :A"_s << u"EXEC dbo.ap_X :A"_s
                                << u"SELECT * FROM dbo.ap_X(:A)"_s;
        // EXEC inside a string literal does not make a statement a call; the text has to come back
        // unchanged.
        QTest::newRow("düz deyim") << u"SELECT 'EXEC ap_X' FROM TB_AYARLAR WHERE A=:A"_s
                                   << u"SELECT 'EXEC ap_X' FROM TB_AYARLAR WHERE A=:A"_s
                                   << u"SELECT 'EXEC ap_X' FROM TB_AYARLAR WHERE A=:A"_s;
        // Anything after the name that is not an argument list is refused in both dialects. Passed
        // on, the second statement would run along with the call.
        QTest::newRow("ada eklenmiş deyim")
            << u"EXEC ap_Liste; DROP TABLE TB_SEPET -- :METIN"_s << QString() << QString();
        // Arguments must be place-holders. A literal such as 1 is refused even where the server
        // itself would accept it.
        QTest::newRow("değişmez argüman") << u"EXEC ap_X :A, 1"_s << QString() << QString();
        QTest::newRow("eksik argüman") << u"EXEC ap_X :A,"_s << QString() << QString();
    }
    void cevirme()
    {
        QFETCH(QString, metin);
        QFETCH(QString, sqlServer);
        QFETCH(QString, postgreSql);
        // Both expectations of a row are checked in one run, so a text accepted by one dialect and
        // refused by the other would show up here.
        const std::pair<SqlDialect::Kind, QString> beklenen[] = {{SqlDialect::Kind::SqlServer, sqlServer},
                                                                 {SqlDialect::Kind::PostgreSql, postgreSql}};
        for (const auto &[tur, sonuc] : beklenen) {
            const SqlDialect lehce(tur);
            if (sonuc.isEmpty())
                QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, lehce.translate(metin));
            else
                QCOMPARE(lehce.translate(metin), sonuc);
        }
    }

    // The place-holders of a text, and the same text as libpq runs it: "$k" by the place of the
    // name, nothing inside quotes, "::" a cast.
    void yerTutucular_data()
    {
        QTest::addColumn<int>("lehce");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<QString>("numarali");
        // The dialect travels through the table as an int and is cast back to a Kind in the slot.
        const int ss = int(SqlDialect::Kind::SqlServer);
        const int pg = int(SqlDialect::Kind::PostgreSql);
        // In SQL Server brackets quote a name, so ":b" inside [a:b] is no place-holder. The null
        // last column means that numbering is not checked for this row.
        QTest::newRow("köşeli parantez")
            << ss << u"SELECT [a:b], :Kod"_s << QStringList{u"Kod"_s} << QString();
        // Numbers follow first appearance: Kod gets $1, ADET_2 gets $2, and the second :Kod reuses
        // $1, so each name is listed once. The doubled quote in 'it''s :A' does not end the
        // literal, which keeps :A out of the list.
        QTest::newRow("tırnaklar ve dönüşüm")
            << pg
            << u"SELECT ':NO', 'it''s :A', \"x:Y\", `z:W`, a::int, :Kod::text, :ADET_2 FROM t WHERE k=:Kod"_s
            << QStringList{u"Kod"_s, u"ADET_2"_s}
            << u"SELECT ':NO', 'it''s :A', \"x:Y\", `z:W`, a::int, $1::text, $2 FROM t WHERE k=$1"_s;
        // A name is read to its full length: :B1 is a third name with $3, not :B followed by a 1.
        // The repeated :A stays $1.
        QTest::newRow("bitişik") << pg << u"SELECT :A||:B,:A,:B1"_s << QStringList{u"A"_s, u"B"_s, u"B1"_s}
                                 << u"SELECT $1||$2,$1,$3"_s;
        QTest::newRow("yer tutucusuz")
            << pg << u"SELECT ':A', 1::int"_s << QStringList() << u"SELECT ':A', 1::int"_s;
    }
    void yerTutucular()
    {
        QFETCH(int, lehce);
        QFETCH(QString, metin);
        QFETCH(QStringList, adlar);
        QFETCH(QString, numarali);
        // Braces matter here: with parentheses this line would declare a function taking a Kind
        // named lehce.
        const SqlDialect d{SqlDialect::Kind(lehce)};
        QCOMPARE(d.placeholders(metin), adlar);
        // isNull, not isEmpty: only a row that gave QString() skips the numbering.
        if (!numarali.isNull())
            QCOMPARE(d.numberedPlaceholders(metin), numarali);
    }

    // Outputs become local variables that are declared, passed with OUTPUT and read back by a
    // final SELECT, whose columns carry the names without "@". Inputs turn into place-holders
    // instead and need no declaration.
    void sqlServerCiktiParametreleri()
    {
        const SqlDialect ss(SqlDialect::Kind::SqlServer);
        // In each entry the bool marks an output and the last number is a text's length: 20 gives
        // nvarchar(20), while the int output leaves it at 0.
        const QString metin =
            ss.procedureCall(u"ap_OdemeIstekKaydet"_s, {{u"@CARIKOD"_s, VeriTuru::Metin, false, 0},
                                                        {u"@ODEMENO"_s, VeriTuru::Tamsayi, true, 0},
                                                        {u"@NOT"_s, VeriTuru::Metin, true, 20}});
        QCOMPARE(metin, u"SET NOCOUNT ON;\nDECLARE @ODEMENO int, @NOT nvarchar(20);\n"
                        u"EXEC ap_OdemeIstekKaydet :CARIKOD,@ODEMENO OUTPUT,@NOT OUTPUT;\n"
                        u"SELECT @ODEMENO AS ODEMENO,@NOT AS NOT"_s);
        // Procedure and parameter names are written into the statement itself and cannot be bound
        // as values, so one holding ';' or a blank has to be refused.
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi,
                                 ss.procedureCall(u"ap_X;DROP"_s, {{u"@A"_s, VeriTuru::Metin, false, 0}}));
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi,
                                 ss.procedureCall(u"ap_X"_s, {{u"@A B"_s, VeriTuru::Metin, false, 0}}));
    }

    // Values that would end a keyword are quoted (SQL Server drivers) or refused (what psqlODBC
    // takes literally).
    void baglantiMetni_data()
    {
        QTest::addColumn<QString>("odbcSurucusu");
        QTest::addColumn<int>("lehce");
        QTest::addColumn<QString>("veritabani");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<int>("tls");
        // Compared with the end of the built string, so a row need not spell out what comes before
        // it.
        QTest::addColumn<QString>("icerir"); // empty: refused
        using K = BaglantiAyarlari::TlsKipi;
        // An installation without a transport choice connects as it did before there was one.
        QTest::newRow("SQL Server şifre ve etiket")
            << u"ODBC Driver 18 for SQL Server"_s << int(SqlDialect::Kind::SqlServer) << u"SIRKET"_s
            << u"12;Server=x}.t1.v1"_s << int(K::Varsayilan)
            << u"Server=db\\B2B,1433;Database={SIRKET};UID={sa};PWD={p}}w;x};"
               u"APP={12;Server=x}}.t1.v1};"_s;
        // Here the port has a keyword of its own, where the row above joins it to the server with
        // a comma. The ';' in the database name stays harmless inside the braces.
        QTest::newRow("FreeTDS") << u"FreeTDS"_s << int(SqlDialect::Kind::SqlServer) << u"A;B"_s
                                 << u"banner"_s << int(K::Varsayilan)
                                 << u"Server=db\\B2B;Port=1433;TDS_Version=7.4;ClientCharset=UTF-8;"
                                    u"Database={A;B};UID={sa};PWD={p}}w;x};APP={banner};"_s;
        // Microsoft's driver is not installed here: its keywords as its documentation gives them.
        QTest::newRow("ODBC Driver 18 doğrula")
            << u"ODBC Driver 18 for SQL Server"_s << int(SqlDialect::Kind::SqlServer) << u"SIRKET"_s << u"t"_s
            << int(K::Dogrula) << u"APP={t};Encrypt=yes;TrustServerCertificate=no;"_s;
        // With TLS off, Encrypt=no closes the string and no TrustServerCertificate follows it.
        QTest::newRow("ODBC Driver 18 kapalı")
            << u"ODBC Driver 18 for SQL Server"_s << int(SqlDialect::Kind::SqlServer) << u"SIRKET"_s << u"t"_s
            << int(K::Kapali) << u"APP={t};Encrypt=no;"_s;
        // Written as it stands, this name would end at "a" and start a Uid keyword with the value
        // x.
        QTest::newRow("psqlODBC veritabanında ;")
            << u"PostgreSQL Unicode"_s << int(SqlDialect::Kind::PostgreSql) << u"a;Uid=x"_s << u"t"_s
            << int(K::Varsayilan) << QString();
    }
    void baglantiMetni()
    {
        QFETCH(QString, odbcSurucusu);
        QFETCH(int, lehce);
        QFETCH(QString, veritabani);
        QFETCH(QString, etiket);
        QFETCH(int, tls);
        QFETCH(QString, icerir);
        BaglantiAyarlari a;
        a.tls = BaglantiAyarlari::TlsKipi(tls);
        a.lehce = SqlDialect::Kind(lehce);
        a.odbcSurucusu = odbcSurucusu;
        a.sunucu = u"db\\B2B"_s;
        a.port = 1433;
        a.kullanici = u"sa"_s;
        // Holds both characters that matter: '}' is doubled and ';' stays as it is within the
        // braces, giving {p}}w;x}.
        a.sifre = u"p}w;x"_s;
        a.veritabani = veritabani;
        a.uygulamaEtiketi = etiket;
        // Caught by hand because the refusal's message is examined too.
        if (icerir.isEmpty()) {
            try {
                a.odbcBaglantiMetni();
                QFAIL("accepted");
            } catch (const VeritabaniHatasi &h) {
                // The message must not repeat the refused value.
                QVERIFY(!h.mesaj().contains(veritabani));
            }
            return;
        }
        QVERIFY2(a.odbcBaglantiMetni().endsWith(icerir), qPrintable(a.odbcBaglantiMetni()));
    }

    // QPSQL turns ';' into a blank: a CA path holding one would reach libpq as another path.
    void qpsqlSecenekleri()
    {
        BaglantiAyarlari a;
        a.tls = BaglantiAyarlari::TlsKipi::Dogrula;
        // The part after ';' is itself a libpq setting, one that turns TLS off.
        a.tlsKokSertifikasi = u"/kurulum/a;sslmode=disable"_s;
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, a.qpsqlSecenekleri());
    }

    // The certificate failures the login tells apart from every other refused connection: the
    // texts of libpq and of Microsoft's driver that cannot be produced here, and look-alikes that
    // are not about the certificate.
    void sertifikaHatasi_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("ad tutmuyor")
            << u"connection to server at \"db\" (10.0.0.5), port 5432 failed: server certificate for "
               u"\"localhost\" (and 1 other name) does not match host name \"db\""_s
            << true;
        // Counts as a certificate failure although no certificate was seen: TLS was required and
        // the server offered none.
        QTest::newRow("sunucuda TLS yok")
            << u"connection to server at \"db\", port 5432 failed: server does not support SSL, but SSL was required"_s
            << true;
        QTest::newRow("ODBC Driver 18") << u"[Microsoft][ODBC Driver 18 for SQL Server]SSL Provider: "
                                           u"[error:0A000086:SSL routines::certificate "
                                           u"verify failed:unable to get local issuer certificate]"_s
                                        << true;
        // The server turned away an unencrypted client here, so no certificate was ever checked.
        QTest::newRow("TLS'siz bağlantı reddi") << u"FATAL:  pg_hba.conf rejects connection for host "
                                                   u"\"127.0.0.1\", user \"qiv\", database \"x\", "
                                                   u"no encryption"_s
                                                << false;
        // Mentions SSL, yet the connection merely broke off; the word alone must not decide.
        QTest::newRow("el sıkışmada kopma")
            << u"connection to server at \"db\", port 5432 failed: SSL SYSCALL error: EOF detected"_s
            << false;
        QTest::newRow("şifre") << u"FATAL:  password authentication failed for user \"qiv\""_s << false;
    }
    void sertifikaHatasi()
    {
        QFETCH(QString, metin);
        QFETCH(bool, beklenen);
        QCOMPARE(sertifikaDogrulanamadi(metin), beklenen);
    }

    void hataKontrol_data()
    {
        QTest::addColumn<QString>("metin");
        // Chooses the exception class the slot builds, not the expected answer.
        QTest::addColumn<bool>("koptu");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("DBNETLIB") << u"[DBNETLIB][ConnectionWrite (send()).]General network error."_s << false
                                  << true;
        QTest::newRow("10054") << u"Socket Error # 10054 Connection reset by peer."_s << false << true;
        QTest::newRow("ADO parametre")
            << u"Parametre nesnesi hatalı tanımlanmış. Tutarsız bilgi."_s << false << true;
        // The known phrase is found within a longer text, here behind a component's name.
        QTest::newRow("kapalı veri kümesi")
            << u"qryListe: cannot perform this operation on a closed dataset"_s << false << true;
        // Matching is case-sensitive: the same number is recognised two rows up with "Socket
        // Error".
        QTest::newRow("büyük-küçük harf tutmuyor") << u"socket error # 10054"_s << false << false;
        QTest::newRow("sunucu kapattı") << u"server closed the connection unexpectedly"_s << false << true;
        QTest::newRow("söz dizimi") << u"ERROR:  syntax error at or near \"FORM\""_s << false << false;
        // The text gives no clue, so recognition has to rest on the exception's type.
        QTest::newRow("sürücünün kopma bildirimi") << u"FATAL: ???"_s << true << true;
    }
    void hataKontrol()
    {
        QFETCH(QString, metin);
        QFETCH(bool, koptu);
        QFETCH(bool, beklenen);
        const TDataListeModul modul;
        if (koptu) {
            // 57P01 is the SQLSTATE PostgreSQL sends when an administrator ends the session.
            QCOMPARE(modul.HataKontrol(BaglantiKoptuHatasi(metin, u"57P01"_s, {})), beklenen);
            return;
        }
        QCOMPARE(modul.HataKontrol(VeritabaniHatasi(metin)), beklenen);
        // The same text in a plain standard exception must get the same answer. toStdString
        // encodes as UTF-8, so the Turkish letters of the ADO row reach what() in that form.
        QCOMPARE(modul.HataKontrol(std::runtime_error(metin.toStdString())), beklenen);
    }
};

QTEST_GUILESS_MAIN(tst_Lehce)
#include "tst_lehce.moc"
