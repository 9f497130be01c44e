#pragma once

#include <QDate>

namespace app {
class DyferonProgram;
}

// The demo database of the screenshots: companies, users, rates of a few
// days, documents of every kind, posted differences of the current month and
// account lots, as a user would have them after some weeks of work.
class DemoData
{
public:
    explicit DemoData(app::DyferonProgram &program) : m_program(program) {}

    // Adds what is missing; safe to run twice.
    void dodaj(const QDate &dzis);

private:
    void firmyIUzytkownicy();
    void kursy(const QDate &dzis);
    void dokumenty(const QDate &dzis);
    void rozliczenia(const QDate &dzis);
    // The rate a document dated d takes: the demo table of the last day
    // before it with one (that day into `dzien`); `zapasowy` when none.
    QString kursNbp(const char *wal, const QDate &d, QDate *dzien, const char *zapasowy);

    app::DyferonProgram &m_program;
    int m_firma = 0;
};
