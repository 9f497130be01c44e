#pragma once

#include "rates/NbpKonfig.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QString>

namespace rates {

// Fetches files from the central bank's rate-table server over HTTPS, with
// the server's certificate verified and a time-out on every request. A new
// client for every run: after a failed handshake a manager keeps failing.
class NbpClient
{
public:
    explicit NbpClient(const NbpKonfig &konfig, int timeoutMs = 30000);

    QString url(const QString &path) const;
    // The body of the file; AppError with the reason when it cannot be had.
    QByteArray get(const QString &path);

private:
    NbpKonfig m_konfig;
    int m_timeout;
    QNetworkAccessManager m_manager;
    QSslConfiguration m_ssl;
};

} // namespace rates
