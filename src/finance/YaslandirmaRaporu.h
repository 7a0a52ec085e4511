#pragma once

#include "ui/BasiliBelge.h"

#include <optional>
#include <QString>

class Baglanti;
class QWidget;
class TProgramUser;
class TProperties;

// The printed aging report of one customer (ap_GetYaslandirma): the customer block, his open
// invoices with their due dates, days overdue and the running total, and the total debt, the
// total delay in days and the latest acceptable payment date. The condition code is shown to
// representatives only. No document when the customer owes nothing.
std::optional<BasiliBelge> YaslandirmaBelgesi(Baglanti &baglanti, const TProgramUser &kullanici,
                                              const TProperties &ayarlar, const QString &cariKodu);

// "Yaşlandırma Hesapla": the report in the print preview, or "Müşterinin borcu
// bulunmamaktadır." when there is no debt.
void YaslandirmaRaporu(Baglanti &baglanti, const TProgramUser &kullanici, const TProperties &ayarlar,
                       const QString &cariKodu, QWidget *ebeveyn);
