#pragma once

#include <QSqlDatabase>
#include <QString>

// A database of the test's own, copied from the reference template of the private cluster that
// the "refdb" CTest fixture started. Created in the constructor, dropped in the destructor.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString name() const { return m_name; }
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    QString socketDir() const { return m_socket; }
    // The cluster's test CA certificate: TCP connections verify the server with it.
    QString caFile() const { return m_ca; }

    // The connection string for Qt's ODBC driver over the PostgreSQL ODBC driver, verifying the
    // server's certificate.
    QString odbcConnectionString() const;

    // Opens a connection of the client's role over TLS with the certificate verified: over QPSQL,
    // or over QODBC.
    QSqlDatabase openPsql(const QString &connectionName) const;
    QSqlDatabase openOdbc(const QString &connectionName) const;

    // Runs one statement as the cluster's superuser in this database (for example
    // pg_terminate_backend); fails the test on error.
    void execAdmin(const QString &sql) const;

    // A TCP port on loopback on which nothing listens.
    static int closedPort();

    // The repository's top folder.
    static QString sourceDir();

private:
    QSqlDatabase adminConnection(const QString &database) const;

    QString m_name;
    QString m_host;
    int m_port = 0;
    QString m_user;
    QString m_password;
    QString m_socket;
    QString m_ca;
    QString m_template;
};
