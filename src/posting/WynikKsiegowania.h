#pragma once

#include "core/Currency.h"

#include <QStringList>

namespace posting {

// What a posting run did: how it ended and, for a completed run, what it
// wrote and removed, counted while it wrote. PLN amounts are sums of the
// stored differences: for RR netto and VAT together, for SP the cash
// differences.
struct WynikKsiegowania
{
    enum class Stan {
        Zakonczone,  // completed and committed
        BrakPozycji, // nothing to post: no unposted settlement, no bank operation
        Zatrzymane,  // stopped for another reason
    };

    Stan stan = Stan::Zatrzymane;
    int wpisyRR = 0;
    core::Currency rrPlus, rrMinus;
    int wpisySP = 0;
    core::Currency spPlus, spMinus;
    int usunieteDokumenty = 0; // TRANS rows: settled documents and bank operations

    bool zakonczone() const { return stan == Stan::Zakonczone; }
    // The closing lines of the run's report (the window and the command show
    // the same).
    QStringList Podsumowanie() const;
};

} // namespace posting
