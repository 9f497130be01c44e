#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace entry {

// A file of entries for the batch entry: UTF-8 text (a BOM allowed), LF or
// CR LF line ends, fields separated by ';', a field in double quotes when it
// holds ';' ("" inside for a quote). The first non-empty line names the
// columns, in any order and letter case; empty lines are skipped.
class PlikWpisow
{
public:
    struct Wiersz
    {
        int numer = 0;                  // the line in the file, from 1
        QHash<QString, QString> pola;   // by lower-case column name, trimmed; absent columns empty
        QString pole(const QString &kolumna) const { return pola.value(kolumna); }
    };

    // The lines after the header. Whatever is wrong with the file goes to
    // `bledy`, one Polish message each.
    static std::vector<Wiersz> Wczytaj(const QByteArray &dane, QStringList &bledy);

    // The columns a file may have, and those it must have.
    static const QStringList Kolumny;
    static const QStringList Wymagane;
};

} // namespace entry
