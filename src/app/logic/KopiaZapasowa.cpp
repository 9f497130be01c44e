/*
 * Decides who may back up the database and what happens at start-up when the database is older
 * than the program. It also runs the backup and the schema upgrade against the configured database
 * file and credentials.
 */
#include "app/logic/KopiaZapasowa.h"

#include "core/Teksty.h"
#include "db/DatabaseBackup.h"
#include "db/Konfig.h"
#include "db/Tdm.h"

#include <QDir>

using namespace db;

namespace app {

bool KopiaZapasowa::Dozwolona(const QString &uzytkownik)
{
    return core::IsAdmin(uzytkownik);
}

KopiaZapasowa::Start KopiaZapasowa::PrzyStarcie(bool bazaStarsza, const QString &uzytkownik)
{
    // An up-to-date database starts normally for any user.
    if (!bazaStarsza)
        return Start::Praca;
    // An older database may be upgraded only by an administrator; anyone else is refused.
    return Dozwolona(uzytkownik) ? Start::Uaktualnienie : Start::Odmowa;
}

QString KopiaZapasowa::ProponowanyPlik(const QDateTime &teraz, int wersjaPrzedUaktualnieniem)
{
    // The suggested backup file name is built from the database file, the time and the version
    // before the upgrade, shown with the platform's separators.
    return QDir::toNativeSeparators(DatabaseBackup::suggestedFile(DatabaseFile, teraz, wersjaPrzedUaktualnieniem));
}

QString KopiaZapasowa::Wykonaj(const QString &plik, const std::function<void(qint64)> &postep,
                               const std::function<bool()> &przerwij)
{
    const DatabaseBackup::Result r =
        DatabaseBackup::run(DatabaseFile, DatabaseUser, DatabasePassword, plik, postep, przerwij);
    // The message lines are separated by '\r', and the size is shown as text from the backup's
    // byte count.
    return QStringLiteral("Zapisano kopię zapasową bazy danych:\r%1\r(%2)")
        .arg(QDir::toNativeSeparators(r.file), DatabaseBackup::sizeText(r.bytes));
}

SchemaUpgrade::Result KopiaZapasowa::Uaktualnij(Tdm &dm, const std::function<void(const QString &)> &postep)
{
    const SchemaUpgrade::Result r = SchemaUpgrade::apply(dm.Database(), postep);
    // The session's follow-up runs only after apply returns; the result is returned afterwards.
    dm.PoUaktualnieniu();
    return r;
}

} // namespace app
