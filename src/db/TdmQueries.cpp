// The helper operations of the data module: reads that follow the read-helper
// pattern, settlement sums, statement execution and user-name checks.
#include "Tdm.h"

#include "DbError.h"
#include "SqlLiterals.h"
#include "Teksty.h"

namespace {

// Commits the transaction if it is active, starts it, runs the read and
// commits again, also when the read fails.
template <typename Read>
auto readHelper(db::Transaction &t, Read read) -> decltype(read())
{
    // Committing first ends any snapshot left from an earlier read, so the new start sees every
    // change committed since then.
    if (t.isActive())
        t.commit();
    t.start();
    try {
        auto result = read();
        t.commit();
        return result;
    } catch (...) {
        // The caller always gets the original exception; a failed commit only falls back to a
        // rollback before the rethrow.
        if (t.isActive()) {
            try {
                t.commit();
            } catch (const db::Error &) {
                t.rollback();
            }
        }
        throw;
    }
}

// Minus one unit in both sums marks a failed read, so a caller can tell it apart from a document
// with nothing settled.
const TPara FailureMarker{Currency::fromUnits(-1), Currency::fromUnits(-1)};

// A composed statement holds exactly one statement; a trailing ";" is accepted.
QString oneStatement(const QString &s)
{
    // Example: "DELETE FROM T ; ;" becomes "DELETE FROM T". Each chop is followed by a trim, so
    // the spaces between semicolons go too.
    QString text = s.trimmed();
    while (text.endsWith(QLatin1Char(';')))
        text = text.chopped(1).trimmed();
    return text;
}

} // namespace

void Tdm::readRows(const QStringList &lines, const std::function<bool(const db::Statement &)> &row)
{
    readHelper(trRead, [&] {
        // Closing first drops any cursor left on rq by an earlier read before its text is
        // replaced.
        rq.close();
        // The lines are joined with newlines and run with no parameter interpretation, so a colon
        // inside a literal is kept.
        rq.setSql(lines.join(QLatin1Char('\n')), db::Statement::Parameters::None);
        rq.execute();
        // Reading stops at the last row or at the first row for which the callback returns false.
        while (rq.fetch() && row(rq)) {
        }
        rq.close();
        return true;
    });
}

db::Value Tdm::readScalar(const QStringList &lines)
{
    // Stays default-constructed when the query gives no row; createFirstCompany and jestFirma test
    // it with isNull.
    db::Value v;
    readRows(lines, [&v](const db::Statement &s) {
        v = s.value(0);
        // Returning false stops after the first row, so only the first column of the first row is
        // kept.
        return false;
    });
    return v;
}

void Tdm::ExecuteSQL(const QString &s)
{
    // Pending work of trWrite is committed first, so the statement runs in a fresh transaction of
    // its own.
    if (trWrite.isActive())
        trWrite.commit();
    trWrite.start();
    try {
        ibSQL.setSql(oneStatement(s), db::Statement::Parameters::None);
        ibSQL.execute();
        trWrite.commit();
    } catch (...) {
        // Any failure rolls the statement back and is passed on.
        trWrite.rollback();
        throw;
    }
}

void Tdm::ExecuteSQLs(const QString &s1, const QString &s2)
{
    if (trWrite.isActive())
        trWrite.commit();
    trWrite.start();
    try {
        // Both statements run in one trWrite transaction; the second replaces the first's text on
        // the same statement object.
        ibSQL.setSql(oneStatement(s1), db::Statement::Parameters::None);
        ibSQL.execute();
        ibSQL.setSql(oneStatement(s2), db::Statement::Parameters::None);
        ibSQL.execute();
        trWrite.commit();
    } catch (...) {
        // Both statements or neither.
        trWrite.rollback();
        throw;
    }
}

Currency Tdm::KursWAL(Date Data, const QString &KodWal)
{
    return readHelper(trRead, [&] {
        qKursWal.close();
        qKursWal.setParameter(QStringLiteral("KodWal"), KodWal);
        qKursWal.setParameter(QStringLiteral("Data"), Data);
        qKursWal.execute();
        // A date with no rate for the currency gives a default Currency rather than an error.
        const Currency kurs = qKursWal.fetch() ? qKursWal.value(0).asCurrency() : Currency();
        qKursWal.close();
        return kurs;
    });
}

Date Tdm::OstatniaPubl()
{
    return readScalar({QStringLiteral("SELECT MAX(DATA_PUBL) AS MaxData"), QStringLiteral("FROM Wczytane")}).asDate();
}

Date Tdm::MinDataPubl()
{
    return readScalar({QStringLiteral("SELECT MIN(DATA_PUBL) AS MinData"), QStringLiteral("FROM Wczytane")}).asDate();
}

bool Tdm::BylaPublikacja(Date d)
{
    return readHelper(trRead, [&] {
        qPublik.close();
        qPublik.setParameter(QStringLiteral("Data_Publ"), d);
        qPublik.execute();
        // Counts as found only when a row comes back and its first column is above zero.
        const bool found = qPublik.fetch() && qPublik.value(0).asInt64() > 0;
        qPublik.close();
        return found;
    });
}

// The latest publication day before d. One query gives what probing day by
// day back to the earliest imported table gives: no day before the earliest
// table has a publication.
Date Tdm::DataPop(Date d)
{
    // A null date gives a null date without reaching the database.
    if (d.isNull())
        return Date();
    // MAX over no earlier rows is NULL, so a day before the first publication gives a NULL scalar.
    return readScalar({QStringLiteral("SELECT MAX(DATA_PUBL)"), QStringLiteral("FROM Wczytane"),
                       QStringLiteral("WHERE DATA_PUBL < ") + sqlDate(d)})
        .asDate();
}

TPara Tdm::settledSums(db::Statement &query)
{
    // The caller has set the parameters and started the transaction. The columns are read by the
    // names NETTO and VAT, and no row leaves both sums at their default.
    query.execute();
    TPara sums;
    if (query.fetch()) {
        sums.Netto = query.value(QStringLiteral("NETTO")).asCurrency();
        sums.Vat = query.value(QStringLiteral("VAT")).asCurrency();
    }
    query.close();
    return sums;
}

TPara Tdm::RozliczonaSuma(int TransId)
{
    try {
        return readHelper(trRead, [&] {
            qSumaRozlicz.close();
            qSumaRozlicz.setParameter(QStringLiteral("Trans_Id"), TransId);
            return settledSums(qSumaRozlicz);
        });
    } catch (const AppError &) {
        // Any AppError, from the query or from the commit, becomes FailureMarker instead of
        // propagating.
        return FailureMarker;
    }
}

TPara Tdm::SumaCzesciowa(int TransId, int RozliczId)
{
    try {
        return readHelper(trRead, [&] {
            qSumaCzesciowa.close();
            qSumaCzesciowa.setParameter(QStringLiteral("Trans_Id"), TransId);
            qSumaCzesciowa.setParameter(QStringLiteral("Rozlicz_Id"), RozliczId);
            return settledSums(qSumaCzesciowa);
        });
    } catch (const AppError &) {
        return FailureMarker;
    }
}

std::optional<TPara> Tdm::documentAmounts(int TransId)
{
    // Reads through trTransakcja, not trRead; nullopt means no document has that id.
    return readHelper(trTransakcja, [&]() -> std::optional<TPara> {
        qTransakcja.close();
        qTransakcja.setParameter(QStringLiteral("Trans_Id"), TransId);
        qTransakcja.execute();
        std::optional<TPara> amounts;
        if (qTransakcja.fetch())
            amounts = TPara{qTransakcja.value(QStringLiteral("NETTO_WAL")).asCurrency(),
                            qTransakcja.value(QStringLiteral("VAT_WAL")).asCurrency()};
        qTransakcja.close();
        return amounts;
    });
}

TPara Tdm::SumaDoRozlicz(int TransId)
{
    // A missing document gives zero sums.
    return documentAmounts(TransId).value_or(TPara());
}

Currency Tdm::MaxNettoRozlicz(int TransId)
{
    const std::optional<TPara> document = documentAmounts(TransId);
    if (!document)
        return Currency();
    // Example: a document net of 100.00 with 30.00 settled gives 70.00; with 120.00 settled, the
    // negative 20.00 is clamped to zero.
    const Currency open = document->Netto - RozliczonaSuma(TransId).Netto;
    return open < Currency() ? Currency() : open;
}

Currency Tdm::MaxVatRozlicz(int TransId)
{
    const std::optional<TPara> document = documentAmounts(TransId);
    if (!document)
        return Currency();
    // Same rule as MaxNettoRozlicz, applied to the VAT amounts.
    const Currency open = document->Vat - RozliczonaSuma(TransId).Vat;
    return open < Currency() ? Currency() : open;
}

void Tdm::AktualKwoteRozl(int TransId)
{
    // The sums are read here directly: a failure reaches the caller instead
    // of the -1 marker being stored as the settled amounts.
    const TPara s = readHelper(trRead, [&] {
        qSumaRozlicz.close();
        qSumaRozlicz.setParameter(QStringLiteral("Trans_Id"), TransId);
        return settledSums(qSumaRozlicz);
    });
    // The sums come from a committed trRead read and are written in a separate trWrite
    // transaction, so a change committed between the two is not seen.
    if (trWrite.isActive())
        trWrite.commit();
    trWrite.start();
    try {
        AktRozlKwoty.setParameter(QStringLiteral("Netto_Rozl"), s.Netto);
        AktRozlKwoty.setParameter(QStringLiteral("Vat_Rozl"), s.Vat);
        AktRozlKwoty.setParameter(QStringLiteral("Trans_Id"), TransId);
        AktRozlKwoty.execute();
        trWrite.commit();
    } catch (...) {
        trWrite.rollback();
        throw;
    }
}

void Tdm::UsunRozlicz(int TransId)
{
    // Runs through ExecuteSQL, so it commits at once and rolls back on failure.
    ExecuteSQL(QStringLiteral("DELETE FROM Rozlicz WHERE Trans_Id=") + QString::number(TransId));
}

QString Tdm::NazwaFirmyWgId(int FirmaId)
{
    try {
        // The name is trimmed; a missing company or a failed read gives an empty string.
        return readScalar({QStringLiteral("SELECT Nazwa"), QStringLiteral("FROM Firmy"),
                           QStringLiteral("WHERE Firma_Id=") + QString::number(FirmaId)})
            .asString()
            .trimmed();
    } catch (const AppError &) {
        return QString();
    }
}

bool Tdm::jestFirma()
{
    try {
        // ROWS 1 limits the read to one row; a failed read counts as no company.
        return !readScalar({QStringLiteral("SELECT Firma_Id"), QStringLiteral("FROM Firmy"), QStringLiteral("ROWS 1")})
                    .isNull();
    } catch (const AppError &) {
        return false;
    }
}

bool Tdm::MoznaCofnacKsiegowanie(int Firma_Id)
{
    try {
        // Only the exact value T allows it; a missing company, any other value or a failed read
        // gives false.
        return readScalar({QStringLiteral("SELECT Dost_Cofnij As Wynik"), QStringLiteral("FROM Firmy"),
                           QStringLiteral("WHERE Firma_Id=") + QString::number(Firma_Id)})
                   .asString()
               == QLatin1String("T");
    } catch (const AppError &) {
        return false;
    }
}

bool Tdm::NowyOperatorOK(const QString &Oper)
{
    const QString n = lsTrimUP(Oper);
    // The comparison is on the upper-case name, so names that differ only in letter case count as
    // taken; errors reach the caller.
    return readScalar({QStringLiteral("SELECT COUNT(*) As Licznik"), QStringLiteral("FROM Operator"),
                       QStringLiteral("WHERE UPPER(NAZWA)=") + sqlStr(n)})
               .asInt64()
        == 0;
}

bool Tdm::EditOperatorOK(const QString &Oper, int OperId)
{
    const QString n = lsTrimUP(Oper);
    // The count runs in the main Transaction, which is started here when needed and left active
    // afterwards.
    if (!Transaction.isActive())
        Transaction.start();
    wq.close();
    // Excluding the operator's own id lets an edit keep its current name.
    wq.setSql(QStringLiteral("SELECT COUNT(*) As Licznik\nFROM Operator\nWHERE UPPER(Nazwa)=") + sqlStr(n)
                  + QStringLiteral(" AND Oper_Id<>") + QString::number(OperId),
              db::Statement::Parameters::None);
    wq.execute();
    const bool free = wq.fetch() && wq.value(0).asInt64() == 0;
    wq.close();
    return free;
}

std::optional<TTransakcja::Wiersz> Tdm::WczytajWiersz(int transId)
{
    return readHelper(trTransakcja, [&]() -> std::optional<TTransakcja::Wiersz> {
        qTransakcja.close();
        qTransakcja.setParameter(QStringLiteral("Trans_Id"), transId);
        qTransakcja.execute();
        std::optional<TTransakcja::Wiersz> w;
        if (qTransakcja.fetch()) {
            auto v = [this](const char *column) { return qTransakcja.value(QString::fromLatin1(column)); };
            // The values must follow the member order of TTransakcja::Wiersz, since aggregate
            // initialization is positional.
            w = TTransakcja::Wiersz{v("TRANS_ID").asInt(),         v("FIRMA_ID").asInt(),      v("KONTRAHENT").asString(),
                                    v("KOD_OPER").asString(),      v("NR_DOKUM").asString(),   v("DATA_TRANS").asDate(),
                                    v("NETTO_WAL").asCurrency(),   v("VAT_WAL").asCurrency(),  v("KOD_WAL").asString(),
                                    v("KURS").asCurrency(),        v("NETTO_ROZL").asCurrency(), v("VAT_ROZL").asCurrency()};
        }
        qTransakcja.close();
        return w;
    });
}
