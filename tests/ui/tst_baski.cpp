#include "support/KayitliYanitlayici.h"
#include "support/PdfMetni.h"
#include "ui/BasiliBelge.h"
#include "ui/TfrmBaskiOnizleme.h"

#include <QDate>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A list long enough for several pages: a header row and numbered lines.
QString uzunListe(int satir)
{
    QString h = u"<h3>Cari Hesap Ekstresi</h3><table width=\"100%\" border=\"1\" cellspacing=\"0\">"
                u"<thead><tr><th>Belge No</th><th>Açıklama</th><th>Tutar</th></tr></thead>"_s;
    for (int i = 1; i <= satir; ++i)
        h += u"<tr><td>FT%1</td><td>Satır %1</td><td align=\"right\">%2</td></tr>"_s.arg(i).arg(
            BasiliBelge::tutar(i * 1000.5));
    return h + u"</table>"_s;
}

} // namespace

class tst_Baski : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every page carries the distributor's name, the repeated column headers and its number; the
    // last line is on the last page.
    void sayfalar()
    {
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"ekstre.pdf"_s);
        BasiliBelge belge(u"Cari Hesap Ekstresi"_s, uzunListe(200));
        belge.setFirma(u"Örnek Otomotiv A.Ş."_s);
        belge.pdfYaz(dosya);
        const QString hepsi = PdfMetni(dosya);
        const int sayfa = int(hepsi.count(u'\f'));
        QVERIFY2(sayfa >= 3, qPrintable(QString::number(sayfa)));
        for (int i = 1; i <= sayfa; ++i) {
            const QString metin = PdfMetni(dosya, i);
            QVERIFY2(metin.contains(u"Örnek Otomotiv A.Ş."_s), qPrintable(metin.left(300)));
            QVERIFY(metin.contains(u"Belge No"_s));
            QVERIFY(metin.contains(u"Sayfa %1 / %2"_s.arg(i).arg(sayfa)));
        }
        QVERIFY(PdfMetni(dosya, sayfa).contains(u"FT200"_s));
        QVERIFY(hepsi.contains(u"200.100,00"_s));
    }

    void bicimler()
    {
        QCOMPARE(BasiliBelge::tutar(-1234567.891), u"-1.234.567,89"_s);
        QCOMPARE(BasiliBelge::tutar(0.5, 0), u"1"_s);
        QCOMPARE(BasiliBelge::tarih(QDate(2026, 3, 7)), u"07.03.2026"_s);
        QCOMPARE(BasiliBelge::tarih(QDate()), QString());
        QCOMPARE(BasiliBelge::html(u"<a&b>"_s), u"&lt;a&amp;b&gt;"_s);
    }

    // The preview lays out the same pages the PDF gets; a file that cannot be written is said.
    void onizleme()
    {
        KayitliYanitlayici yanit;
        BasiliBelge belge(u"Liste"_s, uzunListe(120));
        TfrmBaskiOnizleme pencere(belge);
        pencere.show();
        QTRY_VERIFY(pencere.sayfaSayisi() > 1);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"liste.pdf"_s);
        QVERIFY(pencere.pdfKaydet(dosya));
        QCOMPARE(int(PdfMetni(dosya).count(u'\f')), pencere.sayfaSayisi());
        QVERIFY(!pencere.pdfKaydet(klasor.filePath(u"yok/liste.pdf"_s)));
        QCOMPARE(yanit.uyarilar.size(), 1);
        QVERIFY(yanit.sonUyari().contains(u"yazılamadı"_s));
    }
};

QTEST_MAIN(tst_Baski)
#include "tst_baski.moc"
