#pragma once

#include <QLoggingCategory>

// The messages' log: its statements, by name, with their milliseconds. Off below
// warnings unless switched on: QT_LOGGING_RULES="qiv.messages.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivMessages)
