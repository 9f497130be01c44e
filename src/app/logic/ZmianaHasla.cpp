#include "ZmianaHasla.h"

#include "SHA1Tools.h"
#include "TGlobal.h"
#include "Tdm.h"
#include "Win1250.h"

QString ZmianaHasla::Zmien(Tdm &dm, const QString &haslo, const QString &hasloPowtorne)
{
    if (Win1250::encodeLossy(haslo).size() < 6)
        return QStringLiteral("Hasło musi mieć przynajmniej 6 znaków");
    if (haslo != hasloPowtorne)
        return QStringLiteral("Hasło wprowadzone powtórnie różni się od nowego hasła.");
    const QString digest = SHA1Digest(haslo);
    Dataset &operatorzy = dm.OperatorXE;
    dm.OpenTbl(operatorzy, QStringLiteral("Operator"));
    for (int row = 0; row < operatorzy.recordCount(); ++row) {
        if (operatorzy.value(row, QStringLiteral("NAZWA")).asString() == App_Operator) {
            operatorzy.modifyRecord(row, {{QStringLiteral("HASLO"), digest}});
            dm.Transaction.commitRetaining();
            break;
        }
    }
    return QString();
}
