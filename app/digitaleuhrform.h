#pragma once

// The main window and how its pieces connect. The window composes small parts, each in a file of
// its own in app/, and keeps the clock's own handlers:
// - timTimer fires every TickInterval; timTimerTimer hands the time from the clock seam to
//   runClockTick (styles/clock/tick.h), which calls back updatePanel for the panels that
//   CurrentStyle selects when the second has changed.
// - The panels (styles/style1panel.h and the others, one per notation) and the style commands
//   are one table each, PanelTypes and StyleCommands (styles/notations.h): the window creates
//   the panels from the one, both menus list the other, and a command's row says which panels
//   its code shows where.
// - A style command sets CurrentStyle and runs ApplyStyle, which stores the code and starts the
//   movement (ResizeAnimation, layout/resizeplan.h): timAnimation takes one step of it per turn
//   of the event loop, shrinking the window, showing the panels of the style at the smallest
//   point (layOutPanels, layoutForStyle) and growing the window to fit them.
// - The size (the "Size" row, Ctrl with the wheel or with plus, minus and 0) takes effect the same
//   way: at the smallest point the panels take the chosen size, or the largest smaller one at
//   which the style lets the window fit on its screen (sizeToShow), and scale everything in them
//   (StylePanel::setSizePercent); the window grows to the panels at that size.
// - ClockMenus (app/clockmenus.h) builds the menu bar, the context menu and the notification
//   icon's menu from the tables: the style commands, and the window's own commands, one row each
//   in DeskCommandRows with the setting it is bound to and the function that applies it.
//   DeskCommands (app/deskcommands.h) carries out "Stay on top", "Keep below other windows",
//   "Start with the desktop" and "How to read the clock", and changes the window's flags in place
//   (clicks passing through); DesktopWindow (app/desktopwindow.h) asks the window system for
//   compositing and workspaces; frameless, the window hides its menu bar and moves by a drag
//   anywhere (eventFilter). NotificationIcon (app/notificationicon.h) is the clock in the
//   notification area; panels 1, 2 and 4 draw their lit lamps in the lamp colour
//   (StylePanel::setLampColour); WindowSettings (app/windowsettings.h) reads and writes the
//   settings file and reports its first failure; WindowPlace (app/windowplace.h) restores, keeps
//   on the screens and stores the window's place with its monitor, at close, shortly after a move
//   and when the desktop asks at logout.
// - While no window of the clock is on screen the tick sleeps; the notification icon, if shown,
//   is brought up to the time by timMinute at each new minute instead.
// - Screen readers reach the panels and lamps through styles/accessibility.h and the menus
//   through app/menuaccessibility.h.
// - About opens the About dialog (about/about.h), which reads the executable's version block
//   (about/version/) and the memory status (about/figures/).

#include "app/clockmenus.h"
#include "app/deskcommands.h"
#include "app/notificationicon.h"
#include "app/windowplace.h"
#include "app/windowsettings.h"
#include "layout/resizeplan.h"
#include "styles/clock/clock.h"
#include "styles/clock/tick.h"
#include "styles/notations.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <span>

// What the window takes from outside; tests replace each.
struct FormServices
{
    const Clock *clock = &localClock();
    // Shows an error that ended a handler; the program goes on running.
    std::function<void(QWidget *window, const QString &message)> reportError = showErrorMessage;
    // Whether pos() tells where the window really is.
    std::function<bool()> windowPositionKnown = platformKnowsWindowPosition;
    // Whether the window system lets a program keep its window above others.
    std::function<bool()> windowCanStayOnTop = platformKeepsWindowsOnTop;
    // Whether the desktop has a notification area now.
    std::function<bool()> notificationAreaAvailable = NotificationIcon::platformHasNotificationArea;
    // Each screen: its name, geometry, area that windows may take and whether it is the primary one.
    std::function<QList<ScreenInfo>()> screens = WindowPlace::platformScreens;

    static void showErrorMessage(QWidget *window, const QString &message);
    static bool platformKnowsWindowPosition();
    static bool platformKeepsWindowsOnTop();
};

// The window's context menu and notification icon menu as the arrow keys go through them, passing
// over the disabled items named in unavailable.
QStringList contextMenuKeyboardStops(const QStringList &unavailable = {});
QStringList trayMenuKeyboardStops(const QStringList &unavailable = {});

class TfrmDigitaleUhrForm : public QMainWindow, private TickTarget, private AnimatedWindow
{
    Q_OBJECT

public:
    explicit TfrmDigitaleUhrForm(FormServices services = {});
    ~TfrmDigitaleUhrForm() override;

    qint32 currentStyle() const { return CurrentStyle; }
    const TimeOfDay &lastDrawnTime() const { return m_lastDrawn; }
    QSize clientSize() const override;
    // While the window moves to the style last chosen.
    bool isChangingStyle() const { return m_animation.isRunning(); }
    void setVisible(bool visible) override;
    // Closes the window as its close button does and ends the program, also while it is hidden.
    void quitClock();
    // The screens have come, gone or changed their geometry: the window keeps to them.
    void screensChanged();
    // The desktop may have gained or lost its notification area.
    void notificationAreaMayHaveChanged() { m_notificationIcon->areaMayHaveChanged(); }

    // The context menu's commands below the style commands, top to bottom.
    static const DeskCommandTable DeskCommandRows;
    // The choices of "Lamp colour", each item named "mnuLampColour" + name.
    static const std::span<const MenuChoice<QColor>> LampColourChoices;
    // The choices of "Size", each item named "mnuSize" + the percentage.
    static const std::span<const MenuChoice<qint32>> SizeChoices;
    // The choices of "Opacity", each item named "mnuOpacity" + the percentage.
    static const std::span<const MenuChoice<qint32>> OpacityChoices;

    // The size the panels are drawn at: the one chosen, or the largest that lets the style fit
    // on the screen.
    int shownSize() const { return m_shownSize; }

public slots:
    void timTimerTimer();
    void mnuStyle1Click();
    void mnuStyle2Click();
    void mnuStyle3Click();
    void mnuStyle4Click();
    void mnuStyle5Click();
    void mnuStyle6Click();
    void mnuViewAllClick();
    void mnuAboutClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenus();
    void FormCreate();
    void FormShow();
    void FormClose();
    void ApplyStyle();
    // The window moves to the chosen style at the chosen size.
    void startMovement();
    // What every style command does, menu item and design handler alike.
    void selectStyle(qint32 styleCode);
    PanelSet shownPanels() const;
    // Lit lamps and the notification icon in the colour; invalid: as designed.
    void applyLampColour(const QColor &colour);
    void chooseCustomLampColour();
    void applyTrayIcon(bool on);
    // "Stay on top" and "Keep below other windows": the flag of the one the setting is for.
    void applyLayer(const FlagSetting &setting, Qt::WindowType flag, bool on);
    void applyAllWorkspaces(bool on);
    void applyClickThrough(bool on);
    // Clicks pass through while chosen and while the notification icon shows.
    void updateClickThrough();
    // A window that takes no clicks sets its input region again once it is on screen.
    void watchExposure();
    void renewInputRegion(QWindow &native);
    void applyFrameless(bool on);
    // Hidden while frameless.
    int menuBarHeight() const;
    void applySize(int percent);
    void createSizeKeys();
    void createCloseKey();
    // One step larger (up) or smaller, chosen as from the menu; never larger than fits.
    void stepSize(bool larger);
    // Whether the window would fit on its screen with the style at the size.
    bool sizeFits(qint32 style, int percent) const;
    // The chosen size, or the largest smaller one that lets the current style fit (sizeThatFits).
    int sizeToShow() const;
    // Sizes up to the design's are always offered; larger ones where they fit.
    bool offersSize(int percent) const;
    void reportError(const QString &message);
    void watchScreens();
    void storePlace();
    // The tick runs while a window of the clock is on screen, and sleeps otherwise.
    void updateTickSchedule();
    void scheduleIconMinute();

    // TickTarget
    void updatePanel(int panel, int hour, int minute, int second) override;
    // AnimatedWindow
    void resizeWindowBy(int dWidth, int dHeight) override;
    std::optional<QSize> layOutPanels() override;

    static const DeskCommand DeskRows[];
    static const MenuChoice<QColor> LampColours[];
    static const MenuChoice<qint32> Sizes[];
    static const MenuChoice<qint32> Opacities[];

    FormServices m_services;
    WindowSettings m_settings;
    WindowPlace m_place;
    DeskCommands m_desk;
    std::unique_ptr<ClockMenus> m_menus;
    std::unique_ptr<NotificationIcon> m_notificationIcon;
    ResizeAnimation m_animation{*this};

    // pnlSystem1Client to pnlSystem5Client, by panel number from 1.
    std::array<StylePanel *, PanelCount> m_panels = {};
    QTimer *timTimer = nullptr;
    QTimer *timAnimation = nullptr;
    QTimer *timMinute = nullptr;     // the icon's minute while the tick sleeps
    QTimer *timStorePlace = nullptr; // the place, once a move has come to rest

    qint32 CurrentStyle = 0;
    bool LayoutPending = false;
    TimeOfDay m_lastDrawn;               // LastHour, LastMinute, LastSecond
    QColor m_lampColour;                 // invalid: as designed
    int m_chosenSize = DesignSize;       // as stored
    int m_shownSize = DesignSize;        // as drawn
    int m_wheelAngle = 0;                // of a Ctrl+wheel turn not yet a whole step
    bool m_allWorkspaces = false;        // as chosen
    bool m_clickThrough = false;         // as chosen; applied while the icon shows
    std::optional<QPoint> m_dragStart;   // of a press that may become a move, while frameless
    std::optional<QPoint> m_storedPlace; // as last read or written
    // The size as this program last set it while the window moves; see startMovement.
    QSize m_windowSize;
};
