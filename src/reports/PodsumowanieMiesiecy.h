#pragma once

#include "core/Currency.h"

#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace reports {

// The PLN net amounts of a company's documents of one kind, month by month.
class PodsumowanieMiesiecy
{
public:
    struct Wiersz
    {
        int Rok = 0;
        int Mies = 0;
        core::Currency KwotaPLN;
    };

    // One row per month with at least one document (a document without a
    // PLN amount counts 0), in chronological order; one read transaction.
    static std::vector<Wiersz> Wyznacz(db::DbSession &sesja, int firmaId, const QString &kodOper);
};

} // namespace reports
