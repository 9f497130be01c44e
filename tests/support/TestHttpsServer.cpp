/*
 * Serves canned HTTPS responses on localhost for tests. It listens on a free port chosen by the
 * system, picks up connections whose TLS handshake is complete, and gathers each socket's bytes
 * until a request's headers end. Then it records the path and writes the stored response, a 404,
 * or nothing for a path set to hang. The response table and the request log are shared by all
 * connections.
 */
#include "support/TestHttpsServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

TestHttpsServer::TestHttpsServer(const QString &certificatePem, const QString &keyPem, QObject *parent) : QObject(parent)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(QSslCertificate::fromPath(certificatePem, QSsl::Pem));
    QFile keyFile(keyPem);
    // The key is set only if its file opens; otherwise the configuration carries no private key.
    if (keyFile.open(QIODevice::ReadOnly))
        config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
    // Clients are not asked for a certificate.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(config);
    // A connection is pending only once its handshake is done.
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &TestHttpsServer::accept);
    // Port 0 lets the system choose a free port; tests read it with port().
    m_server.listen(QHostAddress::LocalHost, 0);
}

void TestHttpsServer::serve(const QString &path, const QByteArray &body, int status)
{
    // A later call for the same path replaces the earlier response.
    m_responses.insert(path, Response{status, body, false});
}

void TestHttpsServer::remove(const QString &path)
{
    m_responses.remove(path);
}

void TestHttpsServer::hang(const QString &path)
{
    // The request is still recorded in m_requests; the client simply never gets a reply.
    m_responses.insert(path, Response{200, QByteArray(), true});
}

void TestHttpsServer::accept()
{
    // Every pending socket is taken in one pass, since one signal can stand for several
    // connections.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        // Bytes that arrived before the handlers were connected raise no further readyRead, so
        // they are answered here.
        if (socket->bytesAvailable() > 0)
            answer(socket);
    }
}

void TestHttpsServer::answer(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // The request is handled only once the blank line ending the headers has arrived; any body is
    // ignored.
    if (!buffer.contains("\r\n\r\n"))
        return;
    // The path is the second token of the request line, so "GET /a/b HTTP/1.1" gives "/a/b". A
    // malformed line gives an empty path.
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    // The buffer is emptied, so the next request on the same keep-alive connection starts clean.
    buffer.clear();
    const QString path = QString::fromLatin1(requestLine.value(1));
    m_requests.append(path);
    const auto found = m_responses.constFind(path);
    if (found != m_responses.cend() && found->hang)
        return;
    const Response response = found != m_responses.cend() ? *found : Response{404, QByteArrayLiteral("Not Found"), false};
    // Content-Length matches the body, so a client reusing the connection can find where the
    // response ends. Every status other than 200 gets the text "Error".
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status == 200 ? " OK" : " Error")
        + "\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(response.body.size())
        + "\r\nConnection: keep-alive\r\n\r\n" + response.body;
    socket->write(reply);
}
