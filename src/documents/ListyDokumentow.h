#pragma once

#include "core/Operacja.h"
#include "db/Dataset.h"
#include "db/Transaction.h"
#include "documents/PolaDokumentu.h"

#include <QStringList>
#include <optional>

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
    // The document of the list as its entry dialog shows it for a
    // correction (the list positioned on it); nothing when the list does not
    // hold it.
    std::optional<PolaDokumentu> Dokument(int Trans_Id);
    // Reads the contractors again; false when they cannot be read.
    bool OtworzKontrah();
    // The names of the contractors, without surrounding blanks.
    QStringList Kontrahenci() const;

    // The company's posted differences whose settlement (RR) or outflow (SP)
    // date lies in the month, both ends included.
    void OtworzRR(int Firma_Id, int rok, int mies);
    void OtworzSP(int Firma_Id, int rok, int mies);
    // The company's account lots.
    void OtworzKonto(int Firma_Id);
    // Ends the lists' transactions, which closes them (before a posting run).
    void Zamknij();
    // The documents list's insert: every column a :parameter of its own name.
    static QString sqlInsertTrans();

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
