#include "app/windows/AppIcon.h"
#include "app/windows/DyferonProgram.h"
#include "core/WersjaProgramu.h"
#include "core/gui/DyferonApplication.h"
#include "core/gui/QtMessageBoxes.h"

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before the application object, which needs a screen: no
    // window, no database.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Dyferon %s\n", core::WersjaProgramu().toUtf8().constData());
            return 0;
        }
    }

    core::DyferonApplication app(argc, argv);
    // The menu entry (dyferon.desktop) the desktop shows the windows under.
    QGuiApplication::setDesktopFileName(QStringLiteral("dyferon"));
    QApplication::setWindowIcon(app::AppIcon::icon());
    core::QtMessageBoxes boxes;
    core::MessageSink::install(&boxes);

    app::DyferonProgram program;
    if (!program.Start())
        return 1;
    if (!program.Zaloguj())
        return 0;
    return app.exec();
}
