/*
 * Attaches to a Firebird database through the client's provider, with a parameter block carrying
 * the user, the password and WIN1250, and for a new database also the dialect, page size and
 * forced writes. The connection keeps plain lists of transactions and statements, filled and
 * emptied by the private attach and detach. Closing releases the statements and commits the active
 * transactions before detaching. Engine exceptions become Error, with a clearer text for a file
 * held by another process.
 */
#include "db/Connection.h"

#include "core/Win1250.h"
#include "db/DbError.h"
#include "db/FbStatus.h"
#include "db/Statement.h"
#include "db/Transaction.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace core;
using namespace Firebird;

namespace db {

namespace {

// The engine's own text for a file held by a process running another server
// mode is cryptic; the user gets what it means.
Error explained(const Error &e, const QString &database)
{
    // The rewritten error keeps its code and SQL state, so callers can still test for
    // isc_already_opened.
    if (e.hasCode(isc_already_opened)) {
        return Error(QStringLiteral("Baza danych %1 jest otwarta przez inny program, który nie pozwala\r"
                                    "na jednoczesną pracę (np. serwer Firebird lub narzędzie uruchomione\r"
                                    "w trybie wyłączności). Należy zamknąć ten program albo połączyć się\r"
                                    "z bazą przez serwer (nazwa w postaci host:ścieżka).\r\r%2")
                         .arg(database, e.message()),
                     e.code(), e.sqlState());
    }
    return e;
}

} // namespace

Connection::~Connection()
{
    // A failed close is only written to stderr, so the destructor does not throw.
    try {
        close();
    } catch (const Error &e) {
        std::fprintf(stderr, "Dyferon: closing the database connection failed: %s\n", e.what());
    }
    for (Statement *s : m_statements)
        s->connectionDestroyed();
    for (Transaction *t : m_transactions)
        t->connectionDestroyed();
}

bool Connection::isRemoteName(const QString &database)
{
    static const QRegularExpression url(QStringLiteral("^(inet[46]?|wnet|xnet)://"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (url.match(database).hasMatch())
        return true;
    // Example: "server:/data/a.fdb" has its colon at 6, a server; "C:\data\a.fdb" has it at 1, a
    // drive; no colon gives -1, a local file.
    const qsizetype colon = database.indexOf(QLatin1Char(':'));
    // "C:\..." is a Windows drive, not a host.
    return colon > 1;
}

IAttachment *Connection::handle() const
{
    if (!m_attachment)
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));
    return m_attachment;
}

void Connection::open(const QString &database, const QString &user, const QString &password)
{
    attachTo(database, user, password, nullptr);
}

void Connection::create(const QString &database, const QString &user, const QString &password,
                        const CreateOptions &options)
{
    attachTo(database, user, password, &options);
}

void Connection::attachTo(const QString &database, const QString &user, const QString &password,
                          const CreateOptions *create)
{
    // Reopening first closes the current attachment, committing its active transactions.
    if (m_attachment)
        close();
    FbClient &client = FbClient::instance();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    IXpbBuilder *dpb = nullptr;
    // Any failing call raises FbException, so the builder is disposed on both the normal and the
    // failure path.
    try {
        dpb = client.util()->getXpbBuilder(status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(status, isc_dpb_user_name, user.toUtf8().constData());
        dpb->insertString(status, isc_dpb_password, password.toUtf8().constData());
        dpb->insertString(status, isc_dpb_lc_ctype, CharacterSet);
        const QByteArray name = QFile::encodeName(database);
        if (create) {
            dpb->insertString(status, isc_dpb_set_db_charset, CharacterSet);
            dpb->insertInt(status, isc_dpb_sql_dialect, 3);
            dpb->insertInt(status, isc_dpb_page_size, create->pageSize);
            dpb->insertInt(status, isc_dpb_force_write, create->forcedWrites ? 1 : 0);
            m_attachment = client.provider()->createDatabase(status, name.constData(),
                                                             dpb->getBufferLength(status), dpb->getBuffer(status));
        } else {
            m_attachment = client.provider()->attachDatabase(status, name.constData(),
                                                             dpb->getBufferLength(status), dpb->getBuffer(status));
        }
        dpb->dispose();
    } catch (const FbException &e) {
        if (dpb)
            dpb->dispose();
        throw explained(client.toError(e), database);
    }
    // The name is stored only after success; a failed open leaves no attachment but keeps the
    // previous name.
    m_database = database;
}

void Connection::close()
{
    if (!m_attachment)
        return;
    std::optional<Error> failure;
    // The loops walk copies of the lists, so they stay valid if an object leaves the list during
    // release or commit.
    for (Statement *s : std::vector<Statement *>(m_statements))
        s->release();
    for (Transaction *t : std::vector<Transaction *>(m_transactions)) {
        // Only active transactions are committed. The first failure is kept and thrown at the end,
        // and a failed transaction is rolled back, with any rollback error ignored.
        if (!t->isActive())
            continue;
        try {
            t->commit();
        } catch (const Error &e) {
            if (!failure)
                failure = e;
            try {
                t->rollback();
            } catch (const Error &) {
            }
        }
    }
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        // When detach fails, the attachment is released instead; either way m_attachment is
        // cleared, so the connection ends closed even when close throws.
        m_attachment->detach(status);
    } catch (const FbException &e) {
        if (!failure)
            failure = FbClient::instance().toError(e);
        m_attachment->release();
    }
    m_attachment = nullptr;
    if (failure)
        throw *failure;
}

void Connection::drop()
{
    if (!m_attachment)
        return;
    // Unlike close, drop rolls back active transactions and lets a rollback error propagate.
    for (Statement *s : std::vector<Statement *>(m_statements))
        s->release();
    for (Transaction *t : std::vector<Transaction *>(m_transactions))
        if (t->isActive())
            t->rollback();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        // If dropDatabase fails, the attachment stays set and the connection is still open.
        m_attachment->dropDatabase(status);
    } catch (const FbException &e) {
        throw FbClient::instance().toError(e);
    }
    m_attachment = nullptr;
}

void Connection::detach(Transaction *t)
{
    // Erase-remove takes out every copy of the pointer; a pointer that is not listed leaves the
    // list unchanged.
    m_transactions.erase(std::remove(m_transactions.begin(), m_transactions.end(), t), m_transactions.end());
}

void Connection::detach(Statement *s)
{
    m_statements.erase(std::remove(m_statements.begin(), m_statements.end(), s), m_statements.end());
}

} // namespace db
