/*
 * Counts a document's posted and unposted settlements in one query and turns the counts into the
 * texts that gate deleting the document or changing its amounts. Policz runs either in the
 * caller's transaction or in the session's read transaction; ZakazUsuniecia and ZakazZmianyKwot
 * return a refusal naming the posted count or an empty text, and PytanieUsun builds the delete
 * question with the Polish plural of the unposted count.
 */
#include "settlements/RozliczeniaDokumentu.h"

#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/TransactionScope.h"

namespace settlements {

namespace {

// One pass over the document's rows gives both counts: the first sum counts rows with ZAKS = 'T',
// the second all other rows.
const QString Zapytanie = QStringLiteral(
    "select sum(case when ZAKS = 'T' then 1 else 0 end), sum(case when ZAKS = 'T' then 0 else 1 end)\n"
    "from ROZLICZ where TRANS_ID = :Trans_Id");

// "zostanie usunięte 1 rozliczenie", "zostaną usunięte 3 rozliczenia",
// "zostanie usuniętych 5 rozliczeń".
QString zostanaUsuniete(int n)
{
    const QString liczba = QString::number(n);
    // For example 1 gives "rozliczenie", 3 and 22 give "rozliczenia", while 5, 12 and 14 give
    // "rozliczeń": 2 to 4 take the middle form except after 12 to 14.
    if (n == 1)
        return QStringLiteral("zostanie usunięte 1 rozliczenie");
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return QStringLiteral("zostaną usunięte ") + liczba + QStringLiteral(" rozliczenia");
    return QStringLiteral("zostanie usuniętych ") + liczba + QStringLiteral(" rozliczeń");
}

} // namespace

RozliczeniaDokumentu RozliczeniaDokumentu::Policz(db::Transaction &t, int transId)
{
    db::Statement q(t, Zapytanie);
    q.setParameter(QStringLiteral("Trans_Id"), transId);
    q.execute();
    RozliczeniaDokumentu r;
    // If no row is fetched, both counts stay at zero.
    if (q.fetch()) {
        r.zaksiegowane = q.value(0).asInt();
        r.niezaksiegowane = q.value(1).asInt();
    }
    q.close();
    return r;
}

RozliczeniaDokumentu RozliczeniaDokumentu::Policz(db::DbSession &sesja, int transId)
{
    // The scope is committed only after the counts have been read.
    db::TransactionScope scope(sesja.trRead);
    const RozliczeniaDokumentu r = Policz(sesja.trRead, transId);
    scope.commit();
    return r;
}

QString RozliczeniaDokumentu::ZakazUsuniecia() const
{
    // An empty text means deleting is allowed.
    if (zaksiegowane == 0)
        return QString();
    // "\r" breaks the message into two lines.
    return QStringLiteral("Nie można usunąć dokumentu, który ma zaksięgowane rozliczenia (%1).\r"
                          "Ich różnice kursowe są już zapisane w rozrachunkach; dokument można usunąć dopiero po "
                          "cofnięciu księgowania.")
        .arg(zaksiegowane);
}

QString RozliczeniaDokumentu::PytanieUsun() const
{
    const QString pytanie = QStringLiteral("Usunąć zaznaczoną pozycję z wykazu?");
    // With no unposted settlements the question is asked without the count; e.g. 3 unposted add
    // "Razem z dokumentem zostaną usunięte 3 rozliczenia."
    if (niezaksiegowane == 0)
        return pytanie;
    return pytanie + QStringLiteral("\rRazem z dokumentem ") + zostanaUsuniete(niezaksiegowane) + QLatin1Char('.');
}

QString RozliczeniaDokumentu::ZakazZmianyKwot() const
{
    // An empty text means amounts, currency and rate may change.
    if (zaksiegowane == 0)
        return QString();
    return QStringLiteral("Nie można zmienić kwoty, waluty ani kursu dokumentu, który ma zaksięgowane rozliczenia (%1).\r"
                          "Ich różnice kursowe są już zapisane w rozrachunkach; pozostałe dane dokumentu można poprawić.")
        .arg(zaksiegowane);
}

} // namespace settlements
