/*
 * Scans the statement once and copies the text unchanged, except that each :Name outside quotes
 * and comments becomes "?" and its upper-cased name is appended to the list, so the n-th name
 * belongs to the n-th "?".
 */
#include "db/NamedParameters.h"


namespace db {

namespace {

bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('_');
}

bool isNamePart(QChar c)
{
    return isNameStart(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('$');
}

// Index just past the quoted text starting at i (the quote doubled inside).
qsizetype skipQuoted(const QString &s, qsizetype i)
{
    const QChar quote = s.at(i);
    ++i;
    while (i < s.size()) {
        if (s.at(i) == quote) {
            // A doubled quote is an escaped quote, so 'it''s' is skipped as one literal; an
            // unclosed quote runs to the end.
            if (i + 1 < s.size() && s.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

} // namespace

NamedParameters::NamedParameters(const QString &sql)
{
    m_sql.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = skipQuoted(sql, i);
        } else if (c == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--")) {
            end = sql.indexOf(QLatin1Char('\n'), i);
            // A line comment ends before its newline, which is then copied as ordinary text; an
            // unclosed block comment runs to the end.
            end = end < 0 ? sql.size() : end;
        } else if (c == QLatin1Char('/') && sql.mid(i, 2) == QLatin1String("/*")) {
            end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? sql.size() : end + 2;
        } else if (c == QLatin1Char(':') && i + 1 < sql.size() && isNameStart(sql.at(i + 1))) {
            end = i + 1;
            while (end < sql.size() && isNamePart(sql.at(end)))
                ++end;
            // E.g. "a = :id or b = :Id" becomes "a = ? or b = ?" with the names ID, ID.
            m_names.append(sql.mid(i + 1, end - i - 1).toUpper());
            m_sql.append(QLatin1Char('?'));
            i = end;
            continue;
        }
        m_sql.append(QStringView(sql).mid(i, end - i));
        i = end;
    }
}

} // namespace db
