#pragma once

#include "layout/stylecodes.h"

#include <QCoreApplication>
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
    std::function<void(bool on)> setStartWithDesktop;
    std::function<bool()> startsWithDesktop; // asked each time the context menu opens
    std::function<void()> showHowToRead;
    std::function<void()> showAbout;
};

// The context menu below its style commands, top to bottom, by object name; "" is a separator.
inline constexpr std::array<const char *, 6> ContextMenuDeskEntries = {
    "", "mnuContextStayOnTop", "mnuContextStartWithDesktop", "mnuContextHowToRead", "", "mnuContextAbout"};

// The object names of the context menu's items that the arrow keys stop at, top to bottom, on a
// desktop that offers every command.
inline QStringList contextMenuKeyboardStops(StyleCommandTable styleCommands)
{
    QStringList stops;
    for (const StyleCommand &command : styleCommands) {
        if (command.inMenus)
            stops << QStringLiteral("mnuContext") + QLatin1String(command.name);
    }
    for (const char *entry : ContextMenuDeskEntries) {
        if (*entry)
            stops << QLatin1String(entry);
    }
    return stops;
}

// The window's commands and its two menus. The menu bar holds "Style" (mnuFile; F10 opens it)
// with the style commands, and "About" at its right end. The context menu (mnuContext) repeats
// the style commands and adds "Stay on top", "Start with the desktop", "How to read the clock"
// (also F1) and "About".
class ClockMenus
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDigitaleUhrForm)

public:
    // canStayOnTop: whether the window system lets a program keep its window above others.
    ClockMenus(QMainWindow &window, StyleCommandTable styleCommands, MenuHandlers handlers,
               bool canStayOnTop);

    QMenu *contextMenu() const { return m_contextMenu; }
    QAction *stayOnTopAction() const { return m_stayOnTop; }

    // Opens the context menu where the event asks: at the pointer, or for the Menu key in the
    // middle of the focused control, or of the window where that control lies outside it.
    void popUpContextMenu(QContextMenuEvent *event) const;

private:
    void createActions(bool canStayOnTop);
    void createMenus();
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
    QAction *m_startWithDesktop = nullptr;
    QAction *m_howToRead = nullptr;
    QMenu *m_styleMenu = nullptr;
    QMenu *m_contextMenu = nullptr;
};
