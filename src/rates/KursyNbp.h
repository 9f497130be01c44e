#pragma once

#include "core/Currency.h"
#include "core/Date.h"
#include "db/Statement.h"
#include "rates/ZrodloKursow.h"

#include <QString>

namespace db {
class DbSession;
}

namespace rates {

// What the program asks of the stored central-bank rates: the rate of a
// currency on a day, and the calendar of the days on which a table was
// published and imported. Reads in the session's read transaction; failures
// reach the caller.
class KursyNbp : public ZrodloKursow
{
public:
    explicit KursyNbp(db::DbSession &sesja);

    // The rate of the currency on exactly that day, 0 when there is none.
    core::Currency KursWAL(core::Date Data, const QString &KodWal) override;
    // The latest and the earliest imported table, no date when there is none.
    core::Date OstatniaPubl();
    core::Date MinDataPubl();
    bool BylaPublikacja(core::Date d);
    // The rate day of a document dated d: the latest day before d on which an
    // imported table was published, no date when there is none.
    core::Date DataPop(core::Date d) override;
    // The latest day before `przed` with a rate of the currency, no date
    // when there is none.
    core::Date OstatniDzienKursu(const QString &KodWal, core::Date przed) override;

private:
    db::DbSession &m_sesja;
    db::Statement m_qKursWal;
    db::Statement m_qPublik;
};

} // namespace rates
