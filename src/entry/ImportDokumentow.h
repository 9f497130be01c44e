#pragma once

#include "entry/PlikWpisow.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace db {
class DbSession;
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

    struct Wynik
    {
        QStringList bledy;         // "Wiersz N: ...", at most MaxBledow
        QStringList ostrzezenia;   // the questions answered yes, "Wiersz N: ..."
        QList<QPair<QString, int>> liczby; // what was entered, by kind, in a fixed order
        int wiersze = 0;           // lines entered
        bool zapisano = false;     // committed
    };

    // The file for the company; `probne` checks everything and stores nothing.
    Wynik Importuj(int firmaId, const QByteArray &plik, bool probne);

    static constexpr int MaxBledow = 50;

private:
    class Przebieg;

    db::DbSession &m_sesja;
    rates::ZrodloKursow &m_kursy;
};

} // namespace entry
