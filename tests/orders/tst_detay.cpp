// The order detail against the reference database (QPSQL and QODBC), the window on the offscreen
// platform, as head office: the profitability letter (the purchase prices through the server's
// procedure; the statement of a connection without a session token is refused), the totals with
// the general discounts one after the other, the balance, line changes that carry the header
// totals in the same transaction, the accounting approval, and deleting an order another user has
// meanwhile changed.
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "orders/SiparisDetay.h"
#include "orders/TfrmSiparisDetay.h"
#include "orders/TfrmSiparisDetayKalem.h"
#include "session/GirisTesti.h"
#include "session/OturumOrtami.h"
#include "session/TOturum.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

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

// A line of a test order: stock, quantity, gross and net price, discounts 1 and 4, VAT rate.
struct Satir
{
    QString stok;
    double miktar = 1;
    double brut = 0;
    double net = 0;
    double isk1 = 0;
    double isk4 = 0;
    double kdv = 20;
};

struct Genel
{
    double g1 = 0, g2 = 0, g3 = 0;
};

void suruculer()
{
    QTest::addColumn<QString>("surucu");
    QTest::newRow("QPSQL") << u"QPSQL"_s;
    QTest::newRow("QODBC") << u"QODBC"_s;
}

QString sayi(double d)
{
    return QString::number(d, 'g', 15);
}

} // namespace

class tst_Detay : public QObject
{
    Q_OBJECT

    std::unique_ptr<OturumOrtami> m_ortam;
    KayitliYanitlayici m_yanit;
    int m_stokSayaci = 0;

    // A logged-in head-office session (MERKEZ unless told) on the installation of kurulum (the
    // user's own unless told; several users may log in on one installation).
    std::unique_ptr<Kurulmus> giris(const QString &surucu, const QString &kod = u"MERKEZ"_s,
                                    const QString &sifre = u"merkez"_s, QString kurulum = {})
    {
        if (kurulum.isEmpty())
            kurulum = kod;
        auto s = std::make_unique<Kurulmus>(
            m_ortam->ayarlar({.surucu = surucu, .mp = u"0"_s, .musteri = kurulum}));
        s->oturum.kullanici().TerninalNo = 1;
        s->oturum.kullanici().KullaniciKodu = kurulum; // as the login window sets it
        if (s->oturum.KullaniciGirisTest(kod, sifre, 0, false) != GirisSonucu::Basarili)
            qFatal("login failed");
        return s;
    }

    QString deger(const QString &sql) const { return m_ortam->deger(sql); }

    // A stock card of the test's own with a purchase price.
    QString stok(double alis)
    {
        const QString kod = u"TSTD-%1"_s.arg(++m_stokSayaci);
        deger(u"insert into tb_stoksabit (stok_kodu, stok_adi, marka, alis_fiat1) values ('%1', 'DENEME %1', "
              u"'DENEME', %2) returning stok_kodu"_s.arg(kod, sayi(alis)));
        return kod;
    }

    // A waiting order of B0001 with its lines; gives the order number.
    int siparis(const QList<Satir> &satirlar, Genel g = {}, const QString &muhasebe = u"H"_s,
                const QString &kayitCari = u"B0001"_s)
    {
        const int no =
            deger(
                u"insert into tb_siparis (cari_kodu, kayit_carikodu, genel_isk1o, genel_isk2o, "
                u"genel_isk3o, muhasebe_onay, sube_kodu, depo_kodu, siparis_not, sevktipi, sevkfirma) "
                u"values ('B0001', '%1', %2, %3, %4, '%5', 1, 1, 'NOT', 'A', 'KARGO') returning siparis_no"_s
                    .arg(kayitCari, sayi(g.g1), sayi(g.g2), sayi(g.g3), muhasebe))
                .toInt();
        for (const Satir &s : satirlar)
            deger(
                u"insert into tb_siparisdetay (siparis_no, stok_kodu, miktar, brutfiyat, netfiyat, isk1, "
                u"isk4, "
                u"kdv_orani, cari_kodu) values (%1, '%2', %3, %4, %5, %6, %7, %8, 'B0001') returning inckeyno"_s
                    .arg(no)
                    .arg(s.stok, sayi(s.miktar), sayi(s.brut), sayi(s.net), sayi(s.isk1), sayi(s.isk4),
                         sayi(s.kdv)));
        return no;
    }

    double alan(int no, const QString &sutun) const
    {
        return deger(u"select %1 from tb_siparis where siparis_no=%2"_s.arg(sutun).arg(no)).toDouble();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ortam = std::make_unique<OturumOrtami>();
        // A second head-office login: the detail window is head office's.
        deger(u"insert into tb_plasiyer (plasiyer_giris_kodu, plasiyer_adi, plasiyer_kodu, sifre, "
              u"kullanici_tipi, aktif) values ('MERKEZ2', 'Merkez 2', 'MERKEZ2', "
              u"dbo.af_sifresakla(upper(md5('merkez2'))), 2, 'E') returning plasiyer_giris_kodu"_s);
    }
    void cleanup()
    {
        m_yanit.temizle();
        m_yanit.yanitlar.clear();
        m_yanit.varsayilanYanit = false;
        m_yanit.modalIsleyici = {};
    }

    // The letter table at its boundaries.
    void marjHarfi_data()
    {
        QTest::addColumn<double>("marj");
        QTest::addColumn<QString>("harf");
        const QList<QPair<double, QString>> satirlar = {
            {-12.5, u"H"_s}, {0, u"H"_s},  {0.01, u"G"_s},  {5, u"G"_s},  {5.01, u"F"_s},
            {10, u"F"_s},    {15, u"E"_s}, {15.01, u"D"_s}, {20, u"D"_s}, {25, u"C"_s},
            {25.01, u"B"_s}, {30, u"B"_s}, {30.01, u"A"_s}, {100, u"A"_s}};
        for (const auto &[m, h] : satirlar)
            QTest::newRow(qPrintable(sayi(m))) << m << h;
    }
    void marjHarfi()
    {
        QFETCH(double, marj);
        QFETCH(QString, harf);
        QCOMPARE(SiparisDetay::MarjHarfi(marj), harf);
    }

    // The letter of an order from the purchase prices of its stock cards; a zero net total keeps
    // the letter the window shows.
    void siparisPuani_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("alis");
        QTest::addColumn<QString>("harf"); // empty: no letter computed
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            QTest::addRow("%s 5%%", qPrintable(s)) << s << 100.0 << 95.0 << u"G"_s;
            QTest::addRow("%s 30%%", qPrintable(s)) << s << 100.0 << 70.0 << u"B"_s;
            QTest::addRow("%s zarar", qPrintable(s)) << s << 100.0 << 120.0 << u"H"_s;
            QTest::addRow("%s net 0", qPrintable(s)) << s << 0.0 << 10.0 << QString();
        }
    }
    void siparisPuani()
    {
        QFETCH(QString, surucu);
        QFETCH(double, net);
        QFETCH(double, alis);
        QFETCH(QString, harf);
        auto p = giris(surucu);
        const int no = siparis({{.stok = stok(alis), .miktar = 3, .brut = 150, .net = net}});
        SiparisDetay d(p->db(), no);
        QVERIFY(d.LoadOrder());
        const std::optional<QString> puan = d.RateOrderMargin();
        QCOMPARE(puan.value_or(QString()), harf);

        TfrmSiparisDetay f(p->oturum, no);
        f.edtPuan->setText(u"Z"_s);
        QVERIFY(f.Yukle());
        QCOMPARE(f.edtPuan->text(), harf.isEmpty() ? u"Z"_s : harf);
    }

    // A connection without a session token reads the purchase prices with the program's own
    // statement (a server that binds no sessions). The reference database keeps the purchase price
    // from the login, whoever is logged in: the order itself opens, the statement is refused.
    void maliyetTokensizReddedilir_data() { suruculer(); }
    void maliyetTokensizReddedilir()
    {
        QFETCH(QString, surucu);
        const int no = siparis({{.stok = stok(95), .miktar = 3, .brut = 150, .net = 100}});
        const QString etiket = u"detay_tokensiz_"_s + surucu;
        Baglanti b(etiket);
        b.ayarla(TestBaglantiAyarlari(m_ortam->db(), surucu == u"QODBC"_s, etiket));
        b.ac();
        m_ortam->db().kimlikVer(b.veritabani(), u'M', u"MERKEZ"_s); // the identity, not the token
        QVERIFY(!b.oturumaBagli());
        SiparisDetay d(b, no);
        QVERIFY(d.LoadOrder());
        try {
            d.RateOrderMargin();
            QFAIL("the purchase prices were read");
        } catch (const VeritabaniHatasi &h) {
            QVERIFY2(h.mesaj().contains(u"permission denied for table tb_stoksabit"_s),
                     qPrintable(h.mesaj()));
        }
    }

    // g1 10, g2 5, g3 0 on lines worth 1000 after their own discounts: 100, 45 and 0, each on
    // what the previous ones left; the totals and the branch and warehouse go into the header.
    void genelIskontolar_data() { suruculer(); }
    void genelIskontolar()
    {
        QFETCH(QString, surucu);
        auto p = giris(surucu);
        const QString s = stok(10);
        // 625 less 20 % and 2 × 250: 1000 after the line discounts, 125 of line discount.
        const int no = siparis({{.stok = s, .miktar = 1, .brut = 625, .net = 500, .isk1 = 20},
                                {.stok = s, .miktar = 2, .brut = 250, .net = 250}},
                               {10, 5, 0});
        SiparisDetay d(p->db(), no);
        QVERIFY(d.LoadOrder());
        d.setDepoKodu(3);
        d.RecalculateOrderTotals();
        d.BaslikOku();
        QCOMPARE(alan(no, u"genel_isk1t"_s), 100.0);
        QCOMPARE(alan(no, u"genel_isk2t"_s), 45.0);
        QCOMPARE(alan(no, u"genel_isk3t"_s), 0.0);
        QCOMPARE(alan(no, u"brut_toplam"_s), 1125.0);
        QCOMPARE(alan(no, u"iskonto"_s), 270.0);       // 125 + 100 + 45
        QCOMPARE(alan(no, u"kdv"_s), 171.0);           // 20 % of 855
        QCOMPARE(alan(no, u"genel_toplam"_s), 1026.0); // 1125 - 270 + 171
        QCOMPARE(alan(no, u"depo_kodu"_s), 3.0);
        QCOMPARE(d.baslik().satirIsk, 125.0);
        QCOMPARE(d.baslik().araToplam, 855.0);
        QVERIFY(!d.subeDepoDegisti());
    }

    // Debts 1000 and credits 1250 show a balance of 250, and so do debts 1250 and credits 1000.
    void bakiye_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("alacak");
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            QTest::addRow("%s alacakli", qPrintable(s)) << s << 1000.0 << 1250.0;
            QTest::addRow("%s borclu", qPrintable(s)) << s << 1250.0 << 1000.0;
        }
    }
    void bakiye()
    {
        QFETCH(QString, surucu);
        QFETCH(double, borc);
        QFETCH(double, alacak);
        auto p = giris(surucu);
        const QString cari = u"TSTBK%1"_s.arg(++m_stokSayaci);
        // Two movements each way, so the sums are what is compared.
        deger(u"insert into tblcahar (cari_kod, tarih, borc, alacak) values ('%1', current_date, %2, 0), "
              u"('%1', current_date, %2, 0), ('%1', current_date, 0, %3), ('%1', current_date, 0, %3) "
              u"returning cari_kod"_s.arg(cari, sayi(borc / 2), sayi(alacak / 2)));
        const int no = siparis({{.stok = stok(1), .brut = 10, .net = 10}}, {}, u"H"_s, cari);
        TfrmSiparisDetay f(p->oturum, no);
        QVERIFY(f.Yukle());
        const SiparisDetay::Bakiye b = f.detay().LoadCustomerBalance();
        QCOMPARE(b.borc, borc);
        QCOMPARE(b.alacak, alacak);
        QCOMPARE(b.bakiye, 250.0);
        QCOMPARE(f.edtBakiye->text(), u"250,00"_s);
        QCOMPARE(f.edtBorc->text(), borc == 1000 ? u"1.000,00"_s : u"1.250,00"_s);
    }

    // The opening: transfer defaults, header fields, the grid with its formats and the marked
    // fourth-discount line, and the settings and the company variant on the buttons and the list.
    void acilis_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<bool>("muhasebeOnay");
        QTest::addColumn<bool>("plasiyerDegisim");
        QTest::newRow("varsayilan") << u"Duvro"_s << false << false;
        QTest::newRow("Nopra, onay, plasiyer") << u"Nopra"_s << true << true;
    }
    void acilis()
    {
        QFETCH(QString, firma);
        QFETCH(bool, muhasebeOnay);
        QFETCH(bool, plasiyerDegisim);
        auto p = giris(u"QPSQL"_s);
        p->ayarlar.CompanyBr = firma;
        p->ayarlar.MuhasebeOnay = muhasebeOnay;
        p->ayarlar.IsPlasiyerChange = plasiyerDegisim;
        p->ayarlar.IsPrintCheck = true;
        p->ayarlar.SeriNo = u"A"_s;
        const int no = siparis({{.stok = stok(1), .miktar = 2, .brut = 1234.5, .net = 1000.1234},
                                {.stok = stok(1), .miktar = 1, .brut = 0, .net = 0, .isk4 = 5}});
        TfrmSiparisDetay f(p->oturum, no);
        f.show();
        QVERIFY(f.yuklendi());
        QCOMPARE(f.windowTitle(), u"Sipariş Detay"_s);
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(f.belgeTarihi(), QDate::currentDate());
        QVERIFY(f.basim());
        QCOMPARE(f.seri(), u"A"_s);
        QCOMPARE(f.edtSiparisNo->text(), QString::number(no));
        QCOMPARE(f.edtCariKodu->text(), u"B0001"_s);
        QCOMPARE(f.cmbSevkiyatTipi->currentText(), u"ACİL SEVKİYAT"_s);
        QCOMPARE(f.edtSevk->text(), u"KARGO"_s);
        {
            // An order sent from the basket carries the balance-tracking choice in that column.
            deger(u"update tb_siparis set sevktipi = 'BVAR' where siparis_no = %1 returning siparis_no"_s.arg(
                no));
            TfrmSiparisDetay g(p->oturum, no);
            g.show();
            QCOMPARE(g.cmbSevkiyatTipi->currentText(), u"BAKİYE TAKİBİ VAR"_s);
            deger(
                u"update tb_siparis set sevktipi = 'A' where siparis_no = %1 returning siparis_no"_s.arg(no));
        }
        QCOMPARE(f.edtDepoKodu->value(), 1);
        QVERIFY(!f.detay().subeDepoDegisti());

        QCOMPARE(f.mdlKalem->rowCount(), 2);
        QCOMPARE(f.mdlKalem->headerData(0, Qt::Horizontal).toString(), u"Sira"_s);
        QCOMPARE(f.mdlKalem->headerData(18, Qt::Horizontal).toString(), u"Net Fiyat"_s);
        QCOMPARE(f.mdlKalem->index(0, 0).data().toString(), u"1"_s);
        QCOMPARE(f.mdlKalem->index(0, 7).data().toString(), u"1.234,50"_s);
        QCOMPARE(f.mdlKalem->index(1, 7).data().toString(), u"0,00"_s);
        QCOMPARE(f.mdlKalem->index(0, 18).data().toString(), u"1.000,123"_s);
        QCOMPARE(f.mdlKalem->index(0, 19).data().toString(), u"2.000,25"_s);
        QCOMPARE(f.mdlKalem->index(0, 3).data(Qt::BackgroundRole).value<QBrush>().style(), Qt::NoBrush);
        QCOMPARE(f.mdlKalem->index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 138, 138));

        QCOMPARE(f.btnSiparisSil->isHidden(), firma == u"Nopra");
        QCOMPARE(f.btnMuhasebeOnay->isHidden(), !muhasebeOnay);
        QCOMPARE(f.cmbPlasiyer->isHidden(), !plasiyerDegisim);
        QCOMPARE(f.lblPlasiyerKodu->isHidden(), !plasiyerDegisim);
        if (plasiyerDegisim) {
            // What the procedure gives the logged-in head-office user.
            QSqlQuery q(p->db().veritabani());
            QVERIFY(q.exec(u"select count(*), min(plasiyer_kodu) from ap_getplasiyer()"_s) && q.next());
            QCOMPARE(f.cmbPlasiyer->count(), q.value(0).toInt());
            QVERIFY(f.cmbPlasiyer->count() > 0);
            f.cmbPlasiyer->setCurrentIndex(0);
            QCOMPARE(f.secilenPlasiyer(), q.value(1).toString());
        } else {
            QCOMPARE(f.secilenPlasiyer(), QString());
        }

        // The reply stops at 280 characters; the ERP number at 15.
        f.memCevap->setPlainText(QString(300, u'x'));
        QCOMPARE(f.cevap().size(), 280);
        f.setErpSiparisNo(u"12345678901234567"_s);
        QCOMPARE(f.erpSiparisNo(), u"123456789012345"_s);
        QSignalSpy aktar(&f, &TfrmSiparisDetay::aktarimIstendi);
        f.btnNetsiseAktar->click();
        QCOMPARE(aktar.count(), 1);
    }

    // An order without lines opens with empty fields, and the settings leave the buttons as
    // they are.
    void kalemsizSiparis()
    {
        auto p = giris(u"QPSQL"_s);
        p->ayarlar.CompanyBr = u"Nopra"_s;
        p->ayarlar.MuhasebeOnay = false;
        const int no = siparis({});
        TfrmSiparisDetay f(p->oturum, no);
        f.edtPuan->setText(u"Z"_s);
        QVERIFY(!f.Yukle());
        QCOMPARE(f.edtCariKodu->text(), QString());
        QCOMPARE(f.edtBakiye->text(), QString());
        QCOMPARE(f.edtPuan->text(), u"Z"_s);
        QVERIFY(!f.btnSiparisSil->isHidden());
        QVERIFY(!f.btnMuhasebeOnay->isHidden());
        QVERIFY(m_yanit.uyarilar.isEmpty());
    }

    // Deleting the last line sets every total to zero and leaves the letter as it was.
    void sonSatirSilinir_data() { suruculer(); }
    void sonSatirSilinir()
    {
        QFETCH(QString, surucu);
        auto p = giris(surucu);
        const int no = siparis({{.stok = stok(50), .miktar = 2, .brut = 100, .net = 90}}, {10, 0, 0});
        TfrmSiparisDetay f(p->oturum, no);
        QVERIFY(f.Yukle());
        f.detay().RecalculateOrderTotals();
        f.detay().BaslikOku();
        QVERIFY(alan(no, u"genel_toplam"_s) > 0);
        const QString harf = f.edtPuan->text();
        QCOMPARE(harf, u"A"_s);
        m_yanit.yanitlar = {true};
        f.grdKalem->setCurrentIndex(f.mdlKalem->index(0, 0));
        f.SatirSil();
        QCOMPARE(f.mdlKalem->rowCount(), 0);
        for (const QString &sutun : {u"brut_toplam"_s, u"iskonto"_s, u"kdv"_s, u"genel_toplam"_s,
                                     u"genel_isk1t"_s, u"genel_isk2t"_s, u"genel_isk3t"_s})
            QCOMPARE(alan(no, sutun), 0.0);
        QCOMPARE(f.edtGenelToplam->text(), u"0,00"_s);
        QCOMPARE(f.edtBrutTutar->text(), u"0,00"_s);
        QCOMPARE(f.edtPuan->text(), harf);
        QVERIFY(m_yanit.uyarilar.isEmpty());
    }

    // A line change and the header totals are one transaction: when the totals cannot be saved
    // the line stays as it was; when they can, both change. The discounts can be locked.
    void kalemDegisikligiBolunmez_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<QString>("islem"); // guncelle / sil
        QTest::addColumn<bool>("engel");    // the header refuses the new totals
        QTest::addColumn<bool>("iskontoKilitli");
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            QTest::addRow("%s guncelle", qPrintable(s)) << s << u"guncelle"_s << false << false;
            QTest::addRow("%s guncelle kilitli", qPrintable(s)) << s << u"guncelle"_s << false << true;
            QTest::addRow("%s guncelle engelli", qPrintable(s)) << s << u"guncelle"_s << true << false;
            QTest::addRow("%s sil engelli", qPrintable(s)) << s << u"sil"_s << true << false;
        }
    }
    void kalemDegisikligiBolunmez()
    {
        QFETCH(QString, surucu);
        QFETCH(QString, islem);
        QFETCH(bool, engel);
        QFETCH(bool, iskontoKilitli);
        auto p = giris(surucu);
        p->ayarlar.SiparisDegisim = true;
        p->ayarlar.SiparisIskontoDegistiremesin = iskontoKilitli;
        const QString s = stok(50);
        const int no = siparis({{.stok = s, .miktar = 2, .brut = 100, .net = 100},
                                {.stok = s, .miktar = 1, .brut = 40, .net = 40}});
        TfrmSiparisDetay f(p->oturum, no);
        QVERIFY(f.Yukle());
        f.detay().RecalculateOrderTotals();
        f.detay().BaslikOku();
        const double brutOnce = alan(no, u"brut_toplam"_s);
        QCOMPARE(brutOnce, 240.0);
        const int anahtar = f.detay().kalemler().first().inckeyno;
        const QString ad = u"tst_detay_%1"_s.arg(no);
        if (engel)
            m_ortam->db().execAdmin(u"alter table tb_siparis add constraint %1 check (siparis_no <> %2 or "
                                    u"brut_toplam = 240)"_s.arg(ad)
                                        .arg(no));

        if (islem == u"guncelle") {
            bool kilitliydi = false;
            m_yanit.modalIsleyici = [&](QDialog *d) {
                auto *k = qobject_cast<TfrmSiparisDetayKalem *>(d);
                kilitliydi = !k->edtIsk[0]->isEnabled();
                k->edtMiktar->setValue(5);
                if (k->edtIsk[0]->isEnabled())
                    k->edtIsk[0]->setValue(10);
                k->btnGuncelle->click();
                return k->result();
            };
            f.grdKalemDblClick(f.mdlKalem->index(0, 1));
            QCOMPARE(m_yanit.modallar, QStringList{u"frmStokGuncelleme"_s});
            QCOMPARE(kilitliydi, iskontoKilitli);
        } else {
            m_yanit.yanitlar = {true};
            f.grdKalem->setCurrentIndex(f.mdlKalem->index(0, 0));
            f.SatirSil();
            QCOMPARE(m_yanit.sorular, QStringList{u"Satır silinecek eminmisiniz..."_s});
        }
        if (engel)
            m_ortam->db().execAdmin(u"alter table tb_siparis drop constraint %1"_s.arg(ad));

        const QString miktar = deger(u"select miktar from tb_siparisdetay where inckeyno=%1"_s.arg(anahtar));
        const QString isk1 = deger(u"select isk1 from tb_siparisdetay where inckeyno=%1"_s.arg(anahtar));
        if (engel) {
            QCOMPARE(miktar, u"2"_s);
            QCOMPARE(isk1, u"0"_s);
            QCOMPARE(alan(no, u"brut_toplam"_s), brutOnce);
            QCOMPARE(m_yanit.uyarilar.size(), 1);
            if (islem == u"guncelle")
                QCOMPARE(m_yanit.sonUyari(), u"İşlem Tamamlanamadı.."_s);
            QCOMPARE(f.mdlKalem->rowCount(), 2);
        } else {
            QCOMPARE(miktar, u"5"_s);
            QCOMPARE(isk1, iskontoKilitli ? u"0"_s : u"10"_s);
            QCOMPARE(alan(no, u"brut_toplam"_s), 540.0); // 5 × 100 + 40
            QCOMPARE(alan(no, u"iskonto"_s), iskontoKilitli ? 0.0 : 50.0);
            QCOMPARE(f.edtBrutTutar->text(), u"540,00"_s);
            QCOMPARE(f.mdlKalem->index(0, 8).data().toString(), u"5"_s);
            QVERIFY(m_yanit.uyarilar.isEmpty());
        }
    }

    // With SiparisDegisim off a double click on a line does nothing.
    void degisimKapaliCiftTiklama()
    {
        auto p = giris(u"QPSQL"_s);
        p->ayarlar.SiparisDegisim = false;
        const int no = siparis({{.stok = stok(5), .miktar = 2, .brut = 10, .net = 10}});
        TfrmSiparisDetay f(p->oturum, no);
        f.show();
        m_yanit.modalIsleyici = [](QDialog *) { return int(QDialog::Accepted); };
        const QRect hucre = f.grdKalem->visualRect(f.mdlKalem->index(0, 1));
        QTest::mouseDClick(f.grdKalem->viewport(), Qt::LeftButton, {}, hucre.center());
        f.grdKalemDblClick(f.mdlKalem->index(0, 1));
        QVERIFY(m_yanit.modallar.isEmpty());
        QCOMPARE(alan(no, u"brut_toplam"_s), 0.0); // no recompute either
    }

    // The accounting approval only from "H": on "E" nothing is asked or done; on "H" the answer
    // yes approves in the logged-in user's name (not the installation's) and closes the window.
    void muhasebeOnay_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("yaslandirma");
        QTest::addColumn<QString>("kurulum");
        QTest::newRow("E") << u"E"_s << true << u"MERKEZ"_s;
        QTest::newRow("H") << u"H"_s << true << u"MERKEZ"_s;
        QTest::newRow("H yaslandirmasiz") << u"H"_s << false << u"MERKEZ"_s;
        QTest::newRow("H P01 kurulumunda") << u"H"_s << false << u"P01"_s;
    }
    void muhasebeOnay()
    {
        QFETCH(QString, durum);
        QFETCH(bool, yaslandirma);
        QFETCH(QString, kurulum);
        auto p = giris(u"QPSQL"_s, u"MERKEZ"_s, u"merkez"_s, kurulum);
        p->ayarlar.MuhasebeOnay = true;
        p->ayarlar.Yaslandirma = yaslandirma;
        const int no = siparis({{.stok = stok(5), .brut = 10, .net = 10}}, {}, durum);
        TfrmSiparisDetay f(p->oturum, no);
        QStringList yaslandirilan;
        f.yaslandirmaGoster = [&](const QString &cari) { yaslandirilan.append(cari); };
        f.show();
        m_yanit.yanitlar = {true};
        f.btnMuhasebeOnay->click();
        const QString onaylayan = deger(u"select onaylayan from tb_siparis where siparis_no=%1"_s.arg(no));
        if (durum == u"E") {
            QVERIFY(m_yanit.sorular.isEmpty());
            QVERIFY(yaslandirilan.isEmpty());
            QVERIFY(f.isVisible());
            QCOMPARE(onaylayan, QString());
        } else {
            QCOMPARE(m_yanit.sorular,
                     QStringList{u"Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."_s});
            QCOMPARE(yaslandirilan, yaslandirma ? QStringList{u"B0001"_s} : QStringList{});
            QCOMPARE(deger(u"select muhasebe_onay from tb_siparis where siparis_no=%1"_s.arg(no)), u"E"_s);
            QCOMPARE(onaylayan, u"MERKEZ"_s);
            QVERIFY(!f.isVisible());
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
    }

    // Two head-office users have the same order open; one deletes it (or it is transferred
    // meanwhile). The other's "Siparişi Sil" changes nothing and says so.
    void ikiKullaniciSiparisSil_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<bool>("aktarilmis"); // false: the first user deleted it
        QTest::addColumn<QString>("kurulum"); // the first user's installation
        QTest::newRow("QPSQL silinmis") << u"QPSQL"_s << false << u"MERKEZ"_s;
        QTest::newRow("QPSQL aktarilmis") << u"QPSQL"_s << true << u"MERKEZ"_s;
        QTest::newRow("QODBC silinmis P01 kurulumunda") << u"QODBC"_s << false << u"P01"_s;
        QTest::newRow("QODBC aktarilmis") << u"QODBC"_s << true << u"MERKEZ"_s;
    }
    void ikiKullaniciSiparisSil()
    {
        QFETCH(QString, surucu);
        QFETCH(bool, aktarilmis);
        QFETCH(QString, kurulum);
        auto a = giris(surucu, u"MERKEZ"_s, u"merkez"_s, kurulum);
        auto b = giris(surucu, u"MERKEZ2"_s, u"merkez2"_s);
        const int no = siparis({{.stok = stok(5), .brut = 10, .net = 10}});
        TfrmSiparisDetay fa(a->oturum, no), fb(b->oturum, no);
        QVERIFY(fa.Yukle());
        QVERIFY(fb.Yukle());

        if (aktarilmis) {
            deger(u"update tb_siparis set onaylanmis='E', entegre='E', entegre_no='X1', onaylayan='ERP' "
                  u"where siparis_no=%1 returning siparis_no"_s.arg(no));
        } else {
            m_yanit.yanitlar = {true};
            fa.btnSiparisSilClick();
            QVERIFY(m_yanit.uyarilar.isEmpty());
            QCOMPARE(deger(u"select onaylanmis from tb_siparis where siparis_no=%1"_s.arg(no)), u"S"_s);
            QCOMPARE(deger(u"select onaylayan from tb_siparis where siparis_no=%1"_s.arg(no)), u"MERKEZ"_s);
            QVERIFY(!deger(u"select onay_tarih from tb_siparis where siparis_no=%1"_s.arg(no)).isEmpty());
        }
        const QString onceki = deger(u"select onaylanmis || onaylayan || coalesce(onay_tarih::text, '') "
                                     u"from tb_siparis where siparis_no=%1"_s.arg(no));
        m_yanit.temizle();
        m_yanit.yanitlar = {true};
        fb.btnSiparisSilClick();
        QCOMPARE(m_yanit.sorular, QStringList{u"Sipariş Silinecek Eminmisiniz"_s});
        QCOMPARE(m_yanit.uyarilar, (QList<KayitliYanitlayici::Uyari>{
                                       {u"Sipariş başka bir kullanıcı tarafından değiştirilmiş."_s, 1}}));
        QCOMPARE(deger(u"select onaylanmis || onaylayan || coalesce(onay_tarih::text, '') "
                       u"from tb_siparis where siparis_no=%1"_s.arg(no)),
                 onceki);
    }

    // A line change or delete on an order another user has transferred meanwhile changes
    // neither the line nor the header's totals, and says so.
    void aktarilmisSipariseKalemDegisikligi_data()
    {
        QTest::addColumn<QString>("surucu");
        QTest::addColumn<bool>("sil");
        for (const QString &s : {u"QPSQL"_s, u"QODBC"_s}) {
            QTest::addRow("%s güncelle", qPrintable(s)) << s << false;
            QTest::addRow("%s sil", qPrintable(s)) << s << true;
        }
    }
    void aktarilmisSipariseKalemDegisikligi()
    {
        QFETCH(QString, surucu);
        QFETCH(bool, sil);
        auto p = giris(surucu);
        const int no = siparis({{.stok = stok(1), .miktar = 2, .brut = 100, .net = 100},
                                {.stok = stok(2), .miktar = 1, .brut = 50, .net = 50}});
        SiparisDetay d(p->modul.dbSirket(), no);
        QVERIFY(d.LoadOrder());
        const int ilk = d.kalemler().first().inckeyno;
        deger(u"update tb_siparis set onaylanmis='E', entegre='E', entegre_no='X1' "
              u"where siparis_no=%1 returning siparis_no"_s.arg(no));
        const QString once = deger(u"select concat(brut_toplam, '/', genel_toplam, '/', "
                                   u"(select count(*) from tb_siparisdetay where siparis_no=%1), '/', "
                                   u"(select miktar from tb_siparisdetay where inckeyno=%2)) "
                                   u"from tb_siparis where siparis_no=%1"_s.arg(no)
                                       .arg(ilk));
        if (sil) {
            QVERIFY_THROWS_EXCEPTION(SiparisDegistiHatasi, d.KalemSil(ilk));
        } else {
            SiparisDetay::KalemDegisikligi k;
            k.inckeyno = ilk;
            k.miktar = 7;
            QVERIFY_THROWS_EXCEPTION(SiparisDegistiHatasi, d.KalemGuncelle(k));
        }
        QVERIFY_THROWS_EXCEPTION(SiparisDegistiHatasi, d.RecalculateOrderTotals());
        QCOMPARE(deger(u"select concat(brut_toplam, '/', genel_toplam, '/', "
                       u"(select count(*) from tb_siparisdetay where siparis_no=%1), '/', "
                       u"(select miktar from tb_siparisdetay where inckeyno=%2)) "
                       u"from tb_siparis where siparis_no=%1"_s.arg(no)
                           .arg(ilk)),
                 once);
    }
};

QTEST_MAIN(tst_Detay)
#include "tst_detay.moc"
