#pragma once

#include "db/FbClient.h"

#include <firebird/Interface.h>

namespace db {

// The status object of one client call: failed calls throw FbException,
// which the layer turns into db::Error. Private to the layer.
class FbStatus
{
public:
    FbStatus() : m_wrapper(FbClient::instance().master()->getStatus()) {}
    ~FbStatus() { m_wrapper.dispose(); }
    FbStatus(const FbStatus &) = delete;
    FbStatus &operator=(const FbStatus &) = delete;

    Firebird::ThrowStatusWrapper *get() { return &m_wrapper; }
    operator Firebird::ThrowStatusWrapper *() { return &m_wrapper; }

private:
    Firebird::ThrowStatusWrapper m_wrapper;
};

} // namespace db
