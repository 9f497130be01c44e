/*
 * Builds one settlement's exchange difference. The constructor values net and VAT in PLN at both
 * rates, subtracts in the direction the operation sets, and splits each signed result into its
 * PLUS and MINUS fields.
 */
#include "settlements/RoznicaKursowa.h"

#include "core/Kwoty.h"

using namespace core;

namespace settlements {

namespace {

// The signed difference as its PLUS and MINUS amounts.
void rozdziel(Currency roznica, Currency &plus, Currency &minus)
{
    // Example: a difference of -3.50 gives plus 0 and minus 3.50; a difference of exactly 0 gives
    // 0 and 0.
    plus = roznica >= Currency() ? roznica : Currency();
    minus = roznica >= Currency() ? Currency() : -roznica;
}

} // namespace

RoznicaKursowa::RoznicaKursowa(TOperacja operacja, Currency netto, Currency vat, Currency kursDokumentu,
                               Currency kursZaplaty)
    : m_nettoPlnA(KwotaPLN(netto, kursDokumentu)), m_nettoPlnB(KwotaPLN(netto, kursZaplaty)),
      m_vatPlnA(KwotaPLN(vat, kursDokumentu)), m_vatPlnB(KwotaPLN(vat, kursZaplaty))
{
    Currency rNetto, rVat;
    switch (operacja) {
    case toSprzedaz:
    case toKredyt:
        rNetto = m_nettoPlnB - m_nettoPlnA;
        rVat = m_vatPlnB - m_vatPlnA;
        break;
    case toZakupy:
        rNetto = m_nettoPlnA - m_nettoPlnB;
        rVat = m_vatPlnA - m_vatPlnB;
        break;
    default:
        break;
    }
    rozdziel(rNetto, m_nettoPlus, m_nettoMinus);
    rozdziel(rVat, m_vatPlus, m_vatMinus);
}

} // namespace settlements
