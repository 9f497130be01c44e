#pragma once

#include "db/Dataset.h"
#include "posting/WzorceCofniecia.h"

#include <QString>

namespace posting {

// One line of a stored undo log, read against the shapes the posting run
// writes (WzorceCofniecia) and nothing else: the fixed words and blanks
// exactly, a table and columns of that shape in their order, values of the
// kind each column takes, the company's own id where the statement names a
// company, and nothing after the statement. What un-posting runs is the
// change read here, with its values as parameters, never the line's text.
class InstrukcjaCofniecia
{
public:
    // Raises core::AppError saying in Polish why a line is not one the run
    // writes (a second statement, a comment, another table or column, a
    // quote breaking out of a text, another company's id...).
    static InstrukcjaCofniecia Czytaj(const QString &linia, int firmaId);

    WzorceCofniecia::Rodzaj rodzaj() const { return m_rodzaj; }
    const QString &tekst() const { return m_tekst; }
    // The statement to run, with named parameters, and their values by
    // upper-case name.
    const QString &sql() const { return m_sql; }
    const db::Dataset::Record &parametry() const { return m_parametry; }

private:
    WzorceCofniecia::Rodzaj m_rodzaj = WzorceCofniecia::Rodzaj::UsunRR;
    QString m_tekst;
    QString m_sql;
    db::Dataset::Record m_parametry;
};

} // namespace posting
