#pragma once

#include "erp/ErpBasim.h"
#include "erp/ErpBelge.h"
#include "erp/ErpSorgu.h"

#include <memory>

// A company opened in the ERP for one branch; the document, query and print services work on it.
class ErpSirket
{
public:
    virtual ~ErpSirket() = default;

    virtual int subeKodu() const = 0;
    virtual std::unique_ptr<ErpBelge> yeniBelge(ErpBelgeTuru tur) = 0;
    virtual std::unique_ptr<ErpSorgu> yeniSorgu() = 0;
    virtual std::unique_ptr<ErpBasim> yeniBasim() = 0;
};
