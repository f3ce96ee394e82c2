// "Stay on top" in the context menu: the stored choice, the window flag, and the window kept as
// it is when the flag makes its native window anew.
#include "app/digitaleuhrform.h"
#include "app/settings/settingsfile.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QTest>

// Runs the clock window against small settings texts and checks three things together: the menu
// command's check mark, the window's stay-on-top flag and the settings file. The stored choice is
// read when the window is made, so the text has to be in place before that. Triggering the command
// must change mark, flag and file at once, while size, position and style stay as they were. Where
// the window system reports that it decides, the command is disabled and the file left alone.
class StayOnTopTest : public QObject
{
    Q_OBJECT

private slots:
    void readsStoredChoice_data();
    void readsStoredChoice();
    void commandKeepsWindowAndStoresChoice();
    void unavailableWhereWindowSystemDecides();
};

void StayOnTopTest::readsStoredChoice_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("onTop");
    QTest::newRow("no key") << QByteArray("[Common]\r\nStyle=2\r\n") << false;
    QTest::newRow("0") << QByteArray("[Common]\r\nStayOnTop=0\r\n") << false;
    QTest::newRow("1") << QByteArray("[Common]\r\nStayOnTop=1\r\n") << true;
    // Any other text than a number must not switch the flag on, so "yes" ends in the same state as
    // a file without the key.
    QTest::newRow("junk reads as missing") << QByteArray("[Common]\r\nStayOnTop=yes\r\n") << false;
    QTest::newRow("other section") << QByteArray("[Window]\r\nStayOnTop=1\r\n") << false;
}

void StayOnTopTest::readsStoredChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, onTop);
    ClockWindowFixture fixture(file);
    REQUIRE_CHILD(command, QAction, &fixture.window(), QStringLiteral("mnuContextStayOnTop"));
    QCOMPARE(command->text(), QStringLiteral("Stay on top"));
    QVERIFY(command->isCheckable());
    QVERIFY(command->isEnabled());
    QCOMPARE(command->isChecked(), onTop);
    QCOMPARE(fixture.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
}

void StayOnTopTest::commandKeepsWindowAndStoresChoice()
{
    ClockWindowFixture fixture("[Common]\r\nStyle=2\r\n");
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A size of the user's own: laying the style out again would undo it.
    window.resize(300, 260);
    // Polled, because the window system may apply a resize late. The position is read after that,
    // so that it belongs to the settled window.
    QTRY_COMPARE(window.size(), QSize(300, 260));
    const QPoint place = window.pos();
    REQUIRE_CHILD(command, QAction, &window, QStringLiteral("mnuContextStayOnTop"));

    command->trigger();
    QVERIFY(command->isChecked());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing window flags hides a visible Qt window and may give it a new native one, so size
    // and position mean something again once it is back on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(300, 260));
    QTRY_COMPARE(window.pos(), place);
    QCOMPARE(window.currentStyle(), 2);
    // The whole text is compared: a lost line ending, a moved key or a place written along with
    // the choice would fail here.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=2\r\nStayOnTop=1\r\n"));

    command->trigger();
    QVERIFY(!command->isChecked());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(300, 260));
    QTRY_COMPARE(window.pos(), place);
    // Switching off writes 0 over the old value and keeps the key.
    QCOMPARE(settingsText(), QByteArray("[Common]\r\nStyle=2\r\nStayOnTop=0\r\n"));
    QVERIFY(fixture.reportedErrors().isEmpty());
}

void StayOnTopTest::unavailableWhereWindowSystemDecides()
{
    TemporaryConfigHome config;
    const QByteArray stored = "[Common]\r\nStayOnTop=1\r\n";
    QVERIFY(writeSettingsText(stored));
    // The services go into the constructor, so this test builds its own window instead of taking
    // the fixture's.
    FormServices services;
    services.windowCanStayOnTop = [] { return false; };
    TfrmDigitaleUhrForm window(services);
    REQUIRE_CHILD(command, QAction, &window, QStringLiteral("mnuContextStayOnTop"));
    QVERIFY(!command->isEnabled());
    // QAction falls back to its text when no tool tip is set, so a differing one proves that an
    // explanation was given.
    QVERIFY(!command->toolTip().isEmpty() && command->toolTip() != command->text());
    QVERIFY(command->isChecked()); // the stored choice, kept for a desktop that can
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(settingsText(), stored);
}

QTEST_MAIN(StayOnTopTest)
#include "stayontop_test.moc"
