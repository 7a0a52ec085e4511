#pragma once

#include "erp/ErpSirket.h"

#include <memory>
#include <QString>

// The ERP's kernel: opens companies. One per user action, released at its end.
class ErpKernel
{
public:
    virtual ~ErpKernel() = default;

    // Opens the company: database kind, company (data set) name, the base user and its
    // password, the ERP user and password, the branch. Throws ErpHatasi with the ERP's message
    // (a wrong user or password among them).
    virtual std::unique_ptr<ErpSirket> sirketAc(int vtTuru, const QString &sirket,
                                                const QString &temelKullanici, const QString &temelSifre,
                                                const QString &kullanici, const QString &sifre, int sube) = 0;
    // The library's release.
    virtual void serbestBirak() = 0;
};
