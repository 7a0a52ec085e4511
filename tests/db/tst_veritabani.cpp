// The database layer against the reference database, through QPSQL and through QODBC over
// psqlODBC: parameter binding of every type, procedure calls with outputs, column look-up, time-
// outs, transactions, a connection killed on the server, an unreachable server, and the
// application name typed at login. The liveness client talks to a local TCP listener.
#include "db/BaglantiKoptuHatasi.h"
#include "db/IslemKapsami.h"
#include "db/ProsedurCagrisi.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "support/TestDatabase.h"
#include "ui/MesajYanitlayici.h"

#include <ctime>
#include <memory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Records every message; answers every question with yes.
class KayitciYanitlayici : public MesajYanitlayici
{
public:
    QList<QPair<QString, int>> uyarilar;
    void uyari(const QString &metin, int tur) override { uyarilar.append({metin, tur}); }
    bool onay(const QString &) override { return true; }
    int modal(QDialog *) override { return 0; }
};

enum class Yol
{
    Psql,
    Odbc,
    FreeTds,
};

void suruculer()
{
    QTest::addColumn<int>("yol");
    QTest::newRow("QPSQL") << int(Yol::Psql);
    QTest::newRow("QODBC") << int(Yol::Odbc);
}

} // namespace

class tst_Veritabani : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    KayitciYanitlayici m_yanit;
    QString m_ozelRol;
    // Characters a password may hold that end or open values of a connection string.
    const QString m_ozelSifre = u"p;w}d{=x'\\ğ"_s;

    BaglantiAyarlari ayarlar(Yol yol) const
    {
        BaglantiAyarlari a;
        a.lehce = yol == Yol::FreeTds ? SqlDialect::Kind::SqlServer : SqlDialect::Kind::PostgreSql;
        a.surucu =
            yol == Yol::Psql ? BaglantiAyarlari::QtSurucusu::QPSQL : BaglantiAyarlari::QtSurucusu::QODBC;
        a.odbcSurucusu = yol == Yol::FreeTds ? u"FreeTDS"_s : u"PostgreSQL Unicode"_s;
        a.sunucu = m_tdb->host();
        a.port = m_tdb->port();
        a.kullanici = m_tdb->user();
        a.sifre = m_tdb->password();
        a.veritabani = m_tdb->name();
        a.uygulamaEtiketi = u"12345.t2.v1.0.0.7"_s;
        return a;
    }

    std::unique_ptr<Baglanti> ac(Yol yol, const QString &etiket = {})
    {
        auto b = std::make_unique<Baglanti>(u"t_"_s + QUuid::createUuid().toString(QUuid::Id128));
        BaglantiAyarlari a = ayarlar(yol);
        if (!etiket.isEmpty())
            a.uygulamaEtiketi = etiket;
        b->ayarla(a);
        b->ac();
        return b;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A zone different from the server's (Europe/Istanbul), so that a date/time sent without
        // the session zone would land hours away.
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        m_tdb = std::make_unique<TestDatabase>();
        MesajYanitlayici::kur(&m_yanit);
        m_tdb->execAdmin(uR"(
            CREATE TABLE deneme_tur (id serial PRIMARY KEY, metin text, tamsayi integer,
                ondalik double precision, mantiksal boolean, zaman timestamp without time zone);
            -- Rows and outputs: the outputs (toplam, durum) in every row.
            CREATE FUNCTION ap_DenemeSepet(p_kod text, p_adet integer, p_tarih timestamp)
            RETURNS TABLE (sira integer, kod text, tarih timestamp, toplam double precision, durum boolean)
            LANGUAGE plpgsql AS $$
            BEGIN
                RETURN QUERY SELECT g, p_kod, p_tarih, p_adet * 1.5::float8, p_adet > 2
                             FROM generate_series(1, p_adet) AS g;
            END $$;
            -- Outputs only: writes a row and hands back its number.
            CREATE FUNCTION ap_DenemeKaydet(p_metin text)
            RETURNS TABLE (odemeno integer) LANGUAGE plpgsql AS $$
            BEGIN
                RETURN QUERY INSERT INTO deneme_tur (metin) VALUES (p_metin) RETURNING id;
            END $$;
            -- No result at all.
            CREATE FUNCTION ap_DenemeBos(p_metin text) RETURNS void LANGUAGE sql AS $$
                INSERT INTO deneme_tur (metin) VALUES (p_metin) $$;
        )"_s);
        // The client's login owns nothing: it gets the rights of a program statement on the
        // test's own table.
        m_tdb->execAdmin(u"GRANT SELECT, INSERT, UPDATE, DELETE ON deneme_tur TO %1;"
                         u"GRANT USAGE ON SEQUENCE deneme_tur_id_seq TO %1"_s.arg(m_tdb->user()));
        m_ozelRol = u"qiv_ozel_"_s + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QString sifre = m_ozelSifre;
        sifre.replace(u"'"_s, u"''"_s);
        m_tdb->execAdmin(u"CREATE ROLE %1 LOGIN PASSWORD '%2'"_s.arg(m_ozelRol, sifre));
        // Only the roles granted CONNECT reach a test's database.
        m_tdb->execAdmin(u"GRANT CONNECT ON DATABASE \"%1\" TO %2"_s.arg(m_tdb->name(), m_ozelRol));
    }

    void cleanupTestCase()
    {
        MesajYanitlayici::kur(nullptr);
        // Roles belong to the cluster, not to the test's database.
        m_tdb->execAdmin(u"REVOKE CONNECT ON DATABASE \"%1\" FROM %2; DROP ROLE IF EXISTS %2"_s.arg(
            m_tdb->name(), m_ozelRol));
        m_tdb.reset();
    }

    void init() { m_yanit.uyarilar.clear(); }

    void parametreTurleri_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QVariant>("deger");
        const QDateTime zaman(QDate(2024, 2, 29), QTime(13, 45, 7));
        const struct
        {
            const char *ad;
            const char16_t *sutun;
            VeriTuru tur;
            QVariant deger;
        } satirlar[] = {
            {"metin", u"metin", VeriTuru::Metin, u"ĞÜŞİÖÇğüşıöç 'x' \\"_s},
            {"tamsayi", u"tamsayi", VeriTuru::Tamsayi, -2147483647},
            {"ondalik", u"ondalik", VeriTuru::Ondalik, 1234.5678},
            {"mantiksal doğru", u"mantiksal", VeriTuru::Mantiksal, true},
            {"mantiksal yanlış", u"mantiksal", VeriTuru::Mantiksal, false},
            {"tarih saat", u"zaman", VeriTuru::TarihSaat, zaman},
            {"metin null", u"metin", VeriTuru::Metin, QVariant()},
            {"tamsayi null", u"tamsayi", VeriTuru::Tamsayi, QVariant()},
            {"ondalik null", u"ondalik", VeriTuru::Ondalik, QVariant()},
            {"mantiksal null", u"mantiksal", VeriTuru::Mantiksal, QVariant()},
            {"tarih saat null", u"zaman", VeriTuru::TarihSaat, QVariant()},
        };
        for (Yol yol : {Yol::Psql, Yol::Odbc})
            for (const auto &s : satirlar)
                QTest::addRow("%s %s", yol == Yol::Psql ? "QPSQL" : "QODBC", s.ad)
                    << int(yol) << QString::fromUtf16(s.sutun) << int(s.tur) << s.deger;
    }
    void parametreTurleri()
    {
        QFETCH(int, yol);
        QFETCH(QString, sutun);
        QFETCH(int, tur);
        QFETCH(QVariant, deger);
        auto b = ac(Yol(yol));

        // The column name comes from this test's own table above.
        Sorgu ekle(*b, u"INSERT INTO deneme_tur (%1) VALUES (:DEGER) RETURNING id"_s.arg(sutun));
        ekle.bagla(u"deger"_s, VeriTuru(tur), deger);
        ekle.ac();
        QCOMPARE(ekle.satirSayisi(), 1);

        Sorgu oku(*b, u"SELECT %1 AS DEGER, to_char(zaman, 'YYYY-MM-DD HH24:MI:SS') AS DUVAR FROM deneme_tur "
                      u"WHERE id = :ID"_s.arg(sutun));
        oku.bagla(u"ID"_s, ekle.tamsayi(u"id"_s));
        oku.ac();
        QCOMPARE(oku.satirSayisi(), 1);
        if (deger.isNull()) {
            QVERIFY(oku.bosDegerMi(u"deger"_s));
            return;
        }
        switch (VeriTuru(tur)) {
        case VeriTuru::Metin:
            QCOMPARE(oku.metin(u"DEGER"_s), deger.toString());
            break;
        case VeriTuru::Tamsayi:
            QCOMPARE(oku.tamsayi(u"DEGER"_s), deger.toInt());
            break;
        case VeriTuru::Ondalik:
            QCOMPARE(oku.ondalik(u"DEGER"_s), deger.toDouble());
            break;
        case VeriTuru::Mantiksal:
            // A real boolean, not the text "1".
            QCOMPARE(oku.deger(u"DEGER"_s).typeId(), QMetaType::Bool);
            QCOMPARE(oku.mantiksal(u"DEGER"_s), deger.toBool());
            break;
        case VeriTuru::TarihSaat:
            QCOMPARE(oku.tarihSaat(u"DEGER"_s), deger.toDateTime());
            // Stored as the wall-clock time the user saw.
            QCOMPARE(oku.metin(u"DUVAR"_s), deger.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s));
            break;
        }
    }

    // An unset text (a null QString, as the representative code of a customer session) is sent
    // as the empty text, so a filter "col = :X" finds the rows written with ''; a NULL is sent
    // only on purpose. Both for statements and for procedure calls.
    void bosMetin_data() { suruculer(); }
    void bosMetin()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        m_tdb->execAdmin(u"DELETE FROM deneme_tur; INSERT INTO deneme_tur (metin, tamsayi) VALUES ('', 7)"_s);
        Sorgu q(*b, u"SELECT count(*) AS n FROM deneme_tur WHERE metin = :METIN AND tamsayi = 7"_s);
        q.bagla(u"METIN"_s, QString());
        q.ac();
        QCOMPARE(q.tamsayi(u"n"_s), 1);
        Sorgu n(*b, u"SELECT count(*) AS n FROM deneme_tur WHERE metin IS NULL"_s);
        Sorgu yaz(*b, u"INSERT INTO deneme_tur (metin) VALUES (:METIN)"_s);
        yaz.baglaNull(u"METIN"_s, VeriTuru::Metin);
        yaz.calistir();
        n.ac();
        QCOMPARE(n.tamsayi(u"n"_s), 1);

        ProsedurCagrisi sp(*b, u"ap_DenemeKaydet"_s, ZamanAsimi::AnaPencereProseduru);
        sp.girdi(u"@METIN"_s, QString());
        sp.cikti(u"@ODEMENO"_s, VeriTuru::Tamsayi);
        sp.ac();
        Sorgu bos(*b, u"SELECT count(*) AS n FROM deneme_tur WHERE metin = '' AND id = :ID"_s);
        bos.bagla(u"ID"_s, sp.cikis(u"@ODEMENO"_s).toInt());
        bos.ac();
        QCOMPARE(bos.tamsayi(u"n"_s), 1);
    }

    void prosedurler_data() { suruculer(); }
    void prosedurler()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        const QString kod = u"ÇİĞ-01"_s;

        ProsedurCagrisi sp(*b, u"ap_DenemeSepet"_s, ZamanAsimi::AnaPencereProseduru);
        sp.girdi(u"@KOD"_s, kod);
        sp.girdi(u"@ADET"_s, 3);
        sp.girdi(u"@TARIH"_s, VeriTuru::TarihSaat, QVariant());
        sp.cikti(u"@TOPLAM"_s, VeriTuru::Ondalik);
        sp.cikti(u"@DURUM"_s, VeriTuru::Mantiksal);
        sp.ac();
        QCOMPARE(sp.satirSayisi(), 3);
        QCOMPARE(sp.cikis(u"@TOPLAM"_s).toDouble(), 4.5);
        QCOMPARE(sp.cikis(u"DURUM"_s).toBool(), true);
        int beklenenSira = 1;
        for (; !sp.sonMu(); sp.sonraki()) {
            QCOMPARE(sp.tamsayi(u"SIRA"_s), beklenenSira++);
            QCOMPARE(sp.metin(u"KOD"_s), kod);
            QVERIFY(sp.bosDegerMi(u"TARIH"_s));
        }
        QCOMPARE(beklenenSira, 4);

        // Rebuilt with different values: no rows, so the outputs are null.
        sp.parametreleriTemizle();
        sp.girdi(u"@KOD"_s, kod);
        sp.girdi(u"@ADET"_s, 0);
        sp.girdi(u"@TARIH"_s, QDateTime::currentDateTime());
        sp.cikti(u"@TOPLAM"_s, VeriTuru::Ondalik);
        sp.ac();
        QVERIFY(sp.bosMu());
        QVERIFY(sp.cikis(u"@TOPLAM"_s).isNull());
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, sp.cikis(u"@YOK"_s));

        // Outputs only: the row was written and its number comes back.
        ProsedurCagrisi kaydet(*b, u"ap_DenemeKaydet"_s);
        kaydet.girdi(u"@METIN"_s, kod);
        kaydet.cikti(u"@ODEMENO"_s, VeriTuru::Tamsayi);
        kaydet.calistir();
        const int no = kaydet.cikis(u"@ODEMENO"_s).toInt();
        Sorgu var(*b, u"SELECT metin FROM deneme_tur WHERE id = :ID"_s);
        var.bagla(u"ID"_s, no).ac();
        QCOMPARE(var.metin(u"METIN"_s), kod);

        // An output the function does not return is an error, not a silent null.
        ProsedurCagrisi eksik(*b, u"ap_DenemeKaydet"_s);
        eksik.girdi(u"@METIN"_s, kod);
        eksik.cikti(u"@IADENO"_s, VeriTuru::Tamsayi);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, eksik.calistir());

        // The "EXEC" text form of callers.
        Sorgu exec(*b, u"EXEC ap_DenemeSepet :KOD,:ADET,:TARIH"_s);
        exec.bagla(u"KOD"_s, kod).bagla(u"ADET"_s, 2).baglaNull(u"TARIH"_s, VeriTuru::TarihSaat);
        exec.ac();
        QCOMPARE(exec.satirSayisi(), 2);
        const QString isaret = u"boş çağrı "_s + QUuid::createUuid().toString();
        Sorgu bos(*b, u"exec ap_DenemeBos :METIN"_s);
        bos.bagla(u"METIN"_s, isaret).calistir();
        Sorgu say(*b, u"SELECT count(*) AS ADET FROM deneme_tur WHERE metin = :M"_s);
        say.bagla(u"M"_s, isaret).ac();
        QCOMPARE(say.tamsayi(u"ADET"_s), 1);
    }

    void alanlarVeParametreler_data() { suruculer(); }
    void alanlarVeParametreler()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        Sorgu q(*b, u"SELECT g AS stok_kodu, 'x' AS \"MiXeD\" FROM generate_series(1, :N) AS g"_s);
        q.bagla(u"n"_s, 3).ac();
        QCOMPARE(q.tamsayi(u"STOK_KODU"_s), 1);
        QCOMPARE(q.metin(u"mixed"_s), u"x"_s);
        try {
            q.metin(u"STOK_ADI"_s);
            QFAIL("a missing column was read");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sinifAdi(), u"EDatabaseError"_s);
            QVERIFY(!h.baglantiKoptu());
        }
        int n = 0;
        for (q.ilk(); !q.sonMu(); q.sonraki())
            ++n;
        QCOMPARE(n, 3);

        q.bagla(u"N"_s, 0).ac();
        QVERIFY(q.bosMu());
        QVERIFY(q.bosDegerMi(u"STOK_KODU"_s));

        Sorgu eksik(*b, u"SELECT :A, :B"_s);
        eksik.bagla(u"A"_s, 1);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, eksik.ac());
        Sorgu fazla(*b, u"SELECT 1"_s);
        fazla.bagla(u"A"_s, 1);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, fazla.ac());

        // A write that hit nothing is not taken as done.
        Sorgu guncelle(*b, u"UPDATE deneme_tur SET metin = 'x' WHERE id = :ID"_s);
        guncelle.bagla(u"ID"_s, -1);
        QCOMPARE(guncelle.calistir(), 0);
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, guncelle.calistirTekSatir());
        // A failing write throws the server's error.
        Sorgu bozuk(*b, u"INSERT INTO deneme_tur (tamsayi) VALUES (:T)"_s);
        bozuk.bagla(u"T"_s, u"on iki"_s);
        try {
            bozuk.calistir();
            QFAIL("a failed write reported success");
        } catch (const VeritabaniHatasi &h) {
            QVERIFY(!h.baglantiKoptu());
            QVERIFY(!h.mesaj().isEmpty());
        }
    }

    void zamanAsimi_data() { suruculer(); }
    void zamanAsimi()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        try {
            Sorgu(*b, u"SELECT pg_sleep(4)"_s, 1).ac();
            QFAIL("the statement outlived its time-out");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sqlDurumu(), u"57014"_s);
            QVERIFY(!h.baglantiKoptu());
        }
        Sorgu sonra(*b, u"SELECT 1 AS BIR"_s);
        sonra.ac();
        QCOMPARE(sonra.tamsayi(u"BIR"_s), 1);
    }

    void islemler_data() { suruculer(); }
    void islemler()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol));
        const QString isaret = QUuid::createUuid().toString();
        auto ekle = [&](const QString &m) {
            Sorgu(*b, u"INSERT INTO deneme_tur (metin) VALUES (:M)"_s).bagla(u"M"_s, m).calistir();
        };
        auto say = [&](const QString &m) {
            Sorgu q(*b, u"SELECT count(*) AS N FROM deneme_tur WHERE metin = :M"_s);
            q.bagla(u"M"_s, m).ac();
            return q.tamsayi(u"N"_s);
        };
        try {
            IslemKapsami islem(*b);
            ekle(isaret + u"geri"_s);
            throw std::runtime_error("yarıda kaldı");
        } catch (const std::runtime_error &) {
        }
        QCOMPARE(say(isaret + u"geri"_s), 0);
        {
            IslemKapsami islem(*b);
            ekle(isaret + u"onay"_s);
            islem.onayla();
        }
        QCOMPARE(say(isaret + u"onay"_s), 1);
    }

    void kopanBaglanti_data() { suruculer(); }
    void kopanBaglanti()
    {
        QFETCH(int, yol);
        TDataListeModul modul;
        QSignalSpy kapat(&modul, &TDataListeModul::programKapatilsin);
        int duyuru = 0;
        modul.setAppUserKontrol([&] {
            ++duyuru;
            throw std::runtime_error("the liveness service is down");
        });
        BaglantiAyarlari a = ayarlar(Yol(yol));
        a.uygulamaEtiketi = u"kopma_"_s + QUuid::createUuid().toString(QUuid::Id128).left(8);
        modul.SirketBaglan(a);
        Sorgu(modul.dbSirket(), u"SELECT 1"_s).ac();

        m_tdb->execAdmin(
            u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = '%1'"_s.arg(
                a.uygulamaEtiketi));
        // Let the server's notice of the termination arrive.
        QTest::qWait(200);

        // The first statement after the loss and every later one are recognised.
        for (int deneme = 0; deneme < 2; ++deneme) {
            try {
                Sorgu(modul.dbSirket(), u"SELECT 1 WHERE 1 = :BIR"_s).bagla(u"BIR"_s, 1).ac();
                QFAIL("a statement on a dead connection succeeded");
            } catch (const std::exception &h) {
                QVERIFY2(modul.HataKontrol(h), h.what());
                QVERIFY(dynamic_cast<const BaglantiKoptuHatasi *>(&h));
            }
        }
        QVERIFY(modul.BaglantiKontrol());
        QCOMPARE(kapat.count(), 0);
        QVERIFY(m_yanit.uyarilar.isEmpty());
        QCOMPARE(duyuru, 1);
        Sorgu q(modul.dbSirket(), u"SELECT current_setting('application_name') AS AD"_s);
        q.ac();
        QCOMPARE(q.metin(u"AD"_s), a.uygulamaEtiketi);
    }

    void ulasilamayanSunucu_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<bool>("kapaliPort");
        QTest::newRow("QPSQL kapalı port") << int(Yol::Psql) << true;
        QTest::newRow("QODBC kapalı port") << int(Yol::Odbc) << true;
        QTest::newRow("FreeTDS kapalı port") << int(Yol::FreeTds) << true;
        QTest::newRow("QPSQL yanlış şifre") << int(Yol::Psql) << false;
        QTest::newRow("QODBC yanlış şifre") << int(Yol::Odbc) << false;
    }
    void ulasilamayanSunucu()
    {
        QFETCH(int, yol);
        QFETCH(bool, kapaliPort);
        const QString sifre = u"Gizli;Sifre}42"_s;
        BaglantiAyarlari a = ayarlar(Yol(yol));
        a.sifre = sifre;
        if (kapaliPort)
            a.port = TestDatabase::closedPort();

        TDataListeModul modul;
        QSignalSpy kapat(&modul, &TDataListeModul::programKapatilsin);
        QString surucuMetni;
        try {
            modul.SirketBaglan(a);
            QFAIL("connected with wrong settings");
        } catch (const VeritabaniHatasi &h) {
            surucuMetni = h.mesaj();
        }
        QVERIFY(!surucuMetni.isEmpty());

        QVERIFY(!modul.BaglantiKontrol());
        QCOMPARE(kapat.count(), 1);
        QCOMPARE(m_yanit.uyarilar.size(), 1);
        QCOMPARE(m_yanit.uyarilar[0].first, u"Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"_s);
        QCOMPARE(m_yanit.uyarilar[0].second, 1);

        // The ERP connection: its own message, the driver's text right after it.
        QVERIFY(!modul.NetsisBaglan(a));
        QCOMPARE(m_yanit.uyarilar.size(), 2);
        const QString netsis = m_yanit.uyarilar[1].first;
        QCOMPARE(netsis, u"Netsis Server'e bağlanamadı !..."_s + surucuMetni);
        QCOMPARE(m_yanit.uyarilar[1].second, 1);

        for (const QString &metin : {surucuMetni, netsis}) {
            QVERIFY2(!metin.contains(u"Gizli"_s), qPrintable(metin));
            QVERIFY2(!metin.contains(u"PWD="_s, Qt::CaseInsensitive), qPrintable(metin));
        }
    }

    // The code typed at login goes into the application name; whatever it holds, it cannot add
    // keywords to the connection, and the server shows it exactly as typed.
    void uygulamaEtiketi_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<QString>("kod");
        const QString kodlar[] = {u"12345;Database=postgres"_s, u"ab}c;Uid=postgres;Pwd=x"_s, u"x'y\\z} {"_s};
        for (Yol yol : {Yol::Psql, Yol::Odbc})
            for (const QString &k : kodlar)
                QTest::addRow("%s %s", yol == Yol::Psql ? "QPSQL" : "QODBC", qPrintable(k)) << int(yol) << k;
    }
    void uygulamaEtiketi()
    {
        QFETCH(int, yol);
        QFETCH(QString, kod);
        const QString etiket = BaglantiAyarlari::uygulamaEtiketiOlustur(kod, 2, u"1.0.0.7"_s);
        QCOMPARE(etiket, kod + u".t2.v1.0.0.7"_s);
        BaglantiAyarlari a = ayarlar(Yol(yol));
        a.kullanici = m_ozelRol;
        a.sifre = m_ozelSifre;
        a.uygulamaEtiketi = etiket;
        Baglanti b(u"etiket"_s);
        b.ayarla(a);
        b.ac();
        Sorgu q(
            b,
            u"SELECT application_name, datname, usename FROM pg_stat_activity WHERE pid = pg_backend_pid()"_s);
        q.ac();
        QCOMPARE(q.metin(u"APPLICATION_NAME"_s), etiket);
        QCOMPARE(q.metin(u"DATNAME"_s), m_tdb->name());
        QCOMPARE(q.metin(u"USENAME"_s), m_ozelRol);
    }

    // The "Online" filter lists the customers whose client is connected to this database now.
    void onlineFiltresi_data() { suruculer(); }
    void onlineFiltresi()
    {
        QFETCH(int, yol);
        auto b = ac(Yol(yol), u"sorgulayan.t1.v1"_s);
        auto musteri = ac(Yol::Psql, u"12345.t2.v1.0.0.7"_s);
        auto banner = ac(Yol::Psql, u"banner"_s);
        // Customers named like the connections' application names; only the customer's program
        // connection counts, not the banner loader's (no ".t") nor a customer that is offline.
        m_tdb->execAdmin(u"INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('12345', 'Bağlı'), "
                         u"('99999', 'Bağlı değil'), ('banner', 'Banner') ON CONFLICT DO NOTHING"_s);
        // The filter is the customer panel's, which head office sees every customer in.
        m_tdb->kimlikVer(b->veritabani(), u'M', u"MERKEZ"_s);
        QStringList satirlar{u"SELECT CARI_KOD FROM tb_carisabit WHERE 1=1"_s};
        satirlar << b->lehce().onlineCustomerFilter() << u"ORDER BY CARI_KOD"_s;
        Sorgu q(*b, satirlar.join(u'\n'));
        q.bagla(u"DBFILTER"_s, m_tdb->name()).ac();
        QCOMPARE(q.satirSayisi(), 1);
        QCOMPARE(q.metin(u"CARI_KOD"_s), u"12345"_s);
    }

    // A banner loader opens its own connection on its own thread with the banner settings.
    void bannerBaglantisi()
    {
        TDataListeModul modul;
        modul.SirketBaglan(ayarlar(Yol::Odbc));
        const BaglantiAyarlari banner = modul.BannerConnection();
        QString ad;
        QString hata;
        std::unique_ptr<QThread> is(QThread::create([&] {
            try {
                Baglanti b;
                b.ayarla(banner);
                b.ac();
                Sorgu q(b, u"SELECT current_setting('application_name') AS AD"_s);
                q.ac();
                ad = q.metin(u"AD"_s);
            } catch (const std::exception &h) {
                hata = QString::fromUtf8(h.what());
            }
        }));
        is->start();
        QVERIFY(is->wait(20000));
        QCOMPARE(hata, QString());
        QCOMPARE(ad, u"banner"_s);
        QCOMPARE(modul.dbSirket().ayarlar().uygulamaEtiketi, u"12345.t2.v1.0.0.7"_s);
    }

    // Keep-alive: "PNG" while connected; the announcement when not; a closed peer is re-announced.
    void canlilik()
    {
        QTcpServer sunucu;
        QVERIFY(sunucu.listen(QHostAddress::LocalHost, 0));
        QByteArray gelen;
        QList<QTcpSocket *> eslar;
        connect(&sunucu, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = sunucu.nextPendingConnection()) {
                eslar << s;
                connect(s, &QTcpSocket::readyRead, this, [&, s] { gelen += s->readAll(); });
            }
        });

        TDataListeModul modul;
        modul.setCanliPort(sunucu.serverPort());
        QVERIFY(!modul.tmrKontrol().isActive());
        QCOMPARE(modul.tmrKontrol().interval(), 60000);
        int duyuru = 0;
        modul.setAppUserKontrol([&] {
            ++duyuru;
            if (modul.CanliBaglan(u"127.0.0.1"_s, 2000))
                modul.CanliGonder(u"12345.t2.v1.0.0.7"_s);
        });
        modul.tmrKontrol().setInterval(30);
        modul.KontrolBaslat();
        QTRY_VERIFY(gelen.startsWith("12345.t2.v1.0.0.7\r\nPNG\r\nPNG\r\n"));
        QCOMPARE(duyuru, 1);

        // The service drops the client: the next ticks announce again and go on.
        qDeleteAll(eslar);
        eslar.clear();
        gelen.clear();
        QTRY_VERIFY(gelen.startsWith("12345.t2.v1.0.0.7\r\nPNG\r\n"));
        QCOMPARE(duyuru, 2);

        modul.Kapat();
        QVERIFY(!modul.tmrKontrol().isActive());
        QVERIFY(!modul.CanliBagliMi());
        QVERIFY(!modul.dbSirket().acikMi());
        QVERIFY(m_yanit.uyarilar.isEmpty());
        qDeleteAll(eslar);
    }
};

QTEST_GUILESS_MAIN(tst_Veritabani)
#include "tst_veritabani.moc"
