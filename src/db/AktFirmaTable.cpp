/*
 * Setting the name, by either method, also marks the one row as present and truncates the name to
 * NazwaLength characters.
 */
#include "db/AktFirmaTable.h"


namespace db {

void AktFirmaTable::Append(const QString &nazwa)
{
    m_hasRow = true;
    SetNazwa(nazwa);
}

void AktFirmaTable::SetNazwa(const QString &nazwa)
{
    m_hasRow = true;
    m_nazwa = nazwa.left(NazwaLength);
}

} // namespace db
