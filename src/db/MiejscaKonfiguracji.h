#pragma once

#include <QString>

namespace db {

// Where the program finds "Dyferon.ini" and where a user's own database goes.
// A file beside the executable wins (a checkout's build/bin, a copy of the
// program with its own configuration); an installed program (in /usr/bin)
// reads the user's file in the configuration folder instead.
struct MiejscaKonfiguracji
{
    QString obokProgramu;    // <directory of the executable>/Dyferon.ini
    QString uzytkownika;     // $XDG_CONFIG_HOME/Welmora/Dyferon.ini (~/.config/Welmora/Dyferon.ini)
    QString bazaUzytkownika; // $XDG_DATA_HOME/Dyferon/dyferon.fdb (~/.local/share/Dyferon/dyferon.fdb)

    // The places of this program and this user.
    static MiejscaKonfiguracji standardowe();

    // The file to read: the one beside the program when it exists, else the
    // user's when it exists; empty when there is neither.
    QString znaleziony() const;
};

} // namespace db
