#pragma once

#include "documents/PolaDokumentu.h"

#include <optional>

namespace core {
class MessageSink;
}
namespace db {
class DbSession;
class Transaction;
}
namespace rates {
class ZrodloKursow;
}

namespace documents {

class ListyDokumentow;

// "&Zapisz" of the entry dialogs, by the kind of the document: an invoice
// (S, Z), a bank operation (P, O, +, -, %) or a loan (K).
class ZapisDokumentu
{
public:
    // The checks in their order and the question about the rate: the first
    // failing check is shown as a warning, the question is asked; false when
    // nothing may be written.
    static bool Zatwierdz(const PolaDokumentu &p, rates::ZrodloKursow &kursy, core::MessageSink &komunikaty);
    // The warning of the first failing check, or an empty text.
    static QString Sprawdz(const PolaDokumentu &p);
    // The question about the rate, or an empty text (a loan has none).
    static QString Pytanie(const PolaDokumentu &p, rates::ZrodloKursow &kursy);
    // A correction that changes the amount, the currency or the rate of a
    // document with a posted settlement: the refusal, read in the save's
    // transaction; else an empty text.
    static QString ZakazPoprawy(db::Transaction &t, const PolaDokumentu &p);

    // The composed statement of an invoice or a bank operation: the INSERT
    // of a new one under newTransId, the UPDATE of a correction.
    static QString Instrukcja(const PolaDokumentu &p, int newTransId);

    // The whole "&Zapisz" of an entry dialog: the checks in their order;
    // then, in the transaction of the save, the refusal of a changed amount,
    // currency or rate of a document with posted settlements, the question
    // about the rate and the question about a document already in the
    // database (default answer No); the document written (a correction
    // together with its unposted settlements recomputed against its rate and
    // its settled totals) and committed; the workspace's list shows it. The
    // document's TRANS_ID, or nothing when nothing was written.
    static std::optional<int> Zapisz(db::DbSession &sesja, ListyDokumentow &listy, const PolaDokumentu &p,
                                     rates::ZrodloKursow &kursy, core::MessageSink &komunikaty);
    // The same for a loan, written through the list's row statements in the
    // list's transaction (a loan has no question about the rate).
    static std::optional<int> ZapiszKredyt(db::DbSession &sesja, ListyDokumentow &listy, const PolaDokumentu &p,
                                           core::MessageSink &komunikaty);
    // An invoice or a bank operation stored without checks or questions, in
    // a write transaction of its own (a new one under a new id, a correction
    // with its settlements recomputed); a correction ZakazPoprawy refuses
    // raises AppError. Its TRANS_ID.
    static int Zapisz(db::DbSession &sesja, const PolaDokumentu &p);

    static bool Faktura(core::TOperacja o) { return o == core::toSprzedaz || o == core::toZakupy; }
    static bool Kredyt(core::TOperacja o) { return o == core::toKredyt; }
    // The kinds that are settled: the kinds whose correction recomputes
    // their settlements.
    static bool Rozliczany(core::TOperacja o) { return Faktura(o) || Kredyt(o); }
};

} // namespace documents
