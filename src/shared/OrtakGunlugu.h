#pragma once

#include <QLoggingCategory>

// The shared windows' and grids' log: its statements, by name, with their milliseconds. Off below
// warnings unless switched on: QT_LOGGING_RULES="qiv.shared.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivShared)
