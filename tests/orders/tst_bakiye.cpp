// The open order balances and the customers' requests on them against the reference database
// (QPSQL and QODBC): what each kind of user sees, the request window storing ship and cancel
// requests and refusing one for a line closed, delivered or already asked for meanwhile, the
// waybill from shipping requests closing exactly those, "İşlemleri Kapat" closing only what is
// open; the pages and windows on the offscreen platform, their spreadsheet export read back.
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "orders/IrsaliyeKalemi.h"
#include "orders/IrsaliyeOlusturma.h"
#include "orders/PlasiyerSiparisBakiyeSayfasi.h"
#include "orders/SiparisBakiyeCalismaSayfasi.h"
#include "orders/SiparisBakiyeIslemleriSayfasi.h"
#include "orders/SiparisBakiyeleri.h"
#include "orders/SiparisBakiyeModeli.h"
#include "orders/SiparisBakiyeSayfasi.h"
#include "orders/SiparisKapama.h"
#include "orders/TfrmSiparisBakiye.h"
#include "orders/TfrmSiparisBakiyeIslem.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"
#include "shared/CalismaAlani.h"
#include "shared/SonucIzgarasi.h"
#include "support/KayitliYanitlayici.h"
#include "ui/ExcelAktarici.h"
#include "ui/XlsxOkuyucu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Members are built in declaration order, and oturum is constructed from ayarlar and modul, so
// both must stay above it. Destruction runs the other way round: the session goes first, then the
// module and the settings it was given.
struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
    // The company connection of this login. The tests pass it to SiparisBakiyeleri's functions, so
    // each call runs with the rights of the user who logged in and not with those of the fixture.
    Baglanti &db() { return modul.dbSirket(); }
};

// The fixture's ERP orders: two of B0001 (representative P01), one of B0004 (P02).
const QString bak1 = u"BAK000000000001"_s;
// Dated 2025-06-01, with one line of 3 pieces, so any list limited to 2026 must leave it out.
const QString bak2 = u"BAK000000000002"_s;
const QString bak3 = u"BAK000000000003"_s;
// init() deletes its head and lines before each test. gorunumler() relies on that: its count of 4
// without date bounds has no room for further lines of B0001.
const QString bak4 = u"BAK000000000004"_s; // made by the test that needs it: one stock on two lines

// Shared by the _data functions, so a test runs once for each driver. The column name has to match
// the variable in QFETCH(QString, surucu), because Qt Test finds the value by that name.
void suruculer()
{
    QTest::addColumn<QString>("surucu");
    QTest::newRow("QPSQL") << u"QPSQL"_s;
    QTest::newRow("QODBC") << u"QODBC"_s;
}

// The rows of a list as "FISNO/STOK_KODU=KALANMIK" for the fixture's orders, in the list's order.
QStringList satirlar(const SiparisBakiyeleri::Liste &l, const QString &fis = u"FISNO"_s,
                     const QString &stok = u"STOK_KODU"_s, const QString &kalan = u"KALANMIK"_s)
{
    // Columns are found by name because the lists differ in their field names and positions. A
    // name that is not found gives index -1, for which value() returns an empty QVariant; without
    // the order column the result is therefore an empty list and not a crash.
    QStringList r;
    for (const QList<QVariant> &s : l.satirlar) {
        const QString no = s.value(l.alanlar.indexOf(fis)).toString();
        if (no.startsWith(u"BAK"_s))
            r << u"%1/%2=%3"_s.arg(no, s.value(l.alanlar.indexOf(stok)).toString())
                     .arg(s.value(l.alanlar.indexOf(kalan)).toDouble());
    }
    return r;
}

// The shell as the pages see it, in miniature: the tab controls the balance pages fill, and the
// page brought to the front.
class KucukAlan : public CalismaAlani
{
public:
    // Each tab control starts with one tab, "ilk", so a balance page added behind it lands at
    // index 1, where yerleriVeBaslangic() looks for its title. The object names are the ones that
    // test passes to denetim().
    KucukAlan()
    {
        for (const QString &ad : {u"pgSiparisListeleri"_s, u"pgcPlasiyer"_s, u"pgcSatisDestek"_s}) {
            auto *t = new QTabWidget(&m_pencere);
            t->setObjectName(ad);
            t->addTab(new QWidget, u"ilk"_s);
        }
    }
    // The interface asks for a changeable widget from a const method, hence the cast; m_pencere
    // itself is not a const object, so writing through the pointer is allowed.
    QWidget *pencere() const override { return const_cast<QWidget *>(&m_pencere); }
    void sayfaAc(QWidget *sayfa) override { onde = sayfa; }
    bool ondeMi(const QWidget *sayfa) const override { return sayfa == onde; }
    void oneGetir() override {}
    void programiBitir() override {}
    // Throws the page's error on instead of keeping it, so a failure inside a page cannot pass
    // unnoticed in a test.
    void hataYakala(QObject *, std::exception_ptr hata) override { std::rethrow_exception(hata); }
    void karartmadan(const std::function<void()> &is) override { is(); }
    // The page last handed to sayfaAc(), null until then. It is only remembered for comparison and
    // not owned.
    QWidget *onde = nullptr;

private:
    QWidget m_pencere;
};

} // namespace

// m_ortam is created once and its rows serve all tests, while init() puts the fixture's orders and
// requests back before every test and every data row. Changes are made with admin() and results
// read with deger(), both through m_ortam and apart from the login being tested. Qt Test runs the
// slots in the order they are declared, which matters for rows init() does not restore.
class tst_Bakiye : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    // Holds the answers a test prepares and records the questions, warnings and modal windows that
    // come up. Answers must be set before the click that asks, since the click returns only after
    // the question has been dealt with.
    KayitliYanitlayici m_yanit;

    // A login of the kind: 'C' customer B0001 (or kod), 'P' representative, 'M' head office.
    std::unique_ptr<Kurulmus> giris(QChar tur, const QString &surucu = u"QPSQL"_s, const QString &kod = {})
    {
        // Only a customer logs in under his own company code; a representative and head office
        // both log in with MERKEZ as the company, and k is then just their user name.
        const bool cari = tur == u'C';
        const QString k = !kod.isEmpty() ? kod : cari ? u"B0001"_s : tur == u'P' ? u"P01"_s : u"MERKEZ"_s;
        auto s = std::make_unique<Kurulmus>(m_ortam->ayarlar(
            {.surucu = surucu, .mp = cari ? u"1"_s : u"0"_s, .musteri = cari ? k : u"MERKEZ"_s}));
        // Stored with each request: istekKaydet() and temsilciIstegi() expect this 1 back in
        // terminalno.
        s->oturum.kullanici().TerninalNo = 1;
        // A representative's password ends in the last character of his code, so kod for 'P' must
        // name a user that follows this pattern.
        const QString sifre = cari ? u"bayi1"_s : tur == u'P' ? u"pls"_s + k.right(1) : u"merkez"_s;
        // qFatal ends the whole run. QVERIFY could not be used here, because it leaves with a
        // plain return and this function has to return a value.
        if (s->oturum.KullaniciGirisTest(k, sifre, cari ? 1 : 0, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        s->oturum.GirisBasarili = true;
        // The customer being worked on. For a representative or head office it is B0001, and
        // requests are stored for this code, which is why temsilciIstegi() changes it to try
        // another's customer.
        s->oturum.kullanici().CariKodu = cari ? k : u"B0001"_s;
        s->ayarlar.SeriOtomatik = true;
        return s;
    }
    QString deger(const QString &sql) const { return m_ortam->deger(sql); }
    void admin(const QString &sql) const { m_ortam->db().execAdmin(sql); }

    // The fixture's requests as "FISNO/STOK=ISLEM:DURUM", by key.
    QString istekler() const
    {
        // Ordered by key, so requests appear in the order they were stored. string_agg over no
        // rows gives null, and the tests that expect nothing stored compare with an empty QString.
        return deger(u"SELECT string_agg(siparis_no || '/' || stok_kodu || '=' || islem || ':' || durum, ' ' "
                     u"ORDER BY inc_key_no) FROM tb_siparisbakiyeislem WHERE siparis_no LIKE 'BAK%'"_s);
    }
    // Puts the fixture's lines back as they were and removes its requests and waybills.
    void sifirla() const
    {
        admin(u"DELETE FROM tb_siparisbakiyeislem WHERE siparis_no LIKE 'BAK%'"_s);
        admin(u"UPDATE tblsipatra SET sthar_htur = 'H', firma_dovtut = CASE WHEN fisno = '%1' AND "
              u"stra_sipkont = 1 "
              u"THEN 2 ELSE 0 END WHERE fisno LIKE 'BAK%'"_s.arg(bak1));
        // Waybill lines are found by the order number they carry, so the numbers the waybills were
        // given need not be known.
        admin(u"DELETE FROM tblsthar WHERE sthar_sipnum LIKE 'BAK%'"_s);
    }

    // The request window on B0001's balances, the rows of the fixture's order bak1 (by stock).
    static int satir(const SiparisBakiyeModeli &m, const QString &fis, const QString &stok)
    {
        // Rows are looked up by order and stock because the window may hold other orders of B0001
        // too. The first match wins, which is enough for bak1, where each stock stands on one
        // line.
        for (int i = 0; i < m.rowCount(); ++i)
            if (m.deger(i, u"fisno"_s).toString() == fis && m.deger(i, u"stok_kodu"_s).toString() == stok)
                return i;
        // qFatal does not return, so no value is needed after it. A missing fixture row makes the
        // rest of the run meaningless.
        qFatal("no row %s/%s", qPrintable(fis), qPrintable(stok));
    }
    // The balances are read once, here, and handed to the window. Whatever a test changes with
    // admin() afterwards is unknown to the window's rows, which is how istekKaydet() and
    // kapananSatir() produce a line that changed meanwhile. The bounds leave out bak2, which is of
    // 2025.
    std::unique_ptr<TfrmSiparisBakiyeIslem> istekPenceresi(Kurulmus &s)
    {
        return std::make_unique<TfrmSiparisBakiyeIslem>(
            s.db(), s.oturum.kullanici(),
            SiparisBakiyeleri::musteriBakiyeleri(s.db(), u"B0001"_s, QDate(2026, 1, 1), QDate(2026, 12, 31)),
            true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come first: admin() and deger() both work through m_ortam.
        m_ortam = std::make_unique<OturumOrtami>();
        admin(u"INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka) VALUES ('BAK-A', 'Bakiye A', 'MRK'), "
              u"('BAK-B', 'Bakiye B', 'MRK'), ('BAK-C', 'Bakiye C', 'MRK')"_s);
        admin(u"INSERT INTO tblstsabit (stok_kodu, stok_adi, grup_kodu, satis_fiat1) VALUES ('BAK-A', "
              u"'Bakiye A', "
              u"'MRK', 1), ('BAK-B', 'Bakiye B', 'MRK', 1), ('BAK-C', 'Bakiye C', 'MRK', 1)"_s);
        // Gives 50 pieces of each stock to every depot with sira 0, well above the largest fixture
        // line of 10.
        admin(u"INSERT INTO tb_stokbakiye (stok_kodu, depo_kodu, giris_mik) SELECT s, depo_kodu, 50 FROM "
              u"tb_depo, "
              u"unnest(ARRAY['BAK-A', 'BAK-B', 'BAK-C']) AS s WHERE sira = 0"_s);
        // The heads carry the dates and customers the views are told apart by: bak1 inside 2026,
        // bak2 outside it for the same customer, bak3 inside it for another customer.
        admin(u"INSERT INTO tblsipamas (ftirsip, fatirs_no, cari_kodu, sube_kodu, tarih) VALUES "
              u"('6', '%1', 'B0001', 0, '2026-03-01'), ('6', '%2', 'B0001', 0, '2025-06-01'), "
              u"('6', '%3', 'B0004', 0, '2026-03-02')"_s.arg(bak1, bak2, bak3));
        // bak1: A 10 ordered, 2 delivered; B 4 (net 25 each: 100); C 2 (net 25: 50). bak2 of last
        // year; bak3 another customer's.
        admin(u"INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_htur, sube_kodu, depo_kodu, stok_kodu, "
              u"sthar_carikod, sthar_aciklama, sthar_tarih, sthar_gcmik, firma_dovtut, sthar_bf, sthar_nf) "
              u"VALUES "
              u"('%1', 1, 'H', 0, 1, 'BAK-A', 'B0001', 'B0001', '2026-03-01', 10, 2, 12, 10), "
              u"('%1', 2, 'H', 0, 1, 'BAK-B', 'B0001', 'B0001', '2026-03-01', 4, 0, 30, 25), "
              u"('%1', 3, 'H', 0, 1, 'BAK-C', 'B0001', 'B0001', '2026-03-01', 2, 0, 30, 25), "
              u"('%2', 1, 'H', 0, 1, 'BAK-A', 'B0001', 'B0001', '2025-06-01', 3, 0, 12, 10), "
              u"('%3', 1, 'H', 0, 1, 'BAK-A', 'B0004', 'B0004', '2026-03-02', 5, 0, 12, 10)"_s.arg(bak1, bak2,
                                                                                                   bak3));
    }
    void init()
    {
        // bak4 is removed entirely, not reset, because only birIstekIkiSatir() creates it and
        // would otherwise insert it again for its next data row. Cleaning before a test and not
        // after it also covers one that stopped halfway at a failed check.
        admin(u"DELETE FROM tblsipatra WHERE fisno = '%1'"_s.arg(bak4));
        admin(u"DELETE FROM tblsipamas WHERE fatirs_no = '%1'"_s.arg(bak4));
        sifirla();
        // Answers left unused and questions recorded by the previous test would otherwise count in
        // this one.
        m_yanit.temizle();
    }

    // Who sees which open lines: the customer his own between the days, a representative the
    // customers he reaches, head office all; a customer asking for another's is refused.
    void gorunumler_data() { suruculer(); }
    void gorunumler()
    {
        QFETCH(QString, surucu);
        auto c = giris(u'C', surucu);
        QCOMPARE(satirlar(SiparisBakiyeleri::musteriBakiyeleri(c->db(), u"B0001"_s, QDate(2026, 1, 1),
                                                               QDate(2026, 12, 31))),
                 (QStringList{bak1 + u"/BAK-A=8"_s, bak1 + u"/BAK-B=4"_s, bak1 + u"/BAK-C=2"_s}));
        // the whole end day counts; no bounds: every date
        QCOMPARE(satirlar(SiparisBakiyeleri::musteriBakiyeleri(c->db(), u"B0001"_s, QDate(2025, 6, 1),
                                                               QDate(2025, 6, 1))),
                 QStringList{bak2 + u"/BAK-A=3"_s});
        // Three lines of bak1 and one of bak2. Unlike the checks above, this one drops the dates.
        QCOMPARE(satirlar(SiparisBakiyeleri::musteriBakiyeleri(c->db(), u"B0001"_s, {}, {})).size(), 4);
        // The exception is caught by hand, because the reason matters as well as the refusal:
        // 42501 is PostgreSQL's state for insufficient privilege, so an error of another kind,
        // such as a bad statement, would fail the comparison.
        try {
            SiparisBakiyeleri::musteriBakiyeleri(c->db(), u"B0004"_s, {}, {});
            QFAIL("another customer's balances were read");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sqlDurumu(), u"42501"_s);
        }
        // The representatives' list is closed to a customer even with an empty code, that is,
        // without asking for anyone in particular.
        try {
            SiparisBakiyeleri::plasiyerBakiyeleri(c->db(), {});
            QFAIL("a customer read the representatives' list");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sqlDurumu(), u"42501"_s);
        }

        auto p = giris(u'P', surucu);
        // Without a code the representative gets everything he reaches. The order of the expected
        // rows matters: bak2 of 2025 comes before bak1 of 2026, and bak3 is absent because B0004
        // belongs to P02.
        const QStringList p01 =
            satirlar(SiparisBakiyeleri::plasiyerBakiyeleri(p->db(), {}), u"fisno"_s, u"stok_kodu"_s);
        QCOMPARE(p01, (QStringList{bak2 + u"/BAK-A=3"_s, bak1 + u"/BAK-A=8"_s, bak1 + u"/BAK-B=4"_s,
                                   bak1 + u"/BAK-C=2"_s}));
        // another representative's code gives no more than he reaches
        QVERIFY(satirlar(SiparisBakiyeleri::plasiyerBakiyeleri(p->db(), u"P02"_s), u"fisno"_s).isEmpty());
        // The same stock is asked for again by head office below. The difference between the two
        // answers is bak3, which P01 does not reach.
        QCOMPARE(satirlar(SiparisBakiyeleri::stokBakiyeleri(p->db(), u"BAK-A"_s)),
                 (QStringList{bak2 + u"/BAK-A=3"_s, bak1 + u"/BAK-A=8"_s}));

        auto m = giris(u'M', surucu);
        QCOMPARE(satirlar(SiparisBakiyeleri::stokBakiyeleri(m->db(), u"BAK-A"_s)),
                 (QStringList{bak2 + u"/BAK-A=3"_s, bak1 + u"/BAK-A=8"_s, bak3 + u"/BAK-A=5"_s}));
        QCOMPARE(satirlar(SiparisBakiyeleri::plasiyerBakiyeleri(m->db(), u"P02"_s), u"fisno"_s),
                 QStringList{bak3 + u"/BAK-A=5"_s});
        // a closed line and a delivered one are no balance any more
        admin(u"UPDATE tblsipatra SET sthar_htur = 'K' WHERE fisno = '%1' AND stra_sipkont = 2"_s.arg(bak1));
        // Delivered 2 of 2 leaves nothing open although the line is still marked 'H', so a line
        // can leave the balances through its quantity alone as well as by being closed.
        admin(u"UPDATE tblsipatra SET firma_dovtut = 2 WHERE fisno = '%1' AND stra_sipkont = 3"_s.arg(bak1));
        QCOMPARE(satirlar(SiparisBakiyeleri::musteriBakiyeleri(m->db(), u"B0001"_s, QDate(2026, 1, 1),
                                                               QDate(2026, 12, 31))),
                 QStringList{bak1 + u"/BAK-A=8"_s});
    }

    // The request window: ship and cancel requests stored for the customer with his code and
    // terminal and the ERP's remaining quantity; the total follows the shipping rows only; only
    // the first chosen row needs a note.
    void istekKaydet_data() { suruculer(); }
    void istekKaydet()
    {
        QFETCH(QString, surucu);
        auto s = giris(u'C', surucu);
        auto w = istekPenceresi(*s);
        SiparisBakiyeModeli &m = *w->model();
        const int a = satir(m, bak1, u"BAK-A"_s), b = satir(m, bak1, u"BAK-B"_s),
                  c = satir(m, bak1, u"BAK-C"_s);
        // The order is part of the test. With A left unchosen, B is the first chosen row and needs
        // the note, while C comes after it and may go without one.
        QVERIFY(a < b && b < c);
        m.setData(m.index(b, m.kolonSirasi(u"colIslem"_s)), u"SEVK"_s);
        m.setData(m.index(c, m.kolonSirasi(u"colIslem"_s)), u"IPTAL"_s);
        // Only B counts: 4 pieces at 25 net make 100. C is chosen too, but for cancelling, so its
        // 2 x 25 = 50 must not be added. The number is formatted with the same locale as the
        // label, so the check does not depend on the machine's separators.
        QCOMPARE(w->lblSecilenTutar->text(), u"Seçilenlerin Tutarı : "_s + QLocale().toString(100.0, 'f', 2));
        m.setData(m.index(b, m.kolonSirasi(u"colAciklama"_s)), u"Hemen gönderin"_s);
        // the ERP line changed after reading: the request holds what is open now
        admin(u"UPDATE tblsipatra SET firma_dovtut = 1 WHERE fisno = '%1' AND stra_sipkont = 2"_s.arg(bak1));
        m_yanit.yanitlar = {true};
        // Saving takes the quantity from the order line as it stands now: 4 ordered less the 1
        // just delivered is stored as 3, although the window's row was read with 4.
        QVERIFY(w->btnKaydetClick());
        QCOMPARE(m_yanit.sorular, QStringList{u"Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?."_s});
        QCOMPARE(w->result(), int(QDialog::Accepted));
        // Both requests are new and open, in row order. In the next check the cancellation shows
        // an empty field between its quantity and its writer; concat_ws leaves nulls out, so this
        // also proves that a missing note is stored as an empty text and not as null.
        QCOMPARE(istekler(), u"%1/BAK-B=SEVK:A %1/BAK-C=IPTAL:A"_s.arg(bak1));
        // the request's day is the client's today (its session's time zone)
        QCOMPARE(
            deger(u"SELECT string_agg(concat_ws('|', kalan_miktar, aciklama, kayitid, terminalno, "
                  u"islem_tarih::date), ',' ORDER BY inc_key_no) FROM tb_siparisbakiyeislem "
                  u"WHERE siparis_no LIKE 'BAK%'"_s),
            u"3|Hemen gönderin|B0001|1|%1,2||B0001|1|%1"_s.arg(QDate::currentDate().toString(Qt::ISODate)));
    }

    // The grid's own editors: the choice list and the note (at most 200 characters) reach the rows.
    void duzenleyiciler()
    {
        auto s = giris(u'C');
        auto w = istekPenceresi(*s);
        w->show();
        SiparisBakiyeModeli &m = *w->model();
        const int b = satir(m, bak1, u"BAK-B"_s);
        // edit() makes the delegate create its editor inside the grid at once, so findChild can
        // pick it up on the next line.
        w->grdBakiyeIslem->edit(m.index(b, m.kolonSirasi(u"colIslem"_s)));
        auto *secim = w->grdBakiyeIslem->findChild<QComboBox *>();
        QVERIFY(secim);
        QCOMPARE(secim->count(), 3);
        // The entry is chosen by its stored code and not by its visible text, which is worded
        // differently.
        secim->setCurrentIndex(secim->findData(u"SEVK"_s));
        // setCurrentIndex does not emit activated(), which a combo box sends only when the user
        // picks an entry. The signal is sent by hand so the choice reaches the model as it would
        // from a mouse click.
        Q_EMIT secim->activated(secim->currentIndex());
        QCOMPARE(m.islem(b), u"SEVK"_s);
        // Ends the first edit before the note's editor is opened on another cell of the same row.
        Q_EMIT w->grdBakiyeIslem->itemDelegate()->closeEditor(secim);
        QCOMPARE(w->lblSecilenTutar->text(), u"Seçilenlerin Tutarı : "_s + QLocale().toString(100.0, 'f', 2));
        w->grdBakiyeIslem->setCurrentIndex(m.index(b, m.kolonSirasi(u"colAciklama"_s)));
        w->grdBakiyeIslem->edit(m.index(b, m.kolonSirasi(u"colAciklama"_s)));
        auto *not_ = w->grdBakiyeIslem->findChild<QLineEdit *>();
        QVERIFY(not_);
        // 250 characters are typed and 200 must arrive in the row, so the text goes well past the
        // limit.
        QTest::keyClicks(not_, QString(250, u'x'));
        // Writes the editor's text into the model without relying on a change of focus, which the
        // offscreen platform need not deliver.
        Q_EMIT w->grdBakiyeIslem->itemDelegate()->commitData(not_);
        QCOMPARE(m.aciklama(b).size(), 200);
        // the stored rows cannot be changed, only the two columns
        QVERIFY(!(m.flags(m.index(b, m.kolonSirasi(u"colKalanMiktar"_s))) & Qt::ItemIsEditable));
    }

    // The two cases also fix the order of the checks: with nothing chosen the missing choice is
    // reported, and the missing note is reported only once a row is chosen.
    void dogrulama_data()
    {
        QTest::addColumn<bool>("islemSec");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("işlem yok") << false << u"En az bir sipariş için işlem seçmelisiniz..."_s;
        QTest::newRow("açıklama yok") << true << u"Açıklama kısmını doldurmalısınız..."_s;
    }
    void dogrulama()
    {
        QFETCH(bool, islemSec);
        QFETCH(QString, mesaj);
        auto s = giris(u'C');
        auto w = istekPenceresi(*s);
        SiparisBakiyeModeli &m = *w->model();
        if (islemSec)
            m.setData(m.index(satir(m, bak1, u"BAK-A"_s), m.kolonSirasi(u"colIslem"_s)), u"SEVK"_s);
        // Both refusals come before the confirmation question. No answer is prepared, and the
        // empty list of questions below shows that none was needed.
        QVERIFY(!w->btnKaydetClick());
        QCOMPARE(m_yanit.uyarilar, (QList<KayitliYanitlayici::Uyari>{{mesaj, 1}}));
        QVERIFY(m_yanit.sorular.isEmpty());
        QCOMPARE(istekler(), QString());
    }

    // A line closed, delivered or already asked for after the window read it: nothing is stored
    // (not even the other, sound row), the message says which line, the window stays open.
    void kapananSatir_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<QString>("mesaj");
        const QString kapali =
            u"UPDATE tblsipatra SET sthar_htur = 'K' WHERE fisno = '%1' AND stra_sipkont = 3"_s.arg(bak1);
        const QString teslim =
            u"UPDATE tblsipatra SET firma_dovtut = 2 WHERE fisno = '%1' AND stra_sipkont = 3"_s.arg(bak1);
        // No durum is given, so the row takes the column's default; irsaliyeIstekleri() inserts a
        // request the same way and reads it back as 'A', open.
        const QString istenmis =
            u"INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, islem) "
            u"VALUES ('B0001', 'BAK-C', '%1', 2, 'SEVK')"_s.arg(bak1);
        const QString kapaliMesaj =
            u"Sipariş %1 içindeki BAK-C kodlu stok kapatılmış ya da teslim edilmiş; işlem "
            u"kaydedilmedi. Bakiyeleri yeniden getiriniz."_s.arg(bak1);
        for (const QString &surucu : {u"QPSQL"_s, u"QODBC"_s}) {
            // Put in front of the row name, so the same case can be told apart for the two drivers
            // in the test's output.
            const QByteArray on = surucu.toLatin1() + ' ';
            QTest::newRow(on + "kapatılmış") << surucu << kapali << kapaliMesaj;
            QTest::newRow(on + "teslim edilmiş") << surucu << teslim << kapaliMesaj;
            QTest::newRow(on + "zaten istenmiş")
                << surucu << istenmis
                << u"Sipariş %1 içindeki BAK-C kodlu stok için açık bir işlem isteği zaten var; işlem "
                   u"kaydedilmedi."_s.arg(bak1);
        }
    }
    void kapananSatir()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, degisiklik);
        QFETCH(QString, mesaj);
        auto s = giris(u'C', surucu);
        auto w = istekPenceresi(*s);
        SiparisBakiyeModeli &m = *w->model();
        const int a = satir(m, bak1, u"BAK-A"_s), c = satir(m, bak1, u"BAK-C"_s);
        m.setData(m.index(a, m.kolonSirasi(u"colIslem"_s)), u"SEVK"_s);
        // A is the first chosen row and gets the note, so the window's own checks pass and the
        // refusal can come only from saving.
        m.setData(m.index(a, m.kolonSirasi(u"colAciklama"_s)), u"not"_s);
        m.setData(m.index(c, m.kolonSirasi(u"colIslem"_s)), u"IPTAL"_s);
        admin(degisiklik);
        // Taken after the change and not assumed empty: in the "zaten istenmiş" case the change
        // itself has stored a request, which must still be there, alone, afterwards.
        const QString once = istekler();
        m_yanit.yanitlar = {true};
        QVERIFY(!w->btnKaydetClick());
        QCOMPARE(m_yanit.uyarilar, (QList<KayitliYanitlayici::Uyari>{{mesaj, 1}}));
        QCOMPARE(istekler(), once);
        // The window was not accepted, so the user keeps his choices and can act on the message.
        QCOMPARE(w->result(), 0);
    }

    // Requests are the requester's own: a customer cannot write them for another customer or
    // under another writer.
    void yabanciIstek_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("plasiyerKodu");
        QTest::newRow("başka cari") << u"B0004"_s << QString();
        QTest::newRow("başka yazan") << u"B0001"_s << u"P01"_s;
    }
    void yabanciIstek()
    {
        QFETCH(QString, cari);
        QFETCH(QString, plasiyerKodu);
        auto s = giris(u'C');
        // A copy, so the session itself stays that of customer B0001. The connection is his as
        // well, and only the user data passed to istekleriKaydet() claims to be someone else.
        TProgramUser baskasi = s->oturum.kullanici();
        baskasi.CariKodu = cari;
        // Marks the copy as a representative with a code of his own, which would make P01 the
        // writer, the same value temsilciIstegi() finds in kayitid after a genuine login.
        if (!plasiyerKodu.isEmpty()) {
            baskasi.Plasiyermi = u"E"_s;
            baskasi.PlasiyerKodu = plasiyerKodu;
        }
        try {
            // The order is chosen to fit the customer, bak1 for B0001 and bak3 for B0004. Order,
            // stock and customer thus agree in both cases, and the refusal can only be about who
            // is asking.
            SiparisBakiyeleri::istekleriKaydet(
                s->db(), baskasi, {{cari == u"B0001"_s ? bak1 : bak3, u"BAK-A"_s, u"SEVK"_s, u"x"_s}});
            QFAIL("a request of someone else was stored");
        } catch (const VeritabaniHatasi &h) {
            QCOMPARE(h.sqlDurumu(), u"42501"_s);
        }
        QCOMPARE(istekler(), QString());
    }

    // A representative asks for his customers under his own code, never for another's customer.
    void temsilciIstegi_data() { suruculer(); }
    void temsilciIstegi()
    {
        QFETCH(QString, surucu);
        auto p = giris(u'P', surucu);
        // giris() has set the customer to B0001, whom P01 reaches. The stored writer must be his
        // own code, not the customer's.
        SiparisBakiyeleri::istekleriKaydet(p->db(), p->oturum.kullanici(),
                                           {{bak1, u"BAK-B"_s, u"SEVK"_s, u"müşteri aradı"_s}});
        QCOMPARE(deger(u"SELECT concat_ws('|', islem, kayitid, terminalno) FROM tb_siparisbakiyeislem WHERE "
                       u"siparis_no = '%1'"_s.arg(bak1)),
                 u"SEVK|P01|1"_s);
        // Changes the live session's customer and keeps the login, so the next call differs from
        // the accepted one in its customer and order but not in who makes it.
        p->oturum.kullanici().CariKodu = u"B0004"_s;
        QVERIFY_THROWS_EXCEPTION(
            VeritabaniHatasi, SiparisBakiyeleri::istekleriKaydet(p->db(), p->oturum.kullanici(),
                                                                 {{bak3, u"BAK-A"_s, u"IPTAL"_s, u"x"_s}}));
        // The refused request left nothing behind, and the accepted one before it is still open.
        QCOMPARE(istekler(), u"%1/BAK-B=SEVK:A"_s.arg(bak1));
    }

    // The waybill from shipping requests delivers and closes exactly those; the cancellation
    // request and another customer's request stay open, and a second run finds nothing.
    void irsaliyeIstekleri_data() { suruculer(); }
    void irsaliyeIstekleri()
    {
        QFETCH(QString, surucu);
        {
            // The block ends the customer's login before head office logs in, leaving only the
            // stored requests to carry over.
            auto c = giris(u'C', surucu);
            SiparisBakiyeleri::istekleriKaydet(c->db(), c->oturum.kullanici(),
                                               {{bak1, u"BAK-A"_s, u"SEVK"_s, u"gönder"_s},
                                                {bak1, u"BAK-B"_s, u"SEVK"_s, {}},
                                                {bak1, u"BAK-C"_s, u"IPTAL"_s, {}}});
        }
        // Entered with admin(), since B0001 may not write a request for B0004. It must survive the
        // waybill although it asks for the same stock, BAK-A.
        admin(u"INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, islem) "
              u"VALUES ('B0004', 'BAK-A', '%1', 5, 'SEVK')"_s.arg(bak3));
        auto s = giris(u'M', surucu);
        IrsaliyeOlusturma k(IrsaliyeOlusturma::OturumOrtami(s->oturum));
        QVERIFY(k.CariYukle(u"B0001"_s));
        IrsaliyeOlusturma::Girdi g;
        g.cariKodu = u"B0001"_s;
        g.subeKodu = u"0"_s;
        // Takes the lines from the shipping requests and not from all open order lines: BAK-C is
        // still open, yet it must not be listed, because its only request is a cancellation.
        g.bakiyeIslemleri = true;
        g.tarih = QDate(2026, 3, 14);
        g.seri = u"A"_s;
        k.FetchOpenOrderLines(g);
        QStringList getirilen;
        // Positions in kalemler(), which CreateWaybill() takes as the selection. They hold only
        // for this fetch and must be collected again after another one.
        QList<int> secim;
        // (the demo's own shipping request of B0001 is listed too, and left unselected)
        for (int i = 0; i < k.kalemler().size(); ++i) {
            if (!k.kalemler().at(i).stokKodu.startsWith(u"BAK-"_s))
                continue;
            getirilen << k.kalemler().at(i).stokKodu;
            secim << i;
        }
        // Only which stocks are listed is checked here, not their order.
        getirilen.sort();
        QCOMPARE(getirilen, (QStringList{u"BAK-A"_s, u"BAK-B"_s}));
        m_yanit.yanitlar = {true};
        QCOMPARE(int(k.CreateWaybill(g, secim)), int(IrsaliyeOlusturma::Sonuc::Olusturuldu));
        QCOMPARE(istekler(),
                 u"%1/BAK-A=SEVK:K %1/BAK-B=SEVK:K %1/BAK-C=IPTAL:A %2/BAK-A=SEVK:A"_s.arg(bak1, bak3));
        // The column holds the total delivered, so A goes from 2 to 10 by the 8 still open, B from
        // 0 to 4, and C, not shipped, stays at 0.
        QCOMPARE(deger(u"SELECT string_agg(firma_dovtut::text, ',' ORDER BY stra_sipkont) FROM tblsipatra "
                       u"WHERE fisno = '%1'"_s.arg(bak1)),
                 u"10,4,0"_s);
        const QString demo =
            u"SELECT string_agg(durum, '') FROM tb_siparisbakiyeislem WHERE siparis_no NOT LIKE 'BAK%' "
            u"AND cari_kod = 'B0001' AND islem = 'SEVK'"_s;
        // The demo request was listed but not selected, so it must still be open. This needs the
        // test to run before islemleriKapat(), which closes every listed request, while init()
        // restores only those of the BAK orders.
        QCOMPARE(deger(demo), u"A"_s);
        k.FetchOpenOrderLines(g);
        for (const IrsaliyeKalemi &kalem : k.kalemler())
            QVERIFY(!kalem.stokKodu.startsWith(u"BAK-"_s));
    }

    // One request stands for an order's two lines of the same stock: the waybill delivers both
    // and the closing closes both, each closing the request once; a request closed meanwhile
    // stops the closing with nothing closed.
    void birIstekIkiSatir_data()
    {
        QTest::addColumn<bool>("irsaliye");
        QTest::addColumn<bool>("onceKapali");
        QTest::newRow("irsaliye") << true << false;
        QTest::newRow("kapama") << false << false;
        QTest::newRow("kapama, istek kapatılmış") << false << true;
    }
    // All three cases start from bak4 with BAK-C on two lines, 2 and 3 pieces, and one request for
    // that stock. They then part into the waybill, the closing, and the closing of a request
    // someone else has already closed.
    void birIstekIkiSatir()
    {
        QFETCH(bool, irsaliye);
        QFETCH(bool, onceKapali);
        admin(u"INSERT INTO tblsipamas (ftirsip, fatirs_no, cari_kodu, sube_kodu, tarih) VALUES ('6', '%1', "
              u"'B0001', 0, '2024-01-01')"_s.arg(bak4));
        admin(u"INSERT INTO tblsipatra (fisno, stra_sipkont, sthar_htur, sube_kodu, depo_kodu, stok_kodu, "
              u"sthar_carikod, sthar_aciklama, sthar_tarih, sthar_gcmik, firma_dovtut, sthar_bf, sthar_nf) "
              u"VALUES "
              u"('%1', 1, 'H', 0, 1, 'BAK-C', 'B0001', 'B0001', '2024-01-01', 2, 0, 30, 25), "
              u"('%1', 2, 'H', 0, 1, 'BAK-C', 'B0001', 'B0001', '2024-01-01', 3, 0, 30, 25)"_s.arg(bak4));
        QList<int> anahtar;
        {
            auto c = giris(u'C');
            // Returns the keys of the stored requests. There is one entry here although the order
            // has two lines, and its key is used below to follow this request.
            anahtar = SiparisBakiyeleri::istekleriKaydet(
                c->db(), c->oturum.kullanici(),
                {{bak4, u"BAK-C"_s, irsaliye ? u"SEVK"_s : u"IPTAL"_s, u"ikisi de"_s}});
        }
        // The request holds the sum over both lines, 2 + 3 = 5.
        QCOMPARE(deger(u"SELECT kalan_miktar FROM tb_siparisbakiyeislem WHERE inc_key_no = %1"_s.arg(
                     anahtar.at(0))),
                 u"5"_s);
        auto s = giris(u'M', u"QODBC"_s);
        m_yanit.yanitlar = {true};
        if (irsaliye) {
            IrsaliyeOlusturma k(IrsaliyeOlusturma::OturumOrtami(s->oturum));
            QVERIFY(k.CariYukle(u"B0001"_s));
            IrsaliyeOlusturma::Girdi g;
            g.cariKodu = u"B0001"_s;
            g.subeKodu = u"0"_s;
            g.bakiyeIslemleri = true;
            g.tarih = QDate(2026, 3, 14);
            g.seri = u"A"_s;
            k.FetchOpenOrderLines(g);
            QList<int> secim;
            // Selected by order number, because the single request has to appear as two lines. The
            // count of 2 below would catch a line lost on the way.
            for (int i = 0; i < k.kalemler().size(); ++i)
                if (k.kalemler().at(i).fisNo == bak4)
                    secim << i;
            QCOMPARE(secim.size(), 2);
            QCOMPARE(int(k.CreateWaybill(g, secim)), int(IrsaliyeOlusturma::Sonuc::Olusturuldu));
            // Each line is delivered by its own quantity, 2 and 3, and not by the request's 5.
            QCOMPARE(
                deger(u"SELECT string_agg(firma_dovtut::text, ',' ORDER BY stra_sipkont) FROM tblsipatra "
                      u"WHERE fisno = '%1'"_s.arg(bak4)),
                u"2,3"_s);
        } else {
            // Plays another user who closed the request after it was listed; BASKA serves as a
            // mark that a second closing would overwrite.
            if (onceKapali)
                admin(u"UPDATE tb_siparisbakiyeislem SET durum = 'K', kapatan_kullanici = 'BASKA' WHERE "
                      u"inc_key_no = %1"_s.arg(anahtar.at(0)));
            SiparisKapama k(SiparisKapama::OturumOrtami(s->oturum));
            // One entry for each order line, told apart by the line number, but both with the same
            // request key. The closing therefore has to cope with meeting that key twice.
            const QList<SiparisKapama::Satir> satirlar{{bak4, u"BAK-C"_s, u"1"_s, u"B0001"_s, anahtar.at(0)},
                                                       {bak4, u"BAK-C"_s, u"2"_s, u"B0001"_s, anahtar.at(0)}};
            if (onceKapali) {
                QVERIFY_THROWS_EXCEPTION(QivHata, k.CloseOrderLines(true, 2, satirlar, 0, true, false));
                // "HH" means that both lines are still open: when the request turns out to be
                // closed already, no line may stay closed on its own.
                QCOMPARE(
                    deger(u"SELECT string_agg(sthar_htur, '' ORDER BY stra_sipkont) FROM tblsipatra WHERE "
                          u"fisno = '%1'"_s.arg(bak4)),
                    u"HH"_s);
                QCOMPARE(
                    deger(u"SELECT kapatan_kullanici FROM tb_siparisbakiyeislem WHERE inc_key_no = %1"_s.arg(
                        anahtar.at(0))),
                    u"BASKA"_s);
                // The common check at the end expects head office as the closer, which is not so
                // here, where BASKA must remain.
                return;
            }
            QCOMPARE(k.CloseOrderLines(true, 2, satirlar, 0, true, false), SiparisKapama::Sonuc::Kapatildi);
            QCOMPARE(deger(u"SELECT string_agg(sthar_htur, '' ORDER BY stra_sipkont) FROM tblsipatra WHERE "
                           u"fisno = '%1'"_s.arg(bak4)),
                     u"KK"_s);
        }
        // Holds for the waybill and for the closing: the request is closed, and its closer is the
        // code of the logged-in user.
        QCOMPARE(
            deger(u"SELECT durum || kapatan_kullanici FROM tb_siparisbakiyeislem WHERE inc_key_no = %1"_s.arg(
                anahtar.at(0))),
            u"K"_s + s->oturum.kullanici().PlasiyerKodu);
    }

    // The staff tab: the open requests listed; "İşlemleri Kapat" closes what is still open and
    // says so, leaves one closed meanwhile as its closer left it, and asks nothing on an empty
    // list; a second run changes nothing.
    void islemleriKapat_data() { suruculer(); }
    // The button works on the whole list, so open requests that are not of the BAK orders are
    // closed too and stay closed for later tests, since init() does not bring them back. A test
    // that needs one open has to be declared before this one.
    void islemleriKapat()
    {
        QFETCH(QString, surucu);
        // RETURNING makes the insert yield its key, so deger() can store a request and give back
        // its number in one call.
        const QString ekle =
            u"INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, "
            u"islem) VALUES ('B0001', '%1', '%2', 1, '%3') RETURNING inc_key_no"_s;
        deger(ekle.arg(u"BAK-A"_s, bak1, u"SEVK"_s));
        const QString baskasi = deger(ekle.arg(u"BAK-B"_s, bak1, u"IPTAL"_s));
        auto s = giris(u'M', surucu);
        QStringList acilan;
        // The page opens other windows through these two functions. The test passes in recorders,
        // so it sees which one was called and for which customer without opening anything.
        SiparisBakiyeIslemleriSayfasi sayfa(
            s->oturum, [&](const QString &c) { acilan << u"irsaliye "_s + c; },
            [&](const QString &c) { acilan << u"kapama "_s + c; });
        sayfa.btnYenileClick();
        QStringList liste;
        // The raw value from deger() picks the rows, while data() gives the text shown in the
        // grid; so the check covers the translation of SEVK to "Sevk Et" and IPTAL to "İptal Et".
        for (int i = 0; i < sayfa.model()->rowCount(); ++i)
            if (sayfa.model()->deger(i, u"siparis_no"_s).toString().startsWith(u"BAK"_s))
                liste << sayfa.model()
                             ->data(sayfa.model()->index(i, sayfa.model()->kolonSirasi(u"colIslem"_s)))
                             .toString();
        QCOMPARE(liste, (QStringList{u"Sevk Et"_s, u"İptal Et"_s}));
        // The kind of request decides where a row leads: SEVK to the waybill, IPTAL to the
        // closing.
        for (int i = 0; i < sayfa.model()->rowCount(); ++i)
            if (sayfa.model()->deger(i, u"siparis_no"_s).toString().startsWith(u"BAK"_s))
                sayfa.satirAc(i);
        QCOMPARE(acilan, (QStringList{u"irsaliye B0001"_s, u"kapama B0001"_s}));

        sayfa.btnYenileClick();
        // Includes requests that are not the fixture's, so the expected number is worked out from
        // it and not written as a constant.
        const int listelenen = sayfa.model()->rowCount();
        admin(
            u"UPDATE tb_siparisbakiyeislem SET durum = 'K', kapatan_kullanici = 'BASKA' WHERE inc_key_no = %1"_s
                .arg(baskasi));
        m_yanit.yanitlar = {true};
        // Returns how many requests were really closed. One of those listed was closed meanwhile,
        // so the result is one less than the list: with 3 listed it would be 2.
        QCOMPARE(sayfa.btnIslemleriKapatClick(), listelenen - 1);
        QCOMPARE(m_yanit.sorular, QStringList{u"Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz.."_s});
        QCOMPARE(m_yanit.uyarilar.size(), 1);
        QVERIFY(m_yanit.sonUyari().startsWith(u"İşlemler tamamlandı.."_s));
        QCOMPARE(istekler(), u"%1/BAK-A=SEVK:K %1/BAK-B=IPTAL:K"_s.arg(bak1));
        QCOMPARE(deger(u"SELECT kapatan_kullanici FROM tb_siparisbakiyeislem WHERE inc_key_no = %1"_s.arg(
                     baskasi)),
                 u"BASKA"_s);
        // The closing times serve as a fingerprint: if the second run wrote to a row that is
        // already closed, its time would change and the comparison at the end would show it.
        const QString kapanis =
            deger(u"SELECT string_agg(kapatma_tarihi::text, ',' ORDER BY inc_key_no) FROM "
                  u"tb_siparisbakiyeislem WHERE siparis_no LIKE 'BAK%'"_s);
        // the list is empty now: nothing is asked, nothing changes
        QCOMPARE(sayfa.model()->rowCount(), 0);
        m_yanit.temizle();
        // -1 tells an empty list apart from 0, which istekleriKapat() returns below when it was
        // given requests but found none open.
        QCOMPARE(sayfa.btnIslemleriKapatClick(), -1);
        QVERIFY(m_yanit.sorular.isEmpty());
        // closing the same requests again changes none of them
        QCOMPARE(SiparisBakiyeleri::istekleriKapat(
                     s->db(), u"MERKEZ"_s,
                     {deger(u"SELECT min(inc_key_no) FROM tb_siparisbakiyeislem WHERE "
                            u"siparis_no LIKE 'BAK%'"_s)
                          .toInt(),
                      baskasi.toInt()}),
                 0);
        QCOMPARE(deger(u"SELECT string_agg(kapatma_tarihi::text, ',' ORDER BY inc_key_no) FROM "
                       u"tb_siparisbakiyeislem WHERE siparis_no LIKE 'BAK%'"_s),
                 kapanis);
    }

    // The pages take their places (the order page's tabs, the representatives', sales support's
    // after "Sipariş Onay"); at start-up the balances come to the front only when the server asks
    // for it and the customer has any.
    void yerleriVeBaslangic_data()
    {
        QTest::addColumn<bool>("ayar");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("onde");
        QTest::newRow("ayar kapalı") << false << u"B0001"_s << false;
        QTest::newRow("bakiyesi var") << true << u"B0001"_s << true;
        // The empty code stands for a customer without balances. Which one that is gets looked up
        // in the test, as it depends on the demo data.
        QTest::newRow("bakiyesi yok") << true << QString() << false;
    }
    void yerleriVeBaslangic()
    {
        QFETCH(bool, ayar);
        QFETCH(QString, cari);
        QFETCH(bool, onde);
        auto s = giris(u'M');
        // Set before the page is created and before the start-up step runs, as the step's outcome
        // depends on it.
        s->ayarlar.SiparisBakiyeGorunsun = ayar;
        // a customer without open order lines (the demo's vary with its size)
        s->oturum.kullanici().CariKodu =
            !cari.isEmpty()
                ? cari
                : deger(u"SELECT min(cari_kod) FROM tb_carisabit c WHERE NOT EXISTS (SELECT 1 FROM "
                        u"vw_siparis_bakiye v WHERE v.cari_kod = c.cari_kod)"_s);
        KucukAlan alan;
        SiparisBakiyeCalismaSayfasi sayfa;
        sayfa.olustur(alan, s->oturum);
        const auto baslik = [&](const QString &ad, int i) { return alan.denetim<QTabWidget>(ad).tabText(i); };
        QCOMPARE(baslik(u"pgSiparisListeleri"_s, 1), u"Sipariş Bakiyeleri"_s);
        QCOMPARE(baslik(u"pgcPlasiyer"_s, 1), u"Müşteri Sipariş Bakiyeleri"_s);
        QCOMPARE(baslik(u"pgcSatisDestek"_s, 1), u"Sipariş Bakiye İşlemleri"_s);
        // The step reports true in all three cases, also when no page was brought forward; only
        // alan.onde tells the difference.
        QVERIFY(sayfa.uygula(BaslangicAdimi::SiparisBakiyeleri));
        QCOMPARE(alan.onde == sayfa.bakiye(), onde);
        // the search results' two items: the customer's window; the stock's only with a result row
        SonucIzgarasi izgara;
        alan.setUrunIzgarasi(&izgara);
        // Run again because the result grid was handed over only after the first call.
        sayfa.olustur(alan, s->oturum);
        izgara.mmSiparisBakiyeCari->trigger();
        // The grid has no result row, so this item opens nothing, and the one window recorded
        // below comes from the customer's item.
        izgara.mmSiparisBakiye->trigger();
        QCOMPARE(m_yanit.modallar, QStringList{u"TfrmCariSiparisBakiye"_s});
        sayfa.kaldir();
        // Only the tab KucukAlan started with is left, so the two olustur() calls left no second
        // page behind either.
        QCOMPARE(alan.denetim<QTabWidget>(u"pgcSatisDestek"_s).count(), 1);
        // The grid outlives the page. The count of windows stays at 1, so kaldir() has also taken
        // the page's handling off the grid's menu items.
        izgara.mmSiparisBakiyeCari->trigger();
        QCOMPARE(m_yanit.modallar.size(), 1);
    }

    // The pages and windows show the views' rows in their columns, and their export writes them.
    void sayfalarVeAktarim()
    {
        auto c = giris(u'C');
        SiparisBakiyeSayfasi bakiye(c->oturum);
        // Moves the first day to 2026, which leaves out bak2 and gives the three lines of bak1.
        bakiye.dtBaslangic->setDate(QDate(2026, 1, 1));
        bakiye.btnGetirClick();
        QCOMPARE(satirlar(bakiye.model()->liste()).size(), 3);
        QTemporaryDir klasor;
        // The name is given without an extension, and the returned path is used for reading, since
        // that is the file really written.
        const QString dosya = ExportViewToExcel(bakiye.grdSiparisBakiye, klasor.filePath(u"bakiye"_s));
        XlsxOkuyucu x(dosya);
        QCOMPARE(x.satirlar().first().hucre(0).toString(), u"Sipariş No"_s);
        QCOMPARE(x.satirlar().first().hucre(11).toString(), u"Kalan Miktar"_s);
        QStringList yazilan;
        // The cells are read by their fixed places, 0 for the order, 2 for the stock and 11 for
        // the remaining quantity, so moving a column in the grid means changing these numbers.
        for (const XlsxOkuyucu::Satir &s : x.satirlar())
            if (s.hucre(0).toString().startsWith(u"BAK"_s))
                yazilan << u"%1/%2=%3"_s.arg(s.hucre(0).toString(), s.hucre(2).toString())
                               .arg(s.hucre(11).toDouble());
        QCOMPARE(yazilan, (QStringList{bak1 + u"/BAK-A=8"_s, bak1 + u"/BAK-B=4"_s, bak1 + u"/BAK-C=2"_s}));

        // "Sipariş İşlemleri" opens the request window on the tab's rows
        m_yanit.modalIsleyici = [](QDialog *d) {
            auto *w = qobject_cast<TfrmSiparisBakiyeIslem *>(d);
            return w && w->model()->rowCount() == 3 ? int(QDialog::Rejected) : -1;
        };
        // The handler above answers in place of a user. The window counts as rejected, so nothing
        // was stored and the click returns false.
        QVERIFY(!bakiye.btnSiparisIslemleriClick());
        QCOMPARE(m_yanit.modallar, QStringList{u"TfrmSiparisBakiyeIslem"_s});
        // Removed so that the handler does not answer for a window opened later in the test.
        m_yanit.modalIsleyici = {};

        auto p = giris(u'P');
        PlasiyerSiparisBakiyeSayfasi pls(p->oturum);
        pls.btnYenileClick();
        // The representative's page has no first day set, so bak2 is included: 3 + 1 = 4.
        QCOMPARE(satirlar(pls.model()->liste(), u"fisno"_s, u"stok_kodu"_s).size(), 4);
        XlsxOkuyucu y(ExportViewToExcel(pls.grdPlsSiparisBakiye, klasor.filePath(u"pls"_s)));
        QCOMPARE(y.satirlar().first().hucre(15).toString(), u"Kalan Tutar"_s);
        double tutar = 0;
        // The sum is taken over bak1 only, compared by its full number, because the sheet also
        // holds bak2 and possibly demo orders.
        for (const XlsxOkuyucu::Satir &s : y.satirlar())
            if (s.hucre(4).toString() == bak1)
                tutar += s.hucre(15).toDouble();
        // The amount is the remaining quantity at the net price, not the ordered one: 80 + 100 +
        // 50 = 230. With the full 10 pieces of BAK-A it would be 250.
        QCOMPARE(tutar, 8 * 10 + 4 * 25 + 2 * 25.0);

        // The window gets a list that has already been read, here with the representative's login,
        // so it shows the two orders he reaches and not bak3.
        TfrmSiparisBakiye stok(TfrmSiparisBakiye::Tur::Stok,
                               SiparisBakiyeleri::stokBakiyeleri(p->db(), u"BAK-A"_s));
        QCOMPARE(stok.windowTitle(), u"Müşteri Sipariş Bakiyeleri"_s);
        QCOMPARE(satirlar(stok.model()->liste()).size(), 2);
    }
};

QTEST_MAIN(tst_Bakiye)
#include "tst_bakiye.moc"
