#include "core/gui/UserAction.h"

#include "core/AppError.h"
#include "core/Komunikaty.h"

#include <QApplication>

namespace core {

bool UserAction::run(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const AppError &e) {
        // A wait cursor the action set must not outlive it.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        Blad(e.message());
        return false;
    }
}

} // namespace core
