/*
 * Performs blocking HTTPS GET requests to the configured rate server. The constructor builds one
 * SSL configuration, made of the system defaults, an optional PEM authority file and required peer
 * verification, and every request reuses it. get runs a local event loop until the reply finishes,
 * the overall deadline passes or a program-end request is seen. It then turns each way of failing
 * into an AppError with a message for the user.
 */
#include "rates/NbpClient.h"

#include "core/AppError.h"
#include "core/TerminationSignals.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTimer>

using namespace core;

namespace rates {

NbpClient::NbpClient(const NbpKonfig &konfig, int timeoutMs)
    : m_konfig(konfig), m_timeout(timeoutMs), m_ssl(QSslConfiguration::defaultConfiguration())
{
    m_manager.setProxy(QNetworkProxy::NoProxy);
    // An empty CA key keeps only the default authorities; a file that yields no certificate makes
    // the constructor throw.
    if (!m_konfig.ca.isEmpty()) {
        const QList<QSslCertificate> ca = QSslCertificate::fromPath(m_konfig.ca, QSsl::Pem);
        if (ca.isEmpty())
            throw AppError(QStringLiteral("Nie można odczytać certyfikatu urzędu certyfikacji z pliku %1\r"
                                          "(Dyferon.ini, sekcja [NBP], klucz CA).")
                               .arg(m_konfig.ca));
        m_ssl.addCaCertificates(ca);
    }
    m_ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
}

QString NbpClient::url(const QString &path) const
{
    QString u = QStringLiteral("https://") + m_konfig.serwer;
    if (m_konfig.port != 443)
        u += QLatin1Char(':') + QString::number(m_konfig.port);
    return u + path;
}

QByteArray NbpClient::get(const QString &path)
{
    QNetworkRequest request{QUrl(url(path))};
    request.setSslConfiguration(m_ssl);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Dyferon"));
    // The transfer timeout aborts a stalled transfer, and the deadline below, set to twice the
    // timeout (60 s for 30000), caps the whole request.
    request.setTransferTimeout(m_timeout);
    QNetworkReply *reply = m_manager.get(request);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A request to end the program does not wait for a slow server.
    QTimer koniec;
    bool przerwano = false;
    // This is polled every 100 ms because the loop blocks the caller; abort makes finished fire,
    // which ends the loop.
    QObject::connect(&koniec, &QTimer::timeout, &loop, [&] {
        if (TerminationSignals::requested()) {
            przerwano = true;
            reply->abort();
        }
    });
    koniec.start(100);
    deadline.start(m_timeout * 2);
    // The loop is skipped when the reply has already finished, because its finished signal would
    // not come again.
    if (!reply->isFinished())
        loop.exec();
    deadline.stop();
    koniec.stop();

    // Everything is read before deleteLater hands the reply to the event loop for deletion.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString reason = reply->errorString();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    // A program-end stop is checked first, because its abort also sets OperationCanceledError,
    // which would otherwise be reported as a time-out.
    if (przerwano)
        throw AppError(QStringLiteral("Pobieranie przerwane: program kończy pracę."));
    if (timedOut || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        throw AppError(QStringLiteral("Serwer %1 nie odpowiedział w ciągu %2 s.").arg(m_konfig.serwer).arg(m_timeout / 1000));
    if (error == QNetworkReply::SslHandshakeFailedError)
        throw AppError(QStringLiteral("Nie udało się sprawdzić certyfikatu serwera %1:\r%2").arg(m_konfig.serwer, reason));
    // Status 0 means no HTTP response was had; that case is left to the network-error check below.
    if (status != 0 && (status < 200 || status >= 300))
        throw AppError(QStringLiteral("%1:\rserwer odpowiedział kodem HTTP %2.").arg(url(path)).arg(status));
    if (error != QNetworkReply::NoError)
        throw AppError(QStringLiteral("%1:\r%2").arg(url(path), reason));
    return body;
}

} // namespace rates
