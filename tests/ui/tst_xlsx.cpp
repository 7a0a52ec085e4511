// The workbook reader: workbooks written by libxlsxwriter (shared and inline strings, numbers,
// booleans, formula results), parts written by hand into a ZIP archive (the first sheet found
// through the workbook's relationships, rich text, rows and cells without references) and
// broken files, each refused with the file's name and the reason.
#include "config/QivHata.h"
#include "ui/XlsxOkuyucu.h"

#include <QTemporaryDir>
#include <QTest>
#include <xlsxwriter.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {
using Parcalar = QList<std::pair<QString, QByteArray>>;

// A ZIP archive of the given parts, written with libzip.
void zipYaz(const QString &yol, const Parcalar &parcalar)
{
    int kod = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    QVERIFY(z);
    for (const auto &[ad, veri] : parcalar) {
        // The buffers stay alive in parcalar until zip_close has written them.
        zip_source_t *k = zip_source_buffer(z, veri.constData(), static_cast<zip_uint64_t>(veri.size()), 0);
        QVERIFY(k);
        QVERIFY(zip_file_add(z, ad.toUtf8().constData(), k, ZIP_FL_ENC_UTF_8) >= 0);
    }
    QCOMPARE(zip_close(z), 0);
}

const QByteArray kRelsBasi =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
const QByteArray kSayfaBasi =
    R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";

QByteArray kitap(const QByteArray &sayfalar)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
           sayfalar + "</sheets></workbook>";
}

QByteArray sayfaIliskisi(const QByteArray &id, const QByteArray &hedef)
{
    return "<Relationship Id=\"" + id +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
           "Target=\"" +
           hedef + "\"/>";
}

// A workbook whose first sheet has the given rows.
Parcalar tekSayfa(const QByteArray &satirlar)
{
    return {{u"xl/workbook.xml"_s, kitap(R"(<sheet name="A" sheetId="1" rel:id="rId1"/>)")},
            {u"xl/_rels/workbook.xml.rels"_s,
             kRelsBasi + sayfaIliskisi("rId1", "worksheets/sheet1.xml") + "</Relationships>"},
            {u"xl/worksheets/sheet1.xml"_s, kSayfaBasi + satirlar + "</sheetData></worksheet>"}};
}

// Rows as "number: cell|cell", each cell tagged with its type (s: text, n: number, b: boolean,
// - none).
QStringList dokum(const XlsxOkuyucu &okuyucu)
{
    QStringList sonuc;
    for (const XlsxOkuyucu::Satir &s : okuyucu.satirlar()) {
        QStringList h;
        for (const QVariant &v : s.hucreler) {
            switch (v.typeId()) {
            case QMetaType::QString:
                h << u"s:"_s + v.toString();
                break;
            case QMetaType::Double:
                h << u"n:"_s + QString::number(v.toDouble());
                break;
            case QMetaType::Bool:
                h << (v.toBool() ? u"b:1"_s : u"b:0"_s);
                break;
            default:
                h << u"-"_s;
            }
        }
        sonuc << QString::number(s.satirNo) + u": "_s + h.join(u'|');
    }
    return sonuc;
}
} // namespace

class TestXlsx : public QObject
{
    Q_OBJECT

    QTemporaryDir m_klasor;

    QString yol(const QString &ad) const { return m_klasor.filePath(ad); }

private Q_SLOTS:
    // The same workbook with shared strings (the default) and with inline strings (the
    // low-memory mode); the second sheet is not read.
    void yazicininKitabi_data()
    {
        QTest::addColumn<bool>("azBellek");
        QTest::newRow("paylaşılan metinler") << false;
        QTest::newRow("satır içi metinler") << true;
    }
    void yazicininKitabi()
    {
        QFETCH(bool, azBellek);
        const QString dosya = yol(u"yazici.xlsx"_s);
        lxw_workbook_options secenek{};
        secenek.constant_memory = azBellek ? LXW_TRUE : LXW_FALSE;
        lxw_workbook *k = workbook_new_opt(QFile::encodeName(dosya).constData(), &secenek);
        QVERIFY(k);
        lxw_worksheet *s = workbook_add_worksheet(k, "Liste");
        lxw_worksheet *ikinci = workbook_add_worksheet(k, "Diğer");
        worksheet_write_string(s, 0, 0, "Kod", nullptr);
        worksheet_write_string(s, 0, 1, "Miktar", nullptr);
        worksheet_write_string(s, 1, 0, "HZ-001", nullptr);
        worksheet_write_number(s, 1, 1, 3, nullptr);
        worksheet_write_string(s, 3, 0, "Çğüşİ ı&<>", nullptr);
        worksheet_write_number(s, 3, 1, 2.5, nullptr);
        worksheet_write_boolean(s, 3, 3, 1, nullptr);
        worksheet_write_number(s, 4, 1, -0.125, nullptr);
        worksheet_write_formula_str(s, 5, 0, "=\"A\"&\"B\"", nullptr, "AB");
        worksheet_write_string(ikinci, 0, 0, "YANLIŞ", nullptr);
        QCOMPARE(workbook_close(k), LXW_NO_ERROR);

        const XlsxOkuyucu okuyucu(dosya);
        QCOMPARE(dokum(okuyucu), (QStringList{
                                     u"1: s:Kod|s:Miktar"_s,
                                     u"2: s:HZ-001|n:3"_s,
                                     u"4: s:Çğüşİ ı&<>|n:2.5|-|b:1"_s,
                                     u"5: -|n:-0.125"_s,
                                     u"6: s:AB"_s,
                                 }));
        QCOMPARE(okuyucu.satirlar()[1].hucre(7), QVariant());
    }

    // Parts as other programs write them: the first sheet of the list is sheet2.xml (by an
    // absolute target), the shared strings part has another name and rich text with phonetic
    // hints, rows and cells without references follow the one before, rows with no cell are
    // left out, part names differ in case.
    void elYazisiParcalar()
    {
        const QString dosya = yol(u"elle.xlsx"_s);
        const QByteArray paylasilan =
            R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">)"
            R"(<si><t xml:space="preserve"> boşluklu </t></si>)"
            R"(<si><r><rPr><b/></rPr><t>Zengin</t></r><r><t>Metin</t></r><rPh sb="0" eb="1"><t>YOK</t></rPh></si></sst>)";
        const QByteArray sayfa2 =
            kSayfaBasi +
            R"(<row r="2"><c r="A2" t="inlineStr"><is><r><t>HZ</t></r><r><t>-005</t></r></is></c><c r="B2" t="s"><v>1</v></c></row>)"
            R"(<row><c t="str"><f>A2</f><v>HZ-005</v></c><c t="b"><v>0</v></c><c r="E3" t="e"><v>#N/A</v></c></row>)"
            R"(<row r="7" spans="1:2" customHeight="1" ht="20"/>)"
            R"(<row r="9"><c r="b9" t="s"><v>0</v></c><c r="AA9" s="3"><v>1E3</v></c></row>)"
            "</sheetData></worksheet>";
        zipYaz(
            dosya,
            {{u"[Content_Types].xml"_s, "<Types/>"},
             {u"xl/workbook.xml"_s, kitap(R"(<sheet name="Birinci" sheetId="2" rel:id="rId7"/>)"
                                          R"(<sheet name="Ikinci" sheetId="1" rel:id="rId1"/>)")},
             {u"xl/_rels/workbook.xml.rels"_s,
              kRelsBasi + sayfaIliskisi("rId1", "worksheets/sheet1.xml") +
                  sayfaIliskisi("rId7", "/xl/worksheets/Sheet2.xml") +
                  R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="metinler.xml"/>)"
                  "</Relationships>"},
             {u"xl/metinler.xml"_s, paylasilan},
             {u"xl/worksheets/sheet1.xml"_s,
              kSayfaBasi + R"(<row r="1"><c r="A1"><v>99</v></c></row></sheetData></worksheet>)"},
             {u"xl/worksheets/sheet2.xml"_s, sayfa2}});

        const XlsxOkuyucu okuyucu(dosya);
        // Row 9: B the shared text, C to Z empty, AA the number.
        const QString dokuz = u"9: -|s: boşluklu "_s + u"|-"_s.repeated(24) + u"|n:1000"_s;
        QCOMPARE(dokum(okuyucu),
                 (QStringList{u"2: s:HZ-005|s:ZenginMetin"_s, u"3: s:HZ-005|b:0|-|-|s:#N/A"_s, dokuz}));
    }

    void kolonNo_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("kolon");
        QTest::newRow("A1") << u"A1"_s << 0;
        QTest::newRow("z9") << u"z9"_s << 25;
        QTest::newRow("AA10") << u"AA10"_s << 26;
        QTest::newRow("XFD1") << u"XFD1"_s << 16383;
        QTest::newRow("XFE1") << u"XFE1"_s << -1;
        QTest::newRow("harfsiz") << u"12"_s << -1;
    }
    void kolonNo()
    {
        QFETCH(QString, ad);
        QFETCH(int, kolon);
        QCOMPARE(XlsxOkuyucu::kolonNo(ad), kolon);
    }

    // Each broken file is refused with its name and what is wrong with it.
    void bozukDosya_data()
    {
        QTest::addColumn<QByteArray>("ham"); // the file's bytes when no parts are given
        QTest::addColumn<Parcalar>("parcalar");
        QTest::addColumn<QString>("neden");
        const Parcalar bos;
        QTest::newRow("zip değil") << QByteArray("HZ-001;2\r\n") << bos << u"ZIP arşivi değil"_s;
        QTest::newRow("yarım zip") << QByteArray("PK\x03\x04\x14\x00", 6) << bos << u"ZIP arşivi değil"_s;
        QTest::newRow("kitap yok") << QByteArray() << Parcalar{{u"a.txt"_s, "x"}} << u"xl/workbook.xml yok"_s;
        Parcalar sayfasiz = tekSayfa("");
        sayfasiz[0].second = kitap("");
        QTest::newRow("sayfa listesi boş") << QByteArray() << sayfasiz << u"çalışma sayfası yok"_s;
        Parcalar hedefsiz = tekSayfa("");
        hedefsiz[1].second = kRelsBasi + "</Relationships>";
        QTest::newRow("ilişkisiz sayfa") << QByteArray() << hedefsiz << u"çalışma sayfası yok"_s;
        Parcalar eksik = tekSayfa("");
        eksik.removeLast();
        QTest::newRow("sayfa parçası yok") << QByteArray() << eksik << u"xl/worksheets/sheet1.xml yok"_s;
        QTest::newRow("bozuk XML") << QByteArray() << tekSayfa(R"(<row r="1"><c r="A1"><v>1</v></row>)")
                                   << u"bozuk XML: xl/worksheets/sheet1.xml"_s;
        Parcalar bozukKitap = tekSayfa("");
        bozukKitap[0].second = "<workbook><sheets>";
        QTest::newRow("yarım kitap") << QByteArray() << bozukKitap << u"bozuk XML: xl/workbook.xml"_s;
        QTest::newRow("metin numarası taşar")
            << QByteArray() << tekSayfa(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)")
            << u"bozuk paylaşılan metin numarası: 0"_s;
        QTest::newRow("sayı değil") << QByteArray()
                                    << tekSayfa(R"(<row r="1"><c r="A1"><v>inf</v></c></row>)")
                                    << u"bozuk sayı: inf"_s;
        QTest::newRow("satır numarası")
            << QByteArray() << tekSayfa(R"(<row r="0"><c r="A1"><v>1</v></c></row>)")
            << u"bozuk satır numarası: 0"_s;
        QTest::newRow("hücre adı") << QByteArray() << tekSayfa(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)")
                                   << u"bozuk hücre adı: XFE1"_s;
    }
    void bozukDosya()
    {
        QFETCH(QByteArray, ham);
        QFETCH(Parcalar, parcalar);
        QFETCH(QString, neden);
        const QString dosya =
            yol(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + u".xlsx"_s);
        if (parcalar.isEmpty()) {
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ham);
        } else {
            zipYaz(dosya, parcalar);
        }
        try {
            XlsxOkuyucu okuyucu(dosya);
            QFAIL("no error");
        } catch (const DosyaHatasi &h) {
            // The XML parser's own words may follow the reason.
            const QString beklenen = u"Dosya okunamadı: "_s + dosya + u" ("_s + neden;
            QVERIFY2(h.mesaj().startsWith(beklenen) && h.mesaj().endsWith(u')'), qPrintable(h.mesaj()));
        }
    }

    void dosyaYok() { QVERIFY_THROWS_EXCEPTION(DosyaHatasi, XlsxOkuyucu(yol(u"yok.xlsx"_s))); }
};

QTEST_MAIN(TestXlsx)
#include "tst_xlsx.moc"
