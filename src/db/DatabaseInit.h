#pragma once

#include <QString>
#include <QStringList>

namespace db {

// Makes a new, usable database: the schema, the generator row and the
// administrator, who can then log in and add the other users.
class DatabaseInit
{
public:
    struct Report
    {
        QString database;
        QString administrator;
    };

    static const QString AdministratorName; // "KIEROWNIKPLUS"
    static constexpr int MinPasswordLength = 6;

    // Refuses a database that exists already (a local file is never touched).
    // A database left half-made by a failure is removed again. Raises db::Error
    // or AppError with a message for the user.
    static Report create(const QString &database, const QString &user, const QString &password,
                         const QString &adminPassword, bool forcedWrites = true);

    // Empty when the password is acceptable, else the reason in Polish.
    static QString passwordProblem(const QString &adminPassword);
};

} // namespace db
