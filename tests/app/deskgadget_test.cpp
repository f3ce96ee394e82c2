// The window as a desk gadget: frameless, translucent, above or below other windows, clicks
// passing through while the notification icon shows, on every workspace where the desktop
// offers it; each setting read at start and written from the menu.

#include "app/digitaleuhrform.h"
#include "styles/notations.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Builds the settings text a test starts from: the section, style 1, then the given lines. Each
// extra line must bring its own CRLF, because tests compare this text byte for byte with the
// stored file.
QByteArray settings(const QByteArray &lines)
{
    return "[Common]\r\nStyle=1\r\n" + lines;
}

// Searches all descendants of the window, so menu depth does not matter. findChild gives null for
// an unknown name, and callers use the result directly: each name must be that of an existing
// action.
QAction *item(const QWidget &window, const QString &name)
{
    return window.findChild<QAction *>(name);
}

// The && sets the order: the wait for the style change begins only once the window is active, and
// a window that never becomes active fails without that second wait.
bool showClock(TfrmDigitaleUhrForm &window)
{
    window.show();
    return QTest::qWaitForWindowActive(&window) && styleChangeEnds(window);
}

} // namespace

// The class has no fields. Each slot builds its own fixture and window from a settings text, so
// the slots can run alone and in any order.
class DeskGadgetTest : public QObject
{
    Q_OBJECT

private slots:
    void storedThenChosen_data();
    void storedThenChosen();
    void framelessShowsThePanelsAlone();
    void framelessKeepsThePanelsWhereTheyAre();
    void f10OpensTheStyleMenuWithoutTheMenuBar();
    void aboveAndBelowExcludeEachOther();
    void bothStoredAboveWins();
    void clicksPassThroughOnlyWhileTheIconShows();
    void allWorkspacesWhereTheDesktopOffersThem();
    void screenReadersHearStateAndReason();
};

// Each row pairs a start with a choice: the lines in the file, what the window must look like
// after reading them, then the command to trigger and the line it must leave in the file. Rows
// about the frame or the stacking name mnuOpacity100 as checked where no item of their own is.
void DeskGadgetTest::storedThenChosen_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("checked"); // the item checked at start
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QByteArray>("written"); // the line the choice writes

    // Runs the lines through settings() here, so the test can later compare the file with the very
    // text it started from.
    const auto row = [](const char *tag, const QByteArray &lines, const char *checked, bool frameless,
                        double opacity, const char *choose, const QByteArray &written) {
        QTest::newRow(tag) << settings(lines) << QString::fromLatin1(checked) << frameless << opacity
                           << QString::fromLatin1(choose) << written;
    };
    row("missing: framed, opaque", "", "mnuOpacity100", false, 1.0, "mnuContextFrameless", "Frameless=1");
    row("frameless", "Frameless=1\r\n", "mnuContextFrameless", true, 1.0, "mnuContextFrameless",
        "Frameless=0");
    // Text that is not a number counts as off, so the first trigger turns the setting on and
    // writes 1, as if the line were missing.
    row("frameless junk: framed", "Frameless=yes\r\n", "mnuOpacity100", false, 1.0, "mnuContextFrameless",
        "Frameless=1");
    row("opacity 80", "Opacity=80\r\n", "mnuOpacity80", false, 0.8, "mnuOpacity50", "Opacity=50");
    row("opacity 50", "Opacity=50\r\n", "mnuOpacity50", false, 0.5, "mnuOpacity100", "Opacity=100");
    // 84 is 4 away from 80 and 6 away from 90, so the 80 item is checked and the window gets 0.8.
    row("opacity 84: the nearest, 80", "Opacity=84\r\n", "mnuOpacity80", false, 0.8, "mnuOpacity90",
        "Opacity=90");
    // 10 lies below the lowest step offered here, so it is raised to 50 instead of making the
    // window almost invisible.
    row("opacity 10: the least, 50", "Opacity=10\r\n", "mnuOpacity50", false, 0.5, "mnuOpacity60",
        "Opacity=60");
    row("opacity junk: opaque", "Opacity=half\r\n", "mnuOpacity100", false, 1.0, "mnuOpacity70",
        "Opacity=70");
    // A checkable command toggles: checked at start because of the 1, it writes 0 when triggered.
    // The next row takes the opposite way.
    row("below", "StayBelow=1\r\n", "mnuContextStayBelow", false, 1.0, "mnuContextStayBelow", "StayBelow=0");
    row("below missing", "", "mnuOpacity100", false, 1.0, "mnuContextStayBelow", "StayBelow=1");
}

void DeskGadgetTest::storedThenChosen()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, checked);
    QFETCH(bool, frameless);
    QFETCH(double, opacity);
    QFETCH(QString, choose);
    QFETCH(QByteArray, written);

    ClockWindowFixture fixture(file);
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    QVERIFY(item(window, checked)->isChecked());
    QCOMPARE(window.windowFlags().testFlag(Qt::FramelessWindowHint), frameless);
    // The menu bar goes with the frame, so one expected value serves both checks.
    QCOMPARE(window.menuBar()->isHidden(), frameless);
    // Kept in 256 steps.
    QVERIFY2(qAbs(window.windowOpacity() - opacity) < 0.01,
             qPrintable(QString::number(window.windowOpacity())));
    QCOMPARE(settingsText(), file); // reading leaves every line as it stands

    // trigger() acts like a click: a checkable action first flips its check mark, then its handler
    // runs, so what is written is the new state.
    item(window, choose)->trigger();
    // The added line end makes the whole value match: "Opacity=50" alone would also be found in
    // "Opacity=500".
    QVERIFY2(settingsText().contains(written + "\r\n"), settingsText().constData());
    QVERIFY(styleChangeEnds(window));
}

// Without frame and menu bar the panels fill the window: client size and window size are both
// exactly that of style 1, and its panel sits at the top left corner, 0, 0.
void DeskGadgetTest::framelessShowsThePanelsAlone()
{
    ClockWindowFixture fixture(settings("Frameless=1\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    QVERIFY(window.menuBar()->isHidden());
    QCOMPARE(window.clientSize(), styleClientSize(1));
    QCOMPARE(window.size(), styleClientSize(1));
    REQUIRE_CHILD(panel, QWidget, &window, QStringLiteral("pnlSystem1Client"));
    QCOMPARE(panel->mapTo(&window, QPoint()), QPoint());

    // Every style comes without the menu bar.
    window.mnuViewAllClick();
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.size(), styleClientSize(StyleAll));
}

// Switching the frame off and on again must leave the panels at the same spot on the desktop. The
// window's own corner has to move to make up for the menu bar and frame, which is why the test
// measures the panel in global coordinates.
void DeskGadgetTest::framelessKeepsThePanelsWhereTheyAre()
{
    ClockWindowFixture fixture(settings({}));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    REQUIRE_CHILD(panel, QWidget, &window, QStringLiteral("pnlSystem1Client"));
    const QPoint panelAt = panel->mapToGlobal(QPoint());
    const QSize client = window.clientSize();

    item(window, QStringLiteral("mnuContextFrameless"))->trigger();
    // Qt hides a widget whose window flags change until it is shown again, so positions mean
    // something only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Retried, because a window's new position may reach the program some events after the change.
    QTRY_COMPARE(panel->mapToGlobal(QPoint()), panelAt);
    QCOMPARE(window.clientSize(), client);
    QCOMPARE(window.size(), client);

    // The way back must land on the first position, not on one shifted by a title bar, or each
    // round trip would push the clock further along.
    item(window, QStringLiteral("mnuContextFrameless"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(panel->mapToGlobal(QPoint()), panelAt);
    QVERIFY(!window.menuBar()->isHidden());
    QCOMPARE(window.clientSize(), client);
}

// With the menu bar hidden, F10 has no menu title to go to, so the Style menu must open as a popup
// of its own and be ready for the arrow keys.
void DeskGadgetTest::f10OpensTheStyleMenuWithoutTheMenuBar()
{
    ClockWindowFixture fixture(settings("Frameless=1\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    QTest::keyClick(&window, Qt::Key_F10);
    // The popup opens through events, so it is awaited here and fetched again below, once it is
    // known to exist.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu->objectName(), QStringLiteral("mnuFile"));
    // An active item from the start means the keyboard user can press Enter or an arrow at once;
    // the null check must come before its name is read.
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("mnuStyle1"));
    // At the window, where the menu bar would be.
    QVERIFY(QRect(window.mapToGlobal(QPoint()), window.size()).contains(menu->pos()));
    QTest::keyClick(menu, Qt::Key_Escape);
    // An open popup holds keyboard and mouse, so it has to be gone before the window is destroyed.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Either choice must take back the other in three places: the window flag, the check mark and the
// file. Starting from above, the test goes to below and back, so both directions are covered.
void DeskGadgetTest::aboveAndBelowExcludeEachOther()
{
    ClockWindowFixture fixture(settings("StayOnTop=1\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    item(window, QStringLiteral("mnuContextStayBelow"))->trigger();
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!item(window, QStringLiteral("mnuContextStayOnTop"))->isChecked());
    // The cleared setting must be written too. If StayOnTop=1 stayed beside StayBelow=1, the next
    // start would put the window above, as bothStoredAboveWins shows.
    QVERIFY(settingsText().contains("StayOnTop=0\r\n"));
    QVERIFY(settingsText().contains("StayBelow=1\r\n"));

    item(window, QStringLiteral("mnuContextStayOnTop"))->trigger();
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    QVERIFY(!item(window, QStringLiteral("mnuContextStayBelow"))->isChecked());
    QVERIFY(settingsText().contains("StayOnTop=1\r\n"));
    QVERIFY(settingsText().contains("StayBelow=0\r\n"));
}

// A file edited by hand can hold both settings. Above wins in flags and check marks alike, and the
// conflict is settled in memory only: the file keeps both lines until a command is chosen.
void DeskGadgetTest::bothStoredAboveWins()
{
    const QByteArray file = settings("StayOnTop=1\r\nStayBelow=1\r\n");
    ClockWindowFixture fixture(file);
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    QVERIFY(item(window, QStringLiteral("mnuContextStayOnTop"))->isChecked());
    QVERIFY(!item(window, QStringLiteral("mnuContextStayBelow"))->isChecked());
    QCOMPARE(settingsText(), file);
}

// A window that lets clicks through cannot be reached to turn this off again, so the setting takes
// effect only while the notification icon offers another way. The stored choice and the effect are
// therefore checked apart.
void DeskGadgetTest::clicksPassThroughOnlyWhileTheIconShows()
{
    // The first flag lets the mouse through, the second keeps the keyboard focus away. Masking
    // with both and comparing demands that both are set, or, against empty flags, that neither is.
    const Qt::WindowFlags passing = Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
    const QByteArray file = settings("TrayIcon=1\r\nClickThrough=1\r\n");
    ClockWindowFixture fixture(file);
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    // The same action is used throughout, so it must outlive the icon's going and coming.
    QAction *command = item(window, QStringLiteral("mnuContextClickThrough"));
    QVERIFY(command->isEnabled());
    QVERIFY(command->isChecked());
    QCOMPARE(window.windowFlags() & passing, passing);

    // The icon goes: clicks come back at once, the choice stays stored and checked.
    fixture.setNotificationArea(false);
    QVERIFY(!command->isEnabled());
    QVERIFY(!command->toolTip().isEmpty());
    QCOMPARE(window.windowFlags() & passing, Qt::WindowFlags());
    QVERIFY(command->isChecked());
    QCOMPARE(settingsText(), file);

    // It comes back, and so does the choice.
    fixture.setNotificationArea(true);
    QVERIFY(command->isEnabled());
    // Nothing was triggered in between: the return of the icon alone must apply the stored choice.
    QCOMPARE(window.windowFlags() & passing, passing);

    // The icon's menu turns it off.
    command->trigger();
    QCOMPARE(window.windowFlags() & passing, Qt::WindowFlags());
    QVERIFY(settingsText().contains("ClickThrough=0\r\n"));
}

void DeskGadgetTest::allWorkspacesWhereTheDesktopOffersThem()
{
    // The offscreen platform has no window manager to offer workspaces.
    ClockWindowFixture fixture(settings("AllWorkspaces=1\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    QAction *command = item(window, QStringLiteral("mnuContextAllWorkspaces"));
    // Disabled but still checked: the stored choice is shown and kept, though it has no effect on
    // this platform.
    QVERIFY(!command->isEnabled());
    QVERIFY(command->isChecked());
    // QAction derives a tool tip from its text when none is set, so a tip that differs shows that
    // a reason was given.
    QVERIFY(command->toolTip() != command->text());
}

// No TrayIcon line is stored, so click-through is chosen but not available, while frameless is
// chosen and in effect. The two items show what a screen reader gets for each case.
void DeskGadgetTest::screenReadersHearStateAndReason()
{
    ClockWindowFixture fixture(settings("ClickThrough=1\r\nFrameless=1\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(window));
    REQUIRE_CHILD(menu, QMenu, &window, QStringLiteral("mnuContext"));
    menu->popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(items);
    // Matches an accessible child to its command by the action object behind it, not by its text,
    // so translated or reworded menus do not matter. Gives null when the menu lacks the command,
    // hence the check before each use.
    const auto itemNamed = [&](const QString &name) -> QAccessibleInterface * {
        for (int i = 0; i < items->childCount(); ++i) {
            if (QAccessibleInterface *child = items->child(i); child->object() == item(window, name))
                return child;
        }
        return nullptr;
    };
    QAccessibleInterface *frameless = itemNamed(QStringLiteral("mnuContextFrameless"));
    QVERIFY(frameless);
    QVERIFY(frameless->state().checkable && frameless->state().checked && !frameless->state().disabled);
    // A command that can be used has nothing to explain; only the disabled one below carries a
    // description, and it must equal the tool tip that sighted users see.
    QVERIFY(frameless->text(QAccessible::Description).isEmpty());
    // Without the icon clicks never pass through: the stored choice, and why it waits.
    QAccessibleInterface *clicks = itemNamed(QStringLiteral("mnuContextClickThrough"));
    QVERIFY(clicks);
    QVERIFY(clicks->state().checkable && clicks->state().checked && clicks->state().disabled);
    QCOMPARE(clicks->text(QAccessible::Description),
             item(window, QStringLiteral("mnuContextClickThrough"))->toolTip());
    QVERIFY(!clicks->text(QAccessible::Description).isEmpty());
    menu->close();
}

// Widgets need a full QApplication, which this macro creates. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(DeskGadgetTest)
#include "deskgadget_test.moc"
