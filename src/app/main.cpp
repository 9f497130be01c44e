#include "app/windows/AppIcon.h"
#include "app/windows/DyferonProgram.h"
#include "core/gui/DyferonApplication.h"
#include "core/gui/QtMessageBoxes.h"

int main(int argc, char *argv[])
{
    core::DyferonApplication app(argc, argv);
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
