/*
 * KursWalutyZ wins. Otherwise a line rate is used only if every counted FaWiersz gave one and all
 * are equal: 3 lines with 2 rates yields no rate and counts as differing.
 */
#include "einvoices/EFaktura.h"

namespace einvoices {

std::optional<core::Currency> EFaktura::kurs() const
{
    if (kursWalutyZ)
        return kursWalutyZ;
    if (kursyWierszy.isEmpty() || kursyWierszy.size() != wiersze || kursyWierszyRozne())
        return std::nullopt;
    return kursyWierszy.first();
}

bool EFaktura::kursyWierszyRozne() const
{
    if (kursyWierszy.isEmpty())
        return false;
    if (kursyWierszy.size() != wiersze)
        return true;
    for (const core::Currency k : kursyWierszy)
        if (k != kursyWierszy.first())
            return true;
    return false;
}

} // namespace einvoices
