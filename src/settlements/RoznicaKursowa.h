#pragma once

#include "core/Currency.h"
#include "core/Operacja.h"

namespace settlements {

// The realised exchange difference of one settlement: its net and VAT amounts
// valued in PLN at the document's rate (side A) and at the payment's rate
// (side B), each rounded to grosze on its own (KwotaPLN), and the differences
// between those rounded values.
//
// A sale gains when the payment is worth more than the document (B − A), a
// purchase when it costs less (A − B); a loan repayment counts as a sale does.
// A favourable difference goes to PLUS, an unfavourable one, as a positive
// amount, to MINUS: of each pair one is 0, and a difference of 0 is PLUS.
// Any other kind of document has no difference (both 0).
class RoznicaKursowa
{
public:
    RoznicaKursowa(core::TOperacja operacja, core::Currency netto, core::Currency vat, core::Currency kursDokumentu,
                   core::Currency kursZaplaty);

    core::Currency nettoPlnA() const { return m_nettoPlnA; }
    core::Currency nettoPlnB() const { return m_nettoPlnB; }
    core::Currency vatPlnA() const { return m_vatPlnA; }
    core::Currency vatPlnB() const { return m_vatPlnB; }

    core::Currency nettoPlus() const { return m_nettoPlus; }
    core::Currency nettoMinus() const { return m_nettoMinus; }
    core::Currency vatPlus() const { return m_vatPlus; }
    core::Currency vatMinus() const { return m_vatMinus; }

    // The differences with their sign: favourable when not below zero.
    core::Currency netto() const { return m_nettoPlus - m_nettoMinus; }
    core::Currency vat() const { return m_vatPlus - m_vatMinus; }

private:
    core::Currency m_nettoPlnA, m_nettoPlnB, m_vatPlnA, m_vatPlnB;
    core::Currency m_nettoPlus, m_nettoMinus, m_vatPlus, m_vatMinus;
};

} // namespace settlements
