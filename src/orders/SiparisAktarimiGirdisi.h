#pragma once

#include <QDate>
#include <QString>

// The transfer fields of the order detail window, handed to the transfer.
struct SiparisAktarimiGirdisi
{
    int siparisNo = 0;
    // "Sipariş No": the ERP document number, empty or exactly 15 characters. The transfer writes
    // into it the number it took from the series, and after a failure the number the ERP
    // document had, so that a repeated transfer uses the same number.
    QString erpSiparisNo;
    QDate belgeTarihi; // "Tarih"
    QString seri;      // the one-letter series
    bool basim = false;
    QString secilenPlasiyer; // the representative list (shown with IsPlasiyerChange)
    QString cevap;           // "Cevap"
    // Set once the confirmation has been asked: from then on the window closes at the end,
    // also when the transfer throws.
    bool pencereyiKapat = false;
};
