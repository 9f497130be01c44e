#pragma once

#include "core/Date.h"

#include <QString>

namespace core {

// Month names, index 0 = January.
extern const QString Miesiac[12];

// The earliest date a document may carry: 2018-01-01.
Date DataTransMin();

// "dd-MM-yyyy", empty text for no date.
QString DataNaStr(Date d);

// "yyyy-mm-dd" (exactly ten characters; the separators are not examined) to a
// date; no date (0) for any other text or a day that does not exist.
Date TextNaDate(const QString &s);

// Year, month and day of a central-bank table file name of eleven characters
// such as a001z200102 (…zYYMMDD): 0 for a name of another length; two
// characters that are not digits raise ConversionError.
int xmlRok(const QString &name);
int xmlMies(const QString &name);
int xmlDzien(const QString &name);

} // namespace core
