#pragma once

// The main window and how its pieces connect; every method of the window is in
// app/digitaleuhrform.cpp, the logic it drives lives below it:
// - timTimer fires every TickInterval (40 ms); timTimerTimer hands the time from the clock seam to
//   runClockTick (styles/clock/tick.h), which calls back updatePanel for the panels that
//   CurrentStyle selects when the second has changed.
// - The panels (styles/style1panel.h to style5panel.h) and the style commands are one table
//   each, PanelTypes and StyleCommands (styles/notations.h): the window creates the panels from
//   the one, both menus list the other, and a command's row says which panels its code shows
//   where.
// - The Style menu sets CurrentStyle and runs ApplyStyle, which stores the code in the settings
//   file, shrinks the window, shows the panels of the style and grows the window to fit them
//   (layoutForStyle, shrinkWindow and growWindow in layout/resizeplan.h).
// - The settings file (app/settings/settingsfile.h) is read at creation, the style written by
//   ApplyStyle and the position on close.
// - F10 opens the Style menu; the client area's context menu (right click, Menu key) repeats
//   its commands and adds "Stay on top" (stored as StayOnTop), "Start with the desktop" (the
//   autostart entry, app/settings/autostart.h), "How to read the clock" (also F1; the window of
//   app/howtoreadwindow.h, its text from styles/howtoread.h) and "About".
// - Screen readers reach the panels and lamps through styles/accessibility.h and the menus
//   through app/menuaccessibility.h.
// - About opens the About dialog (about/about.h), which reads the executable's version block
//   (about/version/) and the memory status (about/figures/).

#include "layout/resizeplan.h"
#include "styles/clock/clock.h"
#include "styles/clock/tick.h"
#include "styles/notations.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>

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

    static void showErrorMessage(QWidget *window, const QString &message);
    static bool platformKnowsWindowPosition();
    static bool platformKeepsWindowsOnTop();
};

class HowToReadWindow;

class TfrmDigitaleUhrForm : public QMainWindow, private TickTarget, private AnimatedWindow
{
    Q_OBJECT

public:
    explicit TfrmDigitaleUhrForm(FormServices services = {});
    ~TfrmDigitaleUhrForm() override;

    qint32 currentStyle() const { return CurrentStyle; }
    const TimeOfDay &lastDrawnTime() const { return m_lastDrawn; }
    QSize clientSize() const override;
    void setVisible(bool visible) override;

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
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createControls();
    void createMenu();
    // The style commands in a menu, each named the prefix and its own part ("mnu" + "Style1");
    // returns the separator before "View all styles".
    QAction *addStyleCommands(QMenu *menu, const QString &namePrefix);
    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormClose();
    void ApplyStyle();
    // What every style command does, menu item and design handler alike.
    void selectStyle(qint32 styleCode);
    // "Stay on top": stores the choice and keeps the window above others, or no longer.
    void setStayOnTop(bool on);
    void applyStayOnTop(bool on);
    // "Start with the desktop": adds or removes the desktop's autostart entry for this program.
    void setStartWithDesktop(bool on);
    // "How to read the clock" (F1): opens the window beside the clock, or brings it forward.
    void showHowToRead();
    // Brings an open "How to read" window up to the time and style shown.
    void updateHowToRead();
    // Runs a handler's use of the settings file; an error ends that use and, the first time in
    // the run, is reported together with what it means for the user.
    bool runSettingsStep(const std::function<void()> &step, const QString &consequence);
    QPoint reachablePlace() const;

    static QString notRemembered();

    // TickTarget
    void updatePanel(int panel, int hour, int minute, int second) override;
    void processWaitingEvents() override;
    // AnimatedWindow
    void resizeWindowBy(int dWidth, int dHeight) override;
    bool superseded() const override;

    FormServices m_services;

    // pnlSystem1Client to pnlSystem5Client, by panel number from 1.
    std::array<StylePanel *, PanelCount> m_panels = {};
    QTimer *timTimer = nullptr;
    QMenu *mnuFile = nullptr;
    QMenu *mnuContext = nullptr;
    QAction *m_stayOnTop = nullptr;
    QAction *m_startWithDesktop = nullptr;
    QPointer<HowToReadWindow> m_howToRead; // only while open

    qint32 CurrentStyle = 0;
    bool LayoutPending = false;
    TimeOfDay m_lastDrawn; // LastHour, LastMinute, LastSecond
    QPoint m_storedPosition;
    QSize m_windowSize; // as this program last set it; see ApplyStyle
    bool m_framePlacementPending = false;
    bool m_settingsErrorReported = false;
    // Counts ApplyStyle runs, so a run that a nested style command overtook can step aside.
    quint64 m_styleRuns = 0;
    quint64 m_activeStyleRun = 0;
};
