#pragma once

#include "core/Currency.h"

#include <QString>

namespace core {

// Rounding of Value to Precision decimals, halves away from zero with the bias
// 0.5000001, in extended precision (the system's one rounding routine).
long double Zaokr(long double Value, int Precision);

// The PLN value of a foreign amount: kwota × kurs rounded to whole grosze,
// halves away from zero. Computed exactly; equal to Zaokr of the extended
// product for every realistic amount and rate.
Currency KwotaPLN(Currency kwota, Currency kurs);

// The PLN amounts of a net and a VAT amount at a rate: each rounded on its
// own, the gross PLN the sum of the two rounded values (not the rounded
// product of the gross amount).
struct KwotyPLN
{
    Currency bruttoWal;
    Currency nettoPln;
    Currency vatPln;
    Currency bruttoPln;
};
KwotyPLN PrzeliczKwoty(Currency netto, Currency vat, Currency kurs);

// The same computed literally as Zaokr of the product in extended precision;
// kept to prove the exact computation against it.
Currency KwotaPLNExtended(Currency kwota, Currency kurs);

// Polish amount text whatever the machine's locale: "-", digits grouped by
// three with a no-break space, a decimal comma, 2 (FormatWAL) or 4
// (FormatKurs) decimals; more decimals round half away from zero.
QString FormatWAL(Currency v);
QString FormatKurs(Currency v);
// Digits (grouped by three unless told otherwise) with the given number of
// decimals (0 to 4), the Polish way.
QString FormatKwota(Currency v, int decimals, bool grouped = true);

// A decimal text to Currency: an optional sign, digits and one decimal
// separator (a comma, or the decimal separator of the current locale); more
// than four decimals round to four. Anything else raises ConversionError.
Currency TextNaCurr(const QString &s);

} // namespace core
