#include "app/windows/DyferonProgram.h"

#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TOkna.h"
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

bool DyferonProgram::Start(const QString &configDirectory)
{
    m_main = std::make_unique<TMainFrm>();
    m_dm = std::make_unique<db::Tdm>();
    const bool connected = configDirectory.isEmpty() ? m_dm->DataModuleCreate() : m_dm->DataModuleCreate(configDirectory);
    if (!connected)
        return false;
    m_okna = std::make_unique<TOkna>(*m_dm, m_main.get());
    m_main->setOkna(m_okna.get());
    return true;
}

bool DyferonProgram::Zaloguj()
{
    if (!m_okna->LoginFrm->Autoryzacja())
        return false;
    m_main->show();
    return true;
}

} // namespace app
