#pragma once

// The program's command line. Without arguments the clock simply starts. --help and --version
// answer on the terminal (see deliverCommandLineAnswer for Windows) and end the program before
// any window exists, as does the Windows installer's --forget-autostart, which is left out of the
// help; anything else that is not Qt's own is an error. Qt's options for every GUI
// program (-platform, -session, -style, ...) are let through: QApplication reads them from argv
// itself, and a session manager restarts the program with -session. The texts are in the user's
// language where the program speaks it (translations/languages.h).

#include <QString>
#include <QStringList>

struct CommandLineAnswer
{
    bool startClock = true; // otherwise print both texts and end with exitCode
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
    // --forget-autostart, which the Windows installer gives when it removes the program: take
    // back the program's own "Start with the desktop" value, quietly, instead of starting.
    bool forgetAutostart = false;
};

// arguments: as QCoreApplication::arguments() gives them, the program first. version: the text
// that --version prints after the program's name.
CommandLineAnswer answerCommandLine(const QStringList &arguments, const QString &version);

// Prints the texts of an answer that ends the program. A Windows GUI program started from
// Explorer has nowhere to print: there, as Qt's own command-line parser does, the texts are shown
// in a message box unless the program has a console or its output is redirected.
void deliverCommandLineAnswer(const CommandLineAnswer &answer);

// The FileVersion of the running executable's own version block, the one the About dialog
// shows; "<>" when the executable has none.
QString ownFileVersion();
