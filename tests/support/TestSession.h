#pragma once

#include "db/DbSession.h"
#include "support/TempDatabase.h"

#include <QString>
#include <QStringList>
#include <memory>

// A throwaway database with one company, and a session of the program on it:
// what the tests of a subsystem's logic need, without windows or the data
// module's start-up.
class TestSession
{
public:
    explicit TestSession(const QString &serverPrefix = {});
    ~TestSession();

    db::DbSession &sesja() { return m_sesja; }
    TempDatabase &database() { return *m_db; }
    int firmaId() const { return m_firmaId; }

    // Through the session's own write helper.
    void exec(const QString &sql) { m_sesja.ExecuteSQL(sql); }
    // Through a connection of the test's own (what another user sees).
    QString one(const QString &sql) const { return m_db->one(sql); }
    QStringList column(const QString &sql) const { return m_db->column(sql); }
    // Whole rows, as SqlProbe::rows writes them.
    QStringList rows(const QString &sql) const { return m_db->rows(sql); }

    // Another company; its id.
    int addCompany(const QString &name, const QStringList &currencies = {});
    // A document of the company: its TRANS_ID.
    int addDocument(const QString &kod, const char *netto, const char *vat = "0", int firmaId = 0);

private:
    std::unique_ptr<TempDatabase> m_db;
    db::DbSession m_sesja;
    int m_firmaId = 0;
};
