#pragma once

#include <QObject>

class QSocketNotifier;

namespace core {

// SIGTERM, SIGINT and SIGHUP (a service manager stopping the program, ^C, a
// desktop session ending) as requests to end the program the normal way. The
// handlers replace those a library installed before (the database client
// catches SIGINT and SIGTERM itself); the request reaches the event loop as
// received(), and long work asks requested() at its safe points.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Whether a request to end came.
    static bool requested();
    // Forgets a request (tests).
    static void clear();

signals:
    void received();

private:
    QSocketNotifier *m_notifier;
};

} // namespace core
