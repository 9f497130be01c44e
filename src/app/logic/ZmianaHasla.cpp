#include "app/logic/ZmianaHasla.h"

#include "core/SHA1Tools.h"
#include "core/Win1250.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"

using namespace core;

namespace app {

QString ZmianaHasla::Zmien(db::DbSession &sesja, const QString &uzytkownik, const QString &obecne, const QString &haslo,
                           const QString &hasloPowtorne)
{
    if (obecne.trimmed().isEmpty())
        return QStringLiteral("Obecne hasło nie podane.");
    // A write of its own, on the row as it is committed now: never in
    // conflict with the program's own earlier changes of the row.
    db::TransactionScope scope(sesja.trWrite);
    db::Statement q(sesja.trWrite, QStringLiteral("SELECT HASLO FROM OPERATOR WHERE NAZWA = :Nazwa"));
    q.setParameter(QStringLiteral("Nazwa"), uzytkownik);
    q.execute();
    const bool jest = q.fetch();
    const QString zapisany = jest ? q.value(0).asString() : QString();
    q.close();
    if (!jest)
        return QString();
    if (SHA1Digest(obecne) != zapisany && SHA1Digest(obecne.trimmed()) != zapisany)
        return QStringLiteral("Obecne hasło jest nieprawidłowe.");

    // The login takes the password without surrounding blanks: a password
    // stored with them could never be typed at the login again.
    const QString nowe = haslo.trimmed();
    if (Win1250::encodeLossy(nowe).size() < 6)
        return QStringLiteral("Hasło musi mieć przynajmniej 6 znaków");
    if (nowe != hasloPowtorne.trimmed())
        return QStringLiteral("Hasło wprowadzone powtórnie różni się od nowego hasła.");
    db::Statement update(sesja.trWrite, QStringLiteral("UPDATE OPERATOR SET HASLO = :Haslo WHERE NAZWA = :Nazwa"));
    update.setParameter(QStringLiteral("Haslo"), SHA1Digest(nowe));
    update.setParameter(QStringLiteral("Nazwa"), uzytkownik);
    update.execute();
    scope.commit();
    return QString();
}

} // namespace app
