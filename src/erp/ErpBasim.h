#pragma once

#include "erp/ErpBelgeTuru.h"

#include <QString>

// The ERP's print object: prints a saved document given its kind, number and customer.
class ErpBasim
{
public:
    virtual ~ErpBasim() = default;

    virtual void yazdir(ErpBelgeTuru tur, const QString &belgeNo, const QString &cariKodu) = 0;
};
