/*
 * Defines the category once, so each includer of the header shares it.
 */
#include "orders/SiparisGunlugu.h"

Q_LOGGING_CATEGORY(qivOrders, "qiv.orders", QtWarningMsg)
