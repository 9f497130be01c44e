#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace Firebird {
class IService;
class IXpbBuilder;
class ThrowStatusWrapper;
} // namespace Firebird

namespace db {

// The services manager of the engine that serves a database: the embedded
// engine of this process for a plain path, the server for "host:path" or
// "host/port:path". Backup and restore run in it and stream the backup
// through this connection (the service's standard output and input), so the
// backup file is always on this computer. Private to the database layer.
class ServiceManager
{
public:
    // What one query brought back.
    struct Reply
    {
        QByteArray data;        // the service's output as bytes (backup to stdout)
        QStringList lines;      // its output as text lines (verbose restore)
        unsigned stdinWanted = 0; // bytes of input the service waits for
        bool running = false;   // false once the service has finished
    };

    ServiceManager(const QString &database, const QString &user, const QString &password);
    ~ServiceManager();
    ServiceManager(const ServiceManager &) = delete;
    ServiceManager &operator=(const ServiceManager &) = delete;

    // "service_mgr" on the database's server; the database's name as the
    // server knows it.
    static QString serviceName(const QString &database);
    static QString pathOnServer(const QString &database);

    // Starts an action; `fill` adds its items to the SPB_START block.
    using Filler = std::function<void(Firebird::IXpbBuilder *, Firebird::ThrowStatusWrapper *)>;
    void start(const Filler &fill);

    // Output as bytes (to the end of the stream) or as lines; `input`, when
    // given, goes to the service's standard input (what it asked for
    // before; empty at the end of the input). Waits at most about a second.
    // A failure of the action raises db::Error.
    Reply queryData();
    Reply queryLines(const QByteArray *input, bool acceptInput);

    // Largest piece of input one query may carry.
    static constexpr unsigned MaxInput = 32000;

private:
    Reply query(const QByteArray *input, const QByteArray &items);

    Firebird::IService *m_service = nullptr;
    QString m_database;
};

} // namespace db
