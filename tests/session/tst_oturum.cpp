// The session layer against the reference database over QPSQL and QODBC: the login test filling
// the session, the customer header, the terminal rights, the server settings, the liveness
// announcement to a local TCP listener, the program switch-off, the version check, the password
// change window, the logout at program close and the activity clock.
#include "config/QivHata.h"
#include "config/Sifreleme.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "OturumOrtami.h"
#include "session/EkranAyarla.h"
#include "session/GirisTesti.h"
#include "session/SifreDegisimi.h"
#include "session/TAktiflikSaati.h"
#include "session/TfrmUserPasswordChange.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "ui/Araclar.h"
#include "ui/GorunumYukle.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A configuration, a data module and the session on them, as the shell holds them.
struct Kurulmus
{
    // The configuration is taken by value and moved in, so each test owns a copy it can change
    // without touching another test's.
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    // The order of these three members matters: the session is built from the two above it and so
    // has to come last. Destruction runs in reverse, so the session goes before the data module
    // and the configuration it works on.
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};

    // The same connection the session itself uses, so a query made here sees that connection's
    // login state and its application name.
    Baglanti &db() { return modul.dbSirket(); }
    // Opens the connection without logging anybody in. Tests that call KullaniciGirisTest skip
    // this step.
    void baglan() { modul.SirketBaglan(SirketBaglantiAyarlari(ayarlar, u"test"_s)); }
};

// Shared row set: a test whose data function calls this runs once per driver, with the driver's
// name going into Kurulum.surucu.
void suruculer()
{
    QTest::addColumn<QString>("surucu");
    QTest::newRow("QPSQL") << u"QPSQL"_s;
    QTest::newRow("QODBC") << u"QODBC"_s;
}

// One text line from a liveness connection.
QString satirOku(QTcpSocket *s)
{
    // Client and server sockets live in one thread, so the wait has to keep the event loop running
    // for the line to arrive. After 5 seconds an empty string comes back, which makes the caller's
    // comparison fail instead of hanging the run.
    if (!QTest::qWaitFor([s] { return s->canReadLine(); }, 5000))
        return {};
    return QString::fromUtf8(s->readLine()).trimmed();
}

} // namespace

// All tests share one database environment, built once, while each test makes its own Kurulmus.
// The settings table, the recorded messages and the files are reset after each test; a test that
// changes passwords has to take care of those rows itself.
class tst_Oturum : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    // Records the messages the program shows, so that tests can compare their text and kind
    // without anybody closing a dialog.
    KayitliYanitlayici m_yanit;

    // Builds the installation without connecting it. Tests use it directly when they exercise the
    // login itself or need no database.
    std::unique_ptr<Kurulmus> kur(const Kurulum &k = {})
    {
        auto s = std::make_unique<Kurulmus>(m_ortam->ayarlar(k));
        return s;
    }
    // An installation connected as after a login of this user: tur 'C' a customer on his
    // terminal, 'P' a representative, 'M' head office.
    std::unique_ptr<Kurulmus> girisli(QChar tur, const QString &kod, int terminal = 1, const Kurulum &k = {})
    {
        auto s = kur(k);
        s->baglan();
        // This binds the open connection to the user on the server, but it is not handed the
        // session. The fields of kullanici(), such as KullaniciTipi or TerninalNo, are therefore
        // set by each test that depends on them.
        TestOturumuAc(m_ortam->db(), s->db(), tur, kod, terminal);
        return s;
    }
    // Runs with administrator rights on the test database, so preparing data does not depend on
    // what the logged-in user may see or change.
    void yonetici(const QString &sql) { m_ortam->db().execAdmin(sql); }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        // The snapshot has to be taken before the first test changes the settings, because
        // cleanup() refills the table from it.
        yonetici(u"CREATE TABLE ayar_yedek AS SELECT * FROM tb_ayarlar"_s);
    }
    // Qt Test calls this after each data row, also after a failed one, so a row that stops early
    // still leaves the settings as they were for the next.
    void cleanup()
    {
        // Emptying before refilling covers both kinds of change the tests make: an updated row is
        // replaced and a deleted one comes back. SELECT * fits without a column list because the
        // copy was created from this same table.
        yonetici(u"DELETE FROM tb_ayarlar; INSERT INTO tb_ayarlar SELECT * FROM ayar_yedek"_s);
        // Several tests compare the whole list of messages, so one left over from an earlier row
        // would make them fail.
        m_yanit.temizle();
        m_ortam->dosyalariTemizle();
    }

    void girisOturumuDoldurur_data() { suruculer(); }
    void girisOturumuDoldurur()
    {
        QFETCH(QString, surucu);
        // A representative installation on terminal 3.
        auto p = kur({.surucu = surucu, .mp = u"0"_s, .terminalNo = u"3"_s, .musteri = u"P01"_s});
        TProgramUser &u = p->oturum.kullanici();
        // A terminal other than 1 is chosen on purpose: it shows up in the application tag below,
        // while the login afterwards leaves 1 in the same field.
        u.TerninalNo = 3;
        QCOMPARE(p->oturum.KullaniciGirisTest(u"P01"_s, u"pls1"_s, 0, false), GirisSonucu::Basarili);
        // The application tag was typed at the terminal of the installation, before it became 1.
        Sorgu q(p->db(), u"SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()"_s);
        // The query filters on its own backend's process number, so it has to run on the program's
        // connection; on another one it would read that connection's name instead.
        q.ac();
        QCOMPARE(q.metin(u"application_name"_s), u"P01.t3.v"_s + ProgramVersiyonu());
        // A refused attempt between two good ones shows that it is reported as a wrong password
        // and does not block the next login. The fields checked below are those left after the
        // third call.
        QCOMPARE(p->oturum.KullaniciGirisTest(u"P01"_s, u"yanlış"_s, 0, false), GirisSonucu::SifreYanlis);
        QCOMPARE(p->oturum.KullaniciGirisTest(u"P01"_s, u"pls1"_s, 0, false), GirisSonucu::Basarili);
        QCOMPARE(u.Plasiyermi, u"E"_s);
        QCOMPARE(u.PlasiyerKodu, u"P01"_s);
        // Was 3 before the first login: a representative's login moves the session to terminal 1.
        QCOMPARE(u.TerninalNo, 1);
        QCOMPARE(u.KullaniciTipi, 1);
        QCOMPARE(u.TicarisetUser, u"AHMETY"_s);
        QCOMPARE(u.TicarisetPassword, u"Erp.P01"_s);
        // One entry: the attempts before left none behind.
        QCOMPARE(u.PlasiyerCariKisit, QStringList{u"and PLASIYER_KODU='P01'"_s});
        QCOMPARE(u.CariPlasiyerKodu, u"P01"_s);
        QVERIFY(u.CepIsk && u.CepIskKisit && u.SiparisGecebilme);
        QCOMPARE(p->ayarlar.KDatabase, m_ortam->db().name());

        // A customer installation: the customer's columns, no representative.
        auto c = kur({.surucu = surucu, .mp = u"1"_s, .musteri = u"B0004"_s});
        TProgramUser &m = c->oturum.kullanici();
        m.TerninalNo = 1;
        QCOMPARE(c->oturum.KullaniciGirisTest(u"B0004"_s, u"bayi1"_s, 1, false), GirisSonucu::Basarili);
        QCOMPARE(m.Plasiyermi, u"H"_s);
        QCOMPARE(m.KullaniciTipi, 0);
        // A null QString compares equal to an empty one, so this accepts either form of "no
        // representative".
        QCOMPARE(m.PlasiyerKodu, QString());
        QCOMPARE(m.Durumu, u"B"_s);
        QVERIFY(m.KargoLimitAktif);
        QCOMPARE(m.CariPlasiyerKodu, u"P02"_s);
        QCOMPARE(m.IadeYetki, u"BAYI"_s);
        // The representative above received an ERP password from his login; a customer's session
        // has to stay without one.
        QVERIFY(m.TicarisetPassword.isEmpty());
    }

    void musteriYukleBaslikVeDurumCubugu()
    {
        auto p = girisli(u'C', u"B0001"_s, 2);
        KucukAnaPencere ana;
        p->oturum.setAnaPencere(ana.pencere.get());
        // The hook captures this counter by reference, and the counter shows that each call of
        // MusteriYukle refreshes the work area once.
        int yenileme = 0;
        p->oturum.kancalar.calismaAlaniYenile = [&] { ++yenileme; };
        // Expected behind the name in the header label only; the status bar below shows the plain
        // name.
        p->ayarlar.EkBilgi = u" - Merkez"_s;
        p->oturum.kullanici().TerninalNo = 2;

        // The 7 turns up in none of the panels. The terminal panel shows 2, which comes from the
        // user's TerninalNo set just before.
        p->oturum.MusteriYukle(u"B0001"_s, 7);
        const QString isim = u"Yıldız Oto Yedek Parça San. ve Tic. Ltd. Şti."_s;
        QCOMPARE(ana.metin(u"lblMusteriAdi"_s), isim + u" - Merkez"_s);
        const QStringList beklenen{u"Cari Kodu : B0001"_s, u"Müşteri Ünvanı : "_s + isim, u"Terminal No: 2"_s,
                                   u"K1 : K1"_s, u"Tel: 0216 345 12 40"_s};
        // Panels 0 to 4 belong to the customer. StBarMainPanel5 is filled by the settings and is
        // checked in ayarlarYukle.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(ana.metin(u"StBarMainPanel"_s + QString::number(i)), beklenen[i]);
        QCOMPARE(p->oturum.kullanici().AyniCari, u"YILDIZ"_s);
        QCOMPARE(yenileme, 1);

        // An unknown code empties the customer fields; the labels stay.
        p->oturum.MusteriYukle(u"B9999"_s, 2);
        // The code that was asked for is kept although no such customer exists, while the fields
        // of the previous customer are cleared, so B0001's name cannot remain beside another code.
        QCOMPARE(p->oturum.kullanici().CariKodu, u"B9999"_s);
        QVERIFY(p->oturum.kullanici().Cariisim.isEmpty() && !p->oturum.kullanici().KargoLimitAktif);
        QCOMPARE(ana.metin(u"StBarMainPanel1"_s), u"Müşteri Ünvanı : "_s);
        QCOMPARE(ana.metin(u"StBarMainPanel4"_s), u"Tel: "_s);
        // The work area is refreshed for an unknown customer as well, so the count goes from 1 to
        // 2.
        QCOMPARE(yenileme, 2);
    }

    // The first three columns choose the driver, the customer and the terminal; the remaining five
    // are what the session and the window have to show afterwards.
    void yetkiler_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<bool>("satir");
        QTest::addColumn<bool>("siparis");
        QTest::addColumn<bool>("pos");
        QTest::addColumn<bool>("hareket");
        QTest::addColumn<bool>("bakiye");
        // Rights of all terminals: everything on, quantities shown.
        QTest::newRow("tüm terminaller")
            << u"QPSQL"_s << u"B0001"_s << 1 << true << true << true << true << true;
        // The terminal's own row wins: no orders, no online payment.
        QTest::newRow("terminalin kendi satırı")
            << u"QODBC"_s << u"B0001"_s << 2 << true << false << false << true << true;
        // MIKTAR_GOSTERME hides the quantities on hand.
        QTest::newRow("miktar gizli")
            << u"QODBC"_s << u"B0004"_s << 1 << true << true << true << false << false;
        // No row: everything stays allowed and as designed.
        QTest::newRow("satır yok") << u"QPSQL"_s << u"B0007"_s << 1 << false << true << true << true << true;
    }
    void yetkiler()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, cari);
        QFETCH(int, terminal);
        QFETCH(bool, satir);
        QFETCH(bool, siparis);
        QFETCH(bool, pos);
        QFETCH(bool, hareket);
        QFETCH(bool, bakiye);
        // The customer himself, on that terminal.
        auto p = girisli(u'C', cari, terminal, {.surucu = surucu});
        KucukAnaPencere ana;
        p->oturum.setAnaPencere(ana.pencere.get());
        TProgramUser &u = p->oturum.kullanici();
        // Both flags start as false so that a true below can only come from YetkiYukle. This
        // matters most for the row without rights, where an untouched false would otherwise look
        // like a refusal.
        u.SiparisGecebilme = false;
        u.Aramayapsin = false;

        // The window is attached before this call because the rights are applied to its tabs and
        // columns as well as to the user's flags.
        p->oturum.YetkiYukle(cari, terminal);
        // Tells "no row found" apart from "a row that allows everything"; both leave ordering and
        // the tabs on, but they differ for btnSanalPos below.
        QCOMPARE(p->oturum.yetkiler().satirVar, satir);
        QCOMPARE(u.SiparisGecebilme, siparis);
        QVERIFY(u.Aramayapsin);
        QCOMPARE(ana.gorunur(u"tabPos"_s), pos);
        QCOMPARE(ana.gorunur(u"tabCariHareket"_s), hareket);
        QCOMPARE(ana.sutunGorunur(u"grdAramaViewBakiye"_s), bakiye);
        // The button stays as designed (hidden) without a row; a row decides.
        QCOMPARE(ana.gorunur(u"btnSanalPos"_s), satir && pos);

        // A page built later gets the same from the session.
        KucukAnaPencere sonra;
        // No second YetkiYukle is needed: the session keeps the rights it read and applies them to
        // whatever page it is given, here a window that was never set as the main one.
        p->oturum.SayfaHazirla(sonra.pencere.get());
        QCOMPARE(sonra.gorunur(u"tabPos"_s), pos);
        QCOMPARE(sonra.sutunGorunur(u"grdAramaViewBakiye"_s), bakiye);
    }

    // The columns up to katalog are written into the settings row or choose the user; the last
    // three are the expected results.
    void ayarlarYukle_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<int>("tekrar");
        QTest::addColumn<QString>("musteriIsim");
        // A QVariant rather than an int, so that a row can hold "no colour", which the test writes
        // as SQL NULL.
        QTest::addColumn<QVariant>("renk1");
        QTest::addColumn<bool>("katalog");
        QTest::addColumn<int>("beklenenTekrar");
        QTest::addColumn<bool>("isimGorunur");
        QTest::addColumn<QColor>("stilRengi");
        // A repeat count below 100 is raised; a lower-case "e" is not "E"; no colour: the default.
        QTest::newRow("bayi") << u"QPSQL"_s << false << 5 << u"e"_s << QVariant() << false << 100 << false
                              << QColor();
        // The stored colour keeps red in its lowest byte: 255 is 0x0000FF and has to come out as
        // red, where a plain RGB reading would give blue.
        QTest::newRow("plasiyer") << u"QODBC"_s << true << 250 << u"E"_s << QVariant(255) << true << 250
                                  << true << QColor(Qt::red);
    }
    // The settings row is changed first, then the user logs in, and AyarlarYukle runs last, once
    // the window and the user's fields are in place. The results are checked in the configuration,
    // in SunucuAyarlari and in the window's controls.
    void ayarlarYukle()
    {
        QFETCH(QString, surucu);
        QFETCH(bool, plasiyer);
        QFETCH(int, tekrar);
        QFETCH(QString, musteriIsim);
        QFETCH(QVariant, renk1);
        QFETCH(bool, katalog);
        QFETCH(int, beklenenTekrar);
        QFETCH(bool, isimGorunur);
        QFETCH(QColor, stilRengi);
        // A 1x1 PNG for the payment tab; the ERP account encoded as the server keeps it.
        yonetici(
            u"UPDATE tb_ayarlar SET banner_tekrar = %1, musteriisim = '%2', renk1 = %3, katalog_gorunum = "
            u"%4, "
            "vtsunucu_user = 'erp_kullanici', vtsunucu_password = dbo.af_radix64kodla('Erp*Gizli'), "
            "pos_image = decode('89504e470d0a1a0a0000000d4948445200000001000000010806000000"
            "1f15c4890000000d49444154789c63f8cfc0f01f00050001ff89993d1d0000000049454e44ae426082', 'hex')"_s
                .arg(tekrar)
                .arg(musteriIsim)
                .arg(renk1.isNull() ? u"NULL"_s : renk1.toString())
                .arg(katalog ? u"true"_s : u"false"_s));
        // A customer, or head office (the kind of user 2 below).
        auto p = plasiyer ? girisli(u'M', u"MERKEZ"_s, 1, {.surucu = surucu})
                          : girisli(u'C', u"B0001"_s, 1, {.surucu = surucu});
        KucukAnaPencere ana;
        p->oturum.setAnaPencere(ana.pencere.get());
        TProgramUser &u = p->oturum.kullanici();
        // Set by hand because girisli() leaves them alone. They decide who receives the ERP
        // account and which buttons appear.
        u.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
        u.KullaniciTipi = plasiyer ? 2 : 0;
        // The representative card checked at the end follows this code, so both rows expect the
        // same name although one user is a customer and the other is head office.
        u.CariPlasiyerKodu = u"P01"_s;

        p->oturum.AyarlarYukle();
        const TProperties &a = p->ayarlar;
        const SunucuAyarlari &s = p->oturum.sunucuAyarlari();
        // One column, banner_tekrar, feeds all three repeat counts: 5 is lifted to 100, while 250
        // is above the minimum and stays.
        QCOMPARE(a.BannerLeftTekrar, beklenenTekrar);
        QCOMPARE(a.BannerRightTekrar, beklenenTekrar);
        QCOMPARE(a.FootherTekrar, beklenenTekrar);
        QCOMPARE(ana.gorunur(u"pnlMusteriAdi"_s), isimGorunur);
        // For the row without a colour the expected value is an invalid QColor, which is how
        // StyleRenk1() reports that nothing was set.
        QCOMPARE(s.StyleRenk1(), stilRengi);
        // The catalogue flag also changes the stored procedure that searches go through, so both
        // the procedure and the button's text are checked.
        QCOMPARE(s.AramaProseduru, katalog ? u"ap_ListeNew"_s : u"ap_Liste"_s);
        // Without the catalogue the button keeps the text the test window gave it, which is its
        // own object name.
        QCOMPARE(ana.metin(u"btnGorunum"_s), katalog ? u"Liste Görünüm"_s : u"btnGorunum"_s);
        // The ERP account reaches representative sessions only.
        QCOMPARE(a.vtUserName, plasiyer ? u"erp_kullanici"_s : QString());
        // The server stores this encoded; the configuration has to hold it decoded for a
        // representative's session and empty for a customer's.
        QCOMPARE(a.vtPassword, plasiyer ? u"Erp*Gizli"_s : QString());
        // Values of every kind: text, integer, float, boolean, text flag, picture.
        QCOMPARE(a.Versiyon, u"1.0.0.1"_s);
        QCOMPARE(a.IskKolon1, u"Bayi İsk."_s);
        QCOMPARE(a.YaziHizi, 60);
        QCOMPARE(a.KargoLimitTutar, 1500.0);
        // SeriOtomatik is expected to be off, so the flags are not simply all read as true.
        QVERIFY(a.DovizVisible && a.FooterIsActive && a.Yaslandirma && !a.SeriOtomatik);
        QVERIFY(!ana.pencere->findChild<QLabel *>(u"imgPOS"_s)->pixmap().isNull());
        QCOMPARE(ana.metin(u"StBarMainPanel5"_s), u"Destek hattı: 0850 000 00 00"_s);
        // Footer and side banners every BannerSure seconds, each ticked once at once.
        QCOMPARE(ana.zamanlayiciAraligi(u"tmrFooter"_s), 8000);
        // The interval is 8 seconds, far longer than the test takes, so a count of one proves that
        // AyarlarYukle fires the timer itself and does not leave the banners empty for the first
        // period.
        QCOMPARE(ana.tikSayisi(u"tmrFooter"_s), 1);
        QCOMPARE(ana.tikSayisi(u"tmrBannerLeft"_s), 1);
        QCOMPARE(ana.tikSayisi(u"tmrBannerRight"_s), 1);
        QVERIFY(ana.zamanlayiciAraligi(u"tmrYuruyenYazi"_s) > 0);
        // Head office: support button; representatives: their button; the representative card.
        QCOMPARE(ana.gorunur(u"btnSatisDestek"_s), plasiyer);
        QCOMPARE(ana.gorunur(u"btnPlasiyer"_s), plasiyer);
        QVERIFY(ana.gorunur(u"grpTemsilci"_s));
        QCOMPARE(ana.metin(u"lblTemsilciAdi"_s), u"Ahmet Yılmaz"_s);
    }

    // Without a settings row, loading has to finish without an exception and leave a usable
    // window. cleanup() puts the deleted row back.
    void ayarlarSatiriYokken()
    {
        yonetici(u"DELETE FROM tb_ayarlar"_s);
        auto p = girisli(u'M', u"MERKEZ"_s);
        KucukAnaPencere ana;
        p->oturum.setAnaPencere(ana.pencere.get());
        p->oturum.kullanici().KullaniciTipi = 2;
        p->oturum.kullanici().Plasiyermi = u"E"_s;
        // The repeat count stays at its default of 0 below, not 100: the minimum is applied to a
        // value read from the row, not to the default.
        p->oturum.AyarlarYukle();
        // The defaults stay; the controls keep their design; the session-kind rules still apply.
        QCOMPARE(p->ayarlar.BannerLeftTekrar, 0);
        QCOMPARE(p->ayarlar.StokDurumCaption, u"Stok Durumu"_s);
        QVERIFY(ana.gorunur(u"pnlMusteriAdi"_s));
        QCOMPARE(ana.zamanlayiciAraligi(u"tmrFooter"_s), -1);
        QVERIFY(ana.gorunur(u"btnSatisDestek"_s));
    }

    void ekranAyarla_data()
    {
        QTest::addColumn<int>("euroId");
        QTest::addColumn<QString>("euro");
        QTest::newRow("kur var") << 2 << u"35,1275"_s;
        // No rate is stored under 99, so the panel shows a zero rate in the usual format, while
        // the dollar beside it is still found.
        QTest::newRow("kur yok") << 99 << u",0000"_s;
    }
    void ekranAyarla()
    {
        QFETCH(int, euroId);
        QFETCH(QString, euro);
        auto p = girisli(u'C', u"B0001"_s);
        KucukAnaPencere ana;
        p->oturum.setAnaPencere(ana.pencere.get());
        // These come straight from the test rather than from AyarlarYukle, which shows that
        // EkranAyarla works from the configuration as it stands at the call.
        p->ayarlar.DovizVisible = true;
        p->ayarlar.EuroID = euroId;
        p->ayarlar.IskKolon1 = u"Bayi İsk."_s;
        p->ayarlar.StokDurumCaption = u"Durum"_s;
        p->oturum.EkranAyarla();
        QCOMPARE(ana.metin(u"pnlEuro"_s), euro);
        QCOMPARE(ana.metin(u"pnlDolar"_s), u"32,4150"_s);
        QVERIFY(ana.gorunur(u"pnlDoviz"_s));
        QCOMPARE(ana.sutunBasligi(u"grdAramaViewIsk1"_s), u"Bayi İsk."_s);
        QCOMPARE(ana.sutunBasligi(u"grdAramaViewStokDurumu"_s), u"Durum"_s);
        // The order list's start date is the first of January of the previous year: on any day of
        // 2025 it would be 1 January 2024.
        QCOMPARE(ana.pencere->findChild<QDateEdit *>(u"dtSipBas"_s)->date(),
                 QDate(QDate::currentDate().year() - 1, 1, 1));
        // The finance area opens on its statement tab.
        QCOMPARE(ana.pencere->findChild<QTabWidget *>(u"pgcFinans"_s)->currentWidget()->objectName(),
                 u"tabCariHareket"_s);
    }

    void kurMetni_data()
    {
        QTest::addColumn<double>("kur");
        QTest::addColumn<QString>("metin");
        // A zero whole part is dropped, so the text begins with the decimal comma; the four
        // decimals are written even when they are zeros.
        QTest::newRow("sıfır") << 0.0 << u",0000"_s;
        QTest::newRow("kesir") << 0.5 << u",5000"_s;
        // The fifth decimal rounds the fourth: 35.12756 has a 6 there, so 35,1275 becomes 35,1276.
        QTest::newRow("yuvarlama") << 35.12756 << u"35,1276"_s;
        // No thousands separator is inserted; the digits before the comma run together.
        QTest::newRow("binler") << 1234.5 << u"1234,5000"_s;
    }
    void kurMetni()
    {
        QFETCH(double, kur);
        QFETCH(QString, metin);
        QCOMPARE(KurMetni(kur), metin);
    }

    void canlilik_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("satir");
        // The announcement has the same shape as the application tag of the login: code, terminal
        // and program version. A customer is announced with his own terminal.
        QTest::newRow("bayi") << false << u"B0001.t2.v"_s + ProgramVersiyonu();
        QTest::newRow("plasiyer") << true << u"P01.t1.v"_s + ProgramVersiyonu();
    }
    void canlilik()
    {
        QFETCH(bool, plasiyer);
        QFETCH(QString, satir);
        QTcpServer servis;
        // No port is given, so the system picks a free one. It has to be passed to the data module
        // before AppUserKontrol, or the session would not reach this listener.
        QVERIFY(servis.listen(QHostAddress::LocalHost));
        auto p = kur();
        p->modul.setCanliPort(servis.serverPort());
        TProgramUser &u = p->oturum.kullanici();
        u.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
        // Set for the representative as well, so that row also proves that his own code is
        // announced and not the code of the current customer.
        u.CariKodu = u"B0001"_s;
        u.PlasiyerKodu = plasiyer ? u"P01"_s : QString();
        u.TerninalNo = plasiyer ? 1 : 2;

        // With QIVHost on there is no liveness service.
        p->oturum.AppUserKontrol();
        QVERIFY(!p->modul.CanliBagliMi());

        p->ayarlar.QIVHost = false;
        p->oturum.AppUserKontrol();
        QVERIFY(servis.waitForNewConnection(5000));
        // The server is the parent of this socket. The pointer is declared after the server and so
        // deletes the socket first, which also removes it from its parent and avoids a second
        // delete.
        std::unique_ptr<QTcpSocket> ilk(servis.nextPendingConnection());
        QCOMPARE(satirOku(ilk.get()), satir);

        // The keep-alive tick sends "PNG"; once the service drops the line, a tick announces the
        // session again on a new connection.
        p->modul.tmrKontrol().setInterval(20);
        // The interval was cut to 20 ms just above, so that the ticks come within the waits below.
        p->modul.KontrolBaslat();
        QCOMPARE(satirOku(ilk.get()), u"PNG"_s);
        // Drops the line at once from the service's side. The program has to notice this by itself
        // on a later tick.
        ilk->abort();
        // This wait keeps the event loop running, which the keep-alive timer needs in order to
        // tick and reconnect. The blocking waitForNewConnection used earlier would hold up that
        // timer.
        QVERIFY(QTest::qWaitFor([&] { return servis.hasPendingConnections(); }, 5000));
        std::unique_ptr<QTcpSocket> ikinci(servis.nextPendingConnection());
        QCOMPARE(satirOku(ikinci.get()), satir);
        // Stops the ticks before the sockets and the listener are destroyed at the end of the
        // test.
        p->modul.KontrolDurdur();
    }

    void programPasif_data()
    {
        QTest::addColumn<bool>("musteriPasif");
        QTest::addColumn<bool>("plasiyerPasif");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("aktif");
        QTest::newRow("bayi kapalı") << true << false << 0 << false;
        // The other group's switch is on here, and likewise in the next row, so these rows prove
        // that each kind of user obeys its own switch.
        QTest::newRow("bayi açık") << false << true << 0 << true;
        QTest::newRow("plasiyer kapalı") << false << true << 1 << false;
        QTest::newRow("merkez hiç kapanmaz") << true << true << 2 << true;
    }
    void programPasif()
    {
        QFETCH(bool, musteriPasif);
        QFETCH(bool, plasiyerPasif);
        QFETCH(int, tip);
        QFETCH(bool, aktif);
        yonetici(u"UPDATE tb_ayarlar SET programmusteri_ispassive = %1, programplasiyer_ispassive = %2"_s.arg(
            musteriPasif ? u"true"_s : u"false"_s, plasiyerPasif ? u"true"_s : u"false"_s));
        // A user of that kind asks.
        auto p = tip == 0   ? girisli(u'C', u"B0001"_s)
                 : tip == 1 ? girisli(u'P', u"P01"_s)
                            : girisli(u'M', u"MERKEZ"_s);
        int sonlandirma = 0;
        // The hook stands in for ending the program; without it the test could not observe the
        // request and carry on.
        p->oturum.kancalar.programiSonlandir = [&] { ++sonlandirma; };
        QCOMPARE(p->oturum.ProgramAktifMi(tip), aktif);
        QCOMPARE(sonlandirma, aktif ? 0 : 1);
        if (aktif) {
            QVERIFY(m_yanit.uyarilar.isEmpty());
        } else {
            QCOMPARE(m_yanit.uyarilar.size(), 1);
            QVERIFY(m_yanit.uyarilar[0].metin.startsWith(u"Sistem bakım çalışması"_s));
            // Kind 1 is what the refusals in these tests carry; the success message of the
            // password change carries 0.
            QCOMPARE(m_yanit.uyarilar[0].tur, 1);
        }
    }

    void versiyonDenetimi_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("guncelleme");
        // Writes the running program's own version into the row, so the test keeps working when
        // the version number changes.
        QTest::newRow("aynı") << u"UPDATE tb_ayarlar SET versiyon = '%1'"_s.arg(ProgramVersiyonu()) << false;
        QTest::newRow("farklı") << u"UPDATE tb_ayarlar SET versiyon = '9.9.9.9'"_s << true;
        // No row reads as an empty version, which differs too.
        QTest::newRow("ayar yok") << u"DELETE FROM tb_ayarlar"_s << true;
    }
    void versiyonDenetimi()
    {
        QFETCH(QString, sql);
        QFETCH(bool, guncelleme);
        yonetici(sql);
        auto p = girisli(u'C', u"B0001"_s);
        // 600000 ms, so the version is compared every ten minutes.
        QCOMPARE(p->oturum.TimerVersiyonKontrol.interval(), 600000);
        // Both hooks write into one list, which records their order as well: the update wizard has
        // to be called before the main window is closed.
        QStringList olanlar;
        p->oturum.kancalar.guncellemeSihirbazi = [&] { olanlar << u"sihirbaz"_s; };
        p->oturum.kancalar.anaPencereyiKapat = [&] { olanlar << u"kapat"_s; };
        p->oturum.TimerVersiyonKontrol.start();
        // Called directly instead of waiting for a timeout. The timer was started first so that
        // the next check can tell whether the handler stopped it.
        p->oturum.TimerVersiyonKontrolTimer();
        // An update stops the timer, so the message and the wizard do not come again; with equal
        // versions the checking goes on.
        QCOMPARE(p->oturum.TimerVersiyonKontrol.isActive(), !guncelleme);
        const QStringList yol{u"sihirbaz"_s, u"kapat"_s};
        QCOMPARE(olanlar, guncelleme ? yol : QStringList());
        const QList<KayitliYanitlayici::Uyari> mesaj{
            {u"Uygulamada yeni versiyon güncellemesi yapılacak.."_s, 1}};
        QCOMPARE(m_yanit.uyarilar, guncelleme ? mesaj : QList<KayitliYanitlayici::Uyari>());
    }

    // The rows follow the order of the checks, and one click has to give exactly one message. In
    // "yeni boş" the repeat differs too, yet the empty field is what gets reported.
    void sifreDenetimleriSirayla_data()
    {
        QTest::addColumn<QString>("eski");
        QTest::addColumn<QString>("yeni");
        QTest::addColumn<QString>("tekrar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        const QString bos = u"Şifre Boş Bırakılamaz"_s;
        QTest::newRow("hepsi boş") << u""_s << u""_s << u""_s << bos << u"edtOldPassword"_s;
        QTest::newRow("yeni boş") << u"bayi1"_s << u""_s << u"x"_s << bos << u"edtNewPassword"_s;
        QTest::newRow("tekrar boş") << u"bayi1"_s << u"yeni"_s << u""_s << bos << u"edtConfirmPassword"_s;
        // The two entries differ in the first letter's case only, so the comparison has to be
        // case-sensitive.
        QTest::newRow("uyuşmuyor") << u"bayi1"_s << u"yeni"_s << u"Yeni"_s << u"Şifreler Uyuşmuyor...."_s
                                   << u"edtConfirmPassword"_s;
        QTest::newRow("aynı") << u"bayi1"_s << u"bayi1"_s << u"bayi1"_s
                              << u"Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."_s
                              << u"edtNewPassword"_s;
        // The digest tells letter case apart.
        QTest::newRow("eski yanlış") << u"BAYI1"_s << u"yeni"_s << u"yeni"_s
                                     << u"Eski şifreniz doğru değil. Tekrar deneyiniz..."_s
                                     << u"edtOldPassword"_s;
    }
    void sifreDenetimleriSirayla()
    {
        QFETCH(QString, eski);
        QFETCH(QString, yeni);
        QFETCH(QString, tekrar);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        auto p = girisli(u'C', u"B0103"_s);
        TProgramUser &u = p->oturum.kullanici();
        u.KullaniciTipi = 0;
        u.CariKodu = u"B0103"_s;
        u.TerninalNo = 1;
        // Read before the window opens, so the last check can prove that a refused change leaves
        // the stored password as it was.
        const QString once = m_ortam->deger(u"SELECT sifre1 FROM tb_carisabit WHERE cari_kod = 'B0103'"_s);
        TfrmUserPasswordChange w(p->db(), u);
        w.show();
        w.edtOldPassword->setText(eski);
        w.edtNewPassword->setText(yeni);
        w.edtConfirmPassword->setText(tekrar);
        // The click runs the whole handler before it returns, and the recorder answers the
        // message, so the results can be checked on the next lines.
        w.btnOk->click();
        const QList<KayitliYanitlayici::Uyari> beklenen{{mesaj, 1}};
        QCOMPARE(m_yanit.uyarilar, beklenen);
        // Asks the window for the child that was last given the focus. This also works when the
        // window is not the active one on the desktop.
        QCOMPARE(w.focusWidget()->objectName(), odak);
        QVERIFY(w.isVisible());
        QCOMPARE(m_ortam->deger(u"SELECT sifre1 FROM tb_carisabit WHERE cari_kod = 'B0103'"_s), once);
    }

    // The column tip is the kind of user. kod is the login whose password must change; where it
    // differs from kurulum, the test also proves that the installation's own password does not.
    void sifreDegisimi_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("kurulum"); // the installation's code (Musteri)
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("terminal");
        QTest::addColumn<QString>("eski");
        // A customer's terminal 12: only its own column changes.
        QTest::newRow("bayi terminal 12") << u"QPSQL"_s << 0 << u"B0001"_s << u"B0102"_s << 12 << u"on2"_s;
        // Representatives and head office change the password of the login they logged in with,
        // not of the installation's representative.
        QTest::newRow("plasiyer") << u"QODBC"_s << 1 << u"P01"_s << u"P02"_s << 1 << u"pls2"_s;
        QTest::newRow("P01 kendi kurulumunda") << u"QPSQL"_s << 1 << u"P01"_s << u"P01"_s << 1 << u"pls1"_s;
        QTest::newRow("MERKEZ P01 kurulumunda")
            << u"QODBC"_s << 2 << u"P01"_s << u"MERKEZ"_s << 1 << u"merkez"_s;
    }
    void sifreDegisimi()
    {
        QFETCH(QString, surucu);
        QFETCH(int, tip);
        QFETCH(QString, kurulum);
        QFETCH(QString, kod);
        QFETCH(int, terminal);
        QFETCH(QString, eski);
        yonetici(
            u"UPDATE tb_carisabit SET sifre12 = dbo.af_sifresakla(upper(md5('on2'))) WHERE cari_kod = 'B0102'"_s);
        // The later tests log in with the demo passwords.
        const auto geriAl = qScopeGuard([&] {
            // The guard runs on every way out, also when a failed comparison returns early.
            // Customers need nothing here because sifre12 is set afresh at the start of each row.
            if (tip != 0)
                yonetici(u"UPDATE tb_plasiyer SET sifre = dbo.af_sifresakla(upper(md5('%1'))) "
                         u"WHERE plasiyer_giris_kodu = '%2'"_s.arg(eski, kod));
        });
        // The eleven columns beside sifre12 are joined into one text, so a single comparison
        // covers them all. concat_ws skips NULLs, so one missing password does not turn the whole
        // text into NULL.
        const QString digerleri =
            u"SELECT concat_ws('|', sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, sifre9, "
            "sifre10, sifre11) FROM tb_carisabit WHERE cari_kod = 'B0102'"_s;
        const QString once = m_ortam->deger(digerleri);
        const QString kurulumSifresi =
            u"SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu = '%1'"_s.arg(kurulum);
        const QString kurulumOnce = m_ortam->deger(kurulumSifresi);
        std::unique_ptr<Kurulmus> p;
        if (tip == 0) {
            p = girisli(u'C', kod, terminal, {.surucu = surucu});
            TProgramUser &u = p->oturum.kullanici();
            u.KullaniciTipi = tip;
            // Customers change the password of the current customer's terminal.
            u.KullaniciKodu = kurulum;
            // Differs from KullaniciKodu, which holds B0001: the window has to change the password
            // of B0102.
            u.CariKodu = kod;
            u.TerninalNo = terminal;
        } else {
            p = kur({.surucu = surucu, .mp = u"0"_s, .musteri = kurulum});
            p->oturum.kullanici().KullaniciKodu = kurulum; // as the login window sets it
            p->oturum.kullanici().TerninalNo = 1;
            // A real login is used here because it is what tells the session which code was
            // entered. In the P02 row KullaniciKodu still says P01, and the password to change is
            // P02's.
            QCOMPARE(p->oturum.KullaniciGirisTest(kod, eski, 0, false), GirisSonucu::Basarili);
        }
        const TProgramUser &u = p->oturum.kullanici();

        TfrmUserPasswordChange w(p->db(), u);
        w.Zorunlu = true;
        w.show();
        // Forced mode: neither "İptal" nor the close box ends the window.
        w.btnCancel->click();
        w.close();
        QVERIFY(w.isVisible());
        const KayitliYanitlayici::Uyari zorunlu{u"İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."_s, 1};
        // One message for each of the two attempts, the button and the close box.
        const QList<KayitliYanitlayici::Uyari> iki{zorunlu, zorunlu};
        QCOMPARE(m_yanit.uyarilar, iki);
        // Cleared so that the comparison after the change sees the success message alone.
        m_yanit.temizle();

        w.edtOldPassword->setText(eski);
        // Contains a letter outside ASCII, so the digest made by the window has to match the one
        // made from the same text in the login check below.
        w.edtNewPassword->setText(u"Yeni*Şifre"_s);
        w.edtConfirmPassword->setText(u"Yeni*Şifre"_s);
        w.btnOk->click();
        const QList<KayitliYanitlayici::Uyari> basari{{u"Şifreniz başarıyla değiştirildi...."_s, 0}};
        QCOMPARE(m_yanit.uyarilar, basari);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The forced mode ends with the successful change; while it lasts, the window refuses to
        // close.
        QVERIFY(!w.Zorunlu);

        // The new password logs in, the old one no longer; the other terminals are untouched.
        const auto giris = [&](const QString &sifre) {
            // Calls the login procedure itself instead of KullaniciGirisTest, so the check looks
            // at the stored password and leaves the session's user as he is.
            Sorgu q(p->db(), u"EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL"_s);
            q.bagla(u"GIRISKODU"_s, kod)
                .bagla(u"PASS"_s, SifreOzeti(sifre))
                .bagla(u"TERMINALNO"_s, terminal)
                .bagla(u"ISPLASIYER"_s, tip != 0)
                .bagla(u"ISKONTROL"_s, true);
            q.ac();
            return q.tamsayi(u"SONUC"_s);
        };
        // SONUC is 0 for an accepted login, and 7 for the old password in the next line.
        QCOMPARE(giris(u"Yeni*Şifre"_s), 0);
        QCOMPARE(giris(eski), 7);
        QCOMPARE(m_ortam->deger(digerleri), once);
        // Skipped for P01 on his own installation, where the installation's password is the very
        // one that was changed.
        if (kurulum != kod)
            QCOMPARE(m_ortam->deger(kurulumSifresi), kurulumOnce);
    }

    // A customer has the password columns sifre1 to sifre12, so terminal 13 has none to write to.
    // The call has to throw rather than return as if the password had been changed.
    void terminalAraligiDisindaSifreDegismez()
    {
        auto p = kur();
        p->baglan();
        TProgramUser &u = p->oturum.kullanici();
        u.KullaniciTipi = 0;
        u.CariKodu = u"B0101"_s;
        u.TerninalNo = 13;
        QVERIFY_THROWS_EXCEPTION(QivHata, SifreDegistir(p->db(), u, u"bayi1"_s, u"yeni"_s));
    }

    // The program's close logs out on the server: the token the login returned binds no
    // connection any more, and the program's own connection no longer speaks for the user.
    void cikistaOturumKapanir_data() { suruculer(); }
    void cikistaOturumKapanir()
    {
        QFETCH(QString, surucu);
        auto p = kur({.surucu = surucu});
        p->oturum.kullanici().TerninalNo = 1;
        QCOMPARE(p->oturum.KullaniciGirisTest(u"B0001"_s, u"bayi1"_s, 1, false), GirisSonucu::Basarili);
        // Copied before the logout, so the same token can be tried again afterwards.
        const QString anahtar = p->db().ayarlar().oturumAnahtari;
        QVERIFY(p->db().oturumaBagli());
        // Here 0 means that the token still binds a connection; after the logout the same call has
        // to give 1.
        QCOMPARE(m_ortam->oturumaBaglanir(anahtar), 0);
        const auto yetkiOku = [&] {
            Sorgu q(p->db(), u"EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"_s);
            q.bagla(u"CARIKOD"_s, u"B0001"_s).bagla(u"TERMINALNO"_s, 1);
            q.ac();
        };
        // Has to succeed while logged in. It throws on an error, which would fail the test here,
        // so the refusal after the logout can be put down to the logout alone.
        yetkiOku();

        p->oturum.OturumuKapat();
        QCOMPARE(m_ortam->oturumaBaglanir(anahtar), 1);
        QVERIFY(!p->db().oturumaBagli());
        // Logging out is not disconnecting: the connection stays open and merely loses its user.
        // The next read is therefore answered with the server's refusal, not with a connection
        // error.
        QVERIFY(p->db().acikMi());
        // Written out as try and catch because the message matters too: another database error
        // would also throw, but would not prove that the user is logged out.
        try {
            yetkiOku();
            QFAIL("the logged-out connection was still served");
        } catch (const VeritabaniHatasi &h) {
            QVERIFY2(h.mesaj().contains(u"Oturum açılmamış"_s), qPrintable(h.mesaj()));
        }
    }

    void aktiflikSaati()
    {
        // The clock reads its time in milliseconds from this variable, so the test moves time
        // forward without waiting.
        qint64 simdi = 0;
        TAktiflikSaati saat(nullptr, [&] { return simdi; });
        QCOMPARE(saat.objectName(), u"tmrAktif"_s);
        QCOMPARE(saat.text(), u"00:00:00"_s);
        QCOMPARE(saat.palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(saat.font().bold());

        auto p = kur();
        // The session is handed a plain pointer. The clock is declared before the installation and
        // therefore outlives it.
        p->oturum.setAktiflikSaati(&saat);
        p->oturum.ActivePrg();
        QVERIFY(p->oturum.ProgramAktif);
        // 3723000 ms are 3723 seconds: 1 x 3600 + 2 x 60 + 3, shown as 01:02:03.
        simdi = 3723000;
        saat.guncelle();
        QCOMPARE(saat.text(), u"01:02:03"_s);
        // In the background the clock stands still.
        p->oturum.DeactivePrg();
        QVERIFY(!p->oturum.ProgramAktif);
        // This minute passes while the program is in the background; counted, it would give
        // 01:03:03.
        simdi += 60000;
        saat.guncelle();
        QCOMPARE(saat.text(), u"01:02:03"_s);
        p->oturum.ActivePrg();
        // The active time is now 3725.5 seconds. The half second is cut off, not rounded up, so
        // the text ends in 05.
        simdi += 2500;
        saat.guncelle();
        QCOMPARE(saat.text(), u"01:02:05"_s);
    }
};

// Creates the QApplication that the windows need and runs the slots. The include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_Oturum)
#include "tst_oturum.moc"
