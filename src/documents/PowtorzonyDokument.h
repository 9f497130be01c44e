#pragma once

#include "core/Date.h"

#include <QString>
#include <optional>

namespace db {
class Statement;
class Transaction;
}

namespace documents {

struct PolaDokumentu;

// A document already in the database that the one being saved repeats: a
// sale, purchase or loan of the same company with the same kind, number and
// contractor (blanks around them and letter case aside). Bank operations and
// documents without a number are never taken for repeats.
struct PowtorzonyDokument
{
    int transId = 0;
    core::Date dataDokumentu;
    QString nrDokum;
    QString kontrahent;

    // Read in the transaction of the save, so a file sees its earlier lines;
    // a correction does not repeat itself.
    static std::optional<PowtorzonyDokument> Znajdz(db::Transaction &t, const PolaDokumentu &p);
    // The same through a statement of sqlZnajdz() prepared once for many
    // documents (a file of them).
    static std::optional<PowtorzonyDokument> Znajdz(db::Statement &q, const PolaDokumentu &p);
    static QString sqlZnajdz();

    // "Dokument FV 1 od Kowalski jest już w bazie z dnia 04-03-2024."
    QString Tekst() const;
    // The dialogs' question, default answer No: the text, then "Dopisać
    // mimo to?" (a correction: "Zapisać mimo to?").
    QString Pytanie(bool nowy) const;
};

} // namespace documents
