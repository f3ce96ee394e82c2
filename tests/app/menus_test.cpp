// The menus without a mouse and without sight: every item in the accessibility tree with its
// caption and state, F10 and the arrow keys, and the client area's context menu, reached even
// from the 10 x 10 window of the hidden code 6.

#include "app/digitaleuhrform.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray Code6 = QByteArrayLiteral("[Common]\r\nStyle=6\r\n");

// "caption|state" of every item below the interface, depth first; state "enabled" or "disabled",
// with ",hidden" for an item that never shows. The walk stops at the first failure.
void collectItems(QAccessibleInterface *iface, QStringList &items)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QVERIFY(child);
        QCOMPARE(iface->indexOfChild(child), i);
        if (child->role() == QAccessible::MenuItem) {
            const auto *action = qobject_cast<QAction *>(child->object());
            QVERIFY(action);
            items << QStringLiteral("%1|%2%3").arg(
                child->text(QAccessible::Name),
                child->state().disabled ? QStringLiteral("disabled") : QStringLiteral("enabled"),
                action->isVisible() ? QString() : QStringLiteral(",hidden"));
        }
        collectItems(child, items);
        if (QTest::currentTestFailed())
            return;
    }
}

// Shows the window of code 6 and makes it the active one, as a user finds it: 10 x 10 with the
// menu bar, so no room is left for a client area.
bool showCode6Window(TfrmDigitaleUhrForm &window)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    return window.size() == QSize(10, 10);
}

QMenu *openPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// A style command's item as a list of items shows it: "(hidden)" after one that never shows.
QString styleItem(const StyleCommand &command)
{
    return command.translatedMenuText() + (command.inMenus ? QString() : QStringLiteral(" (hidden)"));
}

// The context menu as its tables give it, by caption; "-" for a separator.
QStringList contextMenuCaptions()
{
    QStringList captions;
    for (const StyleCommand &command : StyleCommands) {
        if (command.standsApart)
            captions << QStringLiteral("-");
        captions << styleItem(command);
    }
    for (const DeskCommand &row : TfrmDigitaleUhrForm::DeskCommandRows) {
        std::visit(
            [&](const auto &command) {
                if constexpr (requires { command.text; })
                    captions << QCoreApplication::translate("TfrmDigitaleUhrForm", command.text);
                else
                    captions << QStringLiteral("-");
            },
            row);
    }
    return captions;
}

} // namespace

class MenusTest : public QObject
{
    Q_OBJECT

private slots:
    void everyItemInTheAccessibilityTree();
    void hiddenItemKeepsItsEnabledState();
    void f10ArrowsAndReturnChooseAStyle_data();
    void f10ArrowsAndReturnChooseAStyle();
    void contextMenuChoosesAStyle_data();
    void contextMenuChoosesAStyle();
    void contextMenuOffersAbout();
    void arrowKeysStopWhereTheTableSays_data();
    void arrowKeysStopWhereTheTableSays();
};

void MenusTest::everyItemInTheAccessibilityTree()
{
    ClockWindowFixture fixture;
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(fixture.window().menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QVERIFY(bar->parent() && bar->parent()->indexOfChild(bar) >= 0);
    QStringList items;
    collectItems(bar, items);
    if (QTest::currentTestFailed())
        return;
    QStringList expected{"Style|enabled"};
    for (const StyleCommand &command : StyleCommands)
        expected << command.translatedMenuText() + (command.inMenus ? "|enabled" : "|enabled,hidden");
    expected << "About|enabled";
    QCOMPARE(items, expected);
}

void MenusTest::hiddenItemKeepsItsEnabledState()
{
    ClockWindowFixture fixture;
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    REQUIRE_CHILD(mnuFile, QMenu, &window, QStringLiteral("mnuFile"));
    mnuFile->popup(window.mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(mnuFile->isVisible());
    REQUIRE_CHILD(mnuStyle5, QAction, &window, QStringLiteral("mnuStyle5"));
    REQUIRE_CHILD(mnuStyle6, QAction, &window, QStringLiteral("mnuStyle6"));
    const QAccessible::State shown = QAccessible::queryAccessibleInterface(mnuStyle5)->state();
    const QAccessible::State hidden = QAccessible::queryAccessibleInterface(mnuStyle6)->state();
    QVERIFY(!shown.disabled && !shown.invisible);
    // Enabled as its command is, never visible, and nothing to press.
    QVERIFY(!hidden.disabled && hidden.invisible);
    auto *actions = QAccessible::queryAccessibleInterface(mnuStyle6)->actionInterface();
    QVERIFY(actions && actions->actionNames().isEmpty());
    mnuFile->hide();
}

void MenusTest::f10ArrowsAndReturnChooseAStyle_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<qint32>("style");
    // The arrow keys pass over the hidden items and the lines.
    QList<qint32> shown;
    for (const StyleCommand &command : StyleCommands) {
        if (command.inMenus)
            shown << command.code;
    }
    QTest::newRow("F10, Return: the first item") << 0 << shown.constFirst();
    QTest::newRow("F10, Down twice, Return: the third") << 2 << shown[2];
    QTest::newRow("F10, Down to the last, Return") << int(shown.size() - 1) << shown.constLast();
    QTest::newRow("F10, Up once wraps to the last") << -1 << shown.constLast();
}

void MenusTest::f10ArrowsAndReturnChooseAStyle()
{
    QFETCH(int, downs);
    QFETCH(qint32, style);
    ClockWindowFixture fixture(Code6);
    auto &window = fixture.window();
    QVERIFY(showCode6Window(window));
    QTest::keyClick(&window, Qt::Key_F10);
    QTRY_VERIFY(openPopup());
    QCOMPARE(openPopup()->objectName(), QStringLiteral("mnuFile"));
    for (int i = 0; i < std::abs(downs); ++i)
        QTest::keyClick(openPopup(), downs > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(openPopup(), Qt::Key_Return);
    QTRY_COMPARE(window.currentStyle(), style);
    QVERIFY(!openPopup());
}

void MenusTest::contextMenuChoosesAStyle_data()
{
    QTest::addColumn<bool>("fromKeyboard");
    QTest::addColumn<QString>("item");
    QTest::addColumn<qint32>("style");
    QTest::newRow("right click, Style #2") << false << "mnuContextStyle2" << qint32(2);
    QTest::newRow("right click, View all styles") << false << "mnuContextViewAll" << qint32(999);
    QTest::newRow("Menu key, Style #4") << true << "mnuContextStyle4" << qint32(4);
}

void MenusTest::contextMenuChoosesAStyle()
{
    QFETCH(bool, fromKeyboard);
    QFETCH(QString, item);
    QFETCH(qint32, style);
    ClockWindowFixture fixture(Code6);
    auto &window = fixture.window();
    QVERIFY(showCode6Window(window));
    if (fromKeyboard) {
        // What the platform sends for the Menu key: a keyboard context-menu event to the focus
        // widget (a panel clipped away by code 6, or the window), standing where the pointer is.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        const QPoint pointer(700, 500);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, target->mapFromGlobal(pointer), pointer);
        QApplication::sendEvent(target, &menuKey);
    } else {
        // Through the window, as the platform delivers a click; the menu bar fills it whole.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
    }
    QTRY_VERIFY(openPopup());
    QMenu *menu = openPopup();
    QCOMPARE(menu->objectName(), QStringLiteral("mnuContext"));
    // It opens on the tiny window, wherever the pointer is.
    const QRect onScreen(window.mapToGlobal(QPoint(0, 0)), window.size());
    QVERIFY2(onScreen.contains(menu->pos()),
             qPrintable(QStringLiteral("menu at %1,%2").arg(menu->x()).arg(menu->y())));
    REQUIRE_CHILD(action, QAction, &window, item);
    QVERIFY(menu->actions().contains(action));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_COMPARE(window.currentStyle(), style);
}

void MenusTest::arrowKeysStopWhereTheTableSays_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("notificationArea");
    QTest::addColumn<QStringList>("unavailable");
    // The offscreen platform has no workspaces to choose.
    QTest::newRow("the icon shown") << QByteArray("[Common]\r\nTrayIcon=1\r\n") << true
                                    << QStringList{"mnuContextAllWorkspaces"};
    QTest::newRow("no icon: clicks never pass through")
        << QByteArray() << true << QStringList{"mnuContextAllWorkspaces", "mnuContextClickThrough"};
    QTest::newRow("no notification area")
        << QByteArray("[Common]\r\nTrayIcon=1\r\n") << false
        << QStringList{"mnuContextAllWorkspaces", "mnuContextTrayIcon", "mnuContextClickThrough"};
}

void MenusTest::arrowKeysStopWhereTheTableSays()
{
    // The end-to-end tests reach an item by the Up presses that its place in
    // contextMenuKeyboardStops gives; this holds that list to the menu the window builds.
    QFETCH(QByteArray, settings);
    QFETCH(bool, notificationArea);
    QFETCH(QStringList, unavailable);
    ClockWindowFixture fixture(settings, notificationArea);
    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    REQUIRE_CHILD(menu, QMenu, &window, QStringLiteral("mnuContext"));
    menu->popup(window.mapToGlobal(QPoint(20, 20)));
    QTRY_VERIFY(openPopup() == menu);
    const QStringList stops = contextMenuKeyboardStops(unavailable);
    QVERIFY(stops.contains(QStringLiteral("mnuContextStayOnTop")));
    // The first Up wraps round to the last item.
    for (qsizetype presses = 1; presses <= stops.size(); ++presses) {
        QTest::keyClick(menu, Qt::Key_Up);
        QVERIFY(menu->activeAction());
        QCOMPARE(menu->activeAction()->objectName(), stops[stops.size() - presses]);
    }
    menu->close();
}

void MenusTest::contextMenuOffersAbout()
{
    ClockWindowFixture fixture;
    // The same style commands as the Style menu, then the window's own commands and About.
    REQUIRE_CHILD(menu, QMenu, &fixture.window(), QStringLiteral("mnuContext"));
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text()) +
                        (action->isVisible() ? QString() : QStringLiteral(" (hidden)"));
    QCOMPARE(captions, contextMenuCaptions());
    QCOMPARE(captions.constLast(), QStringLiteral("About"));

    auto &window = fixture.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const ModalAnswerer answer;
    menu->actions().constLast()->trigger();
    QCOMPARE(answer.seen().title, QStringLiteral("About Zentiq"));
}

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
