// The stock-movement windows and their procedures against the reference database (QPSQL and
// QODBC): the ERP data sets by year (the working one in TBLSTHAR, an earlier one in its own
// table), the switch to the previous code, the customers of a same-customer group, who sees which
// movements, the detail for representatives only, and a data set that is not one of the server's
// refused by the client and by the server.
#include "catalogue/AramaSayfasi.h"
#include "catalogue/KatalogDeyimleri.h"
#include "catalogue/StokHareketleri.h"
#include "catalogue/TfrmStokHareket.h"
#include "catalogue/TFrmStokHareketDetay.h"
#include "catalogue/TfrmTumStokHareket.h"
#include "config/TKurulum.h"
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "db/TDataListeModul.h"
#include "db/VeritabaniHatasi.h"
#include "session/TOturum.h"
#include "session/TProgramUser.h"
#include "shared/SonucIzgarasi.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Made by the superuser: HRK-0001 (previous code HRK-ESKI) and HRK-0002 (none), their movements
// in the working data set QIV2026 (TBLSTHAR) and in QIV2025 (TBLSTHAR_2025): with B0001 and B0002
// (group YILDIZ, representatives P01 and P02), B0004 (P02) and a purchase from a supplier.
const QString kFikstur = uR"SQL(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, onceki_kod, marka, grup_kodu, satis_fiat1, doviz_tipi, kdv_orani, aktif)
VALUES ('HRK-0001', 'HAREKETLİ ÜRÜN', 'HRK-ESKI', 'HRKMARKA', 'HRK', 100, 0, 20, true),
       ('HRK-0002', 'ÖNCEKİSİZ ÜRÜN', '', 'HRKMARKA', 'HRK', 50, 0, 20, true)
ON CONFLICT DO NOTHING;
INSERT INTO tblsthar (fisno, sthar_ftirsip, sthar_gckod, sthar_htur, stok_kodu, sube_kodu, depo_kodu, sthar_carikod,
                      sthar_aciklama, plasiyer_kodu, sthar_tarih, sthar_odegun, sthar_gcmik, sthar_bf, sthar_nf,
                      sthar_kdv, sthar_satisk, sthar_satisk2, stra_satisk3, stra_satisk4, stra_satisk5, stra_satisk6,
                      sthar_malfisk, sthar_dovtip, sthar_dovfiat, irsaliye_no, irsaliye_tarih, s_yedek2)
VALUES ('HRK26A', '1', 'C', 'F', 'HRK-0001', 0, 1, 'B0001', 'Satış', 'P01', '2026-03-01 10:00', 60, 3, 120, 100,
        20, 10, 5, 3, 2, 1, 0.5, 4, 1, 2.5, 'IRS26A', '2026-03-02', 'D07'),
       ('HRK26B', '1', 'C', 'F', 'HRK-0001', 1, 2, 'B0002', 'Satış', 'P02', '2026-04-01 10:00', 30, 2, 120, 110,
        20, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', NULL, ''),
       ('HRK26C', '1', 'C', 'F', 'HRK-0001', 0, 1, 'B0004', 'Satış', 'P02', '2026-05-01 10:00', 30, 5, 120, 105,
        20, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', NULL, ''),
       ('HRK26D', '2', 'G', 'A', 'HRK-0001', 0, 1, 'TEDHRK', 'Tedarikçi', '', '2026-06-01 10:00', 0, 20, 70, 65,
        20, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', NULL, '');
INSERT INTO tblsthar_2025 (fisno, sthar_ftirsip, sthar_gckod, sthar_htur, stok_kodu, sube_kodu, depo_kodu,
                           sthar_carikod, plasiyer_kodu, sthar_tarih, sthar_gcmik, sthar_bf, sthar_nf, sthar_kdv)
VALUES ('HRK25A', '1', 'C', 'F', 'HRK-0001', 0, 1, 'B0001', 'P01', '2025-02-01 10:00', 1, 90, 80, 20),
       ('HRK25B', '1', 'C', 'F', 'HRK-ESKI', 0, 1, 'B0001', 'P01', '2025-03-01 10:00', 4, 90, 81, 20),
       ('HRK25C', '1', 'C', 'F', 'HRK-ESKI', 0, 1, 'B0004', 'P02', '2025-04-01 10:00', 6, 90, 82, 20);
)SQL"_s;

// The document numbers of the grid's rows, in order.
QStringList belgeler(const StokHareketPenceresi &p)
{
    QStringList l;
    for (int r = 0; r < p.qryHareket->rowCount(); ++r)
        l << p.qryHareket->deger(r, u"FISNO"_s).toString();
    return l;
}

QStringList belgeler(SonucKumesi &q)
{
    QStringList l;
    for (q.ilk(); !q.sonMu(); q.sonraki())
        l << q.metin(u"FISNO"_s);
    return l;
}

} // namespace

class tst_StokHareket : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    std::unique_ptr<Baglanti> baglan(bool odbc, QChar tur, const QString &kod) const
    {
        auto b = std::make_unique<Baglanti>(u"hareket_"_s + QUuid::createUuid().toString(QUuid::Id128));
        b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc));
        b->ac();
        TestOturumuAc(*m_tdb, *b, tur, kod);
        return b;
    }

    // The session user of a customer of the group YILDIZ, or of representative P01 working for it.
    static TProgramUser kullanici(bool plasiyer, const QString &cari = u"B0001"_s,
                                  const QString &grup = u"YILDIZ"_s)
    {
        TProgramUser k;
        k.CariKodu = cari;
        k.Cariisim = u"Yıldız Oto Yedek Parça San. ve Tic. Ltd. Şti."_s;
        k.AyniCari = grup;
        k.Plasiyermi = plasiyer ? u"E"_s : u"H"_s;
        k.PlasiyerKodu = plasiyer ? u"P01"_s : QString();
        // As the login gives it: a representative's own code, a customer's representative.
        k.CariPlasiyerKodu = u"P01"_s;
        k.KullaniciTipi = plasiyer ? 1 : 0;
        return k;
    }

    static void goster(QDialog &p)
    {
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    void cleanupTestCase() { m_tdb.reset(); }

    void surucu_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::newRow("QPSQL") << false;
        QTest::newRow("QODBC") << true;
    }

    // The server's answers as the program calls them (the client's own check left out), for each
    // kind of user: the rows, or the SQLSTATE of the refusal.
    void sunucu_data()
    {
        QTest::addColumn<bool>("tum");
        QTest::addColumn<QChar>("tur");
        QTest::addColumn<QString>("giris");
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("yil");
        QTest::addColumn<QString>("plasiyer");
        QTest::addColumn<QString>("beklenen");
        const QString b = u"B0001"_s;
        const QChar C(u'C'), P(u'P'), M(u'M');
        QTest::newRow("own, working year")
            << false << C << b << u"HRK-0001"_s << b << u"QIV2026"_s << QString() << u"HRK26A"_s;
        QTest::newRow("sister account")
            << false << C << b << u"HRK-0001"_s << u"B0002"_s << u"QIV2026"_s << u"P02"_s << u"HRK26B"_s;
        QTest::newRow("other customer refused")
            << false << C << b << u"HRK-0001"_s << u"B0004"_s << u"QIV2026"_s << QString() << u"42501"_s;
        QTest::newRow("earlier year")
            << false << C << b << u"HRK-0001"_s << b << u"QIV2025"_s << QString() << u"HRK25A"_s;
        QTest::newRow("previous code")
            << false << C << b << u"HRK-ESKI"_s << b << u"QIV2025"_s << QString() << u"HRK25B"_s;
        QTest::newRow("previous code, working year")
            << false << C << b << u"HRK-ESKI"_s << b << u"QIV2026"_s << QString() << QString();
        QTest::newRow("no data set") << false << C << b << u"HRK-0001"_s << b << u"QIV2024"_s << QString()
                                     << u"22023"_s;
        QTest::newRow("a table's name")
            << false << P << u"P01"_s << u"HRK-0001"_s << b << u"tblsthar_2025"_s << QString() << u"22023"_s;
        QTest::newRow("statement text") << true << M << u"MERKEZ"_s << u"HRK-0001"_s << QString()
                                        << u"QIV2025\"; DROP TABLE tblsthar; --"_s << QString() << u"22023"_s;
        QTest::newRow("empty") << true << M << u"MERKEZ"_s << u"HRK-0001"_s << QString() << QString()
                               << QString() << u"22023"_s;
        // All movements: a customer his group's only, whatever representative he names.
        QTest::newRow("total, customer") << true << C << b << u"HRK-0001"_s << QString() << u"QIV2026"_s
                                         << QString() << u"HRK26A,HRK26B"_s;
        QTest::newRow("total, customer naming a representative")
            << true << C << b << u"HRK-0001"_s << QString() << u"QIV2026"_s << u"P02"_s << u"HRK26A,HRK26B"_s;
        QTest::newRow("total, head office") << true << M << u"MERKEZ"_s << u"HRK-0001"_s << QString()
                                            << u"QIV2026"_s << QString() << u"HRK26A,HRK26B,HRK26C,HRK26D"_s;
        QTest::newRow("total, head office naming itself")
            << true << M << u"MERKEZ"_s << u"HRK-0001"_s << QString() << u"QIV2026"_s << u"MERKEZ"_s
            << u"HRK26A,HRK26B,HRK26C,HRK26D"_s;
        QTest::newRow("total, representative naming himself")
            << true << P << u"P01"_s << u"HRK-0001"_s << QString() << u"QIV2026"_s << u"P01"_s
            << u"HRK26A,HRK26D"_s;
        QTest::newRow("total, representative naming another")
            << true << P << u"P01"_s << u"HRK-0001"_s << QString() << u"QIV2026"_s << u"P02"_s << u"HRK26D"_s;
        QTest::newRow("total, earlier year, previous code")
            << true << P << u"P01"_s << u"HRK-ESKI"_s << QString() << u"QIV2025"_s << QString()
            << u"HRK25B"_s;
        QTest::newRow("total, restricted representative")
            << true << P << u"P01"_s << u"HRK-0001"_s << QString() << u"QIV2026"_s << QString()
            << u"HRK26A,HRK26D"_s;
        QTest::newRow("restricted representative, other customer refused")
            << false << P << u"P01"_s << u"HRK-0001"_s << u"B0002"_s << u"QIV2026"_s << QString()
            << u"42501"_s;
    }
    void sunucu()
    {
        QFETCH(bool, tum);
        QFETCH(QChar, tur);
        QFETCH(QString, giris);
        QFETCH(QString, stok);
        QFETCH(QString, cari);
        QFETCH(QString, yil);
        QFETCH(QString, plasiyer);
        QFETCH(QString, beklenen);
        auto b = baglan(false, tur, giris);
        Sorgu q(*b, tum ? KatalogDeyimleri::StokHareket : KatalogDeyimleri::CariStokHareket);
        q.bagla(u"STOKKODU"_s, stok);
        if (tum)
            q.bagla(u"SUBEKODU"_s, 0);
        else
            q.bagla(u"CARIKOD"_s, cari);
        q.bagla(u"YIL"_s, yil);
        if (plasiyer.isEmpty())
            q.baglaNull(u"PLASIYERKODU"_s, VeriTuru::Metin);
        else
            q.bagla(u"PLASIYERKODU"_s, plasiyer);
        QString sonuc;
        try {
            q.ac();
            sonuc = belgeler(q).join(u',');
        } catch (const VeritabaniHatasi &h) {
            sonuc = h.sqlDurumu();
        }
        QCOMPARE(sonuc, beklenen);
        QCOMPARE(m_tdb->adminDeger(u"SELECT count(*) FROM tblsthar WHERE fisno LIKE 'HRK26%'"_s).toInt(), 4);
    }

    // The client sends only a data set of the list it read, and refuses any other before a
    // statement runs (the error is the client's, not the database's).
    void istemciYilDenetler_data() { surucu_data(); }
    void istemciYilDenetler()
    {
        QFETCH(bool, odbc);
        auto b = baglan(odbc, u'M', u"MERKEZ"_s);
        StokHareketleri h(*b);
        const QList<StokHareketleri::Yil> &yillar = h.YillariOku();
        QCOMPARE(yillar.size(), 2);
        QCOMPARE(yillar.at(0).sirket, u"QIV2026"_s);
        QCOMPARE(yillar.at(0).yil, u"2026"_s);
        QCOMPARE(yillar.at(1).sirket, u"QIV2025"_s);
        for (const QString &sirket : {u"QIV2024"_s, u"qiv2025"_s, QString(), u"2025"_s}) {
            bool reddedildi = false;
            try {
                h.TumHareketler(u"HRK-0001"_s, sirket, {});
            } catch (const VeritabaniHatasi &) {
                QFAIL("the database was asked");
            } catch (const QivHata &e) {
                reddedildi = e.mesaj().contains(u"ERP yılı"_s);
            }
            QVERIFY2(reddedildi, qPrintable(sirket));
        }
        QCOMPARE(belgeler(*h.TumHareketler(u"HRK-0001"_s, u"QIV2025"_s, {})), QStringList{u"HRK25A"_s});
    }

    // "Cari Bazda Stok Hareket" for a customer of a group: the header, the group in cmbCariKod
    // with the customer's own code shown, the newest year, the columns; an earlier year, the
    // previous code and back, a sister account; a double-click opens nothing for a customer.
    void cariBazda_data() { surucu_data(); }
    void cariBazda()
    {
        QFETCH(bool, odbc);
        auto b = baglan(odbc, u'C', u"B0001"_s);
        const TProgramUser k = kullanici(false);
        KayitliYanitlayici yanit;
        TfrmStokHareket p(*b, k, u"Duvro"_s);
        p.fStokKodu = u"HRK-0001"_s;
        p.fStokAdi = u"HAREKETLİ ÜRÜN"_s;
        goster(p);
        QCOMPARE(p.windowTitle(), u"Cari Bazda Stok Hareket"_s);
        QCOMPARE(p.edtStokKod->text(), u"HRK-0001"_s);
        QCOMPARE(static_cast<QLineEdit *>(p.edtStokIsim)->text(), u"HAREKETLİ ÜRÜN"_s);
        QCOMPARE(p.edtCariIsim->text(), k.Cariisim);
        QCOMPARE(p.edtOnceki->text(), u"HRK-ESKI"_s);
        QVERIFY(p.edtStokKod->isReadOnly() && p.edtOnceki->isReadOnly() && p.edtCariIsim->isReadOnly());
        QStringList cariler;
        for (int i = 0; i < p.cmbCariKod->count(); ++i)
            cariler << p.cmbCariKod->itemText(i);
        cariler.sort();
        QCOMPARE(cariler, (QStringList{u"B0001"_s, u"B0002"_s, u"B0003"_s}));
        QCOMPARE(p.cmbCariKod->currentText(), u"B0001"_s);
        QCOMPARE(p.cmbYil->count(), 2);
        QCOMPARE(p.cmbYil->currentText(), u"2026"_s);
        QStringList basliklar;
        for (int c = 0; c < p.qryHareket->columnCount(); ++c)
            basliklar << p.qryHareket->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(basliklar, (QStringList{u"Tarih"_s, u"Belge No"_s, u"Tip"_s, u"Fiyat"_s, u"Kdv'li Fiyat"_s,
                                         u"Döviz Tipi"_s, u"Döviz Fiyat"_s, u"Şube Kodu"_s, u"Depo Kodu"_s,
                                         u"Giriş Miktarı"_s, u"Çıkış Miktarı"_s}));
        QCOMPARE(belgeler(p), QStringList{u"HRK26A"_s});
        QCOMPARE(p.qryHareket->index(0, 0).data().toString(), u"01.03.2026"_s);
        QCOMPARE(p.qryHareket->index(0, 4).data().toString(), u"120,00"_s);
        QCOMPARE(p.qryHareket->index(0, 10).data().toString(), u"3"_s);
        QVERIFY(!p.grdHareket->isColumnHidden(4));
        QVERIFY(p.edtStokKod->graphicsEffect() && !p.edtOnceki->graphicsEffect());

        // The older year, chosen with the keyboard as a user does.
        p.cmbYil->setFocus();
        QTest::keyClick(p.cmbYil, Qt::Key_Down);
        QCOMPARE(p.cmbYil->currentText(), u"2025"_s);
        QCOMPARE(belgeler(p), QStringList{u"HRK25A"_s});
        // The previous code; pressing again returns to the current one.
        QTest::mouseClick(p.btnOnceki, Qt::LeftButton);
        QVERIFY(!p.fGercekKod);
        QVERIFY(p.edtOnceki->graphicsEffect() && !p.edtStokKod->graphicsEffect());
        QCOMPARE(belgeler(p), QStringList{u"HRK25B"_s});
        QTest::mouseClick(p.btnOnceki, Qt::LeftButton);
        QVERIFY(p.fGercekKod);
        QVERIFY(p.edtStokKod->graphicsEffect() && !p.edtOnceki->graphicsEffect());
        QCOMPARE(belgeler(p), QStringList{u"HRK25A"_s});
        // A sister account.
        QTest::keyClick(p.cmbYil, Qt::Key_Up);
        p.cmbCariKod->setFocus();
        const int ikinci = p.cmbCariKod->findText(u"B0002"_s);
        while (p.cmbCariKod->currentIndex() < ikinci)
            QTest::keyClick(p.cmbCariKod, Qt::Key_Down);
        while (p.cmbCariKod->currentIndex() > ikinci)
            QTest::keyClick(p.cmbCariKod, Qt::Key_Up);
        QCOMPARE(belgeler(p), QStringList{u"HRK26B"_s});

        // A customer's double-click opens nothing.
        const QRect hucre = p.grdHareket->visualRect(p.qryHareket->index(0, 1));
        // A double-click arrives after the press of its first click.
        QTest::mouseClick(p.grdHareket->viewport(), Qt::LeftButton, {}, hucre.center());
        QTest::mouseDClick(p.grdHareket->viewport(), Qt::LeftButton, {}, hucre.center());
        QVERIFY(yanit.modallar.isEmpty());
        QTest::mouseClick(p.btnTamam, Qt::LeftButton);
        QCOMPARE(p.result(), int(QDialog::Rejected));
    }

    // Without a group only the customer's own code; a product without a previous code keeps its
    // code when the button is pressed; the company Nopra hides the VAT-inclusive and currency
    // columns.
    void grupsuzVeOncekisiz()
    {
        auto b = baglan(false, u'P', u"P01"_s);
        TProgramUser k = kullanici(true, u"B0005"_s, QString());
        KayitliYanitlayici yanit;
        TfrmStokHareket p(*b, k, u"Nopra"_s);
        p.fStokKodu = u"HRK-0002"_s;
        p.fStokAdi = u"ÖNCEKİSİZ ÜRÜN"_s;
        goster(p);
        QCOMPARE(p.cmbCariKod->count(), 1);
        QCOMPARE(p.cmbCariKod->currentText(), u"B0005"_s);
        QCOMPARE(p.edtOnceki->text(), QString());
        QVERIFY(p.qryHareket->acikMi());
        QCOMPARE(p.qryHareket->rowCount(), 0);
        QTest::mouseClick(p.btnOnceki, Qt::LeftButton);
        QVERIFY(p.fGercekKod);
        QVERIFY(p.edtStokKod->graphicsEffect() && !p.edtOnceki->graphicsEffect());
        QStringList gizli;
        for (int c = 0; c < p.qryHareket->columnCount(); ++c)
            if (p.grdHareket->isColumnHidden(c))
                gizli << p.qryHareket->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(gizli, (QStringList{u"Kdv'li Fiyat"_s, u"Döviz Tipi"_s, u"Döviz Fiyat"_s}));
        // An empty list opens no detail, even for a representative.
        p.grdHareketDblClick();
        QVERIFY(yanit.modallar.isEmpty());
    }

    // "Stok Hareket" for a representative: every movement he may see, incoming rows light red and
    // outgoing light green, the hidden direction column; a double-click opens the detail of the
    // focused movement with its formats.
    void tumHareketler_data() { surucu_data(); }
    void tumHareketler()
    {
        QFETCH(bool, odbc);
        auto b = baglan(odbc, u'M', u"MERKEZ"_s);
        const TProgramUser k = kullanici(true);
        KayitliYanitlayici yanit;
        QStringList detay;
        yanit.modalIsleyici = [&](QDialog *d) {
            auto *f = qobject_cast<TFrmStokHareketDetay *>(d);
            if (!f)
                return 0;
            detay << f->windowTitle();
            for (const auto *alanlar :
                 {&TFrmStokHareketDetay::solAlanlar(), &TFrmStokHareketDetay::sagAlanlar()})
                for (const TFrmStokHareketDetay::Alan &a : *alanlar)
                    detay << a.baslik + u'=' + f->kutu(a.alan)->text();
            return 0;
        };
        TfrmTumStokHareket p(*b, k);
        p.fStokKodu = u"HRK-0001"_s;
        p.fStokAdi = u"HAREKETLİ ÜRÜN"_s;
        goster(p);
        QCOMPARE(p.windowTitle(), u"Stok Hareket"_s);
        QCOMPARE(qobject_cast<QPlainTextEdit *>(p.edtStokIsim)->toPlainText(), u"HAREKETLİ ÜRÜN"_s);
        QCOMPARE(belgeler(p), (QStringList{u"HRK26A"_s, u"HRK26B"_s, u"HRK26C"_s, u"HRK26D"_s}));
        const int gc = p.qryHareket->kolonSirasi(u"STHAR_GCKOD"_s);
        QVERIFY(p.grdHareket->isColumnHidden(gc));
        QCOMPARE(p.qryHareket->index(0, 3).data().toString(), u"100,0000"_s);
        QCOMPARE(p.qryHareket->index(0, 11).data().toString(),
                 u"Yıldız Oto Yedek Parça San. ve Tic. Ltd. Şti."_s);
        QCOMPARE(p.qryHareket->index(3, 11).data().toString(), u"Tedarikçi"_s);
        QCOMPARE(p.qryHareket->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(193, 255, 193));
        QCOMPARE(p.qryHareket->index(3, 5).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 191, 191));
        QCOMPARE(p.qryHareket->index(3, 9).data().toString(), u"20"_s);
        QCOMPARE(p.qryHareket->index(3, 10).data().toString(), u"0"_s);

        p.grdHareket->setCurrentIndex(p.qryHareket->index(0, 1));
        const QRect hucre = p.grdHareket->visualRect(p.qryHareket->index(0, 1));
        // A double-click arrives after the press of its first click.
        QTest::mouseClick(p.grdHareket->viewport(), Qt::LeftButton, {}, hucre.center());
        QTest::mouseDClick(p.grdHareket->viewport(), Qt::LeftButton, {}, hucre.center());
        QCOMPARE(yanit.modallar, QStringList{u"FrmStokHareketDetay"_s});
        QCOMPARE(detay, (QStringList{u"Stok Hareket Detay"_s, u"Net Fiyat=100,00"_s, u"Brüt Fiyat=120,00"_s,
                                     u"KDV Oranı=20"_s, u"Plasiyer Kodu=P01"_s, u"Har.Açıklama=Satış"_s,
                                     u"Har.Tipi=F"_s, u"Fiş No=HRK26A"_s, u"İrsaliye No=IRS26A"_s,
                                     u"İrsaliye Tarihi=02.03.2026"_s, u"Sat. İsk.1 =10,00"_s,
                                     u"Sat. İsk.2=5,00"_s, u"Sat. İsk.3=3,00"_s, u"Sat. İsk.4=2,00"_s,
                                     u"Sat. İsk.5=1,00"_s, u"Sat. İsk.6=0,50"_s, u"Mal Fazlası İsk.=4,00"_s,
                                     u"Ödeme Günü=60"_s, u"Dagıtıcı Kodu=D07"_s}));
    }

    // The user's CariPlasiyerKodu goes with the call, empty as null: a representative sees his
    // reach, or only the customers of the representative named.
    void plasiyerKodu_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("empty sends null") << QString() << u"HRK26A,HRK26D"_s;
        QTest::newRow("his own") << u"P01"_s << u"HRK26A,HRK26D"_s;
        QTest::newRow("another representative's") << u"P02"_s << u"HRK26D"_s;
    }
    void plasiyerKodu()
    {
        QFETCH(QString, kod);
        QFETCH(QString, beklenen);
        auto b = baglan(true, u'P', u"P01"_s);
        TProgramUser k = kullanici(true);
        k.CariPlasiyerKodu = kod;
        KayitliYanitlayici yanit;
        TfrmTumStokHareket p(*b, k);
        p.fStokKodu = u"HRK-0001"_s;
        goster(p);
        QCOMPARE(belgeler(p).join(u','), beklenen);
    }

    // "Stok Hareket" of the result grid is shown by the company variants only: to head office in
    // some builds, to every representative session (head office too) in others.
    void menuGorunur_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("gorunur");
        QTest::newRow("Duvro, head office") << u"Duvro"_s << 2 << true << true;
        QTest::newRow("Duvro, representative") << u"Duvro"_s << 1 << true << false;
        QTest::newRow("lumra, head office") << u"lumra"_s << 2 << true << true;
        QTest::newRow("Bolvitra, representative") << u"Bolvitra"_s << 1 << true << true;
        QTest::newRow("Bolvitra, head office") << u"Bolvitra"_s << 2 << true << true;
        QTest::newRow("Nopra, customer") << u"Nopra"_s << 0 << false << false;
        QTest::newRow("case counts") << u"duvro"_s << 2 << true << false;
        QTest::newRow("no variant") << u"Velkaro2"_s << 2 << true << false;
    }
    void menuGorunur()
    {
        QFETCH(QString, firma);
        QFETCH(int, tip);
        QFETCH(bool, plasiyer);
        QFETCH(bool, gorunur);
        TProgramUser k = kullanici(plasiyer);
        k.KullaniciTipi = tip;
        QCOMPARE(StokHareketleri::MenuGorunur(firma, k), gorunur);
    }

    // The result grid's items open the windows for the focused product (a representative restricted
    // to his own customers: B0001 and the purchase), and nothing over an empty list.
    void sonucIzgarasi()
    {
        TDataListeModul modul;
        modul.SirketBaglan(TestBaglantiAyarlari(*m_tdb, false));
        TestOturumuAc(*m_tdb, modul.dbSirket(), u'P', u"P01"_s);
        TProperties ayarlar{TKurulum()};
        TOturum oturum(ayarlar, modul);
        oturum.kullanici() = kullanici(true);
        QWidget pencere;
        auto *ust = new QWidget(&pencere);
        auto *alt = new QWidget(&pencere);
        auto *d = new QVBoxLayout(&pencere);
        d->addWidget(ust);
        d->addWidget(alt, 1);
        AramaSayfasi sayfa(ust, alt);
        sayfa.setOturum(oturum);
        KayitliYanitlayici yanit;
        QStringList acilan;
        yanit.modalIsleyici = [&](QDialog *w) {
            if (auto *h = qobject_cast<StokHareketPenceresi *>(w))
                acilan << w->objectName() + u':' + h->edtStokKod->text() + u':' + belgeler(*h).join(u',');
            return 0;
        };
        SonucIzgarasi *izgara = sayfa.izgara();
        QVERIFY(!izgara->mmStokHareket->isVisible());
        ayarlar.CompanyBr = u"Bolvitra"_s;
        sayfa.FirmaOzelAyarlar();
        QVERIFY(izgara->mmStokHareket->isVisible());
        izgara->mnItemArama_StokHareket->trigger();
        izgara->mmStokHareket->trigger();
        QVERIFY(acilan.isEmpty());

        Sorgu q(modul.dbSirket(), u"SELECT 'HRK-0002' AS stok_kodu, 'ÖNCEKİSİZ ÜRÜN' AS stok_adi UNION ALL "
                                  u"SELECT 'HRK-0001', 'HAREKETLİ ÜRÜN' ORDER BY 1 DESC"_s);
        q.ac();
        izgara->doldur(q);
        izgara->setCurrentIndex(izgara->model()->index(1, izgara->currentIndex().column()));
        izgara->mnItemArama_StokHareket->trigger();
        izgara->mmStokHareket->trigger();
        QCOMPARE(acilan, (QStringList{u"frmStokHareket:HRK-0001:HRK26A"_s,
                                      u"frmTumStokHareket:HRK-0001:HRK26A,HRK26D"_s}));
    }
};

QTEST_MAIN(tst_StokHareket)
#include "tst_stok_hareket.moc"
