#pragma once

#include <QString>
#include <memory>

namespace core {
class TerminationSignals;
}
namespace db {
class Tdm;
}

namespace app {

class TMainFrm;
class TOkna;

// The program in the order it starts: the main window (hidden), the data
// module, every other window, then the login; the main window shows only
// after a successful login.
class DyferonProgram
{
public:
    DyferonProgram();
    ~DyferonProgram();

    // Creates the main window, the data module and the windows. False when
    // the configuration or the connection failed (the error was shown).
    // Without a directory: "Dyferon.ini" beside the program, else the user's
    // own; with neither, the user's database is found or made first
    // (TNowaBazaFrm), and false when the user gave that up.
    bool Start();
    bool Start(const QString &configDirectory);
    // The login; true when a user was admitted and the main window shows.
    bool Zaloguj();
    // A request to end from outside (a signal): the open windows close from
    // the top, a pending question is answered no, a window busy with a run
    // is asked again until the run stops at a safe point, then the program
    // ends as "&Zakończ" ends it.
    void Zakoncz();

    TMainFrm &MainFrm() { return *m_main; }
    db::Tdm &dm() { return *m_dm; }
    TOkna &Okna() { return *m_okna; }

private:
    bool BazaAktualna();

    std::unique_ptr<TMainFrm> m_main;
    std::unique_ptr<db::Tdm> m_dm;
    std::unique_ptr<TOkna> m_okna;
    std::unique_ptr<core::TerminationSignals> m_sygnaly;
};

} // namespace app
