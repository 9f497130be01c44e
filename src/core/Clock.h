#pragma once

#include <QDate>

namespace core {

// Today's date as the program sees it: the computer's, unless a test fixed it.
class Clock
{
public:
    static QDate today();
    // A fixed date for tests; an invalid date returns to the computer's clock.
    static void setToday(const QDate &date);
};

} // namespace core
