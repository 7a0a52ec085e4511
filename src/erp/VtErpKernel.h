#pragma once

#include "erp/ErpKernel.h"

#include <QString>

class Baglanti;

// The ERP kernel over the ERP tables of a database reached through one connection (in the
// reference setup the company database, which holds them). Documents are written in one
// transaction on that connection; the company's own transactions stay on their connection.
class VtErpKernel : public ErpKernel
{
public:
    // basimDosyasi: when not empty the print object writes a PDF file there instead of asking
    // for a printer.
    explicit VtErpKernel(Baglanti &erp, QString basimDosyasi = {});

    std::unique_ptr<ErpSirket> sirketAc(int vtTuru, const QString &sirket, const QString &temelKullanici,
                                        const QString &temelSifre, const QString &kullanici,
                                        const QString &sifre, int sube) override;
    void serbestBirak() override;

private:
    Baglanti &m_erp;
    QString m_basimDosyasi;
    bool m_serbest = false;
};
