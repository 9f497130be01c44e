#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Operacja.h"

#include <QString>
#include <vector>

namespace db {
class DbSession;
}
namespace rates {
class KursyOkresu;
}

namespace reports {

// The month's rates checked as a tax inspector checks them: a document, a
// bank operation or a payment takes the central bank's average rate of the
// last working day before its date on which a table was published. Every
// document and bank operation dated in the month and every settlement and
// loan repayment paid in it is checked, posted or not: unposted rows (and
// posted settlements of documents still open) from TRANS and ROZLICZ, rows
// whose documents the posting run removed from RR (invoices and their
// settlements) and SP (commissions, withdrawals and loan interest). Posted
// deposits and interest credited, and outflows posted without differences,
// leave no row to check.
//
// Loans and their repayments carry typed rates without a rate day: only a
// rate more than 5 % off the table of the day before is reported, as a
// typing slip.
class KontrolaKursow
{
public:
    // What is wrong; the numbers are those the accountant reads.
    enum class Blad {
        BrakDniaKursu = 1,  // no rate day given
        InnyDzienKursu = 2, // not the last day with a table before the date
        InnyKurs = 3,       // not the rate of the table of its own day (to four decimals)
        DzienPoDacie = 4,   // the rate day after the date
        BrakTabeli = 5,     // the table the date needs is not held (rates not downloaded)
        KursWpisany = 6,    // a loan's typed rate more than 5 % off the table
    };

    // One row checked.
    struct Pozycja
    {
        core::TOperacja operacja = core::toSprzedaz; // of a settlement: of the settled document
        bool rozliczenie = false;                    // a payment of an invoice or a loan repayment
        bool zaksiegowana = false;                   // posted: shown, not corrected
        int transId = 0;                             // the document (of a settlement: the settled one)
        int rozliczId = 0;                           // a settlement still in ROZLICZ, else 0
        QString nrDokum;                             // the document's or the payment's number
        QString nrRozliczanego;                      // a settlement's document number
        QString kontrahent;
        QString kodWal;
        core::Date data;      // document date or payment date
        core::Date dataKursu; // no date when none was given
        core::Currency kurs;
    };

    struct Uchybienie
    {
        Pozycja pozycja;
        Blad blad = Blad::BrakDniaKursu;
        core::Date dzienNbp;    // the table the rate should come from; of 3 the rate day's table; of 5 the missing day
        core::Currency kursNbp; // its rate of the currency, 0 when not held
        QString opis;           // what is wrong, in the accountant's words
    };

    struct Wynik
    {
        int firmaId = 0;
        int rok = 0;
        int mies = 0;
        int sprawdzone = 0;                 // rows checked
        std::vector<Uchybienie> uchybienia; // by date, then as the rows were read, then by number
    };

    // Reads the company's rows of the month and the rates round it in one
    // read-only snapshot (the rows, then the rates in one pass) and checks
    // them. A database failure reaches the caller.
    static Wynik Sprawdz(db::DbSession &sesja, int firmaId, int rok, int mies);
    // The rules, on rows and rates already read. The rates must hold the
    // tables from a few weeks before the earliest date to the latest one.
    static std::vector<Uchybienie> Sprawdz(const std::vector<Pozycja> &pozycje, rates::KursyOkresu &kursy);

    // "Sprzedaż", "Rozliczenie zakupu", "Spłata kredytu", with
    // " (zaksięgowane)" for a posted row when asked.
    static QString Rodzaj(const Pozycja &p, bool zZaksiegowaniem = false);
    // The number, for a settlement with its document's: "WB 12 (FV 1/2024)".
    static QString Dokument(const Pozycja &p);
    // "Kontrola kursów NBP w m-cu: MM/RRRR".
    static QString Tytul(int rok, int mies);
    // One line of a finding for a terminal: company, kind, number,
    // contractor, date, stored rate and day, the NBP rate and day, what is wrong.
    static QString Linia(const QString &firma, const Uchybienie &u);

    // How far before the month's first day the tables are read: enough for
    // the longest run of free days and more.
    static constexpr int DniPrzed = 31;
};

} // namespace reports
