/*
 * Wraps a database failure with its first gds code, SQLSTATE and the full list of codes, and
 * answers whether a given code, or any code of a row conflict, is among them.
 */
#include "db/DbError.h"

#include <algorithm>
#include <ibase.h>


namespace db {

Error::Error(const QString &message, long code, const QString &sqlState, std::vector<long> codes)
    : AppError(message), m_code(code), m_sqlState(sqlState), m_codes(std::move(codes))
{
    // A lone code still answers hasCode: code 5 with no list gives the list {5}.
    if (m_code != 0 && m_codes.empty())
        m_codes.push_back(m_code);
}

bool Error::hasCode(long gdsCode) const
{
    return std::find(m_codes.begin(), m_codes.end(), gdsCode) != m_codes.end();
}

bool Error::isConcurrencyConflict() const
{
    return hasCode(isc_update_conflict) || hasCode(isc_deadlock) || hasCode(isc_lock_conflict)
        || hasCode(isc_lock_timeout);
}

} // namespace db
