#include "app/logic/ZmianaHasla.h"

#include "core/SHA1Tools.h"
#include "core/Win1250.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"

using namespace core;

namespace app {

QString ZmianaHasla::Zmien(db::DbSession &sesja, const QString &uzytkownik, const QString &haslo,
                           const QString &hasloPowtorne)
{
    if (Win1250::encodeLossy(haslo).size() < 6)
        return QStringLiteral("Hasło musi mieć przynajmniej 6 znaków");
    if (haslo != hasloPowtorne)
        return QStringLiteral("Hasło wprowadzone powtórnie różni się od nowego hasła.");
    // A write of its own, on the row as it is committed now: never in
    // conflict with the program's own earlier changes of the row.
    db::TransactionScope scope(sesja.trWrite);
    db::Statement update(sesja.trWrite, QStringLiteral("UPDATE OPERATOR SET HASLO = :Haslo WHERE NAZWA = :Nazwa"));
    update.setParameter(QStringLiteral("Haslo"), SHA1Digest(haslo));
    update.setParameter(QStringLiteral("Nazwa"), uzytkownik);
    update.execute();
    scope.commit();
    return QString();
}

} // namespace app
