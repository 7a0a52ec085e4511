// Every name the session targets exists. The session shows, hides and renames controls, tabs,
// grid columns and timers by name (session/AdliNesneler.h); a name that resolves nowhere would
// silently do nothing. This test runs the real start-up through the real login for each kind of
// user, with every server switch that makes the session target more names turned on, collects
// every name the session asked for and did not find, and compares them with the names of the
// pages that are not built yet. A name on that list that now resolves must leave it.

#include "AnaPencereOrtami.h"
#include "app/TfrmListeMain.h"
#include "app/UygulamaNesneleri.h"
#include "session/AdliNesneler.h"
#include "session/TfrmGirisEkrani.h"
#include "shared/TBaseRehberForm.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestDatabase.h"
#include "ui/BicimRolleri.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The names of pages and controls that are not built yet, with what they come with. The list
// shrinks as they are built.
struct Bekleyen
{
    AdTuru tur;
    const char16_t *ad;
    const char16_t *sekme; // the tab caption of an area (AdTuru::Sekme), else empty
    const char16_t *sayfa;
};
constexpr Bekleyen kBekleyenler[] = {
    // Online payments.
    {AdTuru::Denetim, u"dtsPlsSanalPOSBas", u"", u"online payments"},
    {AdTuru::Denetim, u"dtsPlsSanalPOSBit", u"", u"online payments"},
    // The order-balance views of the order page.
    {AdTuru::Denetim, u"dtSipBas", u"", u"order balances"},
    {AdTuru::Denetim, u"dtSipBit", u"", u"order balances"},
    // Sales analyses.
    {AdTuru::Denetim, u"tabMarkaSatis", u"", u"sales analyses"},
    {AdTuru::Denetim, u"mmMarkaSatis", u"", u"sales analyses"},
    {AdTuru::Denetim, u"dtPAnalizIlk", u"", u"sales analyses"},
    {AdTuru::Denetim, u"dtPAnalizSon", u"", u"sales analyses"},
    {AdTuru::Denetim, u"dtPlsPrimBas", u"", u"sales analyses"},
    {AdTuru::Denetim, u"dtPlsPrimBit", u"", u"sales analyses"},
    {AdTuru::Denetim, u"dtTumPlsPrimBas", u"", u"sales analyses"},
    {AdTuru::Denetim, u"dtTumPlsPrimBit", u"", u"sales analyses"},
};

// A 1×1 PNG, for the payment tab's picture.
constexpr char kPng[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

QString anahtar(AdTuru tur, const QString &ad, const QString &sekme)
{
    static const char16_t *const turler[] = {u"denetim", u"sütun", u"zamanlayıcı", u"sekme"};
    const QString t = QString::fromUtf16(turler[int(tur)]);
    return sekme.isEmpty() ? u"%1 %2"_s.arg(t, ad) : u"%1 %2/%3"_s.arg(t, ad, sekme);
}

QString anahtar(const Bekleyen &b)
{
    return anahtar(b.tur, QString::fromUtf16(b.ad), QString::fromUtf16(b.sekme));
}

} // namespace

class tst_AdHedefleri : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Every miss of every run, and what the list expects.
    QSet<QString> m_eksikler;

    static void girisYap(KayitliYanitlayici &y, const QString &kod, const QString &sifre)
    {
        y.modalIsleyici = [kod, sifre](QDialog *p) {
            // A representative chooses the first of his customers in the guide.
            if (auto *rehber = qobject_cast<TBaseRehberForm *>(p)) {
                rehber->btnBulClick();
                rehber->btnEvetClick();
                return rehber->result();
            }
            auto *giris = qobject_cast<TfrmGirisEkrani *>(p);
            if (!giris) {
                p->reject();
                return p->result();
            }
            giris->edtKullaniciKodu->setText(kod);
            giris->edtKullaniciSifre->setText(sifre);
            giris->btnEvet->click();
            if (giris->isVisible())
                giris->btnHayir->click();
            return giris->result();
        };
    }

    // Every column of every grid of the main window answers its name.
    static void izgaralariDenetle(QWidget *ana)
    {
        for (QAbstractItemView *izgara : ana->findChildren<QAbstractItemView *>()) {
            if (!qobject_cast<QTableView *>(izgara) && !qobject_cast<QTreeView *>(izgara))
                continue;
            const QAbstractItemModel *m = izgara->model();
            if (!m)
                continue;
            for (int k = 0; k < m->columnCount(); ++k)
                QVERIFY2(!m->headerData(k, Qt::Horizontal, BicimRolleri::KolonAdi).toString().isEmpty(),
                         qPrintable(u"%1, column %2 (%3)"_s.arg(izgara->objectName())
                                        .arg(k)
                                        .arg(m->headerData(k, Qt::Horizontal).toString())));
        }
    }

    // What the session sets on the basket grid by name reaches it: the discount captions of the
    // server settings, "CEP %" for representatives only, the terminal's rights for pictures,
    // equivalents and quantities.
    static void sepetIzgarasiniDenetle(QWidget *ana, bool musteri)
    {
        auto *izgara = ana->findChild<QTableView *>(u"grdSepetView"_s);
        QVERIFY(izgara);
        const QAbstractItemModel *m = izgara->model();
        const auto kolon = [m](const QString &ad) {
            for (int k = 0; k < m->columnCount(); ++k)
                if (m->headerData(k, Qt::Horizontal, BicimRolleri::KolonAdi).toString() == ad)
                    return k;
            return -1;
        };
        for (const QString &ad :
             {u"grdv_Spt_isk1"_s, u"grdv_spt_KmpIsk"_s, u"grdv_spt_isk7"_s, u"grdv_spt_CepIsk"_s,
              u"grdSepetViewResim"_s, u"grdv_spt_Muadil"_s, u"Grdv_Spt_Bakiye"_s})
            QVERIFY2(kolon(ad) >= 0, qPrintable(ad));
        QCOMPARE(m->headerData(kolon(u"grdv_Spt_isk1"_s), Qt::Horizontal).toString(), u"Bir %"_s);
        QCOMPARE(m->headerData(kolon(u"grdv_spt_KmpIsk"_s), Qt::Horizontal).toString(), u"Altı %"_s);
        QCOMPARE(m->headerData(kolon(u"grdv_spt_isk7"_s), Qt::Horizontal).toString(), u"Yedi %"_s);
        QCOMPARE(izgara->isColumnHidden(kolon(u"grdv_spt_CepIsk"_s)), musteri);
        // The rights are a customer terminal's (they come after the column profile).
        if (musteri) {
            QVERIFY(izgara->isColumnHidden(kolon(u"grdSepetViewResim"_s)));
            QVERIFY(izgara->isColumnHidden(kolon(u"grdv_spt_Muadil"_s)));
            QVERIFY(!izgara->isColumnHidden(kolon(u"Grdv_Spt_Bakiye"_s)));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_db = std::make_unique<TestDatabase>();
        // Every switch under which the session targets a name of its own.
        m_db->execAdmin(uR"SQL(
UPDATE tb_ayarlar SET iskatalog = true, katalog_gorunum = true, sanalpos_external = true,
    doviz_isvisible = true, muadilvaryok = false, is_coklusube = true, iade_aktif = true,
    sanalpos_isactive = true, musteriisim = 'E', yuruyenyazi = 'E', fiyatsekmesi = 'E',
    altbanner = 'E', ustbanner = 'E', pos_image = decode('%1', 'base64');
UPDATE tb_ayarlar SET isk1name = 'Bir %', isk6name = 'Altı %', isk7name = 'Yedi %';
UPDATE tb_plasiyer SET isozelfiyat = true, siparis_message = true, pos_message = true;
-- The customer's terminal sees no pictures and no equivalents, but the quantities on hand.
INSERT INTO tb_cariyetki (cari_kod, terminal_no, resim_goster, muadil_goster, miktar_gosterme)
VALUES ('B0001', 1, false, false, false)
ON CONFLICT (cari_kod, terminal_no) DO UPDATE SET resim_goster = false, muadil_goster = false,
    miktar_gosterme = false;
)SQL"_s.arg(QString::fromLatin1(kPng)));
    }
    void cleanupTestCase()
    {
        AdGozlemcisiKur({});
        ProgramKlasoru::ayarla(QString());
        m_db.reset();
    }

    void kullanicilar_data()
    {
        QTest::addColumn<QString>("mp");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::newRow("müşteri") << u"1"_s << u"B0001"_s << u"bayi1"_s;
        QTest::newRow("plasiyer") << u"0"_s << u"P01"_s << u"pls1"_s;
        QTest::newRow("merkez") << u"0"_s << u"MERKEZ"_s << u"merkez"_s;
    }

    // The start-up of each kind of user misses no name but those of the pages not built yet.
    void kullanicilar()
    {
        QFETCH(QString, mp);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        auto klasor = AnaPencereOrtami::kurulum(*m_db, mp, mp == u"1"_s ? kod : u"P01"_s);
        QVERIFY(klasor);
        KayitliYanitlayici y;
        girisYap(y, kod, sifre);

        QSet<QString> eksikler;
        AdGozlemcisiKur([&](AdTuru tur, const QString &ad, const QString &sekme, bool bulundu) {
            if (!bulundu)
                eksikler.insert(anahtar(tur, ad, sekme));
        });
        {
            UygulamaNesneleri n;
            TfrmListeMain *ana = n.anaPencere();
            QVERIFY(AnaPencereOrtami::baslat(ana));
            izgaralariDenetle(ana);
            sepetIzgarasiniDenetle(ana, mp == u"1"_s);
            ana->programiBitir();
        }
        AdGozlemcisiKur({});

        QSet<QString> bekleyen;
        for (const Bekleyen &b : kBekleyenler)
            bekleyen.insert(anahtar(b));
        QStringList beklenmeyen;
        for (const QString &e : std::as_const(eksikler))
            if (!bekleyen.contains(e))
                beklenmeyen << e;
        beklenmeyen.sort();
        // Each on its own line: the failure message of the test is cut short.
        for (const QString &e : std::as_const(beklenmeyen))
            qWarning("not found: %s", qPrintable(e));
        QVERIFY2(beklenmeyen.isEmpty(), "names the session targets are not found (see above)");
        m_eksikler.unite(eksikler);
    }

    // A name of the list that no kind of user misses any more has been built: it leaves the list.
    void listeGuncel()
    {
        QStringList kurulmus;
        for (const Bekleyen &b : kBekleyenler)
            if (!m_eksikler.contains(anahtar(b)))
                kurulmus << u"%1 (%2)"_s.arg(anahtar(b), QString::fromUtf16(b.sayfa));
        QVERIFY2(kurulmus.isEmpty(),
                 qPrintable(u"built now, remove from the list:\n"_s + kurulmus.join(u'\n')));
    }
};

QTEST_MAIN(tst_AdHedefleri)
#include "tst_AdHedefleri.moc"
