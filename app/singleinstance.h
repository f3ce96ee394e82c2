#pragma once

// One clock per settings file. Two clocks on one INIFILE.INI would stand on top of each other,
// show two notification icons and overwrite each other's place, so a start first takes part in
// an election keyed on the settings folder:
// - The first start holds the place for the clock's lifetime (Linux: a QLockFile in the user's
//   private runtime folder, which a killed clock's dead process id frees; Windows: a named mutex
//   in the session, which Windows frees with the process) and answers later starts through a
//   ShowRequestServer (Linux: a local socket beside the lock; Windows: a registered window message
//   and a named event for the answer).
// - A later start asks that clock to bring its window to the front, waits for its answer and ends.
// Different settings folders (another XDG_CONFIG_HOME, as every test run has) elect apart.

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

// The name the starts for one settings folder meet under: "zentiq-" and 16 hexadecimal digits,
// the same for every spelling of the folder (links, "..", a trailing slash, on Windows the letter
// case) and whether or not the folder exists yet.
QString instanceKeyFor(const QString &settingsFolder);

#ifdef Q_OS_UNIX
// The folder where the user's starts meet: $XDG_RUNTIME_DIR when it is a folder of the user's that
// no one else may enter, else "<tempFolder>/zentiq-<user id>", made so; empty when that one exists
// but is not such a folder (someone else's, open to others, a link).
QString rendezvousFolderFor(const QString &xdgRuntimeDir, const QString &tempFolder);
#endif

class SingleInstance
{
    Q_DECLARE_TR_FUNCTIONS(SingleInstance)

public:
    enum class Outcome {
        Elected,     // this process is the clock for the folder
        Unguarded,   // no place to meet could be used; this process runs as the clock all the same
        OtherShown,  // the running clock has brought its window to the front
        OtherSilent, // a clock runs but did not answer in time
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Takes the place for the settings folder, or asks the clock that holds it to show its window
    // and waits at most bound for its answer. The running clock may still be starting, so the ask
    // is repeated; a clock that ends meanwhile leaves the place to this start.
    Outcome elect(const QString &settingsFolder, std::chrono::milliseconds bound);
    // For Unguarded and OtherSilent: the line for standard error, ending in a line break.
    QString failure() const { return m_failure; }

#ifdef Q_OS_UNIX
    // Where the place is held and asked for; empty until elect.
    QString lockFilePath() const;
    QString socketPath() const;
#endif

private:
    friend class ShowRequestServer;
    static QString unansweredText();
    struct Private;
    std::unique_ptr<Private> d;
    QString m_failure;
};

// While it lives, each request of a later start calls showWindow in the event loop and is then
// answered. Made once the window exists, after elect gave Elected; until then requests wait.
class ShowRequestServer
{
public:
    ShowRequestServer(const SingleInstance &elected, std::function<void()> showWindow);
    ~ShowRequestServer();
    ShowRequestServer(const ShowRequestServer &) = delete;
    ShowRequestServer &operator=(const ShowRequestServer &) = delete;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Shows the window in front and active, also when it is minimised or hidden into the
// notification area.
void bringToFront(QWidget &window);
