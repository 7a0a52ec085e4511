#pragma once

#include <QLoggingCategory>

// The error handler's and the error report's log: the kind of each error handled and the
// report mail's milliseconds, never a message text or an address. Off below warnings unless
// switched on: QT_LOGGING_RULES="qiv.support.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivSupport)
