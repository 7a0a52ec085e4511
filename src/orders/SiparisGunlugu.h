#pragma once

#include <QLoggingCategory>

// The orders' log: its statements, by name, with their milliseconds. Off below
// warnings unless switched on: QT_LOGGING_RULES="qiv.orders.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivOrders)
