#pragma once

#include "db/SchemaUpgrade.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace db {
class Tdm;
}

namespace app {

// The administrator's care of the program's database (the one "Dyferon.ini"
// names): a backup, and the upgrade of an older database at start-up.
class KopiaZapasowa
{
public:
    // What the start-up does with the database the user logged in to.
    enum class Start {
        Praca,        // the program's version: work
        Uaktualnienie, // older, the administrator: offer the upgrade
        Odmowa,       // older, another user: ask the administrator, end
    };

    // Backups and upgrades are the administrator's.
    static bool Dozwolona(const QString &uzytkownik);
    static Start PrzyStarcie(bool bazaStarsza, const QString &uzytkownik);

    // The name offered for a backup taken now (before an upgrade: marked
    // with the version it keeps).
    static QString ProponowanyPlik(const QDateTime &teraz, int wersjaPrzedUaktualnieniem = 0);

    // Takes the backup; `postep` gets the bytes written, `przerwij` is asked
    // about once a second. The text for the user when it is done; raises
    // AppError when it failed (no file of the name is left then).
    static QString Wykonaj(const QString &plik, const std::function<void(qint64)> &postep,
                           const std::function<bool()> &przerwij);

    // Brings the data module's database to the program's version and
    // finishes the start-up the older database held back; progress lines go to
    // `postep`. Raises AppError when a step failed (the database then stays
    // at the version before it).
    static db::SchemaUpgrade::Result Uaktualnij(db::Tdm &dm, const std::function<void(const QString &)> &postep);
};

} // namespace app
