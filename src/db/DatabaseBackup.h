#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace db {

// A backup of a database by the engine's own backup service (gbak's format),
// streamed into a file on this computer. The service reads the database in
// one snapshot transaction, so a backup taken while others work is
// consistent. The file is written under a temporary name beside the chosen
// one and renamed only when the backup is complete: a backup that fails or
// is stopped leaves no file of that name (an older file of the name stays
// as it was), and the database is only read.
class DatabaseBackup
{
public:
    // Bytes written so far.
    using Progress = std::function<void(qint64 bytes)>;
    // Asked about once a second: true stops the backup.
    using Stop = std::function<bool()>;

    struct Result
    {
        QString file;  // the absolute name of the backup file
        qint64 bytes = 0;
    };

    // Raises AppError (db::Error for the engine's failures) with a message
    // for the user; "Kopia zapasowa przerwana." when stopped.
    static Result run(const QString &database, const QString &user, const QString &password, const QString &file,
                      const Progress &progress = {}, const Stop &stop = {});

    // A name for a backup taken at `when`: beside a local database, in the
    // home directory for one on a server, e.g. "dyferon-2025-03-14-1730.fbk";
    // a backup before an upgrade carries the version it keeps
    // ("dyferon-wersja1-2025-03-14-1730.fbk").
    static QString suggestedFile(const QString &database, const QDateTime &when, int versionBeforeUpgrade = 0);

    // A size for the user: megabytes with one decimal, "12,4 MB"; below a
    // megabyte whole kilobytes, "40 kB".
    static QString sizeText(qint64 bytes);

    // Whether the file names the database itself (the one file a backup
    // must never replace).
    static bool isDatabaseFile(const QString &database, const QString &file);
};

} // namespace db
