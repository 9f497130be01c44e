#include "Connection.h"
#include "DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dyferon.ini"));
    if (!QFileInfo::exists(ini)) {
        out << "Brak pliku konfiguracyjnego: " << ini << "\n";
        return 1;
    }
    const QString database = QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Baza/Plik")).toString();
    try {
        db::Connection connection;
        connection.open(database, QStringLiteral("SYSDBA"), QStringLiteral("plonderig"));
        out << "Połączono z bazą danych: " << database << "\n";
        connection.close();
    } catch (const AppError &e) {
        out << "Nie udało się połączyć z bazą: " << database << "\n" << e.message() << "\n";
        return 1;
    }
    return 0;
}
