// The invoice detail window "Fatura Detay" against the reference database (QPSQL and QODBC) on
// the offscreen platform: the lines each document kind selects (one table of the kinds), the
// first discount scaled up, the header, notes and totals; the printed invoice read back from the
// PDF with the amount in words, a negative grand total included; the e-document address (invoices
// only, every value encoded) and the carrier's tracking address.
#include "config/TProperties.h"
#include "db/Baglanti.h"
#include "orders/BelgeAdresleri.h"
#include "orders/FaturaDetay.h"
#include "orders/SiparisListeleriModeli.h"
#include "orders/TFrmFaturaDetay.h"
#include "orders/TfrmKargomNerede.h"
#include "session/TProgramUser.h"
#include "support/KayitliYanitlayici.h"
#include "support/PdfMetni.h"
#include "support/TestBaglantisi.h"
#include "support/TestDatabase.h"
#include "ui/BasiliBelge.h"
#include "ui/TfrmBaskiOnizleme.h"
#include "ui/WebGorunum.h"

#include <memory>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// A document of each kind 1 to 4 and 6 for TFFAT, each with its right line and decoys of the
// other movement codes and document types; TFI0001 has two discounted lines, notes, an
// e-document and a negative twin TFI0009 (a credit note of -120).
const QString kFikstur = uR"SQL(
INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce) VALUES
    ('TFFAT', 'FATURA OTO', 'Liman Yolu 7', 'İzmir', 'Bornova'), ('TFDIGER', 'DİĞER OTO', '', '', '');
INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, satis_fiat1, kdv_orani, aktif) VALUES
    ('TFS-1', 'FATURA FİLTRE', 'U-1', 100, 20, true), ('TFS-2', 'FATURA BUJİ', 'U-2', 50, 20, true),
    ('TFS-C', 'YANLIŞ ÇIKIŞ', 'U-C', 1, 20, true), ('TFS-G', 'YANLIŞ GİRİŞ', 'U-G', 1, 20, true);
INSERT INTO tblfatuirs (ftirsip, fatirs_no, cari_kodu, tipi, kod1, aciklama, tarih, kdv_dahilmi, kosulkodu,
                        fatkalem_adedi, bruttutar, sat_iskt, gen_isk1t, gen_isk1o, kdv, geneltoplam, odemegunu)
VALUES ('1', 'TFI0001', 'TFFAT', 2, 'K1', 'Satış', TIMESTAMP '2026-03-04 00:00', 'H', 'KOŞUL', 2, 300, 30, 0, 0,
        54, 324, 60),
       ('2', 'TFI0002', 'TFFAT', 4, '', '', TIMESTAMP '2026-03-05 00:00', 'H', '', 1, 10, 0, 0, 0, 2, 12, 0),
       ('3', 'TFI0003', 'TFFAT', 2, '', '', TIMESTAMP '2026-03-06 00:00', 'H', '', 1, 10, 0, 0, 0, 2, 12, 0),
       ('4', 'TFI0004', 'TFFAT', 2, '', '', TIMESTAMP '2026-03-07 00:00', 'H', '', 1, 10, 0, 0, 0, 2, 12, 0),
       ('6', 'TFI0006', 'TFFAT', 2, '', '', TIMESTAMP '2026-03-08 00:00', 'H', '', 1, 10, 0, 0, 0, 2, 12, 0),
       ('2', 'TFI0009', 'TFFAT', 4, '', 'İade', TIMESTAMP '2026-03-09 00:00', 'H', '', 1, 100, 0, 0, 0, -20, -120,
        0);
INSERT INTO tblsthar (fisno, sthar_ftirsip, sthar_gckod, sthar_bgtip, sira, stok_kodu, sthar_carikod, sthar_aciklama,
                      sthar_tarih, sthar_gcmik, sthar_bf, sthar_nf, sthar_satisk, sthar_satisk2)
SELECT v.fisno, v.ftirsip, v.gc, v.bg, v.sira, v.stok, 'TFFAT', 'TFFAT', TIMESTAMP '2026-03-04', v.mik, v.bf, v.nf,
       v.isk1, v.isk2
  FROM (VALUES ('TFI0001', '1', 'C', 'F', 1, 'TFS-1', 2.0, 100.0, 90.0, 0.0001, 0.0),
               ('TFI0001', '1', 'C', 'F', 2, 'TFS-2', 2, 50, 45, 0.0001, 5),
               ('TFI0001', '1', 'G', 'F', 3, 'TFS-G', 1, 1, 1, 0, 0),
               ('TFI0001', '1', 'C', 'I', 4, 'TFS-C', 1, 1, 1, 0, 0),
               ('TFI0002', '2', 'G', 'F', 1, 'TFS-1', 1, 10, 10, 0, 0),
               ('TFI0002', '2', 'C', 'F', 2, 'TFS-C', 1, 1, 1, 0, 0),
               ('TFI0003', '3', 'C', 'I', 1, 'TFS-1', 1, 10, 10, 0, 0),
               ('TFI0003', '3', 'G', 'I', 2, 'TFS-G', 1, 1, 1, 0, 0),
               ('TFI0004', '4', 'G', 'I', 1, 'TFS-1', 1, 10, 10, 0, 0),
               ('TFI0004', '4', 'C', 'I', 2, 'TFS-C', 1, 1, 1, 0, 0),
               ('TFI0004', '4', 'G', 'F', 3, 'TFS-G', 1, 1, 1, 0, 0),
               ('TFI0006', '6', 'C', 'F', 1, 'TFS-1', 1, 10, 10, 0, 0),
               ('TFI0009', '2', 'G', 'F', 1, 'TFS-1', 1, 100, 100, 0, 0))
       AS v (fisno, ftirsip, gc, bg, sira, stok, mik, bf, nf, isk1, isk2);
INSERT INTO tblfatuek (fkod, fatirsno, ckod, sube_kodu, acik1, acik2, acik3, acik4)
VALUES ('1', 'TFI0001', 'TFFAT', 0, '3', 'Aras', 'KARGO', 'Aras Kargo');
INSERT INTO tb_ebelge (fatirs_no, cari_kod, uuid, tip) VALUES ('TFI0001', 'TFFAT', '11a&2 #%', 'E FAT'),
                                                              ('TFI0002', 'TFFAT', 'x', 'y');
UPDATE tb_ayarlar SET ebelge_adresi = 'https://ebelge.example.com', kargo_takip_adresi = 'https://kargo.example.com/',
                      kargo_musteri_no = '123 456&';
)SQL"_s;

// Finds the column by its field name, so the check does not depend on the column order. If the
// name were missing, k would be -1 and QList::value would give an empty string for each line: the
// comparison fails instead of reading out of range.
QStringList stoklar(const FaturaDetay &d)
{
    QStringList l;
    const int k = d.kalemAlanlari().indexOf(u"STOK_KODU"_s);
    for (const QList<QVariant> &s : d.kalemler())
        l << s.value(k).toString();
    return l;
}

// The address handed to the system browser.
class Tarayici : public QObject
{
    Q_OBJECT

public:
    // Kept in call order with repeats, so comparing it with a one-element list also proves that
    // the address was opened just once.
    QList<QUrl> acilanlar;
public Q_SLOTS:
    // QDesktopServices calls this by its name as a string, so it must stay a slot taking one QUrl;
    // renaming it means changing the setUrlHandler call too.
    void ac(const QUrl &url) { acilanlar << url; }
};

} // namespace

// One database with one fixture serves the whole run, while the connection and the dialog
// responder are made anew for the tests. A change to the fixture rows therefore reaches every test
// that reads the same document.
class tst_fatura : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_tdb;
    std::unique_ptr<Baglanti> m_b;
    // Shared by all tests and not reset between them: a test that changes a field has to put it
    // back.
    TProperties m_ayarlar;
    // Its modalIsleyici captures locals of the running test by reference, so it is replaced before
    // each test and dropped after it.
    std::unique_ptr<KayitliYanitlayici> m_yanit;

    // Opens the chosen driver (true is QODBC, false is QPSQL) and then a session on it. The
    // defaults log in as TFFAT, the customer who owns the fixture's invoices; pass another code to
    // see the data as someone else.
    void baglan(bool odbc, QChar tur = u'C', const QString &kod = u"TFFAT"_s)
    {
        // Assigning alone would build the new connection while the old one still existed; the
        // reset ends the old one first.
        m_b.reset();
        // The UUID gives each connection its own name, so a second call within one test cannot
        // meet the name of the first.
        m_b = std::make_unique<Baglanti>(u"fatura_"_s + QUuid::createUuid().toString(QUuid::Id128));
        m_b->ayarla(TestBaglantiAyarlari(*m_tdb, odbc));
        m_b->ac();
        TestOturumuAc(*m_tdb, *m_b, tur, kod, 1);
    }

    // gun is the day in March 2026 at midnight and must match the document's tarih in the fixture,
    // e.g. 4 for TFI0001 and 9 for TFI0009. The customer is TFFAT whatever session is open.
    static FaturaDetay::Girdi girdi(const QString &no, int gun)
    {
        return {no, u"TFFAT"_s, QDateTime(QDate(2026, 3, gun), QTime(0, 0)), u"FATURA OTO"_s};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_tdb = std::make_unique<TestDatabase>();
        m_tdb->execAdmin(kFikstur);
        // Left raw, the ampersand would start a new query parameter; adresler expects it as
        // 14%26x.
        m_ayarlar.MusteriID = u"14&x"_s;
        m_ayarlar.FirmaUnvan = u"DUVRO OTOMOTİV"_s;
    }

    void init() { m_yanit = std::make_unique<KayitliYanitlayici>(); }

    // Qt Test runs this after each data row as well, and also when a check has failed, so no
    // connection or handler carries over.
    void cleanup()
    {
        m_b.reset();
        m_yanit.reset();
    }

    // The last cleanup has already released the connection, so the database goes after everything
    // that used it.
    void cleanupTestCase() { m_tdb.reset(); }

    // The movement code and document type of each kind, and the lines they select from the
    // document's movements (decoys of the other codes never).
    void belgeTuru_data()
    {
        QTest::addColumn<bool>("odbc");
        QTest::addColumn<QString>("ftirsip");
        QTest::addColumn<QString>("gckod");
        QTest::addColumn<QString>("bgtip");
        QTest::addColumn<QString>("belge");
        QTest::addColumn<int>("gun");
        QTest::addColumn<QStringList>("kalemler");
        for (bool odbc : {false, true}) {
            // The driver prefix keeps the row names distinct, as the same five kinds run once for
            // each driver.
            const QByteArray s = odbc ? "QODBC " : "QPSQL ";
            // TFI0001 has four movements: C/F twice, G/F and C/I. Only the two C/F lines may come
            // back, in the order of sira.
            QTest::newRow(s + "1 satış faturası") << odbc << u"1"_s << u"C"_s << u"F"_s << u"TFI0001"_s << 4
                                                  << QStringList{u"TFS-1"_s, u"TFS-2"_s};
            QTest::newRow(s + "2 alış faturası")
                << odbc << u"2"_s << u"G"_s << u"F"_s << u"TFI0002"_s << 5 << QStringList{u"TFS-1"_s};
            QTest::newRow(s + "3 satış irsaliyesi")
                << odbc << u"3"_s << u"C"_s << u"I"_s << u"TFI0003"_s << 6 << QStringList{u"TFS-1"_s};
            QTest::newRow(s + "4 alış irsaliyesi")
                << odbc << u"4"_s << u"G"_s << u"I"_s << u"TFI0004"_s << 7 << QStringList{u"TFS-1"_s};
            // The document has a header and even a C/F movement, but a kind outside 1 to 4 gets no
            // codes. The result is a document that is found and has no lines.
            QTest::newRow(s + "6 başka tür")
                << odbc << u"6"_s << QString() << QString() << u"TFI0006"_s << 8 << QStringList{};
        }
    }

    void belgeTuru()
    {
        QFETCH(bool, odbc);
        QFETCH(QString, ftirsip);
        QFETCH(QString, belge);
        QFETCH(int, gun);
        // The choice of codes needs no connection, so a wrong table of kinds fails here before the
        // database is involved.
        const FaturaDetay::KalemSecimi secim = FaturaDetay::kalemSecimi(ftirsip);
        QTEST(secim.gckod, "gckod");
        QTEST(secim.bgtip, "bgtip");
        baglan(odbc);
        const FaturaDetay d = FaturaDetay::Oku(*m_b, girdi(belge, gun));
        QVERIFY(d.bulundu());
        QTEST(stoklar(d), "kalemler");
    }

    // The window: header, notes, totals, the lines with discount 1 scaled up (0.0001 reads 10),
    // "E-Belge Getir" shown for a document with one; a document not found leaves empty fields;
    // another customer's document is not found.
    void pencere()
    {
        baglan(true);
        TFrmFaturaDetay f(*m_b, m_ayarlar, girdi(u"TFI0001"_s, 4));
        QCOMPARE(f.windowTitle(), u"Fatura Detay"_s);
        QCOMPARE(f.kutu(u"FATIRS_NO"_s)->text(), u"TFI0001"_s);
        QCOMPARE(f.kutu(u"TARIH"_s)->text(), u"04.03.2026"_s);
        QCOMPARE(f.kutu(u"CARIISIM"_s)->text(), u"FATURA OTO"_s);
        QCOMPARE(f.kutu(u"TIPI"_s)->text(), u"Açık"_s);
        QCOMPARE(f.kutu(u"KOSULKODU"_s)->text(), u"KOŞUL"_s);
        QCOMPARE(f.kutu(u"ACIK1"_s)->text(), u"3"_s);
        QCOMPARE(f.kutu(u"ACIK4"_s)->text(), u"Aras Kargo"_s);
        // 270 is bruttutar 300 less sat_iskt 30, with no general discount; adding kdv 54 gives the
        // grand total of 324.
        QCOMPARE(f.kutu(u"ARATOPLAM"_s)->text(), u"270,00"_s);
        QCOMPARE(f.kutu(u"GENELTOPLAM"_s)->text(), u"324,00"_s);
        QCOMPARE(f.lblGenelToplam->text(), u"324,00"_s);
        // The fixture has two lines and a fatkalem_adedi of 2. The quantities would add up to 2 +
        // 2 = 4, so this label is not their sum.
        QCOMPARE(f.lblTopMik->text(), u"2"_s);
        QVERIFY(!f.btnEBelge->isHidden());
        QVERIFY(f.btnKargo->isHidden());
        SiparisListeleriModeli *m = f.kalemModeli();
        QCOMPARE(m->rowCount(), 2);
        // 0.0001 times 100000 is 10, which agrees with the unit prices: 100 less 10 percent is 90.
        QCOMPARE(m->deger(0, u"ISK1"_s).toDouble(), 10.0);
        // deger gives the number by field name, data() the formatted text by position, so a moved
        // column breaks this line and the next one.
        QCOMPARE(m->index(0, 6).data().toString(), u"10,00"_s);
        // The second line: quantity 2 times net price 45 is 90,00.
        QCOMPARE(m->index(1, 12).data().toString(), u"90,00"_s);

        // The number exists, but on 4 March and not on 5 March: the date is part of the lookup.
        // The window is still built, only empty.
        TFrmFaturaDetay yok(*m_b, m_ayarlar, girdi(u"TFI0001"_s, 5));
        QVERIFY(!yok.detay().bulundu());
        QVERIFY(yok.kutu(u"FATIRS_NO"_s)->text().isEmpty());
        QCOMPARE(yok.kalemModeli()->rowCount(), 0);
        QVERIFY(yok.btnEBelge->isHidden());

        baglan(false, u'C', u"TFDIGER"_s);
        // The input still names TFFAT and the right day, with which the invoice was found above.
        // The customer of the session makes the difference here.
        QVERIFY(!FaturaDetay::Oku(*m_b, girdi(u"TFI0001"_s, 4)).bulundu());
    }

    // The printed invoice read back: head, lines, totals and the amount in words; a negative
    // grand total prints with "EKSİ" before the words.
    void basim_data()
    {
        QTest::addColumn<QString>("belge");
        QTest::addColumn<int>("gun");
        QTest::addColumn<QStringList>("parcalar");
        // Each part is looked for anywhere in the text, so the order and position on the page are
        // not checked. Some parts are put together from several columns, such as "İzmir / Bornova"
        // from il and ilce.
        QTest::newRow("fatura") << u"TFI0001"_s << 4
                                << QStringList{u"DUVRO OTOMOTİV"_s, u"FATURA OTO"_s,
                                               u"Liman Yolu 7"_s,   u"İzmir / Bornova"_s,
                                               u"TFFAT"_s,          u"TFI0001"_s,
                                               u"04.03.2026"_s,     u"P09-FROI"_s,
                                               u"TFS-1"_s,          u"FATURA FİLTRE"_s,
                                               u"TFS-2"_s,          u"BRÜT TOPLAM"_s,
                                               u"300,00"_s,         u"ARA TOPLAM"_s,
                                               u"270,00"_s,         u"GENEL TOPLAM"_s,
                                               u"324,00"_s,         u"YALNIZ : ÜÇYÜZYİRMİDÖRT.TL / .KR"_s,
                                               u"Sayfa 1 / 1"_s};
        // For -120 the figure keeps its minus sign, while the words spell 120 after "EKSİ".
        QTest::newRow("eksi") << u"TFI0009"_s << 9
                              << QStringList{u"TFI0009"_s, u"-120,00"_s,
                                             u"YALNIZ : EKSİ YÜZYİRMİ.TL / .KR"_s};
    }

    void basim()
    {
        QFETCH(QString, belge);
        QFETCH(int, gun);
        QFETCH(QStringList, parcalar);
        baglan(false);
        TFrmFaturaDetay f(*m_b, m_ayarlar, girdi(belge, gun));
        // Stays empty unless the preview really appears, which the check after the click turns
        // into a failure.
        QString pdf;
        // The directory and the PDF in it are deleted when this goes out of scope, so it must live
        // until the text has been read.
        QTemporaryDir dizin;
        // Must be set before the click, since it answers the preview while the click is still
        // running. It writes the PDF from the preview's own document; other dialogs fail the cast
        // and are just answered with 0.
        m_yanit->modalIsleyici = [&](QDialog *d) {
            if (auto *o = qobject_cast<TfrmBaskiOnizleme *>(d)) {
                pdf = dizin.filePath(u"fatura.pdf"_s);
                o->belge().pdfYaz(pdf);
            }
            return 0;
        };
        f.btnBasimClick();
        QVERIFY(!pdf.isEmpty());
        const QString metin = PdfMetni(pdf);
        for (const QString &p : parcalar)
            QVERIFY2(metin.contains(p), qPrintable(p + u" yok:\n"_s + metin));
    }

    // "E-Belge Getir": only for an invoice (kind 1), every value encoded on its own; the carrier
    // tracks the last six characters of the number.
    void adresler()
    {
        baglan(false);
        TFrmFaturaDetay f(*m_b, m_ayarlar, girdi(u"TFI0001"_s, 4));
        const QUrl e(f.eBelgeAdresi());
        QCOMPARE(e.host(), u"ebelge.example.com"_s);
        QCOMPARE(e.path(), u"/home/index"_s);
        // Compared fully encoded, as a decoded query would hide a missing escape. In the uuid
        // "11a&2 #%" a raw & would split the parameter and a raw # would end the query.
        QCOMPARE(e.query(QUrl::FullyEncoded), u"MusteriId=14%26x&uuid=11a%262%20%23%25&Tip=E%20FAT"_s);
        // TFI0002 has an e-document row too, so the empty address comes from its kind 2 and not
        // from a missing record.
        TFrmFaturaDetay alis(*m_b, m_ayarlar, girdi(u"TFI0002"_s, 5));
        QVERIFY(alis.eBelgeAdresi().isEmpty());
        // The last six characters of TFI0001 are FI0001, which the replace puts into the expected
        // text. The stored base address ends in a slash and the ones below do not; both must give
        // a single slash before the path.
        QCOMPARE(
            f.kargoAdresi(),
            u"https://kargo.example.com/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=I0001&musterino=123%20456%26"_s
                .replace(u"I0001"_s, u"FI0001"_s));
        QCOMPARE(
            BelgeAdresleri::KargoTakipAdresi(u"https://k.example.com"_s, u"ABC000000123456"_s, u"9"_s),
            u"https://k.example.com/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=123456&musterino=9"_s);
        // The cut comes before the encoding: the last six characters of "KRG&B #%" are "G&B #%",
        // which then become G%26B%20%23%25.
        QCOMPARE(
            BelgeAdresleri::KargoTakipAdresi(u"https://k.example.com"_s, u"KRG&B #%"_s, u"9"_s),
            u"https://k.example.com/iactive/mngkargo_gonderitakip.asp?txtSiparisNo=G%26B%20%23%25&musterino=9"_s);
        // The carrier's window of the variant Felsim shows the tracking page (here, without an
        // embedded browser, its link; the system browser is this test's).
        Tarayici tarayici;
        // The handler is global to the process and takes over every https address opened through
        // QDesktopServices.
        QDesktopServices::setUrlHandler(u"https"_s, &tarayici, "ac");
        // Declared after tarayici and so destroyed before it: the handler is gone before its
        // object is, also when a failed check returns early.
        const auto geriAl = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"https"_s); });
        m_ayarlar.CompanyBr = u"Felsim"_s;
        TFrmFaturaDetay felsim(*m_b, m_ayarlar, girdi(u"TFI0001"_s, 4));
        // Set back as soon as the window is built. The button stays visible afterwards, so the
        // choice was made in the constructor.
        m_ayarlar.CompanyBr = u"Duvro"_s;
        QVERIFY(!felsim.btnKargo->isHidden());
        QUrl gezilen;
        m_yanit->modalIsleyici = [&gezilen](QDialog *d) {
            if (auto *k = qobject_cast<TfrmKargomNerede *>(d))
                gezilen = k->WebBrowser->adres();
            return 0;
        };
        felsim.btnKargoClick();
        // If the carrier's window never opened, gezilen is still empty and this fails. The
        // expected address comes from f, built before the setting changed: the variant affects the
        // button, not the address.
        QCOMPARE(gezilen.toString(QUrl::FullyEncoded), f.kargoAdresi());
        // With an embedded browser the page loads in the window itself, so the system browser is
        // checked only without one.
        if (!WebGorunum::gomuluMu())
            QCOMPARE(tarayici.acilanlar, QList<QUrl>{gezilen});
        // Only absolute web addresses open.
        QVERIFY(!BelgeAdresleri::Ac(u"file:///etc/passwd"_s));
        // This and the next value have no scheme, so they are relative; the file address above is
        // absolute but not a web address.
        QVERIFY(!BelgeAdresleri::Ac(u"calc.exe"_s));
        QVERIFY(!BelgeAdresleri::Ac(u"/iactive/x.asp"_s));
    }
};

// Runs the private slots in the order of their declaration. The moc file has to be included below
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(tst_fatura)
#include "tst_fatura.moc"
