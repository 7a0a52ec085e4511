// The spreadsheet export behind "Excel'e Aktar": real .xlsx files read back with openpyxl
// (Debian's /usr/bin/python3). The result grid's shown columns in view order with their Turkish
// captions, every row (not only those on screen), numbers as numbers with the column's number
// format; every column of a tree's model with its children, dates as dates; the save dialog
// answered through the responder; a file that cannot be written.
#include "config/QivHata.h"
#include "db/SonucKumesi.h"
#include "shared/SonucIzgarasi.h"
#include "shared/SonucModeli.h"
#include "support/KayitliYanitlayici.h"
#include "ui/ExcelAktarici.h"

#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlField>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// Builds a SonucKumesi without a database: the constructor hands a field list and finished rows to
// devral(), so the grid is filled the way a query result would fill it.
class ElSonucu : public SonucKumesi
{
public:
    ElSonucu(const QStringList &alanlar, const QList<QList<QVariant>> &satirlar)
    {
        QSqlRecord kayit;
        // Fields are declared as text whatever the rows hold, so a numeric cell in the file has to
        // come from the value or the column, not from the declared field type.
        for (const QString &a : alanlar)
            kayit.append(QSqlField(a, QMetaType(QMetaType::QString)));
        devral(kayit, satirlar);
    }
};

// Prints one JSON object: sheet title, freeze pane and rows of cells. A cell carries its value
// "v", its Python type name "t" and its number format "f". The type name is sent separately
// because JSON has no date type and the reader in C++ makes no difference between int and float.
const char *const kOkuyucu = R"PY(
import json, sys, openpyxl
kitap = openpyxl.load_workbook(sys.argv[1])
sayfa = kitap.active
satirlar = []
for satir in sayfa.iter_rows():
    hucreler = []
    for h in satir:
        v = h.value
        hucreler.append({"v": v.isoformat() if hasattr(v, "isoformat") else v,
                         "t": type(v).__name__, "f": h.number_format})
    satirlar.append(hucreler)
print(json.dumps({"ad": sayfa.title, "donmus": sayfa.freeze_panes, "satirlar": satirlar}))
)PY";

// The workbook as openpyxl reads it.
QJsonObject oku(const QString &dosya)
{
    QTemporaryDir d;
    const QString betik = d.filePath(u"oku.py"_s);
    QFile f(betik);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(kOkuyucu);
    // Closing flushes the script to disk before the interpreter opens it.
    f.close();
    QProcess p;
    p.start(u"/usr/bin/python3"_s, {betik, dosya});
    // A failed start, a run over 60 seconds and a non-zero exit all end in an empty object, which
    // the callers notice as missing captions and rows; the Python error goes to the test log.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Row 0 holds the captions, so the record of index n is row n + 1. An index past the end gives an
// empty array.
QJsonArray satir(const QJsonObject &kitap, int i)
{
    return kitap.value(u"satirlar"_s).toArray().at(i).toArray();
}

// A caption cell without a value arrives as JSON null and becomes an empty string, so gaps keep
// their position in the list.
QStringList basliklar(const QJsonObject &kitap)
{
    QStringList b;
    for (const QJsonValue &h : satir(kitap, 0))
        b << h.toObject().value(u"v"_s).toString();
    return b;
}

// Answers the save dialog with a file, as the user would type it.
std::function<int(QDialog *)> dosyaSec(const QString &dosya)
{
    // The path is captured by value because the handler runs later, when the caller's temporary
    // string is gone.
    return [dosya](QDialog *pencere) {
        auto *d = qobject_cast<QFileDialog *>(pencere);
        // A dialog other than the expected one is rejected, so it cannot be mistaken for a chosen
        // file.
        if (!d || d->objectName() != u"SaveDialogExcel")
            return int(QDialog::Rejected);
        d->selectFile(dosya);
        return int(QDialog::Accepted);
    };
}

} // namespace

class TestExcel : public QObject
{
    Q_OBJECT

    KayitliYanitlayici m_yanit;

private Q_SLOTS:
    // Fills the grid with 300 products, rearranges its columns, saves through the dialog and
    // compares the file with what the view shows.
    void sonucIzgarasi()
    {
        QList<QList<QVariant>> satirlar;
        // Row 1 is the one examined later: price 1234.5 + 1 = 1235.5, a negative balance of -3, an
        // empty cost and, being odd, a rate of 12.5.
        for (int i = 0; i < 300; ++i)
            satirlar << QList<QVariant>{u"STK-%1"_s.arg(i, 3, 10, QChar(u'0')),
                                        u"ŞAFT ÇUBUĞU İĞNE ığüşöç %1"_s.arg(i),
                                        1234.5 + i,
                                        i == 1 ? -3.0 : double(i),
                                        u"13"_s,
                                        u"1VAR"_s,
                                        QVariant(QMetaType(QMetaType::Double)),
                                        i % 2 ? QVariant(12.5) : QVariant(0)};
        ElSonucu sonuc({u"stok_kodu"_s, u"stok_adi"_s, u"LISTE_FIAT"_s, u"stok_bakiye"_s, u"STOKICON"_s,
                        u"stok_durum"_s, u"KDVNETMALIYET"_s, u"oran1"_s},
                       satirlar);
        SonucIzgarasi izgara;
        // At 300 pixels high the view has room for only a fraction of the 300 rows.
        izgara.resize(800, 300);
        for (const QString &k :
             {u"grdAramaViewstokkodu"_s, u"grdAramaViewStokAdi"_s, u"grdAramaViewListeFiyati"_s,
              u"grdAramaViewBakiye"_s, u"grdAramaViewStokDurumu"_s, u"grdAramaViewIsk1"_s,
              u"grdAramaViewKDVDahilMaliyet"_s})
            izgara.setKolonGorunur(k, true);
        izgara.sonucModeli()->setKolonBasligi(u"grdAramaViewIsk1"_s, u"İsk. 1"_s);
        // Only the view order changes; the model keeps its own. A writer walking the model's
        // columns would not put the price first.
        izgara.kolonTasi(u"grdAramaViewListeFiyati"_s, 0);
        izgara.doldur(sonuc);

        QTemporaryDir klasor;
        m_yanit.temizle();
        // The name ends in .xls on purpose: the export has to replace the suffix and return the
        // path it really wrote.
        m_yanit.modalIsleyici = dosyaSec(klasor.filePath(u"dışa aktarım.xls"_s));
        const QString yazilan = SaveToExcel(&izgara);
        m_yanit.modalIsleyici = {};
        QCOMPARE(m_yanit.modallar, QStringList{u"SaveDialogExcel"_s});
        QCOMPARE(yazilan, klasor.filePath(u"dışa aktarım.xlsx"_s));
        QVERIFY(!QFile::exists(klasor.filePath(u"dışa aktarım.xls"_s)));

        const QJsonObject kitap = oku(yazilan);
        // Eight captions for seven columns switched on above: "Alım / Sepet" is visible without
        // being asked for. "Stok Durumu" appears twice, first for the status text and then for the
        // balance.
        QCOMPARE(basliklar(kitap),
                 (QStringList{u"LİSTE FİYATI"_s, u"STOK KODU"_s, u"ÜRÜN ADI"_s, u"Alım / Sepet"_s,
                              u"Stok Durumu"_s, u"Stok Durumu"_s, u"İsk. 1"_s, u"KDV DAHİL NET MALİYET"_s}));
        // 300 products plus the caption row.
        QCOMPARE(kitap.value(u"satirlar"_s).toArray().size(), 301);
        // Freezing at A2 keeps the caption row in place while the sheet scrolls.
        QCOMPARE(kitap.value(u"donmus"_s).toString(), u"A2"_s);

        const QJsonArray r = satir(kitap, 2); // the product of index 1
        auto hucre = [&](int k) { return r.at(k).toObject(); };
        QCOMPARE(hucre(0).value(u"v"_s).toDouble(), 1235.5);
        QCOMPARE(hucre(0).value(u"t"_s).toString(), u"float"_s);
        QCOMPARE(hucre(0).value(u"f"_s).toString(), u"#,##0.00;\"-\"#,##0.00"_s);
        QCOMPARE(hucre(1).value(u"v"_s).toString(), u"STK-001"_s);
        QCOMPARE(hucre(2).value(u"v"_s).toString(), u"ŞAFT ÇUBUĞU İĞNE ığüşöç 1"_s);
        // The value is digits but was given as text; toString() would return an empty string had
        // it been written as a number.
        QCOMPARE(hucre(3).value(u"v"_s).toString(), u"13"_s);
        QCOMPARE(hucre(4).value(u"v"_s).toString(), u"1VAR"_s);
        QCOMPARE(hucre(5).value(u"v"_s).toDouble(), -3.0);
        // A whole number may be read back as int or float, so only text is ruled out here.
        QVERIFY(hucre(5).value(u"t"_s).toString() != u"str");
        QCOMPARE(hucre(5).value(u"f"_s).toString(), u"#,##0;\"-\"#,##0"_s);
        QCOMPARE(hucre(6).value(u"v"_s).toDouble(), 12.5);
        // A null double leaves the cell empty instead of writing 0.
        QVERIFY(hucre(7).value(u"v"_s).isNull());
        QCOMPARE(satir(kitap, 300).at(1).toObject().value(u"v"_s).toString(), u"STK-299"_s);
    }

    void iptal()
    {
        QTemporaryDir klasor;
        SonucIzgarasi izgara;
        izgara.doldur(ElSonucu({u"stok_kodu"_s}, {{u"A"_s}}));
        // With no handler set the dialog yields no file, and the export reports that with an empty
        // string instead of an exception.
        m_yanit.modalIsleyici = {};
        QCOMPARE(SaveToExcel(&izgara), QString());
        QVERIFY(QDir(klasor.path()).isEmpty());
    }

    void tumKolonlar()
    {
        // A tree: every column (the hidden one too), the children after their parent.
        QStandardItemModel model(0, 3);
        model.setHorizontalHeaderLabels({u"Sipariş No"_s, u"Tarih"_s, u"Tutar"_s});
        // The value is set through the edit role to keep its type; an item built from text would
        // turn dates and amounts into strings.
        auto kalem = [](const QVariant &v) {
            auto *i = new QStandardItem;
            i->setData(v, Qt::EditRole);
            return i;
        };
        const QDateTime zaman(QDate(2024, 3, 5), QTime(10, 30));
        // Each order gets two children. The second has no date and a whole negative amount, which
        // covers an empty cell and an int.
        for (int s = 1; s <= 2; ++s) {
            QList<QStandardItem *> ust{kalem(u"S%1"_s.arg(s)), kalem(zaman), kalem(100.0 * s)};
            // Children hang on the item in column 0, the one a tree view expands.
            ust.first()->appendRow({kalem(u"S%1-a"_s.arg(s)), kalem(QDate(2024, 1, s)), kalem(1.5)});
            ust.first()->appendRow({kalem(u"S%1-b"_s.arg(s)), kalem(QVariant()), kalem(-2)});
            model.appendRow(ust);
        }
        QTreeView agac;
        agac.setModel(&model);
        agac.setColumnHidden(1, true);

        QTemporaryDir klasor;
        const QString yazilan = ExportViewToExcel(&agac, klasor.filePath(u"analiz.xls"_s));
        QCOMPARE(yazilan, klasor.filePath(u"analiz.xlsx"_s));
        const QJsonObject kitap = oku(yazilan);
        QCOMPARE(basliklar(kitap), (QStringList{u"Sipariş No"_s, u"Tarih"_s, u"Tutar"_s}));
        // The first column read downwards gives the order of writing: S1, S1-a, S1-b, then S2 and
        // its children.
        QStringList sira;
        for (int i = 1; i < kitap.value(u"satirlar"_s).toArray().size(); ++i)
            sira << satir(kitap, i).at(0).toObject().value(u"v"_s).toString();
        QCOMPARE(sira, (QStringList{u"S1"_s, u"S1-a"_s, u"S1-b"_s, u"S2"_s, u"S2-a"_s, u"S2-b"_s}));
        // A date with a time and a date alone get different formats: row 1 holds a QDateTime, row
        // 2 a QDate.
        const QJsonObject tarih = satir(kitap, 1).at(1).toObject();
        QCOMPARE(tarih.value(u"t"_s).toString(), u"datetime"_s);
        QCOMPARE(tarih.value(u"v"_s).toString(), u"2024-03-05T10:30:00"_s);
        QCOMPARE(tarih.value(u"f"_s).toString(), u"dd.mm.yyyy hh:mm:ss"_s);
        QCOMPARE(satir(kitap, 2).at(1).toObject().value(u"f"_s).toString(), u"dd.mm.yyyy"_s);
        QCOMPARE(satir(kitap, 3).at(2).toObject().value(u"v"_s).toDouble(), -2.0);
        QCOMPARE(satir(kitap, 3).at(2).toObject().value(u"t"_s).toString(), u"int"_s);

        // The result grid exports all its columns, shown or not.
        SonucIzgarasi izgara;
        izgara.doldur(ElSonucu({u"stok_kodu"_s}, {{u"A"_s}}));
        // This name has no suffix at all, so the file is opened by the returned path.
        const QJsonObject hepsi = oku(ExportViewToExcel(&izgara, klasor.filePath(u"hepsi"_s)));
        QStringList beklenen;
        for (int k = 0; k < izgara.sonucModeli()->columnCount(); ++k)
            beklenen << izgara.sonucModeli()->headerData(k, Qt::Horizontal).toString();
        while (beklenen.last().isEmpty()) // a column without caption or values leaves no cell
            beklenen.removeLast();
        QCOMPARE(basliklar(hepsi), beklenen);
        // A fixed caption is checked as well, since the list above comes from the same model the
        // export reads.
        QVERIFY(beklenen.contains(u"Raf Kodu"_s));
    }

    void yazilamayan()
    {
        QTemporaryDir klasor;
        SonucIzgarasi izgara;
        izgara.doldur(ElSonucu({u"stok_kodu"_s}, {{u"A"_s}}));
        // The folders do not exist, so the file cannot be created; the caller must get an
        // exception, not a path.
        QVERIFY_THROWS_EXCEPTION(DosyaHatasi,
                                 ExportViewToExcel(&izgara, klasor.filePath(u"yok/yok/dosya.xlsx"_s)));
    }
};

QTEST_MAIN(TestExcel)
#include "tst_excel.moc"
