/*
 * Builds an NbpKonfig from the [NBP] section over the struct's defaults; a port that does not
 * parse or lies outside 1 to 65535 leaves 443.
 */
#include "rates/NbpKonfig.h"

#include "db/IniFile.h"

using namespace db;

namespace rates {

NbpKonfig NbpKonfig::read(const QString &iniPath)
{
    NbpKonfig k;
    const IniFile ini(iniPath);
    k.serwer = ini.value(QStringLiteral("NBP"), QStringLiteral("Serwer"), k.serwer);
    bool ok = false;
    const int port = ini.value(QStringLiteral("NBP"), QStringLiteral("Port")).toInt(&ok);
    if (ok && port > 0 && port < 65536)
        k.port = port;
    k.ca = ini.value(QStringLiteral("NBP"), QStringLiteral("CA"));
    return k;
}

} // namespace rates
