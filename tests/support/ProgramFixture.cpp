/*
 * Builds a throwaway database and a configuration directory of its own for tests that start the
 * whole program. The constructor writes a Dyferon.ini whose [Baza] section names the database,
 * adds the administrator with AdminPassword, then sets GENER's NEXT_ID to 100. The query helpers
 * pass straight to TempDatabase, which opens a new connection for each call. The two add methods
 * each insert one row in a transaction they commit on a connection of their own.
 */
#include "support/ProgramFixture.h"

#include "core/SHA1Tools.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QFile>

using namespace db;
using namespace core;

const QString ProgramFixture::AdminPassword = QStringLiteral("tajne12");

// The empty server prefix makes the database a local file. m_dir is declared after m_db, so it
// exists by the time the body runs.
ProgramFixture::ProgramFixture(TempDatabase::Schema schema) : m_db(QString(), schema)
{
    m_configDirectory = m_dir.path();
    QFile ini(m_dir.filePath(QStringLiteral("Dyferon.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[Baza]\nPlik=" + m_db.name().toUtf8() + "\n");
    ini.close();
    // Id 1000000 lies far above the NEXT_ID of 100 set next, so ids the program draws from the
    // generator in a test stay clear of it.
    addUser(1000000, QStringLiteral("KIEROWNIKPLUS"), AdminPassword);
    exec(QStringLiteral("UPDATE GENER SET NEXT_ID = 100"));
}

void ProgramFixture::exec(const QString &sql)
{
    m_db.exec(sql);
}

QStringList ProgramFixture::column(const QString &sql)
{
    return m_db.column(sql);
}

QString ProgramFixture::one(const QString &sql)
{
    return m_db.one(sql);
}

void ProgramFixture::addUser(int id, const QString &name, const QString &password)
{
    auto c = m_db.connect();
    db::Transaction t(*c);
    t.start();
    db::Statement s(t, QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (:Id, :Nazwa, :Haslo)"));
    s.setParameter(QStringLiteral("Id"), id);
    s.setParameter(QStringLiteral("Nazwa"), name);
    // The password is stored as its SHA1Digest, the same form init-db writes for its
    // administrator.
    s.setParameter(QStringLiteral("Haslo"), SHA1Digest(password));
    s.execute();
    t.commit();
}

void ProgramFixture::addCompany(int id, const QString &name, const QString &undo)
{
    auto c = m_db.connect();
    db::Transaction t(*c);
    t.start();
    db::Statement s(t, QStringLiteral("INSERT INTO FIRMY (FIRMA_ID, NAZWA, DOST_COFNIJ) VALUES (:Id, :Nazwa, :Undo)"));
    s.setParameter(QStringLiteral("Id"), id);
    s.setParameter(QStringLiteral("Nazwa"), name);
    s.setParameter(QStringLiteral("Undo"), undo);
    s.execute();
    t.commit();
}
