#pragma once

#include "core/Currency.h"
#include "core/Operacja.h"
#include "posting/DziennikCofniecia.h"
#include "posting/WynikKsiegowania.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace core {
class MessageSink;
}
namespace db {
class DbSession;
}

namespace posting {

// The posting run of a company: every unposted settlement of a sale or a
// purchase becomes a settlement difference (RR); every outflow from the
// foreign-currency account consumes its lots first-in first-out, and a bank
// outflow gives cash differences (SP); deposits become lots; the lots are
// written back (KONTO); fully settled documents and all bank operations leave
// TRANS and ROZLICZ, the other settlements are marked posted; the undo log is
// stored with the company. All of it in one transaction of its own: a run
// that stops for any reason, or a process that dies in it, changes nothing.
//
// The window and the command-line tool run it alike; it talks to the user
// through the message sink and reports its progress line by line.
class Ksiegowanie
{
public:
    Ksiegowanie(db::DbSession &sesja, core::MessageSink &komunikaty);

    // Called with every line of the report as it is added.
    void setNaLinie(std::function<void(const QString &)> naLinie) { m_naLinie = std::move(naLinie); }

    using Wynik = WynikKsiegowania::Stan;
    // One run for the company. Anything but a completed run means it stopped
    // (its message was shown) with nothing changed; a company with nothing to
    // post keeps its previous undo log. A database error rolls the run back
    // and reaches the caller. A completed run's report ends with what it did.
    WynikKsiegowania Ksieguj(int firmaId);

    const QStringList &Raport() const { return m_raport; }
    // The undo log of the last completed run, as stored.
    QString CofnijSQL() const { return m_dziennik.Tekst(); }

    // Whether the document leaves the working tables: a sale or a purchase
    // when its settlements cover its netto (for a correction below zero, when
    // they reach it), a loan when the repayments exceed it.
    static bool TransJestRozliczona(core::TOperacja Operacja, core::Currency netto, core::Currency rozliczone);

    static const QString Pytanie;           // "Zaksięgować wszystkie rozliczone transakcje aktualnej firmy?"
    static const QString BrakPozycji;       // "Brak pozycji do księgowania.": no unposted settlement, no bank operation
    static const QString Zakonczone;        // "Księgowanie zakończone!"
    static const QString WToku;             // the company is being posted elsewhere
    static const QString Przerwano;         // a request to end the program stopped the run

private:
    class Przebieg;
    void DopiszDoRaportu(const QString &linia);

    db::DbSession &m_sesja;
    core::MessageSink &m_komunikaty;
    std::function<void(const QString &)> m_naLinie;
    QStringList m_raport;
    DziennikCofniecia m_dziennik;
    WynikKsiegowania m_wynik;
};

} // namespace posting
