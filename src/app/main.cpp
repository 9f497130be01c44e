#include "AppIcon.h"
#include "DyferonApplication.h"
#include "DyferonProgram.h"
#include "QtMessageBoxes.h"

int main(int argc, char *argv[])
{
    DyferonApplication app(argc, argv);
    QApplication::setWindowIcon(AppIcon::icon());
    QtMessageBoxes boxes;
    MessageSink::install(&boxes);

    DyferonProgram program;
    if (!program.Start())
        return 1;
    if (!program.Zaloguj())
        return 0;
    return app.exec();
}
