// The quick order: reading pasted lines, a list written to the basket of the reference database
// through the add rules, and the scanner box of the window on the offscreen platform.
#include "basket/HizliSiparisIsleyici.h"
#include "basket/TfrmHizliSiparis.h"
#include "config/QivHata.h"
#include "config/TProperties.h"
#include "db/TDataListeModul.h"
#include "session/TOturum.h"
#include "shared/IzgaraSimgeleri.h"
#include "support/KayitliYanitlayici.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"

#include <memory>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {
// Products of the test's own: minimum 5, a box of 12, a manufacturer code, an OEM number and a
// manufacturer code two products share.
const QString kFikstur = uR"(
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, br1_payda, br2_payda, satis_fiat1) VALUES
    ('HZ-001', 'Balata', 'UR-100', 1, 1, 10),
    ('HZ-005', 'Buji', '', 5, 1, 10),
    ('HZ-05B', 'Buji takımı', '', 5, 1, 10),
    ('HZ-012', 'Filtre', 'UR-778/1', 1, 12, 10),
    ('HZ-D1', 'Conta', 'DUP-9', 1, 1, 10),
    ('HZ-D2', 'Conta', 'DUP-9', 1, 1, 10),
    ('HZ-000', 'Fiyatsız', '', 1, 1, 0);
UPDATE tb_stoksabit SET uyari = 'Emin misiniz?' WHERE stok_kodu = 'HZ-D1';
INSERT INTO tb_stokoem (stok_kodu, oem_marka, oem_no) VALUES ('HZ-005', 'FORD', '4711 22');
)"_s;

// A workbook whose first sheet has the given rows: a double a number cell, a text a text cell,
// an invalid value no cell.
void excelYaz(const QString &yol, const QList<QVariantList> &satirlar)
{
    lxw_workbook *k = workbook_new(QFile::encodeName(yol).constData());
    QVERIFY(k);
    lxw_worksheet *s = workbook_add_worksheet(k, nullptr);
    for (int r = 0; r < satirlar.size(); ++r) {
        for (int c = 0; c < satirlar[r].size(); ++c) {
            const QVariant &v = satirlar[r][c];
            if (v.typeId() == QMetaType::Double)
                worksheet_write_number(s, r, c, v.toDouble(), nullptr);
            else if (v.isValid())
                worksheet_write_string(s, r, c, v.toString().toUtf8().constData(), nullptr);
        }
    }
    QCOMPARE(workbook_close(k), LXW_NO_ERROR);
}
} // namespace

class TestHizli : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;

    struct Ortam
    {
        TProperties ayarlar;
        TDataListeModul modul;
        TOturum oturum{ayarlar, modul};
        KayitliYanitlayici yanit;
    };
    std::unique_ptr<Ortam> ortam()
    {
        auto o = std::make_unique<Ortam>();
        o->modul.SirketBaglan(TestBaglantiAyarlari(*m_tdb, false, u"B0003.t1.v1.0.0.1"_s));
        TProgramUser &k = o->oturum.kullanici();
        k.CariKodu = u"B0003"_s;
        k.KullaniciKodu = u"B0003"_s;
        k.Plasiyermi = u"H"_s;
        k.TerninalNo = 1;
        TestOturumuAc(*m_tdb, o->modul.dbSirket(), u'C', u"B0003"_s);
        return o;
    }

    // The customer's basket as stored, "stock=quantity" in stock order (a stock twice if it is
    // there twice), read on the admin connection.
    QStringList sepet()
    {
        const QString s = m_tdb
                              ->adminDeger(u"SELECT string_agg(stok_kodu || '=' || miktar::float8, ' ' "
                                           "ORDER BY stok_kodu) FROM tb_sepet WHERE cari_kodu = 'B0003'"_s)
                              .toString();
        return s.isEmpty() ? QStringList() : s.split(u' ');
    }

    static QString ozet(const HizliSiparisIsleyici::RaporSatiri &r)
    {
        return QString::number(r.satirNo) + u' ' + r.stokKodu + u' ' + QString::number(r.miktar) + u' ' +
               HizliSiparisIsleyici::sonucMetni(r.sonuc) + u' ' + r.neden;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
    }

    void init() { m_tdb->execAdmin(u"DELETE FROM tb_sepet WHERE cari_kodu = 'B0003'"_s); }

    // Each line read as "number code quantity" or "number !reason".
    void ayristir_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("sekme") << u"A1\t3"_s << QStringList{u"1 A1 3"_s};
        QTest::newRow("noktali virgul") << u"A1;3"_s << QStringList{u"1 A1 3"_s};
        QTest::newRow("virgul") << u"A1,3"_s << QStringList{u"1 A1 3"_s};
        QTest::newRow("bosluklar") << u"  A1    3  "_s << QStringList{u"1 A1 3"_s};
        QTest::newRow("miktarsiz") << u"A1"_s << QStringList{u"1 A1 1"_s};
        QTest::newRow("ondalik virgul") << u"A1;2,5\nB2,2,5"_s << QStringList{u"1 A1 2.5"_s, u"2 B2 2.5"_s};
        QTest::newRow("bosluklu kod sekmeyle") << u"0 986 452\t4"_s << QStringList{u"1 0 986 452 4"_s};
        QTest::newRow("bos satirlar") << u"\nA1 2\r\n\r\n  \nB2"_s << QStringList{u"2 A1 2"_s, u"5 B2 1"_s};
        QTest::newRow("tirnakli alan") << u"\"A1\";\"7\""_s << QStringList{u"1 A1 7"_s};
        QTest::newRow("bozuk miktar") << u"A1;xyz"_s << QStringList{u"1 !Miktar hatalı: xyz"_s};
        QTest::newRow("fazla alan") << u"A1;2;3"_s << QStringList{u"1 !Satır okunamadı"_s};
        QTest::newRow("kodsuz") << u";5"_s << QStringList{u"1 !Kod yok"_s};
    }
    void ayristir()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        QStringList okunan;
        for (const auto &s : HizliSiparisIsleyici::Ayristir(metin))
            okunan << QString::number(s.satirNo) + u' ' +
                          (s.hata.isEmpty() ? s.kod + u' ' + QString::number(s.miktar) : u'!' + s.hata);
        QCOMPARE(okunan, beklenen);
    }

    // A CSV file as written by a spreadsheet (byte order mark, CRLF); a missing file is an error.
    void dosyaOkunur()
    {
        QTemporaryFile dosya;
        QVERIFY(dosya.open());
        dosya.write("\xEF\xBB\xBFHZ-001;2\r\n\"HZ-005\";\"1,5\"\r\n");
        dosya.close();
        const auto satirlar = HizliSiparisIsleyici::DosyaOku(dosya.fileName());
        QCOMPARE(satirlar.size(), 2);
        QCOMPARE(satirlar[0].kod, u"HZ-001"_s);
        QCOMPARE(satirlar[1].miktar, 1.5);
        QVERIFY_THROWS_EXCEPTION(DosyaHatasi, HizliSiparisIsleyici::DosyaOku(dosya.fileName() + u".yok"_s));
    }

    // A workbook list: column A the code, B the quantity (a number, a text with a decimal comma,
    // empty = 1), other columns ignored; a first row whose B is a text that is not a number is a
    // header; empty rows skipped; the numbers are the sheet's rows.
    void excelDosyasi_data()
    {
        QTest::addColumn<QString>("uzanti");
        QTest::addColumn<QList<QVariantList>>("satirlar");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("başlıklı") << u".xlsx"_s
                                  << QList<QVariantList>{{u"Kod"_s, u"Miktar"_s},
                                                         {u"HZ-001"_s, 3.0},
                                                         {},
                                                         {u" HZ-005 "_s, u"2,5"_s, u"açıklama"_s},
                                                         {u"HZ-012"_s},
                                                         {4711.0, 2.0},
                                                         {QVariant(), 5.0},
                                                         {u"HZ-001"_s, u"iki"_s}}
                                  << QStringList{u"2 HZ-001 3"_s, u"4 HZ-005 2.5"_s,
                                                 u"5 HZ-012 1"_s, u"6 4711 2"_s,
                                                 u"7 !Kod yok"_s, u"8 !Miktar hatalı: iki"_s};
        // The header rule holds for the first row only; a number as text in B1 is a quantity.
        QTest::newRow("başlıksız, büyük uzantı")
            << u".XLSX"_s << QList<QVariantList>{{u"HZ-001"_s, u"1,5"_s}, {u"Kod"_s, u"Miktar"_s}}
            << QStringList{u"1 HZ-001 1.5"_s, u"2 !Miktar hatalı: Miktar"_s};
        QTest::newRow("boş satırdan sonra")
            << u".Xlsx"_s << QList<QVariantList>{{}, {}, {u"HZ-001"_s, 4.0}} << QStringList{u"3 HZ-001 4"_s};
    }
    void excelDosyasi()
    {
        QFETCH(QString, uzanti);
        QFETCH(QList<QVariantList>, satirlar);
        QFETCH(QStringList, beklenen);
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(u"liste"_s + uzanti);
        excelYaz(yol, satirlar);
        QStringList okunan;
        for (const auto &s : HizliSiparisIsleyici::DosyaOku(yol))
            okunan << QString::number(s.satirNo) + u' ' +
                          (s.hata.isEmpty() ? s.kod + u' ' + QString::number(s.miktar) : u'!' + s.hata);
        QCOMPARE(okunan, beklenen);
    }

    // A file named .xlsx that is no workbook is refused, not read as text.
    void bozukExcelDosyasi()
    {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath(u"liste.xlsx"_s);
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("HZ-001;2\r\n");
        f.close();
        try {
            HizliSiparisIsleyici::DosyaOku(yol);
            QFAIL("read");
        } catch (const DosyaHatasi &h) {
            QVERIFY2(h.mesaj().startsWith(u"Dosya okunamadı: "_s + yol), qPrintable(h.mesaj()));
        }
    }

    // A list: an existing line updated (its note kept), codes resolved by manufacturer and OEM
    // number, the box asked once, unknown, ambiguous and off-multiple codes refused with reasons,
    // the same product twice written once with the sum; a product with a warning or without a
    // price is left to the add window; a code longer than any search takes is not found; a known
    // product with a word for its quantity has a wrong quantity, an unknown one is not found.
    void listeYazilir()
    {
        m_tdb->execAdmin(
            u"INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
            "terminal_no, kayit_id, sp_not) VALUES ('B0003', 'HZ-001', 9, 'H', '', 1, 'B0003', 'Acil')"_s);
        auto o = ortam();
        o->yanit.yanitlar = {true};
        HizliSiparisIsleyici isleyici(o->oturum);
        const auto rapor = isleyici.Isle(HizliSiparisIsleyici::Ayristir(
            u"HZ-001\t3\nur7781 6\n4711 22,5\nHZ-05B 7\nYOK-999 1\nDUP-9\nhz-001 1\n"_s +
            u"HZ-001"_s.repeated(40) + u" 1\nHZ-005 beş\nYOK-999 iki\n"_s));
        QStringList ozetler;
        for (const auto &r : rapor)
            ozetler << ozet(r);
        QCOMPARE(ozetler,
                 (QStringList{
                     u"1 HZ-001 4 Güncellendi "_s,
                     u"2 HZ-012 12 Eklendi "_s,
                     u"3 HZ-005 5 Eklendi "_s,
                     u"4 HZ-05B 7 Reddedildi Sipariş miktarı minimum adedin katları olmak zorunda (5)"_s,
                     u"5  1 Reddedildi Ürün bulunamadı"_s,
                     u"6  1 Reddedildi Kod birden fazla ürüne uyuyor: HZ-D1, HZ-D2"_s,
                     u"7 HZ-001 1 Güncellendi Satır 1 ile birlikte yazıldı"_s,
                     u"8  1 Reddedildi Ürün bulunamadı"_s,
                     u"9  1 Reddedildi Miktar hatalı: beş"_s,
                     u"10  1 Reddedildi Ürün bulunamadı"_s,
                 }));
        QCOMPARE(o->yanit.sorular.size(), 1);
        QVERIFY(o->yanit.sorular.first().contains(u"HZ-012"_s));
        QCOMPARE(sepet(), (QStringList{u"HZ-001=4"_s, u"HZ-005=5"_s, u"HZ-012=12"_s}));
        QCOMPARE(m_tdb->adminDeger(
                     u"SELECT sp_not FROM tb_sepet WHERE cari_kodu = 'B0003' AND stok_kodu = 'HZ-001'"_s),
                 QVariant(u"Acil"_s));
        QVERIFY(isleyici.degistiMi());
        QVERIFY(!isleyici.degistiMi());
    }

    // The box declined keeps the quantity; nothing written reports no change.
    void koliReddiVeDegisiklikYok()
    {
        auto o = ortam();
        o->yanit.yanitlar = {false};
        HizliSiparisIsleyici isleyici(o->oturum);
        QCOMPARE(isleyici.Isle(HizliSiparisIsleyici::Ayristir(u"HZ-012 6"_s)).first().miktar, 6.0);
        QVERIFY(isleyici.degistiMi());
        isleyici.Isle(HizliSiparisIsleyici::Ayristir(u"YOK-999"_s));
        QVERIFY(!isleyici.degistiMi());
        QCOMPARE(sepet(), QStringList{u"HZ-012=6"_s});
    }

    // The window: a code and Enter adds one, the same code again one more, a product sold in
    // fives takes five, the report shows its stock state; Ctrl+Enter runs the list; lines pasted
    // into the scanner box go to the list; Esc closes.
    void okutmaKutusu()
    {
        auto o = ortam();
        TfrmHizliSiparis pencere(o->oturum);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        auto *kutu = pencere.findChild<QLineEdit *>(u"edtOkut"_s);
        auto *rapor = pencere.findChild<QTableWidget *>(u"grdRapor"_s);
        QVERIFY(kutu->hasFocus());
        for (const char *kod : {"HZ-001", "HZ-001", "HZ-005"}) {
            QTest::keyClicks(kutu, QString::fromLatin1(kod));
            QTest::keyClick(kutu, Qt::Key_Return);
        }
        QCOMPARE(sepet(), (QStringList{u"HZ-001=2"_s, u"HZ-005=5"_s}));
        QVERIFY(kutu->text().isEmpty());
        QVERIFY(pencere.isVisible());
        QCOMPARE(rapor->item(0, 4)->text(), u"Eklendi"_s);
        // The product's stock state with the grids' icon.
        const QString durum = rapor->item(0, 3)->data(Qt::UserRole).toString();
        QVERIFY(!durum.isEmpty());
        QCOMPARE(rapor->item(0, 3)->icon().cacheKey(), IzgaraSimgeleri::stokDurumu(durum).cacheKey());

        auto *liste = pencere.findChild<QPlainTextEdit *>(u"memListe"_s);
        liste->setFocus();
        liste->setPlainText(u"HZ-001;7\nYOK-999"_s);
        QTest::keyClick(liste, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(rapor->rowCount(), 2);
        QCOMPARE(rapor->item(0, 4)->text(), u"Güncellendi"_s);
        QCOMPARE(rapor->item(1, 4)->text(), u"Reddedildi"_s);
        QVERIFY(rapor->item(1, 3)->icon().isNull());
        QCOMPARE(sepet(), (QStringList{u"HZ-001=7"_s, u"HZ-005=5"_s}));
        QVERIFY(pencere.degistiMi());

        // Lines pasted into the scanner box go to the list whole, added under what it holds;
        // one line pasted stays in the box.
        QApplication::clipboard()->setText(u"HZ-012;12\nHZ-005;10\n"_s);
        kutu->setFocus();
        QTest::keySequence(kutu, QKeySequence::Paste);
        QVERIFY(kutu->text().isEmpty());
        QCOMPARE(liste->toPlainText(), u"HZ-001;7\nYOK-999\nHZ-012;12\nHZ-005;10"_s);
        QVERIFY(liste->hasFocus());
        QApplication::clipboard()->setText(u"HZ-001"_s);
        QTest::keySequence(kutu, QKeySequence::Paste);
        QCOMPARE(kutu->text(), u"HZ-001"_s);
        kutu->clear();

        QTest::keyClick(liste, Qt::Key_Escape);
        QVERIFY(!pencere.isVisible());
    }
};

QTEST_MAIN(TestHizli)
#include "tst_hizli.moc"
