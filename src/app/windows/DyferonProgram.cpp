#include "app/windows/DyferonProgram.h"

#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
#include "core/gui/UserAction.h"
#include "db/Tdm.h"

#include <QString>

using namespace db;

namespace app {

DyferonProgram::DyferonProgram() = default;

DyferonProgram::~DyferonProgram()
{
    // The windows go before the data module whose connection they use.
    m_okna.reset();
    m_main.reset();
    m_dm.reset();
}

bool DyferonProgram::Start()
{
    return Start(QString());
}

// Every failure of the start-up (unreadable settings, a database that is not
// the program's) shows its message in the error box; the program then ends.
bool DyferonProgram::Start(const QString &configDirectory)
{
    bool started = false;
    core::UserAction::run([&] {
        m_main = std::make_unique<TMainFrm>();
        m_dm = std::make_unique<db::Tdm>();
        if (!(configDirectory.isEmpty() ? m_dm->DataModuleCreate() : m_dm->DataModuleCreate(configDirectory)))
            return;
        m_okna = std::make_unique<TOkna>(*m_dm, m_main.get());
        m_main->setOkna(m_okna.get());
        started = true;
    });
    return started;
}

bool DyferonProgram::Zaloguj()
{
    if (!m_okna->LoginFrm->Autoryzacja())
        return false;
    m_main->show();
    return true;
}

} // namespace app
