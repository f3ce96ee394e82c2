// The clock at its sizes: every control of every panel scaled by the one rule, the window's client
// and a few named controls at each style and size, the stored size as read, shown and changed from
// the keyboard, the wheel and the menu, and sizes that do not fit the screen.

#include "app/digitaleuhrform.h"
#include "styles/notations.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <optional>

namespace {

// Room for every style at every size.
const QRect LargeScreen(0, 0, 4000, 3000);

QByteArray settings(qint32 style, const QByteArray &sizeLine)
{
    return "[Common]\r\nStyle=" + QByteArray::number(style) + "\r\n" + sizeLine;
}

// The value of the Size line in the settings file; none where there is no such line.
std::optional<int> storedSize()
{
    for (const QByteArray &line : settingsText().split('\n')) {
        if (line.startsWith("Size="))
            return line.mid(5).trimmed().toInt();
    }
    return std::nullopt;
}

QAction *sizeItem(const QWidget &window, int percent)
{
    return window.findChild<QAction *>(QStringLiteral("mnuSize%1").arg(percent));
}

// Shows the window on the screen areas and waits until it stands at its style and size.
bool showClock(ClockWindowFixture &fixture, const QRect &screen)
{
    fixture.setScreenAreas({screen});
    fixture.window().move(screen.topLeft());
    fixture.window().show();
    return QTest::qWaitForWindowActive(&fixture.window()) && styleChangeEnds(fixture.window());
}

// A turn of the wheel over the window's middle. The window system hands it to the control under
// the pointer, and Qt on to the window where the control takes no wheel (end to end); Qt hands one
// sent by a program to the receiver alone.
void turnWheel(QWidget &window, int angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = QRectF(window.rect()).center();
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window, &wheel);
}

} // namespace

class WindowSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlScalesByTheOneRule_data();
    void everyControlScalesByTheOneRule();
    void clientAndControlsAtEachSize_data();
    void clientAndControlsAtEachSize();
    void storedSizeThenKeyboard_data();
    void storedSizeThenKeyboard();
    void wheelWithCtrlStepsAndStopsAtTheLargestThatFits();
    void menuOffersTheSizesThatFit();
    void styleTooLargeForTheChosenSizeKeepsTheChoice();
};

void WindowSizeTest::everyControlScalesByTheOneRule_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : SizeSteps)
        QTest::addRow("%d %%", percent) << percent;
}

void WindowSizeTest::everyControlScalesByTheOneRule()
{
    QFETCH(int, percent);
    QWidget window;
    for (const PanelType &type : PanelTypes) {
        StylePanel *panel = type.create(&window);
        // The widest digits the captions show.
        panel->drawTime(20, 58, 58);
        struct Designed
        {
            QWidget *control;
            QRect geometry;
            int fontPixels;
        };
        QList<Designed> design;
        for (QWidget *control : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            design.append({control, control->geometry(),
                           control->testAttribute(Qt::WA_SetFont) ? control->font().pixelSize() : -1});
        const int lineWidth = panel->lineWidth();

        panel->setSizePercent(percent);
        QCOMPARE(panel->size(), panelSizes(percent)[size_t(type.number - 1)]);
        QCOMPARE(panel->lineWidth(), scaledPixels(lineWidth, percent));
        for (const Designed &control : design) {
            const QString name = panel->objectName() + QLatin1Char('.') + control.control->objectName();
            QVERIFY2(control.control->geometry() == scaledRect(control.geometry, percent), qPrintable(name));
            if (control.fontPixels > 0)
                QVERIFY2(control.control->font().pixelSize() == scaledPixels(control.fontPixels, percent),
                         qPrintable(name));
            // A caption shows its text whole at every size.
            if (const auto *caption = qobject_cast<QLabel *>(control.control);
                caption && caption->isVisible()) {
                QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
                         qPrintable(name));
            }
        }

        panel->setSizePercent(DesignSize);
        QCOMPARE(panel->size(), type.size);
        QCOMPARE(panel->lineWidth(), lineWidth);
        for (const Designed &control : design) {
            QCOMPARE(control.control->geometry(), control.geometry);
            if (control.fontPixels > 0)
                QCOMPARE(control.control->font().pixelSize(), control.fontPixels);
        }
    }
}

void WindowSizeTest::clientAndControlsAtEachSize_data()
{
    QTest::addColumn<qint32>("style");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("control");
    // On its panel; a width of 0 leaves the width, which a caption takes from its font, unchecked.
    QTest::addColumn<QRect>("geometry");

    const auto row = [](qint32 style, int percent, QSize client, const char *control, QRect geometry) {
        QTest::addRow("style %d at %d %%: %s", style, percent, control)
            << style << percent << client << QString::fromLatin1(control) << geometry;
    };
    // The design's own sizes at 100 %.
    row(1, 100, {237, 168}, "rbtSecond28", {160, 16, 20, 20});
    row(1, 100, {237, 168}, "lblHour1", {24, 128, 0, 30});
    // Edges scaled, half a pixel up: 177.75 to 178, 126; the caption from 96 to 118.5, 119.
    row(1, 75, {178, 126}, "rbtSecond28", {120, 12, 15, 15});
    row(1, 75, {178, 126}, "lblHour1", {18, 96, 0, 23});
    row(1, 200, {474, 336}, "rbtSecond28", {320, 32, 40, 40});
    row(2, 400, {948, 480}, "sbtHour16", {152, 64, 88, 88});
    row(3, 125, {210, 160}, "edtSys3Hours", {10, 13, 120, 42});
    row(4, 300, {1560, 1272}, "sbtSys4Hour8", {72, 72, 96, 135});
    row(4, 300, {1560, 1272}, "sbtSys4Second011", {1188, 255, 66, 66});
    // Tiles of 22 pixels at 75 %: rows 17 and 16 high by turns, still edge to edge.
    row(5, 75, {120, 84}, "spbSys5Minute32", {15, 33, 15, 17});
    row(5, 75, {120, 84}, "spbSys5Second32", {15, 50, 15, 16});
    // 356 + 356 + 252 wide above, 780 + 240 below; 252 + 636 high.
    row(StyleAll, 150, {1020, 888}, "sbtSys4PM", {156, 156, 123, 68});
    row(StyleAll, 150, {1020, 888}, "pnlSystem5Client", {780, 252, 240, 168});
}

void WindowSizeTest::clientAndControlsAtEachSize()
{
    QFETCH(qint32, style);
    QFETCH(int, percent);
    QFETCH(QSize, client);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);

    ClockWindowFixture fixture(settings(style, "Size=" + QByteArray::number(percent) + "\r\n"));
    QVERIFY(showClock(fixture, LargeScreen));
    QCOMPARE(fixture.window().shownSize(), percent);
    QCOMPARE(fixture.window().clientSize(), client);
    QCOMPARE(styleClientSize(style, percent), client);
    REQUIRE_CHILD(shown, QWidget, &fixture.window(), control);
    QVERIFY(shown->isVisibleTo(&fixture.window()));
    const QRect actual = shown->geometry();
    if (geometry.width() == 0)
        QCOMPARE(QRect(actual.x(), actual.y(), 0, actual.height()), geometry);
    else
        QCOMPARE(actual, geometry);
}

void WindowSizeTest::storedSizeThenKeyboard_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("written");

    const QKeyCombination larger(Qt::ControlModifier, Qt::Key_Plus);
    const QKeyCombination equals(Qt::ControlModifier, Qt::Key_Equal);
    const QKeyCombination smaller(Qt::ControlModifier, Qt::Key_Minus);
    const QKeyCombination design(Qt::ControlModifier, Qt::Key_0);
    QTest::newRow("missing: 100, then larger") << settings(1, {}) << 100 << larger << 125;
    for (const int percent : SizeSteps) {
        const QByteArray file = settings(1, "Size=" + QByteArray::number(percent) + "\r\n");
        QTest::addRow("%d, then smaller", percent) << file << percent << smaller << smallerSize(percent);
        QTest::addRow("%d, then larger", percent) << file << percent << larger << largerSize(percent);
    }
    QTest::newRow("90 reads as the nearest, 100; then Ctrl and =")
        << settings(1, "Size=90\r\n") << 100 << equals << 125;
    QTest::newRow("0 reads as 75; then back to 100") << settings(1, "Size=0\r\n") << 75 << design << 100;
    QTest::newRow("-5 reads as 75; then larger") << settings(1, "Size=-5\r\n") << 75 << larger << 100;
    QTest::newRow("100000 reads as 400; then smaller")
        << settings(1, "Size=100000\r\n") << 400 << smaller << 300;
    QTest::newRow("abc reads as 100; then smaller") << settings(1, "Size=abc\r\n") << 100 << smaller << 75;
    QTest::newRow("300, then back to 100") << settings(1, "Size=300\r\n") << 300 << design << 100;
}

void WindowSizeTest::storedSizeThenKeyboard()
{
    QFETCH(QByteArray, file);
    QFETCH(int, shown);
    QFETCH(QKeyCombination, key);
    QFETCH(int, written);

    ClockWindowFixture fixture(file);
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(fixture, LargeScreen));
    QCOMPARE(window.shownSize(), shown);
    QCOMPARE(window.clientSize(), styleClientSize(1, shown));
    QVERIFY(sizeItem(window, shown)->isChecked());
    // Reading leaves the line as it stands.
    QCOMPARE(settingsText(), file);

    QTest::keyClick(&window, key.key(), key.keyboardModifiers());
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.shownSize(), written);
    QCOMPARE(window.clientSize(), styleClientSize(1, written));
    QVERIFY(sizeItem(window, written)->isChecked());
    if (written == shown)
        QCOMPARE(settingsText(), file); // nothing further that way: nothing written
    else
        QCOMPARE(storedSize(), std::optional(written));
}

void WindowSizeTest::wheelWithCtrlStepsAndStopsAtTheLargestThatFits()
{
    // Style 1 fits here at 200 % (474 x 336 and the frame), not at 300 % (711 x 504).
    const QRect screen(0, 0, 640, 480);
    ClockWindowFixture fixture(settings(1, {}));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(fixture, screen));
    // Without Ctrl the wheel changes nothing.
    turnWheel(window, QWheelEvent::DefaultDeltasPerStep, Qt::NoModifier);
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.shownSize(), DesignSize);
    QCOMPARE(storedSize(), std::nullopt);

    // A notch a step, up to the largest size that fits.
    for (int notch = 0; notch < 5; ++notch) {
        turnWheel(window, QWheelEvent::DefaultDeltasPerStep, Qt::ControlModifier);
        QVERIFY(styleChangeEnds(window));
    }
    QCOMPARE(window.shownSize(), 200);
    QCOMPARE(storedSize(), std::optional(200));
    QCOMPARE(window.clientSize(), styleClientSize(1, 200));

    // A fine wheel's half notches add up to a step.
    turnWheel(window, -QWheelEvent::DefaultDeltasPerStep / 2, Qt::ControlModifier);
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.shownSize(), 200);
    turnWheel(window, -QWheelEvent::DefaultDeltasPerStep / 2, Qt::ControlModifier);
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.shownSize(), 150);
    QCOMPARE(storedSize(), std::optional(150));
}

void WindowSizeTest::menuOffersTheSizesThatFit()
{
    const QRect screen(0, 0, 640, 480);
    ClockWindowFixture fixture(settings(1, {}));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(fixture, screen));
    REQUIRE_CHILD(submenu, QMenu, &window, QStringLiteral("mnuSize"));
    emit submenu->aboutToShow();
    for (const int percent : SizeSteps) {
        QAction *item = sizeItem(window, percent);
        const bool fits = percent <= 200;
        QVERIFY2(item->isEnabled() == fits, qPrintable(item->objectName()));
        // An item's own tooltip is its text; a disabled one's says why.
        QVERIFY2((item->toolTip() == item->text()) == fits, qPrintable(item->objectName()));
    }
    QVERIFY(submenu->toolTipsVisible());

    // Style 6 shows no panel: every size fits.
    window.mnuStyle6Click();
    QVERIFY(styleChangeEnds(window));
    emit submenu->aboutToShow();
    for (const int percent : SizeSteps)
        QVERIFY(sizeItem(window, percent)->isEnabled());
    QVERIFY(!submenu->toolTipsVisible());

    window.mnuStyle1Click();
    QVERIFY(styleChangeEnds(window));
    sizeItem(window, 150)->trigger();
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.shownSize(), 150);
    QCOMPARE(storedSize(), std::optional(150));
}

void WindowSizeTest::styleTooLargeForTheChosenSizeKeepsTheChoice()
{
    // "View all styles" fits at 150 % here (1020 x 888 and the frame), style 1 at 300 %.
    const QRect screen(0, 0, 1920, 1080);
    ClockWindowFixture fixture(settings(1, "Size=300\r\n"));
    TfrmDigitaleUhrForm &window = fixture.window();
    QVERIFY(showClock(fixture, screen));
    QCOMPARE(window.shownSize(), 300);

    window.mnuViewAllClick();
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.shownSize(), 150);
    QCOMPARE(window.clientSize(), styleClientSize(StyleAll, 150));
    QVERIFY(screen.contains(window.frameGeometry()));
    QCOMPARE(storedSize(), std::optional(300));
    QVERIFY(sizeItem(window, 300)->isChecked());

    // A smaller style comes back at the size chosen.
    window.mnuStyle1Click();
    QVERIFY(styleChangeEnds(window));
    QCOMPARE(window.shownSize(), 300);
    QCOMPARE(window.clientSize(), styleClientSize(1, 300));
}

QTEST_MAIN(WindowSizeTest)
#include "windowsize_test.moc"
