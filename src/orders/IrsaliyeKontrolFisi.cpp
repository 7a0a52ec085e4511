#include "orders/IrsaliyeKontrolFisi.h"

#include "db/Baglanti.h"
#include "db/Sorgu.h"
#include "erp/ErpHatasi.h"
#include "ui/Mesajlar.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The statements are written as the ERP's SQL Server runs them; the reference ERP on PostgreSQL has no dbo
// schema for its tables, no table hints, and joins texts with ||.
QString erpMetni(const Baglanti &erp, QString metin)
{
    if (erp.lehce().kind() == SqlDialect::Kind::SqlServer)
        return metin;
    metin.replace(u" WITH(NOLOCK)"_s, QString());
    metin.replace(u"dbo."_s, QString());
    metin.replace(u"ISNULL("_s, u"COALESCE("_s);
    metin.replace(u" + ' / ' + "_s, u" || ' / ' || "_s);
    return metin;
}

QString e(const QString &s)
{
    return s.toHtmlEscaped();
}

} // namespace

IrsaliyeKontrolFisi::IrsaliyeKontrolFisi(Baglanti &erp, QString yazdiran)
    : m_erp(erp), m_yazdiran(std::move(yazdiran))
{}

bool IrsaliyeKontrolFisi::oku(const QString &irsaliyeNo, const QString &cariKodu)
{
    Sorgu b(
        m_erp,
        erpMetni(m_erp,
                 u"SELECT     dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, "
                 u"dbo.TBLFATUIRS.KDV, \n                      dbo.TBLFATUIRS.GENELTOPLAM, "
                 u"dbo.TBLCASABIT.CARI_ISIM, ISNULL(dbo.TBLCASABIT.CARI_ILCE, '') + ' / ' + "
                 u"ISNULL(dbo.TBLCASABIT.CARI_IL, '') AS CARI_ILILCE, \n                      "
                 u"dbo.TBLCASABIT.CARI_ADRES, dbo.TBLCASABIT.CARI_TEL, dbo.TBLFATUIRS.PLASIYER_KODU, "
                 u"dbo.TBLFATUEK.ACIK4, dbo.TBLFATUEK.ACIK8, \n                      dbo.TBLFATUEK.ACIK9, "
                 u"dbo.TBLFATUEK.ACIK10\nFROM         dbo.TBLFATUIRS WITH(NOLOCK) LEFT OUTER JOIN\n        "
                 u"              dbo.TBLFATUEK WITH(NOLOCK) ON dbo.TBLFATUIRS.FTIRSIP = dbo.TBLFATUEK.FKOD "
                 u"AND dbo.TBLFATUIRS.CARI_KODU = dbo.TBLFATUEK.CKOD AND \n                      "
                 u"dbo.TBLFATUIRS.FATIRS_NO = dbo.TBLFATUEK.FATIRSNO LEFT OUTER JOIN\n                     "
                 u" dbo.TBLCASABIT WITH(NOLOCK) ON dbo.TBLFATUIRS.CARI_KODU = "
                 u"dbo.TBLCASABIT.CARI_KOD\nWHERE     (dbo.TBLFATUIRS.FTIRSIP = '3') AND "
                 u"FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU"_s),
        60);
    b.bagla(u"FATIRS_NO"_s, irsaliyeNo).bagla(u"CARI_KODU"_s, cariKodu);
    b.ac();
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

    Sorgu k(m_erp,
            erpMetni(
                m_erp,
                u"SELECT     dbo.TBLSTSABIT.STOK_KODU, dbo.TBLSTSABIT.URETICI_KODU, dbo.TBLSTSABIT.STOK_ADI, "
                u"dbo.TBLSTSABIT.GRUP_KODU AS MARKA, dbo.TBLSTHAR.STHAR_GCMIK, \n                      "
                u"KULL1S AS RAF_KODU, TBLSTHAR.EKALAN AS SATIRNOT, DEPO1+STHAR_GCMIK  AS BAKIYE\nFROM     "
                u"    dbo.TBLSTSABIT LEFT OUTER JOIN\n                      dbo.TBLSTHAR ON "
                u"dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTHAR.STOK_KODU LEFT OUTER JOIN\n                     "
                u" dbo.TBLSTSABITEK ON dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTSABITEK.STOK_KODU LEFT OUTER "
                u"JOIN\n                      dbo.QIV_VW_STOKBAKIYE ON dbo.TBLSTSABIT.STOK_KODU = "
                u"dbo.QIV_VW_STOKBAKIYE.STOK_KODU\nWHERE   (dbo.TBLSTHAR.STHAR_HTUR = 'H') AND "
                u"(STHAR_GCKOD='C') AND  FISNO=:FISNO AND STHAR_CARIKOD=:STHAR_CARIKOD\nORDER BY "
                u"KULL1S,STOK_KODU "_s),
            60);
    k.bagla(u"FISNO"_s, irsaliyeNo).bagla(u"STHAR_CARIKOD"_s, cariKodu);
    k.ac();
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

    Sorgu n(
        m_erp,
        erpMetni(m_erp,
                 u"SELECT STHAR_SIPNUM FROM TBLSTHAR WITH(NOLOCK) WHERE STHAR_FTIRSIP='3'  AND  FISNO=:FISNO "
                 u"AND STHAR_CARIKOD=:STHAR_CARIKOD GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM "_s));
    n.bagla(u"FISNO"_s, irsaliyeNo).bagla(u"STHAR_CARIKOD"_s, cariKodu);
    n.ac();
    m_siparisNumaralari.clear();
    QString son;
    for (; !n.sonMu(); n.sonraki()) {
        son = n.metin(u"STHAR_SIPNUM"_s);
        m_siparisNumaralari += u" "_s + son;
    }
    m_siparisTarihi.clear();
    if (!son.isEmpty()) {
        Sorgu t(m_erp, u"SELECT TARIH FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :ENTEGRENO"_s);
        t.bagla(u"ENTEGRENO"_s, son);
        t.ac();
        if (!t.bosMu())
            m_siparisTarihi = t.tarihSaat(u"TARIH"_s).toString(u"dd.MM.yyyy hh:mm:ss"_s);
    }
    m_basimZamani = QDateTime::currentDateTime();
    return true;
}

QString IrsaliyeKontrolFisi::html() const
{
    const QString bosluk = u"&nbsp;"_s;
    QString h = u"<html><body style=\"font-family: 'DejaVu Sans'; font-size: 9pt\">"_s;
    h += u"<p align=\"center\" style=\"font-size: 14pt\"><b><u>%1</u></b></p>"_s.arg(
        e(u"S İ P A R İ Ş  K O N T R O L  F İ Ş İ"_s).replace(u"  "_s, bosluk + bosluk));
    h += u"<table width=\"100%\"><tr><td width=\"65%\">%1<br>%2<br>%3</td>"_s.arg(
        e(m_cariIsim), e(m_cariAdres), e(m_cariIlIlce));
    h += u"<td align=\"right\">%1<br><b>%2</b><br>%3</td></tr></table>"_s.arg(
        m_tarih.toString(u"dd.MM.yyyy"_s), e(m_cariKodu), m_basimZamani.toString(u"hh:mm:ss"_s));
    h += u"<p>İrsaliye No : %6<br>%1%2<br>Sipariş No :%3 %4<br>Yazdıran : %5</p>"_s.arg(
        e(u"PLASİYER   :  "_s).replace(u" "_s, bosluk), e(m_plasiyerKodu), e(m_siparisNumaralari),
        e(m_siparisTarihi), e(m_yazdiran), e(m_fatirsNo));
    h += u"<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>Stok "
         u"Kodu</th><th>Miktar</th><th>Stok Adı</th><th>Marka</th><th>Satır "
         u"Not</th><th>Bakiye</th><th>Raf</th></tr>"_s;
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

void IrsaliyeKontrolFisi::ciz(QPagedPaintDevice &aygit) const
{
    QTextDocument belge;
    belge.documentLayout()->setPaintDevice(&aygit);
    belge.setHtml(html());
    const int dpi = aygit.logicalDpiY();
    const QRect alan = aygit.pageLayout().paintRectPixels(dpi);
    const int altBilgi = dpi / 3; // the page footer's band
    const QSizeF sayfa(alan.width(), alan.height() - altBilgi);
    belge.setPageSize(sayfa);
    const int toplam = belge.pageCount();
    QPainter p(&aygit);
    for (int i = 0; i < toplam; ++i) {
        if (i > 0)
            aygit.newPage();
        p.save();
        p.translate(0, -i * sayfa.height());
        belge.drawContents(&p, QRectF(QPointF(0, i * sayfa.height()), sayfa));
        p.restore();
        QFont f(u"DejaVu Sans"_s, 8);
        p.setFont(f);
        p.drawText(QRectF(0, sayfa.height(), sayfa.width(), altBilgi), Qt::AlignRight | Qt::AlignVCenter,
                   u"Sayfa %1 / %2"_s.arg(i + 1).arg(toplam));
    }
}

void IrsaliyeKontrolFisi::yazdir(const QString &pdfDosyasi) const
{
    if (!pdfDosyasi.isEmpty()) {
        {
            QPdfWriter pdf(pdfDosyasi);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            ciz(pdf);
        }
        // The writer reports no error of its own: a file that is not there was not written.
        if (QFileInfo(pdfDosyasi).size() <= 0)
            throw ErpHatasi(u"Belge dosyaya yazılamadı: %1"_s.arg(pdfDosyasi));
        return;
    }
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog pencere(&yazici);
    if (ModalGoster(&pencere) == QDialog::Accepted)
        ciz(yazici);
}
