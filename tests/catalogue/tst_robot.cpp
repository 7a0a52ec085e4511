// The keyword robot "Robot Kelime Kayıtları" over the reference database, as head office uses
// it: words are stored in capitals without Turkish letters, a typed existing word opens its
// record, an empty "Yanlış Kelimeler" saves nothing, a delete asks first, and what is saved
// changes what the next search finds. The dictionary is head office's alone.
#include "catalogue/TfrmRobot.h"
#include "db/Baglanti.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Made by the superuser: a dictionary of three words and a product the made-up word ZARFLUK
// names, which only the dictionary leads a misspelling to.
const QString kFikstur = uR"SQL(
DELETE FROM tb_robot;
INSERT INTO tb_robot (d_kelime, y_kelime) VALUES ('FREN', 'FERN'), ('KAYIS', 'KAYIZ'), ('BALATA', 'BALADA');
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif)
VALUES ('RBT-0001', 'ZARFLUK MİLİ', 'RBTMARKA', 'RBT', 100, 0, 20, true) ON CONFLICT DO NOTHING;
)SQL"_s;

// Types a text key by key, Turkish letters included (QTest::keyClicks takes Latin-1 only).
void yaz(QWidget *w, const QString &metin)
{
    for (const QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class tst_Robot : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<Baglanti> m_merkez;

    QString tekDeger(const QString &sql) const { return m_tdb->adminDeger(sql).toString(); }

    // The product codes head office's search finds for the text.
    QStringList aramaBulur(const QString &metin) const
    {
        QSqlQuery q(m_merkez->veritabani());
        q.prepare(
            u"SELECT stok_kodu FROM ap_liste(:METIN,'',:CARIKOD,'','','','','','','','',false,false,true)"_s);
        q.bindValue(u":METIN"_s, metin);
        q.bindValue(u":CARIKOD"_s, u"B0001"_s);
        if (!q.exec())
            qFatal("ap_liste: %s", qPrintable(q.lastError().text()));
        QStringList kodlar;
        while (q.next())
            kodlar << q.value(0).toString();
        return kodlar;
    }

    // The window on screen and active, so that leaving a box is a real change of focus.
    static void goster(TfrmRobot &f)
    {
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }

    // Types the correct word and leaves the box with Enter, as a user does.
    static void dogruYaz(TfrmRobot &f, const QString &kelime)
    {
        f.edtDogru->setFocus();
        f.edtDogru->clear();
        yaz(f.edtDogru, kelime);
        QTest::keyClick(f.edtDogru, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_merkez = std::make_unique<Baglanti>(u"QPSQL"_s);
        m_merkez->ayarla(TestBaglantiAyarlari(*m_tdb, false));
        m_merkez->ac();
        TestOturumuAc(*m_tdb, *m_merkez, u'M', u"MERKEZ"_s);
    }

    void init() { m_tdb->execAdmin(kFikstur); }

    void cleanupTestCase()
    {
        m_merkez.reset();
        m_tdb.reset();
    }

    void harfler_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("capitals") << u"İĞŞıÇÖÜ"_s << u"IGSICOU"_s;
        QTest::newRow("each occurrence") << u"ŞİŞ, ŞİŞE"_s << u"SIS, SISE"_s;
        QTest::newRow("other small letters stay") << u"şğçöüi"_s << u"şğçöüi"_s;
        QTest::newRow("dotless i") << u"ığdır"_s << u"IğdIr"_s;
        QTest::newRow("plain") << u"FREN-1;BALATA"_s << u"FREN-1;BALATA"_s;
    }
    void harfler()
    {
        QFETCH(QString, metin);
        QFETCH(QString, saklanan);
        QCOMPARE(TfrmRobot::RobotKelimesi(metin), saklanan);
    }

    void kutularBuyukYazar()
    {
        TfrmRobot f(*m_merkez);
        goster(f);
        for (QLineEdit *e : {f.edtDogru, f.edtYanlis}) {
            e->setFocus();
            yaz(e, u"şiş ığ"_s);
            QCOMPARE(e->text(), u"ŞİŞ IĞ"_s);
        }
    }

    // Typing a word and its wrong spellings: a new word is added, an existing one (also typed
    // with the Turkish letters it was stored without) is opened and changed, never doubled.
    void kaydet_data()
    {
        QTest::addColumn<QString>("dogru");
        QTest::addColumn<QString>("gosterilen"); // "Yanlış Kelimeler" after leaving the word
        QTest::addColumn<QString>("yanlis");     // typed after it
        QTest::addColumn<QString>("d_kelime");
        QTest::addColumn<QString>("y_kelime");
        QTest::addColumn<int>("kayitlar");
        QTest::newRow("new word") << u"şişe"_s << QString() << u"sise, şışe"_s << u"SISE"_s << u"SISE, SISE"_s
                                  << 4;
        QTest::newRow("existing word")
            << u"fren"_s << u"FERN"_s << u", FİREN"_s << u"FREN"_s << u"FERN, FIREN"_s << 3;
        QTest::newRow("existing word typed with Ş")
            << u"kayış"_s << u"KAYIZ"_s << u" KAYŞ"_s << u"KAYIS"_s << u"KAYIZ KAYS"_s << 3;
    }
    void kaydet()
    {
        QFETCH(QString, dogru);
        QFETCH(QString, gosterilen);
        QFETCH(QString, yanlis);
        QFETCH(QString, d_kelime);
        QFETCH(QString, y_kelime);
        QFETCH(int, kayitlar);
        TfrmRobot f(*m_merkez);
        goster(f);
        QCOMPARE(f.qryRobot->rowCount(), 3);
        QCOMPARE(f.qryKayit->durum(), KayitDurumu::Ekleme);
        dogruYaz(f, dogru);
        QCOMPARE(QApplication::focusWidget(), f.edtYanlis);
        QCOMPARE(f.edtYanlis->text(), gosterilen);
        // (Entering the box selects its text, as leaving with Enter moves there.)
        QTest::keyClick(f.edtYanlis, Qt::Key_End);
        yaz(f.edtYanlis, yanlis);
        f.btnKAYDET->click();

        QCOMPARE(tekDeger(u"SELECT count(*) FROM tb_robot"_s).toInt(), kayitlar);
        QCOMPARE(tekDeger(u"SELECT y_kelime FROM tb_robot WHERE d_kelime = '%1'"_s.arg(d_kelime)), y_kelime);
        // Ready for the next word: the box emptied, the list read again, nothing current.
        QVERIFY(f.edtDogru->text().isEmpty());
        QVERIFY(f.edtYanlis->text().isEmpty());
        QCOMPARE(f.qryRobot->rowCount(), kayitlar);
        QCOMPARE(f.qryKayit->konum(), -1);
        QCOMPARE(f.qryKayit->durum(), KayitDurumu::Gezinme);
    }

    // Without wrong spellings (or without the word) nothing is saved and nothing is said; the
    // record stays as typed.
    void bosYanlisKaydetmez()
    {
        KayitliYanitlayici yanitlayici;
        TfrmRobot f(*m_merkez);
        goster(f);
        dogruYaz(f, u"disk"_s);
        f.btnKAYDET->click();
        QCOMPARE(f.qryKayit->durum(), KayitDurumu::Ekleme);
        QCOMPARE(f.edtDogru->text(), u"DİSK"_s);

        f.btnVAZGEC->click();
        f.edtDogru->clear();
        yaz(f.edtYanlis, u"DIZK"_s);
        f.btnKAYDET->click();
        QCOMPARE(tekDeger(u"SELECT count(*) FROM tb_robot"_s).toInt(), 3);
        QVERIFY(yanitlayici.uyarilar.isEmpty());
    }

    // A record chosen in the list is deleted only after "Evet".
    void silmeSorusu()
    {
        KayitliYanitlayici yanitlayici;
        yanitlayici.yanitlar = {false, true};
        TfrmRobot f(*m_merkez);
        goster(f);
        // The list is ordered by the word: BALATA, FREN, KAYIS.
        f.grdStokDBTableView1->setCurrentIndex(f.qryRobot->index(1, TfrmRobot::KolonYanlis));
        f.grdStokDBTableView1DblClick();
        QCOMPARE(f.edtDogru->text(), u"FREN"_s);
        QCOMPARE(f.edtYanlis->text(), u"FERN"_s);

        f.btnSIL->click();
        QCOMPARE(tekDeger(u"SELECT count(*) FROM tb_robot WHERE d_kelime = 'FREN'"_s).toInt(), 1);
        QCOMPARE(f.edtDogru->text(), u"FREN"_s);
        f.btnSIL->click();
        QCOMPARE(tekDeger(u"SELECT count(*) FROM tb_robot WHERE d_kelime = 'FREN'"_s).toInt(), 0);
        QCOMPARE(yanitlayici.sorular, QStringList(2, u"Kayıt Silinecek eminmisiniz"_s));
        QVERIFY(f.edtDogru->text().isEmpty());
        QCOMPARE(f.qryRobot->rowCount(), 2);
    }

    // The search reads the dictionary: a spelling saved here is found at the next search, and no
    // longer once the word is deleted.
    void aramayaYansir()
    {
        KayitliYanitlayici yanitlayici;
        yanitlayici.varsayilanYanit = true;
        QCOMPARE(aramaBulur(u"ZERFLUK"_s), QStringList{});
        TfrmRobot f(*m_merkez);
        goster(f);
        dogruYaz(f, u"zarfluk"_s);
        yaz(f.edtYanlis, u"zerfluk, zarfuk"_s);
        f.btnKAYDET->click();
        QCOMPARE(aramaBulur(u"ZERFLUK"_s), QStringList{u"RBT-0001"_s});
        QCOMPARE(aramaBulur(u"zarfuk mili"_s), QStringList{u"RBT-0001"_s});

        dogruYaz(f, u"zarfluk"_s);
        QCOMPARE(f.edtYanlis->text(), u"ZERFLUK, ZARFUK"_s);
        f.btnSIL->click();
        QCOMPARE(aramaBulur(u"ZERFLUK"_s), QStringList{});
    }

    // Only head office keeps the dictionary: a representative's or a customer's connection of
    // the same login can neither read nor change it.
    void yalnizMerkez_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("kod");
        QTest::newRow("representative") << u"P"_s << u"P01"_s;
        QTest::newRow("customer") << u"C"_s << u"B0001"_s;
    }
    void yalnizMerkez()
    {
        QFETCH(QString, tur);
        QFETCH(QString, kod);
        QSqlDatabase db = m_tdb->openPsql(u"robot_"_s + kod);
        {
            m_tdb->kimlikVer(db, tur.at(0), kod);
            QSqlQuery q(db);
            QVERIFY(q.exec(u"SELECT count(*) FROM tb_robot"_s) && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            QVERIFY(!q.exec(u"INSERT INTO tb_robot (d_kelime, y_kelime) VALUES ('X', 'Y')"_s));
            QVERIFY(q.exec(u"UPDATE tb_robot SET y_kelime = 'Y'"_s));
            QCOMPARE(q.numRowsAffected(), 0);
            QVERIFY(q.exec(u"DELETE FROM tb_robot"_s));
            QCOMPARE(q.numRowsAffected(), 0);
        }
        db.close();
        QCOMPARE(tekDeger(u"SELECT count(*) FROM tb_robot WHERE y_kelime <> 'Y'"_s).toInt(), 3);
    }
};

QTEST_MAIN(tst_Robot)
#include "tst_robot.moc"
