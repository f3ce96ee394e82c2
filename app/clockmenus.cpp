#include "app/clockmenus.h"

#include <QAction>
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

void ClockMenus::createActions(bool canStayOnTop)
{
    m_menuBarStyles = createStyleActions(QStringLiteral("mnu"));
    m_contextStyles = createStyleActions(QStringLiteral("mnuContext"));

    //: Beside "Style" in the menu bar of a window that may be as narrow as 165 pixels: the
    //: shorter the better. The context menu's "About" has room for more.
    m_about = new QAction(tr("About", "menu bar"), &m_window);
    m_about->setObjectName(QStringLiteral("mnuAbout"));
    m_contextAbout = new QAction(tr("About"), &m_window);
    m_contextAbout->setObjectName(QStringLiteral("mnuContextAbout"));
    for (QAction *about : {m_about, m_contextAbout})
        QObject::connect(about, &QAction::triggered, &m_window, [this] { m_handlers.showAbout(); });

    m_stayOnTop = new QAction(tr("Stay on top"), &m_window);
    m_stayOnTop->setObjectName(QStringLiteral("mnuContextStayOnTop"));
    m_stayOnTop->setCheckable(true);
    if (!canStayOnTop) {
        m_stayOnTop->setEnabled(false);
        m_stayOnTop->setToolTip(tr("This desktop does not let a program keep its window on top."));
    }
    QObject::connect(m_stayOnTop, &QAction::triggered, &m_window,
                     [this](bool on) { m_handlers.setStayOnTop(on); });

    m_startWithDesktop = new QAction(tr("Start with the desktop"), &m_window);
    m_startWithDesktop->setObjectName(QStringLiteral("mnuContextStartWithDesktop"));
    m_startWithDesktop->setCheckable(true);
    QObject::connect(m_startWithDesktop, &QAction::triggered, &m_window, [this](bool on) {
        m_handlers.setStartWithDesktop(on);
        m_startWithDesktop->setChecked(m_handlers.startsWithDesktop());
    });

    m_howToRead = new QAction(tr("How to read the clock"), &m_window);
    m_howToRead->setObjectName(QStringLiteral("mnuContextHowToRead"));
    m_howToRead->setShortcut(QKeySequence(Qt::Key_F1));
    QObject::connect(m_howToRead, &QAction::triggered, &m_window, [this] { m_handlers.showHowToRead(); });
    m_window.addAction(m_howToRead); // F1 works with the menu closed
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
            m_contextMenu->addAction(
                m_window.findChild<QAction *>(QLatin1String(entry), Qt::FindDirectChildrenOnly));
        else
            m_contextMenu->addSeparator();
    }
    m_contextMenu->setToolTipsVisible(!m_stayOnTop->isEnabled()); // the one tooltip says why
    QObject::connect(m_contextMenu, &QMenu::aboutToShow, &m_window,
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
