/*
 * Defines the log category the ERP layer shares, with warnings as its threshold.
 */
#include "erp/ErpGunlugu.h"

Q_LOGGING_CATEGORY(qivErp, "qiv.erp", QtWarningMsg)
