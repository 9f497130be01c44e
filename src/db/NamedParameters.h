#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement text with parameters written :Name, turned into the positional
// form the server takes ("?"), with the name of every position. A name may
// occur more than once; names compare without regard to letter case. Text in
// quotes, quoted identifiers and comments is left as it is.
class NamedParameters
{
public:
    explicit NamedParameters(const QString &sql);

    const QString &positionalSql() const { return m_sql; }
    // The parameter name of each "?" in order, upper-cased.
    const QStringList &names() const { return m_names; }

private:
    QString m_sql;
    QStringList m_names;
};

} // namespace db
