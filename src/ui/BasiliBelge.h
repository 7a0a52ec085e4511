#pragma once

#include <QImage>
#include <QString>

class QDate;
class QDateTime;
class QPagedPaintDevice;

// A printed document of the program (statement, invoice, aging report, card receipt…): one HTML
// layout, laid out on A4 pages with the distributor's name (and logo) at the head of every page
// and "Sayfa n / m" at its foot. A table's <thead> rows repeat at the top of every page the table
// runs over. The same layout goes to the preview, the printer and a PDF file.
class BasiliBelge
{
public:
    BasiliBelge(QString baslik, QString govdeHtml);

    // The distributor's name and logo at the head of each page; an empty name leaves the head
    // band out.
    void setFirma(const QString &ad, const QImage &logo = {});
    // A list too wide for portrait pages is printed on landscape A4.
    void setYatay(bool yatay) { m_yatay = yatay; }

    const QString &baslik() const { return m_baslik; }
    const QString &govdeHtml() const { return m_govde; }
    bool yatay() const { return m_yatay; }

    // Lays the document out for the device's page and paints every page on it (a printer or a
    // PDF writer set up by the caller); the number of pages.
    int ciz(QPagedPaintDevice &aygit) const;
    // Writes the document as an A4 PDF file; throws QivHata when the file could not be written.
    void pdfYaz(const QString &dosya) const;

    // Texts for the layout: escaped for HTML, amounts "1.234,56", dates "21.12.2026".
    static QString html(const QString &metin);
    static QString tutar(double deger, int basamak = 2);
    static QString tarih(const QDate &gun);
    static QString tarih(const QDateTime &an);

private:
    QString m_baslik;
    QString m_govde;
    QString m_firmaAdi;
    QImage m_logo;
    bool m_yatay = false;
};
