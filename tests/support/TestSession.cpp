/*
 * Gives logic tests a fresh database and the program's DbSession connected to it. The constructor
 * connects the session, sets GENER's NEXT_ID to 100 and adds one default company. The insert
 * helpers draw ids from the session's generator, so they match what the program itself would
 * assign.
 */
#include "support/TestSession.h"

#include "core/SqlLiterals.h"

using namespace core;

// m_db is declared before m_sesja, so the database exists before the session object is made.
TestSession::TestSession(const QString &serverPrefix) : m_db(std::make_unique<TempDatabase>(serverPrefix))
{
    m_sesja.Polacz(m_db->name(), TempDatabase::User, TempDatabase::Password);
    m_sesja.ExecuteSQL(QStringLiteral("UPDATE GENER SET NEXT_ID = 100"));
    m_firmaId = addCompany(QStringLiteral("Firma"));
}

TestSession::~TestSession()
{
    // The session is closed explicitly before m_db drops the database.
    m_sesja.Zamknij();
}

int TestSession::addCompany(const QString &name, const QStringList &currencies)
{
    const int id = m_sesja.NextId();
    // The company row and one RACH_WAL row per currency go to ExecuteSQLs together. With no
    // currencies, only the FIRMY row is written.
    QStringList statements{sqlInsert(QStringLiteral("FIRMY"), QStringLiteral("FIRMA_ID,NAZWA,DOST_COFNIJ"),
                                     QString::number(id) + QLatin1Char(',') + sqlStr(name) + QStringLiteral(",'N'"))};
    for (const QString &kod : currencies)
        statements.append(sqlInsert(QStringLiteral("RACH_WAL"), QStringLiteral("FIRMA_ID,KOD_WAL"),
                                    QString::number(id) + QLatin1Char(',') + sqlStr(kod)));
    m_sesja.ExecuteSQLs(statements);
    return id;
}

int TestSession::addDocument(const QString &kod, const char *netto, const char *vat, int firmaId)
{
    const int id = m_sesja.NextId();
    // %1 appears twice, so TRANS_ID 105 also gives NR_DOKUM 'FV 105'. netto and vat are placed as
    // raw SQL literals, so they must be numbers such as "100.00".
    exec(QStringLiteral("INSERT INTO TRANS (TRANS_ID, FIRMA_ID, KONTRAHENT, KOD_OPER, NR_DOKUM, KOD_WAL, NETTO_WAL, VAT_WAL, "
                        "DATA_TRANS, KURS, PRZEL) VALUES (%1, %2, 'Kontrahent', '%3', 'FV %1', 'EUR', %4, %5, "
                        "'2024-03-01', 4.3, 1)")
             .arg(id)
             .arg(firmaId ? firmaId : m_firmaId)
             .arg(kod, QLatin1String(netto), QLatin1String(vat)));
    return id;
}
