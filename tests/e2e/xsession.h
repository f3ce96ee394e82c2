#pragma once

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

// A private X server (Xvfb) with a window manager (openbox), and the command-line tools that
// drive programs on it from outside, as a user would.
class XSession
{
public:
    XSession();
    ~XSession();

    bool isReady() const { return !m_display.isEmpty(); }
    // Why the session did not start, for the test's failure message.
    QString failure() const { return m_failure; }
    QString display() const { return m_display; }
    QProcessEnvironment environment() const;

    // Runs a tool on this display; returns its standard output, empty on failure.
    QString run(const QString &program, const QStringList &arguments) const;

    // The first mapped window whose title is exactly the given one; 0 if none.
    qulonglong findWindow(const QString &title) const;
    // The window's client area in screen coordinates.
    QRect clientGeometry(qulonglong window) const;
    // The window's outer corner, frame included.
    QPoint frameTopLeft(qulonglong window) const;

private:
    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
    QString m_failure;
};
