#pragma once

#include "db/MiejscaKonfiguracji.h"

#include <QString>

namespace db {

// The first start of the program for a user who has no "Dyferon.ini" (beside
// the program or in the configuration folder): the user's own database in the
// data folder, made as dyferon-admin init-db makes one (the schema and the
// administrator KIEROWNIKPLUS), and the user's "Dyferon.ini" naming it.
class BazaUzytkownika
{
public:
    explicit BazaUzytkownika(const MiejscaKonfiguracji &miejsca);

    // The database a new one is made as (or found as): a file path.
    const QString &baza() const { return m_miejsca.bazaUzytkownika; }
    // The user's configuration file that is written.
    const QString &plikKonfiguracji() const { return m_miejsca.uzytkownika; }

    // Makes sure the program has a configuration file without asking
    // anything: true when one exists, or was just written because the user's
    // database exists already; false when a new database must be made
    // (zaloz). Raises AppError when the file cannot be written.
    bool przygotujKonfiguracje() const;

    // The warning about the administrator's password and its repetition (as
    // typed; blanks around are dropped, as at the login), empty when both
    // are acceptable.
    static QString sprawdzHasla(const QString &haslo, const QString &powtorzone);

    // Makes the database with the administrator KIEROWNIKPLUS and the given
    // password and writes the user's file naming it. Raises AppError with the
    // reason: a refused password, an existing database (never overwritten),
    // a folder that cannot be written; a database left half-made is removed.
    void zaloz(const QString &haslo, const QString &powtorzone) const;

private:
    void zapiszKonfiguracje() const;

    MiejscaKonfiguracji m_miejsca;
};

} // namespace db
