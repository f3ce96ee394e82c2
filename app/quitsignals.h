#pragma once

#include <QSocketNotifier>

#include <functional>

// SIGTERM, SIGINT and SIGHUP, which a logout, a service manager or a terminal send, end the
// program as its close button does rather than at once, so its settings are written first. The
// signal handler only writes a byte to a socket; the event loop reads it and calls onSignal.
// One at a time in a program.
class QuitSignals
{
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // Whether the handlers are in place; false where the socket pair could not be made.
    bool isWatching() const { return m_notifier != nullptr; }

private:
    std::function<void()> m_onSignal;
    QSocketNotifier *m_notifier = nullptr;
};
