// The base editing window over a real table of the reference database, through both drivers:
// the buttons follow the edited query's state, and every change reaches the table (or fails
// loudly and keeps what was typed); a lost connection goes on to the reconnect. The table stands
// for a head-office definitions table (like the search robot's word pairs): the client's login
// may read and write it, its row security admits head office only, and the window works as head
// office.
#include "db/Baglanti.h"
#include "db/BaglantiKoptuHatasi.h"
#include "shared/KayitHatasi.h"
#include "shared/TBaseForm.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/Mesajlar.h"
#include "ui/TQivPanel.h"

#include <memory>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Made by the superuser in the test's database; %1 is the client's login.
const QString kTablo = uR"SQL(
DROP TABLE IF EXISTS tb_deneme;
CREATE TABLE tb_deneme (inckeyno serial PRIMARY KEY, d_kelime varchar(50) NOT NULL, y_kelime varchar(200));
INSERT INTO tb_deneme (d_kelime, y_kelime) VALUES ('FREN','FERN'), ('O''REILLY','OREILY'), ('BALATA','BALADA');
GRANT SELECT, INSERT, UPDATE, DELETE ON tb_deneme TO "%1";
GRANT USAGE ON SEQUENCE tb_deneme_inckeyno_seq TO "%1";
ALTER TABLE tb_deneme ENABLE ROW LEVEL SECURITY;
CREATE POLICY merkez ON tb_deneme USING ((SELECT qiv_guvenlik.merkez())) WITH CHECK ((SELECT qiv_guvenlik.merkez()));
)SQL"_s;

using Tuslar = TBaseForm::Tuslar;
const Tuslar hicbiri{};
const Tuslar gezinirken{true, true, false, false};
const Tuslar duzenlerken{false, false, true, true};

Tuslar tuslar(const TBaseForm &f)
{
    return {f.btnEkle->isEnabled(), f.btnSIL->isEnabled(), f.btnKAYDET->isEnabled(),
            f.btnVAZGEC->isEnabled()};
}

} // namespace

namespace QTest {
template <> char *toString(const Tuslar &t)
{
    return qstrdup(qPrintable(
        u"ekle=%1 sil=%2 kaydet=%3 vazgec=%4"_s.arg(t.ekle).arg(t.sil).arg(t.kaydet).arg(t.vazgec)));
}
} // namespace QTest

class tst_BaseForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    // The program's connections, named as the rows of the tests.
    std::unique_ptr<Baglanti> m_psql;
    std::unique_ptr<Baglanti> m_odbc;

    Baglanti *baglantisi(const QString &ad) { return ad == u"QODBC"_s ? m_odbc.get() : m_psql.get(); }

    QString tekDeger(const QString &baglanti, const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(baglanti));
        if (!q.exec(sql) || !q.next())
            return u"<yok>"_s;
        return q.value(0).toString();
    }

    void kaynakKur(TBaseForm &f, const QString &baglanti)
    {
        f.qryKayit->setBaglanti(baglantisi(baglanti));
        f.qryKayit->setSql(u"select * from tb_deneme where d_kelime like :d_kelime order by inckeyno"_s);
        f.qryKayit->setParametre(u"d_kelime"_s, u"%"_s);
        f.qryKayit->setTablo(u"tb_deneme"_s, u"inckeyno"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        for (auto [b, odbc] : {std::pair{&m_psql, false}, std::pair{&m_odbc, true}}) {
            *b = std::make_unique<Baglanti>(odbc ? u"QODBC"_s : u"QPSQL"_s);
            (*b)->ayarla(TestBaglantiAyarlari(*m_tdb, odbc));
            (*b)->ac();
            TestOturumuAc(*m_tdb, **b, u'M', u"MERKEZ"_s);
        }
    }

    void init() { m_tdb->execAdmin(kTablo.arg(m_tdb->user())); }

    void cleanupTestCase()
    {
        m_psql.reset();
        m_odbc.reset();
        m_tdb.reset();
    }

    void gorunum()
    {
        TBaseForm f;
        QCOMPARE(f.windowTitle(), u"BaseForm"_s);
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(f.pnlTuslar->width(), 64);
        QCOMPARE(f.pnlTuslar->renk(), QColor(0x73, 0x73, 0x73));
        QCOMPARE(f.pnlTuslar->baslik(), u"İşlemler"_s);
        f.show();
        QStringList sira;
        int y = -1;
        for (QPushButton *t : {f.btnVAZGEC, f.btnKAYDET, f.btnSIL, f.btnEkle}) {
            QCOMPARE(t->size(), QSize(62, 60));
            QVERIFY(t->isFlat());
            QVERIFY(t->y() > y);
            QCOMPARE(t->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::white));
            QVERIFY2(t->fontMetrics().horizontalAdvance(t->text()) <= t->width(), qPrintable(t->text()));
            y = t->y();
            sira << t->text();
        }
        QCOMPARE(sira, (QStringList{u"Vazgeç"_s, u"Kaydet"_s, u"Kayıt Sil"_s, u"Kayıt Ekle"_s}));
    }

    void durumlarVeTuslar_data()
    {
        QTest::addColumn<QString>("baglanti");
        QTest::newRow("QPSQL") << u"QPSQL"_s;
        QTest::newRow("QODBC") << u"QODBC"_s;
    }
    void durumlarVeTuslar()
    {
        QFETCH(QString, baglanti);
        TBaseForm f;
        auto *edtYanlis = new QLineEdit(f.pnlBase);
        f.alanBagla(edtYanlis, u"y_kelime"_s);
        kaynakKur(f, baglanti);
        TKayitKaynagi *q = f.qryKayit;
        f.show();
        QCOMPARE(tuslar(f), hicbiri);

        q->ac();
        QCOMPARE(q->kayitSayisi(), 3);
        QCOMPARE(tuslar(f), gezinirken);
        QCOMPARE(edtYanlis->text(), u"FERN"_s);

        // Typing into a bound editor starts editing; "Vazgeç" brings the stored value back.
        QTest::keyClicks(edtYanlis, u"X"_s);
        QCOMPARE(q->durum(), KayitDurumu::Duzenleme);
        QCOMPARE(tuslar(f), duzenlerken);
        f.btnVAZGEC->click();
        QCOMPARE(tuslar(f), gezinirken);
        QCOMPARE(edtYanlis->text(), u"FERN"_s);

        QTest::keyClicks(edtYanlis, u"Z"_s);
        f.btnKAYDET->click();
        QCOMPARE(tuslar(f), gezinirken);
        QCOMPARE(tekDeger(baglanti, u"select y_kelime from tb_deneme where d_kelime='FREN'"_s), u"FERNZ"_s);

        f.btnEkle->click();
        QCOMPARE(q->durum(), KayitDurumu::Ekleme);
        QCOMPARE(tuslar(f), duzenlerken);
        QVERIFY(edtYanlis->text().isEmpty());
        q->setDeger(u"d_kelime"_s, u"DISK"_s);
        QTest::keyClicks(edtYanlis, u"DIZK"_s);
        f.btnKAYDET->click();
        QCOMPARE(tuslar(f), gezinirken);
        QCOMPARE(q->kayitSayisi(), 4);
        // The window stands on the new record, with the key the server gave it.
        QCOMPARE(q->deger(u"d_kelime"_s).toString(), u"DISK"_s);
        QCOMPARE(q->deger(u"inckeyno"_s).toString(),
                 tekDeger(baglanti, u"select inckeyno from tb_deneme where d_kelime='DISK'"_s));
        QCOMPARE(edtYanlis->text(), u"DIZK"_s);

        f.btnSIL->click();
        QCOMPARE(q->kayitSayisi(), 3);
        QCOMPARE(tekDeger(baglanti, u"select count(*) from tb_deneme where d_kelime='DISK'"_s), u"0"_s);
        QCOMPARE(tuslar(f), gezinirken);

        // Values are bound, never spliced: a quote is just a letter.
        q->setSql(u"select * from tb_deneme where d_kelime = :d_kelime"_s);
        q->setParametre(u"d_kelime"_s, u"O'REILLY"_s);
        q->ac();
        QCOMPARE(q->kayitSayisi(), 1);
        q->setParametre(u"d_kelime"_s, u"x' or '1'='1"_s);
        q->ac();
        QCOMPARE(q->kayitSayisi(), 0);
        QCOMPARE(tuslar(f), gezinirken);
        QVERIFY(edtYanlis->text().isEmpty());
        // On an empty result "Kayıt Sil" does nothing; typing starts a new record.
        f.btnSIL->click();
        QTest::keyClicks(edtYanlis, u"A"_s);
        QCOMPARE(q->durum(), KayitDurumu::Ekleme);

        q->kapat();
        QCOMPARE(tuslar(f), hicbiri);
        QVERIFY(edtYanlis->text().isEmpty());
    }

    // The derived window's checks can cancel a post or a delete; the delete question goes
    // through OnaySor.
    void denetimlerIptalEder()
    {
        KayitliYanitlayici yanitlayici;
        yanitlayici.yanitlar = {false, true};
        TBaseForm f;
        kaynakKur(f, u"QPSQL"_s);
        TKayitKaynagi *q = f.qryKayit;
        q->kaydetmedenOnce = [q] { return !q->deger(u"y_kelime"_s).toString().isEmpty(); };
        q->silmedenOnce = [] { return OnaySor(u"Kayıt Silinecek eminmisiniz"_s); };
        q->ac();

        f.btnEkle->click();
        q->setDeger(u"d_kelime"_s, u"DISK"_s);
        f.btnKAYDET->click();
        QCOMPARE(q->durum(), KayitDurumu::Ekleme);
        QCOMPARE(tekDeger(u"QPSQL"_s, u"select count(*) from tb_deneme"_s), u"3"_s);
        f.btnVAZGEC->click();

        f.btnSIL->click();
        QCOMPARE(tekDeger(u"QPSQL"_s, u"select count(*) from tb_deneme"_s), u"3"_s);
        f.btnSIL->click();
        QCOMPARE(tekDeger(u"QPSQL"_s, u"select count(*) from tb_deneme where d_kelime='FREN'"_s), u"0"_s);
        QCOMPARE(yanitlayici.sorular, QStringList(2, u"Kayıt Silinecek eminmisiniz"_s));
    }

    void hatalarYazilaniKorur_data() { durumlarVeTuslar_data(); }
    void hatalarYazilaniKorur()
    {
        QFETCH(QString, baglanti);
        TBaseForm f;
        kaynakKur(f, baglanti);
        TKayitKaynagi *q = f.qryKayit;
        q->ac();

        // The row was deleted by another user while it was being edited: not a silent success.
        q->setDeger(u"y_kelime"_s, u"FRENN"_s);
        m_tdb->execAdmin(u"DELETE FROM tb_deneme WHERE d_kelime='FREN'"_s);
        QVERIFY_THROWS_EXCEPTION(KayitHatasi, q->kaydet());
        QCOMPARE(q->durum(), KayitDurumu::Duzenleme);
        QCOMPARE(q->deger(u"y_kelime"_s).toString(), u"FRENN"_s);
        QCOMPARE(tuslar(f), duzenlerken);
        q->vazgec();

        // The server refuses the insert (d_kelime is required): the typed value stays.
        q->ekle();
        q->setDeger(u"y_kelime"_s, u"ABC"_s);
        try {
            q->kaydet();
            QFAIL("the insert should have failed");
        } catch (const KayitHatasi &e) {
            QVERIFY2(e.mesaj().contains(u"d_kelime"_s, Qt::CaseInsensitive), qPrintable(e.mesaj()));
        }
        QCOMPARE(q->durum(), KayitDurumu::Ekleme);
        QCOMPARE(q->deger(u"y_kelime"_s).toString(), u"ABC"_s);
        q->vazgec();

        QVERIFY_THROWS_EXCEPTION(KayitHatasi, q->deger(u"olmayan_alan"_s));
        QVERIFY_THROWS_EXCEPTION(KayitHatasi, q->setTablo(u"tb_deneme; drop table x"_s, u"inckeyno"_s));
        q->setSql(u"select * from olmayan_tablo"_s);
        QVERIFY_THROWS_EXCEPTION(KayitHatasi, q->ac());
    }

    // A lost connection is none of the source's own errors: it goes on to the silent reconnect
    // as from any other statement, and what was typed stays for the post after it.
    void kopanBaglanti_data() { durumlarVeTuslar_data(); }
    void kopanBaglanti()
    {
        QFETCH(QString, baglanti);
        const QString etiket = u"kayit_kopma_"_s + baglanti.toLower();
        Baglanti b(u"kopma_"_s + baglanti);
        b.ayarla(TestBaglantiAyarlari(*m_tdb, baglanti == u"QODBC"_s, etiket));
        b.ac();
        TestOturumuAc(*m_tdb, b, u'M', u"MERKEZ"_s);
        TBaseForm f;
        kaynakKur(f, baglanti);
        f.qryKayit->setBaglanti(&b);
        TKayitKaynagi *q = f.qryKayit;
        q->ac();
        q->setDeger(u"y_kelime"_s, u"FRENK"_s);

        m_tdb->execAdmin(
            u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = '%1'"_s.arg(
                etiket));
        // Let the server's notice of the termination arrive.
        QTest::qWait(200);
        QVERIFY_THROWS_EXCEPTION(BaglantiKoptuHatasi, q->kaydet());
        QCOMPARE(q->durum(), KayitDurumu::Duzenleme);
        QCOMPARE(q->deger(u"y_kelime"_s).toString(), u"FRENK"_s);

        b.ac();
        q->kaydet();
        QCOMPARE(tekDeger(baglanti, u"select y_kelime from tb_deneme where d_kelime='FREN'"_s), u"FRENK"_s);
    }

    void enterSonrakiDenetimeGecer()
    {
        TBaseForm f;
        auto *duzen = new QVBoxLayout(f.pnlBase);
        auto *birinci = new QLineEdit(f.pnlBase);
        auto *ikinci = new QLineEdit(f.pnlBase);
        auto *tus = new QPushButton(u"Ara"_s, f.pnlBase);
        int basildi = 0;
        connect(tus, &QPushButton::clicked, [&] { ++basildi; });
        duzen->addWidget(birinci);
        duzen->addWidget(ikinci);
        duzen->addWidget(tus);
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        birinci->setFocus();
        QTest::keyClick(birinci, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ikinci);
        QTest::keyClick(ikinci, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), tus);
        // A focused button is pressed, and the window does not close as a dialog would.
        QTest::keyClick(tus, Qt::Key_Return);
        QCOMPARE(basildi, 1);
        QVERIFY(f.isVisible());
    }
};

QTEST_MAIN(tst_BaseForm)
#include "tst_baseform.moc"
