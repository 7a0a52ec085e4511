// The login window as a real widget against the reference database (QPSQL and QODBC): every
// result code and what the window does with it, a server certificate that does not verify, the
// remembered values in Ayarlar.ini, the remembered password in a real Secret Service (the program
// runs with one of its own), the installation identity, the forced change after a login with the
// initial password, and the login picture, downloaded from a local web server.
#include "config/AyarlarIni.h"
#include "config/QivHata.h"
#include "config/Sifreleme.h"
#include "db/TDataListeModul.h"
#include "OturumOrtami.h"
#include "session/GirisTesti.h"
#include "session/SifreDeposu.h"
#include "session/TfrmGirisEkrani.h"
#include "session/TfrmUserPasswordChange.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "ui/Araclar.h"
#include "ui/TfrmPreloader.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One installation with its session. The order of the members is fixed: oturum is built from
// ayarlar and modul, so both are declared before it and destroyed after it. Tests may still change
// ayarlar later, as girisResmi does.
struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
};

// The fallback marks a key that is not in the file; a key stored with nothing after it gives an
// empty text. Tests depend on the difference for Pass and bayi_kodu.
QString giris(const QString &anahtar)
{
    return AyarlarIni::IniOku(AyarlarIni::dosyaYolu(), u"Giris"_s, anahtar, u"<yok>"_s);
}

void girisYaz(const QString &anahtar, const QString &deger)
{
    AyarlarIni::IniYaz(AyarlarIni::dosyaYolu(), u"Giris"_s, anahtar, deger);
}

// A web server on loopback that answers every request with one picture.
class ResimSunucusu : public QTcpServer
{
public:
    explicit ResimSunucusu(QByteArray resim) : m_resim(std::move(resim))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // The blank line ends the request headers. The requested path is not looked
                    // at, so each address on this server yields the picture.
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: "
                             "close\r\nContent-Length: " +
                             QByteArray::number(m_resim.size()) + "\r\n\r\n" + m_resim);
                    s->disconnectFromHost();
                });
                // The socket is the sender of this signal, so it is deleted later, from the event
                // loop, and not inside its own handler.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

private:
    QByteArray m_resim;
};

} // namespace

// Drives TfrmGirisEkrani the way a user does and compares the window, the session, Ayarlar.ini and
// the password store afterwards. m_ortam and its database serve the whole run, so a password
// changed by one test stays changed; cleanup resets only files, recorded messages and the stored
// password.
class tst_Giris : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    KayitliYanitlayici m_yanit;

    std::unique_ptr<Kurulmus> kur(const Kurulum &k = {})
    {
        return std::make_unique<Kurulmus>(m_ortam->ayarlar(k));
    }

    // What the main window does after such a login: the forced password change, then the
    // customer that waited for it.
    void zorunluDegisim(Kurulmus &p, const QString &eski)
    {
        // A failed check returns from this helper only, so the calling test goes on, already
        // marked as failed. Messages of the login are dropped first, because the list below must
        // hold exactly one entry.
        m_yanit.temizle();
        TfrmUserPasswordChange w(p.modul.dbSirket(), p.oturum.kullanici());
        w.Zorunlu = true;
        w.show();
        w.edtOldPassword->setText(eski);
        w.edtNewPassword->setText(u"Yeni*Şifre"_s);
        w.edtConfirmPassword->setText(u"Yeni*Şifre"_s);
        w.btnOk->click();
        QCOMPARE(m_yanit.uyarilar,
                 (QList<KayitliYanitlayici::Uyari>{{u"Şifreniz başarıyla değiştirildi...."_s, 0}}));
        QVERIFY(!w.isVisible());
        // std::exchange empties MusteriYuklenecek while handing its old value on, so the waiting
        // customer is taken exactly once.
        p.oturum.MusteriYukle(std::exchange(p.oturum.MusteriYuklenecek, QString()),
                              p.oturum.kullanici().TerninalNo);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        // A CA of no relation to the cluster's, in the program folder.
        QTemporaryDir anahtar;
        QProcess openssl;
        // Makes a self-signed certificate. -nodes leaves the key without a pass phrase, so openssl
        // does not stop to ask for one. The key goes to a folder that vanishes with this method,
        // the certificate to the program folder, where dosyalariTemizle leaves it for
        // guvenliBaglanti.
        openssl.start(u"openssl"_s,
                      {u"req"_s, u"-x509"_s, u"-new"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                       u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-days"_s, u"2"_s, u"-subj"_s,
                       u"/CN=QIV refdb test CA"_s, u"-keyout"_s, anahtar.filePath(u"ca.key"_s), u"-out"_s,
                       QDir(m_ortam->klasor()).filePath(u"yabanci-ca.crt"_s)});
        QVERIFY(openssl.waitForFinished(30000));
        QVERIFY2(openssl.exitCode() == 0, openssl.readAllStandardError().constData());
        // The program's own Secret Service must be there, or the remembered password is not kept.
        QVERIFY(SifreDeposu::yaz(u"deneme"_s, u"x"_s));
        QVERIFY(SifreDeposu::sil(u"deneme"_s));
    }
    void cleanup()
    {
        // Runs after each test and each data row. Without it, bayi_kodu from a successful row
        // would still be in Ayarlar.ini when the next failing row expects the key to be absent.
        // The next kur writes the Connect section anew.
        m_yanit.temizle();
        m_ortam->dosyalariTemizle();
        SifreDeposu::sil(SifreDeposu::anahtar());
    }

    void sonucKodlari_data()
    {
        // An empty mesaj stands for no warning at all. Of the results, 1 and 7 leave the window
        // open for another try, while 0, 2, 3 and 8 close it.
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("mp");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<bool>("qivHost");
        QTest::addColumn<bool>("portKapali");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("acikKalir");
        QTest::addColumn<bool>("zorunlu");
        const QString yok;
        QTest::newRow("bayi girişi") << u"QPSQL"_s << u"1"_s << u"1"_s << u"B0001"_s << u"bayi1"_s << true
                                     << false << 0 << yok << false << false;
        QTest::newRow("plasiyer girişi") << u"QODBC"_s << u"0"_s << u"3"_s << u"P01"_s << u"pls1"_s << true
                                         << false << 0 << yok << false << false;
        QTest::newRow("merkez girişi") << u"QPSQL"_s << u"0"_s << u"1"_s << u"MERKEZ"_s << u"merkez"_s << true
                                       << false << 0 << yok << false << false;
        // B0007 logs in with the password that Kurulum names as the initial one, so this is the
        // one row that expects zorunlu.
        QTest::newRow("ilk şifre") << u"QODBC"_s << u"1"_s << u"1"_s << u"B0007"_s << u"qiv"_s << true
                                   << false << 0 << yok << false << true;
        // Differs from the password of the first row in one capital letter, so the comparison has
        // to respect case.
        QTest::newRow("şifre yanlış")
            << u"QPSQL"_s << u"1"_s << u"1"_s << u"B0001"_s << u"Bayi1"_s << true << false << 7
            << u"Şifreniz yanlış tekrar deneyiniz..."_s << true << false;
        QTest::newRow("plasiyer şifre yanlış")
            << u"QODBC"_s << u"0"_s << u"1"_s << u"P02"_s << u"pls1"_s << true << false << 7
            << u"Şifreniz yanlış tekrar deneyiniz..."_s << true << false;
        // Customer and password are those of the first row; only the terminal number 5 is
        // different.
        QTest::newRow("terminal tanımsız")
            << u"QPSQL"_s << u"1"_s << u"5"_s << u"B0001"_s << u"bayi1"_s << true << false << 8
            << u"Terminal Ayarları bulunamadı..."_s << false << false;
        QTest::newRow("bayi kapalı") << u"QODBC"_s << u"1"_s << u"1"_s << u"B0006"_s << u"bayi1"_s << true
                                     << false << 2
                                     << u"Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"_s
                                     << false << false;
        QTest::newRow("plasiyer kapalı")
            << u"QPSQL"_s << u"0"_s << u"1"_s << u"P09"_s << u"pls9"_s << true << false << 2
            << u"Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"_s << false << false;
        QTest::newRow("veritabanı yok")
            << u"QPSQL"_s << u"1"_s << u"1"_s << u"B0001"_s << u"bayi1"_s << true << true << 1
            << u"Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."_s << true << false;
        // The port is closed here as well, yet 3 is expected and not 1: the check of the service
        // host comes first.
        QTest::newRow("ana makina yok")
            << u"QODBC"_s << u"1"_s << u"1"_s << u"B0001"_s << u"bayi1"_s << false << true << 3
            << u"Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz.."_s
            << false << false;
    }
    void sonucKodlari()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, mp);
        QFETCH(QString, terminal);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(bool, qivHost);
        QFETCH(bool, portKapali);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        QFETCH(bool, acikKalir);
        QFETCH(bool, zorunlu);
        // Designated initializers have to follow the order in which Kurulum declares its members.
        // Port 0 makes ayarlar use the database's own port.
        auto p = kur({.surucu = surucu,
                      .mp = mp,
                      .terminalNo = terminal,
                      .musteri = kod,
                      .qivHost = qivHost,
                      .port = portKapali ? TestDatabase::closedPort() : 0});
        KucukAnaPencere ana;
        // Set before the login, because a successful customer login writes the name into this
        // window's header.
        p->oturum.setAnaPencere(ana.pencere.get());
        TfrmGirisEkrani frm(p->oturum);
        QVERIFY(frm.kimlikOkundu());
        frm.show();
        QCOMPARE(frm.chkLocal->isVisibleTo(&frm), mp == u"0");
        QCOMPARE(frm.lblTerminal->text(), u"Terminal : "_s + terminal);
        frm.edtKullaniciKodu->setText(kod);
        frm.edtKullaniciSifre->setText(sifre);
        frm.btnEvet->click();

        QCOMPARE(frm.sonSonuc(), sonuc);
        QCOMPARE(m_yanit.uyarilar.size(), mesaj.isEmpty() ? 0 : 1);
        if (!mesaj.isEmpty())
            QCOMPARE(m_yanit.uyarilar[0], (KayitliYanitlayici::Uyari{mesaj, 1}));
        QCOMPARE(frm.isVisible(), acikKalir);
        QCOMPARE(p->oturum.GirisBasarili, sonuc == 0);
        QCOMPARE(p->oturum.SifreDegistirZorunlu, zorunlu);
        if (acikKalir) {
            // Another try needs nothing typed again.
            QCOMPARE(frm.edtKullaniciKodu->text(), kod);
            QCOMPARE(frm.edtKullaniciSifre->text(), sifre);
        }
        if (sonuc == 0) {
            QCOMPARE(giris(u"bayi_kodu"_s), kod);
            // A customer is in the header as soon as the main window shows; after a login with
            // the initial password only once it has been changed, as the server allows nothing
            // else before.
            if (mp == u"1") {
                // For B0001 the customer has been loaded by now and nothing waits. For B0007 the
                // field holds B0007 until zorunluDegisim takes it.
                QCOMPARE(p->oturum.MusteriYuklenecek, zorunlu ? kod : QString());
                if (zorunlu) {
                    QVERIFY(ana.metin(u"lblMusteriAdi"_s).isEmpty());
                    zorunluDegisim(*p, sifre);
                }
                QVERIFY(ana.metin(u"lblMusteriAdi"_s).startsWith(u"Öztürk Oto"_s) ||
                        ana.metin(u"lblMusteriAdi"_s).startsWith(u"Yıldız Oto"_s));
            }
        } else {
            QCOMPARE(giris(u"bayi_kodu"_s), u"<yok>"_s);
        }
        // An unreachable service host stops before any database attempt.
        if (sonuc == 3)
            QVERIFY(p->modul.dbSirket().ayarlar().uygulamaEtiketi.isEmpty());
    }

    // The server knows the distributor's initial password: a login it marks must change the
    // password first also when the installation's own setting names another one (set up before
    // the distributor changed it), and the customer waits for the change.
    void sunucununIlkSifresiZorlar()
    {
        // The database keeps its state between tests: the sonucKodlari row for B0007 has already
        // given it a new password. It is set back to the initial password the server holds, which
        // the login below types as qiv.
        m_ortam->db().execAdmin(u"UPDATE tb_carisabit SET sifre1 = (SELECT ilk_sifre FROM qiv_guvenlik.ayar) "
                                u"WHERE cari_kod = 'B0007'"_s);
        auto p = kur({.musteri = u"B0007"_s, .ilkSifre = u"eski-ilk"_s});
        // The installation's own comparison must fail for qiv; otherwise it could force the change
        // by itself and the server's mark would go untested.
        QVERIFY(!p->ayarlar.IlkSifreMi(u"qiv"_s));
        KucukAnaPencere ana;
        p->oturum.setAnaPencere(ana.pencere.get());
        TfrmGirisEkrani frm(p->oturum);
        frm.show();
        frm.edtKullaniciKodu->setText(u"B0007"_s);
        frm.edtKullaniciSifre->setText(u"qiv"_s);
        frm.btnEvet->click();
        QCOMPARE(frm.sonSonuc(), 0);
        QVERIFY(p->oturum.kullanici().SunucuSifreDegistirsin);
        QVERIFY(p->oturum.SifreDegistirZorunlu);
        QCOMPARE(p->oturum.MusteriYuklenecek, u"B0007"_s);
        QVERIFY(ana.metin(u"lblMusteriAdi"_s).isEmpty());
        zorunluDegisim(*p, u"qiv"_s);
        QVERIFY(ana.metin(u"lblMusteriAdi"_s).startsWith(u"Öztürk Oto"_s));
    }

    // A server whose certificate does not verify is refused with a message of its own, over libpq
    // and over psqlODBC: a CA that did not sign it (made here, under the cluster CA's very name, so
    // that only the signature tells them apart) and a CA file that is not there. Without TLS the
    // cluster refuses the connection: the usual message.
    void guvenliBaglanti_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<int>("tls");
        QTest::addColumn<QString>("kokSertifikasi");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("mesaj");
        const QString sertifika =
            u"Sunucunun güvenlik sertifikası doğrulanamadı. Bağlantı kurulmadı; satıcı firma ile görüşünüz."_s;
        const QString baglanti = u"Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."_s;
        const int dogrula = int(KurulumDegerleri::TlsKipi::Dogrula);
        for (const QString &surucu : {u"QPSQL"_s, u"QODBC"_s}) {
            const QByteArray ad = surucu.toLatin1();
            QTest::addRow("%s yabancı CA", ad.constData())
                << surucu << dogrula << u"yabanci-ca.crt"_s << int(GirisSonucu::SertifikaDogrulanamadi)
                << sertifika;
            QTest::addRow("%s CA dosyası yok", ad.constData())
                << surucu << dogrula << u"yok/ca.crt"_s << int(GirisSonucu::SertifikaDogrulanamadi)
                << sertifika;
            // An empty kokSertifikasi makes ayarlar supply the cluster's CA, so the missing TLS is
            // the sole reason for this refusal.
            QTest::addRow("%s TLS kapalı", ad.constData())
                << surucu << int(KurulumDegerleri::TlsKipi::Kapali) << QString()
                << int(GirisSonucu::BaglantiYok) << baglanti;
        }
    }
    void guvenliBaglanti()
    {
        QFETCH(QString, surucu);
        QFETCH(int, tls);
        QFETCH(QString, kokSertifikasi);
        QFETCH(int, sonuc);
        QFETCH(QString, mesaj);
        auto p =
            kur({.surucu = surucu, .tls = KurulumDegerleri::TlsKipi(tls), .kokSertifikasi = kokSertifikasi});
        TfrmGirisEkrani frm(p->oturum);
        frm.show();
        frm.edtKullaniciKodu->setText(u"B0001"_s);
        frm.edtKullaniciSifre->setText(u"bayi1"_s);
        frm.btnEvet->click();
        QCOMPARE(frm.sonSonuc(), sonuc);
        QCOMPARE(m_yanit.uyarilar.size(), 1);
        QCOMPARE(m_yanit.uyarilar[0], (KayitliYanitlayici::Uyari{mesaj, 1}));
        QVERIFY(frm.isVisible());
        QVERIFY(!p->oturum.GirisBasarili);
        QVERIFY(!p->modul.dbSirket().acikMi());
    }

    void vazgecDurumlariYazar_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("hatirla");
        // Each row sets one box and clears the other, so a mix-up of the two keys would show.
        QTest::newRow("local") << true << false;
        QTest::newRow("şifremi hatırla") << false << true;
    }
    void vazgecDurumlariYazar()
    {
        QFETCH(bool, local);
        QFETCH(bool, hatirla);
        auto p = kur({.mp = u"0"_s, .musteri = u"P01"_s});
        TfrmGirisEkrani frm(p->oturum);
        frm.show();
        frm.chkLocal->setChecked(local);
        frm.chkSifre->setChecked(hatirla);
        frm.edtKullaniciSifre->setText(u"pls1"_s);
        frm.btnHayir->click();
        QVERIFY(!frm.isVisible());
        QCOMPARE(frm.sonSonuc(), -1);
        QVERIFY(!p->oturum.GirisBasarili);
        // A checked box is stored as -1, an unchecked one as 0. Pass must exist and be empty,
        // since a missing key would give the fallback text of giris; the password itself goes to
        // SifreDeposu, even though no login took place.
        QCOMPARE(giris(u"local"_s), local ? u"-1"_s : u"0"_s);
        QCOMPARE(giris(u"PassChk"_s), hatirla ? u"-1"_s : u"0"_s);
        QCOMPARE(giris(u"Pass"_s), QString());
        QCOMPARE(SifreDeposu::oku(SifreDeposu::anahtar()).has_value(), hatirla);
    }

    void hatirlananSifre()
    {
        // One installation serves all three windows, so each finds what the one before left in
        // Ayarlar.ini and in the store. The blocks destroy a window before the next is built.
        auto p = kur();
        {
            TfrmGirisEkrani frm(p->oturum);
            frm.show();
            frm.chkSifre->setChecked(true);
            frm.edtKullaniciKodu->setText(u"B0001"_s);
            frm.edtKullaniciSifre->setText(u"bayi1"_s);
            frm.btnEvet->click();
            QVERIFY(p->oturum.GirisBasarili);
        }
        // In the credential store only, never in the file.
        QCOMPARE(SifreDeposu::oku(SifreDeposu::anahtar()), std::optional<QString>(u"bayi1"_s));
        QCOMPARE(giris(u"Pass"_s), QString());
        {
            TfrmGirisEkrani frm(p->oturum);
            frm.show();
            QCOMPARE(frm.edtKullaniciKodu->text(), u"B0001"_s);
            QVERIFY(frm.chkSifre->isChecked());
            QCOMPARE(frm.edtKullaniciSifre->text(), u"bayi1"_s);
            // Unchecked at close: the stored password goes.
            frm.chkSifre->setChecked(false);
            frm.reject();
        }
        QCOMPARE(SifreDeposu::oku(SifreDeposu::anahtar()), std::nullopt);
        TfrmGirisEkrani frm(p->oturum);
        frm.show();
        QCOMPARE(frm.edtKullaniciSifre->text(), QString());
    }

    void eskiKurulumunSifresiTasinir()
    {
        auto p = kur();
        // Planted before the window is built: the older form, with the password in the file in
        // Radix64. Opening the window must put it in the field, blank Pass and move it to the
        // store, without a login.
        girisYaz(u"PassChk"_s, u"-1"_s);
        girisYaz(u"Pass"_s, Radix64Encode(u"eski*Şifre"_s));
        TfrmGirisEkrani frm(p->oturum);
        frm.show();
        QCOMPARE(frm.edtKullaniciSifre->text(), u"eski*Şifre"_s);
        QCOMPARE(giris(u"Pass"_s), QString());
        QCOMPARE(SifreDeposu::oku(SifreDeposu::anahtar()), std::optional<QString>(u"eski*Şifre"_s));
    }

    void kimlikYoksaGirisYok()
    {
        // An empty terminal number makes the identity incomplete, which is known as soon as the
        // window is constructed.
        auto p = kur({.terminalNo = QString()});
        TfrmGirisEkrani frm(p->oturum);
        QVERIFY(!frm.kimlikOkundu());
        frm.show();
        // The window closes itself after show, possibly from the event loop, so the test lets
        // events run for up to 2000 ms.
        QVERIFY(QTest::qWaitFor([&] { return !frm.isVisible(); }, 2000));
        QVERIFY(!p->oturum.GirisBasarili);
        QCOMPARE(frm.sonSonuc(), -1);
        // This way out saves nothing, unlike btnHayir, which writes local as 0 or -1.
        QCOMPARE(giris(u"local"_s), u"<yok>"_s);
    }

    void bozukAyarPencereyiAcikBirakir()
    {
        auto p = kur();
        const QString host = AyarlarIni::IniOku(AyarlarIni::dosyaYolu(), u"Connect"_s, u"Host"_s, QString());
        // p exists already, so the failure below shows that Host is read from the file at login
        // and not just when the settings are built.
        AyarlarIni::IniYaz(AyarlarIni::dosyaYolu(), u"Connect"_s, u"Host"_s, u"bozuk!"_s);
        TfrmGirisEkrani frm(p->oturum);
        frm.show();
        // The login is then started through done and not by a click, because Qt does not support
        // an exception that leaves a slot.
        frm.edtKullaniciKodu->setText(u"B0001"_s);
        frm.edtKullaniciSifre->setText(u"bayi1"_s);
        // The error goes on to the application's handler; the window stays and no wait window is
        // left behind.
        QVERIFY_THROWS_EXCEPTION(SifreCozmeHatasi, frm.done(QDialog::Accepted));
        QVERIFY(frm.isVisible());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TfrmPreloader *>(w) || !w->isVisible());
        // The guard is armed again: the next "Giriş" logs in.
        AyarlarIni::IniYaz(AyarlarIni::dosyaYolu(), u"Connect"_s, u"Host"_s, host);
        frm.btnEvet->click();
        QVERIFY(!frm.isVisible());
        QVERIFY(p->oturum.GirisBasarili);
    }

    void enterSonrakiDenetime()
    {
        auto p = kur();
        TfrmGirisEkrani frm(p->oturum);
        frm.show();
        // The password field has the focus first and Enter moves on to the code field. The key
        // must not start a login, so sonSonuc stays -1.
        QCOMPARE(frm.focusWidget(), frm.edtKullaniciSifre);
        QTest::keyClick(frm.edtKullaniciSifre, Qt::Key_Return);
        QCOMPARE(frm.focusWidget(), frm.edtKullaniciKodu);
        QVERIFY(frm.isVisible());
        QCOMPARE(frm.sonSonuc(), -1);
    }

    void girisResmi()
    {
        auto p = kur();
        {
            TfrmGirisEkrani frm(p->oturum);
            frm.show();
            // Before GirisResmi is switched on, the window shows its default picture of 370 by
            // 364; the downloaded one is 40 by 30, so the sizes tell them apart.
            QCOMPARE(frm.ImageLogo->pixmap().size(), QSize(370, 364));
            frm.reject();
        }
        QImage kirmizi(40, 30, QImage::Format_RGB32);
        kirmizi.fill(Qt::red);
        QByteArray jpeg;
        QBuffer tampon(&jpeg);
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(kirmizi.save(&tampon, "JPG"));
        ResimSunucusu sunucu(jpeg);
        // No port is given, so the system picks a free one; serverPort reports it afterwards.
        QVERIFY(sunucu.listen(QHostAddress::LocalHost));
        p->ayarlar.GirisResmi = true;
        // Without a scheme the address is tried over plain HTTP.
        p->ayarlar.CompanyWeb = u"127.0.0.1:"_s + QString::number(sunucu.serverPort());
        TfrmGirisEkrani frm(p->oturum);
        // The server lives in this same thread and answers only while events are processed, so
        // opening the window has to run an event loop until the download has ended; the checks
        // follow directly.
        frm.show();
        QFile dosya(TfrmGirisEkrani::indirilenResimYolu());
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QCOMPARE(dosya.readAll(), jpeg);
        QCOMPARE(frm.ImageLogo->pixmap().size(), QSize(40, 30));
    }
};

// Creates the QApplication that the widgets need. The moc file follows because a Q_OBJECT class
// declared in a source file needs its generated code in the same unit.
QTEST_MAIN(tst_Giris)
#include "tst_giris.moc"
