#pragma once

#include <QString>

namespace db {

// Reads an INI file of the usual syntax: [Section] lines and key=value lines;
// section and key names without regard to letter case; lines starting with ;
// or # are comments. Values are taken as they stand (backslashes and commas
// included). The text is UTF-8, or Windows-1250 when it is not valid UTF-8.
class IniFile
{
public:
    explicit IniFile(const QString &path);

    bool exists() const { return m_exists; }
    QString value(const QString &section, const QString &key, const QString &defaultValue = {}) const;

private:
    bool m_exists = false;
    QString m_text;
};

} // namespace db
