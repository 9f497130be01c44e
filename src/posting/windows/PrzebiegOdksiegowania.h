#pragma once

#include "posting/Odksiegowanie.h"
#include "posting/windows/PrzebiegZRaportem.h"

namespace db {
class DbSession;
}

namespace posting {

// The un-posting of the window "Cofnięcie ostatniego księgowania", which
// asks its question itself once it knows there is a run to revert; the
// log it executed on the hidden page "SQL". Nothing to revert, or No, leaves
// the attempt to be made again.
class PrzebiegOdksiegowania : public PrzebiegZRaportem
{
public:
    explicit PrzebiegOdksiegowania(db::DbSession &sesja);

    Wynik Uruchom(int firmaId, const std::function<void(const QString &)> &naLinie) override;
    QString Tekst() const override { return m_odksiegowanie.CofnijSQL(); }

private:
    Odksiegowanie m_odksiegowanie;
};

} // namespace posting
