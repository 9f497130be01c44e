/*
 * Checks the calendar the rate code uses to decide which days a table can be published on: Easter
 * Sunday of a year, whether a date is a working day, and the last working day strictly before a
 * date. Movable holidays follow from Easter, while one-off and changed holidays depend on the
 * year. A null Date is covered by both day functions. The functions are static and table-driven,
 * so no application object is created.
 */
#include "rates/KalendarzNbp.h"

#include <QTest>

using namespace core;
using rates::KalendarzNbp;

// Registers Date so it can serve as a column type in the data tables below.
Q_DECLARE_METATYPE(Date)

namespace {

Date d(const char *iso)
{
    return Date::fromQDate(QDate::fromString(QLatin1String(iso), Qt::ISODate));
}

} // namespace

// The days the central bank publishes a table on: working days of the
// Polish calendar.
class TestKalendarzNbp : public QObject
{
    Q_OBJECT

private slots:
    void wielkanoc_data();
    void wielkanoc();
    void dzienRoboczy_data();
    void dzienRoboczy();
    void ostatniRoboczyPrzed_data();
    void ostatniRoboczyPrzed();
};

void TestKalendarzNbp::wielkanoc_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<Date>("niedziela");
    QTest::newRow("2018") << 2018 << d("2018-04-01");
    QTest::newRow("2019 late") << 2019 << d("2019-04-21");
    QTest::newRow("2024 in March") << 2024 << d("2024-03-31");
    QTest::newRow("2025") << 2025 << d("2025-04-20");
    QTest::newRow("2026") << 2026 << d("2026-04-05");
    // 25 April and 22 March are the latest and earliest dates Easter can fall on in the Gregorian
    // calendar.
    QTest::newRow("2038 latest possible") << 2038 << d("2038-04-25");
    QTest::newRow("2285 earliest possible") << 2285 << d("2285-03-22");
}

void TestKalendarzNbp::wielkanoc()
{
    QFETCH(int, rok);
    QFETCH(Date, niedziela);
    QCOMPARE(KalendarzNbp::Wielkanoc(rok), niedziela);
}

void TestKalendarzNbp::dzienRoboczy_data()
{
    QTest::addColumn<Date>("dzien");
    QTest::addColumn<bool>("roboczy");
    QTest::newRow("an ordinary Tuesday") << d("2024-04-09") << true;
    QTest::newRow("Saturday") << d("2024-04-06") << false;
    QTest::newRow("Sunday") << d("2024-04-07") << false;
    QTest::newRow("New Year") << d("2024-01-01") << false;
    QTest::newRow("Epiphany on a Friday") << d("2023-01-06") << false;
    // Good Friday is a working day, though it sits right before the Easter weekend.
    QTest::newRow("Good Friday works") << d("2024-03-29") << true;
    QTest::newRow("Easter Monday") << d("2024-04-01") << false;
    QTest::newRow("Easter Monday 2026") << d("2026-04-06") << false;
    QTest::newRow("May Day") << d("2024-05-01") << false;
    QTest::newRow("Constitution Day") << d("2024-05-03") << false;
    // Corpus Christi falls 60 days after Easter: 31 March 2024 plus 60 days is 30 May.
    QTest::newRow("Corpus Christi") << d("2024-05-30") << false;
    QTest::newRow("the day after Corpus Christi") << d("2024-05-31") << true;
    QTest::newRow("Assumption") << d("2024-08-15") << false;
    QTest::newRow("All Saints") << d("2024-11-01") << false;
    QTest::newRow("Independence Day") << d("2024-11-11") << false;
    // A holiday of 2018 only: the same date a year later is a working day.
    QTest::newRow("12 November 2018, once") << d("2018-11-12") << false;
    QTest::newRow("12 November 2019 works") << d("2019-11-12") << true;
    QTest::newRow("Christmas Eve 2024 works") << d("2024-12-24") << true;
    // Christmas Eve is a working day in 2024 but not in 2025, so this rule depends on the year.
    QTest::newRow("Christmas Eve 2025 free") << d("2025-12-24") << false;
    QTest::newRow("Christmas") << d("2025-12-25") << false;
    QTest::newRow("Boxing Day") << d("2025-12-26") << false;
    QTest::newRow("New Year's Eve works") << d("2025-12-31") << true;
    // A null date counts as not working.
    QTest::newRow("no date") << Date() << false;
}

void TestKalendarzNbp::dzienRoboczy()
{
    QFETCH(Date, dzien);
    QFETCH(bool, roboczy);
    QCOMPARE(KalendarzNbp::DzienRoboczy(dzien), roboczy);
}

void TestKalendarzNbp::ostatniRoboczyPrzed_data()
{
    QTest::addColumn<Date>("data");
    QTest::addColumn<Date>("dzien");
    // The result lies strictly before the given date, even when that date is itself a working day.
    QTest::newRow("Wednesday: Tuesday") << d("2024-04-10") << d("2024-04-09");
    QTest::newRow("Monday: Friday") << d("2024-04-08") << d("2024-04-05");
    QTest::newRow("Sunday: Friday") << d("2024-04-07") << d("2024-04-05");
    QTest::newRow("after Easter Monday: Good Friday") << d("2024-04-02") << d("2024-03-29");
    QTest::newRow("Easter Monday itself: Good Friday") << d("2024-04-01") << d("2024-03-29");
    QTest::newRow("2 January: the year before") << d("2024-01-02") << d("2023-12-29");
    // Traced back from Monday 29 December 2025: the weekend, Boxing Day, Christmas and the free
    // Christmas Eve are skipped, landing on Tuesday the 23rd.
    QTest::newRow("after Christmas 2025: 23 December") << d("2025-12-29") << d("2025-12-23");
    QTest::newRow("after Christmas 2024: 24 December") << d("2024-12-27") << d("2024-12-24");
    // 12 November 2018, 11 November (a Sunday that year) and the Saturday are skipped, giving
    // Friday the 9th.
    QTest::newRow("after 11 and 12 November 2018") << d("2018-11-13") << d("2018-11-09");
    QTest::newRow("after May 1 to 3 2024") << d("2024-05-06") << d("2024-05-02");
    // A null date gives a null result.
    QTest::newRow("no date") << Date() << Date();
}

void TestKalendarzNbp::ostatniRoboczyPrzed()
{
    QFETCH(Date, data);
    QFETCH(Date, dzien);
    QCOMPARE(KalendarzNbp::OstatniRoboczyPrzed(data), dzien);
}

QTEST_APPLESS_MAIN(TestKalendarzNbp)
#include "tst_kalendarznbp.moc"
