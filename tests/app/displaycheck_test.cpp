/*
 * Checks which Qt platforms a start would try, and which message it gives when none of them has a
 * display to reach. The two functions under test get the arguments and the variables as
 * parameters, so rows describe a whole environment without changing that of the test run.
 * initTestCase first opens a listening socket that plays the Wayland display; the message rows
 * then point at it, or at names where nothing listens.
 */
#include "app/displaycheck.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using Arguments = QList<QByteArray>;
using Variables = QList<std::pair<QString, QString>>;

namespace {

// Starts from an empty environment, not from a copy of the test's own, so a variable that a row
// does not name is unset.
QProcessEnvironment environmentOf(const Variables &variables)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    return environment;
}

// The common end of each message expected here. It begins with a semicolon because it follows the
// bracket that holds the reasons.
const QString Advice =
    QStringLiteral("; run it from a desktop session, or with DISPLAY set to a running X display");

} // namespace

class DisplayCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void candidates_data();
    void candidates();
    void messages_data();
    void messages();

private:
    // Lives as long as the test object and is deleted with its contents afterwards, so the
    // socket's path stays valid for all rows.
    QTemporaryDir m_runtime;
    // Must stay open while the tests run: once the listening socket is closed, connecting to its
    // path is refused, although the file is still there. It is -1 until initTestCase has made the
    // socket.
    int m_wayland = -1;
};

void DisplayCheckTest::initTestCase()
{
    // A Wayland display for the check to reach: a listening socket is all it connects to.
    QVERIFY(m_runtime.isValid());
    const QByteArray path = QFile::encodeName(m_runtime.filePath(QStringLiteral("wayland-test")));
    // Zeroed first, so that the copied path is followed by a terminating zero.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Strictly less, to keep room for that zero: with the 108 bytes Linux has for sun_path, 107
    // are usable. A longer temporary path fails here instead of being copied past the end.
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    m_wayland = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(m_wayland >= 0);
    QCOMPARE(::bind(m_wayland, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    // Nothing accepts the connections, so they wait in the queue. Two rows reach this socket; many
    // more would need a larger backlog.
    QCOMPARE(::listen(m_wayland, 4), 0);
}

void DisplayCheckTest::candidates_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<Arguments>("expected");

    const Arguments plain{"zentiq"};
    QTest::newRow("nothing set: X") << plain << Variables{} << Arguments{"xcb"};
    QTest::newRow("X session") << plain << Variables{{"XDG_SESSION_TYPE", "x11"}} << Arguments{"xcb"};
    QTest::newRow("Wayland session: Wayland, then X")
        << plain << Variables{{"XDG_SESSION_TYPE", "wayland"}} << Arguments{"wayland", "xcb"};
    // The desktop variable is a list parted by colons, and GNOME counts at its second place too;
    // it takes Wayland off the list that the row above expects.
    QTest::newRow("Wayland session on GNOME: X")
        << plain << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}}
        << Arguments{"xcb"};
    // A colon starts a platform's options, so only "offscreen" is left of the value.
    QTest::newRow("QT_QPA_PLATFORM as given, options dropped")
        << plain << Variables{{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}} << Arguments{"offscreen"};
    // Semicolons part the fallbacks. Their order is kept, and the session type adds nothing to an
    // explicit list.
    QTest::newRow("QT_QPA_PLATFORM with fallbacks")
        << plain << Variables{{"QT_QPA_PLATFORM", "wayland-egl;xcb"}, {"XDG_SESSION_TYPE", "x11"}}
        << Arguments{"wayland-egl", "xcb"};
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << Arguments{"zentiq", "-platform", "minimal"} << Variables{{"QT_QPA_PLATFORM", "xcb"}}
        << Arguments{"minimal"};
    QTest::newRow("--platform") << Arguments{"zentiq", "--platform", "vnc"} << Variables{}
                                << Arguments{"vnc"};
}

void DisplayCheckTest::candidates()
{
    QFETCH(Arguments, arguments);
    QFETCH(Variables, variables);
    QFETCH(Arguments, expected);
    QCOMPARE(platformCandidates(arguments, environmentOf(variables)), expected);
}

// An empty expected text means that a display was found or none is needed, so the start may go on.
void DisplayCheckTest::messages_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("expected"); // %1 stands for the test's runtime folder

    const Arguments plain{"zentiq"};
    const QString runtime = m_runtime.path();
    QTest::newRow("no display at all")
        << plain << Variables{} << QStringLiteral("zentiq: no display found (DISPLAY is not set)") + Advice;
    QTest::newRow("X display that cannot be reached")
        << plain << Variables{{"DISPLAY", ":9876"}}
        << QStringLiteral("zentiq: no display found (the X display \":9876\" cannot be reached)") + Advice;
    // The two numbers differ so that the message shows which source was used: 9877 from the
    // argument, not 9876 from the variable.
    QTest::newRow("-display over DISPLAY")
        << Arguments{"zentiq", "-display", ":9877"} << Variables{{"DISPLAY", ":9876"}}
        << QStringLiteral("zentiq: no display found (the X display \":9877\" cannot be reached)") + Advice;
    QTest::newRow("named after the program as started")
        << Arguments{"/opt/bin/zentiq-test"} << Variables{}
        << QStringLiteral("zentiq-test: no display found (DISPLAY is not set)") + Advice;
    QTest::newRow("offscreen needs no display")
        << plain << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << QString();
    QTest::newRow("X asked for explicitly, none there")
        << plain << Variables{{"QT_QPA_PLATFORM", "xcb"}}
        << QStringLiteral("zentiq: no display found (DISPLAY is not set)") + Advice;
    // The display's name is relative here and is joined to the runtime folder; the next row gives
    // the full path and needs no such folder.
    QTest::newRow("Wayland session with its display") << plain
                                                      << Variables{{"XDG_SESSION_TYPE", "wayland"},
                                                                   {"XDG_RUNTIME_DIR", runtime},
                                                                   {"WAYLAND_DISPLAY", "wayland-test"}}
                                                      << QString();
    QTest::newRow("Wayland display by its full path")
        << plain << Variables{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", runtime + "/wayland-test"}}
        << QString();
    // WAYLAND_DISPLAY is not set, so the default name wayland-0 is tried, where nothing listens. X
    // comes next and fails as well, and both reasons appear in the order tried.
    QTest::newRow("Wayland session whose display is gone, no X either")
        << plain << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}}
        << QStringLiteral("zentiq: no display found (the Wayland display \"%1/wayland-0\" cannot be reached; "
                          "DISPLAY is not set)") +
               Advice;
    // Only Wayland is asked for, so the message says nothing about DISPLAY, though that is not set
    // either.
    QTest::newRow("Wayland without a runtime folder")
        << plain << Variables{{"QT_QPA_PLATFORM", "wayland"}}
        << QStringLiteral("zentiq: no display found (XDG_RUNTIME_DIR is not set)") + Advice;
}

void DisplayCheckTest::messages()
{
    QFETCH(Arguments, arguments);
    QFETCH(Variables, variables);
    QFETCH(QString, expected);
    // QString::arg warns when the text has no place marker, so only rows that contain one are
    // filled in.
    if (expected.contains(QStringLiteral("%1")))
        expected = expected.arg(m_runtime.path());
    QCOMPARE(missingDisplayMessage(arguments, environmentOf(variables)), expected);
}

// Creates a QCoreApplication only, so the test itself runs where there is no display.
QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "displaycheck_test.moc"
