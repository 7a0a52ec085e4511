// The order lock against the reference database over QPSQL and QODBC, with the lock window shown
// on the offscreen platform: locking stores the digest of the password (never the password), a
// wrong password keeps the window open and the order locked, the right one unlocks it and keeps
// the reason, an empty password runs nothing, a flag other than E/H counts as locked in the
// caption and is locked on confirming, and a lock set meanwhile by someone else is not
// overwritten.
#include "config/Sifreleme.h"
#include "orders/TfrmSiparisKilit.h"
#include "tst_onay_ortam.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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

    QString durum(int no)
    {
        return m_o->depodaki(no, u"concat_ws('|', kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici)"_s);
    }

private Q_SLOTS:
    void initTestCase() { m_o = std::make_unique<Ortam>(); }
    void cleanupTestCase() { m_o.reset(); }

    // Lock, a wrong password (the case counts), the right one, and locking again with a new
    // password, the old reason offered.
    void kilitleVeAc_data() { onay_ortam::suruculer(); }
    void kilitleVeAc()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        using U = KayitliYanitlayici::Uyari;

        Gorulen g = kilitPenceresi(990001, {{u"Abc-123"_s, u"Stok sayımı"_s}});
        QCOMPARE(g.baslik, u"Sipariş Kilitle"_s);
        QCOMPARE(g.siparisNo, u"990001"_s);
        QCOMPARE(g.acikKaldi, QList<bool>{false});
        QCOMPARE(m_o->yanit().uyarilar, (QList<U>{{u"Sipariş İşleme Kilitlenmiştir.."_s, 0}}));
        QCOMPARE(durum(990001), u"E|"_s + SifreOzeti(u"Abc-123"_s) + u"|Stok sayımı|MERKEZ"_s);
        QVERIFY(!durum(990001).contains(u"Abc-123"_s));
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
        QCOMPARE(durum(990001), u"E|"_s + SifreOzeti(u"yeni"_s) + u"|Stok sayımı|MERKEZ"_s);
    }

    // A wrong password only: the window stays open, the order stays locked with its digest.
    void yanlisSifre_data() { onay_ortam::suruculer(); }
    void yanlisSifre()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        const QString once = durum(990002);
        const Gorulen g = kilitPenceresi(990002, {{u"GIZLI"_s, {}}, {u"gizli "_s, {}}});
        QCOMPARE(g.sebep, u"Fiyat bekleniyor"_s);
        QCOMPARE(g.acikKaldi, (QList<bool>{true, true}));
        QCOMPARE(g.sonuc, int(QDialog::Rejected));
        QCOMPARE(durum(990002), once);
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
        QCOMPARE(durum(990004), u"E|"_s + SifreOzeti(u"p"_s) + u"|neden|MERKEZ"_s);
    }

    // The order was locked by someone else while the window was open: his lock stays, the user is
    // told that the order changed.
    void arayaGirenKilit_data() { onay_ortam::suruculer(); }
    void arayaGirenKilit()
    {
        QFETCH(bool, odbc);
        m_o->hazirla(odbc);
        const Gorulen g = kilitPenceresi(990001, {{u"benim"_s, {}}}, [this] {
            m_o->db().execAdmin(u"UPDATE tb_siparis SET kilitli = 'E', kilit_sifre = upper(md5('onun')), "
                                u"kilit_kullanici = 'P01' WHERE siparis_no = 990001"_s);
        });
        QCOMPARE(g.acikKaldi, QList<bool>{false});
        QCOMPARE(m_o->yanit().sonUyari(), u"Sipariş başka bir kullanıcı tarafından değiştirilmiş."_s);
        QCOMPARE(durum(990001), u"E|"_s + SifreOzeti(u"onun"_s) + u"||P01"_s);
    }

    // The reason takes at most 150 characters.
    void sebepSiniri()
    {
        m_o->hazirla(false);
        kilitPenceresi(990001, {{u"s"_s, QString(200, u'x')}});
        QCOMPARE(m_o->depodaki(990001, u"length(kilit_aciklama)"_s), u"150"_s);
    }
};

QTEST_MAIN(tst_kilit)
#include "tst_kilit.moc"
