/*
 * Reads a company's currency account codes and counts what uses one currency, then turns those
 * counts into the refusal text or the deletion question. Kody and Sprawdz read inside the caller's
 * transaction and close their statements before returning. Przeszkoda and PytanieOUsuniecie only
 * build texts.
 */
#include "app/logic/RachunkiFirmy.h"

#include "db/Statement.h"

namespace app {

QStringList RachunkiFirmy::Kody(db::Transaction &t, int firmaId)
{
    db::Statement q(t, QStringLiteral("SELECT KOD_WAL FROM RACH_WAL WHERE FIRMA_ID = :Firma_Id ORDER BY KOD_WAL"));
    q.setParameter(QStringLiteral("Firma_Id"), firmaId);
    q.execute();
    QStringList kody;
    while (q.fetch())
        kody.append(q.value(0).asString().trimmed());
    q.close();
    return kody;
}

RachunkiFirmy::Uzycie RachunkiFirmy::Sprawdz(db::Transaction &t, int firmaId, const QString &kod)
{
    // A single row from RDB$DATABASE carries all three counts; each named parameter appears in
    // three places and is set once by name.
    db::Statement q(t, QStringLiteral("SELECT\n"
                                      " (SELECT COUNT(*) FROM TRANS WHERE FIRMA_ID = :Firma_Id AND KOD_WAL = :Kod_Wal),\n"
                                      " (SELECT COUNT(*) FROM ROZLICZ WHERE FIRMA_ID = :Firma_Id AND KOD_WAL = :Kod_Wal),\n"
                                      " (SELECT COUNT(*) FROM KONTO WHERE FIRMA_ID = :Firma_Id AND KOD_WAL = :Kod_Wal)\n"
                                      "FROM RDB$DATABASE"));
    q.setParameter(QStringLiteral("Firma_Id"), firmaId);
    q.setParameter(QStringLiteral("Kod_Wal"), kod);
    q.execute();
    Uzycie u;
    // With no row fetched, every count stays 0 and the account counts as unused.
    if (q.fetch()) {
        u.dokumenty = q.value(0).asInt();
        u.rozliczenia = q.value(1).asInt();
        u.partieKonta = q.value(2).asInt();
    }
    q.close();
    return u;
}

QString RachunkiFirmy::Przeszkoda(const QString &kod, const Uzycie &uzycie)
{
    QStringList co;
    if (uzycie.dokumenty > 0)
        co.append(QStringLiteral("dokumenty (%1)").arg(uzycie.dokumenty));
    if (uzycie.rozliczenia > 0)
        co.append(QStringLiteral("rozliczenia (%1)").arg(uzycie.rozliczenia));
    if (uzycie.partieKonta > 0)
        co.append(QStringLiteral("partie konta (%1)").arg(uzycie.partieKonta));
    if (co.isEmpty())
        return QString();
    // The last item is joined with " i ": dokumenty 3 and partie konta 2 give "dokumenty (3) i
    // partie konta (2)"; three items give "a, b i c".
    QString lista = co.takeLast();
    if (!co.isEmpty())
        lista = co.join(QStringLiteral(", ")) + QStringLiteral(" i ") + lista;
    return QStringLiteral("Rachunku %1 nie można usunąć: są na nim %2.").arg(kod, lista);
}

QString RachunkiFirmy::PytanieOUsuniecie(const QStringList &kody)
{
    if (kody.size() == 1)
        return QStringLiteral("Usunąć rachunek walutowy %1?").arg(kody.first());
    return QStringLiteral("Usunąć rachunki walutowe %1?").arg(kody.join(QStringLiteral(", ")));
}

} // namespace app
