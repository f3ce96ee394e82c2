/*
 * Brings up a private X server (Xvfb) with a window manager (openbox) and drives and inspects it
 * from outside with command-line X tools. The constructor starts the server, then the window
 * manager, and waits for both; every later step needs the display it recorded. Most methods call
 * run(), which starts one tool on that display and hands back its text, and then parse that text.
 * A tool that fails gives empty text, which ends up as 0, an empty list or false, so a caller
 * cannot tell a missing window from a failed tool. Changes on the display take effect in their own
 * time, so waiting is done by asking again until a timeout.
 */
#include "tests/e2e/xsession.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

// How long the X server and window manager may take to come up.
constexpr int StartupMs = 15000;
// The root window's property that says the window manager has started.
const QString WindowManagerStarted = QStringLiteral("ZENTIQ_WINDOW_MANAGER_STARTED");

// Takes the first number after the label and a colon, so "Width: 200" gives 200. Matching is
// case-sensitive, which keeps the label "Width" from catching "Border width:". A missing label
// gives 0, the same as a real 0.
int fieldOf(const QString &text, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

// Ends in one of two states: m_display holds a name such as ":5" and the window manager is
// working, or m_display is empty and m_failure says why.
XSession::XSession(QSize screenSize)
{
    // -displayfd makes the server pick a free display and tell us which; -noreset keeps it from
    // resetting, and dropping the window manager, when a short-lived tool was its last client.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // One allowance for both programs: what the server uses up is no longer there for the window
    // manager.
    const QDeadlineTimer deadline(StartupMs);
    QByteArray number;
    // The number may arrive in pieces, and only the newline shows that it is complete: a "1" could
    // be the start of "12". If the server ends or never starts, waitForReadyRead() returns false
    // and the loop stops without waiting out the deadline.
    while (!number.contains('\n') && !deadline.hasExpired() &&
           m_server.waitForReadyRead(int(deadline.remainingTime())))
        number += m_server.readAllStandardOutput();
    if (!number.contains('\n')) {
        m_failure = QStringLiteral("Xvfb gave no display number: ") +
                    QString::fromLocal8Bit(m_server.readAllStandardError());
        return;
    }
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    // Built by hand because environment() reads m_display, which is not set yet.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    m_windowManager.setProcessEnvironment(env);
    // openbox names itself on the root window before it has finished starting; a window mapped
    // in between stayed unmanaged, and so unmapped, in loaded runs. It runs the startup command
    // once it manages windows, and that command marks the root window.
    m_windowManager.start(QStringLiteral("openbox"),
                          {QStringLiteral("--startup"),
                           QStringLiteral("xprop -root -f %1 8s -set %1 1").arg(WindowManagerStarted)});
    // Must be set before the loop, as run() takes the display from it.
    m_display = display;
    while (!deadline.hasExpired()) {
        // A string property is printed as a name followed by = "1"; before openbox has run its
        // startup command this text is missing and the loop asks again.
        if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), WindowManagerStarted})
                .contains(QStringLiteral(" = \"1\"")))
            return;
        QThread::msleep(20);
    }
    m_failure = QStringLiteral("openbox did not come up on %1 (%2, exit code %3): %4")
                    .arg(display, m_windowManager.state() == QProcess::Running ? QStringLiteral("running")
                                                                               : QStringLiteral("ended"))
                    .arg(m_windowManager.exitCode())
                    .arg(QString::fromLocal8Bit(m_windowManager.readAllStandardError()));
    // Takes back the value set for the polling above, so that a display without a working window
    // manager is not kept.
    m_display.clear();
}

XSession::~XSession()
{
    // The clients go before the server they are connected to; the other way round they would lose
    // their connection instead of being asked to end. Each gets 5 s to end by itself. After kill()
    // there is no wait here, because the destructor of QProcess waits for the process.
    for (QProcess *process : {&m_notificationArea, &m_windowManager, &m_server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
    }
}

// LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG for messages, so a value inherited
// from the caller would defeat the locale asked for. Other variables, such as LC_TIME, are passed
// on as they are.
QProcessEnvironment environmentInLocale(const QString &locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), locale);
    return env;
}

// For a program that shall find no display at all. QT_QPA_PLATFORM goes too, since it could name a
// platform that needs no display.
QProcessEnvironment environmentWithoutDisplay(const QString &locale)
{
    QProcessEnvironment env = environmentInLocale(locale);
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    return env;
}

// Besides DISPLAY, the inherited Wayland and Qt platform settings matter: left in place, they
// could lead a Qt program to the desktop the tests are run from instead of this server.
QProcessEnvironment XSession::environment(const QString &locale) const
{
    QProcessEnvironment env = environmentInLocale(locale);
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

// Blocks until the tool ends, for 10 s at most. A tool that does not start, crashes, takes too
// long or exits with a code other than 0 gives an empty string, just like one that printed
// nothing. A tool still running then is killed when the local QProcess goes out of scope.
QString XSession::run(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// For tools whose exit code is the answer: with run(), a silent success would look like a failure.
bool XSession::succeeds(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    return tool.waitForFinished(10000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// An area of 1920 x 1080 at 0,0 becomes "1920/508x1080/286+0+0": 1920 * 25.4 / 96 is 508 mm, and
// 285.75 mm is rounded to 286. The result of the removal is not looked at, so a name can be
// defined for the first time in the same way.
bool XSession::setMonitor(const QString &name, const QRect &area, bool primary) const
{
    // A monitor cannot be defined anew while it holds the output.
    removeMonitor(name);
    // w/mmwxh/mmh+x+y, at 96 dots per inch; a leading "*" makes it the primary one. Xvfb's one
    // output is named "screen".
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(area.width())
                                 .arg(qRound(area.width() * 25.4 / 96))
                                 .arg(area.height())
                                 .arg(qRound(area.height() * 25.4 / 96))
                                 .arg(area.x())
                                 .arg(area.y());
    // Only a primary monitor is given the output; the others are defined without one.
    return succeeds(QStringLiteral("xrandr"),
                    {QStringLiteral("--setmonitor"), primary ? QStringLiteral("*") + name : name, geometry,
                     primary ? QStringLiteral("screen") : QStringLiteral("none")});
}

bool XSession::removeMonitor(const QString &name) const
{
    return succeeds(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), name});
}

// With several windows of the same title this is the first one listed; use findWindows() to check
// that there is just one.
qulonglong XSession::findWindow(const QString &title) const
{
    const QList<qulonglong> windows = findWindows(title);
    return windows.isEmpty() ? 0 : windows.first();
}

// Both routes compare the whole title, but they do not list the same windows: xdotool is asked for
// visible ones only, while wmctrl lists what the window manager manages, minimised windows
// included. Waiting for a minimised window to disappear from the result therefore works with ASCII
// titles.
QList<qulonglong> XSession::findWindows(const QString &title) const
{
    // xdotool compares the legacy name, in which Qt writes each byte of a letter beyond ASCII as
    // a letter of its own, so a title beyond ASCII is looked for in wmctrl's list, with the UTF-8
    // names the window manager shows. ASCII titles keep xdotool, which has not missed a window
    // here; wmctrl once missed a message box in a loaded run.
    const bool ascii = std::all_of(title.cbegin(), title.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        // A POSIX extended expression, which has fewer special characters than Qt's.
        QString pattern = QStringLiteral("^");
        // The title is meant literally, so "notation ..." becomes "notation \.\.\.", whose dots no
        // longer stand for other characters.
        for (const QChar c : title) {
            if (QStringLiteral(".[]()*+?{}|^$\\").contains(c))
                pattern += u'\\';
            pattern += c;
        }
        pattern += u'$';
        QList<qulonglong> windows;
        const QStringList ids =
            run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), pattern})
                .split(u'\n', Qt::SkipEmptyParts);
        // xdotool prints decimal numbers, unlike wmctrl, xprop and xwininfo, whose ids are read as
        // hexadecimal.
        for (const QString &id : ids)
            windows << id.toULongLong();
        return windows;
    }
    // A line reads like "0x00400006  0 host Title": id, desktop (-1 for a window on all of them),
    // host and title. Just one space is taken before the title, so spaces at its start are kept
    // for the comparison.
    static const QRegularExpression entry(QStringLiteral("^0x([0-9a-f]+) +-?[0-9]+ +\\S+ (.*)$"));
    QList<qulonglong> windows;
    const QStringList lines =
        run(QStringLiteral("wmctrl"), {QStringLiteral("-l")}).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = entry.match(line);
        if (match.hasMatch() && match.captured(2) == title)
            windows << match.captured(1).toULongLong(nullptr, 16);
    }
    return windows;
}

// Looks at least once, even with a timeout of 0. The timeout is checked between searches, so a
// slow search can make the wait longer. qWait() keeps the test's own event loop running meanwhile.
qulonglong XSession::waitForWindow(const QString &title, int timeoutMs) const
{
    qulonglong window = 0;
    QElapsedTimer waited;
    waited.start();
    while (!(window = findWindow(title)) && waited.elapsed() < timeoutMs)
        QTest::qWait(50);
    return window;
}

// Position on the screen and size of the window without the frame the window manager adds. If
// xwininfo fails, all four fields are 0 and the rectangle is empty.
QRect XSession::clientGeometry(qulonglong window) const
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    return QRect(fieldOf(info, QStringLiteral("Absolute upper-left X")),
                 fieldOf(info, QStringLiteral("Absolute upper-left Y")),
                 fieldOf(info, QStringLiteral("Width")), fieldOf(info, QStringLiteral("Height")));
}

int XSession::visibleWindows(const QString &windowClass) const
{
    return int(windowsOfClass(windowClass).size());
}

qulonglong XSession::activeWindow() const
{
    const QList<qulonglong> active = windowsOf(QStringLiteral("_NET_ACTIVE_WINDOW"));
    return active.isEmpty() ? 0 : active.first();
}

// The list runs from bottom to top, so it is taken from its end. Docks are passed over because a
// panel may lie above the ordinary windows: with 0x400006, 0x600003 and the latter a dock, the
// answer is 0x400006. A window without the type property counts as an ordinary one.
qulonglong XSession::frontWindow() const
{
    QList<qulonglong> stacking = windowsOf(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    while (!stacking.isEmpty()) {
        const qulonglong window = stacking.takeLast();
        if (!run(QStringLiteral("xprop"),
                 {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_WINDOW_TYPE")})
                 .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK")))
            return window;
    }
    return 0;
}

QList<qulonglong> XSession::windowsOf(const QString &rootProperty) const
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x600003", bottom to top
    static const QRegularExpression id(QStringLiteral("0x([0-9a-f]+)"));
    QList<qulonglong> windows;
    const QString value = run(QStringLiteral("xprop"), {QStringLiteral("-root"), rootProperty});
    for (const QRegularExpressionMatch &match : id.globalMatch(value)) {
        // An id of 0x0 stands for no window, as when none is active. Leaving it out lets
        // activeWindow() return 0 from an empty list.
        if (const qulonglong window = match.captured(1).toULongLong(nullptr, 16))
            windows << window;
    }
    return windows;
}

bool XSession::keptAbove(qulonglong window) const
{
    return run(QStringLiteral("xprop"),
               {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")})
        .contains(QStringLiteral("_NET_WM_STATE_ABOVE"));
}

// The key goes to whichever window has the focus, so the window is activated first, and --sync
// waits until that has happened.
bool XSession::chooseFromContextMenu(qulonglong window, const QString &windowClass, const QStringList &stops,
                                     const QString &item, int timeoutMs) const
{
    const auto open = [&] {
        run(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Menu")});
    };
    return chooseFromMenu(open, windowClass, stops, item, timeoutMs);
}

// The stops are the entries the Up key halts at, from top to bottom; one left out or added shifts
// the choice. An item that is not among them gives false before anything is opened. True means
// that the menu appeared and the keys were sent, not that the item has done its work.
bool XSession::chooseFromMenu(const std::function<void()> &open, const QString &windowClass,
                              const QStringList &stops, const QString &item, int timeoutMs,
                              int reopenAfterMs) const
{
    const qsizetype place = stops.indexOf(item);
    if (place < 0)
        return false;
    // Counted before opening, since the program's other windows may have the same class: the menu
    // shows itself as one more.
    const int before = visibleWindows(windowClass);
    open();
    QElapsedTimer waited, sinceOpened;
    waited.start();
    sinceOpened.start();
    while (visibleWindows(windowClass) <= before) {
        if (waited.elapsed() > timeoutMs)
            return false;
        // Opens again if the first attempt had no effect; 0 or less turns this off. Only
        // sinceOpened starts anew, so the whole wait stays bound by timeoutMs.
        if (reopenAfterMs > 0 && sinceOpened.elapsed() > reopenAfterMs) {
            open();
            sinceOpened.restart();
        }
        QThread::msleep(50);
    }
    QStringList keys{QStringLiteral("key")};
    // The first Up in a fresh menu goes to the last entry. For the second of three stops, i runs
    // over 1 and 2, so two presses lead to the third and then the second. Return follows in the
    // same xdotool call, which keeps the order.
    for (qsizetype i = place; i < stops.size(); ++i)
        keys << QStringLiteral("Up");
    run(QStringLiteral("xdotool"), keys << QStringLiteral("Return"));
    return true;
}

// Returns the panel's window, found by its title "panel", or 0 if trayer could not be started or
// showed no window in time. The process belongs to the session and is ended with it.
qulonglong XSession::startNotificationArea(int timeoutMs)
{
    m_notificationArea.setProcessEnvironment(environment());
    m_notificationArea.start(QStringLiteral("trayer"),
                             {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                              QStringLiteral("right"), QStringLiteral("--widthtype"),
                              QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("24")});
    if (!m_notificationArea.waitForStarted(5000))
        return 0;
    qulonglong panel = 0;
    QElapsedTimer waited;
    waited.start();
    while (!(panel = findWindow(QStringLiteral("panel"))) && waited.elapsed() < timeoutMs)
        QThread::msleep(50);
    return panel;
}

// The window can outlast the process for a moment, until the server has cleaned up, so both are
// waited for, each with the full timeout. Without a running panel, waitForFinished() returns false
// and so does this.
bool XSession::stopNotificationArea(int timeoutMs)
{
    m_notificationArea.terminate();
    if (!m_notificationArea.waitForFinished(timeoutMs))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (findWindow(QStringLiteral("panel")) && waited.elapsed() < timeoutMs)
        QThread::msleep(50);
    return !findWindow(QStringLiteral("panel"));
}

// The point is in screen coordinates. Moving and clicking share one xdotool call, so no other call
// comes between them.
void XSession::click(QPoint at, int button) const
{
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
         QStringLiteral("click"), QString::number(button)});
}

// Of the two positions in a line the second is used, the one on the screen; the first is relative
// to the parent. The line above gives QRect(1256, 1, 22, 22), whose centre (1266, 11) can be
// passed to click() as it is.
QList<QRect> XSession::embeddedWindows(qulonglong window) const
{
    // "xwininfo -children" lists each child as: 0x600003 "name": ("res" "Class")  22x22+0+0  +1256+1
    static const QRegularExpression child(QStringLiteral(
        "^\\s+0x[0-9a-f]+ .*\\s(\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)\\s*$"));
    // trayer keeps a window of 1 x 1 pixels of its own among the icons.
    QList<QRect> windows;
    const QStringList lines =
        run(QStringLiteral("xwininfo"),
            {QStringLiteral("-children"), QStringLiteral("-id"), QString::number(window)})
            .split(u'\n');
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = child.match(line);
        if (match.hasMatch() && match.captured(1).toInt() > 1 && match.captured(2).toInt() > 1)
            windows << QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                             match.captured(2).toInt());
    }
    return windows;
}

QImage XSession::panelArea(qulonglong window, int panelsHeight, int timeoutMs) const
{
    // Not done with run(), which would decode the bytes of the PNG as text and spoil them.
    QProcess grab;
    grab.setProcessEnvironment(environment());
    grab.start(QStringLiteral("import"),
               {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!grab.waitForFinished(timeoutMs))
        return {};
    const QImage screen = QImage::fromData(grab.readAllStandardOutput(), "PNG");
    const QRect client = clientGeometry(window);
    // bottom() is the last row inside the rectangle, hence the + 1. A client area from y = 100
    // with a height of 300 has bottom() 399; for panels 24 high the copy starts at 376 and ends at
    // 399. The picture is of the whole screen, so a window lying over this one shows in it.
    return screen.copy(client.x(), client.bottom() + 1 - panelsHeight, client.width(), panelsHeight)
        .convertToFormat(QImage::Format_RGB32);
}

QPoint XSession::frameTopLeft(qulonglong window) const
{
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QString extents = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(extents);
    // The position is that of the client area, so the left and top extents, the first and third
    // numbers, are taken off. A client at (101, 120) with extents 1, 1, 20, 5 has its frame at
    // (100, 100). Without the property the client's own corner is returned.
    const QRect client = clientGeometry(window);
    if (!match.hasMatch())
        return client.topLeft();
    return client.topLeft() - QPoint(match.captured(1).toInt(), match.captured(3).toInt());
}

// All or nothing: one piece that is not a number empties the whole result, so a caller never gets
// part of a list. An absent property and a failed xprop give an empty list as well.
QList<quint32> XSession::cardinals(qulonglong window, const QString &property) const
{
    // "_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0"; without the property, "...:  not found."
    const QStringList which = window == Root ? QStringList{QStringLiteral("-root")}
                                             : QStringList{QStringLiteral("-id"), QString::number(window)};
    const QString text = run(QStringLiteral("xprop"), which + QStringList{property});
    const qsizetype equals = text.indexOf(QStringLiteral(" = "));
    if (equals < 0)
        return {};
    QList<quint32> values;
    for (const QString &value : text.mid(equals + 3).split(u',')) {
        bool isNumber = false;
        const quint32 number = value.trimmed().toUInt(&isNumber);
        if (!isNumber)
            return {};
        values << number;
    }
    return values;
}

QStringList XSession::windowStates(qulonglong window) const
{
    // "_NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE, _NET_WM_STATE_STICKY", or nothing after " = "
    const QString text = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                       QStringLiteral("_NET_WM_STATE")});
    const qsizetype equals = text.indexOf(QStringLiteral(" = "));
    if (equals < 0)
        return {};
    QStringList states;
    for (const QString &state : text.mid(equals + 3).split(u',', Qt::SkipEmptyParts)) {
        // With no states the rest of the text is just the line end, which SkipEmptyParts does not
        // count as empty; without trimming, it would become a state.
        if (!state.trimmed().isEmpty())
            states << state.trimmed();
    }
    return states;
}

// Climbs from parent to parent until the parent is the root window. For a client inside a window
// manager's frame, the first pass moves on to the frame and the second returns it. If a window on
// the way is gone, xwininfo fails, neither line is found and the result is 0.
qulonglong XSession::topLevelWindow(qulonglong window) const
{
    static const QRegularExpression root(QStringLiteral("Root window id: 0x([0-9a-f]+)"));
    static const QRegularExpression parent(QStringLiteral("Parent window id: 0x([0-9a-f]+)"));
    while (window) {
        const QString tree = run(QStringLiteral("xwininfo"),
                                 {QStringLiteral("-tree"), QStringLiteral("-id"), QString::number(window)});
        const QRegularExpressionMatch rootMatch = root.match(tree);
        const QRegularExpressionMatch parentMatch = parent.match(tree);
        if (!rootMatch.hasMatch() || !parentMatch.hasMatch())
            return 0;
        if (parentMatch.captured(1) == rootMatch.captured(1))
            return window;
        window = parentMatch.captured(1).toULongLong(nullptr, 16);
    }
    return 0;
}

// xdotool takes the class as a regular expression and nothing is escaped or anchored here, so a
// class that merely contains the text matches too. Only visible windows are listed.
QList<qulonglong> XSession::windowsOfClass(const QString &windowClass) const
{
    QList<qulonglong> windows;
    const QStringList ids =
        run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--class"), windowClass})
            .split(u'\n', Qt::SkipEmptyParts);
    for (const QString &id : ids)
        windows << id.toULongLong();
    return windows;
}
