#pragma once

#include <QString>

// Reads a secret from the terminal without echoing it; from a pipe, one line.
class TerminalPrompt
{
public:
    static bool isInteractive();
    static QString readSecret(const QString &prompt);
};
