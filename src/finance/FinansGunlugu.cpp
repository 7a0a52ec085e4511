/*
 * Defines the logging category that the finance statements are declared with.
 */
#include "finance/FinansGunlugu.h"

Q_LOGGING_CATEGORY(qivFinance, "qiv.finance", QtWarningMsg)
