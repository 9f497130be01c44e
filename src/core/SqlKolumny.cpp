/*
 * Joins the parallel column and value lists with commas into one INSERT statement.
 */
#include "core/SqlKolumny.h"

#include "core/SqlLiterals.h"

namespace core {

QString SqlKolumny::insert(const QString &tabela) const
{
    return sqlInsert(tabela, m_kolumny.join(QLatin1Char(',')), m_wartosci.join(QLatin1Char(',')));
}

} // namespace core
