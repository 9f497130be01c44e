/*
 * Lists a company's currencies by intersecting its account codes with the fixed currency table. It
 * also formats the chooser's lines, from which KodZLinii reads the code back.
 */
#include "documents/WyborWaluty.h"

#include "core/Waluta.h"
#include "db/DbSession.h"

using namespace core;

namespace documents {

QStringList WyborWaluty::WalutyFirmy(db::DbSession &sesja, int firmaId)
{
    QStringList konta;
    sesja.readRows({QStringLiteral("SELECT KOD_WAL"), QStringLiteral("FROM RACH_WAL"),
                    QStringLiteral("WHERE FIRMA_ID=") + QString::number(firmaId)},
                   [&](const db::Statement &s) {
                       // Codes are trimmed before they are compared with the table.
                       konta.append(s.value(0).asString().trimmed());
                       return true;
                   });
    QStringList waluty;
    // The loop walks the table rather than the rows, so the order is the table's, codes outside
    // the table are dropped, and duplicate accounts give one entry.
    for (int i = 0; i < LiczbaWalut; ++i)
        if (konta.contains(KodWaluty[i]))
            waluty.append(KodWaluty[i]);
    return waluty;
}

QString WyborWaluty::Linia(const QString &kod)
{
    for (int i = 0; i < LiczbaWalut; ++i)
        if (KodWaluty[i] == kod)
            return QLatin1Char(' ') + OpisWaluty(static_cast<TWaluta>(i));
    // A code missing from the table still gets the leading blank, so KodZLinii reads it back.
    return QLatin1Char(' ') + kod;
}

QString WyborWaluty::BrakWalut()
{
    return QStringLiteral("Nie określono waluty, w której firma wykonuje transakcje.\r"
                          "W parametrach firmy należy dokonać odpowiednich ustawień.");
}

} // namespace documents
