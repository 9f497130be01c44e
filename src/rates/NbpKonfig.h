#pragma once

#include <QString>

namespace rates {

// Where the central bank's rate tables come from: section [NBP] of
// "Dyferon.ini" — Serwer (host, static.nbp.pl when left out), Port (443) and
// CA (a PEM file with an extra certificate authority to trust, for a company
// mirror or tests).
struct NbpKonfig
{
    QString serwer = QStringLiteral("static.nbp.pl");
    int port = 443;
    QString ca;

    static NbpKonfig read(const QString &iniPath);
};

} // namespace rates
