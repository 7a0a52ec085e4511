#pragma once

#include "erp/ErpBasim.h"

#include <QString>

class Baglanti;

// The print object of the reference ERP: the saved document (number, customer, date, lines,
// totals) laid out as an HTML page and printed, to a PDF file when one is given, otherwise to
// the printer the user chooses in the printer dialog.
class VtErpBasim : public ErpBasim
{
public:
    VtErpBasim(Baglanti &erp, QString pdfDosyasi = {});

    void yazdir(ErpBelgeTuru tur, const QString &belgeNo, const QString &cariKodu) override;

    // The page of a saved document as HTML; throws ErpHatasi when there is no such document.
    QString html(ErpBelgeTuru tur, const QString &belgeNo, const QString &cariKodu) const;

private:
    Baglanti &m_erp;
    QString m_pdfDosyasi;
};
