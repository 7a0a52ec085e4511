#pragma once

// The kinds of ERP documents the program writes, by the ERP's own numbers.
enum class ErpBelgeTuru
{
    SatisIrsaliyesi = 2, // sales waybill
    MusteriSiparisi = 7, // customer order
};
