#pragma once

#include "core/AppError.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace db {

// A failure of the database client or server: the server's own message text,
// its first error code (a Firebird gds code) and SQLSTATE.
class Error : public core::AppError
{
public:
    explicit Error(const QString &message, long code = 0, const QString &sqlState = {},
                   std::vector<long> codes = {});

    long code() const { return m_code; }
    const QString &sqlState() const { return m_sqlState; }
    // Whether the given gds code occurs anywhere in the error's status vector.
    bool hasCode(long gdsCode) const;
    // Another transaction holds or changed the same row (a lock conflict,
    // an update conflict, a deadlock or a lock wait that timed out).
    bool isConcurrencyConflict() const;

private:
    long m_code = 0;
    QString m_sqlState;
    std::vector<long> m_codes;
};

} // namespace db
