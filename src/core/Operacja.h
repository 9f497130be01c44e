#pragma once

#include <QString>

namespace core {

// The kind of a document or operation; the ordinals are fixed.
enum TOperacja : int {
    toSprzedaz = 0,
    toZakupy = 1,
    toProwizja = 2,
    toOdsetki = 3,
    toWplata = 4,
    toWyplata = 5,
    toKredyt = 6,
    toOdsetkiKR = 7,
};

constexpr int LiczbaOperacji = 8;

// The letter stored in every KOD_OPER column.
extern const QString KodOper[LiczbaOperacji];
// The letter that orders the posting run's rows of one day: what comes into the
// account (A) before what goes out (B).
extern const QString OrdOper[LiczbaOperacji];
extern const QString NazwaOper[LiczbaOperacji];
extern const QString OpisOper[LiczbaOperacji];

// The kind whose KodOper equals code exactly (case counts). A code of no kind
// raises ConversionError: KOD_OPER only ever holds the eight letters.
TOperacja KodNaOper(const QString &code);

// The operation tab shown in the documents workspace.
extern TOperacja AktOperacja;

} // namespace core
