#pragma once

#include <QLoggingCategory>

// The catalogue's log: its statements, by name, with their milliseconds. Off below
// warnings unless switched on: QT_LOGGING_RULES="qiv.catalogue.debug=true".
Q_DECLARE_LOGGING_CATEGORY(qivCatalogue)
