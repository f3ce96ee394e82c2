/*
 * Takes the clock's main window from creation to closing: the menus and panels it builds, the
 * settings it reads, the commands it runs and the position it stores. Some tests get the window
 * from ClockWindowFixture; the others prepare a temporary configuration folder, the settings and
 * the services themselves, and only then create the window, because its constructor already reads
 * the settings. Menus and panels are compared with the program's tables, StyleCommands and
 * DesignPanels. Positions are checked in two stages: taken as stored at creation, brought onto the
 * screen when shown.
 */
#include "app/digitaleuhrform.h"
#include "app/settings/settingsfile.h"
#include "tests/support/freestylecode.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void captionAndMenuTree();
    void panelsAtStoredBounds_data();
    void panelsAtStoredBounds();
    void creationReadsSettings_data();
    void creationReadsSettings();
    void menuItemsRunTheirHandlers();
    void aboutOpensModalDialog();
    void closeStoresPosition();
    void closeLeavesPositionThatPlatformCannotTell();
    void unreadableSettingsStillLayOutTheWindow();
    void offScreenPositionComesOnScreen_data();
    void offScreenPositionComesOnScreen();
};

void MainWindowTest::captionAndMenuTree()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("The time in binary notation ..."));
    // A normal top-level window, so it keeps its task-bar and Alt-Tab entry.
    QCOMPARE(window.windowType(), Qt::Window);

    REQUIRE_CHILD(mnuFile, QMenu, &window, QStringLiteral("mnuFile"));
    QCOMPARE(mnuFile->title(), QStringLiteral("Style"));
    QStringList items;
    // Turns each action into one text of name, caption and visibility, so a single comparison
    // covers the content and order of the menu and a failure prints readable entries.
    for (const QAction *action : mnuFile->actions())
        items << QStringLiteral("%1|%2|%3")
                     .arg(action->objectName(), action->isSeparator() ? QStringLiteral("-") : action->text(),
                          action->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    QStringList expected;
    for (const StyleCommand &command : StyleCommands) {
        // A command that stands apart has the separator directly before it, so the separator is
        // expected first.
        if (command.standsApart)
            expected << QStringLiteral("MenuItem1|-|shown");
        // Commands kept out of the menus still exist as hidden actions; they are expected in their
        // place, not left out.
        expected << QStringLiteral("mnu%1|%2|%3")
                        .arg(QLatin1String(command.name), command.translatedMenuText(),
                             command.inMenus ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    QCOMPARE(items, expected);
    // Written out in full, because the comparison above would also pass if the table and the menu
    // were wrong in the same way.
    QCOMPARE(items.constFirst(), QStringLiteral("mnuStyle1|Style #1|shown"));
    for (const QAction *action : mnuFile->actions())
        QVERIFY(action->shortcut().isEmpty() && !action->isCheckable());

    REQUIRE_CHILD(mnuAbout, QAction, &window, QStringLiteral("mnuAbout"));
    QCOMPARE(mnuAbout->text(), QStringLiteral("About"));
    QVERIFY(!mnuAbout->menu());
    // "About" stands at the right end of the menu bar.
    QCOMPARE(window.menuBar()->objectName(), QStringLiteral("mnuMain"));
    QVERIFY(window.menuBar()->cornerWidget(Qt::TopRightCorner));
    // The corner widget keeps the command apart from the menu titles, so it is looked for among
    // that widget's actions.
    QVERIFY(window.menuBar()->cornerWidget(Qt::TopRightCorner)->actions().contains(mnuAbout));

    REQUIRE_CHILD(timTimer, QTimer, &window, QStringLiteral("timTimer"));
    // 40 milliseconds make 25 ticks a second, so a new second shows with little delay.
    QCOMPARE(timTimer->interval(), 40);
    QVERIFY(timTimer->isActive());
}

void MainWindowTest::panelsAtStoredBounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QColor>("colour"); // invalid: the default window colour
    QTest::addColumn<bool>("bevel");
    // One row per panel of the table, so a panel added there is tested without a change here.
    for (const PanelDesign &panel : DesignPanels) {
        QTest::newRow(panel.name) << QString::fromLatin1(panel.name) << panel.bounds << panel.colour
                                  << panel.bevel;
    }
}

void MainWindowTest::panelsAtStoredBounds()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    QFETCH(QColor, colour);
    QFETCH(bool, bevel);
    ClockWindowFixture fixture; // created, not yet shown: the stored layout
    REQUIRE_CHILD(panel, QFrame, &fixture.window(), name);
    QCOMPARE(panel->geometry(), bounds);
    // The window is not shown yet, so isVisible() would be false for all panels. isVisibleTo()
    // asks whether the panel would appear once the window does.
    QVERIFY(panel->isVisibleTo(&fixture.window()));
    // The bevel needs both the panel shape and the sunken shadow; either one alone counts as none.
    QCOMPARE(panel->frameShape() == QFrame::Panel && panel->frameShadow() == QFrame::Sunken, bevel);
    if (colour.isValid()) {
        // A child widget paints its palette's window colour only with this flag on, so the colour
        // alone would prove nothing.
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->palette().color(QPalette::Window), colour);
    }
}

void MainWindowTest::creationReadsSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint32>("style");
    QTest::addColumn<QPoint>("position");
    // A null array stands for no file at all, which differs from an empty file.
    QTest::newRow("no file: all styles at 1, 1") << QByteArray() << qint32(999) << QPoint(1, 1);
    // Top is y and Left is x, so 200 and 300 come out as the point 300, 200.
    QTest::newRow("stored style and position")
        << QByteArray("[Common]\r\nStyle=3\r\nTop=200\r\nLeft=300\r\n") << qint32(3) << QPoint(300, 200);
    // Lower-case names and a plain line feed are read as well. The position is missing from the
    // file and so falls back to 1, 1.
    QTest::newRow("unknown code 42 reads as all styles")
        << QByteArray("[common]\nstyle=42\n") << qint32(999) << QPoint(1, 1);
    QTest::newRow("unknown code 0 reads as all styles")
        << QByteArray("[Common]\r\nStyle=0\r\n") << qint32(999) << QPoint(1, 1);
    // Taken from the table, so that the row still uses an unknown code after styles have been
    // added.
    const qint32 firstFree = firstFreeStyleCode(StyleCommands);
    QTest::addRow("the first free code, %d, reads as all styles", firstFree)
        << "[Common]\r\nStyle=" + QByteArray::number(firstFree) + "\r\n"
        << qint32(999) << QPoint(1, 1);
    QTest::newRow("hidden code 6 kept") << QByteArray("[Common]\r\nStyle=6\r\n") << qint32(6) << QPoint(1, 1);
    // Creation takes the position as it stands, however far out. offScreenPositionComesOnScreen
    // covers what happens when the window is shown.
    QTest::newRow("position beyond every screen")
        << QByteArray("[Common]\r\nTop=-5000\r\nLeft=90000\r\n") << qint32(999) << QPoint(90000, -5000);
}

void MainWindowTest::creationReadsSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(qint32, style);
    QFETCH(QPoint, position);
    TemporaryConfigHome config;
    // Must come before the window is created, since the constructor reads the file. isNull(), not
    // isEmpty(), tells the row without a file from the rest.
    if (!file.isNull())
        QVERIFY(writeSettingsText(file));
    FormServices services;
    TfrmDigitaleUhrForm window(services);
    QCOMPARE(window.currentStyle(), style);
    QCOMPARE(window.pos(), position);
    // The window gets its real size only when shown; until then it has this small one, whatever
    // the style.
    QCOMPARE(window.size(), QSize(10, 10));
    QCOMPARE(QFile::exists(settingsPath()), !file.isNull()); // reading creates nothing
}

void MainWindowTest::menuItemsRunTheirHandlers()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One window runs through all three, so each command must replace the style that the one
    // before it set.
    const std::pair<const char *, qint32> items[] = {{"mnuStyle2", 2}, {"mnuStyle6", 6}, {"mnuViewAll", 999}};
    for (const auto &[name, code] : items) {
        REQUIRE_CHILD(action, QAction, &window, QLatin1String(name));
        action->trigger();
        QCOMPARE(window.currentStyle(), code);
    }
}

void MainWindowTest::aboutOpensModalDialog()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Has to exist before the command is triggered: a modal dialog runs its own event loop, and
    // trigger() returns only after the dialog has been answered.
    const ModalAnswerer answer;
    REQUIRE_CHILD(mnuAbout, QAction, &window, QStringLiteral("mnuAbout"));
    mnuAbout->trigger();
    QCOMPARE(answer.seen().title, QStringLiteral("About Zentiq"));
    QCOMPARE(answer.seen().parent, &window);
    QVERIFY(!QApplication::activeModalWidget());
    // The dialog belongs to the window, so one that was only hidden would still be found here, and
    // each use would leave another behind.
    QVERIFY(window.findChildren<QDialog *>().isEmpty()); // destroyed after the command
}

void MainWindowTest::closeStoresPosition()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(40, 25);
    // Retried, because the platform may report the move later; closing earlier could store the old
    // position.
    QTRY_COMPARE(window.pos(), QPoint(40, 25));
    window.close();
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=999\r\nTop=25\r\nLeft=40\r\n"));

    // Left partly off the screen, it is stored where the next start will put it.
    window.show();
    // The same window object is shown again, so closing must hide it and not destroy it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(-40, 25);
    QTRY_COMPARE(window.pos(), QPoint(-40, 25));
    window.close();
    // Only the side that was off the screen is corrected: Left goes from -40 to 0, while Top stays
    // 25.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=999\r\nTop=25\r\nLeft=0\r\n"));
}

// On a platform that cannot tell where a window is, the reported position means nothing, and
// storing it would overwrite a good one. The file must come out of a move and a close unchanged.
void MainWindowTest::closeLeavesPositionThatPlatformCannotTell()
{
    TemporaryConfigHome config;
    QVERIFY(writeSettingsText("[Common]\r\nStyle=2\r\nTop=200\r\nLeft=300\r\n"));
    FormServices services;
    // Set before the window is created, because the services are handed to its constructor.
    services.windowPositionKnown = [] { return false; };
    TfrmDigitaleUhrForm window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Differs from the stored position in both values, so the file would show it if either were
    // written.
    window.move(-3, -30);
    window.close();
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=2\r\nTop=200\r\nLeft=300\r\n"));
}

void MainWindowTest::unreadableSettingsStillLayOutTheWindow()
{
    TemporaryConfigHome config;
    // A folder at that path cannot be opened as a file, so both reading and writing fail, even for
    // a user with full rights.
    QVERIFY(QDir().mkpath(settingsPath())); // a folder where the file should be
    QStringList errors;
    FormServices services;
    // Collects the messages instead of showing them, which would stop the test at a dialog. The
    // list is declared before the window, so it is still there while the window is destroyed.
    services.reportError = [&](QWidget *, const QString &message) { errors << message; };
    TfrmDigitaleUhrForm window(services);
    // Reported once, during creation, and with the path, so the user can find what is in the way.
    // The window then goes on with the defaults: all styles at 1, 1.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.constFirst().contains(settingsPath()), qPrintable(errors.constFirst()));
    QCOMPARE(window.currentStyle(), 999);
    QCOMPARE(window.pos(), QPoint(1, 1));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.clientSize(), allStylesClientSize(window)); // every panel, arranged
    window.close();
    QCOMPARE(errors.size(), 1); // the writes fail the same way, unreported
    // The failed write must not have removed or replaced the folder.
    QVERIFY(QFileInfo(settingsPath()).isDir());
}

void MainWindowTest::offScreenPositionComesOnScreen_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("kept");

    QTest::newRow("far right and below") << QPoint(100000, 100000) << false;
    QTest::newRow("far left and above") << QPoint(-100000, -100000) << false;
    QTest::newRow("title bar above the screen") << QPoint(20, -200) << false;
    QTest::newRow("on screen") << QPoint(40, 30) << true;
    // Part of the title bar could still be gripped at -100, but the rule is stricter: a window
    // that is not wholly on the screen is moved.
    QTest::newRow("partly off the left edge, title bar grippable") << QPoint(-100, 40) << false;
}

void MainWindowTest::offScreenPositionComesOnScreen()
{
    QFETCH(QPoint, stored);
    QFETCH(bool, kept);
    TemporaryConfigHome config;
    QVERIFY(writeSettingsText(QStringLiteral("[Common]\r\nStyle=2\r\nTop=%1\r\nLeft=%2\r\n")
                                  .arg(stored.y())
                                  .arg(stored.x())
                                  .toLatin1()));
    FormServices services;
    TfrmDigitaleUhrForm window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The available area leaves out task bars and docks, so the window must not end up behind
    // those either.
    const QRect screen = window.screen()->availableGeometry();
    if (kept) {
        // Compared by the frame's corner, as the stored position is that of the window with its
        // title bar.
        QCOMPARE(window.frameGeometry().topLeft(), stored);
    } else {
        // Where exactly the window lands is left open; the test demands only that the whole frame
        // is in view.
        QVERIFY2(screen.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("window at %1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
    }
}

// Creates the QApplication that the windows, menus and screens here depend on.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
