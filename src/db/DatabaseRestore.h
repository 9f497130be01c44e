#pragma once

#include <QString>
#include <functional>

namespace db {

// A database made again from a backup file of this computer by the engine's
// own restore service, the file streamed to the service.
//
// A local database is restored under a temporary name beside the target and
// renamed at the end, so the target never holds a half-made database. An
// existing file is replaced only when asked, and never while a process of
// this computer has it open: the engine holds a shared lock on every open
// database file, and the replacement takes the file's exclusive lock (which
// also keeps new connections out while the new file takes its name).
// Through a server the database is made directly under its name; the server
// refuses an existing one, and replacing is left to the server's keeper.
class DatabaseRestore
{
public:
    // Progress lines for the user (the tables as they are restored).
    using Progress = std::function<void(const QString &line)>;

    // Raises AppError (db::Error for the engine's failures) with a message
    // for the user; nothing of the target is changed then.
    static void run(const QString &backupFile, const QString &database, const QString &user, const QString &password,
                    bool replace, const Progress &progress = {});

    // Whether a process of this computer has the database file open.
    static bool inUse(const QString &path);
};

} // namespace db
