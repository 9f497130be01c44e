#pragma once

#include "db/Dataset.h"
#include "db/Transaction.h"

#include <QString>

namespace db {
class DbSession;
}

namespace app {

// The users list and the user dialog's save, on a transaction of the list's
// own (the administrator adds users here).
class Uzytkownicy
{
public:
    struct Przyciski
    {
        bool dopisz = false;
        bool popraw = false;
        bool usun = false;
    };

    explicit Uzytkownicy(db::DbSession &sesja);

    // Restarts the list's transaction and opens OPERATOR; false on any error.
    bool OtworzOperator();
    // Commits the list's transaction when it is open.
    void Zamknij();
    db::Dataset &Tabela() { return m_tabela; }

    // Only the administrator's row can be corrected or deleted, and a sole
    // user cannot be deleted.
    Przyciski UpdateBtns(int wybranyWiersz);
    // The number of users, 0 when it cannot be read.
    int LiczbaOper();

    // Deletes the row and commits, keeping the list open.
    void Usun(int wiersz);

    // Whether no user has the name, compared as the database compares it
    // without letter case and surrounding blanks (the name is never
    // upper-cased here: it may hold letters whose capitals the code page lacks).
    bool NowyOperatorOK(const QString &Oper);
    // Whether no other user than OperId has the name.
    bool EditOperatorOK(const QString &Oper, int OperId);

    // The user dialog's "&Zapisz": the checks in order; the warning of the
    // first that fails (nothing stored), or an empty text once the user is
    // stored and committed. A new user when wiersz is -1.
    QString Zapisz(int wiersz, const QString &nazwa, const QString &haslo, const QString &hasloPowtorne);

    static constexpr int MinHaslo = 6;

private:
    db::DbSession &m_sesja;
    db::Transaction m_transakcja;
    db::Dataset m_tabela;
};

} // namespace app
