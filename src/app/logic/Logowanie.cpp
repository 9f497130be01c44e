#include "Logowanie.h"

#include "Dataset.h"
#include "SHA1Tools.h"
#include "TGlobal.h"

QString Logowanie::Sprawdz(const Dataset &operatorzy, const QString &nazwa, const QString &haslo)
{
    const QString name = nazwa.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Nazwa użytkownika nie podana.");
    const QString password = haslo.trimmed();
    if (password.isEmpty())
        return QStringLiteral("Hasło użytkownika nie podane.");
    const QString wrong = QStringLiteral("Nazwa użytkownika lub hasło nieprawidłowe.");
    for (int row = 0; row < operatorzy.recordCount(); ++row) {
        if (operatorzy.value(row, QStringLiteral("NAZWA")).asString() != name)
            continue;
        if (SHA1Digest(password) != operatorzy.value(row, QStringLiteral("HASLO")).asString())
            return wrong;
        App_Operator = name;
        return QString();
    }
    return wrong;
}
