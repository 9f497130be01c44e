#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private Firebird server for one test: its own configuration, security
// database and lock directory, listening on 127.0.0.1 only, stopped when the
// object dies. Needs the package firebird3.0-server.
class FbTestServer
{
public:
    FbTestServer();
    ~FbTestServer();

    bool isRunning() const { return m_process.state() == QProcess::Running && m_port > 0; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    // Prefix of database names reached through the server: "localhost/PORT:".
    QString prefix() const;
    static QString password();

private:
    bool start();
    bool runIsql(const QString &script);
    QProcessEnvironment serverEnvironment() const;

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};
