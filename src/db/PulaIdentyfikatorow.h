#pragma once

namespace db {

class DbSession;

// Ids for many new rows, taken from the generator in blocks: one generator
// step serves many rows (and several tables), and every id stays unique.
// Ids left unused when the pool is dropped are gaps, as ids may have.
class PulaIdentyfikatorow
{
public:
    explicit PulaIdentyfikatorow(DbSession &sesja, int blok = 512);

    // Makes sure the next `ile` ids come from one generator step.
    void rezerwuj(int ile);
    int nastepny();

private:
    DbSession &m_sesja;
    int m_blok;
    int m_od = 0;  // the next id taken and not used yet
    int m_ile = 0; // how many of them are left
};

} // namespace db
