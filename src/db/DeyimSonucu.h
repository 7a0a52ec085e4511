#pragma once

#include <QSqlRecord>
#include <QVariant>

// What one statement run by Baglanti::yurut gave back, in the order the server sent it: result sets
// with rows, or counts of changed rows (a SQL Server batch may send several). It stands on the first
// result. QODBC's query and libpq's result each have their own; SonucKumesi reads the rows of both
// the same way.
class DeyimSonucu
{
public:
    virtual ~DeyimSonucu() = default;

    // The current result has rows (a SELECT, a procedure's result set, INSERT … RETURNING).
    virtual bool satirliMi() const = 0;
    // The rows the current result's command changed; -1 when the driver cannot tell.
    virtual int etkilenenSatir() const = 0;
    // Moves on to the next result; false when there is none. Throws the error a later statement
    // of a batch raised.
    virtual bool sonrakiSonuc() = 0;

    // The current result set's columns: names and value types (no values).
    virtual QSqlRecord alanlar() const = 0;
    // Its number of rows when known before reading them, else -1.
    virtual int satirSayisi() const = 0;
    // Writes the next row's values (one per column, in the types of alanlar()) into satir; false
    // when the rows are used up. Throws the error that cut the rows short.
    virtual bool satirOku(QVariant *satir) = 0;
    // satirOku already shares a text that repeats down a column among the rows holding it.
    virtual bool metinleriPaylasir() const { return false; }

protected:
    DeyimSonucu() = default;
    DeyimSonucu(const DeyimSonucu &) = delete;
    DeyimSonucu &operator=(const DeyimSonucu &) = delete;
};
