#pragma once

#include "db/VeriTuru.h"

#include <QList>
#include <QString>
#include <QStringList>

// What differs between the two servers the client speaks to: SQL Server (production) and
// PostgreSQL (the reference database, demo and tests). Everything else is written once in the
// portable subset of SQL.
class SqlDialect
{
public:
    enum class Kind
    {
        SqlServer,
        PostgreSql,
    };

    // One parameter of a stored-procedure object, in call order. The name carries its '@'.
    struct ProcedureParameter
    {
        QString name;
        VeriTuru type = VeriTuru::Metin;
        bool output = false;
        int size = 0; // text outputs: 0 means no size limit
    };

    explicit SqlDialect(Kind kind = Kind::SqlServer) : m_kind(kind) {}
    Kind kind() const { return m_kind; }

    // The statement text as this server runs it. A procedure call of the form
    // "EXEC ap_X :A,:B" (also "exec", or the bare "ap_X :A,:B") becomes "EXEC ap_X :A,:B" on
    // SQL Server and "SELECT * FROM ap_X(:A,:B)" on PostgreSQL; its arguments must be
    // place-holders and its name a plain (optionally schema-qualified) identifier, otherwise
    // VeritabaniHatasi is thrown. Any other text is returned unchanged.
    QString translate(const QString &text) const;

    // The statement of a stored-procedure object. Inputs are bound as ":NAME" (the name without
    // '@'). SQL Server: "EXEC ap_X :A,:B", and with outputs a batch that declares them, passes them
    // as OUTPUT and selects them as the last result set, columns named without '@' (read after
    // the procedure's own result set). PostgreSQL: "SELECT * FROM ap_X(:A,:B)"; the function
    // returns the outputs as result columns named after them.
    QString procedureCall(const QString &name, const QList<ProcedureParameter> &parameters) const;

    // The lines added to the customer list statement by its "Online" filter: the customers that
    // have a client connected to the database named by the place-holder :DBFILTER now.
    QStringList onlineCustomerFilter() const;

    // True for a plain identifier, optionally qualified with one schema ("dbo.ap_X").
    static bool isValidProcedureName(const QString &name);

    // The names of the ":NAME" place-holders in the text, in order of appearance, each once.
    // The rules are those of Qt's named binding: ASCII letters, digits and '_'; nothing inside
    // quotes ('…', "…", `…`, and […] on SQL Server); "::" is a cast, not a place-holder.
    QStringList placeholders(const QString &text) const;
    // The text with every place-holder written "$k" for libpq, k being the place of its name in
    // placeholders(text) counted from 1: the same name twice is the same "$k".
    QString numberedPlaceholders(const QString &text) const;

private:
    Kind m_kind;
};
