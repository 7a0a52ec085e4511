#pragma once

#include <QLoggingCategory>

// The database layer's log: its own statements and those without a subsystem (name and
// milliseconds). Off below warnings unless switched on: QT_LOGGING_RULES="qiv.db.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivDb)
