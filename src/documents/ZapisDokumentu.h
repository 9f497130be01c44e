#pragma once

#include "documents/PolaDokumentu.h"

namespace core {
class MessageSink;
}
namespace db {
class DbSession;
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

    // The composed statement of an invoice or a bank operation: the INSERT
    // of a new one under newTransId, the UPDATE of a correction.
    static QString Instrukcja(const PolaDokumentu &p, int newTransId);
    // Stores an invoice or a bank operation in a write transaction of its own
    // (a new one under a new id); its TRANS_ID.
    static int Zapisz(db::DbSession &sesja, const PolaDokumentu &p);
    // The same, then the workspace's list shows it: reopened on a new
    // document, re-read for a correction. Its TRANS_ID.
    static int Zapisz(db::DbSession &sesja, ListyDokumentow &listy, const PolaDokumentu &p);

    static bool Faktura(core::TOperacja o) { return o == core::toSprzedaz || o == core::toZakupy; }
    static bool Kredyt(core::TOperacja o) { return o == core::toKredyt; }
};

} // namespace documents
