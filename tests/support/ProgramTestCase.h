#pragma once

#include "app/windows/DyferonProgram.h"
#include "support/GuiTestCase.h"
#include "support/ProgramFixture.h"

#include <functional>
#include <memory>

namespace documents {
class TDokumTbl;
}

// Base of the tests that work through the whole program: a database with the
// administrator, the program started and logged in, the documents workspace
// opened from the main window.
class ProgramTestCase : public GuiTestCase
{
    Q_OBJECT

protected:
    // A new fixture and the program started on it, logged in as the
    // administrator, with the company current.
    void startProgram(int firmaId, const QString &firma);
    void stopProgram();

    // Opens the workspace from the main window and runs the action in it,
    // then closes it; the dialogs the action opens are queued by `dalej`.
    void otworzDokumenty(const std::function<void(documents::TDokumTbl *)> &akcja,
                         const std::function<void()> &dalej = {});

    ProgramFixture &fixture() { return *m_fixture; }
    app::DyferonProgram &program() { return *m_program; }

    std::unique_ptr<ProgramFixture> m_fixture;
    std::unique_ptr<app::DyferonProgram> m_program;
};
