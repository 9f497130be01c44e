/*
 * Validates and writes the document of an entry dialog, dispatching by kind to Faktura, Kredyt or
 * OperacjaBankowa. For invoices and bank operations, the fields are checked first. Then, inside
 * trWrite, the correction ban, the rate question and the repeat question are asked and the
 * statement runs; a correction's settlements are recalculated in the same transaction. After the
 * commit the list is reopened or refreshed. Loans are edited as rows of qTrans in the list's own
 * transaction, which is committed retaining. The overload without messages only applies the ban
 * and writes.
 */
#include "documents/ZapisDokumentu.h"

#include "core/AppError.h"
#include "core/MessageSink.h"
#include "db/DbSession.h"
#include "db/Statement.h"
#include "db/TransactionScope.h"
#include "documents/Faktura.h"
#include "documents/Kredyt.h"
#include "documents/ListyDokumentow.h"
#include "documents/OperacjaBankowa.h"
#include "documents/PowtorzonyDokument.h"
#include "settlements/RozliczeniaDokumentu.h"
#include "settlements/ZapisRozliczenia.h"

using namespace core;

namespace documents {

namespace {

// What is asked and refused in the save's transaction: false when nothing
// may be written.
bool wolnoZapisac(db::Transaction &t, const PolaDokumentu &p, rates::ZrodloKursow *kursy, MessageSink &komunikaty)
{
    // The ban comes first, so a refused correction asks nothing.
    const QString zakaz = ZapisDokumentu::ZakazPoprawy(t, p);
    if (!zakaz.isEmpty()) {
        komunikaty.Uwaga(zakaz);
        return false;
    }
    // A null rate source (loans) skips the rate question.
    const QString oKurs = kursy ? ZapisDokumentu::Pytanie(p, *kursy) : QString();
    if (!oKurs.isEmpty() && !komunikaty.Zgoda(oKurs))
        return false;
    const std::optional<PowtorzonyDokument> d = PowtorzonyDokument::Znajdz(t, p);
    // The repeat check comes last and defaults to No; when no repeat is found, saving goes ahead.
    return !d || komunikaty.ZgodaDefNO(d->Pytanie(p.nowy));
}

// The statement of an invoice or a bank operation; a corrected document's
// settlements follow its rate in the same transaction.
void zapisz(db::Transaction &t, const PolaDokumentu &p, int id)
{
    db::Statement(t, ZapisDokumentu::Instrukcja(p, id), db::Statement::Parameters::None).execute();
    // Only a corrected document of a settled kind is recalculated, because a new one has no
    // settlements yet.
    if (!p.nowy && ZapisDokumentu::Rozliczany(p.operacja))
        settlements::ZapisRozliczenia::PrzeliczPoPoprawieDokumentu(t, p.transId);
}

} // namespace

QString ZapisDokumentu::Sprawdz(const PolaDokumentu &p)
{
    // Dispatch goes to invoice, then loan, and anything else is treated as a bank operation.
    if (Faktura(p.operacja))
        return documents::Faktura::Sprawdz(p);
    if (Kredyt(p.operacja))
        return documents::Kredyt::Sprawdz(p);
    return OperacjaBankowa::Sprawdz(p);
}

QString ZapisDokumentu::Pytanie(const PolaDokumentu &p, rates::ZrodloKursow &kursy)
{
    if (Faktura(p.operacja))
        return documents::Faktura::Pytanie(p, kursy);
    if (Kredyt(p.operacja))
        return QString();
    return OperacjaBankowa::Pytanie(p, kursy);
}

bool ZapisDokumentu::Zatwierdz(const PolaDokumentu &p, rates::ZrodloKursow &kursy, MessageSink &komunikaty)
{
    const QString ostrzezenie = Sprawdz(p);
    if (!ostrzezenie.isEmpty()) {
        komunikaty.Uwaga(ostrzezenie);
        return false;
    }
    const QString pytanie = Pytanie(p, kursy);
    // This checks and asks without touching the database.
    return pytanie.isEmpty() || komunikaty.Zgoda(pytanie);
}

QString ZapisDokumentu::ZakazPoprawy(db::Transaction &t, const PolaDokumentu &p)
{
    // New documents and kinds without settlements can always be changed.
    if (p.nowy || !Rozliczany(p.operacja))
        return QString();
    db::Statement q(t, QStringLiteral("select KOD_WAL, NETTO_WAL, VAT_WAL, KURS from TRANS where TRANS_ID = :Trans_Id"));
    q.setParameter(QStringLiteral("Trans_Id"), p.transId);
    q.execute();
    bool zmiana = false;
    // Only a change of currency, amount, VAT or rate counts, so editing just the number is never
    // refused; if the row is gone, nothing counts as changed.
    if (q.fetch())
        zmiana = q.value(0).asString().trimmed() != p.kodWal || q.value(1).asCurrency() != p.netto
            || q.value(2).asCurrency() != p.vat || q.value(3).asCurrency() != p.kurs;
    q.close();
    return zmiana ? settlements::RozliczeniaDokumentu::Policz(t, p.transId).ZakazZmianyKwot() : QString();
}

QString ZapisDokumentu::Instrukcja(const PolaDokumentu &p, int newTransId)
{
    // Any kind that is not an invoice gets the bank-operation statements.
    if (Faktura(p.operacja))
        return p.nowy ? documents::Faktura::sqlDopiszTrans(p, newTransId) : documents::Faktura::sqlModyfTrans(p);
    return p.nowy ? OperacjaBankowa::sqlDopiszTrans(p, newTransId) : OperacjaBankowa::sqlModyfTrans(p);
}

int ZapisDokumentu::Zapisz(db::DbSession &sesja, const PolaDokumentu &p)
{
    // The ban is read again in the write transaction, so settlements posted since the dialog
    // checked still refuse the save.
    db::TransactionScope scope(sesja.trWrite);
    const QString zakaz = ZakazPoprawy(sesja.trWrite, p);
    if (!zakaz.isEmpty())
        throw AppError(zakaz);
    // A new document takes an id from NextId, while a correction keeps its own.
    const int id = p.nowy ? sesja.NextId() : p.transId;
    zapisz(sesja.trWrite, p, id);
    scope.commit();
    return id;
}

std::optional<int> ZapisDokumentu::Zapisz(db::DbSession &sesja, ListyDokumentow &listy, const PolaDokumentu &p,
                                          rates::ZrodloKursow &kursy, MessageSink &komunikaty)
{
    if (Kredyt(p.operacja))
        return ZapiszKredyt(sesja, listy, p, komunikaty);
    const QString ostrzezenie = Sprawdz(p);
    if (!ostrzezenie.isEmpty()) {
        komunikaty.Uwaga(ostrzezenie);
        return std::nullopt;
    }
    db::TransactionScope scope(sesja.trWrite);
    // A refusal or a No returns before the commit.
    if (!wolnoZapisac(sesja.trWrite, p, &kursy, komunikaty))
        return std::nullopt;
    const int id = p.nowy ? sesja.NextId() : p.transId;
    zapisz(sesja.trWrite, p, id);
    scope.commit();
    // Only after the commit is a new document's list reopened and positioned on it; a correction
    // only refreshes the list.
    if (p.nowy)
        listy.Reopen_qTrans(p.firmaId, p.operacja, id);
    else
        listy.qTrans.refresh();
    return id;
}

std::optional<int> ZapisDokumentu::ZapiszKredyt(db::DbSession &sesja, ListyDokumentow &listy, const PolaDokumentu &p,
                                                MessageSink &komunikaty)
{
    const QString ostrzezenie = documents::Kredyt::Sprawdz(p);
    if (!ostrzezenie.isEmpty()) {
        komunikaty.Uwaga(ostrzezenie);
        return std::nullopt;
    }
    // Loans are written through the list's transaction and dataset, not through trWrite.
    db::Transaction &t = listy.trTrans;
    db::Dataset &q = listy.qTrans;
    try {
        if (!wolnoZapisac(t, p, nullptr, komunikaty))
            return std::nullopt;
        int id = p.transId;
        if (p.nowy) {
            id = sesja.NextId();
            q.appendRecord(documents::Kredyt::Wiersz(p, id));
        } else {
            // If the loan has left the list in the meantime, the save fails instead of modifying
            // another row.
            if (!q.locate(QStringLiteral("TRANS_ID"), p.transId))
                throw AppError(QStringLiteral("Poprawianego kredytu nie ma już w wykazie."));
            q.modifyRecord(q.currentRow(), documents::Kredyt::Zmiany(p));
            // The settlements are recalculated in the same transaction as the row change.
            settlements::ZapisRozliczenia::PrzeliczPoPoprawieDokumentu(t, p.transId);
        }
        // Stored and seen by the other windows before the dialog closes.
        t.commitRetaining();
        return id;
    } catch (...) {
        // On any failure the retaining rollback keeps the transaction open, and the refresh
        // reloads the list so the appended or changed row disappears; the error is then rethrown.
        if (t.isActive()) {
            t.rollbackRetaining();
            q.refresh();
        }
        throw;
    }
}

} // namespace documents
