/*
 * Starts the program's database session and keeps it usable. Start-up checks the configuration,
 * connects, reads the schema version and compares it with the program's, and in a current database
 * without companies creates the first one. The first data module constructed becomes the global
 * dm. The opening and closing helpers turn a failed open into an information box and a false
 * result.
 */
#include "db/Tdm.h"

#include "core/Komunikaty.h"
#include "core/SqlLiterals.h"
#include "core/TGlobal.h"
#include "db/Dataset.h"
#include "db/DbError.h"
#include "db/Konfig.h"
#include "db/SchemaVersion.h"

using namespace core;

namespace db {

Tdm *dm = nullptr;

Tdm::Tdm()
{
    // Only the first instance becomes dm; a later one leaves the pointer unchanged.
    if (!dm)
        dm = this;
}

Tdm::~Tdm()
{
    // A module that is not dm leaves the pointer alone, so destroying it cannot clear another
    // module's registration.
    if (dm == this)
        dm = nullptr;
}

bool Tdm::DataModuleCreate()
{
    // Both start-ups differ only in where the configuration is looked for; an unusable one shows
    // KonfigErr and never connects.
    if (!KonfigOK()) {
        Blad(KonfigErr);
        return false;
    }
    return polacz();
}

bool Tdm::DataModuleCreate(const QString &configDirectory)
{
    if (!KonfigOK(configDirectory)) {
        Blad(KonfigErr);
        return false;
    }
    return polacz();
}

bool Tdm::polacz()
{
    try {
        Polacz(DatabaseFile, DatabaseUser, DatabasePassword);
    } catch (const AppError &e) {
        // A connection failure is reported with the file name, the usual causes and the library's
        // message, and start-up ends with false.
        Blad(QStringLiteral("Nie udało się połączyć z bazą: \r") + DatabaseFile + QStringLiteral("\r\r")
             + QStringLiteral("Najczęstsze przyczyny to:\r")
             + QStringLiteral("1. Nie został uruchomiony serwer baz danych Firebird.\r")
             + QStringLiteral("   (Należy w Panelu Sterowania Windows otworzyć\r")
             + QStringLiteral("   Firebird Server Manager i uruchomić serwer przez\r")
             + QStringLiteral("   kliknięcie przycisku Start),\r")
             + QStringLiteral("2. Błędna ścieżka określona w pliku konfiguracyjnym\r") + QStringLiteral("   ")
             + QStringLiteral("Dyferon.ini") + QStringLiteral(".") + QStringLiteral("\r\r") + e.message());
        return false;
    }
    try {
        // The version is read before anything is written, so a newer database is closed untouched.
        m_wersjaBazy = SchemaVersion::read(Database());
        switch (SchemaVersion::match(m_wersjaBazy)) {
        case SchemaVersion::Match::Newer:
            Blad(SchemaVersion::newerMessage(DatabaseFile, m_wersjaBazy, SchemaVersion::newest()));
            Zamknij();
            return false;
        case SchemaVersion::Match::Older:
            // Nothing is written before the administrator upgrades it.
            return true;
        case SchemaVersion::Match::Current:
            break;
        }
        // Only a database of the current version reaches this point; an AppError from the version
        // read or the insert closes the connection.
        createFirstCompany();
    } catch (const AppError &e) {
        // A database that is not the program's (a table missing, GENER broken).
        Blad(e.message());
        Zamknij();
        return false;
    }
    return true;
}

bool Tdm::WymagaUaktualnienia() const
{
    return SchemaVersion::match(m_wersjaBazy) == SchemaVersion::Match::Older;
}

void Tdm::PoUaktualnieniu()
{
    // The main snapshot began before the upgrade: what follows reads the new shape.
    Transaction.restart();
    // When the upgrade reached the current version, the step that polacz skipped is finished here;
    // a database that is still older gets no company.
    m_wersjaBazy = SchemaVersion::read(Database());
    if (!WymagaUaktualnienia())
        createFirstCompany();
}

// A database without companies gets the company "Firma", which becomes the
// current one.
void Tdm::createFirstCompany()
{
    // Any existing row, whatever its id, means the database already has a company.
    if (!readScalar({QStringLiteral("SELECT FIRST 1 FIRMA_ID"), QStringLiteral("FROM FIRMY")}).isNull())
        return;
    const int id = NextId();
    // DOST_COFNIJ 'N' makes MoznaCofnacKsiegowanie answer false for the new company until the
    // value is changed.
    ExecuteSQL(sqlInsert(QStringLiteral("FIRMY"), QStringLiteral("FIRMA_ID,NAZWA,DOST_COFNIJ"),
                         QString::number(id) + QStringLiteral(",'Firma','N'")));
    Global.UstawFirma(id, QStringLiteral("Firma"));
}

bool Tdm::OpenQry(Dataset &query, const QString &name)
{
    try {
        // Only AppError is caught; other exceptions reach the caller.
        query.open();
        return true;
    } catch (const AppError &) {
        Info(QStringLiteral("Nie udało się otworzyć bazy ") + name + QStringLiteral("."));
        return false;
    }
}

bool Tdm::OpenTbl(Dataset &table, const QString &name)
{
    // An active table is not reopened, so its rows and position stay.
    if (table.isActive())
        return true;
    return OpenQry(table, name);
}

void Tdm::CloseIBQuery(Dataset &query)
{
    // An inactive transaction is left alone, so a second call does nothing.
    if (query.transaction().isActive())
        query.transaction().commit();
}

} // namespace db
