#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace db {

class Connection;

// Brings a database of an older schema version to the program's: the steps
// sql/upgrade/NNN.sql, compiled into the program, applied in order. Each step
// runs in one transaction together with the new version number (Firebird's
// DDL is transactional), so a step that fails leaves the database at the
// version before it, data and all.
//
// Firebird makes a step's new tables and columns usable only after its
// commit: a step cannot fill a column it adds (that belongs in the next step).
class SchemaUpgrade
{
public:
    struct Step
    {
        int version;    // the version the step leads to
        QString script; // its statements (isql syntax, SET TERM allowed)
    };

    struct Result
    {
        int from = 0;
        int to = 0;
        bool upgraded() const { return to > from; }
    };

    // The steps of this program, ascending, the first leading to version 2.
    static const std::vector<Step> &steps();

    // Applies every step above the database's version. A line for each step
    // goes to `progress`. Raises db::Error (the step and its statement named)
    // when a step fails, AppError for a database newer than the steps.
    static Result apply(Connection &connection, const std::function<void(const QString &)> &progress = {});
    static Result apply(Connection &connection, const std::vector<Step> &steps,
                        const std::function<void(const QString &)> &progress = {});
};

} // namespace db
