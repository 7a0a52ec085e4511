#pragma once

#include <QLoggingCategory>

// The finance area's log: its statements, by name, with their milliseconds. Off below
// warnings unless switched on: QT_LOGGING_RULES="qiv.finance.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivFinance)
