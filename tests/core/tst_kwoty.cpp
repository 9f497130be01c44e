/*
 * Tests the currency helpers in Kwoty: Zaokr rounding of doubles, KwotaPLN conversion of an amount
 * at a rate, FormatWAL and FormatKurs text output, and TextNaCurr parsing under a chosen default
 * locale. Expected values are built with the local helper c(), which makes raw values without
 * calling any code under test, so a parser bug cannot hide inside the expectations. KwotaPLN is
 * checked against KwotaPLNExtended row by row and on a million random pairs. Slots that change the
 * default QLocale set it back to the C locale afterwards.
 */
#include "core/ConversionError.h"
#include "core/Kwoty.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using namespace core;

namespace {

// "1.5" → 1.5000 as Currency, without the code under test.
Currency c(const char *text)
{
    const QString s = QString::fromLatin1(text);
    // The sign is taken off before splitting, because "-0.25" has an integer part "-0", which
    // would lose its sign: here it gives -(0·10000 + 2500) = -2500.
    const bool negative = s.startsWith(QLatin1Char('-'));
    const QStringList parts = s.mid(negative ? 1 : 0).split(QLatin1Char('.'));
    // Currency keeps four decimals in a 64-bit raw value: "1.5" splits into "1" and "5", so raw =
    // 1·10000 + 5000 = 15000.
    qint64 raw = parts.at(0).toLongLong() * 10000;
    if (parts.size() > 1)
        raw += parts.at(1).leftJustified(4, QLatin1Char('0')).toLongLong();
    return Currency::fromRaw(negative ? -raw : raw);
}

} // namespace

// The registration lets Currency be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Currency)

class TestKwoty : public QObject
{
    Q_OBJECT

private slots:
    void zaokr_data();
    void zaokr();
    void kwotaPLN_data();
    void kwotaPLN();
    void kwotaPLNEqualsExtendedAlgorithm();
    void formatWAL_data();
    void formatWAL();
    void formatKurs_data();
    void formatKurs();
    void textNaCurr_data();
    void textNaCurr();
    void textNaCurrRefuses_data();
    void textNaCurrRefuses();
};

void TestKwoty::zaokr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("expected");
    // Rows expect rounding half away from zero at the given number of decimals, for both signs.
    QTest::newRow("2.345 up") << 2.345 << 2 << 2.35;
    QTest::newRow("-2.345 away from zero") << -2.345 << 2 << -2.35;
    QTest::newRow("2.3449 down") << 2.3449 << 2 << 2.34;
    QTest::newRow("2.5 to whole") << 2.5 << 0 << 3.0;
    QTest::newRow("-2.5 to whole") << -2.5 << 0 << -3.0;
    QTest::newRow("2.4999998 to whole") << 2.4999998 << 0 << 2.0;
    // 0.49999995 lies 5e-8 below a half and still rounds up, while 0.4999998 and 2.4999998 lie
    // 2e-7 below and round down, so Zaokr's tolerance lies between those two distances.
    QTest::newRow("half stored low, within the bias") << 0.49999995 << 0 << 1.0;
    QTest::newRow("below the bias") << 0.4999998 << 0 << 0.0;
}

void TestKwoty::zaokr()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(double, expected);
    // The cast makes QCOMPARE compare two doubles whatever type Zaokr returns.
    QCOMPARE(static_cast<double>(Zaokr(value, precision)), expected);
}

void TestKwoty::kwotaPLN_data()
{
    QTest::addColumn<Currency>("kwota");
    QTest::addColumn<Currency>("kurs");
    QTest::addColumn<Currency>("pln");
    // 1.50 × 4.1235 = 6.18525 rounds to whole grosze as 6.19, and the next row checks that a
    // negative amount gives -6.19.
    QTest::newRow("1.50 x 4.1235 = 6.18525") << c("1.50") << c("4.1235") << c("6.19");
    QTest::newRow("-1.50 x 4.1235") << c("-1.50") << c("4.1235") << c("-6.19");
    QTest::newRow("100.00 x 4.2675") << c("100.00") << c("4.2675") << c("426.75");
    QTest::newRow("10.01 x 0.5 = 5.005") << c("10.01") << c("0.5") << c("5.01");
    QTest::newRow("-10.01 x 0.5") << c("-10.01") << c("0.5") << c("-5.01");
    QTest::newRow("333.33 x 4.3217") << c("333.33") << c("4.3217") << c("1440.55");
    QTest::newRow("1000.00 x 4.2000") << c("1000.00") << c("4.2") << c("4200");
    QTest::newRow("zero amount") << c("0") << c("4.3") << c("0");
    QTest::newRow("zero rate") << c("12.34") << c("0") << c("0");
    // 0.0999 × 0.05 = 0.004995 is under half a grosz, so the result is 0.
    QTest::newRow("just below half a grosz") << c("0.0999") << c("0.0500") << c("0");
    // 1.2345 × 4.0001 = 4.93812345, rounded to 4.94.
    QTest::newRow("four-decimal amount") << c("1.2345") << c("4.0001") << c("4.94");
    QTest::newRow("large amount") << c("12345678.99") << c("4.5678") << c("56392592.49");
}

void TestKwoty::kwotaPLN()
{
    QFETCH(Currency, kwota);
    QFETCH(Currency, kurs);
    QFETCH(Currency, pln);
    // Both implementations must give the same raw value on every row.
    QCOMPARE(KwotaPLN(kwota, kurs).raw(), pln.raw());
    QCOMPARE(KwotaPLNExtended(kwota, kurs).raw(), pln.raw());
}

// The exact computation gives what the extended-precision algorithm gives, on
// random amounts and rates and on products that end in exactly half a grosz.
void TestKwoty::kwotaPLNEqualsExtendedAlgorithm()
{
    // A fixed seed makes the random cases the same on every run.
    QRandomGenerator rng(20241212);
    int halves = 0;
    auto check = [&](qint64 a, qint64 r) {
        const Currency ka = Currency::fromRaw(a), kr = Currency::fromRaw(r);
        // Raw amount times raw rate has eight decimals, so a grosz is 1000000 units; a remainder
        // of ±500000 means the product ends in exactly half a grosz, and C++ gives negative
        // remainders for negative products.
        if ((a * r) % 1000000 == 500000 || (a * r) % 1000000 == -500000)
            ++halves;
        if (KwotaPLN(ka, kr) != KwotaPLNExtended(ka, kr))
            QFAIL(qPrintable(QStringLiteral("%1 x %2").arg(a).arg(r)));
    };
    for (int i = 0; i < 1000000; ++i) {
        // Amounts up to ±10 million with four decimals, rates up to 100.
        const qint64 a = rng.bounded(Q_INT64_C(200000000001)) - Q_INT64_C(100000000000);
        // r runs from raw 1 to 1000000, a rate from 0.0001 to 100.
        const qint64 r = rng.bounded(Q_INT64_C(1000000)) + 1;
        check(a, r);
        // Whole grosze amounts, the usual case.
        check((a / 100) * 100, r);
    }
    // Products ending in exactly half a grosz: 0.5 × (0.02·g + 0.01).
    for (int i = 0; i < 100000; ++i) {
        const qint64 g = rng.bounded(Q_INT64_C(20000000)) - Q_INT64_C(10000000);
        // 5000 raw is 0.5; times rate 200g+100 the product is 1000000·g + 500000, so every call in
        // this loop has a remainder of ±500000 and counts as a half.
        check(5000, 200 * g + 100);
        check(-5000, 200 * g + 100);
    }
    // The second loop alone adds 200000 halves, so this proves that the half-grosz case was really
    // hit.
    QVERIFY(halves >= 200000);
}

void TestKwoty::formatWAL_data()
{
    QTest::addColumn<Currency>("v");
    QTest::addColumn<QString>("text");
    // FormatWAL groups thousands with a no-break space (U+00A0), uses a decimal comma, and always
    // shows two decimals.
    QTest::newRow("grouped") << c("1234.5") << QStringLiteral("1\u00a0234,50");
    QTest::newRow("millions") << c("12345678.9") << QStringLiteral("12\u00a0345\u00a0678,90");
    QTest::newRow("negative") << c("-1234.5") << QStringLiteral("-1\u00a0234,50");
    QTest::newRow("zero") << c("0") << QStringLiteral("0,00");
    QTest::newRow("three digits") << c("999.99") << QStringLiteral("999,99");
    QTest::newRow("half up") << c("0.005") << QStringLiteral("0,01");
    QTest::newRow("half away from zero") << c("-0.005") << QStringLiteral("-0,01");
    QTest::newRow("below half") << c("2.0049") << QStringLiteral("2,00");
    // 999.995 rounds up to 1000.00, and the carry adds a new thousands group.
    QTest::newRow("rounding carries") << c("999.995") << QStringLiteral("1\u00a0000,00");
}

void TestKwoty::formatWAL()
{
    QFETCH(Currency, v);
    QFETCH(QString, text);
    QCOMPARE(FormatWAL(v), text);
}

void TestKwoty::formatKurs_data()
{
    QTest::addColumn<Currency>("v");
    QTest::addColumn<QString>("text");
    QTest::newRow("rate") << c("4.2675") << QStringLiteral("4,2675");
    // FormatKurs always shows four decimals, so 4.5 is padded to 4,5000.
    QTest::newRow("short") << c("4.5") << QStringLiteral("4,5000");
    QTest::newRow("grouped") << c("1234.5678") << QStringLiteral("1\u00a0234,5678");
}

void TestKwoty::formatKurs()
{
    QFETCH(Currency, v);
    QFETCH(QString, text);
    QCOMPARE(FormatKurs(v), text);
}

void TestKwoty::textNaCurr_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Currency>("v");
    // Every row here runs under both locales, so a decimal comma is accepted even in en_US; a
    // point is accepted only in the en_US row below and is refused under pl_PL.
    for (const char *loc : {"pl_PL", "en_US"}) {
        const QString l = QString::fromLatin1(loc);
        QTest::addRow("%s comma", loc) << l << "4,2675" << c("4.2675");
        QTest::addRow("%s whole", loc) << l << "1000" << c("1000");
        QTest::addRow("%s negative", loc) << l << "-0,25" << c("-0.25");
        QTest::addRow("%s plus sign", loc) << l << "+3,5" << c("3.5");
        QTest::addRow("%s blanks around", loc) << l << " 12,5 " << c("12.5");
        // A fifth decimal is rounded half away from zero into the four stored ones.
        QTest::addRow("%s fifth decimal rounds up", loc) << l << "1,23455" << c("1.2346");
        QTest::addRow("%s fifth decimal rounds down", loc) << l << "1,23454" << c("1.2345");
        QTest::addRow("%s negative rounds away", loc) << l << "-1,23455" << c("-1.2346");
        QTest::addRow("%s no integer digits", loc) << l << ",5" << c("0.5");
        // The largest qint64 raw value, 922337203685477.5807, must still parse; one more in the
        // integer part is refused in the refusal rows.
        QTest::addRow("%s largest", loc) << l << "922337203685477,5807" << Currency::fromRaw(std::numeric_limits<qint64>::max());
    }
    QTest::newRow("en_US point") << "en_US" << "4.2675" << c("4.2675");
}

void TestKwoty::textNaCurr()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(Currency, v);
    // TextNaCurr reads the process default locale, so it is set per row and put back to C
    // afterwards.
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(TextNaCurr(text).raw(), v.raw());
    QLocale::setDefault(QLocale::c());
}

void TestKwoty::textNaCurrRefuses_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "pl_PL" << "abc";
    QTest::newRow("empty") << "pl_PL" << "";
    QTest::newRow("sign only") << "pl_PL" << "-";
    // Thousands separators are refused even in a locale that uses them.
    QTest::newRow("thousands separator") << "en_US" << "1,234.5";
    QTest::newRow("two commas") << "pl_PL" << "1,2,3";
    QTest::newRow("point under Polish locale") << "pl_PL" << "4.2675";
    QTest::newRow("exponent") << "en_US" << "1e3";
    QTest::newRow("too large") << "pl_PL" << "922337203685478";
}

void TestKwoty::textNaCurrRefuses()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    try {
        TextNaCurr(text);
        // QFAIL returns from the slot, so the locale is restored first.
        QLocale::setDefault(QLocale::c());
        QFAIL("accepted");
    } catch (const ConversionError &e) {
        // Every refusal must raise ConversionError whose message holds this Polish phrase.
        QVERIFY(e.message().contains(QStringLiteral("nie jest poprawną liczbą")));
    }
    QLocale::setDefault(QLocale::c());
}

QTEST_APPLESS_MAIN(TestKwoty)
#include "tst_kwoty.moc"

