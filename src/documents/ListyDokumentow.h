#pragma once

#include "core/Operacja.h"
#include "db/Dataset.h"
#include "db/Transaction.h"

namespace db {
class DbSession;
}

namespace documents {

// The lists of the documents workspace, each in a read-committed transaction
// of its own that is restarted when the list is reopened: the documents of
// one company and kind (qTrans), the posted differences of a month (qRR,
// qSP), the account lots (qKonto), and the contractors of every company
// (Kontrah).
class ListyDokumentow
{
public:
    explicit ListyDokumentow(db::DbSession &sesja);

    // Reopens the documents of the company and kind; a failure leaves the
    // list closed (it counts as empty).
    void Otworz_qTrans(int Firma_Id, core::TOperacja Operacja);
    // The same, positioned on the document.
    void Reopen_qTrans(int Firma_Id, core::TOperacja Operacja, int Trans_Id);
    // Reads the contractors again; false when they cannot be read.
    bool OtworzKontrah();

    db::Transaction trTrans, trRR, trSP, trKonto, trKontrah;
    db::Dataset qTrans, qRR, qSP, qKonto;
    db::Dataset Kontrah;

private:
    void ustawQTrans();
    void ustawQRR();
    void ustawQSP();
    void ustawQKonto();
};

} // namespace documents
