#include "app/digitaleuhrform.h"

#include "about/about.h"
#include "about/figures/figuretexts.h"
#include "app/howtoreadwindow.h"
#include "app/menuaccessibility.h"
#include "app/settings/autostart.h"
#include "app/storedsettings.h"
#include "layout/screenplacement.h"
#include "styles/accessibility.h"
#include "styles/notations.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

namespace {

Autostart programAutostart()
{
    const QString program = QCoreApplication::applicationFilePath();
#ifdef Q_OS_WIN
    const bool installed = false;
#else
    const bool installed = program == QLatin1String(ZENTIQ_INSTALLED_PROGRAM);
#endif
    return Autostart(QStringLiteral(ZENTIQ_APP_ID), program, installed);
}

} // namespace

void FormServices::showErrorMessage(QWidget *window, const QString &message)
{
    // A message shown before the window exists stands on its own: as the parent of a dialog, the
    // window would be created early, and a window created before its first show is placed by its
    // client area, its title bar above the stored place.
    QWidget *parent = window && window->testAttribute(Qt::WA_WState_Created) ? window : nullptr;
    QMessageBox::critical(parent, ProgramName, message);
}

bool FormServices::platformKnowsWindowPosition()
{
    return platformReportsWindowPosition(QGuiApplication::platformName());
}

bool FormServices::platformKeepsWindowsOnTop()
{
    // Wayland leaves the stacking of windows to the compositor alone.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

TfrmDigitaleUhrForm::TfrmDigitaleUhrForm(FormServices services) : m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmDigitaleUhrForm"));
    // A normal top-level window rather than a tool window: tool windows get no task-bar or
    // Alt-Tab entry on Linux desktops, and a clock should be easy to find.
    setWindowTitle(tr("The time in binary notation ..."));
    installClockAccessibility();
    installMenuAccessibility();
    createControls();
    createMenu();
    FormCreate();
}

TfrmDigitaleUhrForm::~TfrmDigitaleUhrForm() = default;

void TfrmDigitaleUhrForm::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client);
    // The animation shrinks the client area to 10 x 10; the layout must not hold it larger.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);

    for (const PanelType &type : PanelTypes)
        m_panels[type.number - 1] = type.create(client);
    // The stored design geometry, replaced by the settings in FormCreate.
    move(441, 130);
    resize(890, 734);

    timTimer = new QTimer(this);
    timTimer->setObjectName(QStringLiteral("timTimer"));
    timTimer->setInterval(TickInterval);
    connect(timTimer, &QTimer::timeout, this, &TfrmDigitaleUhrForm::timTimerTimer);
    timTimer->start();
}

void TfrmDigitaleUhrForm::createMenu()
{
    menuBar()->setObjectName(QStringLiteral("mnuMain"));
    // The right-hand corner holding "About" shows only in the window's own menu bar, not in a
    // desktop's global menu.
    menuBar()->setNativeMenuBar(false);
    mnuFile = menuBar()->addMenu(tr("Style"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    addStyleCommands(mnuFile, QStringLiteral("mnu"))->setObjectName(QStringLiteral("MenuItem1"));

    // "About" stands at the right end of the menu bar.
    auto *rightBar = new QMenuBar(menuBar());
    rightBar->setObjectName(QStringLiteral("mnuRightBar"));
    rightBar->setNativeMenuBar(false);
    //: Beside "Style" in the menu bar of a window that may be as narrow as 165 pixels: the
    //: shorter the better. The context menu's "About" has room for more.
    rightBar->addAction(tr("About", "menu bar"), this, &TfrmDigitaleUhrForm::mnuAboutClick)
        ->setObjectName(QStringLiteral("mnuAbout"));
    menuBar()->setCornerWidget(rightBar, Qt::TopRightCorner);

    // F10 opens the Style menu, as on other Linux desktops.
    auto *openStyleMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openStyleMenu, &QShortcut::activated, this, [this] {
        menuBar()->setActiveAction(mnuFile->menuAction());
        mnuFile->setActiveAction(mnuFile->actions().constFirst());
    });

    // The same commands on the client area, where even the 10 x 10 window of code 6 offers them.
    mnuContext = new QMenu(this);
    mnuContext->setObjectName(QStringLiteral("mnuContext"));
    addStyleCommands(mnuContext, QStringLiteral("mnuContext"));
    mnuContext->addSeparator();
    m_stayOnTop = mnuContext->addAction(tr("Stay on top"), this, &TfrmDigitaleUhrForm::setStayOnTop);
    m_stayOnTop->setObjectName(QStringLiteral("mnuContextStayOnTop"));
    m_stayOnTop->setCheckable(true);
    if (!m_services.windowCanStayOnTop()) {
        m_stayOnTop->setEnabled(false);
        m_stayOnTop->setToolTip(tr("This desktop does not let a program keep its window on top."));
        mnuContext->setToolTipsVisible(true);
    }
    m_startWithDesktop =
        mnuContext->addAction(tr("Start with the desktop"), this, &TfrmDigitaleUhrForm::setStartWithDesktop);
    m_startWithDesktop->setObjectName(QStringLiteral("mnuContextStartWithDesktop"));
    m_startWithDesktop->setCheckable(true);
    // Asked each time the menu opens, so a change made in the desktop's settings shows.
    connect(mnuContext, &QMenu::aboutToShow, this,
            [this] { m_startWithDesktop->setChecked(programAutostart().isEnabled()); });
    QAction *howToRead =
        mnuContext->addAction(tr("How to read the clock"), this, &TfrmDigitaleUhrForm::showHowToRead);
    howToRead->setObjectName(QStringLiteral("mnuContextHowToRead"));
    howToRead->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(howToRead); // F1 works with the menu closed
    mnuContext->addSeparator();
    mnuContext->addAction(tr("About"), this, &TfrmDigitaleUhrForm::mnuAboutClick)
        ->setObjectName(QStringLiteral("mnuContextAbout"));
}

QAction *TfrmDigitaleUhrForm::addStyleCommands(QMenu *menu, const QString &namePrefix)
{
    QAction *separator = nullptr;
    for (const StyleCommand &command : StyleCommands) {
        if (command.standsApart)
            separator = menu->addSeparator();
        QAction *action = menu->addAction(command.translatedMenuText(), this,
                                          [this, code = command.code] { selectStyle(code); });
        action->setObjectName(namePrefix + QLatin1String(command.name));
        action->setVisible(command.inMenus);
    }
    return separator;
}

bool TfrmDigitaleUhrForm::runSettingsStep(const std::function<void()> &step, const QString &consequence)
{
    try {
        step();
        return true;
    } catch (const SettingsError &error) {
        // A settings file that fails once fails the same way at every later use; the user
        // hears of it once.
        if (!m_settingsErrorReported) {
            m_settingsErrorReported = true;
            m_services.reportError(this, error.message() + QStringLiteral("\n\n") + consequence);
        }
        return false;
    }
}

QString TfrmDigitaleUhrForm::notRemembered()
{
    return tr("The clock goes on, but its style and place will not be remembered.");
}

void TfrmDigitaleUhrForm::FormCreate()
{
    LayoutPending = true;
    CurrentStyle = StoredSettings::Style.defaultValue;
    int top = StoredSettings::Top.defaultValue;
    int left = StoredSettings::Left.defaultValue;
    bool stayOnTop = StoredSettings::StayOnTop.defaultValue != 0;
    // A file that cannot be read counts as missing, so the window still gets its layout: only
    // opening the file can fail, before any value is taken from it.
    runSettingsStep(
        [&] {
            const IniFile settings(settingsPath());
            CurrentStyle = knownStyleCode(StyleCommands, settings.read(StoredSettings::Style));
            top = settings.read(StoredSettings::Top);
            left = settings.read(StoredSettings::Left);
            stayOnTop = settings.read(StoredSettings::StayOnTop) != 0;
        },
        tr("The clock starts in its default style and place."));
    m_storedPosition = QPoint(left, top);
    m_framePlacementPending = true;
    move(m_storedPosition);
    resize(10, 10);
    for (StylePanel *panel : m_panels)
        panel->clearPlaceholders();
    // Where the desktop cannot keep a window on top, the stored choice waits for one that can.
    m_stayOnTop->setChecked(stayOnTop);
    if (m_services.windowCanStayOnTop())
        applyStayOnTop(stayOnTop);
}

void TfrmDigitaleUhrForm::setStayOnTop(bool on)
{
    runSettingsStep([&] { IniFile(settingsPath()).write(StoredSettings::StayOnTop, on ? 1 : 0); },
                    tr("The clock goes on, but this choice will not be remembered."));
    applyStayOnTop(on);
}

void TfrmDigitaleUhrForm::setStartWithDesktop(bool on)
{
    const Autostart autostart = programAutostart();
    try {
        autostart.setEnabled(on);
    } catch (const SettingsError &error) {
        m_services.reportError(this, error.message() + QStringLiteral("\n\n") +
                                         tr("The desktop will start the clock as before."));
    }
    m_startWithDesktop->setChecked(autostart.isEnabled());
}

void TfrmDigitaleUhrForm::applyStayOnTop(bool on)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // Changing the flag hides the window and makes its native window anew. It comes back with
    // its frame where it was and its size and style as they are: showing it again is not a
    // first show, so the style is not laid out again.
    const bool shown = isVisible();
    const QPoint frame = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) {
        m_storedPosition = frame;
        m_framePlacementPending = true;
        show();
    }
}

void TfrmDigitaleUhrForm::FormShow()
{
    if (!LayoutPending)
        return;
    LayoutPending = false;
    ApplyStyle();
}

void TfrmDigitaleUhrForm::FormPaint()
{
    FormShow();
}

void TfrmDigitaleUhrForm::FormClose()
{
    // Where the platform keeps the window's place to itself, the stored one stays as it is
    // rather than being overwritten with a meaningless reading.
    if (!m_services.windowPositionKnown())
        return;
    const QPoint corner = pos();
    runSettingsStep(
        [&] {
            IniFile(settingsPath())
                .write({{StoredSettings::Top, corner.y()}, {StoredSettings::Left, corner.x()}});
        },
        notRemembered());
}

void TfrmDigitaleUhrForm::setVisible(bool visible)
{
    // The first show lays the window out before it exists on the screen, so the window system
    // first sees it at its final size and the invisible animation costs no round trips.
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        FormShow();
        // Now that the window has its size, a stored place off every screen gives way.
        if (m_framePlacementPending) {
            m_storedPosition = reachablePlace();
            move(m_storedPosition);
        }
    }
    QMainWindow::setVisible(visible);
}

void TfrmDigitaleUhrForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
    // The outer corner of the frame goes where the settings say, as pos() reports it at close;
    // placed as a plain position, the client area would go there and the window would creep by
    // the frame size at every start. Only possible once the window exists and before it is
    // mapped.
    if (m_framePlacementPending && windowHandle()) {
        m_framePlacementPending = false;
        windowHandle()->setFramePosition(m_storedPosition);
    }
}

QPoint TfrmDigitaleUhrForm::reachablePlace() const
{
    // The frame's margins are not known before the window manager has framed the window; they
    // are estimated on the generous side, the title bar's height from the style.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    constexpr int Border = 8;
    const QRect frame(m_storedPosition, size() + QSize(2 * Border, titleBar + Border));
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return reachableFramePosition(frame, titleBar, areas);
}

void TfrmDigitaleUhrForm::paintEvent(QPaintEvent *event)
{
    FormPaint();
    QMainWindow::paintEvent(event);
}

void TfrmDigitaleUhrForm::contextMenuEvent(QContextMenuEvent *event)
{
    // Right clicks that the controls leave unused land here, from the menu bar too: the 10 x 10
    // window of code 6 has no room for a client area below it. The Menu key's event stands
    // where the pointer happens to be; its menu opens in the middle of the focused panel, or
    // of the window where that panel lies outside it (code 6 keeps its panels, clipped away).
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QWidget *focused = focusWidget();
        const QPoint middle = focused ? focused->mapTo(this, focused->rect().center()) : QPoint(-1, -1);
        at = mapToGlobal(rect().contains(middle) ? middle : rect().center());
    }
    mnuContext->popup(at);
    event->accept();
}

void TfrmDigitaleUhrForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

QSize TfrmDigitaleUhrForm::clientSize() const
{
    // Derived from the window size rather than read from the central widget, whose geometry
    // follows only when the layout next runs.
    const QSize window = m_activeStyleRun ? m_windowSize : size();
    return {window.width(), std::max(0, window.height() - menuBar()->sizeHint().height())};
}

// --- The clock tick ---

void TfrmDigitaleUhrForm::timTimerTimer()
{
    if (runClockTick(m_services.clock->now(), m_lastDrawn, CurrentStyle, StyleCommands, *this))
        updateHowToRead();
}

void TfrmDigitaleUhrForm::showHowToRead()
{
    if (!m_howToRead) {
        m_howToRead = new HowToReadWindow(this);
        m_howToRead->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    updateHowToRead();
    m_howToRead->show();
    m_howToRead->raise();
    m_howToRead->activateWindow();
}

void TfrmDigitaleUhrForm::updateHowToRead()
{
    if (!m_howToRead)
        return;
    const StyleCommand *command = findStyleCommand(StyleCommands, CurrentStyle);
    m_howToRead->showReading(command ? command->panels() : PanelSet(0), m_lastDrawn);
}

void TfrmDigitaleUhrForm::updatePanel(int panel, int hour, int minute, int second)
{
    m_panels[panel - 1]->drawTime(hour, minute, second);
}

void TfrmDigitaleUhrForm::processWaitingEvents()
{
    QCoreApplication::processEvents();
}

// --- Style selection ---

void TfrmDigitaleUhrForm::mnuStyle1Click()
{
    selectStyle(1);
}
void TfrmDigitaleUhrForm::mnuStyle2Click()
{
    selectStyle(2);
}
void TfrmDigitaleUhrForm::mnuStyle3Click()
{
    selectStyle(3);
}
void TfrmDigitaleUhrForm::mnuStyle4Click()
{
    selectStyle(4);
}
void TfrmDigitaleUhrForm::mnuStyle5Click()
{
    selectStyle(5);
}
void TfrmDigitaleUhrForm::mnuStyle6Click()
{
    selectStyle(6);
}
void TfrmDigitaleUhrForm::mnuViewAllClick()
{
    selectStyle(StyleAll);
}

void TfrmDigitaleUhrForm::selectStyle(qint32 styleCode)
{
    CurrentStyle = styleCode;
    updateHowToRead();
    ApplyStyle();
}

void TfrmDigitaleUhrForm::ApplyStyle()
{
    // A style that cannot be stored is still shown.
    runSettingsStep([&] { IniFile(settingsPath()).write(StoredSettings::Style, CurrentStyle); },
                    notRemembered());

    // A style command handled inside this run's event processing runs to its end and sizes the
    // window for the style finally shown; this run then steps aside.
    const QScopedValueRollback<quint64> activeRun(m_activeStyleRun, ++m_styleRuns);
    // Steps count from the size as this program sets it. On screen the window manager answers
    // each resize later, and its answers to earlier steps briefly set the widget back; steps
    // taken from such a reading would pile up and end off target. The size on entry is the
    // real one, so a window resized by hand shrinks from where the user left it.
    m_windowSize = size();

    if (shrinkWindow(*this).superseded)
        return;

    std::array<QSize, PanelCount> sizes;
    for (int i = 0; i < PanelCount; ++i)
        sizes[i] = m_panels[i]->size();
    const StyleLayout layout = layoutForStyle(findStyleCommand(StyleCommands, CurrentStyle), sizes);
    if (layout.changesPanels) {
        for (int i = 0; i < PanelCount; ++i) {
            m_panels[i]->setVisible(layout.panels[i].visible);
            if (layout.panels[i].topLeft)
                m_panels[i]->move(*layout.panels[i].topLeft);
        }
    }
    // A code with no panel keeps the shrunken size.
    if (layout.target)
        growWindow(*this, *layout.target);
}

void TfrmDigitaleUhrForm::resizeWindowBy(int dWidth, int dHeight)
{
    m_windowSize =
        QSize(std::max(1, m_windowSize.width() + dWidth), std::max(1, m_windowSize.height() + dHeight));
    resize(m_windowSize);
}

bool TfrmDigitaleUhrForm::superseded() const
{
    return m_activeStyleRun != m_styleRuns;
}

void TfrmDigitaleUhrForm::mnuAboutClick()
{
    runAboutCommand(this);
}
