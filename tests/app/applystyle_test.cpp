/*
 * Drives a clock window through its style changes and checks its size, its panels, the settings
 * file and the errors it reports. Each test builds its own fixture and shows the window; most then
 * call a menu handler and wait in styleChangeEnds, because the window shrinks and grows step by
 * step from the event loop. Only after that wait do size and panel visibility describe the chosen
 * style. Tests that need to act or look during the movement queue zero-delay timers beforehand,
 * which run in between its steps.
 */
#include "app/digitaleuhrform.h"
#include "app/settings/settingsfile.h"
#include "styles/notations.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace {

// Finds the panel by its object name, so 3 gives pnlSystem3Client. The result is null for a number
// without a panel, and callers use it unchecked, so pass only numbers that have one.
QWidget *panel(QWidget &window, int style)
{
    return window.findChild<QWidget *>(QStringLiteral("pnlSystem%1Client").arg(style));
}

// The main window's layout sizes the central widget, possibly some time after the window itself
// was resized, so callers poll this with QTRY_COMPARE.
QSize centralSize(QMainWindow &window)
{
    return window.centralWidget()->size();
}

// Runs a function on each event of a type that reaches the widget.
class EventRecorder : public QObject
{
public:
    EventRecorder(QWidget *widget, QEvent::Type type, std::function<void()> seen)
        : m_type(type), m_seen(std::move(seen))
    {
        // The recorder has no parent and lives on the test's stack. Qt drops the filter when the
        // recorder is destroyed, but whatever the function captures by reference must be declared
        // before it.
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_seen();
        // False lets the event travel on to the widget, so recording does not alter what is being
        // tested.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

} // namespace

class ApplyStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void firstShowLaysOutStoredStyle();
    void styleCommand_data();
    void styleCommand();
    void codeWithoutPanelKeepsShrunkenSize();
    void laterShowOrPaintChangesNothing();
    void commandDuringAnimationSizesForFinalStyle_data();
    void commandDuringAnimationSizesForFinalStyle();
    void clockTicksWhileTheWindowMoves();
    void handResizedWindowShrinksFromThere();
    void settingsFailureIsReportedOnceAndStyleStillShown();
};

void ApplyStyleTest::firstShowLaysOutStoredStyle()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    QCOMPARE(window.size(), QSize(10, 10)); // before the first show
    window.show();
    // Laid out before the window exists, where nobody sees it move.
    QVERIFY(!window.isChangingStyle());
    const QSize allStyles = styleClientSize(StyleAll);
    // Compared straight after show(), with no event processing in between, so a layout that was
    // put off to the event loop would fail here.
    QCOMPARE(window.clientSize(), allStyles);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(centralSize(window), allStyles);
    QCOMPARE(window.clientSize(), allStyles);
    const StyleLayout all = styleLayout(StyleAll);
    for (const PanelType &type : PanelTypes) {
        // Panel numbers start at 1 and the array at 0, so panel 5 is found at index 4.
        const PanelPlacement &placement = all.panels[type.number - 1];
        QCOMPARE(panel(window, type.number)->isVisible(), placement.visible);
        if (placement.visible)
            QCOMPARE(std::optional(panel(window, type.number)->pos()), placement.topLeft);
    }
    // The fixture starts without a settings file, so showing the window is what stored 999, the
    // number for all styles.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=999\r\n"));
    QVERIFY(fixture.reportedErrors().isEmpty());
}

void ApplyStyleTest::styleCommand_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("client");
    QTest::newRow("style 1") << 1 << QSize(237, 168);
    QTest::newRow("style 2") << 2 << QSize(237, 120);
    QTest::newRow("style 3") << 3 << QSize(168, 128);
    QTest::newRow("style 4") << 4 << QSize(520, 424);
    QTest::newRow("style 5 after all: moves to the corner") << 5 << QSize(160, 112);
}

void ApplyStyleTest::styleCommand()
{
    QFETCH(int, style);
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString handler = QStringLiteral("mnuStyle%1Click").arg(style);
    // invokeMethod returns false when no slot has that name, so a renamed handler fails here.
    // Within one thread the call is direct, which is why the style can be checked on the next
    // line.
    QVERIFY(QMetaObject::invokeMethod(&window, handler.toLatin1().constData()));
    // The command returns at once, stored; the window moves while the event loop runs.
    QCOMPARE(window.currentStyle(), style);
    // The whole file is compared: the new number must replace the 999 from the first show, not
    // stand beside it.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=") + QByteArray::number(style) + "\r\n");
    QVERIFY(window.isChangingStyle());
    QVERIFY(styleChangeEnds(window));
    QFETCH(QSize, client);
    QCOMPARE(window.clientSize(), client);
    QTRY_COMPARE(centralSize(window), window.clientSize());
    for (const PanelType &type : PanelTypes)
        QCOMPARE(panel(window, type.number)->isVisible(), type.number == style);
    QCOMPARE(panel(window, style)->pos(), QPoint(0, 0));

    // Going back to all styles must undo the move to the corner checked just above, not only bring
    // the other panels back.
    window.mnuViewAllClick();
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.clientSize(), styleClientSize(StyleAll));
    // Back to its place among all the others.
    QCOMPARE(std::optional(panel(window, style)->pos()), styleLayout(StyleAll).panels[style - 1].topLeft);
}

void ApplyStyleTest::codeWithoutPanelKeepsShrunkenSize()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Style 6 has no panel to grow to, so the window stays at the size shrinking left it, at most
    // 10 by 10, though the number is still stored.
    window.mnuStyle6Click();
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.currentStyle(), 6);
    QVERIFY(window.clientSize().width() <= 10);
    QVERIFY(window.clientSize().height() <= 10);
    for (const PanelType &type : PanelTypes)
        QVERIFY(panel(window, type.number)->isVisible()); // untouched
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=6\r\n"));
}

void ApplyStyleTest::laterShowOrPaintChangesNothing()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A size that belongs to no style: if a second show or a paint laid the window out again, 300
    // by 200 would be lost.
    window.resize(300, 200);
    QTRY_COMPARE(window.size(), QSize(300, 200));
    window.hide();
    window.show();
    window.repaint();
    // Runs whatever the show and the repaint queued, so that a delayed resize is seen by the
    // comparison below.
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), QSize(300, 200));
}

void ApplyStyleTest::commandDuringAnimationSizesForFinalStyle_data()
{
    QTest::addColumn<bool>("whileGrowing");
    QTest::newRow("while shrinking") << false;
    QTest::newRow("while growing") << true;
}

void ApplyStyleTest::commandDuringAnimationSizesForFinalStyle()
{
    QFETCH(bool, whileGrowing);
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Chooses style 2 from the event loop while the window moves to style 4, once the movement
    // has reached the wanted phase, as a click in the menu would.
    bool shrunk = false;
    bool chosen = false;
    // Polls once per turn of the event loop by queueing itself again, which is why it is a named
    // std::function captured by reference. Widths above 100 occur while shrinking and while
    // growing, so shrunk remembers that the width has been down to 10. When growing towards 520,
    // the first poll that sees more than 100 then chooses style 2; the other row chooses at the
    // first poll.
    std::function<void()> chooseWhenDue = [&] {
        shrunk = shrunk || window.clientSize().width() <= 10;
        if (window.isChangingStyle() && (!whileGrowing || (shrunk && window.clientSize().width() > 100))) {
            chosen = true;
            window.mnuStyle2Click();
        } else if (window.isChangingStyle()) {
            QTimer::singleShot(0, &window, chooseWhenDue);
        }
    };
    window.mnuStyle4Click();
    // Queued after the command, since a poll that finds no style change under way does not queue
    // another.
    QTimer::singleShot(0, &window, chooseWhenDue);
    QVERIFY(styleChangeEnds(window));
    QVERIFY(chosen);
    QCOMPARE(window.currentStyle(), 2);
    // Style 2's size, not the 520 by 424 the interrupted movement was heading for.
    QCOMPARE(window.clientSize(), QSize(237, 120));
    QVERIFY(panel(window, 2)->isVisible());
    QVERIFY(!panel(window, 4)->isVisible());
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=2\r\n"));
}

void ApplyStyleTest::clockTicksWhileTheWindowMoves()
{
    // The tick's own timer, not a call from the test, draws a new second during the movement.
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.tickAt(12, 34, 56);
    // Moves the clock on without a tick, so second 57 can be drawn only when the window's own
    // timer fires.
    fixture.clock().set(12, 34, 57);
    bool drawnWhileMoving = false;
    // Gives up once the movement is over, so the drawn second is read only while the style is
    // changing. With 56 still drawn it looks again on the next turn.
    std::function<void()> watch = [&] {
        if (!window.isChangingStyle())
            return;
        drawnWhileMoving = window.lastDrawnTime().second == 57;
        if (!drawnWhileMoving)
            QTimer::singleShot(0, &window, watch);
    };
    // Style 4 again and again, until the tick's timer comes round during a movement.
    QElapsedTimer elapsed;
    elapsed.start();
    // One movement can end before the timer fires, hence the repeats; the ten seconds turn a timer
    // that never fires into a failure instead of an endless loop.
    while (!drawnWhileMoving && elapsed.elapsed() < 10000) {
        window.mnuStyle4Click();
        QTimer::singleShot(0, &window, watch);
        QVERIFY(styleChangeEnds(window));
    }
    QVERIFY(drawnWhileMoving);
}

void ApplyStyleTest::handResizedWindowShrinksFromThere()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(900, 700);
    QTRY_COMPARE(window.size(), QSize(900, 700));
    // Taken before the command, while the client size is still the one set by hand.
    const QSize firstStep = shrinkSteps(window.clientSize());

    QList<QSize> sizes;
    // Installed once the resize by hand has settled, so the first size recorded is the movement's
    // first step. A widget already has its new size when its resize event arrives.
    EventRecorder resizes(&window, QEvent::Resize, [&] { sizes << window.size(); });
    window.mnuStyle1Click();
    QVERIFY(styleChangeEnds(window));
    QVERIFY(!sizes.isEmpty());
    // The first step must start from 900 by 700; jumping to the old style's size first would
    // record something else.
    QCOMPARE(sizes.constFirst(), QSize(900, 700) - firstStep);
    QCOMPARE(window.clientSize(), QSize(237, 168));
}

void ApplyStyleTest::settingsFailureIsReportedOnceAndStyleStillShown()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A regular file where the settings folder should be.
    const QString folder = QFileInfo(settingsPath()).absolutePath();
    // The folder has to go before a file can take its name; with that file there, the settings
    // file cannot be created beneath it. This waits until after the first show, which stores a
    // style itself and would otherwise meet the fault first.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    window.mnuStyle3Click();
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(fixture.reportedErrors().size(), 1);
    const QString message = fixture.reportedErrors().constFirst();
    // The message gives the path with the platform's separators, so the folder is converted before
    // searching for it.
    QVERIFY2(message.contains(QDir::toNativeSeparators(folder)), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("will not be remembered")), qPrintable(message));
    QCOMPARE(window.currentStyle(), 3);
    QCOMPARE(window.clientSize(), panel(window, 3)->size()); // laid out all the same
    QVERIFY(panel(window, 3)->isVisible());
    QVERIFY(!panel(window, 1)->isVisible());

    window.mnuStyle1Click();
    QVERIFY(styleChangeEnds(window));
    // Closing comes before the count, so a second report made on the way out would be noticed as
    // well.
    window.close();
    QCOMPARE(fixture.reportedErrors().size(), 1); // the same fault is not reported again
    QCOMPARE(window.clientSize(), panel(window, 1)->size());
}

QTEST_MAIN(ApplyStyleTest)
#include "applystyle_test.moc"
