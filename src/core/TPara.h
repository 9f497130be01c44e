#pragma once

#include "core/Currency.h"

namespace core {

// A net and a VAT amount, as the settlement sums return them.
struct TPara
{
    Currency Netto;
    Currency Vat;

    bool operator==(const TPara &) const = default;
};

} // namespace core
