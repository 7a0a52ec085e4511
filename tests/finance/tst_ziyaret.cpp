// Visits and collections against the reference database, over QPSQL and QODBC, with the visit
// window and the list pages on the offscreen platform: one visit per customer and day, written
// together with its collections or not at all, an entry saved twice stored once, an amount of 0
// refused, the summary's average due date (empty for a day that sums to 0), the due date locked
// by the method, the list over a date range and the collection analysis.
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "finance/FinansTabloModeli.h"
#include "finance/TahsilatAnaliziSayfasi.h"
#include "finance/TahsilatListesiSayfasi.h"
#include "finance/TfrmTahsilat.h"
#include "finance/ZiyaretKaydi.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"

#include <memory>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Days from today to the due date, and the amount.
using Satirlar = QList<QPair<int, double>>;

struct Kurulmus
{
    explicit Kurulmus(TProperties p) : ayarlar(std::move(p)) {}
    TProperties ayarlar;
    TDataListeModul modul;
    TOturum oturum{ayarlar, modul};
    Baglanti &db() { return modul.dbSirket(); }
};

const QString kCariler = uR"SQL(
INSERT INTO tb_carisabit (cari_kod, cari_isim, il, ilce, plasiyer_kodu)
VALUES ('TSTZIY1', 'Ziyaret Oto', 'Sakarya', 'Adapazarı', 'P01'), ('TSTZIY2', 'Geçmiş Ziyaret Oto', 'Düzce', 'Merkez', 'P01')
ON CONFLICT (cari_kod) DO NOTHING;
INSERT INTO tb_ziyaret (cari_kod, tarih, giristarih, cikistarih, notlar)
VALUES ('TSTZIY2', DATE ':BUGUN' - 40, DATE ':BUGUN' - 40 + time '09:00', DATE ':BUGUN' - 40 + time '09:30', 'eski')
ON CONFLICT DO NOTHING;
)SQL"_s;

} // namespace

class tst_Ziyaret : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    KayitliYanitlayici m_yanit;

    std::unique_ptr<Kurulmus> giris(const QString &surucu, const QString &kod = u"P01"_s,
                                    const QString &sifre = u"pls1"_s)
    {
        const bool plasiyer = !kod.startsWith(u'B');
        const QString kurulum = plasiyer ? u"P01"_s : kod;
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = plasiyer ? u"0"_s : u"1"_s, .musteri = kurulum}));
        s->oturum.kullanici().TerninalNo = 1;
        s->oturum.kullanici().KullaniciKodu = kurulum;
        if (s->oturum.KullaniciGirisTest(kod, sifre, plasiyer ? 0 : 1, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        s->oturum.kullanici().MusteriYukle(s->db(), plasiyer ? u"TSTZIY1"_s : kod, 1);
        return s;
    }
    int sayi(const QString &sql) const { return m_ortam->deger(sql).toInt(); }
    void temizle() const
    {
        m_ortam->deger(u"WITH a AS (DELETE FROM tb_tahsilatlistesi WHERE tl_carikod = 'TSTZIY1'), "
                       u"b AS (DELETE FROM tb_ziyaret WHERE cari_kod = 'TSTZIY1') SELECT 1"_s);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        // The client's today: the superuser's session may be in another zone.
        m_ortam->db().execAdmin(
            QString(kCariler).replace(u":BUGUN"_s, QDate::currentDate().toString(Qt::ISODate)));
    }
    void cleanup()
    {
        m_yanit.temizle();
        m_yanit.yanitlar.clear();
        m_yanit.varsayilanYanit = false;
        m_ortam->dosyalariTemizle();
        temizle();
    }

    // The summary: count, total and today + round(W / T) days, halves to even; a day that sums to
    // 0 has no average due date.
    void ozet_data()
    {
        QTest::addColumn<Satirlar>("satirlar");
        QTest::addColumn<double>("toplam");
        QTest::addColumn<int>("ortalama"); // days from today; -999: empty
        QTest::newRow("tek") << Satirlar{{30, 100}} << 100.0 << 30;
        QTest::newRow("ağırlıklı") << Satirlar{{0, 300}, {60, 100}} << 400.0 << 15;
        QTest::newRow("yarım çifte: 2,5") << Satirlar{{0, 50}, {5, 50}} << 100.0 << 2;
        QTest::newRow("yarım çifte: 3,5") << Satirlar{{0, 50}, {7, 50}} << 100.0 << 4;
        QTest::newRow("geçmiş vade") << Satirlar{{-10, 200}} << 200.0 << -10;
        QTest::newRow("toplam sıfır") << Satirlar{{30, 250}, {0, -250}} << 0.0 << -999;
    }
    void ozet()
    {
        QFETCH(Satirlar, satirlar);
        QFETCH(double, toplam);
        QFETCH(int, ortalama);
        const QDate bugun(2026, 12, 21);
        QList<ZiyaretKaydi::Tahsilat> l;
        for (const auto &[gun, miktar] : satirlar)
            l.append({0, u"Nakit"_s, bugun.addDays(gun), miktar, {}, {}});
        const ZiyaretKaydi::Ozet o = ZiyaretKaydi::ozet(l, bugun);
        QCOMPARE(o.adet, int(satirlar.size()));
        QCOMPARE(o.toplam, toplam);
        QCOMPARE(o.ortalamaVade.has_value(), ortalama != -999);
        if (o.ortalamaVade)
            QCOMPARE(bugun.daysTo(*o.ortalamaVade), qint64(ortalama));
    }

    // One visit per customer and day, made with the first collection in the same transaction; 0
    // is refused; the same entry saved twice is stored once; a collection that cannot be stored
    // leaves no visit behind; a day that sums to 0 leaves "Ortalama Vade" empty.
    void ziyaretVeTahsilatlar_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::newRow("QPSQL") << u"QPSQL"_s;
        QTest::newRow("QODBC") << u"QODBC"_s;
    }
    void ziyaretVeTahsilatlar()
    {
        QFETCH(QString, surucu);
        auto p = giris(surucu);
        const QDate bugun = QDate::currentDate();
        {
            // A collection the table refuses: neither it nor the day's visit is stored.
            ZiyaretKaydi k(p->db(), u"TSTZIY1"_s);
            const ZiyaretKaydi::Ziyaret z{QDateTime::currentDateTime(), QDateTime::currentDateTime(), {}};
            QVERIFY_THROWS_EXCEPTION(
                VeritabaniHatasi,
                k.tahsilatKaydet(bugun, z, {0, u"Bitcoin"_s, bugun, 5, {}, u"P01"_s}, u"x-1"_s));
            QCOMPARE(sayi(u"SELECT count(*) FROM tb_ziyaret WHERE cari_kod = 'TSTZIY1'"_s), 0);
            // The same entry twice: stored once.
            QVERIFY(k.tahsilatKaydet(bugun, z, {0, u"Nakit"_s, bugun, 75, {}, u"P01"_s}, u"x-2"_s));
            QVERIFY(!k.tahsilatKaydet(bugun, z, {0, u"Nakit"_s, bugun, 75, {}, u"P01"_s}, u"x-2"_s));
            QCOMPARE(sayi(u"SELECT count(*) FROM tb_tahsilatlistesi WHERE tl_carikod = 'TSTZIY1'"_s), 1);
            // Not under another's name.
            QVERIFY_THROWS_EXCEPTION(
                VeritabaniHatasi,
                k.tahsilatKaydet(bugun, z, {0, u"Nakit"_s, bugun, 5, {}, u"P02"_s}, u"x-3"_s));
            temizle();
        }

        TfrmTahsilat f(p->db(), u"P01"_s, u"TSTZIY1"_s, u"Ziyaret Oto"_s, bugun);
        QVERIFY(!f.ziyaretVar());
        QCOMPARE(f.cmbYapilanTahsilatSekli->currentText(), u"Nakit"_s);
        QVERIFY(!f.btnTahsilatKaydetClick());
        QCOMPARE(sayi(u"SELECT count(*) FROM tb_tahsilatlistesi WHERE tl_carikod = 'TSTZIY1'"_s), 0);

        f.cmbYapilanTahsilatSekli->setCurrentText(u"Çek"_s);
        f.dtVade->setDate(bugun.addDays(30));
        f.edtTahsilatMiktari->setValue(250);
        f.edtTahsilatNot->setText(u"Çek no 123"_s);
        QVERIFY(f.btnTahsilatKaydetClick());
        QVERIFY(f.ziyaretVar());
        QCOMPARE(sayi(u"SELECT count(*) FROM tb_ziyaret WHERE cari_kod = 'TSTZIY1' AND tarih = '%1'"_s.arg(
                     bugun.toString(Qt::ISODate))),
                 1);
        QCOMPARE(f.liste().size(), 1);
        QCOMPARE(f.liste()[0].kaydeden, u"P01"_s);
        QCOMPARE(f.lblOrtalamaVade->text(),
                 u"Ortalama Vade : "_s + bugun.addDays(30).toString(u"dd.MM.yyyy"_s));
        // The entry line is new again: a second click stores nothing.
        QCOMPARE(f.edtTahsilatMiktari->value(), 0.0);
        QVERIFY(!f.btnTahsilatKaydetClick());

        // Its reversal: the day sums to 0 and has no average due date.
        f.cmbYapilanTahsilatSekli->setCurrentText(u"Nakit"_s);
        f.edtTahsilatMiktari->setValue(-250);
        QVERIFY(f.btnTahsilatKaydetClick());
        QCOMPARE(f.lblBelgeAdedi->text(), u"Belge Adedi : 2"_s);
        QCOMPARE(f.lblToplam->text(), u"Toplam : 0"_s);
        QCOMPARE(f.lblOrtalamaVade->text(), u"Ortalama Vade : "_s);

        // "Kayıt Sil" asks and deletes the focused row.
        m_yanit.yanitlar = {true};
        f.grdTahsilat->setCurrentIndex(f.grdTahsilat->model()->index(1, 0));
        f.KayitSil();
        QCOMPARE(m_yanit.sorular, QStringList{u"Kayıt silinecek eminmisiniz.."_s});
        QCOMPARE(f.liste().size(), 1);

        f.mmZiyaretNot->setPlainText(u"Sipariş konuşuldu"_s);
        f.accept();
        QCOMPARE(m_ortam->deger(u"SELECT notlar FROM tb_ziyaret WHERE cari_kod = 'TSTZIY1'"_s),
                 u"Sipariş konuşuldu"_s);
        QCOMPARE(sayi(u"SELECT count(*) FROM tb_ziyaret WHERE cari_kod = 'TSTZIY1'"_s), 1);
    }

    // Closing a new visit without collections stores it only on "Evet".
    void bosZiyaretSorulur_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("Evet") << true;
        QTest::newRow("Hayır") << false;
    }
    void bosZiyaretSorulur()
    {
        QFETCH(bool, evet);
        auto p = giris(u"QPSQL"_s);
        m_yanit.yanitlar = {evet};
        TfrmTahsilat f(p->db(), u"P01"_s, u"TSTZIY1"_s, u"Ziyaret Oto"_s, QDate::currentDate());
        f.reject();
        QCOMPARE(m_yanit.sorular, QStringList{u"Ziyaret kaydı oluşturulsun mu?"_s});
        QCOMPARE(sayi(u"SELECT count(*) FROM tb_ziyaret WHERE cari_kod = 'TSTZIY1'"_s), evet ? 1 : 0);
    }

    // Only "Çek" and "Senet" let the due date be chosen; the others set it to today.
    void vadeKilidi_data()
    {
        QTest::addColumn<QString>("sekil");
        QTest::addColumn<bool>("secilir");
        for (const char *s : {"Nakit", "Havale", "K.Kartı", "Taksitli K.Kartı", "Virman"})
            QTest::newRow(s) << QString::fromUtf8(s) << false;
        QTest::newRow("Çek") << u"Çek"_s << true;
        QTest::newRow("Senet") << u"Senet"_s << true;
    }
    void vadeKilidi()
    {
        QFETCH(QString, sekil);
        QFETCH(bool, secilir);
        auto p = giris(u"QPSQL"_s);
        TfrmTahsilat f(p->db(), u"P01"_s, u"TSTZIY1"_s, u"Ziyaret Oto"_s, QDate::currentDate());
        f.cmbYapilanTahsilatSekli->setCurrentText(u"Çek"_s);
        f.dtVade->setDate(QDate::currentDate().addDays(20));
        f.cmbYapilanTahsilatSekli->setCurrentText(sekil);
        QCOMPARE(f.dtVade->isEnabled(), secilir);
        QCOMPARE(f.dtVade->date() == QDate::currentDate(), !secilir);
        m_yanit.varsayilanYanit = false;
    }

    // The list over a date range, with the day's collections; a past visit's day shows its own
    // collections; a customer may not list.
    void tarihAraligi_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::newRow("QPSQL") << u"QPSQL"_s;
        QTest::newRow("QODBC") << u"QODBC"_s;
    }
    void tarihAraligi()
    {
        QFETCH(QString, surucu);
        auto p = giris(surucu);
        ZiyaretKaydi k(p->db(), u"TSTZIY1"_s);
        const QDate bugun = QDate::currentDate();
        const ZiyaretKaydi::Ziyaret z{QDateTime::currentDateTime(), QDateTime::currentDateTime(), {}};
        k.tahsilatKaydet(bugun, z, {0, u"Havale"_s, bugun, 1200.5, {}, u"P01"_s}, u"y-1"_s);
        k.tahsilatKaydet(bugun, z, {0, u"Nakit"_s, bugun, 300, {}, u"P01"_s}, u"y-2"_s);

        QStringList acilan;
        TahsilatListesiSayfasi sayfa(p->db(), p->oturum.kullanici(),
                                     [&](const QString &c, const QString &i, const QDate &g) {
                                         acilan << c + u"|"_s + i + u"|"_s + g.toString(Qt::ISODate);
                                     });
        const auto satirlar = [&](int bas, int bit) {
            sayfa.dtTahsilatBas->setDate(bugun.addDays(bas));
            sayfa.dtTahsilatBit->setDate(bugun.addDays(bit));
            sayfa.Getir();
            QStringList s;
            for (int r = 0; r < sayfa.model()->rowCount(); ++r) {
                const QString cari = sayfa.model()->deger(r, u"CARI_KOD"_s).toString();
                if (cari.startsWith(u"TSTZIY"_s))
                    s << cari + u" "_s + QString::number(sayfa.model()->deger(r, u"TAHSILAT"_s).toDouble());
            }
            return s;
        };
        QCOMPARE(satirlar(0, 0), QStringList{u"TSTZIY1 1500.5"_s});
        QCOMPARE(satirlar(-60, 0), (QStringList{u"TSTZIY1 1500.5"_s, u"TSTZIY2 0"_s}));
        QCOMPARE(satirlar(-60, -30), QStringList{u"TSTZIY2 0"_s});
        QVERIFY(sayfa.lblToplam->text().contains(u"Adet : "_s));
        satirlar(0, 0);
        Q_EMIT sayfa.grdUListesi->doubleClicked(sayfa.model()->index(0, 0));
        QCOMPARE(acilan.size(), 1);

        auto c = giris(surucu, u"B0001"_s, u"bayi1"_s);
        TahsilatListesiSayfasi musteri(c->db(), c->oturum.kullanici(), {});
        QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, musteri.Getir());
    }

    // The analysis: six shares in their order with their captions.
    void analiz()
    {
        auto p = giris(u"QODBC"_s);
        TahsilatAnaliziSayfasi sayfa(p->db(), p->oturum.kullanici());
        QCOMPARE(sayfa.cmbBaslangic->currentText(), u"Ocak"_s);
        QCOMPARE(sayfa.cmbBitis->currentText(), u"Aralık"_s);
        sayfa.Getir();
        QStringList basliklar;
        for (int r = 0; r < sayfa.model()->rowCount(); ++r)
            basliklar << sayfa.model()->index(r, 0).data().toString();
        QCOMPARE(basliklar,
                 (QStringList{u"İADE"_s, u"ÇEK TAHSİLATI"_s, u"SENET TAHSİLATI"_s, u"NAKİT TAHSİLAT"_s,
                              u"HAVALE TAHSİLATI"_s, u"K.KARTI TAHSİLATI"_s}));
    }
};

QTEST_MAIN(tst_Ziyaret)
#include "tst_ziyaret.moc"
