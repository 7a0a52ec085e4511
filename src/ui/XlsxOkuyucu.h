#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Reads the cells of the first worksheet of an Excel workbook (.xlsx): the archive is opened
// with libzip and its XML parts read with QXmlStreamReader. The first sheet is the first one of
// the workbook's sheet list (which need not be the part named sheet1.xml). Cell values are
// QString (shared, inline and formula strings; error values such as "#N/A"; dates stored as text),
// double (numbers) or bool; an empty or absent cell is an invalid QVariant. Formatting, dates
// stored as numbers and formulas themselves are not interpreted: a number stays a number.
// Any failure (no file, not a ZIP archive, no worksheet, broken XML) throws DosyaHatasi with
// "Dosya okunamadı: <file> (<reason>)".
class XlsxOkuyucu
{
public:
    // One row of the sheet that has at least one cell; satirNo is the sheet's own row number
    // (1 = the first row), hucreler[0] column A, [1] column B and so on.
    struct Satir
    {
        int satirNo = 0;
        QList<QVariant> hucreler;

        QVariant hucre(int kolon) const { return hucreler.value(kolon); }
    };

    // Opens the workbook and reads its first sheet.
    explicit XlsxOkuyucu(const QString &yol);

    const QList<Satir> &satirlar() const { return m_satirlar; }

    // The column index of a cell reference's letters: "A1" 0, "B7" 1, "AA3" 26; -1 when none.
    static int kolonNo(QStringView hucreAdi);

private:
    QList<Satir> m_satirlar;
};
