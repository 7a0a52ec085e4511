#pragma once

#include <QLoggingCategory>

// The session's log: its statements (name and milliseconds) and the names it targets but does not
// find. Off below warnings unless switched on: QT_LOGGING_RULES="qiv.session.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivSession)
