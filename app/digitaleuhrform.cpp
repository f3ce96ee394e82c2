#include "app/digitaleuhrform.h"

#include "about/about.h"
#include "app/desktopwindow.h"
#include "app/menuaccessibility.h"
#include "app/storedsettings.h"
#include "layout/screenplacement.h"
#include "styles/accessibility.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

namespace {

// A move ends when the window has stood still this long; a drag writes the place once.
constexpr int PlaceSettleMs = 1000;
// Past the minute's boundary, so that the clock read then has turned over for certain.
constexpr int MinuteMarginMs = 20;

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

TfrmDigitaleUhrForm::TfrmDigitaleUhrForm(FormServices services)
    : m_services(std::move(services)), m_settings([this](const QString &message) { reportError(message); }),
      m_place(*this, m_services.windowPositionKnown, m_services.screens),
      m_desk(*this, m_place, [this](const QString &message) { reportError(message); })
{
    setObjectName(QStringLiteral("frmDigitaleUhrForm"));
    // A normal top-level window rather than a tool window: tool windows get no task-bar or
    // Alt-Tab entry on Linux desktops, and a clock should be easy to find.
    setWindowTitle(tr("The time in binary notation ..."));
    installClockAccessibility();
    installMenuAccessibility();
    createControls();
    createMenus();
    createSizeKeys();
    createCloseKey();
    FormCreate();
    watchScreens();
    m_desk.setHowToReadClosed([this] { updateTickSchedule(); });
    // A logout may end the program without a close: the place is kept first.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { FormClose(); });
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

    // One step of a style change each time the event loop comes round, so that paints, ticks and
    // menus are served between the steps.
    timAnimation = new QTimer(this);
    timAnimation->setObjectName(QStringLiteral("timAnimation"));
    timAnimation->setInterval(0);
    connect(timAnimation, &QTimer::timeout, this, [this] {
        if (!m_animation.step()) {
            timAnimation->stop();
            m_place.keepOnScreens();
        }
    });

    timMinute = new QTimer(this);
    timMinute->setObjectName(QStringLiteral("timMinute"));
    timMinute->setSingleShot(true);
    timMinute->setTimerType(Qt::PreciseTimer); // a coarse timer may come seconds late
    connect(timMinute, &QTimer::timeout, this, [this] {
        m_notificationIcon->showTime(m_services.clock->now());
        scheduleIconMinute();
    });

    timStorePlace = new QTimer(this);
    timStorePlace->setObjectName(QStringLiteral("timStorePlace"));
    timStorePlace->setSingleShot(true);
    timStorePlace->setInterval(PlaceSettleMs);
    connect(timStorePlace, &QTimer::timeout, this, &TfrmDigitaleUhrForm::storePlace);
}

void TfrmDigitaleUhrForm::watchScreens()
{
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &TfrmDigitaleUhrForm::screensChanged);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
        watch(screen);
        screensChanged();
    });
    // Queued: while the signal is out, the screen that goes is still among the screens.
    connect(qApp, &QGuiApplication::screenRemoved, this, &TfrmDigitaleUhrForm::screensChanged,
            Qt::QueuedConnection);
}

void TfrmDigitaleUhrForm::screensChanged()
{
    // A movement in progress ends with the same check, at its final size.
    if (m_animation.isRunning())
        return;
    // A screen too small for the size shown now, or one that has room again for the size chosen.
    if (!LayoutPending && sizeToShow() != m_shownSize)
        startMovement();
    else
        m_place.keepOnScreens();
}

const MenuChoice<QColor> TfrmDigitaleUhrForm::LampColours[] = {
    {"Designed", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "As designed"), QColor()},
    {"Red", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Red"), QColor(0xff2020), true},
    {"Amber", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Amber"), QColor(0xffb000)},
    {"Green", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Green"), QColor(0x00c000)},
    {"Blue", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Blue"), QColor(0x2080ff)},
    {"White", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "White"), QColor(0xffffff)},
};
const std::span<const MenuChoice<QColor>> TfrmDigitaleUhrForm::LampColourChoices = LampColours;

const MenuChoice<qint32> TfrmDigitaleUhrForm::Sizes[] = {
    //: A size of the clock, in percent of its design size; written as percentages are in the language.
    {"75", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "75%"), 75},
    {"100", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "100%"), 100},
    {"125", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "125%"), 125},
    {"150", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "150%"), 150},
    {"200", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "200%"), 200},
    {"300", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "300%"), 300},
    {"400", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "400%"), 400},
};
const std::span<const MenuChoice<qint32>> TfrmDigitaleUhrForm::SizeChoices = Sizes;

const MenuChoice<qint32> TfrmDigitaleUhrForm::Opacities[] = {
    {"100", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "100%"), 100},
    {"90", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "90%"), 90},
    {"80", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "80%"), 80},
    {"70", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "70%"), 70},
    {"60", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "60%"), 60},
    {"50", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "50%"), 50},
};
const std::span<const MenuChoice<qint32>> TfrmDigitaleUhrForm::OpacityChoices = Opacities;

const DeskCommand TfrmDigitaleUhrForm::DeskRows[] = {
    MenuSeparator{},
    FlagCommand{"mnuContextStayOnTop", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Stay on top"),
                StoredSettings::StayOnTop,
                [](TfrmDigitaleUhrForm &window, bool on) {
                    window.applyLayer(StoredSettings::StayOnTop, Qt::WindowStaysOnTopHint, on);
                },
                QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm",
                                  "This desktop does not let a program keep its window on top.")},
    FlagCommand{"mnuContextStayBelow", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Keep below other windows"),
                StoredSettings::StayBelow,
                [](TfrmDigitaleUhrForm &window, bool on) {
                    window.applyLayer(StoredSettings::StayBelow, Qt::WindowStaysOnBottomHint, on);
                },
                QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm",
                                  "This desktop does not let a program keep its window below others.")},
    FlagCommand{"mnuContextAllWorkspaces", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "On all workspaces"),
                StoredSettings::AllWorkspaces,
                [](TfrmDigitaleUhrForm &window, bool on) { window.applyAllWorkspaces(on); },
                QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm",
                                  "This desktop does not let a program show its window on every workspace.")},
    FlagCommand{"mnuContextFrameless", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Frameless"),
                StoredSettings::Frameless,
                [](TfrmDigitaleUhrForm &window, bool on) { window.applyFrameless(on); }},
    FlagCommand{
        "mnuContextTrayIcon", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Show in the notification area"),
        StoredSettings::TrayIcon, [](TfrmDigitaleUhrForm &window, bool on) { window.applyTrayIcon(on); },
        QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "This desktop has no notification area.")},
    FlagCommand{"mnuContextClickThrough", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Let clicks pass through"),
                StoredSettings::ClickThrough,
                [](TfrmDigitaleUhrForm &window, bool on) { window.applyClickThrough(on); },
                QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm",
                                  "Only while the clock shows in the notification area, whose menu "
                                  "turns this off again.")},
    ChoiceCommand<IntegerSetting>{
        "mnuContextOpacity", "mnuOpacity", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Opacity"),
        StoredSettings::Opacity, Opacities,
        [](TfrmDigitaleUhrForm &window, const qint32 &percent) { window.setWindowOpacity(percent / 100.0); }},
    ChoiceCommand<IntegerSetting>{
        "mnuContextSize", "mnuSize", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Size"), StoredSettings::Size,
        Sizes, [](TfrmDigitaleUhrForm &window, const qint32 &percent) { window.applySize(percent); },
        std::nullopt,
        ChoiceCommand<IntegerSetting>::Offered{
            [](TfrmDigitaleUhrForm &window, const qint32 &percent) { return window.offersSize(percent); },
            //: The tooltip of a size that the menu offers disabled.
            QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm",
                              "At this size the window would not fit on the screen.")}},
    ChoiceCommand<ColourSetting>{
        "mnuContextLampColour", "mnuLampColour", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Lamp colour"),
        StoredSettings::LampColor, LampColours,
        [](TfrmDigitaleUhrForm &window, const QColor &colour) { window.applyLampColour(colour); },
        //: Opens the colour dialog.
        ChoiceCommand<ColourSetting>::Other{
            "Custom", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Custom…"),
            [](TfrmDigitaleUhrForm &window) { window.chooseCustomLampColour(); }}},
    ToggleCommand{"mnuContextStartWithDesktop",
                  QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Start with the desktop"),
                  [](TfrmDigitaleUhrForm &) { return DeskCommands::startsWithDesktop(); },
                  [](TfrmDigitaleUhrForm &window, bool on) { window.m_desk.setStartWithDesktop(on); }},
    ActionCommand{"mnuContextHowToRead", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "How to read the clock"),
                  [](TfrmDigitaleUhrForm &window) {
                      window.m_desk.showHowToRead(window.shownPanels(), window.m_lastDrawn);
                      window.updateTickSchedule();
                  },
                  Qt::Key_F1},
    ActionCommand{"mnuContextPractice", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "Practise reading…"),
                  [](TfrmDigitaleUhrForm &window) {
                      // The notation on show, or the first where the clock shows none or all.
                      const int panel = onlyPanel(window.shownPanels());
                      window.m_desk.showPractice(window.m_settings, panel ? panel : 1, window.m_lampColour);
                  }},
    MenuSeparator{},
    ActionCommand{"mnuContextAbout", QT_TRANSLATE_NOOP("TfrmDigitaleUhrForm", "About"),
                  [](TfrmDigitaleUhrForm &window) { window.mnuAboutClick(); }},
};
const DeskCommandTable TfrmDigitaleUhrForm::DeskCommandRows = DeskRows;

QStringList contextMenuKeyboardStops(const QStringList &unavailable)
{
    return contextMenuKeyboardStops(StyleCommands, TfrmDigitaleUhrForm::DeskCommandRows, unavailable);
}

QStringList trayMenuKeyboardStops(const QStringList &unavailable)
{
    return trayMenuKeyboardStops(StyleCommands, TfrmDigitaleUhrForm::DeskCommandRows, unavailable);
}

void TfrmDigitaleUhrForm::createMenus()
{
    m_menus = std::make_unique<ClockMenus>(*this, *this, m_settings, StyleCommands, DeskCommandRows,
                                           ClockMenus::Handlers([this](qint32 code) { selectStyle(code); },
                                                                [this] { mnuAboutClick(); },
                                                                [this] { quitClock(); }));
    m_menus->setAvailable(StoredSettings::StayOnTop, m_services.windowCanStayOnTop());
    m_menus->setAvailable(StoredSettings::StayBelow, m_services.windowCanStayOnTop());
    m_menus->setAvailable(StoredSettings::AllWorkspaces, DesktopWindow::offersAllWorkspaces());
    m_notificationIcon = std::make_unique<NotificationIcon>(
        *this, m_menus->trayMenu(),
        [this](bool available) {
            m_menus->setAvailable(StoredSettings::TrayIcon, available);
            updateClickThrough();
            scheduleIconMinute(); // an icon that comes while the tick sleeps keeps the time too
        },
        m_services.notificationAreaAvailable);
    m_menus->setAvailable(StoredSettings::TrayIcon, m_notificationIcon->areaAvailable());
    m_menus->setAvailable(StoredSettings::ClickThrough, false);
}

void TfrmDigitaleUhrForm::applyTrayIcon(bool on)
{
    // Without a notification area the choice waits for one.
    m_notificationIcon->setWanted(on);
    updateClickThrough();
    scheduleIconMinute();
}

void TfrmDigitaleUhrForm::applyLayer(const FlagSetting &setting, Qt::WindowType flag, bool on)
{
    // Where the desktop cannot keep a window above or below others, the stored choice waits for
    // one that can.
    if (!m_services.windowCanStayOnTop())
        return;
    // Above others or below them, never both: choosing one clears the other; of two read at
    // start, the one above in the menu stays.
    const bool above = flag == Qt::WindowStaysOnTopHint;
    const FlagSetting &other = above ? StoredSettings::StayBelow : StoredSettings::StayOnTop;
    if (on && windowFlags().testFlag(above ? Qt::WindowStaysOnBottomHint : Qt::WindowStaysOnTopHint)) {
        if (LayoutPending) {
            m_menus->show(setting, false);
            return;
        }
        m_menus->choose(other, false);
    }
    m_desk.applyWindowFlag(flag, on);
}

void TfrmDigitaleUhrForm::applyAllWorkspaces(bool on)
{
    m_allWorkspaces = on;
    DesktopWindow::setOnAllWorkspaces(*this, on);
}

void TfrmDigitaleUhrForm::applyClickThrough(bool on)
{
    m_clickThrough = on;
    updateClickThrough();
}

void TfrmDigitaleUhrForm::updateClickThrough()
{
    // The icon's menu is the way back to a window that takes no clicks, so clicks pass through
    // only while it shows; the choice stays stored for the next time it does.
    const bool iconShown = m_notificationIcon->isShown();
    m_menus->setAvailable(StoredSettings::ClickThrough, iconShown);
    m_desk.applyWindowFlags(Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus,
                            m_clickThrough && iconShown);
    watchExposure();
}

void TfrmDigitaleUhrForm::watchExposure()
{
    // Some window managers (openbox) give their frame the window's input region only when it
    // changes after the window is mapped, and a window that takes no clicks has it set before:
    // the frame would still catch every click. It is set again once the window is on screen.
    if (QWindow *native = windowHandle(); native && windowFlags().testFlag(Qt::WindowTransparentForInput))
        native->installEventFilter(this);
}

void TfrmDigitaleUhrForm::renewInputRegion(QWindow &native)
{
    native.removeEventFilter(this);
    const Qt::WindowFlags flags = native.flags();
    native.setFlags(flags & ~Qt::WindowTransparentForInput);
    native.setFlags(flags);
}

void TfrmDigitaleUhrForm::applyFrameless(bool on)
{
    if (windowFlags().testFlag(Qt::FramelessWindowHint) == on)
        return;
    // The panels stay where they are on the screen: the window's client area moves by the menu
    // bar that comes or goes, and the window manager's frame is drawn around it.
    const bool shown = isVisible();
    const QPoint panels = centralWidget()->mapToGlobal(QPoint());
    const QSize client = clientSize();
    setWindowFlag(Qt::FramelessWindowHint, on);
    menuBar()->setHidden(on);
    // Between the panels of "View all styles" the desktop shows through, where a compositor
    // blends the window with it; the attribute takes effect as the native window is made.
    setAttribute(Qt::WA_TranslucentBackground, on && DesktopWindow::composites());
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    const QSize window(client.width(), client.height() + menuBarHeight());
    if (m_animation.isRunning())
        m_windowSize = window;
    if (shown) {
        setGeometry(QRect(panels - QPoint(0, menuBarHeight()), window));
        show();
    } else {
        resize(window);
    }
}

bool TfrmDigitaleUhrForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        renewInputRegion(*windowHandle());
        return false;
    }
    // While frameless: pressing anywhere in the window and dragging past the drag distance moves
    // it, by the window system's own move; a press that goes no further stays a click.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        m_dragStart = mouse->button() == Qt::LeftButton ? std::optional(at) : std::nullopt;
        return false;
    }
    if (type == QEvent::MouseButtonRelease || !m_dragStart || !(mouse->buttons() & Qt::LeftButton)) {
        m_dragStart.reset();
        return false;
    }
    if ((at - *m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return false;
    m_dragStart.reset();
    // The lamp pressed is let go: the window system takes the pointer until the move ends.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setDown(false);
    windowHandle()->startSystemMove();
    return true;
}

int TfrmDigitaleUhrForm::menuBarHeight() const
{
    return menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
}

void TfrmDigitaleUhrForm::applyLampColour(const QColor &colour)
{
    m_lampColour = colour;
    for (StylePanel *panel : m_panels)
        panel->setLampColour(colour);
    m_notificationIcon->setLampColour(colour);
    m_desk.setPracticeLampColour(colour);
}

void TfrmDigitaleUhrForm::chooseCustomLampColour()
{
    const QColor before = m_lampColour;
    QColorDialog dialog(before.isValid() ? before : QColor(Qt::red), this);
    dialog.setObjectName(QStringLiteral("dlgLampColour"));
    //: The title of the colour dialog that "Custom…" opens.
    dialog.setWindowTitle(tr("Lamp colour"));
    // The lamps show each colour as it is picked, so the dialog stands beside the clock.
    connect(&dialog, &QColorDialog::currentColorChanged, this, [this](const QColor &colour) {
        if (colour.isValid())
            applyLampColour(colour);
    });
    dialog.adjustSize();
    dialog.move(m_place.besideWindow(dialog.frameGeometry().size()));
    const QColor chosen = dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
    if (!chosen.isValid()) {
        // Cancelled: the lamps and the checkmark go back.
        applyLampColour(before);
        m_menus->show(StoredSettings::LampColor, before);
        return;
    }
    m_menus->choose(StoredSettings::LampColor, chosen);
}

void TfrmDigitaleUhrForm::applySize(int percent)
{
    m_chosenSize = percent;
    // Before the first show the size waits for the first layout.
    if (!LayoutPending)
        startMovement();
}

void TfrmDigitaleUhrForm::createSizeKeys()
{
    struct SizeKey
    {
        const char *name;
        QList<QKeySequence> keys;
        std::function<void()> step;
    };
    // Ctrl and = too: on many keyboards plus is Shift and =.
    const SizeKey keys[] = {
        {"actSizeLarger",
         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { stepSize(true); }},
        {"actSizeSmaller", {QKeySequence::ZoomOut}, [this] { stepSize(false); }},
        {"actSizeDesign",
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { m_menus->choose(StoredSettings::Size, DesignSize); }},
    };
    for (const SizeKey &key : keys) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(key.name));
        action->setShortcuts(key.keys);
        connect(action, &QAction::triggered, this, key.step);
        addAction(action);
    }
}

void TfrmDigitaleUhrForm::createCloseKey()
{
    // A frameless window has no close button, and not every window system closes it on Alt+F4.
    auto *close = new QAction(this);
    close->setObjectName(QStringLiteral("actClose"));
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
}

void TfrmDigitaleUhrForm::stepSize(bool larger)
{
    // From the size the window shows, or is moving to.
    const int now = sizeToShow();
    const int next = larger ? largerSize(now) : smallerSize(now);
    if (next == now || (larger && !offersSize(next)))
        return;
    m_menus->choose(StoredSettings::Size, next);
}

bool TfrmDigitaleUhrForm::sizeFits(qint32 style, int percent) const
{
    const QSize client = styleClientSize(style, percent);
    return !client.isValid() || m_place.fitsOnScreen(client + QSize(0, menuBarHeight()));
}

int TfrmDigitaleUhrForm::sizeToShow() const
{
    return sizeThatFits(m_chosenSize, [this](int percent) { return sizeFits(CurrentStyle, percent); });
}

bool TfrmDigitaleUhrForm::offersSize(int percent) const
{
    return percent <= DesignSize || sizeFits(CurrentStyle, percent);
}

void TfrmDigitaleUhrForm::reportError(const QString &message)
{
    m_services.reportError(this, message);
}

void TfrmDigitaleUhrForm::FormCreate()
{
    LayoutPending = true;
    const StoredValues stored = m_settings.read();
    CurrentStyle = stored[StoredSettings::Style];
    const FramePlace place = WindowSettings::placeIn(stored);
    m_storedPlace = place.corner;
    m_place.restore(place);
    resize(10, 10);
    for (StylePanel *panel : m_panels)
        panel->clearPlaceholders();
    m_menus->applyStored(stored);
}

void TfrmDigitaleUhrForm::FormShow()
{
    if (!LayoutPending)
        return;
    LayoutPending = false;
    ApplyStyle();
}

void TfrmDigitaleUhrForm::FormClose()
{
    timStorePlace->stop();
    if (const std::optional<FramePlace> place = m_place.placeToStore()) {
        m_settings.writePlace(*place);
        m_storedPlace = place->corner;
    }
}

void TfrmDigitaleUhrForm::storePlace()
{
    const std::optional<FramePlace> place = m_place.placeToStore();
    if (place && place->corner != m_storedPlace) {
        m_settings.writePlace(*place);
        m_storedPlace = place->corner;
    }
}

void TfrmDigitaleUhrForm::quitClock()
{
    // A hidden window's close ends no event loop.
    if (close())
        QCoreApplication::quit();
}

void TfrmDigitaleUhrForm::setVisible(bool visible)
{
    // The first show lays the window out before it exists on the screen, so the window system
    // first sees it at its final size and the unseen movement costs no round trips; the style
    // change that does it keeps the place on the screens, as every style change does.
    if (visible && !testAttribute(Qt::WA_WState_Created))
        FormShow();
    QMainWindow::setVisible(visible);
}

void TfrmDigitaleUhrForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
    m_place.placeFrame();
    // Each native window is mapped on the current workspace unless told otherwise.
    if (m_allWorkspaces)
        DesktopWindow::setOnAllWorkspaces(*this, true);
    watchExposure();
    updateTickSchedule();
}

void TfrmDigitaleUhrForm::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    updateTickSchedule();
}

void TfrmDigitaleUhrForm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // Placed by this program or moved by the user: stored once the window stands still, so a
    // logout or a kill that comes later finds the place kept.
    if (isVisible() && !m_animation.isRunning())
        timStorePlace->start();
}

void TfrmDigitaleUhrForm::contextMenuEvent(QContextMenuEvent *event)
{
    // Right clicks that the controls leave unused land here, from the menu bar too: the 10 x 10
    // window of code 6 has no room for a client area below it.
    m_menus->popUpContextMenu(event);
}

void TfrmDigitaleUhrForm::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QMainWindow::wheelEvent(event);
        return;
    }
    event->accept();
    // A fine-grained wheel or touchpad steps once per notch's worth of turning.
    constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;
    m_wheelAngle += event->angleDelta().y();
    for (; m_wheelAngle >= Notch; m_wheelAngle -= Notch)
        stepSize(true);
    for (; m_wheelAngle <= -Notch; m_wheelAngle += Notch)
        stepSize(false);
}

void TfrmDigitaleUhrForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized())
        m_notificationIcon->takeMinimisedWindow();
    updateTickSchedule();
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
    const QSize window = m_animation.isRunning() ? m_windowSize : size();
    return {window.width(), std::max(0, window.height() - menuBarHeight())};
}

// --- The clock tick ---

void TfrmDigitaleUhrForm::timTimerTimer()
{
    if (runClockTick(m_services.clock->now(), m_lastDrawn, CurrentStyle, StyleCommands, *this)) {
        m_desk.updateHowToRead(shownPanels(), m_lastDrawn);
        m_notificationIcon->showTime(m_lastDrawn);
    }
}

void TfrmDigitaleUhrForm::updatePanel(int panel, int hour, int minute, int second)
{
    m_panels[panel - 1]->drawTime(hour, minute, second);
}

void TfrmDigitaleUhrForm::updateTickSchedule()
{
    // An open "How to read" window shows the time too.
    const bool shown = (isVisible() && !isMinimized()) || m_desk.howToReadOpen();
    if (shown == timTimer->isActive())
        return;
    if (shown) {
        timMinute->stop();
        timTimer->start();
        timTimerTimer(); // the time now, not the time the window was hidden at
    } else {
        timTimer->stop();
        scheduleIconMinute();
    }
}

void TfrmDigitaleUhrForm::scheduleIconMinute()
{
    if (!m_notificationIcon->isShown() || timTimer->isActive()) {
        timMinute->stop();
        return;
    }
    const TimeOfDay now = m_services.clock->now();
    timMinute->start((59 - now.second) * 1000 + (1000 - now.millisecond) + MinuteMarginMs);
}

PanelSet TfrmDigitaleUhrForm::shownPanels() const
{
    const StyleCommand *command = findStyleCommand(StyleCommands, CurrentStyle);
    return command ? command->panels() : PanelSet(0);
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
    selectStyle(StyleNone);
}
void TfrmDigitaleUhrForm::mnuViewAllClick()
{
    selectStyle(StyleAll);
}

void TfrmDigitaleUhrForm::selectStyle(qint32 styleCode)
{
    CurrentStyle = styleCode;
    m_desk.updateHowToRead(shownPanels(), m_lastDrawn);
    ApplyStyle();
}

void TfrmDigitaleUhrForm::ApplyStyle()
{
    // A style that cannot be stored is still shown.
    m_settings.writeStyle(CurrentStyle);
    startMovement();
}

void TfrmDigitaleUhrForm::startMovement()
{
    // Steps count from the size as this program sets it. On screen the window manager answers
    // each resize later, and its answers to earlier steps briefly set the widget back; steps
    // taken from such a reading would pile up and end off target. The size at the start of a
    // movement is the real one, so a window resized by hand shrinks from where the user left it.
    if (!m_animation.isRunning())
        m_windowSize = size();
    m_animation.start();
    if (isVisible()) {
        if (!timAnimation->isActive())
            timAnimation->start();
        return;
    }
    // Nobody sees it move. A window hidden after it has been on screen comes back with its frame
    // where it was, at its new size, and on the screens. Its native window is made anew, as at
    // the first show: the window system no longer frames a hidden window, and a native window
    // resized then would come back with the client area, not the frame, at that place.
    if (testAttribute(Qt::WA_WState_Created)) {
        m_place.holdFrame();
        destroy(true, false);
    }
    m_animation.finish();
    m_place.keepOnScreens();
}

std::optional<QSize> TfrmDigitaleUhrForm::layOutPanels()
{
    // At the smallest point of the movement, where nobody sees the panels change their size.
    const int percent = sizeToShow();
    if (percent != m_shownSize) {
        m_shownSize = percent;
        for (StylePanel *panel : m_panels)
            panel->setSizePercent(percent);
    }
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
    return layout.target;
}

void TfrmDigitaleUhrForm::resizeWindowBy(int dWidth, int dHeight)
{
    m_windowSize =
        QSize(std::max(1, m_windowSize.width() + dWidth), std::max(1, m_windowSize.height() + dHeight));
    resize(m_windowSize);
}

void TfrmDigitaleUhrForm::mnuAboutClick()
{
    runAboutCommand(this);
}
