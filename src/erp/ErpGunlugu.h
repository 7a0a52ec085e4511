#pragma once

#include <QLoggingCategory>

// The ERP layer's log: its statements, by name, with their milliseconds. Off below
// warnings unless switched on: QT_LOGGING_RULES="qiv.erp.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivErp)
