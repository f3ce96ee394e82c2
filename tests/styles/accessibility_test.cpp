// The panels and lamps as a screen reader and a hovering pointer meet them: the decimal time
// and notation of each panel, the field, weight and state of each lamp, and the tooltips.

#include "app/digitaleuhrform.h"
#include "tests/styles/paneltesting.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

namespace {

// Searches the whole object tree under the window by object name. Null means either no such object
// or no accessible interface for it, so callers check the result before using it. The interface
// belongs to Qt's accessibility cache and must not be deleted.
QAccessibleInterface *accessibleChild(QWidget &window, const QString &name)
{
    QObject *control = window.findChild<QObject *>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// Maps a control's object name to the name of the panel that must hold it, by the first prefix
// that matches. The order matters: sbtSys4Hour1 also starts with "sbt", so "sbtSys4" has to come
// first or the style 4 lamps would be looked for in the style 2 panel. A name with no listed
// prefix gives an empty string.
QString panelOf(const QString &control)
{
    const char *prefixes[][2] = {{"rbt", "pnlSystem1Client"},
                                 {"sbtSys4", "pnlSystem4Client"},
                                 {"sbt", "pnlSystem2Client"},
                                 {"edtSys3", "pnlSystem3Client"},
                                 {"spbSys5", "pnlSystem5Client"}};
    for (const auto &[prefix, panel] : prefixes) {
        if (control.startsWith(QLatin1String(prefix)))
            return QLatin1String(panel);
    }
    return QString();
}

} // namespace

// Each test builds its own window fixture, so no drawn time or setting carries over from one data
// row to the next.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsReadDecimalTimeAndNotation_data();
    void panelsReadDecimalTimeAndNotation();
    void lampsReadFieldWeightAndState_data();
    void lampsReadFieldWeightAndState();
    void lampTooltips_data();
    void lampTooltips();
    void panelBackgroundTooltip_data();
    void panelBackgroundTooltip();
    void askedAtAnySecondGivesThatSecond();
};

// The name column is the time as digits, the notation column the description of how the panel
// shows it. The same time serves every style, so the expected names are equal and just the
// notations differ.
void AccessibilityTest::panelsReadDecimalTimeAndNotation_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notation");
    const QTime time(12, 34, 56);
    QTest::newRow("style 1 at 12:34:56") << "pnlSystem1Client" << time << "12:34:56"
                                         << "Binary-coded decimal: each digit of the time in binary on a "
                                            "column of lamps worth 8, 4, 2 and 1 from the top";
    QTest::newRow("style 2 at 12:34:56")
        << "pnlSystem2Client" << time << "12:34:56"
        << "Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left";
    QTest::newRow("style 3 at 12:34:56")
        << "pnlSystem3Client" << time << "12:34:56"
        << "Binary digits: hour, minute and second each as eight binary digits";
    QTest::newRow("style 4 at 12:34:56")
        << "pnlSystem4Client" << time << "12:34:56"
        << "Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds "
           "and a ring of the seconds past them";
    QTest::newRow("style 5 at 12:34:56") << "pnlSystem5Client" << time << "12:34:56"
                                         << "Symbol grid: the hour bits as rings, the minute bits as crosses "
                                            "and the second bits as squares, the highest bit at the left";
    // The lamps of this panel count twelve hours, yet the name must read the hour as 00 and not
    // 12, with minute and second padded to two digits.
    QTest::newRow("style 4 after midnight, 24-hour and two digits each")
        << "pnlSystem4Client" << QTime(0, 5, 7) << "00:05:07"
        << "Twelve-hour lamps: the hour with AM and PM marks, the minute, the completed twelves of seconds "
           "and a ring of the seconds past them";
}

// Sets the time through a tick, then reads the panel as assistive software would: role, name,
// description and its place among the parent's children.
void AccessibilityTest::panelsReadDecimalTimeAndNotation()
{
    QFETCH(QString, panel);
    QFETCH(QTime, time);
    QFETCH(QString, name);
    QFETCH(QString, notation);
    ClockWindowFixture fixture; // all styles: the tick draws every panel
    fixture.tickAt(time.hour(), time.minute(), time.second());
    QAccessibleInterface *iface = accessibleChild(fixture.window(), panel);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), notation);
    // A reader reaches the panel from the window.
    QVERIFY(iface->parent() && iface->parent()->indexOfChild(iface) >= 0);
}

// A lamp's expected name is its field, its weight and on or off. Which lamps are lit follows from
// the time: 34 minutes are 32 + 2, so the lamp of 32 is on and the lamp of 16 off.
void AccessibilityTest::lampsReadFieldWeightAndState_data()
{
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("name");
    const QTime time(12, 34, 56);
    // In the style 1 names the first digit picks the column, 1 for tens and 2 for ones, and the
    // second is the weight. For 56 seconds the ones digit is 6 = 4 + 2, so rbtSecond28, the 8, is
    // dark.
    QTest::newRow("style 1 hour tens 1 lit") << "rbtHour11" << time << "tens digit of the hours, 1, on";
    QTest::newRow("style 1 minute ones 4 lit") << "rbtMinute24" << time << "ones digit of the minutes, 4, on";
    QTest::newRow("style 1 second ones 8 dark")
        << "rbtSecond28" << time << "ones digit of the seconds, 8, off";
    QTest::newRow("style 2 minute 32 lit") << "sbtMinute32" << time << "minutes, 32, on";
    QTest::newRow("style 2 minute 16 dark") << "sbtMinute16" << time << "minutes, 16, off";
    QTest::newRow("style 2 hour 16 dark") << "sbtHour16" << time << "hours, 16, off";
    QTest::newRow("style 2 second 1 lit at 23:59:59")
        << "sbtSecond1" << QTime(23, 59, 59) << "seconds, 1, on";
    // 13:00 is 1 on a twelve-hour dial, so the lamp of 1 is lit.
    QTest::newRow("style 4 hour 1 lit at 13:00 on twelve hours")
        << "sbtSys4Hour1" << QTime(13, 0, 0) << "hours, 1, on";
    // Noon shows as 12 = 8 + 4 and not as 0, so the lamp of 8 is lit.
    QTest::newRow("style 4 hour 8 lit at noon") << "sbtSys4Hour8" << time << "hours, 8, on";
    QTest::newRow("style 4 AM dark after noon") << "sbtSys4AM" << time << "AM, off";
    QTest::newRow("style 4 PM lit after noon") << "sbtSys4PM" << time << "PM, on";
    QTest::newRow("style 4 AM lit at midnight") << "sbtSys4AM" << QTime(0, 0, 1) << "AM, on";
    // 56 seconds are 4 completed twelves (48) and 8 seconds more: the twelves lamp of 4 is on,
    // ring lamps 1 to 8 are on and lamp 9 is off.
    QTest::newRow("style 4 twelves 4 lit at second 56")
        << "sbtSys4Second4" << time << "twelves of seconds, 4, on";
    // Ring object names count from 0 while the spoken number counts from 1, so Second07 is lamp 8.
    QTest::newRow("style 4 ring 8 lit at second 56")
        << "sbtSys4Second07" << time << "seconds past the twelves, 8, on";
    QTest::newRow("style 4 ring 9 dark at second 56")
        << "sbtSys4Second08" << time << "seconds past the twelves, 9, off";
    QTest::newRow("style 4 ring 1 dark at second 0")
        << "sbtSys4Second00" << QTime(12, 34, 0) << "seconds past the twelves, 1, off";
    // A caption has neither weight nor state, so its name is the word alone.
    QTest::newRow("style 4 word") << "sbtSys4Minute" << time << "Minute";
    QTest::newRow("style 5 minute 32 lit") << "spbSys5Minute32" << time << "minutes, 32, on";
    QTest::newRow("style 5 hour 16 dark") << "spbSys5Hour16" << time << "hours, 16, off";
    QTest::newRow("style 5 second 8 lit") << "spbSys5Second8" << time << "seconds, 8, on";
    // The style 3 field reads as its field name without a state; the test also expects the role of
    // editable text for it.
    QTest::newRow("style 3 field") << "edtSys3Minutes" << time << "minutes";
}

// Checks the name, the role and the link between lamp and panel after one tick at the row's time.
void AccessibilityTest::lampsReadFieldWeightAndState()
{
    QFETCH(QString, lamp);
    QFETCH(QTime, time);
    QFETCH(QString, name);
    ClockWindowFixture fixture;
    fixture.tickAt(time.hour(), time.minute(), time.second());
    QAccessibleInterface *iface = accessibleChild(fixture.window(), lamp);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    if (lamp.startsWith(QLatin1String("edt")))
        QCOMPARE(iface->role(), QAccessible::EditableText);
    else
        QCOMPARE(iface->role(), QAccessible::StaticText);
    // The link is checked in both directions, from panel to child and from lamp to parent, because
    // a reader may walk the tree either way.
    QAccessibleInterface *panel = accessibleChild(fixture.window(), panelOf(lamp));
    QVERIFY(panel);
    QVERIFY2(panel->indexOfChild(iface) >= 0, "the lamp is not among its panel's children");
    QCOMPARE(iface->parent()->object(), panel->object());
}

// Tooltips name the field and weight but not the state, so the rows need no time. An empty text
// marks a control that has no tooltip of its own and leaves the hover to its panel.
void AccessibilityTest::lampTooltips_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("style 1 hour tens") << "rbtHour12"
                                       << "Tens digit of the hours, 2";
    QTest::newRow("style 1 second ones") << "rbtSecond28"
                                         << "Ones digit of the seconds, 8";
    QTest::newRow("style 2 minute 32") << "sbtMinute32"
                                       << "Minute, 32";
    QTest::newRow("style 2 hour 1") << "sbtHour1"
                                    << "Hour, 1";
    QTest::newRow("style 3 field") << "edtSys3Seconds"
                                   << "Second";
    QTest::newRow("style 4 hour 4") << "sbtSys4Hour4"
                                    << "Hour, 4";
    QTest::newRow("style 4 twelves 2") << "sbtSys4Second2"
                                       << "Twelves of seconds, 2";
    // The suffix 011 is index 11 counted from 0, hence the twelfth lamp.
    QTest::newRow("style 4 last ring lamp") << "sbtSys4Second011"
                                            << "Seconds past the twelves, 12";
    QTest::newRow("style 4 AM") << "sbtSys4AM"
                                << "AM: before noon";
    QTest::newRow("style 4 PM") << "sbtSys4PM"
                                << "PM: from noon on";
    QTest::newRow("style 5 second 16") << "spbSys5Second16"
                                       << "Second, 16";
    QTest::newRow("style 5 frame tile: the panel's own") << "spbSys5Upper1"
                                                         << "";
    QTest::newRow("style 4 word: the panel's own") << "sbtSys4Hour"
                                                   << "";
}

void AccessibilityTest::lampTooltips()
{
    QFETCH(QString, control);
    QFETCH(QString, tooltip);
    ClockWindowFixture fixture;
    REQUIRE_CHILD(widget, QWidget, &fixture.window(), control);
    QCOMPARE(widget->toolTip(), tooltip);
}

// The expected text is the panel's notation, a newline and the time of the tick, 09:08:07.
// Captions and frame tiles must give the same text as the background they lie on.
void AccessibilityTest::panelBackgroundTooltip_data()
{
    QTest::addColumn<QString>("hovered"); // the panel itself or a control without a tooltip of its own
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("style 2 background")
        << "pnlSystem2Client"
        << "Binary numbers: hour, minute and second each on a row of lamps, the highest bit at the left\n"
           "09:08:07";
    QTest::newRow("style 1 digit caption") << "lblMinute1"
                                           << "Binary-coded decimal: each digit of the time in binary on a "
                                              "column of lamps worth 8, 4, 2 and 1 from the top\n09:08:07";
    QTest::newRow("style 5 frame tile")
        << "spbSys5Lower1"
        << "Symbol grid: the hour bits as rings, the minute bits as crosses and "
           "the second bits as squares, the highest bit at the left\n09:08:07";
}

// Ticks first and hovers afterwards, since the second line of the tooltip holds the time last
// shown.
void AccessibilityTest::panelBackgroundTooltip()
{
    QFETCH(QString, hovered);
    QFETCH(QString, tooltip);
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.tickAt(9, 8, 7);
    REQUIRE_CHILD(widget, QWidget, &window, hovered);
    const QPoint at(2, 2);
    // Sending the help event directly avoids moving a real pointer and waiting for the hover
    // delay. If the widget does not accept it, QApplication offers it to the parent, which is how
    // a caption can end in its panel's tooltip.
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    // Waits in the event loop, as the tooltip need not be visible as soon as sendEvent returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tooltip);
    // The tooltip belongs to the application and not to the fixture, so it is dismissed here
    // instead of being left for the next row.
    QToolTip::hideText();
}

// Fetches the panel's interface once and asks the same one after each tick, so a name stored at
// the first query would fail at the next second.
void AccessibilityTest::askedAtAnySecondGivesThatSecond()
{
    // The settings text starts the window in style 3, the style whose panel is queried below.
    ClockWindowFixture fixture(QByteArrayLiteral("[Common]\r\nStyle=3\r\n"));
    auto &window = fixture.window();
    fixture.tickAt(12, 34, 40);
    QAccessibleInterface *panel = accessibleChild(window, QStringLiteral("pnlSystem3Client"));
    QVERIFY(panel);
    // The panel tells a reader of a new minute only (see the AT-SPI end-to-end test); its name is
    // still current at every second in between.
    for (int second = 41; second <= 61; ++second) {
        // Seconds past 59 carry into the minute: 59 gives 12:34:59, 60 gives 12:35:00 and 61 gives
        // 12:35:01. The range therefore crosses one change of minute.
        fixture.clock().set(12, 34 + second / 60, second % 60);
        // Calling the timer's handler directly makes the window read the fake clock now, without
        // waiting for real time.
        window.timTimerTimer();
        QCOMPARE(panel->text(QAccessible::Name),
                 QStringLiteral("12:%1:%2").arg(34 + second / 60).arg(second % 60, 2, 10, QLatin1Char('0')));
    }
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
