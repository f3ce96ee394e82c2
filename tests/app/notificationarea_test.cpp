// The window's notification icon and lamp colour commands: what they store, what they show, that
// the command follows the desktop's notification area, and that the window is never lost with
// the icon.

#include "app/digitaleuhrform.h"
#include "styles/trayicon.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QColorDialog>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <QSystemTrayIcon>

namespace {

// Finds a command by its object name anywhere below the window. The result is null when no such
// action exists, so a misspelt name crashes a test that triggers the result without a check.
QAction *action(QWidget &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// Looked up anew at nearly every use, because the icon object exists only while the icon is shown.
// Null therefore means "no icon", and a pointer kept across a toggle of the command must not be
// used again.
QSystemTrayIcon *trayIcon(QWidget &window)
{
    return window.findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon"));
}

// The icon's picture at a size that notification areas ask for.
QImage shownPicture(const QSystemTrayIcon &icon)
{
    // QImage's comparison also compares the pixel format, so the picture is brought to one fixed
    // format first. The size matches the 22 that iconChangesWithTheMinute passes to drawTrayIcon.
    return icon.icon().pixmap(QSize(22, 22)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. The tests share no members: each builds its own ClockWindowFixture from a
// settings text and, where it matters, the presence of a notification area. A new slot must be
// declared here to be run.
class NotificationAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void trayCommandIsStoredAndShowsTheIcon();
    void iconChangesWithTheMinute();
    void toolTipShowsHoursAndMinutes_data();
    void toolTipShowsHoursAndMinutes();
    void withoutNotificationAreaTheCommandWaits();
    void commandFollowsTheArea_data();
    void commandFollowsTheArea();
    void clickHidesAndShowsTheWindow();
    void minimisedWindowLeavesTheTaskBar();
    void areaGoneWhileHiddenBringsTheWindowBack();
    void quitClosesAsTheCloseButtonDoes();
    void trayMenuHoldsTheCommandsAndQuit();
    void storedLampColour_data();
    void storedLampColour();
    void customColourFromTheDialog();
};

void NotificationAreaTest::trayCommandIsStoredAndShowsTheIcon()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!trayIcon(window)); // off by default
    // The command belongs to the window and is found whether or not there is an icon.
    QAction *command = action(window, "mnuContextTrayIcon");
    QVERIFY(command && command->isEnabled() && !command->isChecked());

    command->trigger();
    QVERIFY(trayIcon(window) && trayIcon(window)->isVisible());
    // Read straight after the trigger, without waiting: the choice has to be in the settings by
    // the time trigger() returns.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=999\r\nTrayIcon=1\r\n"));
    command->trigger();
    QVERIFY(!trayIcon(window));
    // Switching off writes 0 and keeps the key. The lamp colour differs here: going back to the
    // designed colour removes its key.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=999\r\nTrayIcon=0\r\n"));
}

void NotificationAreaTest::iconChangesWithTheMinute()
{
    ClockWindowFixture fixture("[Common]\r\nTrayIcon=1\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.tickAt(12, 34, 56);
    QSystemTrayIcon *icon = trayIcon(window);
    QVERIFY(icon);
    // The cache key identifies the icon's contents. An equal key later means that the icon was not
    // replaced, which comparing pixels could not tell from redrawing the same picture.
    const qint64 picture = icon->icon().cacheKey();
    QCOMPARE(shownPicture(*icon), drawTrayIcon(12, 34, 22, DesignedTrayLit));
    QVERIFY(icon->toolTip().contains(QStringLiteral("12:34")));

    fixture.clock().set(12, 34, 57); // a new second: the icon stays as it is
    // The timer's handler is called directly, so the test sets the time and need not wait for a
    // real second to pass.
    window.timTimerTimer();
    QCOMPARE(icon->icon().cacheKey(), picture);
    fixture.clock().set(12, 35, 0);
    window.timTimerTimer();
    // The key shows that the icon was replaced; the comparison below it shows that the new picture
    // is the one for 12:35.
    QVERIFY(icon->icon().cacheKey() != picture);
    QCOMPARE(shownPicture(*icon), drawTrayIcon(12, 35, 22, DesignedTrayLit));
    QVERIFY(icon->toolTip().contains(QStringLiteral("12:35")));
}

void NotificationAreaTest::toolTipShowsHoursAndMinutes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("time");
    // The icon changes once a minute: a second shown would stand still.
    QTest::newRow("C, whose short format has seconds") << "C"
                                                       << "15:07";
    QTest::newRow("American English, twelve hours") << "en_US"
                                                    << "3:07 PM";
    QTest::newRow("German") << "de_DE"
                            << "15:07";
    QTest::newRow("Finnish, a dot") << "fi_FI"
                                    << "15.07";
    // The expected text has characters outside ASCII, so it is decoded from UTF-8 explicitly.
    QTest::newRow("Korean, the half of the day first") << "ko_KR" << QString::fromUtf8("오후 3:07");
    QTest::newRow("Japanese") << "ja_JP"
                              << "15:07";
}

void NotificationAreaTest::toolTipShowsHoursAndMinutes()
{
    QFETCH(QString, locale);
    QFETCH(QString, time);
    // A default-constructed QLocale takes the current default, so this must stand before
    // setDefault to remember the right one.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    // A failed QVERIFY returns from the function at once. The guard restores the locale on that
    // path too, so that later rows and tests don't inherit it.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    ClockWindowFixture fixture("[Common]\r\nTrayIcon=1\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The 42 seconds are there to be left out: a tooltip ending in "15:07:42" fails the endsWith
    // check below for a row that expects "15:07".
    fixture.tickAt(15, 7, 42);
    QSystemTrayIcon *icon = trayIcon(window);
    QVERIFY(icon);
    QVERIFY2(icon->toolTip().endsWith(QStringLiteral(", ") + time), qPrintable(icon->toolTip()));
}

void NotificationAreaTest::withoutNotificationAreaTheCommandWaits()
{
    // The second argument starts the fixture without a notification area, although the settings
    // ask for the icon.
    ClockWindowFixture fixture("[Common]\r\nTrayIcon=1\r\n", false);
    auto &window = fixture.window();
    QAction *command = action(window, "mnuContextTrayIcon");
    QVERIFY(command);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!command->isEnabled());
    QVERIFY(command->isChecked()); // the stored choice is kept
    QVERIFY(!command->toolTip().isEmpty());
    QVERIFY(!trayIcon(window));
    QVERIFY(window.isVisible());
    // TrayIcon stays at 1 even though no icon could be shown. Style is added after it, since the
    // key already in the file keeps its place.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nTrayIcon=1\r\nStyle=999\r\n"));

    // Once a notification area comes, the icon shows.
    fixture.setNotificationArea(true);
    QVERIFY(command->isEnabled());
    QVERIFY(trayIcon(window));
}

void NotificationAreaTest::commandFollowsTheArea_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<bool>("areaAtStart");
    // The usual order when the clock starts with the desktop: the clock first, then the panel.
    QTest::newRow("icon off, the area comes later") << QByteArray() << false << false;
    QTest::newRow("icon off, the area goes") << QByteArray() << false << true;
    QTest::newRow("icon on, the area comes later")
        << QByteArray("[Common]\r\nTrayIcon=1\r\n") << true << false;
    QTest::newRow("icon on, the area goes") << QByteArray("[Common]\r\nTrayIcon=1\r\n") << true << true;
}

void NotificationAreaTest::commandFollowsTheArea()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, wanted);
    QFETCH(bool, areaAtStart);
    ClockWindowFixture fixture(file, areaAtStart);
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *command = action(window, "mnuContextTrayIcon");
    QVERIFY(command);
    QCOMPARE(command->isEnabled(), areaAtStart);
    // Goes to the opposite state and back, so each row sees the area both come and go. With
    // areaAtStart false the steps are true, then false, and the loop ends in the state it began
    // with, which the checks after it rely on.
    for (const bool area : {!areaAtStart, areaAtStart}) {
        fixture.setNotificationArea(area);
        QCOMPARE(command->isEnabled(), area);
        QCOMPARE(command->isChecked(), wanted); // the choice is kept either way
        // The icon needs both the stored wish and the area. In "icon on, the area comes later" it
        // is absent, then present, then absent again; in the "icon off" rows it never appears.
        QCOMPARE(trayIcon(window) != nullptr, wanted && area);
    }
    // A word without a change changes nothing.
    window.notificationAreaMayHaveChanged();
    QCOMPARE(command->isEnabled(), areaAtStart);
    QCOMPARE(trayIcon(window) != nullptr, wanted && areaAtStart);
}

void NotificationAreaTest::clickHidesAndShowsTheWindow()
{
    ClockWindowFixture fixture("[Common]\r\nTrayIcon=1\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    fixture.tickAt(8, 0, 0);
    QSystemTrayIcon *icon = trayIcon(window);
    QVERIFY(icon);
    // Emitting the signal stands in for a real click on the icon, which a test can't make on the
    // desktop's panel.
    emit icon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(window.isHidden());
    emit icon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(window.isVisible());
    // Its menu, not a click: the window stays as it is.
    emit icon->activated(QSystemTrayIcon::Context);
    QVERIFY(window.isVisible());
}

void NotificationAreaTest::minimisedWindowLeavesTheTaskBar()
{
    ClockWindowFixture fixture("[Common]\r\nTrayIcon=1\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    // Polled, because the change to minimised may reach the window only through later events.
    QTRY_VERIFY(window.isHidden());
    emit trayIcon(window)->activated(QSystemTrayIcon::Trigger);
    QVERIFY(window.isVisible());
    // Being visible is not enough: the click must also undo the minimising.
    QVERIFY(!window.isMinimized());

    // Without the icon a minimised window stays on the task bar.
    action(window, "mnuContextTrayIcon")->trigger();
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    QVERIFY(!window.isHidden());
}

void NotificationAreaTest::areaGoneWhileHiddenBringsTheWindowBack()
{
    ClockWindowFixture fixture("[Common]\r\nTrayIcon=1\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    emit trayIcon(window)->activated(QSystemTrayIcon::Trigger);
    QVERIFY(window.isHidden());
    // With the icon gone there is nothing left to click, so the window has to come back by itself.
    fixture.setNotificationArea(false);
    QVERIFY(window.isVisible());
    QVERIFY(!trayIcon(window));
    QVERIFY(!action(window, "mnuContextTrayIcon")->isEnabled());
}

void NotificationAreaTest::quitClosesAsTheCloseButtonDoes()
{
    // A style small enough to stand wherever it is moved on the screen.
    ClockWindowFixture fixture("[Common]\r\nStyle=1\r\nTrayIcon=1\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(100, 150);
    // Waits until the move has taken effect, because this position is what the settings must hold
    // at the end.
    QTRY_COMPARE(window.pos(), QPoint(100, 150));
    emit trayIcon(window)->activated(QSystemTrayIcon::Trigger); // hidden: Quit works all the same
    action(window, "mnuTrayQuit")->trigger();
    QVERIFY(!window.isVisible());
    // Top is the y coordinate and Left the x. The two differ, 150 and 100, so that swapping them
    // would be noticed.
    QVERIFY2(settingsText().contains("Top=150\r\nLeft=100\r\n"), settingsText().constData());
}

void NotificationAreaTest::trayMenuHoldsTheCommandsAndQuit()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    REQUIRE_CHILD(context, QMenu, &window, QStringLiteral("mnuContext"));
    REQUIRE_CHILD(tray, QMenu, &window, QStringLiteral("mnuTray"));
    QList<QAction *> expected = context->actions();
    const QList<QAction *> shown = tray->actions();
    // Compares pointers, not captions: the tray menu holds the very same QAction objects, so a
    // command's checkmark and enabled state are the same in both menus.
    QCOMPARE(shown.mid(0, expected.size()), expected);
    QCOMPARE(shown.size(), expected.size() + 2); // a separator, then Quit
    QCOMPARE(shown.constLast()->objectName(), QStringLiteral("mnuTrayQuit"));
}

void NotificationAreaTest::storedLampColour_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QByteArray>("afterAsDesigned");
    // The last column is the whole file after green and then the designed colour have been chosen.
    // It is the same in each row, with no LampColor line, whatever the file held at the start.
    QTest::newRow("missing") << QByteArray("[Common]\r\nStyle=1\r\n") << "mnuLampColourDesigned"
                             << QByteArray("[Common]\r\nStyle=1\r\n");
    QTest::newRow("a named colour") << QByteArray("[Common]\r\nStyle=1\r\nLampColor=#00c000\r\n")
                                    << "mnuLampColourGreen" << QByteArray("[Common]\r\nStyle=1\r\n");
    QTest::newRow("a colour of the dialog") << QByteArray("[Common]\r\nStyle=1\r\nLampColor=#123456\r\n")
                                            << "mnuLampColourCustom" << QByteArray("[Common]\r\nStyle=1\r\n");
    QTest::newRow("junk") << QByteArray("[Common]\r\nStyle=1\r\nLampColor=greenish\r\n")
                          << "mnuLampColourDesigned" << QByteArray("[Common]\r\nStyle=1\r\n");
}

void NotificationAreaTest::storedLampColour()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, checked);
    ClockWindowFixture fixture(file);
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    REQUIRE_CHILD(choice, QAction, &window, checked);
    QVERIFY(choice->isChecked());
    // Shown and stored alike, junk included, until the user chooses.
    QCOMPARE(settingsText(), file);

    action(window, "mnuLampColourGreen")->trigger();
    QVERIFY(settingsText().contains("LampColor=#00c000\r\n"));
    QVERIFY(action(window, "mnuLampColourGreen")->isChecked());
    action(window, "mnuLampColourDesigned")->trigger();
    QFETCH(QByteArray, afterAsDesigned);
    QCOMPARE(settingsText(), afterAsDesigned);
    QVERIFY(action(window, "mnuLampColourDesigned")->isChecked());
}

void NotificationAreaTest::customColourFromTheDialog()
{
    ClockWindowFixture fixture("[Common]\r\nStyle=1\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
        // Set up before the trigger, because the dialog is modal and is answered while trigger()
        // is still running. The braces end the answerer before the results are checked.
        const ModalAnswerer answer([](QWidget *dialog) {
            auto *colours = qobject_cast<QColorDialog *>(dialog);
            QVERIFY(colours);
            colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
            colours->accept();
        });
        action(window, "mnuLampColourCustom")->trigger();
    }
    // The three channels 0x12, 0x34 and 0x56 are stored as two hexadecimal digits each: #123456.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=1\r\nLampColor=#123456\r\n"));
    QVERIFY(action(window, "mnuLampColourCustom")->isChecked());

    // Cancelled: nothing changes, and the checkmark stays where it was.
    action(window, "mnuLampColourGreen")->trigger();
    {
        // Triggering a checkable action checks it before its handlers run, so a cancelled dialog
        // has to leave the mark on green again. QDialog is cast to here because reject() needs
        // nothing of the colour dialog.
        const ModalAnswerer answer([](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
        action(window, "mnuLampColourCustom")->trigger();
    }
    QVERIFY(settingsText().contains("LampColor=#00c000\r\n"));
    QVERIFY(action(window, "mnuLampColourGreen")->isChecked());
}

// Supplies main() with an application object, which widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(NotificationAreaTest)
#include "notificationarea_test.moc"
