/*
 * Holds the code and the Polish name of each currency in two tables indexed by TWaluta, and joins
 * them for display.
 */
#include "core/Waluta.h"

namespace core {

// The order must match the TWaluta enumerators one to one, since a code is looked up by its
// enumerator's value; inserting a code here without its enumerator shifts every later currency.
const QString KodWaluty[LiczbaWalut] = {
    QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP"), QStringLiteral("CHF"), QStringLiteral("CZK"),
    QStringLiteral("RUB"), QStringLiteral("CAD"), QStringLiteral("AUD"), QStringLiteral("NZD"), QStringLiteral("SGD"),
    QStringLiteral("HKD"), QStringLiteral("UAH"), QStringLiteral("DKK"), QStringLiteral("NOK"), QStringLiteral("SEK"),
    QStringLiteral("HRK"), QStringLiteral("RON"), QStringLiteral("BGN"), QStringLiteral("TRY"), QStringLiteral("LTL"),
    QStringLiteral("ILS"), QStringLiteral("PHP"), QStringLiteral("MXN"), QStringLiteral("ZAR"), QStringLiteral("BRL"),
    QStringLiteral("MYR"), QStringLiteral("CNY"), QStringLiteral("THB"),
};

// Names follow the same order as the codes, so both tables must change together.
const QString NazwaWaluty[LiczbaWalut] = {
    QStringLiteral("euro"),
    QStringLiteral("dolar amerykański"),
    QStringLiteral("funt szterling"),
    QStringLiteral("frank szwajcarski"),
    QStringLiteral("korona czeska"),
    QStringLiteral("rubel rosyjski"),
    QStringLiteral("dolar kanadyjski"),
    QStringLiteral("dolar australijski"),
    QStringLiteral("dolar nowozelandzki"),
    QStringLiteral("dolar singapurski"),
    QStringLiteral("dolar Hongkongu"),
    QStringLiteral("hrywna (Ukraina)"),
    QStringLiteral("korona duńska"),
    QStringLiteral("korona norweska"),
    QStringLiteral("korona szwedzka"),
    QStringLiteral("kuna chorwacka"),
    QStringLiteral("lej rumuński"),
    QStringLiteral("lew bułgarski"),
    QStringLiteral("lira turecka"),
    QStringLiteral("lit litewski"),
    QStringLiteral("nowy izraelski szekel"),
    QStringLiteral("peso filipińskie"),
    QStringLiteral("peso meksykańskie"),
    QStringLiteral("rand (Republika Południowej Afryki)"),
    QStringLiteral("real brazylijski"),
    QStringLiteral("ringgit malezyjski"),
    QStringLiteral("yuan renminbi (Chiny)"),
    QStringLiteral("bat (Tajlandia)"),
};

QString OpisWaluty(TWaluta waluta)
{
    // waluta must be one of the 28 enumerators, as nothing checks the index; OpisWaluty(twUSD)
    // gives "USD - dolar amerykański".
    return KodWaluty[waluta] + QStringLiteral(" - ") + NazwaWaluty[waluta];
}

} // namespace core
