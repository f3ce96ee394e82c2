#pragma once

// The program's command line. Without arguments the clock simply starts. --help and --version
// answer on the terminal and end the program before any window exists; anything else that is
// not Qt's own is an error. Qt's options for every GUI program (-platform, -session, -style,
// ...) are let through: QApplication reads them from argv itself, and a session manager
// restarts the program with -session.

#include <QString>
#include <QStringList>

struct CommandLineAnswer
{
    bool startClock = true; // otherwise print both texts and end with exitCode
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// arguments: as QCoreApplication::arguments() gives them, the program first. version: the text
// that --version prints after the program's name.
CommandLineAnswer answerCommandLine(const QStringList &arguments, const QString &version);

// The FileVersion of the running executable's own version block, the one the About dialog
// shows; "<>" when the executable has none.
QString ownFileVersion();
