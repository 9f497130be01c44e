/*
 * Makes a new database and its first user. The inputs are checked before anything is created, and
 * a local file that already exists is refused. The engine then creates the database and the schema
 * script is applied. The administrator row is inserted in its own committed transaction. Once the
 * database exists, any AppError that follows drops it again before the error is passed on, so a
 * failure leaves no half-made database behind.
 */
#include "db/DatabaseInit.h"

#include "core/SHA1Tools.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/IdGenerator.h"
#include "db/SchemaScript.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFileInfo>

using namespace core;

namespace db {

const QString DatabaseInit::AdministratorName = QStringLiteral("KIEROWNIKPLUS");

QString DatabaseInit::passwordProblem(const QString &adminPassword)
{
    // Spaces at either end do not count toward the length: " abc12 " trims to 5 characters and is
    // refused when the minimum is 6.
    if (adminPassword.trimmed().size() < MinPasswordLength)
        return QStringLiteral("Hasło administratora musi mieć przynajmniej %1 znaków.").arg(MinPasswordLength);
    return QString();
}

DatabaseInit::Report DatabaseInit::create(const QString &database, const QString &user, const QString &password,
                                          const QString &adminPassword, bool forcedWrites)
{
    if (database.trimmed().isEmpty())
        throw AppError(QStringLiteral("Nie podano nazwy bazy danych."));
    const QString problem = passwordProblem(adminPassword);
    if (!problem.isEmpty())
        throw AppError(problem);
    // A name on a server is not checked here; the server itself refuses to create a database that
    // already exists.
    if (!Connection::isRemoteName(database)) {
        const QFileInfo file(database);
        if (file.exists())
            throw AppError(QStringLiteral("Baza danych %1 już istnieje.\rIstniejąca baza nie zostanie nadpisana.")
                               .arg(file.absoluteFilePath()));
        // Creates any missing parent directories so that the engine can create the file.
        QDir().mkpath(file.absolutePath());
    }

    Connection connection;
    try {
        // Each database page is 8192 bytes. forcedWrites is passed through from the caller.
        connection.create(database, user, password, Connection::CreateOptions{forcedWrites, 8192});
    } catch (const Error &e) {
        // The error is wrapped with the database name, but the engine's code and SQL state are
        // kept so callers can still tell one failure from another.
        throw Error(QStringLiteral("Nie udało się utworzyć bazy danych %1:\r%2").arg(database, e.message()), e.code(),
                    e.sqlState());
    }

    try {
        SchemaScript::apply(connection);
        IdGenerator ids(connection);
        // The id is taken before the insert's transaction starts.
        const int adminId = ids.next();
        Transaction t(connection);
        t.start();
        Statement insert(t, QStringLiteral("INSERT INTO OPERATOR (OPER_ID, NAZWA, HASLO) VALUES (:Id, :Nazwa, :Haslo)"));
        insert.setParameter(QStringLiteral("Id"), adminId);
        insert.setParameter(QStringLiteral("Nazwa"), AdministratorName);
        // The digest is taken of the trimmed password, the same text that passwordProblem
        // measured.
        insert.setParameter(QStringLiteral("Haslo"), SHA1Digest(adminPassword.trimmed()));
        insert.execute();
        t.commit();

        connection.close();
        return Report{database, AdministratorName};
    } catch (const AppError &) {
        // A failure to drop is swallowed so that the original error is the one rethrown.
        try {
            connection.drop();
        } catch (const Error &) {
        }
        throw;
    }
}

} // namespace db
