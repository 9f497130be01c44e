#pragma once

#include "db/Dataset.h"
#include "db/Transaction.h"

#include <QString>

namespace db {
class DbSession;
}

namespace app {

// The users list, read in a transaction of its own, and the user dialog's
// save and the deletion, each written in one transaction (the administrator
// manages users here).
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

    // Only the administrator's row can be corrected; any row can be chosen
    // for deletion while there is more than one user (the administrator's is
    // then refused with its reason).
    Przyciski UpdateBtns(int wybranyWiersz);
    // The number of users, 0 when it cannot be read.
    int LiczbaOper();

    // Why the user of the row cannot be deleted; empty when it can. The
    // administrator is the only user who manages users: never deleted.
    QString PrzeszkodaUsuniecia(int wiersz);
    // Deletes the user of the row (refused as above by an AppError) and
    // reopens the list on the neighbouring row.
    void Usun(int wiersz);

    // Whether no user has the name, compared as the database compares it
    // without letter case and surrounding blanks (the name is never
    // upper-cased here: it may hold letters whose capitals the code page lacks).
    bool NowyOperatorOK(const QString &Oper);
    // Whether no other user than OperId has the name.
    bool EditOperatorOK(const QString &Oper, int OperId);

    // The user dialog's "&Zapisz": the checks in order; the warning of the
    // first that fails (nothing stored), or an empty text once the user with
    // the password's digest is stored and committed (one transaction) and the
    // list reopened on it. A new user when wiersz is -1. The administrator
    // keeps the administrator's name (in any letter case).
    QString Zapisz(int wiersz, const QString &nazwa, const QString &haslo, const QString &hasloPowtorne);

    static constexpr int MinHaslo = 6;

private:
    static QString przeszkodaUsuniecia(const QString &nazwa);
    void otworzNa(int operId);

    db::DbSession &m_sesja;
    db::Transaction m_transakcja;
    db::Dataset m_tabela;
    db::Transaction m_zapis; // a user's save or deletion
};

} // namespace app
