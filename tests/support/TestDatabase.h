#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A database of the test's own, copied from the reference template of the private cluster that
// the "refdb" CTest fixture started. Created in the constructor, dropped in the destructor.
class TestDatabase
{
public:
    // Sablon: a copy of the template (loaded with the current files); Bos: an empty database owned
    // by the owner role, for a test that loads it itself (server/postgresql/load).
    enum class Icerik
    {
        Sablon,
        Bos,
    };

    explicit TestDatabase(Icerik icerik = Icerik::Sablon);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString name() const { return m_name; }
    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    QString socketDir() const { return m_socket; }
    // The cluster's server log (all databases of the cluster write into it).
    QString serverLog() const { return m_log; }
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
    // The same with bound values, giving the first column of the first row; throws on error.
    QVariant adminDeger(const QString &sql, const QVariantMap &degerler = {}) const;

    // Gives a connection of the client's login the identity a login of this user gives it, as
    // the superuser, so that a test's own fixture users need no password: tur 'C' a customer
    // (kod the customer code, on that terminal), 'P' or 'M' a representative or head-office login
    // code (of tb_plasiyer when it has a row there). Returns the session token.
    QString kimlikVer(const QSqlDatabase &baglanti, QChar tur, const QString &kod, int terminal = 1) const;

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
    QString m_log;
    QString m_ca;
    QString m_template;
    QString m_sahip = QStringLiteral("qiv_sahip");
};
