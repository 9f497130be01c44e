/*
 * Runs a throwaway Firebird server for tests in a QTemporaryDir. start copies or links the intl,
 * message and plugin files from the Firebird root. It then writes firebird.conf with a free port,
 * the loopback bind address and a security database in that directory, creates that database and
 * SYSDBA through isql, launches the server and waits until the port accepts connections.
 * serverEnvironment points FIREBIRD and FIREBIRD_LOCK at the directory, and isql and the server
 * both use it. The constructor calls start and stops a launched process if start failed. The
 * destructor terminates the server and kills it if it lingers.
 */
#include "support/FbTestServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#ifndef DYFERON_FIREBIRD_ROOT
// Default root when the build does not set one; it is only the source of the files copied or
// linked into the server's directory.
#define DYFERON_FIREBIRD_ROOT "/usr/lib/x86_64-linux-gnu/firebird/3.0"
#endif

namespace {

// Listening on port 0 lets the system choose a free port. The probe closes it when it goes out of
// scope, and 0 reports failure.
int freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

FbTestServer::FbTestServer()
{
    // Start can fail after the process is running, for example when it never listens, so that
    // process is stopped here.
    if (!start() && m_process.state() == QProcess::Running) {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
}

FbTestServer::~FbTestServer()
{
    if (m_process.state() == QProcess::Running) {
        // A throwaway server: when it is slow to shut down it is killed.
        m_process.terminate();
        // Two seconds to shut down cleanly, then a kill.
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

QString FbTestServer::password()
{
    return QStringLiteral("test-haslo");
}

QString FbTestServer::prefix() const
{
    // For port 3051 this gives "localhost/3051:".
    return QStringLiteral("localhost/%1:").arg(m_port);
}

QProcessEnvironment FbTestServer::serverEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The same environment for isql and the server, so both read the firebird.conf written into
    // this directory.
    env.insert(QStringLiteral("FIREBIRD"), m_dir.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), m_dir.filePath(QStringLiteral("lock")));
    return env;
}

bool FbTestServer::runIsql(const QString &script)
{
    QProcess isql;
    isql.setProcessEnvironment(serverEnvironment());
    // The script is fed on standard input, as SYSDBA, in quiet mode.
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    if (!isql.waitForStarted(10000)) {
        m_error = QStringLiteral("isql-fb cannot be started (package firebird3.0-utils)");
        return false;
    }
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    isql.waitForFinished(30000);
    const QByteArray out = isql.readAllStandardOutput() + isql.readAllStandardError();
    // Both a nonzero exit code and "Statement failed" in the combined output count as failure,
    // with that output kept as the error.
    if (isql.exitCode() != 0 || out.contains("Statement failed")) {
        m_error = QString::fromLocal8Bit(out);
        return false;
    }
    return true;
}

bool FbTestServer::start()
{
    const QString root = QStringLiteral(DYFERON_FIREBIRD_ROOT);
    if (!QFile::exists(QStringLiteral("/usr/sbin/firebird"))) {
        m_error = QStringLiteral("/usr/sbin/firebird is missing (package firebird3.0-server)");
        return false;
    }
    const QDir dir(m_dir.path());
    dir.mkpath(QStringLiteral("intl"));
    dir.mkpath(QStringLiteral("lock"));
    QFile::copy(root + QStringLiteral("/intl/libfbintl.so"), dir.filePath(QStringLiteral("intl/libfbintl.so")));
    QFile::copy(root + QStringLiteral("/intl/fbintl.conf"), dir.filePath(QStringLiteral("intl/fbintl.conf")));
    QFile::link(root + QStringLiteral("/firebird.msg"), dir.filePath(QStringLiteral("firebird.msg")));
    QFile::link(root + QStringLiteral("/plugins.conf"), dir.filePath(QStringLiteral("plugins.conf")));

    // The port is chosen before firebird.conf is written, because the file names it.
    m_port = freePort();
    const QString security = dir.filePath(QStringLiteral("security3.fdb"));
    QFile conf(dir.filePath(QStringLiteral("firebird.conf")));
    // A port of 0 from freePort fails here along with an unwritable config file.
    if (m_port == 0 || !conf.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot prepare the server's directory");
        return false;
    }
    conf.write(QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n"
                              "ServerMode = Super\n")
                   .arg(m_port)
                   .arg(security)
                   .toUtf8());
    conf.close();

    // Creates the security database at the path firebird.conf names and gives SYSDBA the fixed
    // password, before the server is started.
    if (!runIsql(QStringLiteral("create database '%1';\ncreate user SYSDBA password '%2' using plugin Srp;\ncommit;\n")
                     .arg(security, password())))
        return false;

    m_process.setProcessEnvironment(serverEnvironment());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/sbin/firebird"), {});
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("the server does not start");
        return false;
    }
    // Up to 100 attempts of a 200 ms connect plus a 50 ms pause, at most about 25 seconds. The
    // loop ends early once the process has exited.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
        if (probe.waitForConnected(200))
            return true;
        if (m_process.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    m_error = QStringLiteral("the server does not listen on port %1").arg(m_port);
    return false;
}
