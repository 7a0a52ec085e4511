#pragma once

#include <QString>

// The ERP's query object: runs one SQL text on the ERP database. The text is the caller's own
// fixed text; values in it come from typed variables, never from user input.
class ErpSorgu
{
public:
    virtual ~ErpSorgu() = default;

    // Runs the text as a query; its first row becomes current.
    virtual void ac(const QString &sql) = 0;
    virtual bool bos() const = 0;
    // A field of the current row by name, as text; empty when there is no row.
    virtual QString alan(const QString &ad) const = 0;
    // Runs the text as a statement without result; gives the number of rows it changed.
    virtual int calistir(const QString &sql) = 0;
};
