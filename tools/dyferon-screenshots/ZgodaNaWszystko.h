#pragma once

#include "core/MessageSink.h"

#include <QStringList>

// While it lives, every question is answered Yes and every message is kept
// instead of shown: the tour runs actions that ask first.
class ZgodaNaWszystko : public core::MessageSink
{
public:
    ZgodaNaWszystko() { install(this); }
    ~ZgodaNaWszystko() override { install(nullptr); }
    bool show(core::MessageKind, const QString &text) override
    {
        komunikaty.append(text);
        return true;
    }
    QStringList komunikaty;
};
