#pragma once

#include "entry/PlikWpisow.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class DbSession;
class Transaction;
}
namespace rates {
class ZrodloKursow;
}

namespace entry {

// The batch entry of a file of documents, bank operations, loans,
// settlements and loan repayments: every line is one save of the dialog of
// its kind, through the same rules (checks in order, messages, the rate
// proposal, the rows written). The dialogs' questions are answered yes and
// kept as warnings. The whole file is one transaction: with any error
// nothing is stored, and every error found is listed.
class ImportDokumentow
{
public:
    ImportDokumentow(db::DbSession &sesja, rates::ZrodloKursow &kursy);

    // What a line entered: the rows written under their ids (0 for none).
    struct Wpisany
    {
        int numer = 0;         // the line
        int transId = 0;       // the document or bank operation entered
        int rozliczId = 0;     // the settlement or loan repayment entered
        int wplataTransId = 0; // the deposit entered with a sale's settlement
    };

    struct Wynik
    {
        QStringList bledy;         // "Wiersz N: ...", at most MaxBledow
        QStringList ostrzezenia;   // the questions answered yes, "Wiersz N: ..."
        QStringList pominiete;     // with pominPowtorzone: "Wiersz N: ..." of the documents already held
        QList<QPair<QString, int>> liczby; // what was entered, by kind, in a fixed order
        std::vector<Wpisany> wpisane; // every line entered, in order
        int wiersze = 0;           // lines entered
        bool zapisano = false;     // committed
    };

    struct Opcje
    {
        // A sale, purchase or loan already held (or entered by an earlier
        // line) is skipped and listed instead of being an error of its line:
        // for sources read again and again, such as e-invoices.
        bool pominPowtorzone = false;
        // Called after each line entered, in the import's transaction: what
        // the caller records with the line is kept or lost with the rest.
        std::function<void(db::Transaction &, const PlikWpisow::Wiersz &, const Wpisany &)> poWierszu;
    };

    // The file for the company; `probne` checks everything and stores nothing.
    Wynik Importuj(int firmaId, const QByteArray &plik, bool probne);
    // Lines already read (from a file of entries or made by another reader)
    // for the company, in one transaction as a file.
    Wynik Importuj(int firmaId, const std::vector<PlikWpisow::Wiersz> &wiersze, bool probne, const Opcje &opcje);

    static constexpr int MaxBledow = 50;

private:
    class Przebieg;

    db::DbSession &m_sesja;
    rates::ZrodloKursow &m_kursy;
};

} // namespace entry
