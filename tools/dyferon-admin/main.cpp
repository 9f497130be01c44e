#include "AdminTool.h"
#include "core/WersjaProgramu.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    // Printed reports measure and draw text, which needs the fonts of a
    // graphical application; without a screen, drawn off-screen.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "report") == 0 || std::strcmp(argv[1], "check-rates") == 0)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Welmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Dyferon"));
    QCoreApplication::setApplicationVersion(core::WersjaProgramu());
    AdminTool tool;
    return tool.run(QCoreApplication::arguments().mid(1));
}
