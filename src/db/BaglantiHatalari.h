#pragma once

#include <QString>

// Recognising errors that mean a lost or broken database connection.

// The texts with which the SQL Server client libraries reported a broken connection (exact,
// case-sensitive substrings).
bool eskiBaglantiMetniVar(const QString &metin);

// What the drivers in use say when the connection is gone: SQLSTATE class 08 and the PostgreSQL
// server shutdown/termination states 57P01, 57P02, 57P03, 57P05; the native codes of psqlODBC (35)
// and FreeTDS (20004, 20006, 20009, 20047); and the drivers' texts for a lost connection.
bool surucuBaglantiKaybi(const QString &sqlDurumu, const QString &yerelKod, const QString &metin);

// What the drivers say when a TLS connection to the server could not be trusted: the certificate
// chain or the server's name did not verify, the CA file is missing or unreadable, or the server
// offers no TLS while it is required (libpq, also under psqlODBC; Microsoft's ODBC driver).
bool sertifikaDogrulanamadi(const QString &metin);
