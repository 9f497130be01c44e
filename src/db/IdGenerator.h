#pragma once

#include "db/Statement.h"
#include "db/Transaction.h"

namespace db {

class Connection;

// Hands out the keys of every table from the one row of GENER. Each id is
// committed in a transaction of its own before the caller uses it, so an id is
// never handed out twice, even to two users at once, and ids have gaps.
class IdGenerator
{
public:
    explicit IdGenerator(Connection &connection);

    int next();
    // The first of `count` consecutive ids, all taken in one step.
    int next(int count);
    Transaction &transaction() { return m_transaction; }

    // Attempts made when another user increments the row at the same moment.
    static constexpr int Attempts = 20;

private:
    Transaction m_transaction;
    Statement m_increment;
};

} // namespace db
