/*
 * Works out, inside the caller's transaction, five currency sums for one company and currency, and
 * compares them to decide whether the foreign-currency account covers the outflows that wait to be
 * posted. Wyznacz builds each sum as its own SELECT, with the values written into the SQL as
 * literals, and runs it through the local helper suma. WystarczySrodkowNaKoncie compares the
 * outflows with the balance plus the inflows. Brak builds the message shown when that test fails.
 */
#include "posting/SrodkiNaKoncie.h"

#include "core/Operacja.h"
#include "core/SqlLiterals.h"
#include "db/Statement.h"

using namespace core;

namespace posting {

namespace {

// Joins the lines with newlines into one parameterless statement, runs it and reads the column
// Suma of the first row. When no row is fetched, the result is a default-constructed Currency. The
// statement is closed before the value is returned.
Currency suma(db::Transaction &t, const QStringList &linie)
{
    db::Statement s(t, linie.join(QLatin1Char('\n')), db::Statement::Parameters::None);
    s.execute();
    const Currency wynik = s.fetch() ? s.value(QStringLiteral("Suma")).asCurrency() : Currency();
    s.close();
    return wynik;
}

// The operation's code from KodOper, quoted as an SQL text literal by sqlStr, so that it can be
// compared with KOD_OPER in the WHERE clauses below.
QString kod(TOperacja o)
{
    return sqlStr(KodOper[o]);
}

} // namespace

SrodkiNaKoncie::Sumy SrodkiNaKoncie::Wyznacz(db::Transaction &t, int firmaId, const QString &kodWal)
{
    // The company id goes into the SQL as a plain number, and the currency code as a quoted
    // literal built by sqlStr.
    const QString id = QString::number(firmaId);
    const QString wal = sqlStr(kodWal);
    Sumy s;
    s.stanKonta = suma(t, {QStringLiteral("SELECT SUM(DOST_WAL) AS Suma"), QStringLiteral("FROM Konto"),
                           QStringLiteral("WHERE Firma_Id=") + id, QStringLiteral(" AND Kod_WAL=") + wal});
    s.kwotaPlus = suma(t, {QStringLiteral("SELECT SUM(NETTO_WAL) AS Suma"), QStringLiteral("FROM Trans"),
                           QStringLiteral("WHERE Firma_Id=") + id, QStringLiteral(" AND Kod_WAL=") + wal,
                           QStringLiteral(" AND ( KOD_OPER=") + kod(toWplata) + QStringLiteral(" OR "),
                           QStringLiteral("       KOD_OPER=") + kod(toOdsetki) + QStringLiteral(" )")});
    s.kwotaMinus = suma(t, {QStringLiteral("SELECT SUM(NETTO_WAL) AS Suma"), QStringLiteral("FROM Trans"),
                            QStringLiteral("WHERE Firma_Id=") + id, QStringLiteral(" AND Kod_WAL=") + wal,
                            QStringLiteral(" AND (KOD_OPER=") + kod(toWyplata) + QStringLiteral(" OR "),
                            QStringLiteral("      KOD_OPER=") + kod(toProwizja) + QStringLiteral(" OR "),
                            QStringLiteral("      KOD_OPER=") + kod(toOdsetkiKR) + QStringLiteral(")")});
    // Purchases count only those ROZLICZ payments whose ZAKS is not 'T' and whose rate date is not
    // earlier than their TRANS document's, joined by Trans_Id.
    s.zakupy = suma(t, {QStringLiteral("SELECT SUM(R.NETTO_WAL) AS Suma"), QStringLiteral("FROM Rozlicz R, Trans T"),
                        QStringLiteral("WHERE R.Firma_Id=") + id, QStringLiteral(" AND R.ZAKS<>") + sqlStr(QStringLiteral("T")),
                        QStringLiteral(" AND R.Kod_WAL=") + wal, QStringLiteral(" AND R.Trans_Id = T.Trans_Id"),
                        QStringLiteral(" AND R.DATA_KURS >= T.DATA_KURS"),
                        QStringLiteral(" AND (R.KOD_OPER=") + kod(toZakupy) + QStringLiteral(")")});
    // Loan repayments are summed from ROZLICZ alone, again only the rows whose ZAKS differs from
    // 'T'.
    s.kredyty = suma(t, {QStringLiteral("SELECT SUM(NETTO_WAL) AS Suma"), QStringLiteral("FROM Rozlicz"),
                         QStringLiteral("WHERE Firma_Id=") + id, QStringLiteral(" AND ZAKS<>") + sqlStr(QStringLiteral("T")),
                         QStringLiteral(" AND Kod_WAL=") + wal, QStringLiteral(" AND (KOD_OPER=") + kod(toKredyt) + QStringLiteral(")")});
    return s;
}

bool SrodkiNaKoncie::WystarczySrodkowNaKoncie(db::Transaction &t, int firmaId, const QString &kodWal)
{
    const Sumy s = Wyznacz(t, firmaId, kodWal);
    // No dates are compared. Example: a balance of 100, deposits of 20, withdrawals of 50,
    // purchases of 40 and loans of 30 give outflows of 120 against 120, so the test passes; one
    // more unit of outflow makes it fail.
    return s.kwotaMinus + s.zakupy + s.kredyty <= s.stanKonta + s.kwotaPlus;
}

QString SrodkiNaKoncie::Brak(const QString &kodWal)
{
    return QStringLiteral("Brak wystarczającej ilości środków na koncie. Waluta: ") + kodWal;
}

} // namespace posting
