#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "entry/PlikWpisow.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class DbSession;
}

namespace einvoices {

// The foreign-currency invoices of structured e-invoice files entered for a
// company: the company's tax number tells a sale (the company sells) from a
// purchase (it buys); each invoice to enter becomes one line of the batch
// entry (entry::ImportDokumentow), so it goes through the invoice dialog's
// checks, rate proposal, rate question and duplicate check, and is stored
// as the dialog stores it. An invoice already held (or read twice) is
// skipped, so files read again store nothing new. The rates are those the
// database holds.
class ImportEFaktur
{
public:
    explicit ImportEFaktur(db::DbSession &sesja);

    // What became, or would become, of one file.
    enum class Stan {
        DoWpisania,   // to be entered (checked without storing, or not yet)
        Wpisana,      // entered
        WPln,         // an invoice in PLN: nothing to enter
        NieWpisywana, // an advance or settling invoice, or a correction of one
        BezKwot,      // a correction that changes no amount
        JuzWBazie,    // the company holds it already, or an earlier file of the import is the same
        NieFaktura,   // not a structured invoice
        Blad          // an error of the file
    };

    struct Pozycja
    {
        QString plik;
        Stan stan = Stan::Blad;
        QString opis;          // what happened, or why not, in Polish
        QStringList uwagi;     // what reading the file changed: a name cut to the column, a rate rounded, ...
        QStringList pytania;   // the dialog's questions the batch entry answered yes (the rate question)
        QString kodOper;       // "S" or "Z" once the company's side is known
        QString rodzajFaktury; // VAT, KOR, ZAL, ...
        QString numer;
        QString kontrahent;    // as entered (cut to the column)
        QString kodWal;
        core::Date data;
        core::Currency netto;
        core::Currency vat;
        core::Currency kurs;   // the rate entered: the invoice's own, or the NBP proposal
        core::Date dataKursu;
        int transId = 0;       // the row written
        entry::PlikWpisow::Wiersz wiersz; // the invoice as a line of the batch entry

        bool doWpisania() const { return stan == Stan::DoWpisania; }
    };

    struct Wynik
    {
        QString firma;
        std::vector<Pozycja> pozycje;
        int inne = 0;          // files of folders and archives neither XML nor ZIP
        bool sprawdzone = false; // the batch entry went through the invoices to enter
        bool zapisano = false; // the import committed
        int niesprawdzone = 0; // invoices left unchecked after too many errors

        int liczba(Stan s) const;
        int bledy() const { return liczba(Stan::Blad); }
        // "Wpisano: 3 (sprzedaż 2, zakup 1). Pominięto: ..."; the first words
        // say what the invoices to enter are: "Do wpisania" before they are
        // stored.
        QString Podsumowanie() const;
    };

    // Whether the company can import e-invoices: an AppError telling where
    // to enter its tax number when it has none.
    void SprawdzFirme(int firmaId);
    // Reads the files, folders and archives for the company and tells of
    // each file what entering it means; nothing is checked in the database
    // yet but the company (its tax number is needed: a company without one
    // is refused with an AppError telling where to enter it).
    Wynik Wczytaj(int firmaId, const QStringList &sciezki);
    // Enters, in one transaction, the invoices to enter (those ticked in
    // `zaznaczone`, by position, when it is given); with `probne`, or when an
    // invoice is refused, nothing is stored. Every invoice entered, skipped
    // or refused gets its state and message.
    void Importuj(int firmaId, Wynik &wynik, bool probne, const std::vector<bool> &zaznaczone = {});

    // The kinds of invoices and what they are called.
    static QString NazwaRodzaju(const QString &rodzajFaktury);

private:
    db::DbSession &m_sesja;
};

} // namespace einvoices
