#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSslServer>
#include <QStringList>

// A small HTTPS server on 127.0.0.1 for tests and benchmarks: serves the
// bodies it was given by path (404 for others), or never answers a path told
// to hang. It runs on the event loop of the thread that made it.
class TestHttpsServer : public QObject
{
    Q_OBJECT

public:
    TestHttpsServer(const QString &certificatePem, const QString &keyPem, QObject *parent = nullptr);

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }

    void serve(const QString &path, const QByteArray &body, int status = 200);
    void remove(const QString &path);
    void hang(const QString &path);

    // The paths requested, in order.
    const QStringList &requests() const { return m_requests; }
    int count(const QString &path) const { return static_cast<int>(m_requests.count(path)); }
    void clearRequests() { m_requests.clear(); }

private:
    struct Response
    {
        int status = 200;
        QByteArray body;
        bool hang = false;
    };

    void accept();
    void answer(QTcpSocket *socket);

    QHash<QString, Response> m_responses;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QStringList m_requests;
    // Last: its sockets go first, while what they report to still exists.
    QSslServer m_server;
};
