/*
 * Loads the whole INI file as text once and searches it line by line on each value call; a file
 * that cannot be opened leaves exists false, and every lookup then returns its default.
 */
#include "db/IniFile.h"

#include "core/Win1250.h"

#include <QFile>
#include <QStringDecoder>

using namespace core;

namespace db {

IniFile::IniFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_exists = true;
    QByteArray bytes = file.readAll();
    // A UTF-8 byte order mark is dropped before decoding, so it cannot stick to the first section
    // name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    m_text = utf8.decode(bytes);
    if (utf8.hasError())
        m_text = Win1250::decode(bytes);
}

QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    QString current;
    const QStringList lines = m_text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without "=", or starting with it, are skipped; within the section the first
        // matching key wins, and "Plik=a=b" yields "a=b".
        if (eq <= 0 || current.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return defaultValue;
}

} // namespace db
