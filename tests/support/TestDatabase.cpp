#include "TestDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>
#include <QUuid>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString envFile()
{
    const QString dir = qEnvironmentVariable("QIV_REFDB_DIR");
    if (dir.isEmpty())
        throw std::runtime_error("QIV_REFDB_DIR is not set: run the test through ctest");
    return dir + u"/refdb.env"_s;
}

} // namespace

TestDatabase::TestDatabase()
{
    QFile f(envFile());
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("reference database is not running (no refdb.env)");
    const auto lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const auto key = line.section(u'=', 0, 0);
        const auto value = line.section(u'=', 1);
        if (key == u"QIV_REFDB_HOST")
            m_host = value;
        else if (key == u"QIV_REFDB_PORT")
            m_port = value.toInt();
        else if (key == u"QIV_REFDB_SOCKET")
            m_socket = value;
        else if (key == u"QIV_REFDB_USER")
            m_user = value;
        else if (key == u"QIV_REFDB_PASSWORD")
            m_password = value;
        else if (key == u"QIV_REFDB_TEMPLATE")
            m_template = value;
        else if (key == u"QIV_REFDB_CA")
            m_ca = value;
    }
    if (m_ca.isEmpty())
        throw std::runtime_error("refdb.env names no CA certificate (QIV_REFDB_CA)");
    const QString app = QCoreApplication::applicationName().isEmpty()
                            ? u"test"_s
                            : QCoreApplication::applicationName().toLower().remove(u'-');
    m_name = u"t_%1_%2"_s.arg(app.left(30), QUuid::createUuid().toString(QUuid::Id128).left(8));

    QSqlDatabase admin = adminConnection(u"postgres"_s);
    {
        QSqlQuery q(admin);
        // Identifiers cannot be bound; the name is made above from letters, digits and '_'.
        if (!q.exec(u"CREATE DATABASE \"%1\" TEMPLATE \"%2\" OWNER \"%3\""_s.arg(m_name, m_template, m_user)))
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    admin.close();
}

TestDatabase::~TestDatabase()
{
    {
        QSqlDatabase admin = adminConnection(u"postgres"_s);
        QSqlQuery q(admin);
        q.exec(u"DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)"_s.arg(m_name));
        admin.close();
    }
    const auto names = QSqlDatabase::connectionNames();
    for (const QString &n : names)
        if (n.startsWith(u"qivtest_admin_"_s))
            QSqlDatabase::removeDatabase(n);
}

QSqlDatabase TestDatabase::adminConnection(const QString &database) const
{
    const QString cn = u"qivtest_admin_"_s + database;
    QSqlDatabase db = QSqlDatabase::contains(cn) ? QSqlDatabase::database(cn, false)
                                                 : QSqlDatabase::addDatabase(u"QPSQL"_s, cn);
    db.setHostName(m_socket);
    db.setPort(m_port);
    db.setUserName(u"postgres"_s);
    db.setDatabaseName(database);
    if (!db.isOpen() && !db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    return db;
}

QString TestDatabase::odbcConnectionString() const
{
    // The cluster's folder names hold no quote or brace.
    return u"Driver={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=%5;BoolsAsChar=0;"
           u"SSLMode=verify-full;pqopt={sslrootcert='%6'};"_s.arg(m_host, QString::number(m_port), m_name,
                                                                  m_user, m_password, m_ca);
}

QSqlDatabase TestDatabase::openPsql(const QString &connectionName) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, connectionName);
    db.setHostName(m_host);
    db.setPort(m_port);
    db.setUserName(m_user);
    db.setPassword(m_password);
    db.setDatabaseName(m_name);
    db.setConnectOptions(u"sslmode=verify-full;sslrootcert='%1'"_s.arg(m_ca));
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    return db;
}

QSqlDatabase TestDatabase::openOdbc(const QString &connectionName) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QODBC"_s, connectionName);
    db.setDatabaseName(odbcConnectionString());
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    return db;
}

void TestDatabase::execAdmin(const QString &sql) const
{
    QSqlDatabase admin = adminConnection(m_name);
    QSqlQuery q(admin);
    if (!q.exec(sql))
        QFAIL(qPrintable(q.lastError().text()));
}

int TestDatabase::closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int p = s.serverPort();
    s.close();
    return p;
}

QString TestDatabase::sourceDir()
{
    return qEnvironmentVariable("QIV_SOURCE_DIR");
}
