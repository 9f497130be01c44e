#pragma once

#include "support/TempDatabase.h"

#include <QString>
#include <QTemporaryDir>

// A throwaway database with users, and a "Dyferon.ini" naming it in a
// directory of its own, for starting the program's windows in tests.
class ProgramFixture
{
public:
    explicit ProgramFixture(TempDatabase::Schema schema = TempDatabase::Schema::Current);

    const QString &configDirectory() const { return m_configDirectory; }
    TempDatabase &database() { return m_db; }

    void addUser(int id, const QString &name, const QString &password);
    void addCompany(int id, const QString &name, const QString &undo = QStringLiteral("N"));
    // Runs a statement in a connection of the fixture's own.
    void exec(const QString &sql);
    // The first column of the first row, trimmed ("<none>" when no row).
    QString one(const QString &sql);
    QStringList column(const QString &sql);

    static const QString AdminPassword;

private:
    TempDatabase m_db;
    QTemporaryDir m_dir;
    QString m_configDirectory;
};
