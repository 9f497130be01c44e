/*
 * Computes per-currency account figures for one company with four aggregate queries run in a
 * single read transaction. Each query goes through dodaj, which matches rows by trimmed currency
 * code and adds each sum into a Wiersz column chosen by a pointer to member. The first query fills
 * NaKoncie and sets the initial row order; the second adds into NaKonto and the last two add into
 * ZKonta. The company id and operation codes are inserted into the SQL text as literals, so the
 * statements take no parameters.
 */
#include "reports/PodsumowanieKont.h"

#include "core/Operacja.h"
#include "core/SqlLiterals.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/TransactionScope.h"

using namespace core;

namespace reports {

namespace {

QString kod(TOperacja o)
{
    // sqlStr turns the operation's code into an SQL string literal so it can be placed directly in
    // a WHERE clause.
    return sqlStr(KodOper[o]);
}

// Adds the sums of a query to the rows of their currencies, appending a row
// for a currency not met yet.
void dodaj(db::Transaction &t, const QStringList &linie, std::vector<PodsumowanieKont::Wiersz> &raport,
           Currency PodsumowanieKont::Wiersz::*kolumna)
{
    // The lines are joined with newlines into one statement; it takes no parameters because every
    // value is already in the text.
    db::Statement s(t, linie.join(QLatin1Char('\n')), db::Statement::Parameters::None);
    s.execute();
    while (s.fetch()) {
        // The code is trimmed so that a space-padded code matches the same row as an unpadded one.
        // It is read by position, so R.KOD_WAL in the last query is handled like KOD_WAL.
        const QString wal = s.value(0).asString().trimmed();
        const Currency suma = s.value(QStringLiteral("SUMA")).asCurrency();
        // This is a linear search over the rows built so far. If the rows are [EUR, USD], a later
        // EUR sum adds into the first row, while GBP appends a third row whose other columns stay
        // default.
        auto it = std::find_if(raport.begin(), raport.end(), [&wal](const auto &w) { return w.Kod_WAL == wal; });
        if (it == raport.end()) {
            raport.push_back({wal, {}, {}, {}});
            it = raport.end() - 1;
        }
        (*it).*kolumna += suma;
    }
    s.close();
}

} // namespace

std::vector<PodsumowanieKont::Wiersz> PodsumowanieKont::Wyznacz(db::DbSession &sesja, int firmaId)
{
    const QString id = QString::number(firmaId);
    // The four queries share this transaction, so they all read the same state of the database.
    db::Transaction t(sesja.Database(), db::TransactionOptions::reader());
    db::TransactionScope scope(t);
    std::vector<Wiersz> raport;
    dodaj(t,
          {QStringLiteral("SELECT KOD_WAL, SUM(DOST_WAL) AS Suma"), QStringLiteral("FROM Konto"),
           QStringLiteral("WHERE Firma_Id=") + id, QStringLiteral("GROUP BY KOD_WAL"), QStringLiteral("ORDER BY KOD_WAL")},
          raport, &Wiersz::NaKoncie);
    dodaj(t,
          {QStringLiteral("SELECT KOD_WAL, SUM(NETTO_WAL) AS Suma"), QStringLiteral("FROM Trans"),
           QStringLiteral("WHERE Firma_Id=") + id, QStringLiteral("AND (KOD_OPER=") + kod(toWplata) + QStringLiteral(" OR "),
           QStringLiteral("     KOD_OPER=") + kod(toOdsetki) + QStringLiteral(")"), QStringLiteral("GROUP BY KOD_WAL")},
          raport, &Wiersz::NaKonto);
    dodaj(t,
          {QStringLiteral("SELECT KOD_WAL, SUM(NETTO_WAL) AS Suma"), QStringLiteral("FROM Trans"),
           QStringLiteral("WHERE Firma_Id=") + id, QStringLiteral(" AND (KOD_OPER=") + kod(toWyplata) + QStringLiteral(" OR "),
           QStringLiteral("      KOD_OPER=") + kod(toProwizja) + QStringLiteral(" OR "),
           QStringLiteral("      KOD_OPER=") + kod(toOdsetkiKR) + QStringLiteral(" OR "),
           QStringLiteral("      KOD_OPER=") + kod(toKredyt) + QStringLiteral(")"), QStringLiteral(" GROUP BY KOD_WAL")},
          raport, &Wiersz::ZKonta);
    // This query sums Rozlicz rows of purchase operations whose ZAKS is not 'T' and whose rate
    // date is not earlier than that of their joined Trans row. The result is added on top of the
    // withdrawal sums already in ZKonta.
    dodaj(t,
          {QStringLiteral("SELECT R.KOD_WAL, SUM(R.NETTO_WAL) AS Suma"), QStringLiteral("FROM Rozlicz R, Trans T"),
           QStringLiteral("WHERE R.Firma_Id=") + id, QStringLiteral(" AND R.ZAKS<>") + sqlStr(QStringLiteral("T")),
           QStringLiteral(" AND R.KOD_OPER=") + kod(toZakupy), QStringLiteral(" AND R.TRANS_ID = T.TRANS_ID"),
           QStringLiteral(" AND R.DATA_KURS >= T.DATA_KURS"), QStringLiteral(" GROUP BY R.KOD_WAL")},
          raport, &Wiersz::ZKonta);
    // The commit follows the last read; the result vector does not depend on it.
    scope.commit();
    return raport;
}

} // namespace reports
