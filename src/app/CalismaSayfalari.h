#pragma once

#include "shared/ICalismaSayfasi.h"

#include <memory>
#include <vector>

// The pages of the program's work area, in their order: the search page first (the work area's
// home page), then the basket, the orders, head office's approval monitor, the stock reports with
// the web catalogues, and the messages. Pages added later (finance, payments, analyses) join this
// list.
std::vector<std::unique_ptr<ICalismaSayfasi>> CalismaSayfalari();
