/*
 * Keeps the configuration in namespace-level globals that KonfigZPliku fills from section [Baza].
 * Each KonfigOK form picks a file and ends in KonfigZPliku, which clears KonfigErr first and sets
 * it on failure. konfigPlik remembers the file last tried, so KonfigPlik can name it even after a
 * failure.
 */
#include "db/Konfig.h"

#include "db/IniFile.h"
#include "db/MiejscaKonfiguracji.h"

#include <QDir>
#include <QFileInfo>


namespace db {

QString DatabaseFile;
QString DatabaseUser;
QString DatabasePassword;
QString KonfigErr;

const QString DomyslnyUzytkownik = QStringLiteral("SYSDBA");
const QString DomyslneHaslo = QStringLiteral("plonderig");

namespace {
QString konfigPlik;
}

QString KonfigPlik()
{
    // When nothing has been read yet, the name falls back to the file beside the program, even if
    // that file does not exist.
    if (konfigPlik.isEmpty()) {
        const MiejscaKonfiguracji miejsca = MiejscaKonfiguracji::standardowe();
        const QString znaleziony = miejsca.znaleziony();
        konfigPlik = znaleziony.isEmpty() ? miejsca.obokProgramu : znaleziony;
    }
    return konfigPlik;
}

bool KonfigOK()
{
    return KonfigOK(MiejscaKonfiguracji::standardowe());
}

bool KonfigOK(const MiejscaKonfiguracji &miejsca)
{
    const QString plik = miejsca.znaleziony();
    if (!plik.isEmpty())
        return KonfigZPliku(plik);
    KonfigErr = QStringLiteral("Brak pliku konfiguracyjnego: \r") + QDir::toNativeSeparators(miejsca.obokProgramu)
        + QStringLiteral("\r") + QDir::toNativeSeparators(miejsca.uzytkownika);
    // Records the file beside the program, so KonfigPlik names it after this failure.
    konfigPlik = miejsca.obokProgramu;
    return false;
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
    // A path that is not a regular file, or that cannot be opened, fails with its name in
    // KonfigErr.
    if (!QFileInfo(konfigPlik).isFile() || !ini.exists()) {
        KonfigErr = QStringLiteral("Brak pliku konfiguracyjnego: \r") + QDir::toNativeSeparators(konfigPlik);
        return false;
    }
    DatabaseFile = ini.value(QStringLiteral("Baza"), QStringLiteral("Plik"));
    DatabaseUser = ini.value(QStringLiteral("Baza"), QStringLiteral("Uzytkownik"), DomyslnyUzytkownik);
    DatabasePassword = ini.value(QStringLiteral("Baza"), QStringLiteral("Haslo"), DomyslneHaslo);
    // Only the database name is required; the user and the password fall back to the defaults.
    if (DatabaseFile.isEmpty()) {
        KonfigErr = QStringLiteral("Nie określono nazwy pliku bazy danych\rw pliku konfiguracyjnym");
        return false;
    }
    return true;
}

} // namespace db
