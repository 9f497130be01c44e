/*
 * Supplies exchange rates from an in-memory map filled by the test. Each entry is keyed by day
 * number and currency code. KursWAL looks a rate up directly. DataPop and OstatniDzienKursu scan
 * every entry for the latest day strictly before a given day.
 */
#pragma once

#include "rates/ZrodloKursow.h"

#include <QMap>
#include <QPair>

// Rates given by the test instead of the database: the days with a table and
// the rates on them.
class StaleKursy : public rates::ZrodloKursow
{
public:
    // A second rate for the same day and code replaces the first.
    void dodaj(core::Date dzien, const QString &kod, core::Currency kurs) { m_kursy[{dzien.days(), kod}] = kurs; }

    // A day or code with no entry gives a default-constructed Currency.
    core::Currency KursWAL(core::Date Data, const QString &KodWal) override { return m_kursy.value({Data.days(), KodWal}); }
    // Any currency counts. With EUR on days 10 and 12 and USD on day 11, DataPop(12) gives day 11,
    // and DataPop of the earliest day gives a default Date.
    core::Date DataPop(core::Date d) override
    {
        core::Date wynik;
        for (auto it = m_kursy.cbegin(); it != m_kursy.cend(); ++it)
            if (it.key().first < d.days() && it.key().first > wynik.days())
                wynik = core::Date(it.key().first);
        return wynik;
    }

    // The same search limited to one code. In the example above, OstatniDzienKursu("EUR", 12)
    // gives day 10, skipping USD's day 11.
    core::Date OstatniDzienKursu(const QString &KodWal, core::Date przed) override
    {
        core::Date wynik;
        for (auto it = m_kursy.cbegin(); it != m_kursy.cend(); ++it)
            if (it.key().second == KodWal && it.key().first < przed.days() && it.key().first > wynik.days())
                wynik = core::Date(it.key().first);
        return wynik;
    }

private:
    QMap<QPair<int, QString>, core::Currency> m_kursy;
};
