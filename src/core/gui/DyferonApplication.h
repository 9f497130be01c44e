#pragma once

#include <QApplication>

namespace core {

// The application object of the windowed program, with Qt's own texts in
// Polish (TlumaczeniaQt). Its general error handler:
// an error that escapes an event handler is shown in an error box with its own
// text, and the program goes on with the window it came from.
class DyferonApplication : public QApplication
{
    Q_OBJECT

public:
    DyferonApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace core
