/*
 * Creates a Firebird database file in a temporary directory, applies either the current schema or
 * the version 1 script to it, and drops it again in the destructor. Tests get new connections from
 * connect. The query helpers pass each statement to SqlProbe on such a connection, which closes
 * when the call returns.
 */
#include "support/TempDatabase.h"

#include "db/DbError.h"
#include "db/SchemaScript.h"
#include "support/SqlProbe.h"

#include <QFile>
#include <QTest>

using namespace db;

const QString TempDatabase::User = QStringLiteral("SYSDBA");
const QString TempDatabase::Password = QStringLiteral("test-haslo");

QString TempDatabase::versionOneScript()
{
    // The script path is fixed by the build; an unreadable file ends the whole test run.
    QFile f(QStringLiteral(DYFERON_SCHEMA_V1));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", DYFERON_SCHEMA_V1);
    return QString::fromUtf8(f.readAll());
}

TempDatabase::TempDatabase(const QString &serverPrefix, Schema schema)
{
    if (!m_dir.isValid())
        qFatal("cannot create a temporary directory");
    m_path = m_dir.filePath(QStringLiteral("test.fdb"));
    // With an empty prefix the name is the file path itself. A server prefix is put in front of
    // the same path.
    m_name = serverPrefix + m_path;
    db::Connection connection;
    connection.create(m_name, User, Password, db::Connection::CreateOptions{false, 8192});
    if (schema == Schema::Version1)
        db::SchemaScript::apply(connection, versionOneScript());
    else
        db::SchemaScript::apply(connection);
    // The creating connection is closed, so later connections each start on their own.
    connection.close();
}

TempDatabase::~TempDatabase()
{
    try {
        db::Connection connection;
        connection.open(m_name, User, Password);
        // Dropping removes the database file, and only then does m_dir remove the directory.
        connection.drop();
    } catch (const db::Error &e) {
        // An error is only logged, so the destructor never throws.
        qWarning("cannot drop the test database %s: %s", qPrintable(m_name), e.what());
    }
}

std::unique_ptr<db::Connection> TempDatabase::connect() const
{
    auto connection = std::make_unique<db::Connection>();
    connection->open(m_name, User, Password);
    return connection;
}

QStringList TempDatabase::column(const QString &sql) const
{
    // The connection exists only until the end of the statement, so each helper call uses a new
    // connection.
    return SqlProbe::column(*connect(), sql);
}

QStringList TempDatabase::rows(const QString &sql) const
{
    return SqlProbe::rows(*connect(), sql);
}

QString TempDatabase::one(const QString &sql) const
{
    return SqlProbe::one(*connect(), sql);
}

void TempDatabase::exec(const QString &sql) const
{
    SqlProbe::exec(*connect(), sql);
}
