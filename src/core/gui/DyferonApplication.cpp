/*
 * Sets the program's name, version and Polish Qt texts at start, and catches anything thrown from
 * an event handler so it appears in an error box instead of ending the program.
 */
#include "core/gui/DyferonApplication.h"

#include "core/AppError.h"
#include "core/Komunikaty.h"
#include "core/TlumaczeniaQt.h"
#include "core/WersjaProgramu.h"

#include <exception>

namespace core {

DyferonApplication::DyferonApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Welmora"));
    setApplicationName(QStringLiteral("Dyferon"));
    setApplicationVersion(WersjaProgramu());
    TlumaczeniaQt::zainstaluj(*this);
}

bool DyferonApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const AppError &e) {
        Blad(e.message());
    } catch (const std::exception &e) {
        Blad(QString::fromUtf8(e.what()));
    } catch (...) {
        Blad(QStringLiteral("Wystąpił nieznany błąd."));
    }
    // An event whose handler threw is reported as not handled.
    return false;
}

} // namespace core
