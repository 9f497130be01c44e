#include "app/windows/DyferonProgram.h"

#include "app/windows/TLoginFrm.h"
#include "app/windows/TMainFrm.h"
#include "app/windows/TNowaBazaFrm.h"
#include "app/windows/TOkna.h"
#include "app/windows/TUaktualnienieFrm.h"
#include "app/logic/KopiaZapasowa.h"
#include "core/Komunikaty.h"
#include "core/TGlobal.h"
#include "core/TerminationSignals.h"
#include "core/gui/UserAction.h"
#include "db/Konfig.h"
#include "db/SchemaVersion.h"
#include "db/MiejscaKonfiguracji.h"
#include "db/Tdm.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QTimer>

using namespace db;

namespace app {

DyferonProgram::DyferonProgram() = default;

DyferonProgram::~DyferonProgram()
{
    m_sygnaly.reset();
    // Closing the connection commits every transaction still open on it, of
    // the data module and of the windows alike.
    if (m_dm)
        m_dm->Zamknij();
    // The windows go before the data module whose connection they use.
    m_okna.reset();
    m_main.reset();
    m_dm.reset();
}

bool DyferonProgram::Start()
{
    // The first start for a user of an installed program: no "Dyferon.ini"
    // yet, the user's database is found or made.
    if (!TNowaBazaFrm::Przygotuj(db::MiejscaKonfiguracji::standardowe()))
        return false;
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
        // After the database client, which installs signal handlers of its own.
        m_sygnaly = std::make_unique<core::TerminationSignals>();
        QObject::connect(m_sygnaly.get(), &core::TerminationSignals::received, m_main.get(), [this] { Zakoncz(); });
        started = true;
    });
    return started;
}

bool DyferonProgram::Zaloguj()
{
    if (core::TerminationSignals::requested() || !m_okna->LoginFrm->Autoryzacja()
        || core::TerminationSignals::requested())
        return false;
    if (!BazaAktualna())
        return false;
    m_main->show();
    return true;
}

// A database older than the program: the administrator may upgrade it now,
// anybody else is told to ask for that; nothing is written meanwhile.
bool DyferonProgram::BazaAktualna()
{
    switch (KopiaZapasowa::PrzyStarcie(m_dm->WymagaUaktualnienia(), core::App_Operator)) {
    case KopiaZapasowa::Start::Praca:
        return true;
    case KopiaZapasowa::Start::Odmowa:
        core::Blad(SchemaVersion::olderMessage(DatabaseFile, m_dm->WersjaBazy(), SchemaVersion::newest()));
        return false;
    case KopiaZapasowa::Start::Uaktualnienie:
        break;
    }
    return m_okna->UaktualnienieFrm->Execute() && !core::TerminationSignals::requested();
}

void DyferonProgram::Zakoncz()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->done(QMessageBox::No);
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(50, m_main.get(), [this] { Zakoncz(); });
        return;
    }
    if (m_main && m_main->isVisible())
        m_main->actZakoncz();
}

} // namespace app
