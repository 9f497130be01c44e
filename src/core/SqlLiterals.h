#pragma once

#include "core/Currency.h"
#include "core/Date.h"

#include <QString>

namespace core {

// Values written into composed statements, which the undo log stores and
// replays later: every literal has one form, byte for byte.

// 'text' with every quote inside doubled.
QString sqlStr(const QString &s);
// 'yyyy-mm-dd'; empty text for no date (the caller writes NULL or leaves the column out).
QString sqlDate(Date d);
// The shortest plain decimal with a point: 1000, 4.5, -0.25; whatever the locale.
QString sqlCurr(Currency v);
// 'T' for exactly "T", else 'N'.
QString sqlBool(const QString &s);
// sqlCurr of the amount, or NULL for 0 (an empty field).
QString sqlCurrLubNull(Currency v);
// sqlDate of the date, or NULL for no date.
QString sqlDateLubNull(Date d);
// INSERT INTO Tab(sP) VALUES(sV);
QString sqlInsert(const QString &Tab, const QString &sP, const QString &sV);

} // namespace core
