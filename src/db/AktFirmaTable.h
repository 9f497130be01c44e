#pragma once

#include <QString>

namespace db {

// The one-row in-memory table with the current company's name: the company
// header of every report and the posting window's caption. The field holds at
// most 80 characters.
class AktFirmaTable
{
public:
    static constexpr int NazwaLength = 80;

    bool isEmpty() const { return !m_hasRow; }
    // Adds the one row (or overwrites it when it exists).
    void Append(const QString &nazwa);
    // Overwrites the name in the row.
    void SetNazwa(const QString &nazwa);
    QString Nazwa() const { return m_nazwa; }

private:
    bool m_hasRow = false;
    QString m_nazwa;
};

} // namespace db
