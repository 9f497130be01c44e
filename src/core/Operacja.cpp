/*
 * Tables for the eight operation kinds, indexed by the TOperacja ordinal, with a reverse lookup
 * from a stored code and the workspace's current kind.
 */
#include "core/Operacja.h"

#include "core/ConversionError.h"

namespace core {

const QString KodOper[LiczbaOperacji] = {
    QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("P"), QStringLiteral("O"),
    QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("K"), QStringLiteral("%"),
};

// With A before B, a day's sales, interest and deposits are posted before its purchases,
// commission, withdrawals, credit and credit interest.
const QString OrdOper[LiczbaOperacji] = {
    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("A"),
    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("B"),
};

const QString NazwaOper[LiczbaOperacji] = {
    QStringLiteral("Sprzedaż"), QStringLiteral("Zakupy"),  QStringLiteral("Prowizja"), QStringLiteral("Odsetki"),
    QStringLiteral("Wpłata"),   QStringLiteral("Wypłata"), QStringLiteral("Kredyt"),   QStringLiteral("Odsetki od kredytu"),
};

const QString OpisOper[LiczbaOperacji] = {
    QStringLiteral("Sprzedaż towarów lub usług - faktura sprzedaży"),
    QStringLiteral("Zakup towarów lub usług - faktura zakupu"),
    QStringLiteral("Prowizja - pobrane opłaty bankowe związane z prowadzeniem konta walutowego"),
    QStringLiteral("Doliczone przez bank odsetki od posiadanych śródków walutowych"),
    QStringLiteral("Wpłata na rachunek walutowy"),
    QStringLiteral("Wypłata waluty z rachunku walutowego"),
    QStringLiteral("Kredyt walutowy"),
    QStringLiteral("Pobrane przez bank odsetki związane z udzielonym kredytem"),
};

// The workspace starts on the sales tab.
TOperacja AktOperacja = toSprzedaz;

TOperacja KodNaOper(const QString &code)
{
    // A linear search in ordinal order: "%" gives toOdsetkiKR (7), while "s" matches nothing and
    // throws, because the comparison counts case.
    for (int i = 0; i < LiczbaOperacji; ++i)
        if (KodOper[i] == code)
            return static_cast<TOperacja>(i);
    throw ConversionError(QStringLiteral("Nieznany rodzaj operacji: „%1”.").arg(code));
}

} // namespace core
