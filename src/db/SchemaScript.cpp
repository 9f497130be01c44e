/*
 * Splits an isql-style script into statements and runs them. statements scans the script character
 * by character: quoted strings are copied whole, comments are dropped, and the text is cut at the
 * current terminator, which a SET TERM statement replaces. apply runs each statement through its
 * own start and commit on one Transaction object. On failure it rolls back and rethrows with the
 * statement's text.
 */
#include "db/SchemaScript.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QRegularExpression>


// The compiled-in schema script, read as UTF-8 text.
extern const char *const DyferonSchemaSql;

namespace db {

QString SchemaScript::text()
{
    return QString::fromUtf8(DyferonSchemaSql);
}

QStringList SchemaScript::statements(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QString terminator = QStringLiteral(";");
    QString current;
    qsizetype i = 0;
    const qsizetype n = script.size();
    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            // A doubled quote inside a string is an escaped quote, so the loop steps over both and
            // stops only at a lone closing quote; 'it''s' stays one literal.
            while (j < n && !(script.at(j) == c && (j + 1 >= n || script.at(j + 1) != c)))
                j += (script.at(j) == c) ? 2 : 1;
            current += script.mid(i, j + 1 - i);
            i = j + 1;
        } else if (script.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            // A block comment leaves a space, so tokens on either side of it don't join.
            current += QLatin1Char(' ');
        } else if (script.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = script.indexOf(QLatin1Char('\n'), i);
            // The newline stays, so the line comment ends where its line does.
            i = end < 0 ? n : end;
        } else if (script.mid(i, terminator.size()) == terminator) {
            const QString statement = current.trimmed();
            current.clear();
            i += terminator.size();
            // A SET TERM line is consumed, not emitted. After SET TERM ^ the semicolons of a
            // trigger body stay inside the statement until ^, and the later SET TERM ; line,
            // itself ended by ^, restores the semicolon.
            const auto m = setTerm.match(statement);
            if (m.hasMatch())
                terminator = m.captured(1);
            else if (!statement.isEmpty())
                out.append(statement);
        } else {
            current += c;
            ++i;
        }
    }
    // Text after the last terminator still counts as a statement.
    if (!current.trimmed().isEmpty())
        out.append(current.trimmed());
    return out;
}

void SchemaScript::apply(Connection &connection)
{
    apply(connection, text());
}

void SchemaScript::apply(Connection &connection, const QString &script)
{
    Transaction transaction(connection);
    for (const QString &sql : statements(script)) {
        transaction.start();
        try {
            Statement statement(transaction, sql, Statement::Parameters::None);
            statement.execute();
            transaction.commit();
        } catch (const Error &e) {
            transaction.rollback();
            throw Error(QStringLiteral("Nie udało się przygotować bazy danych:\r%1\r\r%2").arg(e.message(), sql),
                        e.code(), e.sqlState());
        }
    }
}

} // namespace db
