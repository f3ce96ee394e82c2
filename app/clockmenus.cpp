/*
 * Builds the window's menus from the two command tables and keeps their checkmarks in step with
 * the settings. The constructor makes one entry of items for each desk row, in table order, so
 * m_deskItems[i] belongs to m_deskCommands[i], and lookups rely on that pairing. A choice in a
 * menu goes through chooseValue, which writes, checks and applies it; applyStored checks and
 * applies without writing, and show moves the checkmark alone. The context menu and the tray menu
 * share their actions, so a state set once is seen in both.
 */
#include "app/clockmenus.h"

#include "app/windowsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// The row kind that a setting of this kind is bound by.
template <typename Setting> struct BoundBy
{
    using Row = ChoiceCommand<Setting>;
};
// Without this exception chooseValue and showValue would look for a ChoiceCommand<FlagSetting>, a
// type that DeskCommand cannot hold, and would not compile.
template <> struct BoundBy<FlagSetting>
{
    using Row = FlagCommand;
};

} // namespace

QString deskCommandName(const DeskCommand &row)
{
    return std::visit(
        [](const auto &command) {
            // Decided at compile time by whether the row type has a name member. MenuSeparator has
            // none, and the empty string it yields is what contextMenuKeyboardStops skips.
            if constexpr (requires { command.name; })
                return QString::fromLatin1(command.name);
            else
                return QString();
        },
        row);
}

// Follows the order in which createMenus fills the context menu and must change along with it.
// Style names are built as in createStyleActions: "Style1" becomes "mnuContextStyle1". The
// unavailable list is compared with desk rows alone, not with style commands.
QStringList contextMenuKeyboardStops(StyleCommandTable styleCommands, DeskCommandTable deskCommands,
                                     const QStringList &unavailable)
{
    QStringList stops;
    for (const StyleCommand &command : styleCommands) {
        if (command.inMenus)
            stops << QStringLiteral("mnuContext") + QLatin1String(command.name);
    }
    for (const DeskCommand &row : deskCommands) {
        const QString name = deskCommandName(row);
        if (!name.isEmpty() && !unavailable.contains(name))
            stops << name;
    }
    return stops;
}

QStringList trayMenuKeyboardStops(StyleCommandTable styleCommands, DeskCommandTable deskCommands,
                                  const QStringList &unavailable)
{
    return contextMenuKeyboardStops(styleCommands, deskCommands, unavailable)
           << QStringLiteral("mnuTrayQuit");
}

// The tables are kept as spans and some connections hold references to single rows, so both tables
// must outlive this object. The connections also capture this, so the object must live as long as
// its actions can be triggered. createMenus runs last because it places the actions made before
// it.
ClockMenus::ClockMenus(QMainWindow &window, ClockWindow &target, WindowSettings &settings,
                       StyleCommandTable styleCommands, DeskCommandTable deskCommands, Handlers handlers)
    : m_window(window), m_target(target), m_settings(settings), m_styleCommands(styleCommands),
      m_deskCommands(deskCommands), m_handlers(std::move(handlers))
{
    // Two sets of actions for the same commands, since an action has one object name and each menu
    // needs its own: "mnuStyle1" in the menu bar, "mnuContextStyle1" in the context menu.
    m_menuBarStyles = createStyleActions(QStringLiteral("mnu"));
    m_contextStyles = createStyleActions(QStringLiteral("mnuContext"));
    //: Beside "Style" in the menu bar of a window that may be as narrow as 165 pixels: the
    //: shorter the better. The context menu's "About" has room for more.
    m_about = addAction(tr("About", "menu bar"), QStringLiteral("mnuAbout"));
    QObject::connect(m_about, &QAction::triggered, &m_window, [this] { m_handlers.showAbout(); });
    for (const DeskCommand &row : m_deskCommands)
        m_deskItems << std::visit([this](const auto &command) { return createItems(command); }, row);
    createMenus();
}

// Nothing is deleted here: the actions and menus are children of the window, or of a menu or bar
// inside it, and go with it.
ClockMenus::~ClockMenus() = default;

QAction *ClockMenus::addAction(const QString &text, const QString &name)
{
    auto *action = new QAction(text, &m_window);
    action->setObjectName(name);
    return action;
}

ClockMenus::Items ClockMenus::createItems(const MenuSeparator &)
{
    // The null action marks a separator: createMenus draws a line for it, and
    // updateToolTipsVisible passes over it.
    return {};
}

ClockMenus::Items ClockMenus::createItems(const FlagCommand &row)
{
    QAction *action = addAction(tr(row.text), QLatin1String(row.name));
    action->setCheckable(true);
    // Connected to triggered, not toggled: triggered does not fire on setChecked, so showValue can
    // move the checkmark without writing the setting again.
    QObject::connect(action, &QAction::triggered, &m_window,
                     [this, setting = row.setting](bool on) { choose(*setting, on); });
    return {action, {}, nullptr};
}

template <StoredSetting Setting> ClockMenus::Items ClockMenus::createItems(const ChoiceCommand<Setting> &row)
{
    auto *submenu = new QMenu(tr(row.text), &m_window);
    submenu->setObjectName(QLatin1String(row.menuName));
    Items items{submenu->menuAction(), {}, nullptr};
    items.action->setObjectName(QLatin1String(row.name));

    // The group is exclusive by default, so checking one item unchecks the others. The item for
    // other values joins it too, which lets showValue check a single item and leave the rest
    // alone.
    auto *group = new QActionGroup(submenu);
    const auto addChoice = [&](const char *text, const char *name, bool standsApart) {
        if (standsApart)
            submenu->addSeparator();
        QAction *choice = submenu->addAction(tr(text));
        choice->setObjectName(QLatin1String(row.menuName) + QLatin1String(name));
        choice->setCheckable(true);
        group->addAction(choice);
        return choice;
    };
    // The value the setting gives when there is no stored text. Its item starts out checked, until
    // applyStored or a choice moves the mark.
    const typename Setting::Value missing = row.setting->fromText(std::nullopt);
    for (const MenuChoice<typename Setting::Value> &choice : row.choices) {
        QAction *action = addChoice(choice.text, choice.name, choice.standsApart);
        action->setChecked(choice.value == missing);
        QObject::connect(action, &QAction::triggered, &m_window,
                         [this, setting = row.setting, value = choice.value] { choose(*setting, value); });
        items.choices << action;
    }
    // The click has already moved the group's checkmark to this item when ask runs. Nothing is
    // written here; the value is set when the window calls choose.
    if (row.other) {
        items.other = addChoice(row.other->text, row.other->name, true);
        QObject::connect(items.other, &QAction::triggered, &m_window,
                         [this, ask = row.other->ask] { ask(m_target); });
    }
    if (row.offered) {
        QObject::connect(
            submenu, &QMenu::aboutToShow, &m_window, [this, submenu, choices = items.choices, &row] {
                bool anyDisabled = false;
                // choices[i] was made from row.choices[i], so one index serves both. Disabling an
                // item leaves its checkmark, so the current value still shows even while it is not
                // offered.
                for (qsizetype i = 0; i < choices.size(); ++i) {
                    const bool offered = row.offered->offers(m_target, row.choices[size_t(i)].value);
                    choices[i]->setEnabled(offered);
                    choices[i]->setToolTip(offered ? QString() : tr(row.offered->whyNot));
                    anyDisabled |= !offered;
                }
                // An empty tooltip makes an action fall back to its caption, so tooltips are
                // switched on only while a disabled choice has a reason to show.
                submenu->setToolTipsVisible(anyDisabled);
            });
    }
    return items;
}

ClockMenus::Items ClockMenus::createItems(const ToggleCommand &row)
{
    QAction *action = addAction(tr(row.text), QLatin1String(row.name));
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, &m_window, [this, action, &row](bool on) {
        row.set(m_target, on);
        // Asks for the state again after the change, since set returns no result: if the change
        // did not take, isOn gives false and the click's checkmark is removed.
        action->setChecked(row.isOn(m_target));
    });
    return {action, {}, nullptr};
}

ClockMenus::Items ClockMenus::createItems(const ActionCommand &row)
{
    QAction *action = addAction(tr(row.text), QLatin1String(row.name));
    QObject::connect(action, &QAction::triggered, &m_window, [this, run = row.run] { run(m_target); });
    if (row.shortcut != Qt::Key_unknown) {
        action->setShortcut(QKeySequence(row.shortcut));
        // A shortcut works only through a widget that holds its action, and a closed popup menu
        // does not count. Adding the action to the window keeps the key working.
        m_window.addAction(action);
    }
    return {action, {}, nullptr};
}

// Compares addresses, not section and key, so the caller must pass the same setting object that
// the row was built with; a copy would not be found. With no match qFatal ends the program. The
// pair holds references into the table and m_deskItems, not copies.
template <typename Row, typename Setting>
std::pair<const Row &, const ClockMenus::Items &> ClockMenus::rowOf(const Setting &setting) const
{
    for (qsizetype i = 0; i < m_deskItems.size(); ++i) {
        const auto *row = std::get_if<Row>(&m_deskCommands[size_t(i)]);
        if (row && row->setting == &setting)
            return {*row, m_deskItems[i]};
    }
    qFatal("No menu command is bound to [%s] %s", setting.section, setting.key);
}

void ClockMenus::applyStored(const StoredValues &stored)
{
    for (const DeskCommand &row : m_deskCommands) {
        std::visit(
            [&](const auto &command) {
                // Only rows with a setting member take part; separators, toggles and plain actions
                // fall through. Rows are applied in table order, so an apply function may run
                // before the settings of later rows have been applied.
                if constexpr (requires { command.setting; }) {
                    const auto value = stored[*command.setting];
                    showValue(*command.setting, value);
                    command.apply(m_target, value);
                }
            },
            row);
    }
}

// The apply function runs last, when the setting is written and the checkmark moved; a call to
// show from within it is therefore not overwritten here.
template <StoredSetting Setting>
void ClockMenus::chooseValue(const Setting &setting, const typename Setting::Value &value)
{
    m_settings.write(setting, value);
    showValue(setting, value);
    rowOf<typename BoundBy<Setting>::Row>(setting).first.apply(m_target, value);
}

template <StoredSetting Setting>
void ClockMenus::showValue(const Setting &setting, const typename Setting::Value &value)
{
    const auto [row, items] = rowOf<typename BoundBy<Setting>::Row>(setting);
    if constexpr (std::is_same_v<Setting, FlagSetting>) {
        items.action->setChecked(value);
    } else {
        // Starts from the item for other values, which stays selected if no choice matches. With
        // choices 0, 5 and 10, the value 5 checks the second item and 7 the other item; in a row
        // without one, checked stays null and the mark does not move.
        QAction *checked = items.other;
        for (qsizetype i = 0; i < items.choices.size(); ++i) {
            if (row.choices[size_t(i)].value == value)
                checked = items.choices[i];
        }
        if (checked)
            checked->setChecked(true);
    }
}

// The templates are defined in this file, so other files go through these plain overloads. A new
// setting type needs its own choose and show here, as well as a place in DeskCommand.
void ClockMenus::choose(const FlagSetting &setting, bool on)
{
    chooseValue(setting, on);
}
void ClockMenus::choose(const IntegerSetting &setting, qint32 value)
{
    chooseValue(setting, value);
}
void ClockMenus::choose(const ColourSetting &setting, const QColor &colour)
{
    chooseValue(setting, colour);
}
void ClockMenus::show(const FlagSetting &setting, bool on)
{
    showValue(setting, on);
}
void ClockMenus::show(const IntegerSetting &setting, qint32 value)
{
    showValue(setting, value);
}
void ClockMenus::show(const ColourSetting &setting, const QColor &colour)
{
    showValue(setting, colour);
}

void ClockMenus::setAvailable(const FlagSetting &setting, bool available)
{
    const auto [row, items] = rowOf<FlagCommand>(setting);
    items.action->setEnabled(available);
    // With no reason given the tooltip is left empty, and the action then shows its caption
    // instead.
    items.action->setToolTip(available || !row.unavailable ? QString() : tr(row.unavailable));
    updateToolTipsVisible();
}

void ClockMenus::updateToolTipsVisible()
{
    // Only a disabled item's tooltip says something its caption does not.
    bool visible = false;
    for (const Items &items : m_deskItems)
        visible |= items.action && !items.action->isEnabled();
    // Both menus must exist by now, so createMenus makes its call only after building them. One
    // disabled desk item turns tooltips on for the whole of both menus.
    for (QMenu *menu : {m_contextMenu, m_trayMenu})
        menu->setToolTipsVisible(visible);
}

QList<QAction *> ClockMenus::createStyleActions(const QString &namePrefix)
{
    QList<QAction *> actions;
    for (const StyleCommand &command : m_styleCommands) {
        auto *action = new QAction(command.translatedMenuText(), &m_window);
        action->setObjectName(namePrefix + QLatin1String(command.name));
        // Commands kept out of the menus still get an action, merely hidden. That keeps the list
        // as long as m_styleCommands, which addStyleActions indexes with the same i.
        action->setVisible(command.inMenus);
        QObject::connect(action, &QAction::triggered, &m_window,
                         [this, code = command.code] { m_handlers.selectStyle(code); });
        actions << action;
    }
    return actions;
}

void ClockMenus::addStyleActions(QMenu *menu, const QList<QAction *> &actions, const QString &separatorName)
{
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (m_styleCommands[size_t(i)].standsApart)
            menu->addSeparator()->setObjectName(separatorName);
        menu->addAction(actions[i]);
    }
}

void ClockMenus::createMenus()
{
    QMenuBar *bar = m_window.menuBar();
    bar->setObjectName(QStringLiteral("mnuMain"));
    // The right-hand corner holding "About" shows only in the window's own menu bar, not in a
    // desktop's global menu.
    bar->setNativeMenuBar(false);
    m_styleMenu = bar->addMenu(tr("Style"));
    m_styleMenu->setObjectName(QStringLiteral("mnuFile"));
    addStyleActions(m_styleMenu, m_menuBarStyles, QStringLiteral("MenuItem1"));

    // "About" stands at the right end of the menu bar.
    auto *rightBar = new QMenuBar(bar);
    rightBar->setObjectName(QStringLiteral("mnuRightBar"));
    rightBar->setNativeMenuBar(false);
    rightBar->addAction(m_about);
    bar->setCornerWidget(rightBar, Qt::TopRightCorner);

    // F10 opens the Style menu, as on other Linux desktops; without the menu bar, at the window's
    // corner.
    auto *openStyleMenu = new QShortcut(QKeySequence(Qt::Key_F10), &m_window);
    // A hidden menu bar cannot open its menu, so the menu is then popped up on its own at the
    // window's top left. Either way the first entry is highlighted, ready for the arrow keys;
    // constFirst needs the style table to hold at least one command.
    QObject::connect(openStyleMenu, &QShortcut::activated, &m_window, [this] {
        if (m_window.menuBar()->isHidden())
            m_styleMenu->popup(m_window.mapToGlobal(QPoint()));
        else
            m_window.menuBar()->setActiveAction(m_styleMenu->menuAction());
        m_styleMenu->setActiveAction(m_styleMenu->actions().constFirst());
    });

    // The same commands on the client area, where even the 10 x 10 window of code 6 offers them.
    m_contextMenu = new QMenu(&m_window);
    m_contextMenu->setObjectName(QStringLiteral("mnuContext"));
    addStyleActions(m_contextMenu, m_contextStyles);
    for (const Items &items : m_deskItems) {
        if (items.action)
            m_contextMenu->addAction(items.action);
        else
            m_contextMenu->addSeparator();
    }

    // The notification icon's menu: the same items, then "Quit".
    m_trayMenu = new QMenu(&m_window);
    m_trayMenu->setObjectName(QStringLiteral("mnuTray"));
    // Adds the same action objects, separators included, so this must follow the filling of the
    // context menu. An item added to that menu later would not appear here.
    m_trayMenu->addActions(m_contextMenu->actions());
    m_trayMenu->addSeparator();
    //: In the notification icon's menu: ends the clock as closing its window does.
    QAction *quit = m_trayMenu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("mnuTrayQuit"));
    QObject::connect(quit, &QAction::triggered, &m_window, [this] { m_handlers.quit(); });
    updateToolTipsVisible();

    // Items whose state lies outside the settings file ask for it as a menu opens.
    for (QMenu *menu : {m_contextMenu, m_trayMenu}) {
        // setChecked does not fire triggered, so refreshing the mark does not call the row's set
        // function.
        QObject::connect(menu, &QMenu::aboutToShow, &m_window, [this] {
            for (qsizetype i = 0; i < m_deskItems.size(); ++i) {
                if (const auto *row = std::get_if<ToggleCommand>(&m_deskCommands[size_t(i)]))
                    m_deskItems[i].action->setChecked(row->isOn(m_target));
            }
        });
    }
}

void ClockMenus::popUpContextMenu(QContextMenuEvent *event) const
{
    // The Menu key's event stands where the pointer happens to be; its menu opens in the middle
    // of the focused panel, or of the window where that panel lies outside it (code 6 keeps its
    // panels, clipped away).
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QWidget *focused = m_window.focusWidget();
        // The point (-1, -1) lies outside the window, so having no focused widget also leads to
        // the window's centre. In a window of 200 x 100, a panel 40 wide at x = 250 has its middle
        // at x = 269, outside, and the menu opens at (99, 49).
        const QPoint middle = focused ? focused->mapTo(&m_window, focused->rect().center()) : QPoint(-1, -1);
        at = m_window.mapToGlobal(m_window.rect().contains(middle) ? middle : m_window.rect().center());
    }
    m_contextMenu->popup(at);
    event->accept();
}
