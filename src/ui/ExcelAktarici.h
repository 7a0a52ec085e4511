#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;
class QAbstractItemView;
class QWidget;

// The one spreadsheet export behind every "Excel'e Aktar" of the program. It writes a real Excel
// workbook (.xlsx): a header row with the columns' captions, then every row of the grid's model
// (not only those scrolled into view; the children of a tree after their parent). Numbers stay
// numbers and carry the column's display pattern as their Excel number format (see
// BicimRolleri::Desen); dates are dates; a column's raw values come from BicimRolleri::HamDeger
// when the model gives it, else from its edit data.

// One column of the sheet: the model column, its caption, display pattern and width in pixels
// (0: Excel's default).
struct ExcelKolonu
{
    int kolon = 0;
    QString baslik;
    QString desen;
    int genislik = 0;
};

// The columns of a view as its export writes them: with yalnizGorunenler the shown ones in the
// order the view shows them (with their widths), otherwise every column of the model in model
// order.
QList<ExcelKolonu> ExcelKolonlari(const QAbstractItemView *gorunum, bool yalnizGorunenler);

// Writes the workbook; DosyaHatasi when the file cannot be written.
void ExcelDosyasiYaz(const QAbstractItemModel *model, const QList<ExcelKolonu> &kolonlar,
                     const QString &dosya);

// The file name with the extension "xlsx": ".xls" becomes ".xlsx", any other name gets ".xlsx"
// appended.
QString ExcelDosyaAdi(const QString &dosya);

// The save dialog SaveDialogExcel (shown through ModalGoster, so tests answer it): the chosen
// file with the extension "xlsx", or an empty text when the user cancelled.
QString ExcelDosyasiSor(QWidget *ebeveyn);

// "Excel'e Aktar" of a grid: asks for the file and writes the grid's shown columns, all rows.
// Returns the file written, or an empty text when cancelled. DosyaHatasi when writing fails.
QString SaveToExcel(QAbstractItemView *izgara);

// Writes every column of the view's model to the given file (its extension made "xlsx") and
// returns the file written. The workbook is in the current Excel format: the older .xls format
// cannot be written by the library the program uses.
QString ExportViewToExcel(QAbstractItemView *gorunum, const QString &dosyaAdi);
