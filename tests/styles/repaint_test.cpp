// What a tick leaves on the screen: a control whose picture or text a new second changes is
// repainted, although the panels' controls skip the repaint when they are given what they
// already show; and nothing else is repainted.

#include "app/digitaleuhrform.h"
#include "tests/styles/paneltesting.h"

#include <QAction>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTime>

#include <algorithm>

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

// Shows the clock window in the style that a menu command of the window chooses.
// Shows the window and chooses the style by its menu item ("mnuStyle1").
bool showInStyle(TfrmDigitaleUhrForm &window, const QString &item)
{
    window.show();
    auto *command = window.findChild<QAction *>(item);
    if (!command || !QTest::qWaitForWindowExposed(&window))
        return false;
    command->trigger();
    return styleChangeEnds(window);
}

// Counts the paint events each widget of one window receives while it is installed.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    const QHash<QWidget *, int> &painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == m_window)
                ++m_painted[widget];
        }
        return false;
    }

private:
    QWidget *m_window;
    QHash<QWidget *, int> m_painted;
};

// The visible controls of a window that have no visible controls of their own, each as it
// renders now.
QHash<QWidget *, QImage> renderedLeaves(QWidget *window)
{
    QHash<QWidget *, QImage> leaves;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const auto children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::none_of(children.begin(), children.end(), [](QWidget *child) { return child->isVisible(); }))
            leaves.insert(widget, rendered(widget));
    }
    return leaves;
}

} // namespace

class RepaintTest : public QObject
{
    Q_OBJECT

private slots:
    void changedControlIsRepainted_data();
    void changedControlIsRepainted();
    void onlyChangedControlsAreRepainted_data();
    void onlyChangedControlsAreRepainted();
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
    row("style 1 lamp, second ones weight 1, 01 to 02", "mnuStyle1", "rbtSecond21", one, two, "imgLEDOn",
        "imgLEDOff");
    row("style 1 digit caption", "mnuStyle1", "lblSecond2", one, two);
    row("style 2 lamp, second weight 1, 01 to 02", "mnuStyle2", "sbtSecond1", one, two, "imgOn", "imgOff");
    row("style 2 caption", "mnuStyle2", "lblSys2Seconds", one, two);
    row("style 3 binary field", "mnuStyle3", "edtSys3Seconds", one, two);
    row("style 3 caption", "mnuStyle3", "lblSys3Seconds", one, two);
    row("style 4 ring lamp 1, full ring at 12 to one lamp at 13", "mnuStyle4", "sbtSys4Second01",
        QTime(12, 34, 12), QTime(12, 34, 13), "imgSys4FlatSmallLEDOn", "imgSys4FlatSmallLEDOff");
    row("style 4 AM mark, 11:59:59 to 12:00:00", "mnuStyle4", "sbtSys4AM", QTime(11, 59, 59), QTime(12, 0, 0),
        "imgSys4AMActive", "imgSys4AMInActive");
    row("style 5 symbol, second weight 1, 01 to 02", "mnuStyle5", "spbSys5Second1", one, two,
        "imgStGaSecondOn", "imgStGaSecondOff");
    row("view all, style 5 symbol", "mnuViewAll", "spbSys5Second1", one, two, "imgStGaSecondOn",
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
    QVERIFY(showInStyle(window, command));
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

void RepaintTest::onlyChangedControlsAreRepainted_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    const QTime nextSecond(12, 34, 2);
    const QTime newDay(0, 0, 0);
    // Every command that shows a panel, by its menu item.
    for (const StyleCommand &command : StyleCommands) {
        if (!command.panels())
            continue;
        const QString item = QStringLiteral("mnu") + QLatin1String(command.name);
        QTest::addRow("%s, next second", command.name) << item << QTime(12, 34, 1) << nextSecond;
        QTest::addRow("%s, new day", command.name) << item << QTime(23, 59, 59) << newDay;
    }
}

// A tick sets every control of its panels; a control that shows the same as before must not
// repaint, nor may a panel or the window beneath the controls.
void RepaintTest::onlyChangedControlsAreRepainted()
{
    QFETCH(QString, command);
    QFETCH(QTime, from);
    QFETCH(QTime, to);

    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showInStyle(window, command));
    fixture.tickAt(from.hour(), from.minute(), from.second());
    QCoreApplication::processEvents();
    const QHash<QWidget *, QImage> before = renderedLeaves(&window);

    QHash<QWidget *, int> painted;
    {
        const PaintCounter counter(&window);
        fixture.clock().set(to.hour(), to.minute(), to.second());
        window.timTimerTimer();
        QCoreApplication::processEvents();
        painted = counter.painted();
    }
    const QHash<QWidget *, QImage> after = renderedLeaves(&window);

    QSet<QWidget *> changed;
    for (auto leaf = after.cbegin(); leaf != after.cend(); ++leaf) {
        if (before.value(leaf.key()) != leaf.value())
            changed.insert(leaf.key());
    }
    QVERIFY2(!changed.isEmpty(), "the new time changes no control");
    QStringList needless;
    for (auto widget = painted.cbegin(); widget != painted.cend(); ++widget) {
        if (!changed.contains(widget.key()))
            needless << QStringLiteral("%1 (%2)").arg(widget.key()->objectName(),
                                                      QLatin1String(widget.key()->metaObject()->className()));
    }
    needless.sort();
    QVERIFY2(needless.isEmpty(),
             qPrintable(QStringLiteral("repainted without a change: ") + needless.join(u", ")));
}

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
