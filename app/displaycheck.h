#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

// Whether the program can show a window at all, asked before the toolkit starts: without a
// display the toolkit prints several lines, advises reinstalling and aborts, which tells a user
// nothing useful.

// The platforms the toolkit will try, in order, without their options: "-platform" on the command
// line, else QT_QPA_PLATFORM, else the desktop session's (Wayland when the session names it), with
// X last.
QList<QByteArray> platformCandidates(const QList<QByteArray> &arguments,
                                     const QProcessEnvironment &environment);

// The one line to print when none of those platforms has a display it can reach; empty when one
// has, or when one needs no display (offscreen, vnc and the like).
QString missingDisplayMessage(const QList<QByteArray> &arguments, const QProcessEnvironment &environment);

// For main(): prints that line to the standard error stream when there is no display and says so.
bool reportMissingDisplay(int argc, const char *const *argv);
