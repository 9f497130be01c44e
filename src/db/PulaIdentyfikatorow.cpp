/*
 * Hands out ids one by one from blocks that rezerwuj takes from the session's NextIds.
 */
#include "db/PulaIdentyfikatorow.h"

#include "db/DbSession.h"

#include <algorithm>

namespace db {

PulaIdentyfikatorow::PulaIdentyfikatorow(DbSession &sesja, int blok) : m_sesja(sesja), m_blok(std::max(blok, 1))
{
}

void PulaIdentyfikatorow::rezerwuj(int ile)
{
    if (ile <= m_ile)
        return;
    // Asking for 3 with a block of 512 still takes 512.
    m_ile = std::max(ile, m_blok);
    m_od = m_sesja.NextIds(m_ile);
}

int PulaIdentyfikatorow::nastepny()
{
    if (m_ile == 0)
        rezerwuj(1);
    --m_ile;
    return m_od++;
}

} // namespace db
