#pragma once

#include "db/DbError.h"

#include <QString>

namespace Firebird {
class IMaster;
class IProvider;
class IUtil;
class IStatus;
class FbException;
} // namespace Firebird

namespace db {

// The Firebird client library of the process. The first use prepares the
// embedded engine's configuration (see prepareEnvironment) and loads the client.
class FbClient
{
public:
    static FbClient &instance();

    Firebird::IMaster *master() const { return m_master; }
    Firebird::IProvider *provider() const { return m_provider; }
    Firebird::IUtil *util() const { return m_util; }

    // Ends the client's work before the process ends early: every connection
    // is closed and every service still running in the embedded engine (a
    // backup stopped half-way) is stopped and waited for at most `seconds`;
    // a process ending with such a service running would crash in it.
    void shutdown(int seconds);

    // The error of a failed client call, with the server's text and codes.
    Error toError(const Firebird::FbException &e) const;
    Error toError(Firebird::IStatus *status) const;

    // The configuration directory the embedded engine runs with: a private copy
    // of the system's with ServerMode SuperClassic, so that several processes
    // (the program twice, the program and the administration tool) can open
    // one database file at once. Must run before the client library is first
    // used; does nothing when FIREBIRD is set already. Returns the directory
    // used, or an empty text when the system's configuration stays in force.
    static QString prepareEnvironment();

private:
    FbClient();

    Firebird::IMaster *m_master = nullptr;
    Firebird::IProvider *m_provider = nullptr;
    Firebird::IUtil *m_util = nullptr;
};

} // namespace db
