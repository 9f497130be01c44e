#pragma once

#include <QString>
#include <QStringList>

namespace db {
class DbSession;
}

namespace documents {

// The currency of a new document: one of those the company keeps an account in.
class WyborWaluty
{
public:
    // The company's currencies in the fixed order of the currency table.
    static QStringList WalutyFirmy(db::DbSession &sesja, int firmaId);
    // " EUR - euro": a blank, the code, " - ", the name.
    static QString Linia(const QString &kod);
    // The code in characters 2 to 4 of a line.
    static QString KodZLinii(const QString &linia) { return linia.mid(1, 3); }
    // The warning when the company has no currency account.
    static QString BrakWalut();
};

} // namespace documents
