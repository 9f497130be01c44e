/*
 * Reads one line of secret input. On a terminal it writes the prompt to stderr and turns echo off
 * while reading. From a pipe it reads the line with no prompt.
 */
#include "TerminalPrompt.h"

#include <QTextStream>

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>


bool TerminalPrompt::isInteractive()
{
    return isatty(STDIN_FILENO) != 0;
}

QString TerminalPrompt::readSecret(const QString &prompt)
{
    const bool tty = isInteractive();
    termios saved{};
    if (tty) {
        std::fputs(prompt.toUtf8().constData(), stderr);
        std::fflush(stderr);
        // The settings are saved before echo is cleared so that the terminal's own settings can be
        // restored after the read.
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    QString text = QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
    // Input with CRLF endings loses the carriage return, so "abc\r\n" gives "abc".
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}
