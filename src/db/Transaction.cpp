/*
 * Wraps a Firebird transaction handle of one connection. The options are turned into a transaction
 * parameter block at each start, and the handle exists only between a start and a successful
 * commit or rollback. Observers are told before a commit or rollback ends the transaction, while
 * the handle is still valid; the retaining variants keep the handle and tell nobody. Library
 * errors are turned into db::Error.
 */
#include "db/Transaction.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/FbStatus.h"
#include "db/TransactionObserver.h"

#include <algorithm>
#include <cstdio>

using namespace Firebird;

namespace db {

namespace {

std::vector<unsigned char> parameterBlock(const TransactionOptions &o)
{
    // Example: writer() with a ten-second timeout gives version3, write, concurrency, wait,
    // lock_timeout, 4 and the value's four bytes, least significant first: 10, 0, 0, 0.
    std::vector<unsigned char> tpb{isc_tpb_version3};
    tpb.push_back(o.readOnly ? isc_tpb_read : isc_tpb_write);
    if (o.isolation == TransactionOptions::Isolation::ReadCommitted) {
        tpb.push_back(isc_tpb_read_committed);
        // Record versions apply only to read committed; a snapshot uses concurrency and ignores
        // recordVersion.
        tpb.push_back(o.recordVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version);
    } else {
        tpb.push_back(isc_tpb_concurrency);
    }
    tpb.push_back(o.wait ? isc_tpb_wait : isc_tpb_nowait);
    // A timeout is added only when the transaction waits and the value is above zero; otherwise a
    // waiting transaction waits without limit.
    if (o.wait && o.lockTimeout > 0) {
        tpb.push_back(isc_tpb_lock_timeout);
        tpb.push_back(4);
        for (int i = 0; i < 4; ++i)
            tpb.push_back(static_cast<unsigned char>((o.lockTimeout >> (8 * i)) & 0xFF));
    }
    return tpb;
}

} // namespace

Transaction::Transaction(Connection &connection, TransactionOptions options)
    : m_connection(&connection), m_options(options)
{
    // Registering lets the connection reach this transaction when it closes.
    m_connection->attach(this);
}

Transaction::~Transaction()
{
    // An active handle is rolled back at destruction, and a rollback error is only logged, since
    // an exception leaving a destructor ends the program.
    if (m_handle) {
        std::fprintf(stderr, "Dyferon: a transaction still active at its end is rolled back\n");
        try {
            rollback();
        } catch (const Error &e) {
            std::fprintf(stderr, "Dyferon: rollback failed: %s\n", e.what());
        }
    }
    // A null connection means the connection was destroyed first and cleared the pointer through
    // connectionDestroyed.
    if (m_connection)
        m_connection->detach(this);
}

Connection &Transaction::connection() const
{
    if (!m_connection)
        throw Error(QStringLiteral("Brak połączenia z bazą danych."));
    return *m_connection;
}

ITransaction *Transaction::handle() const
{
    if (!m_handle)
        throw Error(QStringLiteral("Transakcja bazy danych nie jest aktywna."));
    return m_handle;
}

void Transaction::start()
{
    // Starting twice raises an error rather than replacing and losing the live handle.
    if (m_handle)
        throw Error(QStringLiteral("Transakcja bazy danych jest już aktywna."));
    IAttachment *attachment = connection().handle();
    const std::vector<unsigned char> tpb = parameterBlock(m_options);
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        m_handle = attachment->startTransaction(status, static_cast<unsigned>(tpb.size()), tpb.data());
    } catch (const FbException &e) {
        throw FbClient::instance().toError(e);
    }
}

void Transaction::restart()
{
    if (m_handle)
        commit();
    start();
}

void Transaction::notifyEnding()
{
    // A copy is iterated so that an observer may remove itself from m_observers during its
    // callback.
    for (TransactionObserver *o : std::vector<TransactionObserver *>(m_observers))
        o->transactionEnding(*this);
}

void Transaction::commit()
{
    ITransaction *t = handle();
    // Observers run before the commit, while the handle is valid. The handle is cleared only on
    // success, so a failed commit leaves the transaction active.
    notifyEnding();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        t->commit(status);
        m_handle = nullptr;
    } catch (const FbException &e) {
        throw FbClient::instance().toError(e);
    }
}

void Transaction::commitRetaining()
{
    ITransaction *t = handle();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        t->commitRetaining(status);
    } catch (const FbException &e) {
        throw FbClient::instance().toError(e);
    }
}

void Transaction::rollback()
{
    ITransaction *t = handle();
    notifyEnding();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        t->rollback(status);
        m_handle = nullptr;
    } catch (const FbException &e) {
        // The transaction is gone with the connection it belonged to.
        t->release();
        m_handle = nullptr;
        throw FbClient::instance().toError(e);
    }
}

void Transaction::rollbackRetaining()
{
    ITransaction *t = handle();
    FbStatus statusHolder;
    auto *status = statusHolder.get();
    try {
        t->rollbackRetaining(status);
    } catch (const FbException &e) {
        throw FbClient::instance().toError(e);
    }
}

void Transaction::addObserver(TransactionObserver *observer)
{
    // Adding the same observer twice keeps one entry, so it is told only once.
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void Transaction::removeObserver(TransactionObserver *observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

} // namespace db
