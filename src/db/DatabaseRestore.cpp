/*
 * Restores a backup by streaming the file into the engine's restore service and passing on its
 * verbose output as short progress lines. A database on a server is made directly under its name.
 * A local one is first made in a temporary file beside the target, then given the target's name.
 * Without replace this is done by a hard link, which fails if the name appeared meanwhile. With
 * replace it is done by a rename, made while holding a non-blocking exclusive flock on the old
 * file. Every failure removes the temporary file.
 */
#include "db/DatabaseRestore.h"

#include "core/AppError.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FbStatus.h"
#include "db/ServiceManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <optional>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Firebird;

namespace db {

namespace {

// The exclusive lock of a database file: held while it exists, so that no
// engine can open the file meanwhile.
class FileLock
{
public:
    explicit FileLock(const QString &path)
    {
        // If the file cannot be opened, for example because it does not exist, neither held nor
        // busy is set.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        // LOCK_NB makes the call return at once instead of waiting. A refusal counts as busy, and
        // the descriptor is closed so that held() stays false.
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
            m_busy = true;
        }
    }
    ~FileLock()
    {
        // Closing the descriptor releases the lock.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool held() const { return m_fd >= 0; }
    bool busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

core::AppError inUseError(const QString &path)
{
    return core::AppError(QStringLiteral("Baza danych %1 jest w tej chwili otwarta (program Dyferon, narzędzie albo "
                                         "serwer Firebird).\rOtwartej bazy nie można zastąpić kopią: należy najpierw "
                                         "zakończyć pracę wszystkich użytkowników.")
                              .arg(native(path)));
}

// gbak's verbose output told shortly: the table being restored and its rows.
QString progressLine(const QString &line)
{
    // The expressions are compiled once and shared by all calls. For example, "restoring data for
    // table OPERATOR" becomes "Tabela OPERATOR", "1234 records restored" becomes "  wierszy:
    // 1234", and any other line becomes empty, so it is not shown.
    static const QRegularExpression table(QStringLiteral("restoring data for table (\\S+)"));
    static const QRegularExpression rows(QStringLiteral("(\\d+) records? restored"));
    if (const auto m = table.match(line); m.hasMatch())
        return QStringLiteral("Tabela %1").arg(m.captured(1));
    if (const auto m = rows.match(line); m.hasMatch())
        return QStringLiteral("  wierszy: %1").arg(m.captured(1));
    return QString();
}

void restoreThrough(const QString &backupFile, const QString &database, const QString &pathOnServer,
                    const QString &user, const QString &password, const DatabaseRestore::Progress &progress)
{
    QFile in(backupFile);
    if (!in.open(QIODevice::ReadOnly))
        throw core::AppError(QStringLiteral("Nie można odczytać pliku kopii %1:\r%2").arg(native(backupFile), in.errorString()));

    ServiceManager service(database, user, password);
    const QByteArray path = QFile::encodeName(pathOnServer);
    service.start([&path](IXpbBuilder *spb, ThrowStatusWrapper *status) {
        spb->insertTag(status, isc_action_svc_restore);
        spb->insertString(status, isc_spb_dbname, path.constData());
        // The name "stdin" makes the service read the backup from the data this client sends with
        // its queries.
        spb->insertString(status, isc_spb_bkp_file, "stdin");
        // The restore creates a new database. It does not overwrite one, so any replacing is done
        // afterwards by renaming.
        spb->insertInt(status, isc_spb_options, isc_spb_res_create);
        spb->insertTag(status, isc_spb_verbose);
    });
    // What the service asked for, sent with the next query (empty at the end
    // of the file, which tells the service so).
    std::optional<QByteArray> input;
    // Holds the last eight output lines, which are added to an engine error so the user sees where
    // the restore stopped.
    QStringList last;
    try {
        for (;;) {
            const ServiceManager::Reply reply = service.queryLines(input ? &*input : nullptr, true);
            // Each chunk is sent with exactly one query.
            input.reset();
            for (const QString &line : reply.lines) {
                last.append(line);
                if (last.size() > 8)
                    last.removeFirst();
                const QString shown = progressLine(line);
                if (progress && !shown.isEmpty())
                    progress(shown);
            }
            // A service asking for input is queried again at once, without checking whether it is
            // still running, because it is waiting for that chunk.
            if (reply.stdinWanted > 0) {
                // Reads at most the smaller of what the service asked for and MaxInput.
                input = in.read(qMin(reply.stdinWanted, ServiceManager::MaxInput));
                // An empty read without a device error means end of file. It is sent as empty
                // input, which tells the service that the backup is complete.
                if (input->isEmpty() && in.error() != QFileDevice::NoError)
                    throw core::AppError(QStringLiteral("Nie można odczytać pliku kopii %1:\r%2")
                                             .arg(native(backupFile), in.errorString()));
                continue;
            }
            if (!reply.running)
                break;
        }
    } catch (const Error &e) {
        // The message gets the recent output appended, separated by carriage returns.
        QString text = e.message();
        if (!last.isEmpty())
            text += QStringLiteral("\r\r") + last.join(QLatin1Char('\r'));
        throw Error(text, e.code(), e.sqlState());
    }
}

} // namespace

// False for a file that does not exist. True only when the file opens but another holder refuses
// the exclusive lock.
bool DatabaseRestore::inUse(const QString &path)
{
    const FileLock lock(path);
    return lock.busy();
}

void DatabaseRestore::run(const QString &backupFile, const QString &database, const QString &user,
                          const QString &password, bool replace, const Progress &progress)
{
    if (!QFileInfo(backupFile).isFile())
        throw core::AppError(QStringLiteral("Nie ma pliku kopii zapasowej %1.").arg(native(backupFile)));
    if (database.trimmed().isEmpty())
        throw core::AppError(QStringLiteral("Nie podano nazwy bazy danych."));

    // Wraps an engine error with the database name, keeping its code and SQL state.
    const auto failed = [&database](const Error &e) {
        return Error(QStringLiteral("Nie udało się odtworzyć bazy danych %1 z kopii:\r%2").arg(database, e.message()),
                     e.code(), e.sqlState());
    };

    // A server database cannot be replaced from here, so the only allowed path is restoring under
    // a new name.
    if (Connection::isRemoteName(database)) {
        if (replace)
            throw core::AppError(QStringLiteral("Bazy na serwerze (%1) program nie zastępuje kopią: należy odtworzyć "
                                                "kopię pod nową nazwą, a po zakończeniu pracy wszystkich użytkowników "
                                                "zamienić pliki na serwerze.")
                                     .arg(database));
        try {
            restoreThrough(backupFile, database, ServiceManager::pathOnServer(database), user, password, progress);
        } catch (const Error &e) {
            throw failed(e);
        }
        return;
    }

    const QFileInfo target(database);
    const QString path = target.absoluteFilePath();
    if (target.exists() && !replace)
        throw core::AppError(QStringLiteral("Plik %1 już istnieje. Istniejąca baza nie zostanie nadpisana;\r"
                                            "aby ją zastąpić kopią, należy to wyraźnie zlecić (--replace).")
                                 .arg(native(path)));
    // This is checked before the long restore so that the user learns at once. It is checked again
    // just before the rename.
    if (target.exists() && inUse(path))
        throw inUseError(path);
    // Both paths are compared in absolute form.
    if (QFileInfo(backupFile).absoluteFilePath() == path)
        throw core::AppError(QStringLiteral("Kopii nie można odtworzyć na miejsce jej własnego pliku."));
    if (!QDir().mkpath(target.absolutePath()))
        throw core::AppError(QStringLiteral("Nie można utworzyć katalogu %1.").arg(native(target.absolutePath())));

    // Beside the target, so that the rename at the end stays on one disk.
    const QString temporary = QStringLiteral("%1/.%2.odtwarzanie-%3")
                                  .arg(target.absolutePath(), target.fileName())
                                  .arg(QCoreApplication::applicationPid());
    // Clears a file left by an earlier failed run of a process with the same id. For example,
    // target /data/a.fdb and pid 4242 give /data/.a.fdb.odtwarzanie-4242.
    QFile::remove(temporary);
    // Both engine errors and file errors remove the temporary file before they are rethrown.
    try {
        restoreThrough(backupFile, database, temporary, user, password, progress);
    } catch (const Error &e) {
        QFile::remove(temporary);
        throw failed(e);
    } catch (const core::AppError &) {
        QFile::remove(temporary);
        throw;
    }

    const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(path);
    if (!replace) {
        // A link fails when the name was taken meanwhile.
        if (::link(from.constData(), to.constData()) != 0) {
            const int error = errno;
            QFile::remove(temporary);
            if (error == EEXIST)
                throw core::AppError(QStringLiteral("Plik %1 powstał w czasie odtwarzania; nie zostanie nadpisany.")
                                         .arg(native(path)));
            throw core::AppError(QStringLiteral("Nie można nadać nazwy %1 odtworzonej bazie: %2")
                                     .arg(native(path), QString::fromLocal8Bit(std::strerror(error))));
        }
        // After the link, both names point to the restored file, so removing the temporary name
        // leaves it under the target name alone.
        QFile::remove(temporary);
        return;
    }
    // The lock is held until the function returns, covering the rename. When the target is
    // missing, the lock holds nothing, busy is false, and the rename simply creates the name.
    const FileLock lock(path);
    if (lock.busy()) {
        QFile::remove(temporary);
        throw inUseError(path);
    }
    // The rename swaps in the new file in one step. Connections that were already open keep the
    // old file, but the lock has shown that there are none.
    if (::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        QFile::remove(temporary);
        throw core::AppError(QStringLiteral("Nie można nadać nazwy %1 odtworzonej bazie: %2")
                                 .arg(native(path), QString::fromLocal8Bit(std::strerror(error))));
    }
}

} // namespace db
