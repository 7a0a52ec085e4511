#pragma once

#include <array>
#include <QDateTime>
#include <QString>

// The header of an ERP document. The callers fill the fields; the document takes them when it
// is saved and writes the number it was saved under back into belgeNo.
struct ErpBaslik
{
    QString belgeNo; // at most 15 characters; empty: the ERP gives one when saving
    QString cariKodu;
    QDateTime tarih;
    std::array<QDateTime, 5> ekTarih; // further dates 1 to 5
    bool kdvDahil = false;            // prices include VAT
    QString plasiyerKodu;
    QString aciklama;
    std::array<QString, 14> ekAciklama; // extra notes 1 to 14 (ACIK1 … ACIK14)
    double nakliyeTutar = 0;            // freight amount
    QString projeKodu;
    QString firmaBayrak; // the per-company flag
    QString kosulKodu;   // set by the first condition-pricing step

    // Extra note n, counted from 1 as the ERP does.
    QString &ack(int n) { return ekAciklama.at(static_cast<size_t>(n - 1)); }
    const QString &ack(int n) const { return ekAciklama.at(static_cast<size_t>(n - 1)); }
};
