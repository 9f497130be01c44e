#pragma once

#include "reports/ElementStrony.h"

#include <vector>

namespace reports {

// A laid-out page: what is drawn on it, in drawing order.
struct StronaRaportu
{
    std::vector<ElementStrony> elementy;
};

} // namespace reports
