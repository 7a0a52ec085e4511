// Pop-up messages and the ticker against the reference database (QPSQL and QODBC): the start-up
// message is shown and never recorded, a periodic one is recorded once and its repeat renews the
// time, a picture message takes the picture's size and a click closes and records it, the ticker
// walks the server's lines and reloads them after YYaziTekrar passes; errors of the timers never
// reach the user.
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "messages/MesajServisi.h"
#include "messages/MesajYoneticisi.h"
#include "messages/TfrmBildirim.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/TMarquee.h"

#include <memory>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The demo's messages and ticker lines are switched off, so only these are offered. TSTMSJ is a
// customer, TSTMPLS a representative; each has a start-up message and a periodic one of its own.
const QString kFikstur = uR"SQL(
UPDATE tb_reklam SET aktif = false;
UPDATE tb_yuruyenyazi SET aktif = false;
INSERT INTO tb_reklam (inckeyno, tip, aciklama, yeri, hedef, cari_kod, plasiyer_kodu, tekrar_dakika, sira) VALUES
    (9001, 'M', 'Açılış mesajı: hoş geldiniz.', 'A', 'C', 'TSTMSJ', '', 0, 1),
    (9002, 'M', 'Temsilci açılış mesajı.', 'A', 'P', '', 'TSTMPLS', 0, 1),
    (9003, 'M', 'Periyodik müşteri mesajı: kargo 16:00''da çıkar.', 'P', 'C', 'TSTMSJ', '', 1, 1),
    (9004, 'M', 'Periyodik temsilci mesajı: toplantı cuma.', 'P', 'P', '', 'TSTMPLS', 1, 1),
    (9005, 'M', 'Başka bayinin mesajı.', 'P', 'C', 'BASKACARI', '', 0, 0),
    (9006, 'M', 'Süresi geçmiş mesaj.', 'P', 'T', '', '', 0, 0);
UPDATE tb_reklam SET bitis = LOCALTIMESTAMP - interval '1 day' WHERE inckeyno = 9006;
)SQL"_s;

struct Oturum
{
    TProperties ayarlar;
    TDataListeModul modul;
    std::unique_ptr<TOturum> oturum;
    QTimer tmrReklam, tmrReklam2, tmrYuruyenYazi;
    QWidget ledHaber;
    std::unique_ptr<MesajYoneticisi> yonetici;

    Oturum(const TestDatabase &tdb, bool odbc, bool plasiyer)
    {
        ayarlar.Company = u"QIV Test Dağıtım"_s;
        ayarlar.MesajBaslik = u"QIV OTOMOTİV"_s;
        modul.SirketBaglan(TestBaglantiAyarlari(tdb, odbc, u"mesaj"_s));
        oturum = std::make_unique<TOturum>(ayarlar, modul);
        TProgramUser &k = oturum->kullanici();
        k.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
        k.PlasiyerKodu = plasiyer ? u"TSTMPLS"_s : QString();
        k.CariKodu = plasiyer ? u"B0001"_s : u"TSTMSJ"_s;
        k.TerninalNo = plasiyer ? 1 : 2;
        // The connection speaks for that user, as after his login.
        TestOturumuAc(tdb, modul.dbSirket(), plasiyer ? u'P' : u'C', plasiyer ? k.PlasiyerKodu : k.CariKodu,
                      k.TerninalNo);
        MesajAraliklari a;
        a.reklamMs = a.reklam2Ms = a.yuruyenYaziMs = 60'000;
        yonetici =
            std::make_unique<MesajYoneticisi>(*oturum, tmrReklam, tmrReklam2, tmrYuruyenYazi, &ledHaber, a);
    }
};

// What a notification window showed when it came up.
struct Gorulen
{
    QString tip, yeri, islem, mesaj, baslik, ustYazi;
    int inckeyno = 0;
    QSize boyut;
    bool panel = false, resim = false;
};

} // namespace

class tst_mesajlar : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    KayitliYanitlayici *m_yanit = nullptr;
    QList<Gorulen> m_gorulen;

    // Every notification window is noted, then closed as a click on clickOn would close it
    // (nothing given: the responder's rejection, as Esc).
    void izle(std::function<QWidget *(TfrmBildirim *)> tiklanan = {})
    {
        m_gorulen.clear();
        m_yanit->modalIsleyici = [this, tiklanan](QDialog *d) {
            auto *b = qobject_cast<TfrmBildirim *>(d);
            if (!b)
                return int(QDialog::Rejected);
            m_gorulen.append({b->fTip, b->fYeri, b->fIslem, b->lblMesaj->text(), b->windowTitle(),
                              b->lblCompany->text(), b->finckeyno, b->size(), b->Panel2->isVisible(),
                              b->imgResim->isVisible()});
            if (tiklanan) {
                QTest::mouseClick(tiklanan(b), Qt::LeftButton);
                return b->result();
            }
            b->reject();
            return int(QDialog::Rejected);
        };
    }

    // Over every user's rows.
    int tekSayi(const QString &sql) { return m_tdb->adminDeger(sql).toInt(); }

    int kayitSayisi(int reklam)
    {
        return tekSayi(u"SELECT count(*) FROM tb_reklamdetay WHERE reklam_id = %1"_s.arg(reklam));
    }

    static void oturumVerisi()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("plasiyer");
        QTest::newRow("psql müşteri") << false << false;
        QTest::newRow("psql temsilci") << false << true;
        QTest::newRow("odbc müşteri") << true << false;
        QTest::newRow("odbc temsilci") << true << true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    void init()
    {
        m_yanit = new KayitliYanitlayici;
        m_tdb->execAdmin(u"DELETE FROM tb_reklamdetay; DELETE FROM tb_yuruyenyazi WHERE sira >= 900;"
                         " DELETE FROM tb_reklam WHERE inckeyno >= 9100;"_s);
    }

    void cleanup()
    {
        delete m_yanit;
        m_yanit = nullptr;
    }

    void cleanupTestCase() { m_tdb.reset(); }

    // The start-up message: the session's own, as a text on the background under the title
    // bar, never recorded. A failing server reaches the user as "Hata : " and its text.
    void acilisMesaji_data() { oturumVerisi(); }
    void acilisMesaji()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, plasiyer);
        Oturum o(*m_tdb, odbc, plasiyer);
        izle();
        o.yonetici->AcilisMesajiGoster();
        QCOMPARE(m_gorulen.size(), 1);
        const Gorulen &g = m_gorulen.first();
        QCOMPARE(g.inckeyno, plasiyer ? 9002 : 9001);
        QCOMPARE(g.mesaj, plasiyer ? u"Temsilci açılış mesajı."_s : u"Açılış mesajı: hoş geldiniz."_s);
        QCOMPARE(g.tip, u"M"_s);
        QCOMPARE(g.yeri, u"A"_s);
        QCOMPARE(g.baslik, u"QIV Test Dağıtım"_s);
        QCOMPARE(g.ustYazi, u"QIV OTOMOTİV"_s);
        QVERIFY(g.panel && !g.resim);
        QCOMPARE(g.boyut, QSize(TfrmBildirim::VarsayilanGenislik, TfrmBildirim::VarsayilanYukseklik));
        QVERIFY(m_yanit->uyarilar.isEmpty());
        QCOMPARE(tekSayi(u"SELECT count(*) FROM tb_reklamdetay"_s), 0);

        o.modul.dbSirket().kapat();
        o.yonetici->AcilisMesajiGoster();
        QCOMPARE(m_yanit->uyarilar.size(), 1);
        QVERIFY2(m_yanit->sonUyari().startsWith(u"Hata : "_s), qPrintable(m_yanit->sonUyari()));
        QCOMPARE(m_yanit->uyarilar.first().tur, 1);
    }

    // A periodic message is offered once per terminal and user and recorded on close; the
    // repeat timer offers it again only after its interval and renews the time of the same row.
    // The timers run again after every tick, also when the server fails, and no error is shown.
    void periyodikMesaj_data() { oturumVerisi(); }
    void periyodikMesaj()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, plasiyer);
        Oturum o(*m_tdb, odbc, plasiyer);
        const int kayit = plasiyer ? 9004 : 9003;
        const QString kim = plasiyer ? u"TSTMPLS"_s : u"TSTMSJ"_s;
        const int terminal = plasiyer ? 1 : 2;
        izle();

        o.yonetici->tmrReklamTimer();
        QCOMPARE(m_gorulen.size(), 1);
        QCOMPARE(m_gorulen.first().inckeyno, kayit);
        QCOMPARE(m_gorulen.first().yeri, u"P"_s);
        QCOMPARE(m_gorulen.first().islem, u"INSERT"_s);
        QVERIFY(o.tmrReklam.isActive());
        QCOMPARE(o.tmrReklam.interval(), 60'000);
        QCOMPARE(tekSayi(u"SELECT count(*) FROM tb_reklamdetay WHERE reklam_id = %1 AND terminal_no = %2"
                         " AND musteri_id = '%3'"_s.arg(kayit)
                             .arg(terminal)
                             .arg(kim)),
                 1);

        // Shown once: neither timer offers it again before its interval has passed.
        o.yonetici->tmrReklamTimer();
        o.yonetici->tmrReklam2Timer();
        QCOMPARE(m_gorulen.size(), 1);
        QVERIFY(o.tmrReklam2.isActive());

        m_tdb->execAdmin(
            u"UPDATE tb_reklamdetay SET gosterim_zamani = gosterim_zamani - interval '2 hours'"_s);
        const int eski = tekSayi(u"SELECT extract(epoch FROM gosterim_zamani)::int FROM tb_reklamdetay"_s);
        o.yonetici->tmrReklam2Timer();
        QCOMPARE(m_gorulen.size(), 2);
        QCOMPARE(m_gorulen.last().inckeyno, kayit);
        QCOMPARE(m_gorulen.last().islem, u"UPDATE"_s);
        QCOMPARE(kayitSayisi(kayit), 1);
        QVERIFY(tekSayi(u"SELECT extract(epoch FROM gosterim_zamani)::int FROM tb_reklamdetay"_s) >
                eski + 3600);
        QVERIFY(m_yanit->uyarilar.isEmpty());

        o.modul.dbSirket().kapat();
        o.yonetici->tmrReklamTimer();
        o.yonetici->tmrReklam2Timer();
        QVERIFY(o.tmrReklam.isActive() && o.tmrReklam2.isActive());
        QVERIFY(m_yanit->uyarilar.isEmpty());
    }

    // One notification at a time: a tick that comes while a notification is on screen (its
    // modal loop runs the timers) shows nothing and its timer runs on.
    void birBildirimBirden()
    {
        Oturum o(*m_tdb, false, false);
        izle();
        o.yonetici->tmrReklamTimer();
        QCOMPARE(m_gorulen.size(), 1);
        m_tdb->execAdmin(
            u"UPDATE tb_reklamdetay SET gosterim_zamani = gosterim_zamani - interval '2 hours'"_s);

        int derinlik = 0, enDerin = 0;
        m_yanit->modalIsleyici = [&](QDialog *d) {
            enDerin = std::max(enDerin, ++derinlik);
            if (derinlik == 1) {
                o.yonetici->tmrReklamTimer();
                o.yonetici->tmrReklam2Timer();
            }
            d->reject();
            --derinlik;
            return int(QDialog::Rejected);
        };
        o.yonetici->tmrReklam2Timer();
        QCOMPARE(enDerin, 1);
        QVERIFY(o.tmrReklam.isActive() && o.tmrReklam2.isActive());
    }

    // A renewal that finds no row to renew is an error, not a silent success: the showing's
    // caller gets it once the window has closed.
    void kayitHatasiBildirilir()
    {
        Oturum o(*m_tdb, false, false);
        izle();
        MesajServisi &s = o.yonetici->servis();
        QVERIFY(s.MesajGoster(MesajServisi::Kaynak::Reklam));
        m_tdb->execAdmin(
            u"UPDATE tb_reklamdetay SET gosterim_zamani = gosterim_zamani - interval '2 hours'"_s);
        m_yanit->modalIsleyici = [this](QDialog *d) {
            m_tdb->execAdmin(u"DELETE FROM tb_reklamdetay"_s);
            d->reject();
            return int(QDialog::Rejected);
        };
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, s.MesajGoster(MesajServisi::Kaynak::Reklam2));
    }

    // A picture message fills the window at the picture's size (an undecodable picture leaves
    // it at 408 x 371); a click on the picture closes it and records the showing.
    void resimliMesaj_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("psql") << false << true;
        QTest::newRow("odbc") << true << true;
        QTest::newRow("psql bozuk resim") << false << false;
    }
    void resimliMesaj()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, gecerli);
        QByteArray png = "bu bir resim degil";
        if (gecerli) {
            QImage resim(123, 77, QImage::Format_RGB32);
            resim.fill(Qt::darkRed);
            QBuffer b(&png);
            png.clear();
            b.open(QIODevice::WriteOnly);
            QVERIFY(resim.save(&b, "PNG"));
        }
        m_tdb->execAdmin(u"INSERT INTO tb_reklam (inckeyno, tip, aciklama, resim, yeri, hedef, sira)"
                         " VALUES (9100, 'R', 'Resimli kampanya', decode('%1', 'hex'), 'P', 'T', -1)"_s.arg(
                             QString::fromLatin1(png.toHex())));
        Oturum o(*m_tdb, odbc, false);
        izle([](TfrmBildirim *b) { return b->imgResim; });
        o.yonetici->tmrReklamTimer();
        QCOMPARE(m_gorulen.size(), 1);
        const Gorulen &g = m_gorulen.first();
        QCOMPARE(g.inckeyno, 9100);
        QCOMPARE(g.tip, u"R"_s);
        QVERIFY(g.resim && !g.panel);
        QCOMPARE(g.boyut, gecerli ? QSize(123, 77)
                                  : QSize(TfrmBildirim::ResimsizGenislik, TfrmBildirim::ResimsizYukseklik));
        QCOMPARE(kayitSayisi(9100), 1);
    }

    // Any click closes the window: on the window, the panel, the texts.
    void tiklamaKapatir_data()
    {
        QTest::addColumn<QString>("hedef");
        QTest::newRow("pencere") << QString();
        QTest::newRow("Panel2") << u"Panel2"_s;
        QTest::newRow("lblMesaj") << u"lblMesaj"_s;
        QTest::newRow("lblCompany") << u"lblCompany"_s;
    }
    void tiklamaKapatir()
    {
        QFETCH(QString, hedef);
        Oturum o(*m_tdb, false, false);
        bool acikKaldi = true;
        int sonuc = -1;
        m_yanit->modalIsleyici = [&](QDialog *d) {
            QWidget *w = hedef.isEmpty() ? d : d->findChild<QWidget *>(hedef);
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
            acikKaldi = d->isVisible();
            sonuc = d->result();
            return sonuc;
        };
        QVERIFY(o.yonetici->servis().MesajGoster(MesajServisi::Kaynak::Reklam));
        QVERIFY(!acikKaldi);
        QCOMPARE(sonuc, int(QDialog::Accepted));
        QCOMPARE(kayitSayisi(9003), 1);
    }

    // The ticker walks the lines, each for its seconds; a full pass ends on the last line. The
    // list is read again only when the pass counter reaches YYaziTekrar (0: never after the
    // first load), so a line added on the server shows up only after that.
    void yuruyenYazi_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<int>("tekrar");
        QTest::addColumn<QStringList>("beklenen"); // "text/counter/seconds" per tick
        QTest::newRow("tekrar 2") << false << 2
                                  << QStringList{u"bir/1/5"_s, u"iki/1/7"_s, u"iki/2/7"_s, u"bir/2/5"_s,
                                                 u"iki/2/7"_s, u"bir/1/5"_s, u"iki/1/7"_s, u"üç/1/3"_s};
        QTest::newRow("tekrar 1 odbc")
            << true << 1 << QStringList{u"bir/1/5"_s, u"iki/1/7"_s, u"bir/1/5"_s, u"iki/1/7"_s, u"üç/1/3"_s};
        QTest::newRow("tekrar 0") << false << 0 << QStringList{u"bir/1/5"_s, u"iki/1/7"_s, u"iki/2/7"_s,
                                                               u"bir/2/5"_s, u"iki/2/7"_s, u"iki/3/7"_s,
                                                               u"bir/3/5"_s, u"iki/3/7"_s, u"iki/4/7"_s};
    }
    void yuruyenYazi()
    {
        QFETCH(bool, odbc);
        QFETCH(int, tekrar);
        QFETCH(QStringList, beklenen);
        m_tdb->execAdmin(u"INSERT INTO tb_yuruyenyazi (yazi, sure, hedef, cari_kod, sira) VALUES"
                         " ('bir', 5, 'C', 'TSTMSJ', 901), ('iki', 7, 'T', '', 902),"
                         " ('başkasının', 9, 'C', 'BASKACARI', 903), ('temsilcinin', 9, 'P', '', 904)"_s);
        Oturum o(*m_tdb, odbc, false);
        o.ayarlar.YYaziTekrar = tekrar;
        o.ayarlar.YaziHizi = 40;
        TMarquee *m = o.yonetici->MarqueeStatus();
        QVERIFY(m);
        QCOMPARE(m->parentWidget(), &o.ledHaber);
        for (int i = 0; i < beklenen.size(); ++i) {
            o.yonetici->tmrYuruyenYaziTimer();
            const QString gorulen = u"%1/%2/%3"_s.arg(m->metin())
                                        .arg(o.tmrYuruyenYazi.property("tag").toInt())
                                        .arg(o.tmrYuruyenYazi.interval() / 1000);
            QVERIFY2(gorulen == beklenen.at(i), qPrintable(u"tick %1: %2"_s.arg(i + 1).arg(gorulen)));
            QVERIFY(o.tmrYuruyenYazi.isActive());
            if (i == 0)
                m_tdb->execAdmin(u"INSERT INTO tb_yuruyenyazi (yazi, sure, sira) VALUES ('üç', 3, 905)"_s);
        }
        QCOMPARE(m->toolTip(), m->metin());
        QCOMPARE(m->kaymaGecikmesi(), 40);
        QVERIFY(m->kayiyorMu());
    }

    // A line of 0 seconds stops the ticker timer on it; with no lines nothing is shown and the
    // timer runs on; a failing server changes nothing visible and the timer runs on.
    void yuruyenYaziSinirlari()
    {
        Oturum o(*m_tdb, false, true);
        TMarquee *m = o.yonetici->MarqueeStatus();
        o.tmrYuruyenYazi.start();

        o.yonetici->tmrYuruyenYaziTimer();
        QCOMPARE(m->metin(), QString());
        QVERIFY(o.tmrYuruyenYazi.isActive());
        QCOMPARE(o.tmrYuruyenYazi.interval(), 60'000);
        QCOMPARE(o.yonetici->yuruyenYazi().sayac(), 1);

        m_tdb->execAdmin(
            u"INSERT INTO tb_yuruyenyazi (yazi, sure, hedef, sira) VALUES ('duran satır', 0, 'P', 901)"_s);
        o.ayarlar.YYaziTekrar = 1;
        o.yonetici->tmrYuruyenYaziTimer();
        QCOMPARE(m->metin(), u"duran satır"_s);
        QCOMPARE(o.tmrYuruyenYazi.interval(), 0);
        QVERIFY(!o.tmrYuruyenYazi.isActive());

        o.tmrYuruyenYazi.setInterval(60'000);
        o.modul.dbSirket().kapat();
        o.yonetici->tmrYuruyenYaziTimer(); // at the end: the counter equals YYaziTekrar, reload fails
        QCOMPARE(m->metin(), u"duran satır"_s);
        QVERIFY(o.tmrYuruyenYazi.isActive());
        QVERIFY(!o.yonetici->yuruyenYazi().listeAcik());
        QVERIFY(m_yanit->uyarilar.isEmpty());
    }
};

QTEST_MAIN(tst_mesajlar)
#include "tst_mesajlar.moc"
