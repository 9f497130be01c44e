/*
 * Formats a completed run's counts and PLN difference sums as three report lines: RR, SP and the
 * removed documents.
 */
#include "posting/WynikKsiegowania.h"

#include "core/Kwoty.h"

namespace posting {

QStringList WynikKsiegowania::Podsumowanie() const
{
    // The shared ending of the RR and SP lines: the plus sum, then the minus sum, each formatted
    // by core::FormatWAL.
    const auto roznice = [](core::Currency plus, core::Currency minus) {
        return QStringLiteral("; różnice PLN (+) ") + core::FormatWAL(plus) + QStringLiteral(", (-) ")
            + core::FormatWAL(minus);
    };
    return {QStringLiteral("Rozrachunki (RR) - dopisano pozycji: ") + QString::number(wpisyRR) + roznice(rrPlus, rrMinus),
            QStringLiteral("Środki pieniężne (SP) - dopisano pozycji: ") + QString::number(wpisySP)
                + roznice(spPlus, spMinus),
            QStringLiteral("Usunięto z tabeli głównej dokumentów: ") + QString::number(usunieteDokumenty)};
}

} // namespace posting
