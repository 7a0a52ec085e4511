#include "BasiliBelge.h"

#include "config/QivHata.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

const QString kYazi = u"DejaVu Sans"_s;
constexpr int kDuzenDpi = 1200;

QLocale turkce()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

// A type of the page bands in layout pixels (the painter is scaled to the device).
QFont yazi(int punto, int kalinlik = QFont::Normal)
{
    QFont f(kYazi);
    f.setPixelSize(punto * kDuzenDpi / 72);
    f.setWeight(QFont::Weight(kalinlik));
    return f;
}

} // namespace

BasiliBelge::BasiliBelge(QString baslik, QString govdeHtml)
    : m_baslik(std::move(baslik)), m_govde(std::move(govdeHtml))
{}

void BasiliBelge::setFirma(const QString &ad, const QImage &logo)
{
    m_firmaAdi = ad;
    m_logo = logo;
}

int BasiliBelge::ciz(QPagedPaintDevice &aygit) const
{
    aygit.setPageOrientation(m_yatay ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The layout is made at one resolution whatever the device's (a preview, a printer, a PDF at
    // 300 dpi), and the painter scaled to the device: rounding at another resolution would break
    // the pages elsewhere, and the preview would show other pages than the print.
    QBuffer bos;
    QPdfWriter olcu(&bos);
    olcu.setResolution(kDuzenDpi);
    olcu.setPageLayout(aygit.pageLayout());
    const QRect alan = aygit.pageLayout().paintRectPixels(kDuzenDpi);
    // The bands of the page head and foot.
    const int ust = m_firmaAdi.isEmpty() ? 0 : kDuzenDpi * 2 / 5;
    const int alt = kDuzenDpi / 3;
    const QSizeF sayfa(alan.width(), alan.height() - ust - alt);

    QTextDocument belge;
    belge.documentLayout()->setPaintDevice(&olcu);
    belge.setDefaultFont(QFont(kYazi, 9));
    belge.setDocumentMargin(0);
    belge.setHtml(m_govde);
    belge.setPageSize(sayfa);
    const int toplam = belge.pageCount();

    QPainter p(&aygit);
    const qreal olcek = qreal(aygit.logicalDpiY()) / kDuzenDpi;
    p.scale(olcek, olcek);
    const QFont bantYazisi = yazi(8);
    const QFont firmaYazisi = yazi(10, QFont::Bold);
    for (int i = 0; i < toplam; ++i) {
        if (i > 0)
            aygit.newPage();
        if (ust > 0) {
            const QRectF bant(0, 0, sayfa.width(), ust * 0.8);
            qreal sol = 0;
            if (!m_logo.isNull()) {
                const QImage logo = m_logo.scaled(int(bant.width() / 4), int(bant.height()),
                                                  Qt::KeepAspectRatio, Qt::SmoothTransformation);
                p.drawImage(QPointF(0, (bant.height() - logo.height()) / 2), logo);
                sol = logo.width() + kDuzenDpi / 10.0;
            }
            p.setFont(firmaYazisi);
            p.drawText(bant.adjusted(sol, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_firmaAdi);
            p.setFont(bantYazisi);
            p.drawText(bant, Qt::AlignRight | Qt::AlignVCenter, m_baslik);
            p.drawLine(QPointF(0, bant.bottom()), QPointF(sayfa.width(), bant.bottom()));
        }
        p.save();
        p.translate(0, ust - i * sayfa.height());
        belge.drawContents(&p, QRectF(QPointF(0, i * sayfa.height()), sayfa));
        p.restore();
        p.setFont(bantYazisi);
        p.drawText(QRectF(0, ust + sayfa.height(), sayfa.width(), alt), Qt::AlignRight | Qt::AlignVCenter,
                   u"Sayfa %1 / %2"_s.arg(i + 1).arg(toplam));
    }
    return toplam;
}

void BasiliBelge::pdfYaz(const QString &dosya) const
{
    {
        QPdfWriter pdf(dosya);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(m_baslik);
        pdf.setCreator(u"QIV B2B"_s);
        ciz(pdf);
    }
    // The writer reports no error of its own: a file that is not there was not written.
    if (QFileInfo(dosya).size() <= 0)
        throw QivHata(u"Belge dosyaya yazılamadı: %1"_s.arg(dosya));
}

QString BasiliBelge::html(const QString &metin)
{
    return metin.toHtmlEscaped();
}

QString BasiliBelge::tutar(double deger, int basamak)
{
    return turkce().toString(deger, 'f', basamak);
}

QString BasiliBelge::tarih(const QDate &gun)
{
    return gun.isValid() ? gun.toString(u"dd.MM.yyyy"_s) : QString();
}

QString BasiliBelge::tarih(const QDateTime &an)
{
    return tarih(an.date());
}
