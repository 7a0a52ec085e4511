/*
 * Turns a saved order or waybill into an HTML page and prints it. The page comes from html, which
 * reads the header row first and then the lines. Then yazdir lays it out with QTextDocument and
 * sends it to the PDF path given at construction or to a printer picked in a dialog.
 */
#include "erp/VtErpBasim.h"

#include "db/Sorgu.h"
#include "erp/ErpDeyimleri.h"
#include "erp/ErpHatasi.h"
#include "ui/Mesajlar.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// Formats an amount in Turkish notation with two decimals: 1234.5 becomes "1.234,50".
QString para(double d)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(d, 'f', 2);
}

// Database text passes through here on its way into the page, so a name such as "A <B>" is shown
// and not read as a tag.
QString e(const QString &s)
{
    return s.toHtmlEscaped();
}

} // namespace

VtErpBasim::VtErpBasim(Baglanti &erp, QString pdfDosyasi) : m_erp(erp), m_pdfDosyasi(std::move(pdfDosyasi)) {}

QString VtErpBasim::html(ErpBelgeTuru tur, const QString &belgeNo, const QString &cariKodu) const
{
    const bool siparis = tur == ErpBelgeTuru::MusteriSiparisi;
    try {
        Sorgu b(m_erp, siparis ? ErpDeyimleri::SiparisBaskisi : ErpDeyimleri::IrsaliyeBaskisi);
        // The codes are those VtErpBelge::yaz stores: 6 for an order, 3 for a waybill.
        b.bagla(u"FTIRSIP"_s, siparis ? u"6"_s : u"3"_s).bagla(u"NO"_s, belgeNo).bagla(u"CARI"_s, cariKodu);
        b.ac();
        if (b.bosMu())
            throw ErpHatasi(u"Belge bulunamadı: %1 / %2"_s.arg(belgeNo, cariKodu));
        Sorgu k(m_erp, siparis ? ErpDeyimleri::SiparisBaskiKalemleri : ErpDeyimleri::IrsaliyeBaskiKalemleri);
        k.bagla(u"NO"_s, belgeNo).bagla(u"CARI"_s, cariKodu);
        k.ac();

        QString h = u"<html><body style=\"font-family: 'DejaVu Sans'; font-size: 9pt\">"_s;
        h += u"<h2>%1</h2>"_s.arg(siparis ? u"MÜŞTERİ SİPARİŞİ"_s : u"SATIŞ İRSALİYESİ"_s);
        // One arg call with several texts fills the markers in a single pass, so a "%1" inside a
        // customer name stays as it is.
        h += u"<table width=\"100%\"><tr><td><b>%1</b><br>%2<br>%3<br>%4 / %5</td>"_s.arg(
            e(b.metin(u"CARI_KODU"_s)), e(b.metin(u"CARI_ISIM"_s)), e(b.metin(u"CARI_ADRES"_s)),
            e(b.metin(u"CARI_ILCE"_s)), e(b.metin(u"CARI_IL"_s)));
        h += u"<td align=\"right\">Belge No: <b>%1</b><br>Tarih: %2<br>Plasiyer: %3</td></tr></table><br>"_s
                 .arg(e(b.metin(u"FATIRS_NO"_s)), b.tarihSaat(u"TARIH"_s).toString(u"dd.MM.yyyy"_s),
                      e(b.metin(u"PLASIYER_KODU"_s)));
        h +=
            u"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>Stok Kodu</th>"
            u"<th>Stok Adı</th><th>Miktar</th><th>Brüt Fiyat</th><th>Net Fiyat</th><th>KDV %</th><th>Tutar</th></tr>"_s;
        for (; !k.sonMu(); k.sonraki()) {
            const double miktar = k.ondalik(u"STHAR_GCMIK"_s);
            // The last column is computed here as quantity times net price: 3 at 12.5 prints
            // 37,50. The quantity has up to ten significant digits and no trailing zeros.
            h += u"<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td>"
                 u"<td align=\"right\">%5</td><td align=\"right\">%6</td><td align=\"right\">%7</td></tr>"_s
                     .arg(e(k.metin(u"STOK_KODU"_s)), e(k.metin(u"STOK_ADI"_s)),
                          QString::number(miktar, 'g', 10), para(k.ondalik(u"STHAR_BF"_s)),
                          para(k.ondalik(u"STHAR_NF"_s)), QString::number(k.ondalik(u"STHAR_KDV"_s), 'g', 6),
                          para(miktar * k.ondalik(u"STHAR_NF"_s)));
        }
        h += u"</table><br><table align=\"right\">"_s;
        // The totals are the ones stored in the header row, not a sum of the lines printed above.
        h += u"<tr><td>Brüt Toplam</td><td align=\"right\">%1</td></tr>"_s.arg(
            para(b.ondalik(u"BRUTTUTAR"_s)));
        h += u"<tr><td>İskonto</td><td align=\"right\">%1</td></tr>"_s.arg(para(b.ondalik(u"SAT_ISKT"_s)));
        h += u"<tr><td>KDV</td><td align=\"right\">%1</td></tr>"_s.arg(para(b.ondalik(u"KDV"_s)));
        h += u"<tr><td><b>Genel Toplam</b></td><td align=\"right\"><b>%1</b></td></tr></table>"_s.arg(
            para(b.ondalik(u"GENELTOPLAM"_s)));
        h += u"</body></html>"_s;
        return h;
    } catch (const ErpHatasi &) {
        // ErpHatasi is itself a QivHata, so this handler has to stand before the general one,
        // which would build a new error from the message.
        throw;
    } catch (const QivHata &h) {
        throw ErpHatasi(h.mesaj());
    }
}

void VtErpBasim::yazdir(ErpBelgeTuru tur, const QString &belgeNo, const QString &cariKodu)
{
    QTextDocument belge;
    // The page is built before a file or printer is touched, so a missing document ends the call
    // with no output.
    belge.setHtml(html(tur, belgeNo, cariKodu));
    if (!m_pdfDosyasi.isEmpty()) {
        QPdfWriter pdf(m_pdfDosyasi);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        belge.print(&pdf);
        // The writer reports no error of its own: a file that is not there was not written.
        if (QFileInfo(m_pdfDosyasi).size() <= 0)
            throw ErpHatasi(u"Belge dosyaya yazılamadı: %1"_s.arg(m_pdfDosyasi));
        return;
    }
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    // The dialog puts the user's choice into yazici, which is then printed on. Cancelling prints
    // nothing and is not an error.
    QPrintDialog pencere(&yazici);
    if (ModalGoster(&pencere) == QDialog::Accepted)
        belge.print(&yazici);
}
