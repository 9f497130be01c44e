#include "db/MiejscaKonfiguracji.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace db {

MiejscaKonfiguracji MiejscaKonfiguracji::standardowe()
{
    // The generic locations honour XDG_CONFIG_HOME and XDG_DATA_HOME; the
    // folder names match the user's settings (~/.config/Welmora/Dyferon.conf)
    // and the database the run script makes.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    MiejscaKonfiguracji m;
    m.obokProgramu = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dyferon.ini"));
    m.uzytkownika = QDir(config).filePath(QStringLiteral("Welmora/Dyferon.ini"));
    m.bazaUzytkownika = QDir(data).filePath(QStringLiteral("Dyferon/dyferon.fdb"));
    return m;
}

QString MiejscaKonfiguracji::znaleziony() const
{
    for (const QString &plik : {obokProgramu, uzytkownika})
        if (!plik.isEmpty() && QFileInfo(plik).isFile())
            return plik;
    return QString();
}

} // namespace db
