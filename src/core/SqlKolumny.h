#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The column list and the value list of a composed INSERT, built in
// parallel: each item followed by a comma except the last, no blanks.
class SqlKolumny
{
public:
    void dodaj(const QString &kolumna, const QString &wartosc)
    {
        m_kolumny.append(kolumna);
        m_wartosci.append(wartosc);
    }
    // INSERT INTO Tab(columns) VALUES(values);
    QString insert(const QString &tabela) const;

private:
    QStringList m_kolumny;
    QStringList m_wartosci;
};

} // namespace core
