// What a tick leaves on the screen: a control whose picture or text a new second changes is
// repainted, although the panels' controls skip the repaint when they are given what they
// already show.

#include "app/digitaleuhrform.h"
#include "tests/styles/paneltesting.h"

#include <QScreen>
#include <QTest>
#include <QTime>

namespace {

QRect areaInWindow(const QWidget *control)
{
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// The control's pixels as the window last painted them into its backing store. Unlike grab(),
// which renders the control afresh, this keeps what a skipped repaint left behind.
QImage onScreen(const QWidget *control)
{
    QWidget *window = control->window();
    const QRect area = areaInWindow(control);
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The control as its current state renders it, over what lies beneath it in the window.
QImage rendered(const QWidget *control)
{
    QImage image =
        control->window()->grab(areaInWindow(control)).toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class RepaintTest : public QObject
{
    Q_OBJECT

private slots:
    void changedControlIsRepainted_data();
    void changedControlIsRepainted();
};

void RepaintTest::changedControlIsRepainted_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    // For a lamp: the pictures it shows at from and at to; empty for a text.
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QString>("dark");

    const auto row = [](const char *tag, const char *command, const char *control, QTime from, QTime to,
                        const char *lit = "", const char *dark = "") {
        const auto text = [](const char *latin1) { return QString::fromLatin1(latin1); };
        QTest::newRow(tag) << text(command) << text(control) << from << to << text(lit) << text(dark);
    };
    const QTime one(12, 34, 1);
    const QTime two(12, 34, 2);
    row("style 1 lamp, second ones weight 1, 01 to 02", "mnuStyle1Click", "rbtSecond21", one, two, "imgLEDOn",
        "imgLEDOff");
    row("style 1 digit caption", "mnuStyle1Click", "lblSecond2", one, two);
    row("style 2 lamp, second weight 1, 01 to 02", "mnuStyle2Click", "sbtSecond1", one, two, "imgOn",
        "imgOff");
    row("style 2 caption", "mnuStyle2Click", "lblSys2Seconds", one, two);
    row("style 3 binary field", "mnuStyle3Click", "edtSys3Seconds", one, two);
    row("style 3 caption", "mnuStyle3Click", "lblSys3Seconds", one, two);
    row("style 4 ring lamp 1, full ring at 12 to one lamp at 13", "mnuStyle4Click", "sbtSys4Second01",
        QTime(12, 34, 12), QTime(12, 34, 13), "imgSys4FlatSmallLEDOn", "imgSys4FlatSmallLEDOff");
    row("style 4 AM mark, 11:59:59 to 12:00:00", "mnuStyle4Click", "sbtSys4AM", QTime(11, 59, 59),
        QTime(12, 0, 0), "imgSys4AMActive", "imgSys4AMInActive");
    row("style 5 symbol, second weight 1, 01 to 02", "mnuStyle5Click", "spbSys5Second1", one, two,
        "imgStGaSecondOn", "imgStGaSecondOff");
    row("view all, style 5 symbol", "mnuViewAllClick", "spbSys5Second1", one, two, "imgStGaSecondOn",
        "imgStGaSecondOff");
}

void RepaintTest::changedControlIsRepainted()
{
    QFETCH(QString, command);
    QFETCH(QString, control);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QString, lit);
    QFETCH(QString, dark);

    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QMetaObject::invokeMethod(&window, command.toLatin1().constData()));
    REQUIRE_CHILD(shown, QWidget, &window, control);
    QVERIFY(shown->isVisible());

    fixture.tickAt(from.hour(), from.minute(), from.second());
    const QImage before = rendered(shown);
    QTRY_COMPARE(onScreen(shown), before);
    if (!lit.isEmpty())
        QCOMPARE(shownPicture(shown->parentWidget(), control), lit);

    fixture.clock().set(to.hour(), to.minute(), to.second());
    window.timTimerTimer();
    const QImage after = rendered(shown);
    QVERIFY2(after != before, "the row's second does not change the control");
    if (!dark.isEmpty())
        QCOMPARE(shownPicture(shown->parentWidget(), control), dark);
    QTRY_COMPARE(onScreen(shown), after);
}

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
