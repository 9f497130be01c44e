#pragma once

#include "posting/Ksiegowanie.h"
#include "posting/windows/PrzebiegZRaportem.h"

namespace db {
class DbSession;
}

namespace posting {

// The posting run of the window "Księgowanie", asked first
// ("Zaksięgować wszystkie rozliczone transakcje aktualnej firmy?"). A run
// that stops, or finds nothing to post, uses up the window's opening.
class PrzebiegKsiegowania : public PrzebiegZRaportem
{
public:
    explicit PrzebiegKsiegowania(db::DbSession &sesja);

    bool Potwierdz() override;
    Wynik Uruchom(int firmaId, const std::function<void(const QString &)> &naLinie) override;

private:
    db::DbSession &m_sesja;
    Ksiegowanie m_ksiegowanie;
};

} // namespace posting
