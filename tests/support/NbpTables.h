#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// Rate tables and directory files written the way the central bank writes
// them: ISO-8859-2, LF line ends, no final newline.
class NbpTables
{
public:
    struct Rate
    {
        QString name;  // nazwa_waluty
        int multiplier;
        QString code;
        QString rate;  // kurs_sredni as published, with a decimal comma
    };

    static QByteArray table(const QString &number, const QDate &published, const QList<Rate> &rates,
                            bool withDoctype = false);
    // A usual set: EUR, USD, HUF (per 100), IDR (per 10000), with rates that
    // move a little with `seed`.
    static QList<Rate> usualRates(int seed = 0);
    // The file name of table `n` of a day: a001z240102.
    static QString fileName(int n, const QDate &published, QChar kind = QLatin1Char('a'));
    // A directory file of the names (with a byte-order mark and CRLF when asked).
    static QByteArray directory(const QStringList &names, bool bomAndCrlf = false);
};
