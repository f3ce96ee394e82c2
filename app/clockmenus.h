#pragma once

#include "layout/stylecodes.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QContextMenuEvent;
class QMainWindow;
class QMenu;

// What the commands of the menus do.
struct MenuHandlers
{
    std::function<void(qint32 styleCode)> selectStyle;
    std::function<void(bool on)> setStayOnTop;
    std::function<void(bool on)> setTrayIcon;
    std::function<void(const QColor &colour)> setLampColour; // invalid: as designed
    std::function<void()> chooseCustomLampColour;
    std::function<void()> quit;
    std::function<void(bool on)> setStartWithDesktop;
    std::function<bool()> startsWithDesktop; // asked each time the context menu opens
    std::function<void()> showHowToRead;
    std::function<void()> showAbout;
};

// The context menu below its style commands, top to bottom, by object name; "" is a separator.
inline constexpr std::array<const char *, 8> ContextMenuDeskEntries = {"",
                                                                       "mnuContextStayOnTop",
                                                                       "mnuContextTrayIcon",
                                                                       "mnuContextLampColour",
                                                                       "mnuContextStartWithDesktop",
                                                                       "mnuContextHowToRead",
                                                                       "",
                                                                       "mnuContextAbout"};

// The named colours of the "Lamp colour" menu, each item named "mnuLampColour" + name.
struct NamedLampColour
{
    const char *name;
    const char *text; // marked for translation in the main window's context
    QRgb rgb;
};
inline constexpr NamedLampColour NamedLampColours[] = {
    {"Red", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Red"), 0xff2020},
    {"Amber", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Amber"), 0xffb000},
    {"Green", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Green"), 0x00c000},
    {"Blue", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Blue"), 0x2080ff},
    {"White", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "White"), 0xffffff},
};

// The object names of the context menu's items that the arrow keys stop at, top to bottom; they
// pass over the disabled items named in unavailable.
inline QStringList contextMenuKeyboardStops(StyleCommandTable styleCommands,
                                            const QStringList &unavailable = {})
{
    QStringList stops;
    for (const StyleCommand &command : styleCommands) {
        if (command.inMenus)
            stops << QStringLiteral("mnuContext") + QLatin1String(command.name);
    }
    for (const char *entry : ContextMenuDeskEntries) {
        if (*entry && !unavailable.contains(QLatin1String(entry)))
            stops << QLatin1String(entry);
    }
    return stops;
}

// The same for the notification icon's menu: the context menu's items, then "Quit".
inline QStringList trayMenuKeyboardStops(StyleCommandTable styleCommands, const QStringList &unavailable = {})
{
    return contextMenuKeyboardStops(styleCommands, unavailable) << QStringLiteral("mnuTrayQuit");
}

// The window's commands and its two menus. The menu bar holds "Style" (mnuFile; F10 opens it)
// with the style commands, and "About" at its right end. The context menu (mnuContext) repeats
// the style commands and adds "Stay on top", "Show in the notification area", "Lamp colour",
// "Start with the desktop", "How to read the clock" (also F1) and "About". The notification
// icon's menu (mnuTray) holds the same items and "Quit".
class ClockMenus
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDigitaleUhrForm)

public:
    // canStayOnTop: whether the window system lets a program keep its window above others.
    ClockMenus(QMainWindow &window, StyleCommandTable styleCommands, MenuHandlers handlers,
               bool canStayOnTop);

    QMenu *contextMenu() const { return m_contextMenu; }
    QMenu *trayMenu() const { return m_trayMenu; }
    QAction *stayOnTopAction() const { return m_stayOnTop; }
    QAction *trayIconAction() const { return m_trayIcon; }

    // Disables "Show in the notification area" where the desktop has none, saying why; the
    // checkmark keeps the stored choice.
    void setTrayAvailable(bool available);
    // Checks the item of the colour: "As designed", a named one, or "Custom…".
    void showLampColour(const QColor &colour);

    // Opens the context menu where the event asks: at the pointer, or for the Menu key in the
    // middle of the focused control, or of the window where that control lies outside it.
    void popUpContextMenu(QContextMenuEvent *event) const;

private:
    void createActions(bool canStayOnTop);
    void createLampColourMenu();
    void createMenus();
    // Shows the tooltips of the context menu where an item is disabled, the tooltip saying why.
    void updateToolTipsVisible();
    QAction *addAction(const QString &text, const char *name);
    // One action for each style command, named the prefix and the command's own part
    // ("mnu" + "Style1").
    QList<QAction *> createStyleActions(const QString &namePrefix);
    // The style actions in a menu, each command that stands apart after a separator.
    void addStyleActions(QMenu *menu, const QList<QAction *> &actions,
                         const QString &separatorName = QString());

    QMainWindow &m_window;
    StyleCommandTable m_styleCommands;
    MenuHandlers m_handlers;
    QList<QAction *> m_menuBarStyles;
    QList<QAction *> m_contextStyles;
    QAction *m_about = nullptr;
    QAction *m_contextAbout = nullptr;
    QAction *m_stayOnTop = nullptr;
    QAction *m_trayIcon = nullptr;
    QMenu *m_lampColour = nullptr;
    QAction *m_lampColourDesigned = nullptr;
    QAction *m_lampColourCustom = nullptr;
    QList<QAction *> m_namedLampColours;     // as NamedLampColours
    QHash<QString, QAction *> m_deskActions; // by object name
    QAction *m_startWithDesktop = nullptr;
    QAction *m_howToRead = nullptr;
    QMenu *m_styleMenu = nullptr;
    QMenu *m_contextMenu = nullptr;
    QMenu *m_trayMenu = nullptr;
};
