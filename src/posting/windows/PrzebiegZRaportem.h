#pragma once

#include <QString>
#include <functional>

namespace posting {

// A long operation of a company that the window "run with a report"
// (TPrzebiegFrm) starts and whose report it lists: what the window is
// called, the question before it, one attempt, what it executed.
class PrzebiegZRaportem
{
public:
    // What one attempt came to.
    enum class Wynik {
        Pominiety,  // not run (nothing to do, or the user said no): it may be tried again
        Zakonczony, // ran to its end
        Przerwany,  // ran and stopped, its message shown: not tried again in this opening
    };

    // The window's object name and caption before its first opening, the
    // title of the report's page, the button's caption and object name, and
    // the title of a hidden page showing the text of the attempt (empty:
    // none).
    struct Opis
    {
        QString nazwaOkna, tytul, strona, przycisk, nazwaPrzycisku, stronaTekstu;
    };

    explicit PrzebiegZRaportem(Opis opis) : m_opis(std::move(opis)) {}
    virtual ~PrzebiegZRaportem() = default;

    const Opis &opis() const { return m_opis; }
    // The question asked before an attempt; false when the user said no.
    virtual bool Potwierdz() { return true; }
    // One attempt for the company; every line of its report goes to naLinie
    // as it is added.
    virtual Wynik Uruchom(int firmaId, const std::function<void(const QString &)> &naLinie) = 0;
    // The text of the hidden page after an attempt.
    virtual QString Tekst() const { return QString(); }

private:
    Opis m_opis;
};

} // namespace posting
