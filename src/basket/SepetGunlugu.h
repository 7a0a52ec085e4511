#pragma once

#include <QLoggingCategory>

// The basket's log: its statements, by name, with their milliseconds. Off below
// warnings unless switched on: QT_LOGGING_RULES="qiv.basket.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivBasket)
