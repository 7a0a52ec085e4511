// The order lock against the reference database over QPSQL and QODBC, with the lock window shown
// on the offscreen platform: locking stores a salted hash of the password's digest (never the
// password nor the bare digest), a wrong password keeps the window open and the order locked, the
// right one unlocks it and keeps the reason, an empty password runs nothing, a flag other than E/H
// counts as locked in the caption and is locked on confirming, and a lock set meanwhile by someone
// else is not overwritten. The window's connection holds a session token, so the lock goes through
// the server's procedures; the statements a connection without one would run are refused by the
// reference database.
#include "config/Sifreleme.h"
#include "db/VeritabaniHatasi.h"
#include "orders/SiparisKilidi.h"
#include "orders/TfrmSiparisKilit.h"
#include "tst_onay_ortam.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using onay_ortam::Ortam;

namespace {

// One step inside the lock window: the password typed, optionally a reason, then "Tamam".
struct Adim
{
    QString sifre;
    QString sebep; // empty: leave the offered one
};

// What the window showed and how it ended.
struct Gorulen
{
    QString baslik;
    QString siparisNo;
    QString sebep;
    QList<bool> acikKaldi; // per step: still open afterwards
    int sonuc = -1;
};

} // namespace

class tst_kilit : public QObject
{
    Q_OBJECT

    std::unique_ptr<Ortam> m_o;

    // Opens the lock window from the monitor for the order and plays the steps in it.
    Gorulen kilitPenceresi(int siparisNo, const QList<Adim> &adimlar, const std::function<void()> &once = {})
    {
        Gorulen g;
        m_o->yanit().modalIsleyici = [&](QDialog *d) {
            auto *f = qobject_cast<TfrmSiparisKilit *>(d);
            if (!f)
                return int(QDialog::Rejected);
            g.baslik = f->windowTitle();
            g.siparisNo = f->edtSiparisNo->text();
            g.sebep = f->memKilitSebebi->toPlainText();
            if (once)
                once();
            for (const Adim &a : adimlar) {
                f->edtSifre->setText(a.sifre);
                if (!a.sebep.isEmpty())
                    f->memKilitSebebi->setPlainText(a.sebep);
                f->btnTamam->click();
                g.acikKaldi << (f->result() == 0);
            }
            if (f->result() == 0)
                f->btnIptal->click();
            g.sonuc = f->result();
            return f->result();
        };
        m_o->kilitlilerleAc(siparisNo);
        m_o->sayfa().btnKilit->click();
        m_o->yanit().modalIsleyici = {};
        return g;
    }

    // The lock as stored, "flag|password|reason|user": the password field is empty when none is
    // stored, sifre when the stored hash is that of its digest, "?" for anything else.
    QString durum(int no, const QString &sifre = {})
    {
        return m_o->depodaki(
            no,
            u"concat_ws('|', kilitli, CASE WHEN kilit_sifre = '' THEN '' WHEN "
            u"dbo.af_sifredogru(kilit_sifre, :ozet) THEN :sifre ELSE '?' END, kilit_aciklama, "
            u"kilit_kullanici)"_s,
            {{u"ozet"_s, SifreOzeti(sifre)}, {u"sifre"_s, sifre}});
    }

private Q_SLOTS:
    void initTestCase() { m_o = std::make_unique<Ortam>(); }
    void cleanupTestCase() { m_o.reset(); }

    // Lock, a wrong password (the case counts), the right one, and locking again with a new
    // password, the old reason offered. The lock is the logged-in user's, also on the
    // installation of another representative.
    void kilitleVeAc_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("kurulum");
        QTest::newRow("QPSQL") << false << u"MERKEZ"_s;
        QTest::newRow("QODBC P01 kurulumunda") << true << u"P01"_s;
    }
    void kilitleVeAc()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, kurulum);
        m_o->kullanici().KullaniciKodu = kurulum;
        const auto geriAl = qScopeGuard([this] { m_o->kullanici().KullaniciKodu = u"MERKEZ"_s; });
        m_o->hazirla(odbc);
        using U = KayitliYanitlayici::Uyari;

        Gorulen g = kilitPenceresi(990001, {{u"Abc-123"_s, u"Stok sayımı"_s}});
        QCOMPARE(g.baslik, u"Sipariş Kilitle"_s);
        QCOMPARE(g.siparisNo, u"990001"_s);
        QCOMPARE(g.acikKaldi, QList<bool>{false});
        QCOMPARE(m_o->yanit().uyarilar, (QList<U>{{u"Sipariş İşleme Kilitlenmiştir.."_s, 0}}));
        QCOMPARE(durum(990001, u"Abc-123"_s), u"E|Abc-123|Stok sayımı|MERKEZ"_s);
        const QString saklanan = m_o->depodaki(990001, u"kilit_sifre"_s);
        QVERIFY2(saklanan.startsWith(u"$2"_s), qPrintable(saklanan));
        QVERIFY(!saklanan.contains(u"Abc-123"_s));
        QVERIFY(!saklanan.contains(SifreOzeti(u"Abc-123"_s), Qt::CaseInsensitive));
        // the monitor was read again: the order now shows as locked
        const int satir = m_o->satir(990001);
        QVERIFY(
            m_o->sayfa().model()->index(satir, SiparisOnayModeli::Kilit).data(Qt::DecorationRole).isValid());

        m_o->yanit().temizle();
        g = kilitPenceresi(990001, {{u"abc-123"_s, {}}, {u"Abc-123"_s, {}}});
        QCOMPARE(g.baslik, u"Sipariş Kilit Aç"_s);
        QCOMPARE(g.sebep, u"Stok sayımı"_s);
        QCOMPARE(g.acikKaldi, (QList<bool>{true, false}));
        QCOMPARE(m_o->yanit().uyarilar,
                 (QList<U>{{u"Girdiğiniz şifre hatalı"_s, 1}, {u"Sipariş Kilidi Açılmıştır.."_s, 0}}));
        QCOMPARE(durum(990001), u"H||Stok sayımı|MERKEZ"_s);

        m_o->yanit().temizle();
        g = kilitPenceresi(990001, {{u"yeni"_s, {}}});
        QCOMPARE(g.baslik, u"Sipariş Kilitle"_s);
        QCOMPARE(g.sebep, u"Stok sayımı"_s);
        QCOMPARE(durum(990001, u"yeni"_s), u"E|yeni|Stok sayımı|MERKEZ"_s);
    }

    // A wrong password only: the window stays open, the order stays locked with its password.
    void yanlisSifre_data() { onay_ortam::suruculer(); }
    void yanlisSifre()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        const QString once = m_o->depodaki(990002, u"concat_ws('|', kilitli, kilit_sifre)"_s);
        QCOMPARE(durum(990002, u"gizli"_s), u"E|gizli|Fiyat bekleniyor|MERKEZ"_s);
        const Gorulen g = kilitPenceresi(990002, {{u"GIZLI"_s, {}}, {u"gizli "_s, {}}});
        QCOMPARE(g.sebep, u"Fiyat bekleniyor"_s);
        QCOMPARE(g.acikKaldi, (QList<bool>{true, true}));
        QCOMPARE(g.sonuc, int(QDialog::Rejected));
        QCOMPARE(m_o->depodaki(990002, u"concat_ws('|', kilitli, kilit_sifre)"_s), once);
        QCOMPARE(m_o->yanit().uyarilar.size(), 2);

        // the demo password opens it
        m_o->yanit().temizle();
        kilitPenceresi(990002, {{u"gizli"_s, {}}});
        QVERIFY(durum(990002).startsWith(u"H||"_s));
    }

    // An empty password runs no statement and keeps the window open; "İptal" runs nothing.
    void bosSifreVeIptal()
    {
        m_o->hazirla(false);
        const QString once = durum(990001);
        const Gorulen g = kilitPenceresi(990001, {{QString(), u"sebep"_s}});
        QCOMPARE(g.acikKaldi, QList<bool>{true});
        QCOMPARE(g.sonuc, int(QDialog::Rejected));
        QVERIFY(m_o->yanit().uyarilar.isEmpty());
        QCOMPARE(durum(990001), once);
    }

    // A flag other than E and H: captioned as an unlock, confirming locks the order.
    void digerBayrak()
    {
        m_o->hazirla(false);
        m_o->db().execAdmin(u"UPDATE tb_siparis SET kilitli = 'K' WHERE siparis_no = 990004"_s);
        const Gorulen g = kilitPenceresi(990004, {{u"p"_s, u"neden"_s}});
        QCOMPARE(g.baslik, u"Sipariş Kilit Aç"_s);
        QCOMPARE(durum(990004, u"p"_s), u"E|p|neden|MERKEZ"_s);
    }

    // The order was locked by someone else while the window was open: his lock stays, the user is
    // told that the order changed.
    void arayaGirenKilit_data() { onay_ortam::suruculer(); }
    void arayaGirenKilit()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        const Gorulen g = kilitPenceresi(990001, {{u"benim"_s, {}}}, [this] {
            m_o->db().execAdmin(
                u"UPDATE tb_siparis SET kilitli = 'E', "
                u"kilit_sifre = dbo.af_sifresakla(upper(md5('onun'))), kilit_kullanici = 'P01' "
                u"WHERE siparis_no = 990001"_s);
        });
        QCOMPARE(g.acikKaldi, QList<bool>{false});
        QCOMPARE(m_o->yanit().sonUyari(), u"Sipariş başka bir kullanıcı tarafından değiştirilmiş."_s);
        QCOMPARE(durum(990001, u"onun"_s), u"E|onun||P01"_s);
    }

    // The reason takes at most 150 characters.
    void sebepSiniri()
    {
        m_o->hazirla(false);
        kilitPenceresi(990001, {{u"s"_s, QString(200, u'x')}});
        QCOMPARE(m_o->depodaki(990001, u"length(kilit_aciklama)"_s), u"150"_s);
    }

    // A connection without a session token takes the program's own statements (a server that
    // binds no sessions, comparing the bare digest). The reference database gives the login no
    // right on the lock columns, whoever is logged in, so even head office is refused there and the
    // orders keep their locks: the lock is kept by the procedures alone.
    void tokensizKilitReddedilir_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<bool>("kilitle"); // false: unlock 990002
        QTest::newRow("QPSQL kilitle") << false << true;
        QTest::newRow("QPSQL kilidi aç") << false << false;
        QTest::newRow("QODBC kilitle") << true << true;
        QTest::newRow("QODBC kilidi aç") << true << false;
    }
    void tokensizKilitReddedilir()
    {
        QFETCH(bool, odbc);
        QFETCH(bool, kilitle);
        m_o->hazirla(odbc);
        m_o->db().execAdmin(
            u"UPDATE tb_siparis SET kilit_sifre = upper(md5('gizli')) WHERE siparis_no = 990002"_s);
        const QString alanlar = u"concat_ws('|', kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici)"_s;
        const QString once1 = m_o->depodaki(990001, alanlar), once2 = m_o->depodaki(990002, alanlar);
        const QString etiket = m_o->etiket() + u"_tokensiz"_s;
        Baglanti b(etiket);
        b.ayarla(TestBaglantiAyarlari(m_o->db(), odbc, etiket));
        b.ac();
        m_o->db().kimlikVer(b.veritabani(), u'M', u"MERKEZ"_s); // the identity, not the token
        QVERIFY(!b.oturumaBagli());
        SiparisKilidi k(b);
        try {
            if (kilitle)
                k.kilitle(990001, u"p"_s, u"neden"_s, u"MERKEZ"_s);
            else
                k.kilidiAc(990002, u"gizli"_s);
            QFAIL("the statement was not refused");
        } catch (const VeritabaniHatasi &h) {
            QVERIFY2(h.mesaj().contains(u"permission denied for table tb_siparis"_s), qPrintable(h.mesaj()));
        }
        QCOMPARE(m_o->depodaki(990001, alanlar), once1);
        QCOMPARE(m_o->depodaki(990002, alanlar), once2);
    }
};

QTEST_MAIN(tst_kilit)
#include "tst_kilit.moc"
