// "How to read the clock": the explanation worked out on the time shown, for every notation, in
// a window that F1 opens, Escape closes, and that follows the ticks and the style.
#include "app/digitaleuhrform.h"
#include "app/howtoreadwindow.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// Each test opens the explanation through openWindow, as a user would, and sets the time with the
// fixture's ticks, so the expected sums do not depend on the real time.
class HowToReadTest : public QObject
{
    Q_OBJECT

private slots:
    void readings_data();
    void readings();
    void allStylesInPanelOrder();
    void followsStyleAndTime();
    void f1OpensEscapeCloses();
    void opensBesideTheClockInView_data();
    void opensBesideTheClockInView();
};

namespace {

// Sends the key instead of calling a method, so the shortcut is tested along with it. The
// explanation is found as a child of the clock window; null means that it did not open.
HowToReadWindow *openWindow(TfrmDigitaleUhrForm &window)
{
    QTest::keyClick(&window, Qt::Key_F1);
    return window.findChild<HowToReadWindow *>();
}

} // namespace

// The lines of a row are those that must be present, not the whole text, so a row can leave out
// what it does not test, such as the minutes at midnight.
void HowToReadTest::readings_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QStringList>("lines");
    const auto style = [](int code) { return "[Common]\r\nStyle=" + QByteArray::number(code) + "\r\n"; };
    // Each decimal digit is split on its own: 56 seconds are a 5, lit as 4 + 1, and a 6, lit as 4
    // + 2.
    QTest::newRow("BCD columns") << style(1) << QTime(12, 34, 56)
                                 << QStringList{"Tens of hours: 1 = 1, ones: 2 = 2",
                                                "Tens of minutes: 2 + 1 = 3, ones: 4 = 4",
                                                "Tens of seconds: 4 + 1 = 5, ones: 4 + 2 = 6"};
    QTest::newRow("BCD columns at midnight")
        << style(1) << QTime(0, 0, 0)
        << QStringList{"Tens of hours: 0 (none lit), ones: 0 (none lit)",
                       "Tens of seconds: 0 (none lit), ones: 0 (none lit)"};
    // Here the whole number is one sum: 59 = 32 + 16 + 8 + 2 + 1, with the 4 unlit.
    QTest::newRow("plain binary rows at 23:59:59")
        << style(2) << QTime(23, 59, 59)
        << QStringList{"Hours: 16 + 4 + 2 + 1 = 23", "Minutes: 32 + 16 + 8 + 2 + 1 = 59",
                       "Seconds: 32 + 16 + 8 + 2 + 1 = 59"};
    // The digits are written out to eight places with leading zeros, and the sum follows from
    // them: 00001100 has the 8 and the 4.
    QTest::newRow("binary text at noon")
        << style(3) << QTime(12, 0, 0)
        << QStringList{"Hours: 00001100 = 8 + 4 = 12", "Minutes: 00000000 = 0 (none lit)",
                       "Seconds: 00000000 = 0 (none lit)"};
    // Hour 0 reads as 12 on a twelve-hour clock, so the sum is 8 + 4 and only AM tells it from
    // noon.
    QTest::newRow("twelve hours at midnight")
        << style(4) << QTime(0, 0, 0)
        << QStringList{"Hours: 8 + 4 = 12, AM", "Minutes: 0 (none lit)",
                       "Seconds: twelves 0 (none lit), so 0 × 12 = 0; ring: 0 lit; 0 + 0 = 0"};
    // A full dozen stays in the ring: 12 seconds read as 0 × 12 + 12, not as 1 × 12 + 0.
    QTest::newRow("twelve hours at noon and twelve seconds")
        << style(4) << QTime(12, 0, 12)
        << QStringList{"Hours: 8 + 4 = 12, PM",
                       "Seconds: twelves 0 (none lit), so 0 × 12 = 0; ring: 12 lit; 0 + 12 = 12"};
    // Hour 23 becomes 11 PM, and 59 seconds are four twelves, 48, plus 11 in the ring.
    QTest::newRow("twelve hours at 23:59:59")
        << style(4) << QTime(23, 59, 59)
        << QStringList{"Hours: 8 + 2 + 1 = 11, PM", "Minutes: 32 + 16 + 8 + 2 + 1 = 59",
                       "Seconds: twelves 4 = 4, so 4 × 12 = 48; ring: 11 lit; 48 + 11 = 59"};
    QTest::newRow("symbols") << style(5) << QTime(12, 34, 56)
                             << QStringList{"Hours (rings): 8 + 4 = 12", "Minutes (crosses): 32 + 2 = 34",
                                            "Seconds (squares): 32 + 16 + 8 = 56"};
    // The code is kept although it shows no panel, so the text has to say so instead of staying
    // empty.
    QTest::newRow("code 6 shows none")
        << style(6) << QTime(12, 34, 56)
        << QStringList{"The clock shows no notation now: choose one in the Style menu."};
}

void HowToReadTest::readings()
{
    QFETCH(QByteArray, settings);
    QFETCH(QTime, time);
    QFETCH(QStringList, lines);
    ClockWindowFixture fixture(settings);
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HowToReadWindow *reading = openWindow(window);
    QVERIFY(reading);
    // Ticks after the window has opened, so the text must be worked out anew for the row's time.
    fixture.tickAt(time.hour(), time.minute(), time.second());
    // Compared line by line, so an expected line must match in full: "Hours: 8 + 4 = 12" is not
    // satisfied by the same sum with ", AM" behind it.
    const QStringList shown = reading->text().split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line),
                 qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, reading->text())));
}

// With no settings given, the clock shows all styles, and the text must hold one reading for each
// panel, in the order of the panel numbers.
void HowToReadTest::allStylesInPanelOrder()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HowToReadWindow *reading = openWindow(window);
    QVERIFY(reading);
    fixture.tickAt(8, 15, 30);
    const QString text = reading->text();
    // Each reading begins with the menu text of the command that shows its panel alone.
    qsizetype previous = -1;
    for (int panel = 1; panel <= PanelCount; ++panel) {
        QString name;
        // Picks the command whose set of panels is exactly this one bit; commands that show
        // several panels never match.
        for (const StyleCommand &command : StyleCommands) {
            if (command.panels() == panelBit(panel))
                name = command.translatedMenuText();
        }
        QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("no command shows panel %1 alone").arg(panel)));
        // The comma ends the name, so "Style #1" cannot be found inside a longer one such as
        // "Style #10".
        const qsizetype at = text.indexOf(name + u',');
        // One comparison covers two failures: a missing reading gives -1, which is not above the
        // starting -1 either, and a reading out of order lies before the previous one.
        QVERIFY2(at > previous, qPrintable(name + QStringLiteral(" in:\n") + text));
        previous = at;
    }
}

void HowToReadTest::followsStyleAndTime()
{
    ClockWindowFixture fixture("[Common]\r\nStyle=2\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HowToReadWindow *reading = openWindow(window);
    QVERIFY(reading);
    fixture.tickAt(10, 20, 30);
    QVERIFY(reading->text().contains(QStringLiteral("Seconds: 16 + 8 + 4 + 2 = 30")));
    // One second later only the lowest bit is added: 30 = 16 + 8 + 4 + 2 becomes 31 with + 1.
    fixture.tickAt(10, 20, 31);
    QVERIFY(reading->text().contains(QStringLiteral("Seconds: 16 + 8 + 4 + 2 + 1 = 31")));

    // No tick follows, so the change of style must renew the text by itself.
    window.mnuStyle3Click();
    QVERIFY(reading->text().startsWith(QStringLiteral("Style #3,")));
    QVERIFY(!reading->text().contains(QStringLiteral("Style #2,")));
    QCOMPARE(window.currentStyle(), 3);
    // The text is what screen readers read: plain, selectable, named.
    auto *text = reading->findChild<QPlainTextEdit *>();
    QVERIFY(text && text->isReadOnly());
    // Read-only text is normally selected with the mouse; this flag lets the keyboard move through
    // it too.
    QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(text->accessibleName(), QStringLiteral("How to read the clock"));
}

void HowToReadTest::f1OpensEscapeCloses()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    REQUIRE_CHILD(command, QAction, &window, QStringLiteral("mnuContextHowToRead"));
    QCOMPARE(command->text(), QStringLiteral("How to read the clock"));
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F1));

    // A QPointer turns null when its window is destroyed. That is how the test sees below that
    // Escape deletes the window and does not merely hide it.
    QPointer<HowToReadWindow> reading = openWindow(window);
    QVERIFY(reading);
    QVERIFY(QTest::qWaitForWindowExposed(reading));
    QCOMPARE(reading->windowTitle(), QStringLiteral("How to read the clock"));
    QVERIFY(!reading->isModal());
    // A screen reader finds a window named by its title.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(reading.data());
    QCOMPARE(read->role(), QAccessible::Window);
    QCOMPARE(read->text(QAccessible::Name), reading->windowTitle());
    const QSize clockSize = window.size();

    // Sent to the text field and not to the window, so Escape must find its way up from the field
    // where a reader's cursor stands.
    QTest::keyClick(reading->findChild<QPlainTextEdit *>(), Qt::Key_Escape);
    QTRY_VERIFY(!reading); // closed and gone
    QVERIFY(window.isVisible());
    // Closing the explanation must neither hide nor resize the clock.
    QCOMPARE(window.size(), clockSize);
    fixture.tickAt(1, 2, 3); // ticks go on without it
    REQUIRE_CHILD(seconds, QLineEdit, &window, QStringLiteral("edtSys3Seconds"));
    // The clock has taken the tick: 3 seconds are 2 + 1, so the last two of the eight digits are
    // set.
    QCOMPARE(seconds->text(), QStringLiteral("00000011"));
}

void HowToReadTest::opensBesideTheClockInView_data()
{
    QTest::addColumn<QPoint>("clockAt");
    QTest::addColumn<bool>("onTheRight");
    QTest::newRow("room on the right") << QPoint(20, 40) << true;
    // On the 1400 pixels used below, a clock starting at 1100 leaves less than 300 to its right,
    // so the explanation has to go to the other side.
    QTest::newRow("at the right edge: on the left") << QPoint(1100, 40) << false;
}

void HowToReadTest::opensBesideTheClockInView()
{
    QFETCH(QPoint, clockAt);
    QFETCH(bool, onTheRight);
    // A fixed area given to the fixture in place of the real screens, so the rows' positions mean
    // the same on every machine.
    const QRect screen(0, 0, 1400, 900);
    // Top is the y and Left the x of the position, so y is filled in first.
    ClockWindowFixture fixture(QStringLiteral("[Common]\r\nStyle=1\r\nTop=%1\r\nLeft=%2\r\n")
                                   .arg(clockAt.y())
                                   .arg(clockAt.x())
                                   .toLatin1());
    fixture.setScreenAreas({screen});
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    HowToReadWindow *reading = openWindow(window);
    QVERIFY(reading);
    QVERIFY(QTest::qWaitForWindowExposed(reading));
    const QRect clock = window.frameGeometry();
    const QRect beside = reading->frameGeometry();
    // Both must hold: wholly on the screen and clear of the clock. Frame geometry is used, so
    // title bars and borders count too.
    QVERIFY2(screen.contains(beside) && !beside.intersects(clock),
             qPrintable(QStringLiteral("at %1,%2 sized %3x%4")
                            .arg(beside.x())
                            .arg(beside.y())
                            .arg(beside.width())
                            .arg(beside.height())));
    // QRect::right() is the last column inside the rectangle, so a greater left edge means beside
    // it, not over it.
    QCOMPARE(beside.left() > clock.right(), onTheRight);
}

QTEST_MAIN(HowToReadTest)
#include "howtoread_test.moc"
