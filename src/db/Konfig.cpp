#include "db/Konfig.h"

#include "db/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


namespace db {

QString DatabaseFile;
QString DatabaseUser;
QString DatabasePassword;
QString KonfigErr;

namespace {
QString konfigPlik;
}

QString KonfigPlik()
{
    if (konfigPlik.isEmpty())
        konfigPlik = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dyferon.ini"));
    return konfigPlik;
}

bool KonfigOK()
{
    return KonfigOK(QCoreApplication::applicationDirPath());
}

bool KonfigOK(const QString &directory)
{
    return KonfigZPliku(QDir(directory).absoluteFilePath(QStringLiteral("Dyferon.ini")));
}

bool KonfigZPliku(const QString &path)
{
    KonfigErr.clear();
    konfigPlik = QFileInfo(path).absoluteFilePath();
    const IniFile ini(konfigPlik);
    if (!QFileInfo(konfigPlik).isFile() || !ini.exists()) {
        KonfigErr = QStringLiteral("Brak pliku konfiguracyjnego: \r") + QDir::toNativeSeparators(konfigPlik);
        return false;
    }
    DatabaseFile = ini.value(QStringLiteral("Baza"), QStringLiteral("Plik"));
    DatabaseUser = ini.value(QStringLiteral("Baza"), QStringLiteral("Uzytkownik"), QStringLiteral("SYSDBA"));
    DatabasePassword = ini.value(QStringLiteral("Baza"), QStringLiteral("Haslo"), QStringLiteral("plonderig"));
    if (DatabaseFile.isEmpty()) {
        KonfigErr = QStringLiteral("Nie określono nazwy pliku bazy danych\rw pliku konfiguracyjnym");
        return false;
    }
    return true;
}

} // namespace db
