/*
 * Checks the two typed texts against their column limits, the contractor before the number, and
 * returns only the first warning.
 */
#include "documents/PolaDokumentu.h"

#include "core/Teksty.h"

using namespace core;

namespace documents {

QString PolaDokumentu::sprawdzTeksty() const
{
    // The field's label in the warning follows the kind, so a loan names the lender.
    const QString pole = operacja == toKredyt ? QStringLiteral("Nazwa pożyczkodawcy") : QStringLiteral("Nazwa kontrahenta");
    QString w = SprawdzTekstKolumny(kontrahent, pole, MaxKontrahent);
    if (w.isEmpty())
        w = SprawdzTekstKolumny(nrDokum, QStringLiteral("Numer dokumentu"), MaxNrDokum);
    return w;
}

} // namespace documents
