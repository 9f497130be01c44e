#pragma once

#include "core/Currency.h"
#include "core/TPara.h"
#include "core/TTransakcja.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <optional>

namespace db {
class DbSession;
}

namespace settlements {

// What a document has been settled by, what is still open of it, and the
// settled totals kept on the document (TRANS.NETTO_ROZL, VAT_ROZL). Reads
// follow the read-helper pattern; a failed read reaches the caller as an
// error, except in the two helpers whose contract is the failure marker.
class SumyRozliczen : public core::TTransakcja::Zrodlo
{
public:
    explicit SumyRozliczen(db::DbSession &sesja);
    // Every read in the given transaction, which the caller starts and ends:
    // the sums and documents as that transaction's own changes leave them.
    SumyRozliczen(db::DbSession &sesja, db::Transaction &wspolna);

    // Sums of NETTO_WAL and VAT_WAL of all the document's settlements.
    core::TPara Rozliczone(int TransId);
    // The same without the settlement RozliczId.
    core::TPara RozliczoneBez(int TransId, int RozliczId);

    // Rozliczone and RozliczoneBez with -1 and -1 instead of an error: for
    // callers that show the sums; never an amount to compute with.
    core::TPara RozliczonaSuma(int TransId);
    core::TPara SumaCzesciowa(int TransId, int RozliczId);

    // NETTO_WAL and VAT_WAL of the document itself, 0 and 0 when there is none.
    core::TPara SumaDoRozlicz(int TransId);
    // The amounts still open for settlement, never below 0 (0 for a document
    // that does not exist).
    core::Currency MaxNettoRozlicz(int TransId);
    core::Currency MaxVatRozlicz(int TransId);
    // Stores the settlement sums in the document's NETTO_ROZL and VAT_ROZL
    // (0 without settlements); when the sums cannot be computed the document
    // stays as it was.
    void AktualKwoteRozl(int TransId);
    // The same as one statement, to run in the transaction that changed the
    // settlements: the totals never lag behind them.
    static QString sqlAktualKwoteRozl(int TransId);
    // The same with the document as the parameter :Trans_Id, to prepare once
    // for many documents.
    static QString sqlAktualKwoteRozl();
    // Deletes every settlement of the document, committed at once.
    void UsunRozlicz(int TransId);
    // "DELETE FROM Rozlicz WHERE Trans_Id=<id>"
    static QString sqlUsunRozlicz(int TransId);

    // The document row for TTransakcja::Wczytaj.
    std::optional<core::TTransakcja::Wiersz> WczytajWiersz(int transId) override;

    db::Transaction trTransakcja; // the single-document query

private:
    std::optional<core::TPara> kwotyDokumentu(int TransId);
    core::TPara sumy(db::Statement &query);

    SumyRozliczen(db::DbSession &sesja, db::Transaction *wspolna);

    db::DbSession &m_sesja;
    db::Transaction *m_wspolna;
    db::Statement m_qTransakcja;
    db::Statement m_qSumaRozlicz;
    db::Statement m_qSumaCzesciowa;
};

} // namespace settlements
