// The quick customer panel of the basket tab and the customer information window against the
// reference database: the four filter modes over a representative's customers (the online one
// sees a customer's client connected now), the double-click that loads a customer.
#include "basket/CariSecim.h"
#include "basket/CariSecimPaneli.h"
#include "basket/TfrmMusteriBilgi.h"
#include "db/TDataListeModul.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "ui/BicimDeseni.h"
#include "ui/BicimRolleri.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The session is built from the settings and the module, so both must stay declared before it:
// members are initialised in this order and destroyed in reverse.
struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
};

// Takes the codes from column 0 in row order, so a comparison with liste() checks the sorting by
// code as well as the set of customers.
QStringList kodlar(const CariSecimPaneli &p)
{
    QStringList s;
    for (int r = 0; r < p.model->rowCount(); ++r)
        s.append(p.model->index(r, 0).data().toString());
    return s;
}

} // namespace

class tst_RehberPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    KayitliYanitlayici m_yanit;

    // A code starting with B logs in as a customer (mp "1", last mode 1), any other as a
    // representative (mp "0", mode 0). Each login uses its own code as the installation code. A
    // failed login ends the run through qFatal, since the QtTest check macros return without a
    // value and cannot be used in a function that returns one.
    std::unique_ptr<Kurulmus> giris(const QString &surucu, const QString &kod, const QString &sifre)
    {
        const bool plasiyer = !kod.startsWith(u'B');
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = plasiyer ? u"0"_s : u"1"_s, .musteri = kod}));
        s->oturum.kullanici().TerninalNo = 1;
        if (s->oturum.KullaniciGirisTest(kod, sifre, plasiyer ? 0 : 1, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        // The panel works only with this switch on; bosAraVeKapaliPanel turns it off again. The 30
        // days below must match the 30 written into the expected overdue query of
        // gecikmeGorunenKartlar.
        s->ayarlar.SepetRehber_HizliCari = true;
        s->ayarlar.Vade_GecmisGun = 30;
        return s;
    }
    // Runs the query as a subselect, so it must yield a column named cari_kod. With no rows
    // string_agg gives null, and SkipEmptyParts makes that an empty list rather than a list
    // holding one empty text.
    QStringList liste(const QString &sql) const
    {
        QStringList s =
            m_ortam->deger(u"select string_agg(cari_kod, ',' order by cari_kod) from ("_s + sql + u") x"_s)
                .split(u',', Qt::SkipEmptyParts);
        return s;
    }

private Q_SLOTS:
    void initTestCase() { m_ortam = std::make_unique<OturumOrtami>(); }
    void cleanup()
    {
        m_yanit.temizle();
        m_ortam->dosyalariTemizle();
    }

    void filtreler_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen"); // the expected customers as a query
        // The base of the representative's rows: each filter may only narrow his own customers, so
        // the conditions are appended to this one with "and".
        const QString p01 = u"select cari_kod from vw_caribakiye where plasiyer_kodu='P01'"_s;
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            const QByteArray d = s.toLatin1();
            QTest::newRow(d + " Tümü") << s << u"btnTumCari"_s << QString() << p01;
            QTest::newRow(d + " Sepet") << s << u"btnSepetCari"_s << QString()
                                        << p01 + u" and cari_kod in (select cari_kodu from tb_sepet)"_s;
            // Typed in capitals but expected as stored: LIKE is case-sensitive, so the query has
            // to spell "Yıldız" while the panel has to find it from "YILDIZ".
            QTest::newRow(d + " Ara")
                << s << u"btnAraCari"_s << u"YILDIZ"_s << p01 + u" and cari_isim like 'Yıldız%'"_s;
            // If the text were spliced into the statement, its OR would let other rows through; as
            // a plain search text it matches nobody, hence the "false".
            QTest::newRow(d + " Ara tırnak")
                << s << u"btnAraCari"_s << u"x' OR '1'='1"_s << p01 + u" and false"_s;
            // The customer B0001 has a client connected (below); representatives' clients do
            // not count.
            QTest::newRow(d + " Online")
                << s << u"btnOnlineCari"_s << QString() << u"select 'B0001' as cari_kod"_s;
        }
    }
    void filtreler()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, dugme);
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        // The client names its connection only over QPSQL.
        auto musteri = giris(u"QPSQL"_s, u"B0001"_s, u"bayi1"_s);
        // The customer's session above stays in scope although nothing reads it again: its open
        // connection is what the Online filter has to find.
        auto p = giris(surucu, u"P01"_s, u"pls1"_s);
        CariSecimPaneli panel(p->oturum);
        panel.edtSepetCari->setText(metin);
        QTest::mouseClick(panel.findChild<QPushButton *>(dugme), Qt::LeftButton);
        QCOMPARE(kodlar(panel), liste(beklenen));
        QCOMPARE(panel.model->headerData(4, Qt::Horizontal).toString(), u"Vadesi Geçmiş"_s);
    }

    // "Ara" with an empty box keeps the filter and the list; with the panel switched off the
    // buttons do nothing.
    void bosAraVeKapaliPanel()
    {
        auto p = giris(u"QPSQL"_s, u"P01"_s, u"pls1"_s);
        CariSecimPaneli panel(p->oturum);
        QTest::mouseClick(panel.btnSepetCari, Qt::LeftButton);
        const QStringList once = kodlar(panel);
        QVERIFY(!once.isEmpty());
        // The search box has not been touched, so it is still empty here.
        QTest::mouseClick(panel.btnAraCari, Qt::LeftButton);
        QCOMPARE(panel.filtre(), CariSecimPaneli::Filtre::Sepet);
        QCOMPARE(kodlar(panel), once);

        // Changed after the panel was built, so the panel has to look at the setting on each click
        // and not only in its constructor.
        p->ayarlar.SepetRehber_HizliCari = false;
        QTest::mouseClick(panel.btnTumCari, Qt::LeftButton);
        QCOMPARE(kodlar(panel), once);
    }

    // The overdue amount is read for the cards in view, as af_YaslandirmaToplami gives it over
    // the customer's balance, also for a movement just written; cards out of view are read when
    // they are scrolled to.
    void gecikmeGorunenKartlar()
    {
        auto p = giris(u"QPSQL"_s, u"P01"_s, u"pls1"_s);
        // Computes the amount afresh on each call, with the balance as debit minus credit, so
        // calls made after an insert include the new movement.
        const auto beklenen = [&](const QString &kod) {
            return m_ortam
                ->deger(
                    u"select dbo.af_yaslandirmatoplami('%1', (select coalesce(sum(borc::numeric) - "
                    "sum(alacak::numeric), 0)::float8 from tblcahar where cari_kod = '%1'), 30, 720)"_s.arg(
                        kod))
                .toDouble();
        };
        CariSecimPaneli panel(p->oturum);
        // An invalid value means the amount has not been read yet, which is different from an
        // amount of zero.
        const auto gecikme = [&](int r) { return panel.model->index(r, 4).data(BicimRolleri::HamDeger); };
        const auto kontrol = [&](int r) {
            const QString kod = panel.model->index(r, 0).data().toString();
            QCOMPARE(gecikme(r).toDouble(), beklenen(kod));
            QCOMPARE(panel.model->index(r, 4).data().toString(),
                     BicimDeseni::bicimle(beklenen(kod), u",0.00;-,0.00"_s));
        };
        // Kept small on purpose: the last card must not fit in the view, or its amount would be
        // read without scrolling.
        panel.resize(420, 200);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // Due 45 days ago, so past the 30-day limit; the 321.45 must show up in the expected
        // amount, which is checked to exceed 321 below.
        m_ortam->db().execAdmin(u"INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak) VALUES "
                                "('B0001', current_date - 50, current_date - 45, 321.45, 0)"_s);
        QTest::mouseClick(panel.btnTumCari, Qt::LeftButton);
        QCOMPARE(panel.model->index(0, 0).data().toString(), u"B0001"_s);
        // The amount may arrive after the click has returned, so the check keeps the event loop
        // running until it does.
        QTRY_VERIFY(gecikme(0).isValid());
        QVERIFY(beklenen(u"B0001"_s) > 321);
        kontrol(0);
        const int son = panel.model->rowCount() - 1;
        QVERIFY(panel.cvPersons->rowAt(panel.cvPersons->viewport()->height() - 1) < son);
        QVERIFY(!gecikme(son).isValid());

        panel.cvPersons->scrollToBottom();
        QTRY_VERIFY(gecikme(son).isValid());
        kontrol(son);

        // An overdue invoice written meanwhile shows with the next refill.
        const QString sonKod = panel.model->index(son, 0).data().toString();
        // Taken before the insert, to prove that the new invoice, 90 days overdue, really raises
        // the expected amount; otherwise a stale value could pass the last check.
        const double once = beklenen(sonKod);
        m_ortam->db().execAdmin(u"INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, borc, alacak) VALUES "
                                "('%1', current_date - 100, current_date - 90, 555, 0)"_s.arg(sonKod));
        QVERIFY(beklenen(sonKod) > once);
        QTest::mouseClick(panel.btnTumCari, Qt::LeftButton);
        // The same row number is used again after the refill, which relies on the new movement
        // leaving the number and order of the customers unchanged.
        panel.cvPersons->scrollToBottom();
        QTRY_VERIFY(gecikme(son).isValid());
        kontrol(son);
    }

    // A double-click loads the customer, empties the statement and gives the lock warning; the
    // information window shows the loaded customer.
    void ciftTiklamaVeBilgi()
    {
        auto p = giris(u"QPSQL"_s, u"P01"_s, u"pls1"_s);
        CariSecimPaneli panel(p->oturum);
        int temizlendi = 0;
        // Counts the calls instead of setting a flag, so that emptying the statement twice would
        // fail too.
        panel.cariHareketTemizle = [&] { ++temizlendi; };
        panel.edtSepetCari->setText(u"güneş"_s);
        QTest::mouseClick(panel.btnAraCari, Qt::LeftButton);
        QCOMPARE(kodlar(panel), QStringList{u"B0005"_s});
        // Called directly with the row number; the search above must have left exactly one
        // customer, in row 0.
        panel.cvPersonsDblClick(0);
        QCOMPARE(p->oturum.kullanici().CariKodu, u"B0005"_s);
        QCOMPARE(temizlendi, 1);
        QCOMPARE(m_yanit.sonUyari(), u"Müşteri Tüm işlemlere Kilitli"_s);

        QString unvan, ilIlce;
        // Runs while the window is open and copies its texts into locals, so the checks after the
        // call do not need the window; returning Rejected closes it.
        m_yanit.modalIsleyici = [&](QDialog *d) {
            auto *f = qobject_cast<TfrmMusteriBilgi *>(d);
            unvan = f->memUnvan->toPlainText();
            ilIlce = f->memILILCE->toPlainText();
            return int(QDialog::Rejected);
        };
        MusteriBilgileri(p->oturum, nullptr);
        QCOMPARE(unvan, u"Güneş Kardeşler Oto Servis"_s);
        QCOMPARE(ilIlce, u"Konya / Selçuklu"_s);
    }
};

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_RehberPanel)
#include "tst_rehber_panel.moc"
