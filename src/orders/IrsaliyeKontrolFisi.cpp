/*
 * Collects a waybill's data from the ERP and prints it as an order control slip. oku must succeed
 * first: it reads the header, the lines, the order numbers and the last order's date into members.
 * html turns those members into a page without further queries, and yazdir sends that page either
 * to a PDF file or to a printer picked in a dialog.
 */
#include "orders/IrsaliyeKontrolFisi.h"

#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "erp/ErpHatasi.h"
#include "orders/SiparisDeyimleri.h"
#include "ui/BasiliBelge.h"
#include "ui/Mesajlar.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace {

// ERP texts pass through here on their way into the page, so a name such as "A <B> & C" prints as
// written instead of being read as tags.
QString e(const QString &s)
{
    return s.toHtmlEscaped();
}

} // namespace

QString IrsaliyeKontrolFisi::erpMetni(const Deyim &deyim) const
{
    return SiparisDeyimleri::ErpMetni(m_erp.lehce(), deyim.metin);
}

IrsaliyeKontrolFisi::IrsaliyeKontrolFisi(Baglanti &erp, QString yazdiran)
    : m_erp(erp), m_yazdiran(std::move(yazdiran))
{}

bool IrsaliyeKontrolFisi::oku(const QString &irsaliyeNo, const QString &cariKodu)
{
    Sorgu b(m_erp, SiparisDeyimleri::FisBasligi, erpMetni(SiparisDeyimleri::FisBasligi), 60);
    b.bagla(u"FATIRS_NO"_s, irsaliyeNo).bagla(u"CARI_KODU"_s, cariKodu);
    b.ac();
    // Leaves before any member is assigned, so after a false result the object still holds what an
    // earlier call read.
    if (b.bosMu())
        return false;
    m_fatirsNo = b.metin(u"FATIRS_NO"_s);
    m_cariKodu = b.metin(u"CARI_KODU"_s);
    m_tarih = b.tarihSaat(u"TARIH"_s);
    m_kdv = b.ondalik(u"KDV"_s);
    m_genelToplam = b.ondalik(u"GENELTOPLAM"_s);
    m_cariIsim = b.metin(u"CARI_ISIM"_s);
    m_cariIlIlce = b.metin(u"CARI_ILILCE"_s);
    m_cariAdres = b.metin(u"CARI_ADRES"_s);
    m_cariTel = b.metin(u"CARI_TEL"_s);
    m_plasiyerKodu = b.metin(u"PLASIYER_KODU"_s);
    m_acik4 = b.metin(u"ACIK4"_s);
    m_acik8 = b.metin(u"ACIK8"_s);
    m_acik9 = b.metin(u"ACIK9"_s);
    m_acik10 = b.metin(u"ACIK10"_s);

    Sorgu k(m_erp, SiparisDeyimleri::FisSatirlari, erpMetni(SiparisDeyimleri::FisSatirlari), 60);
    k.bagla(u"FISNO"_s, irsaliyeNo).bagla(u"STHAR_CARIKOD"_s, cariKodu);
    k.ac();
    // Emptied before filling, so that a second call on the same object does not append to the
    // first one's lines; the order numbers are treated the same way below.
    m_satirlar.clear();
    for (; !k.sonMu(); k.sonraki()) {
        Satir s;
        s.stokKodu = k.metin(u"STOK_KODU"_s);
        s.ureticiKodu = k.metin(u"URETICI_KODU"_s);
        s.stokAdi = k.metin(u"STOK_ADI"_s);
        s.marka = k.metin(u"MARKA"_s);
        s.miktar = k.ondalik(u"STHAR_GCMIK"_s);
        s.rafKodu = k.metin(u"RAF_KODU"_s);
        s.satirNot = k.metin(u"SATIRNOT"_s);
        s.bakiye = k.ondalik(u"BAKIYE"_s);
        m_satirlar.append(s);
    }

    Sorgu n(m_erp, SiparisDeyimleri::FisSiparisleri, erpMetni(SiparisDeyimleri::FisSiparisleri));
    n.bagla(u"FISNO"_s, irsaliyeNo).bagla(u"STHAR_CARIKOD"_s, cariKodu);
    n.ac();
    m_siparisNumaralari.clear();
    // Keeps the last order number after the loop. Orders A1 and A2 give the text " A1 A2", whose
    // leading blank separates it from the label, and the date looked up below is that of A2 alone.
    QString son;
    for (; !n.sonMu(); n.sonraki()) {
        son = n.metin(u"STHAR_SIPNUM"_s);
        m_siparisNumaralari += u" "_s + son;
    }
    // Cleared up front, so a waybill without orders, or an order that is not found, prints no date
    // instead of an earlier one.
    m_siparisTarihi.clear();
    if (!son.isEmpty()) {
        Sorgu t(m_erp, SiparisDeyimleri::SiparisTarihi);
        t.bagla(u"ENTEGRENO"_s, son);
        t.ac();
        if (!t.bosMu())
            m_siparisTarihi = t.tarihSaat(u"TARIH"_s).toString(u"dd.MM.yyyy hh:mm:ss"_s);
    }
    // Taken once here and not in html, so repeated output of the same reading carries the same
    // time.
    m_basimZamani = QDateTime::currentDateTime();
    return true;
}

QString IrsaliyeKontrolFisi::html() const
{
    const QString bosluk = u"&nbsp;"_s;
    QString h = u"<html><body style=\"font-family: 'DejaVu Sans'; font-size: 9pt\">"_s;
    // HTML collapses runs of blanks, so the double ones become non-breaking. The replacement
    // follows the escaping; the other way round, the "&" of "&nbsp;" would itself be escaped.
    h += u"<p align=\"center\" style=\"font-size: 14pt\"><b><u>%1</u></b></p>"_s.arg(
        e(u"S İ P A R İ Ş  K O N T R O L  F İ Ş İ"_s).replace(u"  "_s, bosluk + bosluk));
    h += u"<table width=\"100%\"><tr><td width=\"65%\">%1<br>%2<br>%3</td>"_s.arg(
        e(m_cariIsim), e(m_cariAdres), e(m_cariIlIlce));
    h += u"<td align=\"right\">%1<br><b>%2</b><br>%3</td></tr></table>"_s.arg(
        m_tarih.toString(u"dd.MM.yyyy"_s), e(m_cariKodu), m_basimZamani.toString(u"hh:mm:ss"_s));
    // Numbers refer to argument positions: %6, first on the page, is the last argument. All values
    // go into one arg call, so a "%1" inside a name is not taken for a placeholder.
    h += u"<p>İrsaliye No : %6<br>%1%2<br>Sipariş No :%3 %4<br>Yazdıran : %5</p>"_s.arg(
        e(u"PLASİYER   :  "_s).replace(u" "_s, bosluk), e(m_plasiyerKodu), e(m_siparisNumaralari),
        e(m_siparisTarihi), e(m_yazdiran), e(m_fatirsNo));
    h += u"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>Stok "
         u"Kodu</th><th>Miktar</th><th>Stok Adı</th><th>Marka</th><th>Satır "
         u"Not</th><th>Bakiye</th><th>Raf</th></tr>"_s;
    // The balance gets 10 significant digits, so 1234567 prints in full, where 6 digits would give
    // 1.23457e+06.
    for (const Satir &s : m_satirlar)
        h += u"<tr><td>%1</td><td align=\"right\">%2</td><td>%3</td><td>%4</td><td>%5</td><td "
             u"align=\"right\">%6</td><td>%7</td></tr>"_s.arg(
                 e(s.stokKodu), QString::number(s.miktar, 'g', 6), e(s.stokAdi), e(s.marka), e(s.satirNot),
                 QString::number(s.bakiye, 'g', 10), e(s.rafKodu));
    h += u"</table><p><b>NOTLAR:</b> <b>%1</b><br>%2<br>%3<br>%4</p>"_s.arg(e(m_acik4), e(m_acik8),
                                                                            e(m_acik9), e(m_acik10));
    h += u"</body></html>"_s;
    return h;
}

void IrsaliyeKontrolFisi::yazdir(const QString &pdfDosyasi) const
{
    const BasiliBelge belge(u"Sipariş Kontrol Fişi"_s, html());
    if (!pdfDosyasi.isEmpty()) {
        try {
            belge.pdfYaz(pdfDosyasi);
        } catch (const QivHata &h) {
            // Rethrown with the same message, so a failed PDF reaches the caller as an ErpHatasi.
            throw ErpHatasi(h.mesaj());
        }
        return;
    }
    // A4 is set before the dialog is created on this printer, so it is the starting choice. The
    // dialog writes the user's settings into the same object, which ciz then draws on; cancelling
    // prints nothing and raises no error.
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog pencere(&yazici);
    if (ModalGoster(&pencere) == QDialog::Accepted)
        belge.ciz(yazici);
}
