#include "app/clockmenus.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

ClockMenus::ClockMenus(QMainWindow &window, StyleCommandTable styleCommands, MenuHandlers handlers,
                       bool canStayOnTop)
    : m_window(window), m_styleCommands(styleCommands), m_handlers(std::move(handlers))
{
    createActions(canStayOnTop);
    createMenus();
}

QAction *ClockMenus::addAction(const QString &text, const char *name)
{
    auto *action = new QAction(text, &m_window);
    action->setObjectName(QLatin1String(name));
    m_deskActions.insert(action->objectName(), action);
    return action;
}

void ClockMenus::createActions(bool canStayOnTop)
{
    m_menuBarStyles = createStyleActions(QStringLiteral("mnu"));
    m_contextStyles = createStyleActions(QStringLiteral("mnuContext"));

    //: Beside "Style" in the menu bar of a window that may be as narrow as 165 pixels: the
    //: shorter the better. The context menu's "About" has room for more.
    m_about = addAction(tr("About", "menu bar"), "mnuAbout");
    m_contextAbout = addAction(tr("About"), "mnuContextAbout");
    for (QAction *about : {m_about, m_contextAbout})
        QObject::connect(about, &QAction::triggered, &m_window, [this] { m_handlers.showAbout(); });

    m_stayOnTop = addAction(tr("Stay on top"), "mnuContextStayOnTop");
    m_stayOnTop->setCheckable(true);
    if (!canStayOnTop) {
        m_stayOnTop->setEnabled(false);
        m_stayOnTop->setToolTip(tr("This desktop does not let a program keep its window on top."));
    }
    QObject::connect(m_stayOnTop, &QAction::triggered, &m_window,
                     [this](bool on) { m_handlers.setStayOnTop(on); });

    m_trayIcon = addAction(tr("Show in the notification area"), "mnuContextTrayIcon");
    m_trayIcon->setCheckable(true);
    QObject::connect(m_trayIcon, &QAction::triggered, &m_window,
                     [this](bool on) { m_handlers.setTrayIcon(on); });

    createLampColourMenu();

    m_startWithDesktop = addAction(tr("Start with the desktop"), "mnuContextStartWithDesktop");
    m_startWithDesktop->setCheckable(true);
    QObject::connect(m_startWithDesktop, &QAction::triggered, &m_window, [this](bool on) {
        m_handlers.setStartWithDesktop(on);
        m_startWithDesktop->setChecked(m_handlers.startsWithDesktop());
    });

    m_howToRead = addAction(tr("How to read the clock"), "mnuContextHowToRead");
    m_howToRead->setShortcut(QKeySequence(Qt::Key_F1));
    QObject::connect(m_howToRead, &QAction::triggered, &m_window, [this] { m_handlers.showHowToRead(); });
    m_window.addAction(m_howToRead); // F1 works with the menu closed
}

void ClockMenus::createLampColourMenu()
{
    m_lampColour = new QMenu(tr("Lamp colour"), &m_window);
    m_lampColour->setObjectName(QStringLiteral("mnuLampColour"));
    QAction *submenu = m_lampColour->menuAction();
    submenu->setObjectName(QStringLiteral("mnuContextLampColour"));
    m_deskActions.insert(submenu->objectName(), submenu);

    auto *choices = new QActionGroup(m_lampColour);
    const auto addChoice = [&](const QString &text, const QString &name) {
        QAction *choice = m_lampColour->addAction(text);
        choice->setObjectName(QStringLiteral("mnuLampColour") + name);
        choice->setCheckable(true);
        choices->addAction(choice);
        return choice;
    };
    m_lampColourDesigned = addChoice(tr("As designed"), QStringLiteral("Designed"));
    m_lampColourDesigned->setChecked(true);
    QObject::connect(m_lampColourDesigned, &QAction::triggered, &m_window,
                     [this] { m_handlers.setLampColour(QColor()); });
    m_lampColour->addSeparator();
    for (const NamedLampColour &named : NamedLampColours) {
        QAction *choice = addChoice(tr(named.text), QLatin1String(named.name));
        QObject::connect(choice, &QAction::triggered, &m_window,
                         [this, colour = QColor(named.rgb)] { m_handlers.setLampColour(colour); });
        m_namedLampColours << choice;
    }
    m_lampColour->addSeparator();
    //: Opens the colour dialog.
    m_lampColourCustom = addChoice(tr("Custom…"), QStringLiteral("Custom"));
    QObject::connect(m_lampColourCustom, &QAction::triggered, &m_window,
                     [this] { m_handlers.chooseCustomLampColour(); });
}

void ClockMenus::showLampColour(const QColor &colour)
{
    QAction *chosen = colour.isValid() ? m_lampColourCustom : m_lampColourDesigned;
    for (qsizetype i = 0; i < m_namedLampColours.size(); ++i) {
        if (colour.isValid() && colour.rgb() == QColor(NamedLampColours[size_t(i)].rgb).rgb())
            chosen = m_namedLampColours[i];
    }
    chosen->setChecked(true);
}

void ClockMenus::setTrayAvailable(bool available)
{
    m_trayIcon->setEnabled(available);
    m_trayIcon->setToolTip(available ? QString() : tr("This desktop has no notification area."));
    updateToolTipsVisible();
}

void ClockMenus::updateToolTipsVisible()
{
    // Only a disabled item's tooltip says something its caption does not.
    const bool visible = !m_stayOnTop->isEnabled() || !m_trayIcon->isEnabled();
    for (QMenu *menu : {m_contextMenu, m_trayMenu})
        menu->setToolTipsVisible(visible);
}

QList<QAction *> ClockMenus::createStyleActions(const QString &namePrefix)
{
    QList<QAction *> actions;
    for (const StyleCommand &command : m_styleCommands) {
        auto *action = new QAction(command.translatedMenuText(), &m_window);
        action->setObjectName(namePrefix + QLatin1String(command.name));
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

    // F10 opens the Style menu, as on other Linux desktops.
    auto *openStyleMenu = new QShortcut(QKeySequence(Qt::Key_F10), &m_window);
    QObject::connect(openStyleMenu, &QShortcut::activated, &m_window, [this] {
        m_window.menuBar()->setActiveAction(m_styleMenu->menuAction());
        m_styleMenu->setActiveAction(m_styleMenu->actions().constFirst());
    });

    // The same commands on the client area, where even the 10 x 10 window of code 6 offers them.
    m_contextMenu = new QMenu(&m_window);
    m_contextMenu->setObjectName(QStringLiteral("mnuContext"));
    addStyleActions(m_contextMenu, m_contextStyles);
    for (const char *entry : ContextMenuDeskEntries) {
        if (*entry)
            m_contextMenu->addAction(m_deskActions.value(QLatin1String(entry)));
        else
            m_contextMenu->addSeparator();
    }

    // The notification icon's menu: the same items, then "Quit".
    m_trayMenu = new QMenu(&m_window);
    m_trayMenu->setObjectName(QStringLiteral("mnuTray"));
    m_trayMenu->addActions(m_contextMenu->actions());
    m_trayMenu->addSeparator();
    //: In the notification icon's menu: ends the clock as closing its window does.
    QAction *quit = m_trayMenu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("mnuTrayQuit"));
    QObject::connect(quit, &QAction::triggered, &m_window, [this] { m_handlers.quit(); });
    updateToolTipsVisible();
    for (QMenu *menu : {m_contextMenu, m_trayMenu})
        QObject::connect(menu, &QMenu::aboutToShow, &m_window,
                         [this] { m_startWithDesktop->setChecked(m_handlers.startsWithDesktop()); });
}
void ClockMenus::popUpContextMenu(QContextMenuEvent *event) const
{
    // The Menu key's event stands where the pointer happens to be; its menu opens in the middle
    // of the focused panel, or of the window where that panel lies outside it (code 6 keeps its
    // panels, clipped away).
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QWidget *focused = m_window.focusWidget();
        const QPoint middle = focused ? focused->mapTo(&m_window, focused->rect().center()) : QPoint(-1, -1);
        at = m_window.mapToGlobal(m_window.rect().contains(middle) ? middle : m_window.rect().center());
    }
    m_contextMenu->popup(at);
    event->accept();
}
