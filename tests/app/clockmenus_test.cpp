// The window's command rows, every one of them, taken from the window's own table: a row bound to
// a setting shows the stored value, and every choice from its menu is written, checked and handed
// to its apply function; a row that is not bound reaches its function; an unavailable item says
// why. The rows' functions are replaced by ones that note their calls, so that each row is seen
// to reach its own; what each function does to the window is tested with that behaviour.

#include "app/clockmenus.h"
#include "app/digitaleuhrform.h"
#include "app/settings/settingsfile.h"
#include "app/windowsettings.h"
#include "tests/support/describevalue.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace {

// The calls of the rows' functions, in order.
QStringList &calls()
{
    static QStringList seen;
    return seen;
}
bool &toggleState()
{
    static bool on = false;
    return on;
}

MenuSeparator recording(MenuSeparator row)
{
    return row;
}
FlagCommand recording(FlagCommand row)
{
    row.apply = [](ClockWindow &, bool on) { calls() << describe(on); };
    return row;
}
template <StoredSetting Setting> ChoiceCommand<Setting> recording(ChoiceCommand<Setting> row)
{
    row.apply = [](ClockWindow &, const typename Setting::Value &value) { calls() << describe(value); };
    if (row.other)
        row.other->ask = [](ClockWindow &) { calls() << QStringLiteral("ask"); };
    return row;
}
ToggleCommand recording(ToggleCommand row)
{
    row.isOn = [](ClockWindow &) { return toggleState(); };
    row.set = [](ClockWindow &, bool on) { calls() << QStringLiteral("set ") + describe(on); };
    return row;
}
ActionCommand recording(ActionCommand row)
{
    row.run = [](ClockWindow &) { calls() << QStringLiteral("run"); };
    return row;
}

// The window's rows, each function replaced by one that notes its calls.
QList<DeskCommand> recordingRows()
{
    QList<DeskCommand> rows;
    for (const DeskCommand &row : TfrmDigitaleUhrForm::DeskCommandRows)
        rows << std::visit([](const auto &command) { return DeskCommand(recording(command)); }, row);
    return rows;
}

// Menus built from the rows on a window of their own; the rows act on the clock window given.
struct MenusFromRows
{
    explicit MenusFromRows(TfrmDigitaleUhrForm &target, QList<DeskCommand> tableRows = recordingRows())
        : rows(std::move(tableRows)), menus(window, target, settings, StyleCommands, rows,
                                            ClockMenus::Handlers([](qint32) {}, [] {}, [] {}))
    {
    }

    QList<DeskCommand> rows;
    QMainWindow window;
    WindowSettings settings{[](const QString &message) { QFAIL(qPrintable(message)); }};
    ClockMenus menus;
};

// The settings file that holds the value and nothing else; empty where the value is written by
// taking its key out.
template <StoredSetting Setting>
QByteArray fileHolding(const Setting &setting, const typename Setting::Value &value)
{
    const StoredText text = stored(setting, value);
    if (!text.text)
        return QByteArray();
    return QByteArray("[") + text.section + "]\r\n" + text.key + '=' + *text.text + "\r\n";
}

// A value that none of the choices has: the one "Custom…" and the like stand for.
QColor valueBesides(std::span<const MenuChoice<QColor>> choices)
{
    QColor besides(0x123456);
    for (const MenuChoice<QColor> &choice : choices)
        Q_ASSERT(choice.value != besides);
    return besides;
}
qint32 valueBesides(std::span<const MenuChoice<qint32>> choices)
{
    qint32 besides = 0;
    for (const MenuChoice<qint32> &choice : choices)
        besides = std::max(besides, choice.value + 1);
    return besides;
}

// Each value that each bound row offers: its item, the file that holds the value, the value as
// the apply function sees it, and whether the item asks for the value first.
void addValueRows()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("applied");
    QTest::addColumn<bool>("asks");
    for (const DeskCommand &row : TfrmDigitaleUhrForm::DeskCommandRows) {
        std::visit(
            [](const auto &command) {
                if constexpr (requires { command.setting; }) {
                    const auto add = [&](const QString &item, const auto &value, bool asks = false) {
                        QTest::addRow("%s %s", qPrintable(item), qPrintable(describe(value)))
                            << item << fileHolding(*command.setting, value) << describe(value) << asks;
                    };
                    if constexpr (std::is_same_v<std::decay_t<decltype(command)>, FlagCommand>) {
                        add(QLatin1String(command.name), true);
                        add(QLatin1String(command.name), false);
                    } else {
                        const QString menu = QLatin1String(command.menuName);
                        for (const auto &choice : command.choices)
                            add(menu + QLatin1String(choice.name), choice.value);
                        if (command.other)
                            add(menu + QLatin1String(command.other->name), valueBesides(command.choices),
                                true);
                    }
                }
            },
            row);
    }
}

// What settingsText() reads where no file was written.
const QByteArray NoFile = QByteArrayLiteral("<missing>");

QAction *itemNamed(QObject *window, const QString &name)
{
    return window->findChild<QAction *>(name);
}

} // namespace

class ClockMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        calls().clear();
        toggleState() = false;
    }

    void storedValueIsShownAndApplied_data() { addValueRows(); }
    void storedValueIsShownAndApplied();
    void choiceIsWrittenCheckedAndApplied_data() { addValueRows(); }
    void choiceIsWrittenCheckedAndApplied();
    void unboundRowsReachTheirFunction_data();
    void unboundRowsReachTheirFunction();
    void unavailableItemSaysWhy_data();
    void unavailableItemSaysWhy();
};

void ClockMenusTest::storedValueIsShownAndApplied()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, file);
    QFETCH(QString, applied);
    QFETCH(bool, asks);
    Q_UNUSED(asks); // a stored value is shown as it is, whatever item chose it

    // The window as it starts from that file.
    ClockWindowFixture fixture(file);
    QAction *shown = itemNamed(&fixture.window(), item);
    QVERIFY2(shown, qPrintable(item));
    const bool checked = applied != QLatin1String("off");
    QCOMPARE(shown->isChecked(), checked);

    // Every bound row gets its stored value at start, this one the value of the file.
    MenusFromRows built(fixture.window());
    ClockMenus &menus = built.menus;
    QMainWindow &window = built.window;
    calls().clear();
    menus.applyStored(StoredValues(IniDocument::parse(file)));
    QCOMPARE(itemNamed(&window, item)->isChecked(), checked);
    QVERIFY2(calls().contains(applied), qPrintable(calls().join(u',')));
}

void ClockMenusTest::choiceIsWrittenCheckedAndApplied()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, file);
    QFETCH(QString, applied);
    QFETCH(bool, asks);

    ClockWindowFixture fixture;
    MenusFromRows built(fixture.window());
    QMainWindow &window = built.window;
    QAction *choice = itemNamed(&window, item);
    QVERIFY2(choice, qPrintable(item));
    // A flag's item turns off when it was on.
    choice->setChecked(applied == QLatin1String("off"));
    choice->trigger();
    if (asks) {
        // The window asks, and chooses the value once it has it.
        QCOMPARE(calls(), QStringList{"ask"});
        QCOMPARE(settingsText(), NoFile);
        return;
    }
    QCOMPARE(calls(), QStringList{applied});
    QCOMPARE(choice->isChecked(), applied != QLatin1String("off"));
    QCOMPARE(settingsText(), file.isEmpty() ? NoFile : file);
}

void ClockMenusTest::unboundRowsReachTheirFunction_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("expected");
    for (const DeskCommand &row : TfrmDigitaleUhrForm::DeskCommandRows) {
        if (const auto *toggle = std::get_if<ToggleCommand>(&row))
            QTest::newRow(toggle->name) << QString::fromLatin1(toggle->name) << QStringList{"set on"};
        if (const auto *action = std::get_if<ActionCommand>(&row))
            QTest::newRow(action->name) << QString::fromLatin1(action->name) << QStringList{"run"};
    }
}

void ClockMenusTest::unboundRowsReachTheirFunction()
{
    QFETCH(QString, item);
    QFETCH(QStringList, expected);
    ClockWindowFixture fixture;
    MenusFromRows built(fixture.window());
    QMainWindow &window = built.window;
    QAction *action = itemNamed(&window, item);
    QVERIFY2(action, qPrintable(item));
    action->trigger();
    QCOMPARE(calls(), expected);
    // A toggle's checkmark shows the state it asks for, not the one chosen: here still off.
    if (action->isCheckable())
        QVERIFY(!action->isChecked());
    // Nothing of it goes to the settings file.
    QCOMPARE(settingsText(), NoFile);
}

void ClockMenusTest::unavailableItemSaysWhy_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("reason");
    for (const DeskCommand &row : TfrmDigitaleUhrForm::DeskCommandRows) {
        const auto *flag = std::get_if<FlagCommand>(&row);
        if (flag && flag->unavailable)
            QTest::newRow(flag->name)
                << QString::fromLatin1(flag->name)
                << QCoreApplication::translate("TfrmDigitaleUhrForm", flag->unavailable);
    }
}

void ClockMenusTest::unavailableItemSaysWhy()
{
    QFETCH(QString, item);
    QFETCH(QString, reason);
    ClockWindowFixture fixture;
    MenusFromRows built(fixture.window(), QList<DeskCommand>(TfrmDigitaleUhrForm::DeskCommandRows.begin(),
                                                             TfrmDigitaleUhrForm::DeskCommandRows.end()));
    ClockMenus &menus = built.menus;
    QMainWindow &window = built.window;
    const FlagSetting *setting = nullptr;
    for (const DeskCommand &row : TfrmDigitaleUhrForm::DeskCommandRows) {
        if (const auto *flag = std::get_if<FlagCommand>(&row); flag && item == QLatin1String(flag->name))
            setting = flag->setting;
    }
    QVERIFY(setting);
    QAction *action = itemNamed(&window, item);
    QVERIFY(action->isEnabled());
    QVERIFY(!menus.contextMenu()->toolTipsVisible());

    menus.setAvailable(*setting, false);
    QVERIFY(!action->isEnabled());
    QCOMPARE(action->toolTip(), reason);
    QVERIFY(menus.contextMenu()->toolTipsVisible());
    QVERIFY(menus.trayMenu()->toolTipsVisible());

    menus.setAvailable(*setting, true);
    QVERIFY(action->isEnabled());
    QVERIFY(!menus.contextMenu()->toolTipsVisible());
}

QTEST_MAIN(ClockMenusTest)
#include "clockmenus_test.moc"
