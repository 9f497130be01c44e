// Starts the program's windows on a demo database and saves pictures of them:
// the login, the main window, the company dialog and the users list.
//
//   dyferon-screenshots --config DIR --out DIR
//
// DIR holds a "Dyferon.ini" naming a database made by dyferon-admin init-db
// with the administrator password in DYFERON_ADMIN_PASSWORD.
#include "app/windows/AppIcon.h"
#include "app/windows/DyferonProgram.h"
#include "core/gui/DyferonApplication.h"
#include "ScreenshotTour.h"

#include <QCommandLineParser>
#include <QDir>

using namespace app;
using namespace core;

int main(int argc, char *argv[])
{
    DyferonApplication app(argc, argv);
    QApplication::setWindowIcon(AppIcon::icon());
    QCommandLineParser parser;
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Katalog z plikiem Dyferon.ini."),
                                    QStringLiteral("KATALOG"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Katalog na obrazy PNG."), QStringLiteral("KATALOG"));
    parser.addOptions({config, out});
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(config) || !parser.isSet(out)) {
        parser.showHelp(2);
    }
    QDir().mkpath(parser.value(out));

    DyferonProgram program;
    if (!program.Start(parser.value(config)))
        return 1;
    ScreenshotTour tour(program, parser.value(out), qEnvironmentVariable("DYFERON_ADMIN_PASSWORD"));
    return tour.run();
}
