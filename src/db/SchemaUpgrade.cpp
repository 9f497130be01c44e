/*
 * Runs the upgrade steps whose version is above the database's, with one writer transaction per
 * step. Each step reads the version again inside its transaction, so a step another session has
 * already applied is skipped. Otherwise the step's statements and the version-recording statement
 * run together and commit as one. On failure the transaction is rolled back and a db::Error names
 * the step, the version kept and the failing statement. result.to follows the last version
 * reached.
 */
#include "db/SchemaUpgrade.h"

#include "core/AppError.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/SchemaScript.h"
#include "db/SchemaVersion.h"
#include "db/Statement.h"
#include "db/Transaction.h"

namespace db {

SchemaUpgrade::Result SchemaUpgrade::apply(Connection &connection, const std::function<void(const QString &)> &progress)
{
    return apply(connection, steps(), progress);
}

SchemaUpgrade::Result SchemaUpgrade::apply(Connection &connection, const std::vector<Step> &steps,
                                           const std::function<void(const QString &)> &progress)
{
    // With no steps the target is version 1, so any recorded version above 1 is refused.
    const int target = steps.empty() ? SchemaVersion::First : steps.back().version;
    Result result;
    result.from = SchemaVersion::read(connection);
    result.to = result.from;
    if (result.from > target)
        throw core::AppError(SchemaVersion::newerMessage(connection.databaseName(), result.from, target));

    for (const Step &step : steps) {
        if (step.version <= result.to)
            continue;
        // Writers wait a while for a lock rather than for ever: another
        // administrator upgrading at the same moment makes this one fail
        // cleanly, to find the new version on the next try.
        Transaction t(connection, TransactionOptions::writer());
        t.start();
        // Read again under this transaction, because the version seen before start may be stale if
        // another session upgraded in the meantime.
        const int now = SchemaVersion::read(t);
        if (now >= step.version) {
            t.commit();
            result.to = now;
            continue;
        }
        if (progress)
            progress(QStringLiteral("Uaktualnianie bazy do wersji %1...").arg(step.version));
        QString sql;
        try {
            QStringList statements = SchemaScript::statements(step.script);
            statements.append(SchemaVersion::recordStatement(step.version));
            for (const QString &text : statements) {
                sql = text;
                Statement s(t, sql, Statement::Parameters::None);
                s.execute();
            }
            // Metadata changes are carried out at commit: a failure may come here.
            sql.clear();
            t.commit();
        } catch (const Error &e) {
            // A failing rollback is ignored, so the step's own error is the one raised.
            try {
                t.rollback();
            } catch (const Error &) {
            }
            QString text = QStringLiteral("Nie udało się uaktualnić bazy danych do wersji %1; baza pozostała "
                                          "w wersji %2 bez żadnych zmian.\r\r%3")
                               .arg(step.version)
                               .arg(result.to)
                               .arg(e.message());
            if (!sql.isEmpty())
                text += QStringLiteral("\r\r") + sql;
            throw Error(text, e.code(), e.sqlState());
        }
        result.to = step.version;
        if (progress)
            progress(QStringLiteral("Baza danych ma teraz wersję %1.").arg(step.version));
    }
    return result;
}

} // namespace db
