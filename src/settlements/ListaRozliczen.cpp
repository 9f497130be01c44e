/*
 * Keeps the settlement rows of one document in a dataset with its own transaction. The constructor
 * sets the select by TRANS_ID, the insert, update, delete and refresh statements, two calculated
 * fields and the display formats. Otworz_qRozlicz restarts the transaction and reopens the list
 * for a document; JestBiezaca, BiezacaZaksiegowana and PrzedZmiana gate corrections and deletions
 * on the current row, MoznaDopisac decides whether a new settlement may be added, and Zamknij
 * commits the transaction, which ends the list.
 */
#include "settlements/ListaRozliczen.h"

#include "core/AppError.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/MessageSink.h"
#include "db/DbSession.h"
#include "core/TTransakcja.h"
#include "settlements/Rozliczenie.h"
#include "settlements/ZapisRozliczenia.h"

using namespace core;
using db::Dataset;

namespace settlements {

namespace {

// Every column that sqlInsert writes, separated by ", "; that separator is what sqlInsert relies
// on to build its parameter list.
const QString Kolumny = QStringLiteral(
    "ROZLICZ_ID, TRANS_ID, FIRMA_ID, KOD_OPER, KOD_WAL, NR_DOKUM, DATA_ROZL, NETTO_WAL, VAT_WAL, NETTO_PLN, "
    "VAT_PLN, NETTO_PLUS, NETTO_MINUS, VAT_PLUS, VAT_MINUS, DATA_KURS, KURS, PRZEL, ZAKS, WPLATA_TRANS_ID");

} // namespace

QString ListaRozliczen::sqlInsert()
{
    // Turns the column list into parameters, e.g. "ROZLICZ_ID, TRANS_ID" becomes ":ROZLICZ_ID,
    // :TRANS_ID".
    QString parametry = QLatin1Char(':') + Kolumny;
    parametry.replace(QStringLiteral(", "), QStringLiteral(", :"));
    return QStringLiteral("insert into ROZLICZ (%1)\nvalues (%2)").arg(Kolumny, parametry);
}

ListaRozliczen::ListaRozliczen(db::DbSession &sesja)
    : trRozlicz(sesja.Database(), db::TransactionOptions::listReader()), qRozlicz(trRozlicz, QStringLiteral("qRozlicz"))
{
    // The :Trans_Id parameter is set by Otworz_qRozlicz; rows come oldest settlement date first.
    qRozlicz.setSql({QStringLiteral("SELECT *"), QStringLiteral("FROM Rozlicz"), QStringLiteral("WHERE TRANS_ID=:Trans_Id"),
                     QStringLiteral("ORDER BY DATA_ROZL")});
    qRozlicz.setKeyField(QStringLiteral("ROZLICZ_ID"));
    // Insert, update, delete and refresh in that order. The update leaves the row's identity,
    // document, company, kind, currency and deposit link as they are, and both update and delete
    // find the row by its old ROZLICZ_ID.
    qRozlicz.setUpdateSql(
        sqlInsert(),
        QStringLiteral("update ROZLICZ set NR_DOKUM = :NR_DOKUM, DATA_ROZL = :DATA_ROZL, NETTO_WAL = :NETTO_WAL, "
                       "VAT_WAL = :VAT_WAL, NETTO_PLN = :NETTO_PLN, VAT_PLN = :VAT_PLN, NETTO_PLUS = :NETTO_PLUS, "
                       "NETTO_MINUS = :NETTO_MINUS, VAT_PLUS = :VAT_PLUS, VAT_MINUS = :VAT_MINUS, "
                       "DATA_KURS = :DATA_KURS, KURS = :KURS, PRZEL = :PRZEL, ZAKS = :ZAKS\n"
                       "where ROZLICZ_ID = :OLD_ROZLICZ_ID"),
        QStringLiteral("delete from ROZLICZ\nwhere ROZLICZ_ID = :OLD_ROZLICZ_ID"),
        QStringLiteral("select * from ROZLICZ where ROZLICZ_ID = :ROZLICZ_ID"));
    // The signed difference of a loan repayment, for its list.
    qRozlicz.setCalculatedFields({QStringLiteral("Data_Kurs_Str"), QStringLiteral("Roznica")},
                                 [](Dataset::Row &r, const auto &at) {
                                     // The rate date as text, via DataNaStr.
                                     r[at(QStringLiteral("DATA_KURS_STR"))] = DataNaStr(r[at(QStringLiteral("DATA_KURS"))].asDate());
                                     // For example, NETTO_PLUS 30.00 and NETTO_MINUS 0 give 30.00;
                                     // PLUS 0 and MINUS 12.50 give -12.50.
                                     r[at(QStringLiteral("ROZNICA"))] = r[at(QStringLiteral("NETTO_PLUS"))].asCurrency()
                                         - r[at(QStringLiteral("NETTO_MINUS"))].asCurrency();
                                 });
    using F = Dataset::Format;
    // ROZNICA is included, so the calculated difference shows in the same money format as the
    // stored amounts.
    for (const char *k : {"NETTO_WAL", "VAT_WAL", "NETTO_PLN", "VAT_PLN", "NETTO_PLUS", "NETTO_MINUS", "ROZNICA"})
        qRozlicz.setDisplayFormat(QLatin1String(k), F::Money);
    qRozlicz.setDisplayFormat(QStringLiteral("KURS"), F::Rate);
    for (const char *k : {"DATA_ROZL", "DATA_KURS"})
        qRozlicz.setDisplayFormat(QLatin1String(k), F::Date);
}

bool ListaRozliczen::Otworz_qRozlicz(int TransId)
{
    try {
        // The restart comes before the reopening, so the list shows rows committed since it was
        // last opened.
        trRozlicz.restart();
        qRozlicz.close();
        qRozlicz.setParam(QStringLiteral("Trans_Id"), TransId);
        qRozlicz.open();
        return true;
    } catch (const AppError &) {
        return false;
    }
}

bool ListaRozliczen::JestBiezaca() const
{
    // All three checks are needed: an open list, at least one row, and a cursor on a row.
    return qRozlicz.isActive() && !qRozlicz.isEmpty() && qRozlicz.currentRow() >= 0;
}

bool ListaRozliczen::BiezacaZaksiegowana() const
{
    // Only the exact value "T" counts as posted; any other value is treated as not posted.
    return qRozlicz.field(QStringLiteral("ZAKS")).asString() == QLatin1String("T");
}

bool ListaRozliczen::PrzedZmiana(core::MessageSink &komunikaty) const
{
    // With no current row there is no warning, just false.
    if (!JestBiezaca())
        return false;
    if (BiezacaZaksiegowana()) {
        komunikaty.Uwaga(ZapisRozliczenia::Zaksiegowana());
        return false;
    }
    return true;
}

bool ListaRozliczen::MoznaDopisac(const TTransakcja &dokument, const TPara &rozliczone)
{
    // A loan takes a new repayment regardless of the settled amounts; any other document does only
    // while its net or VAT is not fully settled.
    return dokument.Operacja() == toKredyt || Rozliczenie::MoznaDopisac(dokument, rozliczone);
}

void ListaRozliczen::Zamknij()
{
    // Committing when no transaction is active is skipped, so calling this twice is harmless.
    if (trRozlicz.isActive())
        trRozlicz.commit();
}

} // namespace settlements
