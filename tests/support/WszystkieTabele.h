#pragma once

namespace db {
class Connection;
}

// Rows of every kind a working database holds, written straight into a
// throwaway database: users, the generator, companies (one with an undo log
// of its last posting), currency accounts, rates and imported tables,
// documents and bank operations of every kind, settlements, posted RR and SP
// differences and account lots. Polish letters, NULLs, amounts and dates.
// With `wersja2`, also what version 2 added (a tax number, an imported
// statement line).
class WszystkieTabele
{
public:
    static void wypelnij(db::Connection &connection, bool wersja2);
};
