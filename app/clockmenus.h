#pragma once

#include "app/settings/storedsetting.h"
#include "layout/stylecodes.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <variant>

class QAction;
class QContextMenuEvent;
class QMainWindow;
class QMenu;
class StoredValues;
class TfrmDigitaleUhrForm;
class WindowSettings;

// The window's commands below the style commands are rows of one table, DeskCommandRows
// (app/digitaleuhrform.h), which the context menu and the notification icon's menu list in order.
// Each row names its item and its caption (marked for translation in the window's context,
// "TfrmDigitaleUhrForm") and says what it does. A row bound to a setting (app/storedsettings.h)
// needs nothing else: at start its checkmark shows the stored value and its apply function gets
// it; each choice from the menu is written to the settings file, checked and applied. A row does
// not compile without its function.
using ClockWindow = TfrmDigitaleUhrForm;

// A line between groups of items.
struct MenuSeparator
{
};

// A checkable item bound to a flag.
struct FlagCommand
{
    using Apply = void (*)(ClockWindow &window, bool on);
    FlagCommand(const char *itemName, const char *caption, const FlagSetting &flag, Apply applyValue,
                const char *whyUnavailable = nullptr)
        : name(itemName), text(caption), setting(&flag), apply(applyValue), unavailable(whyUnavailable)
    {
    }

    const char *name;
    const char *text;
    const FlagSetting *setting;
    Apply apply;
    // The tooltip while the window has the item disabled (ClockMenus::setAvailable).
    const char *unavailable;
};

// One item of a choice's submenu.
template <typename Value> struct MenuChoice
{
    const char *name; // appended to the submenu's object name: "mnuLampColour" + "Red"
    const char *text;
    Value value;
    bool standsApart = false; // a separator stands before it
};

// A submenu of choices bound to a setting; the item of the value is checked.
template <StoredSetting Setting> struct ChoiceCommand
{
    using Value = typename Setting::Value;
    using Apply = void (*)(ClockWindow &window, const Value &value);
    // An item below the choices, after a separator, that asks for any other value; it is checked
    // while the value is none of the choices. The window then makes the choice
    // (ClockMenus::choose).
    struct Other
    {
        const char *name;
        const char *text;
        void (*ask)(ClockWindow &window);
    };

    // Which choices the window offers now, asked each time the submenu opens; the others are
    // disabled, their tooltip saying why.
    struct Offered
    {
        bool (*offers)(ClockWindow &window, const Value &value);
        const char *whyNot;
    };

    ChoiceCommand(const char *itemName, const char *submenuName, const char *caption, const Setting &bound,
                  std::span<const MenuChoice<Value>> values, Apply applyValue,
                  std::optional<Other> otherValue = {}, std::optional<Offered> offeredValues = {})
        : name(itemName), menuName(submenuName), text(caption), setting(&bound), choices(values),
          apply(applyValue), other(otherValue), offered(offeredValues)
    {
    }

    const char *name;     // the item that opens the submenu
    const char *menuName; // the submenu, and the start of its items' names
    const char *text;
    const Setting *setting;
    std::span<const MenuChoice<Value>> choices;
    Apply apply;
    std::optional<Other> other;
    std::optional<Offered> offered;
};

// A checkable item whose state lies outside the settings file; asked each time a menu opens.
struct ToggleCommand
{
    ToggleCommand(const char *itemName, const char *caption, bool (*stateNow)(ClockWindow &window),
                  void (*change)(ClockWindow &window, bool on))
        : name(itemName), text(caption), isOn(stateNow), set(change)
    {
    }

    const char *name;
    const char *text;
    bool (*isOn)(ClockWindow &window);
    void (*set)(ClockWindow &window, bool on);
};

// An item that does something; a shortcut works with the menus closed.
struct ActionCommand
{
    ActionCommand(const char *itemName, const char *caption, void (*action)(ClockWindow &window),
                  Qt::Key key = Qt::Key_unknown)
        : name(itemName), text(caption), run(action), shortcut(key)
    {
    }

    const char *name;
    const char *text;
    void (*run)(ClockWindow &window);
    Qt::Key shortcut;
};

using DeskCommand = std::variant<MenuSeparator, FlagCommand, ChoiceCommand<IntegerSetting>,
                                 ChoiceCommand<ColourSetting>, ToggleCommand, ActionCommand>;
using DeskCommandTable = std::span<const DeskCommand>;

// The item's object name; empty for a separator.
QString deskCommandName(const DeskCommand &row);

// The object names of the context menu's items that the arrow keys stop at, top to bottom; they
// pass over the disabled items named in unavailable.
QStringList contextMenuKeyboardStops(StyleCommandTable styleCommands, DeskCommandTable deskCommands,
                                     const QStringList &unavailable = {});
// The same for the notification icon's menu: the context menu's items, then "Quit".
QStringList trayMenuKeyboardStops(StyleCommandTable styleCommands, DeskCommandTable deskCommands,
                                  const QStringList &unavailable = {});

// The window's menus. The menu bar holds "Style" (mnuFile; F10 opens it) with the style commands,
// and "About" at its right end. The context menu (mnuContext) repeats the style commands and adds
// the desk commands' rows. The notification icon's menu (mnuTray) holds the same items and "Quit".
class ClockMenus
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDigitaleUhrForm)

public:
    // What the items outside the tables do: the style commands, the menu bar's "About" and the
    // icon's "Quit". Each must be given.
    struct Handlers
    {
        Handlers(std::function<void(qint32 styleCode)> select, std::function<void()> about,
                 std::function<void()> quitClock)
            : selectStyle(std::move(select)), showAbout(std::move(about)), quit(std::move(quitClock))
        {
        }

        std::function<void(qint32 styleCode)> selectStyle;
        std::function<void()> showAbout;
        std::function<void()> quit;
    };

    // The rows' functions act on target; the menus go to window.
    ClockMenus(QMainWindow &window, ClockWindow &target, WindowSettings &settings,
               StyleCommandTable styleCommands, DeskCommandTable deskCommands, Handlers handlers);
    ~ClockMenus();

    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *trayMenu() const { return m_trayMenu; }

    // At start: each bound row shows its stored value and applies it.
    void applyStored(const StoredValues &stored);
    // What choosing the value from the menu does: written, checked and applied.
    void choose(const FlagSetting &setting, bool on);
    void choose(const IntegerSetting &setting, qint32 value);
    void choose(const ColourSetting &setting, const QColor &colour);
    // The checkmark alone, for a value shown but not chosen.
    void show(const FlagSetting &setting, bool on);
    void show(const IntegerSetting &setting, qint32 value);
    void show(const ColourSetting &setting, const QColor &colour);

    // Disables the flag's item where the desktop does not offer it, its tooltip saying why; the
    // checkmark keeps the stored choice.
    void setAvailable(const FlagSetting &setting, bool available);

    // Opens the context menu where the event asks: at the pointer, or for the Menu key in the
    // middle of the focused control, or of the window where that control lies outside it.
    void popUpContextMenu(QContextMenuEvent *event) const;

private:
    // A row's items.
    struct Items
    {
        QAction *action = nullptr; // the item, or the one that opens the submenu
        QList<QAction *> choices;  // as the row's choices
        QAction *other = nullptr;
    };

    Items createItems(const MenuSeparator &row);
    Items createItems(const FlagCommand &row);
    template <StoredSetting Setting> Items createItems(const ChoiceCommand<Setting> &row);
    Items createItems(const ToggleCommand &row);
    Items createItems(const ActionCommand &row);
    void createMenus();
    QAction *addAction(const QString &text, const QString &name);
    // The row bound to the setting, with its items; the setting must have one.
    template <typename Row, typename Setting>
    std::pair<const Row &, const Items &> rowOf(const Setting &setting) const;
    template <StoredSetting Setting>
    void chooseValue(const Setting &setting, const typename Setting::Value &value);
    template <StoredSetting Setting>
    void showValue(const Setting &setting, const typename Setting::Value &value);
    // Shows the tooltips of the menus where an item is disabled, the tooltip saying why.
    void updateToolTipsVisible();
    // One action for each style command, named the prefix and the command's own part
    // ("mnu" + "Style1").
    QList<QAction *> createStyleActions(const QString &namePrefix);
    // The style actions in a menu, each command that stands apart after a separator.
    void addStyleActions(QMenu *menu, const QList<QAction *> &actions,
                         const QString &separatorName = QString());

    QMainWindow &m_window;
    ClockWindow &m_target;
    WindowSettings &m_settings;
    StyleCommandTable m_styleCommands;
    DeskCommandTable m_deskCommands;
    Handlers m_handlers;
    QList<QAction *> m_menuBarStyles;
    QList<QAction *> m_contextStyles;
    QList<Items> m_deskItems; // as m_deskCommands
    QAction *m_about = nullptr;
    QMenu *m_styleMenu = nullptr;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_trayMenu = nullptr;
};
