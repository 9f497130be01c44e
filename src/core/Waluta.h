#pragma once

#include <QString>

namespace core {

// The currencies a company can trade in, in their fixed order.
enum TWaluta : int {
    twEUR, twUSD, twGBP, twCHE, twCZK, twRUB, twCAD, twAUD, twNZD, twSGD, twHKD, twUAH, twDKK, twNOK,
    twSEK, twHRK, twRON, twBGN, twTRY, twLTL, twILS, twPHP, twMXN, twZAR, twBRL, twMYR, twCNY, twTHB,
};

constexpr int LiczbaWalut = 28;

// The ISO code stored in every KOD_WAL column (twCHE is "CHF").
extern const QString KodWaluty[LiczbaWalut];
extern const QString NazwaWaluty[LiczbaWalut];

// "EUR - euro": how lists show a currency.
QString OpisWaluty(TWaluta waluta);

} // namespace core
