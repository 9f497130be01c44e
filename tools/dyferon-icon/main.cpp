// Writes the program's icon, drawn as the program draws it, as PNG files of a
// desktop icon theme: DIR/<size>x<size>/apps/dyferon.png.
//
//   dyferon-icon DIR SIZE...
#include "app/windows/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawn off-screen: the build machine needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "Użycie: dyferon-icon KATALOG ROZMIAR...\n");
        return 2;
    }
    for (const QString &arg : args.mid(1)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "Błędny rozmiar: %s\n", qPrintable(arg));
            return 2;
        }
        const QString dir = QDir(args.first()).filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = QDir(dir).filePath(QStringLiteral("dyferon.png"));
        if (!QDir().mkpath(dir) || !app::AppIcon::pixmap(size).save(path, "PNG")) {
            std::fprintf(stderr, "Nie udało się zapisać %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
