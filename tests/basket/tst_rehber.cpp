// The look-up guides and the customer selection against the reference database, over QPSQL and
// QODBC, with the guide window shown on the offscreen platform: every kind's statement runs on
// its source, search texts are bound (quotes and wildcards cannot change the statement),
// restriction lines confine a representative to his customers, choosing loads the customer into
// the session with the lock warnings, and the same-customer group.
#include "basket/CariSecim.h"
#include "db/TDataListeModul.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "shared/RehberTanimi.h"
#include "shared/TBaseRehberForm.h"
#include "shared/TRehber.h"
#include "support/KayitliYanitlayici.h"
#include "ui/BicimRolleri.h"

#include <cmath>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
    Baglanti &db() { return modul.dbSirket(); }
};

void suruculer()
{
    QTest::addColumn<QString>("surucu");
    QTest::newRow("QPSQL") << u"QPSQL"_s;
    QTest::newRow("QODBC") << u"QODBC"_s;
}

// The values of one column of the guide's grid, top to bottom.
QStringList kolon(const TBaseRehberForm &f, int k = 0)
{
    QStringList s;
    for (int r = 0; r < f.model->rowCount(); ++r)
        s.append(f.model->index(r, k).data().toString());
    return s;
}

// Fills the search boxes of an open guide (box name → text), searches, and gives the window.
TBaseRehberForm *ara(QDialog *d, const QList<QPair<QString, QString>> &kutular)
{
    auto *f = qobject_cast<TBaseRehberForm *>(d);
    for (const auto &[ad, metin] : kutular)
        f->findChild<QLineEdit *>(ad)->setText(metin);
    f->btnBulClick();
    return f;
}

} // namespace

class tst_Rehber : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    KayitliYanitlayici m_yanit;

    // A logged-in session: a representative (P01, P02, MERKEZ) or a customer (B…). The
    // representatives share one installation, set up for P01 as the demo's; its code is the
    // session's installation code, as the login window takes it from the installation.
    std::unique_ptr<Kurulmus> giris(const QString &surucu, const QString &kod, const QString &sifre)
    {
        const bool plasiyer = !kod.startsWith(u'B');
        const QString kurulum = plasiyer ? u"P01"_s : kod;
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = plasiyer ? u"0"_s : u"1"_s, .musteri = kurulum}));
        s->oturum.kullanici().TerninalNo = 1;
        s->oturum.kullanici().KullaniciKodu = kurulum;
        if (s->oturum.KullaniciGirisTest(kod, sifre, plasiyer ? 0 : 1, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        return s;
    }
    int sayi(const QString &sql) const { return m_ortam->deger(sql).toInt(); }

private Q_SLOTS:
    void initTestCase() { m_ortam = std::make_unique<OturumOrtami>(); }
    void cleanup()
    {
        m_yanit.temizle();
        m_yanit.modalIsleyici = {};
        m_ortam->dosyalariTemizle();
    }

    // Every kind, searched with all boxes empty, lists every row of its source in a window laid
    // out from its fields.
    void herTurKaynagindanListeler_data()
    {
        QTest::addColumn<int>("tur");
        for (int t = 0; t < RehberTuruSayisi; ++t)
            QTest::newRow(qPrintable(RehberTanimiGetir(TRehberListType(t)).baslik + u" %1"_s.arg(t))) << t;
    }
    void herTurKaynagindanListeler()
    {
        QFETCH(int, tur);
        auto p = giris(u"QPSQL"_s, u"MERKEZ"_s, u"merkez"_s);
        const RehberTanimi &t = RehberTanimiGetir(TRehberListType(tur));
        TBaseRehberForm f(p->db());
        f.RehberKur(TRehberListType(tur));
        QCOMPARE(f.windowTitle(), t.baslik);
        QCOMPARE(f.fPos, t.alanlar.size());
        for (int i = 0; i < t.alanlar.size(); ++i) {
            const RehberAlani &a = t.alanlar.at(i);
            auto *kutu = f.findChild<QLineEdit *>(a.ad);
            QVERIFY2(kutu, qPrintable(a.ad));
            QCOMPARE(kutu->geometry(), QRect(2, 58 + 44 * i, 173, 25));
            QCOMPARE(f.findChild<QLabel *>(u"Label"_s + a.ad)->text(), u"  "_s + a.baslik);
            QCOMPARE(f.model->headerData(i, Qt::Horizontal).toString(), a.baslik);
        }
        QCOMPARE(f.model->rowCount(), 0); // no search on opening
        f.btnBulClick();
        // The open-basket sources keep the customers their reader reaches (head office: all), and
        // the admin connection is nobody's: their rows, one per customer and writer of the
        // representatives' lines or one per customer of the customers' own lines, are counted
        // from the basket.
        static const QHash<QString, QString> acikSepetler{
            {u"vw_pls_aciksepet"_s,
             u"(select distinct cari_kodu, plasiyer_kodu from tb_sepet where plasiyermi = 'E') s"_s},
            {u"vw_musteri_aciksepet"_s,
             u"(select distinct cari_kodu from tb_sepet where plasiyermi = 'H') s"_s}};
        QCOMPARE(f.model->rowCount(),
                 sayi(u"select count(*) from "_s + acikSepetler.value(t.tablo.section(u' ', 0, 0), t.tablo)));
        // Amounts read the Turkish way (55.955,12, not 55955.1) and keep their number for export.
        static const QRegularExpression tutar(u"^-?\\d{1,3}(\\.\\d{3})*,\\d\\d$"_s);
        for (int i = 0; i < t.alanlar.size(); ++i) {
            if (RehberAlanDeseni(t.alanlar.at(i).ad).isEmpty())
                continue;
            for (int r = 0; r < f.model->rowCount(); ++r) {
                const QModelIndex h = f.model->index(r, i);
                const QString metin = h.data().toString();
                QVERIFY2(metin.isEmpty() || tutar.match(metin).hasMatch(), qPrintable(metin));
                if (!metin.isEmpty())
                    QCOMPARE(QString(metin).remove(u'.').replace(u',', u'.').toDouble(),
                             std::round(h.data(BicimRolleri::HamDeger).toDouble() * 100) / 100);
            }
        }
    }

    // Search texts are bound patterns: Turkish spellings meet, boxes combine with AND, and a quote,
    // a wildcard or an attempt to change the statement is only a text.
    void aramaBagliDesen_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("il");
        QTest::addColumn<QStringList>("kodlar"); // expected codes; {"*"}: every customer
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            const QByteArray d = s.toLatin1();
            QTest::newRow(d + " harfler")
                << s << u"YILDIZ OTO"_s << QString() << QStringList{u"B0001"_s, u"B0002"_s, u"B0003"_s};
            QTest::newRow(d + " iki kutu") << s << u"yıldız"_s << u"IZMIR"_s << QStringList{u"B0003"_s};
            QTest::newRow(d + " tırnak") << s << u"O'Reilly"_s << QString() << QStringList{};
            QTest::newRow(d + " sızma") << s << u"x') OR 1=1 --"_s << QString() << QStringList{};
            QTest::newRow(d + " joker") << s << u"%"_s << QString() << QStringList{u"*"_s};
        }
    }
    void aramaBagliDesen()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, isim);
        QFETCH(QString, il);
        QFETCH(QStringList, kodlar);
        auto p = giris(surucu, u"MERKEZ"_s, u"merkez"_s);
        TBaseRehberForm f(p->db());
        f.RehberKur(rbCari);
        f.findChild<QLineEdit *>(u"cari_isim"_s)->setText(isim);
        f.findChild<QLineEdit *>(u"il"_s)->setText(il);
        f.btnBulClick();
        if (kodlar == QStringList{u"*"_s})
            QCOMPARE(f.model->rowCount(), sayi(u"select count(*) from vw_caribakiye"_s));
        else
            QCOMPARE(kolon(f), kodlar);
    }

    // Through RehberCreate: a representative's restriction from the login confines the customer
    // guide to his customers; head office's is empty and lists every customer; the open-basket
    // guide binds the representative's code.
    void kisitlar_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("beklenen"); // the where clause of the expected rows
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            const QByteArray d = s.toLatin1();
            QTest::newRow(d + " P01") << s << u"P01"_s << u"pls1"_s << u"plasiyer_kodu='P01'"_s;
            QTest::newRow(d + " P02") << s << u"P02"_s << u"pls2"_s << u"plasiyer_kodu='P02'"_s;
            QTest::newRow(d + " MERKEZ") << s << u"MERKEZ"_s << u"merkez"_s << u"true"_s;
        }
    }
    void kisitlar()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        QFETCH(QString, beklenen);
        auto p = giris(surucu, kod, sifre);
        QStringList kodlar;
        m_yanit.modalIsleyici = [&](QDialog *d) {
            kodlar = kolon(*ara(d, {}));
            return int(QDialog::Rejected);
        };
        QString sonuc = u"önceki"_s;
        QVERIFY(!TRehber::RehberCreate(p->db(), rbCari, true, sonuc,
                                       RehberKisiti::sunucudan(p->oturum.kullanici().PlasiyerCariKisit)));
        QCOMPARE(sonuc, QString()); // cancelled
        QCOMPARE(kodlar.size(), sayi(u"select count(*) from vw_caribakiye where "_s + beklenen));
        QCOMPARE(kodlar.first(),
                 m_ortam->deger(u"select min(cari_kod) from vw_caribakiye where "_s + beklenen));

        // The representative's own open baskets: a code with a quote is bound, not spliced.
        const RehberKisiti k = RehberKisiti::plasiyer(u"P01' OR ''='"_s);
        m_yanit.modalIsleyici = [&](QDialog *d) {
            kodlar = kolon(*ara(d, {}));
            return int(QDialog::Rejected);
        };
        TRehber::RehberCreate(p->db(), rbPlsAcikSepet, false, sonuc, {k});
        QCOMPARE(kodlar, QStringList{});
    }

    // A representative's own open baskets (Ctrl+M): the customers whose lines he wrote under his
    // login code, also on the installation set up for another representative; the chosen one is
    // loaded.
    void kendiAcikSepetleri_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("sifre");
        QTest::newRow("P01 on his installation") << u"P01"_s << u"pls1"_s;
        QTest::newRow("P02 on P01's installation") << u"P02"_s << u"pls2"_s;
    }
    void kendiAcikSepetleri()
    {
        QFETCH(QString, kod);
        QFETCH(QString, sifre);
        const QStringList beklenen =
            m_ortam
                ->deger(u"select string_agg(distinct cari_kodu, ',' order by cari_kodu) from tb_sepet "
                        u"where plasiyermi = 'E' and plasiyer_kodu = '"_s +
                        kod + u"'"_s)
                .split(u',', Qt::SkipEmptyParts);
        QVERIFY(!beklenen.isEmpty());
        auto p = giris(u"QPSQL"_s, kod, sifre);
        QStringList kodlar;
        m_yanit.modalIsleyici = [&](QDialog *d) {
            auto *f = ara(d, {});
            kodlar = kolon(*f);
            f->grdRehber->setCurrentIndex(f->model->index(kodlar.size() - 1, 0));
            f->btnEvetClick();
            return f->result();
        };
        QVERIFY(SepetSecim(p->oturum, nullptr));
        QCOMPARE(kodlar, beklenen);
        QCOMPARE(p->oturum.kullanici().CariKodu, beklenen.last());
    }

    // The customer selection of a representative: the chosen customer becomes current (terminal
    // 1), and chosen or cancelled, the statement is emptied and the current customer's lock
    // warning follows, then the due-date and cheque steps; the aging step only when configured.
    void cariSecim_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("secilen"); // empty: cancelled
        QTest::addColumn<QString>("cari");    // current afterwards
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<bool>("ozelYaslandirma");
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            const QByteArray d = s.toLatin1();
            QTest::newRow(d + " serbest") << s << u"B0003"_s << u"B0003"_s << QString() << false;
            QTest::newRow(d + " kilitli")
                << s << u"B0005"_s << u"B0005"_s << u"Müşteri Tüm işlemlere Kilitli"_s << true;
            QTest::newRow(d + " iptal")
                << s << QString() << u"B0005"_s << u"Müşteri Tüm işlemlere Kilitli"_s << false;
        }
    }
    void cariSecim()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, secilen);
        QFETCH(QString, cari);
        QFETCH(QString, uyari);
        QFETCH(bool, ozelYaslandirma);
        auto p = giris(surucu, u"P01"_s, u"pls1"_s);
        p->oturum.MusteriYukle(u"B0005"_s, 1);
        p->ayarlar.OzelYaslandirma = ozelYaslandirma;
        QStringList adimlar;
        const auto kanca = [&](const QString &ad) { return [&adimlar, ad] { adimlar.append(ad); }; };
        const CariSecimKancalari k{kanca(u"temizle"_s), kanca(u"hareket"_s), kanca(u"vade"_s),
                                   kanca(u"cek"_s), kanca(u"yaslandirma"_s)};
        // B0002 is not his: nothing to choose, "Tamam" leaves the window open, then "İptal".
        bool acikKaldi = false;
        m_yanit.modalIsleyici = [&](QDialog *d) {
            auto *f = ara(d, {{u"cari_kod"_s, secilen.isEmpty() ? u"B0002"_s : secilen}});
            f->btnEvetClick();
            acikKaldi = f->result() != QDialog::Accepted && f->ReturnValue.isEmpty();
            return f->result();
        };
        QCOMPARE(CariSec(p->oturum, nullptr, k), !secilen.isEmpty());
        QCOMPARE(acikKaldi, secilen.isEmpty());
        QCOMPARE(p->oturum.kullanici().CariKodu, cari);
        QVERIFY(!p->oturum.kullanici().Cariisim.isEmpty());
        QCOMPARE(m_yanit.sonUyari(), uyari);
        QStringList beklenen{u"temizle"_s, u"hareket"_s, u"vade"_s, u"cek"_s};
        if (ozelYaslandirma)
            beklenen.append(u"yaslandirma"_s);
        QCOMPARE(adimlar, beklenen);
    }

    // The same-customer group: YILDIZ has three accounts, an account without a group none; a
    // customer of the group with CokluCari on chooses only among its group, without warnings.
    void ayniCari_data() { suruculer(); }
    void ayniCari()
    {
        QFETCH(QString, surucu);
        auto p = giris(surucu, u"B0001"_s, u"bayi1"_s);
        QVERIFY(AyniCariKontrol(p->db(), u"YILDIZ"_s));
        QVERIFY(!AyniCariKontrol(p->db(), QString()));
        QVERIFY(!AyniCariKontrol(p->db(), u"YILDIZ' OR ''='"_s));

        p->oturum.MusteriYukle(u"B0001"_s, 1);
        QCOMPARE(p->oturum.kullanici().AyniCari, u"YILDIZ"_s);
        QVERIFY(!CariSec(p->oturum, nullptr)); // CokluCari off: nothing
        QVERIFY(m_yanit.modallar.isEmpty());

        p->ayarlar.CokluCari = true;
        QStringList kodlar;
        m_yanit.modalIsleyici = [&](QDialog *d) {
            auto *f = ara(d, {});
            kodlar = kolon(*f);
            f->grdRehber->setCurrentIndex(f->model->index(1, 0));
            f->btnEvetClick();
            return f->result();
        };
        QVERIFY(CariSec(p->oturum, nullptr));
        QCOMPARE(kodlar, (QStringList{u"B0001"_s, u"B0002"_s, u"B0003"_s}));
        QCOMPARE(p->oturum.kullanici().CariKodu, u"B0002"_s);
        QVERIFY(m_yanit.uyarilar.isEmpty());
    }

    // The keyboard: Enter in a search box searches, Enter or a double-click in the grid chooses;
    // "Tamam" with no results does nothing; the focus box of the kind gets the focus.
    void klavyeVeSecim()
    {
        auto p = giris(u"QPSQL"_s, u"MERKEZ"_s, u"merkez"_s);
        TBaseRehberForm f(p->db());
        f.RehberKur(rbCari);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.findChild<QLineEdit *>(u"cari_isim"_s));
        f.btnEvetClick();
        QVERIFY(f.isVisible()); // nothing searched yet
        auto *kutu = f.findChild<QLineEdit *>(u"cari_kod"_s);
        kutu->setFocus();
        QTest::keyClicks(kutu, u"B000"_s);
        QTest::keyClick(kutu, Qt::Key_Return);
        QVERIFY(f.model->rowCount() >= 7);
        QCOMPARE(QApplication::focusWidget(), f.grdRehber);
        QVERIFY(!f.btnBul->isDefault());
        f.grdRehber->setCurrentIndex(f.model->index(2, 3));
        QTest::keyClick(f.grdRehber, Qt::Key_Enter);
        QCOMPARE(f.ReturnValue, u"B0003"_s);
        QCOMPARE(f.result(), int(QDialog::Accepted));

        f.ReturnValue.clear();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QRect hucre = f.grdRehber->visualRect(f.model->index(1, 1));
        // A double-click arrives after the press of its first click.
        QTest::mouseClick(f.grdRehber->viewport(), Qt::LeftButton, {}, hucre.center());
        QTest::mouseDClick(f.grdRehber->viewport(), Qt::LeftButton, {}, hucre.center());
        QCOMPARE(f.ReturnValue, u"B0002"_s);
    }
};

QTEST_MAIN(tst_Rehber)
#include "tst_rehber.moc"
