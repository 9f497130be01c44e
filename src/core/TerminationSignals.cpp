/*
 * Turns termination signals into a flag and a Qt signal through a pipe. The handler sets the flag
 * and writes the signal number into the pipe, and a socket notifier on the read end drains it in
 * the event loop and emits received(). The pipe and flag are file-level, so only the first
 * instance creates the pipe.
 */
#include "core/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {

volatile std::sig_atomic_t prosba = 0;
int lacze[2] = {-1, -1};
const int Sygnaly[] = {SIGTERM, SIGINT, SIGHUP};

// Only what is safe in a signal handler: a flag and a byte into the pipe.
void handler(int signal)
{
    prosba = 1;
    const char c = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(lacze[1], &c, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (lacze[0] < 0 && ::pipe2(lacze, O_CLOEXEC | O_NONBLOCK) != 0)
        lacze[0] = lacze[1] = -1;
    m_notifier = new QSocketNotifier(lacze[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Draining to empty merges several pending signals into one received(), and the
        // non-blocking end makes the loop stop instead of wait.
        while (::read(lacze[0], buffer, sizeof buffer) > 0) {
        }
        emit received();
    });
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : Sygnaly)
        sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (int s : Sygnaly)
        std::signal(s, SIG_DFL);
}

bool TerminationSignals::requested()
{
    return prosba != 0;
}

void TerminationSignals::clear()
{
    prosba = 0;
}

} // namespace core
