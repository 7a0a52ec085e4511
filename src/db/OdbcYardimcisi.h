#pragma once

#include <QString>

class QSqlQuery;

// Direct calls on the ODBC statement handle of a prepared QODBC query, for what Qt does not
// expose. Both do nothing (or return empty) for a query of another driver or without a handle.

// Sets the statement time-out (SQL_ATTR_QUERY_TIMEOUT) in seconds; true when the driver took it.
bool odbcZamanAsimiAyarla(const QSqlQuery &sorgu, int saniye);

// The SQLSTATE of the first diagnostic record left on the statement by its last call.
QString odbcSqlDurumu(const QSqlQuery &sorgu);

// The statement handle of a prepared QODBC query, for odbcIptal; nullptr otherwise.
void *odbcDeyimi(const QSqlQuery &sorgu);
// SQLCancel on a statement that another thread is running; true when the driver took the request.
bool odbcIptal(void *deyim);
