#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QString>

namespace core {

// What a user types, or a file brings, for an amount, a rate or a date. A
// text that is not one raises ConversionError with a Polish message naming
// the text as it was given.

// An optional "-", digits (blanks and no-break spaces allowed between groups
// of digits), "," or "." before at most `miejsca` decimals. Empty text is 0.
Currency WpisanaKwota(const QString &tekst, int miejsca);

// "dd-MM-yyyy" or "yyyy-MM-dd"; empty text is no date. A day that does not
// exist is an error.
Date WpisanaData(const QString &tekst);

} // namespace core
