/*
 * Writes a Firebird backup of a database to a local file through the service manager, which
 * streams the backup back chunk by chunk. The output is a QSaveFile, so the named file appears
 * only after all data has arrived and been synced, and every failure cancels it. Helpers suggest a
 * file name, format sizes, and refuse a backup file that is the database itself.
 */
#include "db/DatabaseBackup.h"

#include "core/AppError.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FbStatus.h"
#include "db/ServiceManager.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

using namespace Firebird;

namespace db {

QString DatabaseBackup::suggestedFile(const QString &database, const QDateTime &when, int versionBeforeUpgrade)
{
    const bool remote = Connection::isRemoteName(database);
    // For a server name, only the path on the server gives the base name, and the file goes in the
    // home folder because the server's folder is not local.
    const QFileInfo db(remote ? ServiceManager::pathOnServer(database) : database);
    QString name = db.completeBaseName().isEmpty() ? QStringLiteral("dyferon") : db.completeBaseName();
    if (versionBeforeUpgrade > 0)
        name += QStringLiteral("-wersja%1").arg(versionBeforeUpgrade);
    // E.g. "/data/firma.fdb" with version 5 gives "/data/firma-wersja5-yyyy-MM-dd-HHmm.fbk", with
    // the given time filled in.
    name += when.toString(QStringLiteral("-yyyy-MM-dd-HHmm")) + QStringLiteral(".fbk");
    const QString dir = remote ? QDir::homePath() : db.absolutePath();
    return QDir(dir).filePath(name);
}

QString DatabaseBackup::sizeText(qint64 bytes)
{
    // Below 1 MiB the size is rounded up to whole kB: 1 byte gives 1 kB, 1025 bytes give 2 kB.
    // Above that, one decimal with a comma: 1572864 bytes give "1,5 MB".
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 kB").arg((bytes + 1023) / 1024);
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
        + QStringLiteral(" MB");
}

bool DatabaseBackup::isDatabaseFile(const QString &database, const QString &file)
{
    if (Connection::isRemoteName(database))
        return false;
    const QFileInfo db(database), out(file);
    // When both files exist, canonical paths resolve links and "..". Otherwise the absolute names
    // are compared. A server database never matches.
    if (out.exists() && db.exists())
        return db.canonicalFilePath() == out.canonicalFilePath();
    return db.absoluteFilePath() == out.absoluteFilePath();
}

DatabaseBackup::Result DatabaseBackup::run(const QString &database, const QString &user, const QString &password,
                                           const QString &file, const Progress &progress, const Stop &stop)
{
    if (file.trimmed().isEmpty())
        throw core::AppError(QStringLiteral("Nie podano nazwy pliku kopii zapasowej."));
    if (isDatabaseFile(database, file))
        throw core::AppError(QStringLiteral("Plik kopii zapasowej nie może być plikiem samej bazy danych (%1).")
                                 .arg(QDir::toNativeSeparators(QFileInfo(database).absoluteFilePath())));
    const QFileInfo info(file);
    if (info.isDir())
        throw core::AppError(QStringLiteral("%1 jest katalogiem; należy podać nazwę pliku kopii zapasowej.")
                                 .arg(QDir::toNativeSeparators(info.absoluteFilePath())));

    QSaveFile out(info.absoluteFilePath());
    if (!out.open(QIODevice::WriteOnly))
        throw core::AppError(QStringLiteral("Nie można zapisać pliku %1:\r%2")
                                 .arg(QDir::toNativeSeparators(info.absoluteFilePath()), out.errorString()));

    Result result;
    result.file = info.absoluteFilePath();
    try {
        ServiceManager service(database, user, password);
        const QByteArray path = QFile::encodeName(Connection::isRemoteName(database)
                                                      ? ServiceManager::pathOnServer(database)
                                                      : QFileInfo(database).absoluteFilePath());
        // With "stdout" as the backup file, the service sends the backup through queryData instead
        // of writing a file on the server.
        service.start([&path](IXpbBuilder *spb, ThrowStatusWrapper *status) {
            spb->insertTag(status, isc_action_svc_backup);
            spb->insertString(status, isc_spb_dbname, path.constData());
            spb->insertString(status, isc_spb_bkp_file, "stdout");
        });
        // Each chunk is written and the running total reported; the loop ends when the service
        // stops running, and the stop request is checked only while it still runs.
        for (;;) {
            const ServiceManager::Reply reply = service.queryData();
            if (!reply.data.isEmpty()) {
                if (out.write(reply.data) != reply.data.size())
                    throw core::AppError(QStringLiteral("Nie można zapisać pliku %1:\r%2")
                                             .arg(QDir::toNativeSeparators(result.file), out.errorString()));
                result.bytes += reply.data.size();
                if (progress)
                    progress(result.bytes);
            }
            if (!reply.running)
                break;
            if (stop && stop())
                throw core::AppError(QStringLiteral("Kopia zapasowa przerwana."));
        }
    } catch (const Error &e) {
        // Service errors are rewrapped with the database name but keep their code and SQL state;
        // in both cases the partial file is discarded.
        out.cancelWriting();
        throw Error(QStringLiteral("Nie udało się wykonać kopii zapasowej bazy %1:\r%2").arg(database, e.message()),
                    e.code(), e.sqlState());
    } catch (const core::AppError &) {
        out.cancelWriting();
        throw;
    }
    // A backup that delivered no bytes counts as a failure, even without an error from the
    // service.
    if (result.bytes == 0) {
        out.cancelWriting();
        throw core::AppError(QStringLiteral("Usługa kopii zapasowej nie przekazała żadnych danych."));
    }
    // On the disk before the name says the copy is complete.
    if (!out.flush() || ::fsync(out.handle()) != 0 || !out.commit())
        throw core::AppError(QStringLiteral("Nie można zapisać pliku %1:\r%2")
                                 .arg(QDir::toNativeSeparators(result.file), out.errorString()));
    return result;
}

} // namespace db
