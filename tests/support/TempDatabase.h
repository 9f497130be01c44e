#pragma once

#include "db/Connection.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A throwaway database prepared with the program's schema (forced writes off
// for speed), in a temporary directory that disappears with the object. With
// a server given, the database is made through that server instead.
class TempDatabase
{
public:
    enum class Schema {
        Current,  // the program's schema script
        Version1, // the first schema, as databases were made before versions (tests/db/data/schema-v1.sql)
    };

    explicit TempDatabase(const QString &serverPrefix = {}, Schema schema = Schema::Current);
    ~TempDatabase();

    // The name to connect with: a path, or "host/port:path" through a server.
    const QString &name() const { return m_name; }
    const QString &path() const { return m_path; }
    QString directory() const { return m_dir.path(); }

    // A connection of its own, opened on the database.
    std::unique_ptr<db::Connection> connect() const;

    // SqlProbe on a connection of its own.
    QStringList column(const QString &sql) const;
    QStringList rows(const QString &sql) const;
    QString one(const QString &sql) const;
    void exec(const QString &sql) const;

    static const QString User;
    static const QString Password;
    // The script of the first schema version.
    static QString versionOneScript();

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_name;
};
