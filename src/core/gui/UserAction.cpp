#include "core/gui/UserAction.h"

#include "core/AppError.h"
#include "core/Komunikaty.h"
#include "core/TerminationSignals.h"

#include <QApplication>

#include <cstdio>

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
        // A program that is being ended shows no more boxes.
        if (TerminationSignals::requested())
            std::fprintf(stderr, "Dyferon: %s\n", e.what());
        else
            Blad(e.message());
        return false;
    }
}

} // namespace core
