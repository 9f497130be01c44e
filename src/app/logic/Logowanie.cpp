/*
 * Checks a login against OPERATOR in a short read transaction. The trimmed name and password must
 * both be given. The rows whose NAZWA the database matches are then scanned for an exact match,
 * and that row's HASLO is compared with the SHA-1 digest of the trimmed password.
 */
#include "app/logic/Logowanie.h"

#include "core/SHA1Tools.h"
#include "db/DbSession.h"
#include "db/TransactionScope.h"

using namespace core;

namespace app {

QString Logowanie::Sprawdz(db::DbSession &sesja, const QString &nazwa, const QString &haslo)
{
    const QString name = nazwa.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Nazwa użytkownika nie podana.");
    const QString password = haslo.trimmed();
    if (password.isEmpty())
        return QStringLiteral("Hasło użytkownika nie podane.");
    // One warning serves both faults, so the user is not told whether the name or the password was
    // wrong.
    const QString wrong = QStringLiteral("Nazwa użytkownika lub hasło nieprawidłowe.");

    db::TransactionScope scope(sesja.trRead);
    db::Statement q(sesja.trRead, QStringLiteral("SELECT NAZWA, HASLO FROM OPERATOR WHERE NAZWA = :Nazwa ORDER BY OPER_ID"));
    q.setParameter(QStringLiteral("Nazwa"), name);
    q.execute();
    bool found = false;
    QString digest;
    // The database compares without regard to trailing blanks; the name must
    // match exactly.
    while (!found && q.fetch()) {
        // The loop stops at the first exact match, so digest then holds that row's HASLO; with no
        // match, found stays false and the digest is never compared.
        found = q.value(0).asString() == name;
        digest = q.value(1).asString();
    }
    q.close();
    scope.commit();
    if (!found || SHA1Digest(password) != digest)
        return wrong;
    return QString();
}

} // namespace app
