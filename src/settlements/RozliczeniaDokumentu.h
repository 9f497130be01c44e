#pragma once

#include <QString>

namespace db {
class DbSession;
class Transaction;
}

namespace settlements {

// How many settlements (or loan repayments) a document has, posted and not:
// what decides whether the document may be deleted or its amounts changed.
// A posted settlement's difference is already stored in RR, which nothing
// here can take back.
struct RozliczeniaDokumentu
{
    int zaksiegowane = 0;
    int niezaksiegowane = 0;

    // Read in the transaction of the work that asks.
    static RozliczeniaDokumentu Policz(db::Transaction &t, int transId);
    // Read in a read transaction of its own.
    static RozliczeniaDokumentu Policz(db::DbSession &sesja, int transId);

    // Deleting the document: refused while any settlement is posted. The
    // refusal, or an empty text.
    QString ZakazUsuniecia() const;
    // The question before deleting: "Usunąć zaznaczoną pozycję z wykazu?",
    // with the number of settlements that go with the document.
    QString PytanieUsun() const;
    // The question's default answer is No when settlements go with it.
    bool PytanieDomyslnieNie() const { return niezaksiegowane > 0; }
    // Changing the document's amount, currency or rate: refused while any
    // settlement is posted. The refusal, or an empty text.
    QString ZakazZmianyKwot() const;
};

} // namespace settlements
