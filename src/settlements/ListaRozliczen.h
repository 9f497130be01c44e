#pragma once

#include "db/Dataset.h"
#include "db/Transaction.h"

namespace core {
class MessageSink;
class TTransakcja;
struct TPara;
}
namespace db {
class DbSession;
}

namespace settlements {

// The settlements of one document, oldest payment first, in a read-committed
// transaction of their own restarted at every opening; the repayments of a
// loan are written through its statements.
class ListaRozliczen
{
public:
    explicit ListaRozliczen(db::DbSession &sesja);

    // Restarts the transaction and opens the document's settlements; false
    // when they cannot be read.
    bool Otworz_qRozlicz(int TransId);

    // A settlement is current.
    bool JestBiezaca() const;
    // The current settlement is posted, so it can be neither corrected nor deleted.
    bool BiezacaZaksiegowana() const;
    // Whether the current settlement may be corrected or deleted: there is
    // one and it is not posted.
    bool MoznaZmienic() const { return JestBiezaca() && !BiezacaZaksiegowana(); }
    // Before a correction or deletion: false when there is no current
    // settlement, or (after the warning "Pozycja jest zaksięgowana…") when it
    // is posted.
    bool PrzedZmiana(core::MessageSink &komunikaty) const;
    // Whether the document takes a new settlement: an invoice while
    // something of it remains unsettled; a loan always (its repayments may
    // exceed it).
    static bool MoznaDopisac(const core::TTransakcja &dokument, const core::TPara &rozliczone);
    // Ends the list's transaction, which closes the list (before a posting
    // run or an un-posting changes its rows).
    void Zamknij();

    db::Transaction trRozlicz;
    db::Dataset qRozlicz;

    // The list's insert of a settlement row (every column but DATA_WPR), with
    // :COLUMN parameters; for writing the same row elsewhere.
    static QString sqlInsert();
};

} // namespace settlements
