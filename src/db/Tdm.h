#pragma once

#include "db/AktFirmaTable.h"
#include "db/DbSession.h"

#include <QString>

namespace db {

class Dataset;

// The data module of the program: the database session every window works
// with, started from "Dyferon.ini", and the current company's record for
// reports. What a subsystem reads and writes lives with the subsystem and
// takes the session it needs; the windows find the session here.
class Tdm : public DbSession
{
public:
    Tdm();
    ~Tdm() override;

    // Start-up: configuration beside the executable or the user's own (or in
    // configDirectory), connection, the first company when there is none. On
    // an unusable configuration or a failed connection the error box has been
    // shown and the result is false: the program ends.
    bool DataModuleCreate();
    bool DataModuleCreate(const QString &configDirectory);

    // Opens a query (or a table); on failure the information box
    // "Nie udało się otworzyć bazy <name>." and false.
    bool OpenQry(Dataset &query, const QString &name);
    bool OpenTbl(Dataset &table, const QString &name);
    // Commits the query's transaction when it is active, which closes every
    // dataset of that transaction.
    void CloseIBQuery(Dataset &query);

    // The schema version of the connected database. A database older than
    // the program stays untouched (not even the first company is made) until
    // it is upgraded; one newer than the program is refused at start-up.
    int WersjaBazy() const { return m_wersjaBazy; }
    bool WymagaUaktualnienia() const;
    // After an upgrade: reads the version again and finishes the start-up.
    void PoUaktualnieniu();

    AktFirmaTable AktFirma;

private:
    bool polacz();
    void createFirstCompany();

    int m_wersjaBazy = 0;
};

// The one data module of the program.
extern Tdm *dm;

} // namespace db
