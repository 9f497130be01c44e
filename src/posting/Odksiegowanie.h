#pragma once

#include "posting/InstrukcjaCofniecia.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace core {
class MessageSink;
}
namespace db {
class DbSession;
}

namespace posting {

// Reverting a company's last posting run: the stored undo log replayed
// statement by statement in one transaction of its own, then the company
// marked as having nothing to revert. A failing statement rolls it all back.
// The log is data read from the database: before anything runs, every line
// must have a shape the posting run writes, or nothing runs at all.
class Odksiegowanie
{
public:
    Odksiegowanie(db::DbSession &sesja, core::MessageSink &komunikaty);

    void setNaLinie(std::function<void(const QString &)> naLinie) { m_naLinie = std::move(naLinie); }

    enum class Wynik {
        NieMozna,    // nothing to revert: the warning was shown
        Rezygnacja,  // the user answered No
        Zakonczone,  // reverted and committed
        Blad,        // the log holds a line the run never writes (nothing ran), or a
                     // statement failed (everything rolled back): the error shown
    };
    // The un-posting of the company; `pytaj` asks the confirmation first.
    Wynik Odksieguj(int firmaId, bool pytaj = true);

    // What the last un-posting executed, counted by table as it ran.
    struct Liczby
    {
        int transakcje = 0, rozliczenia = 0, konto = 0;    // rows put back (re-inserted or reset)
        int usunieteRR = 0, usunieteSP = 0, usunieteKonto = 0; // rows of the run taken away
        // The closing lines of the report (the window and the command show the same).
        QStringList Podsumowanie() const;
    };
    const Liczby &Odtworzone() const { return m_liczby; }

    const QStringList &Raport() const { return m_raport; }
    // The log as read for the last attempt.
    const QString &CofnijSQL() const { return m_cofnijSQL; }

    static const QString NieMozna;    // "Nie można cofnąć operacji księgowania."
    static const QString Pytanie;     // "Cofnąć efekty ostatniego księgowania dla aktualnej firmy?"
    static const QString Zakonczone;  // "Odksięgowanie zakończone!"
    static const QString ZBledem;     // "Odksięgowanie zakończone błędem!"
    static const QString Odrzucone;   // the log holds a line the posting run never writes

    // The statements of a stored log, each line read against the shapes the
    // posting run writes. A line of any other shape refuses the whole log:
    // core::AppError with Odrzucone, the line's number and why.
    static std::vector<InstrukcjaCofniecia> Sprawdz(const QString &cofnijSQL, int firmaId);

private:
    struct Stan
    {
        bool mozliwe = false;
        QString cofnijSQL;
    };
    Stan wczytaj(int firmaId);
    void odtworz(int firmaId, const QString &cofnijSQL, const std::vector<InstrukcjaCofniecia> &instrukcje);
    void DopiszDoRaportu(const QString &linia);
    void policz(const QString &instrukcja);

    db::DbSession &m_sesja;
    core::MessageSink &m_komunikaty;
    std::function<void(const QString &)> m_naLinie;
    QStringList m_raport;
    QString m_cofnijSQL;
    Liczby m_liczby;
};

} // namespace posting
