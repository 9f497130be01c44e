#pragma once

#include "core/Currency.h"
#include "db/Dataset.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace posting {

// The undo log of a posting run: for every change to the permanent tables the
// SQL statement that puts the row back as it was. Newest first, each
// statement followed by an empty line, lines joined with CR LF; executing it
// top to bottom reverts the run. Every statement has one of the shapes of
// WzorceCofniecia, which un-posting checks before it runs any.
class DziennikCofniecia
{
public:
    // Adds a statement at the top; an empty statement adds nothing.
    void DopiszSQL(const QString &sql);
    void Wyczysc() { m_instrukcje.clear(); }
    bool isEmpty() const { return m_instrukcje.empty(); }
    // The log as stored in FIRMY.COFNIJ_SQL.
    QString Tekst() const;

    // The restore statements, built from the rows as they are at that moment
    // (a row that is no longer there gives an empty statement).
    static QString rev_DopiszRR(int wpisId);
    static QString rev_DopiszSP(int wpisId);
    static QString rev_DopiszWplate(int wpisId);
    static QString rev_AktWplate(core::Currency staraDostWal, int wpisId);
    static QString rev_UsunWplate(const db::Dataset::Record &konto);
    static QString rev_OznaczJakoZAKS(const QString &staryZaks, int rozliczId);
    static QString rev_UsunTrans(const db::Dataset::Record &trans);
    static QString rev_UsunRozlicz(const db::Dataset::Record &rozlicz);

    // The line of the un-posting report for a statement, empty for none.
    static QString LiniaRap(const QString &sql);
    // The statements of a stored log, top to bottom, empty lines passed over.
    static QStringList Instrukcje(const QString &tekst);
    // The same with the number of each one's line in the text (from 1).
    struct Wiersz
    {
        int numer;
        QString tekst;
    };
    static std::vector<Wiersz> Wiersze(const QString &tekst);

private:
    std::vector<QString> m_instrukcje; // oldest first
};

} // namespace posting
