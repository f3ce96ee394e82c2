#pragma once

#include "layout/stylecodes.h"
#include "styles/clock/clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>

class HowToReadWindow;
class PracticeWindow;
class QColor;
class QWidget;
class WindowPlace;
class WindowSettings;

// The context menu's commands about the window's place on the desk: "Stay on top", "Keep below
// other windows", "Start with the desktop", "How to read the clock" and "Practise reading…".
class DeskCommands
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDigitaleUhrForm)

public:
    using ReportError = std::function<void(const QString &message)>;
    DeskCommands(QWidget &window, WindowPlace &place, ReportError reportError);
    ~DeskCommands();

    // Keeps the window above others, or no longer.
    void applyStayOnTop(bool on) { applyWindowFlag(Qt::WindowStaysOnTopHint, on); }
    // Keeps the window below others, or no longer.
    void applyStayBelow(bool on) { applyWindowFlag(Qt::WindowStaysOnBottomHint, on); }
    // Sets or clears a flag of the window's kind. Changing one makes the native window anew; a
    // window on screen comes back with its frame where it was, at its size and style.
    void applyWindowFlags(Qt::WindowFlags flags, bool on);
    void applyWindowFlag(Qt::WindowType flag, bool on) { applyWindowFlags(flag, on); }

    // Adds or removes the desktop's autostart entry for this program; a failure is reported.
    void setStartWithDesktop(bool on);
    // Asked afresh each time, so a change made in the desktop's settings shows.
    static bool startsWithDesktop();

    // Opens the "How to read" window beside the clock, or brings it forward.
    void showHowToRead(PanelSet panels, const TimeOfDay &time);
    // Brings an open "How to read" window up to the panels and time shown.
    void updateHowToRead(PanelSet panels, const TimeOfDay &time);
    bool howToReadOpen() const { return !m_howToRead.isNull(); }
    // Hears when an open "How to read" window has closed.
    void setHowToReadClosed(std::function<void()> closed) { m_howToReadClosed = std::move(closed); }

    // Opens the practice window beside the clock with the panel's notation, or brings it forward.
    void showPractice(WindowSettings &settings, int panel, const QColor &lampColour);
    // An open practice window's lamps follow the clock's colour.
    void setPracticeLampColour(const QColor &colour);

private:
    // Shows the window and brings it forward; one that is opening stands beside the clock, within
    // the screens.
    void bringForward(QWidget &window, bool opening) const;

    QWidget &m_window;
    WindowPlace &m_place;
    ReportError m_reportError;
    QPointer<HowToReadWindow> m_howToRead; // only while open
    std::function<void()> m_howToReadClosed;
    QPointer<PracticeWindow> m_practice; // only while open
};

#ifdef Q_OS_WIN
// For --forget-autostart: removes "Start with the desktop" when it starts this program. Returns
// the exit code; the installer runs it unseen, so a failure has nobody to be told.
int forgetOwnAutostart();
#endif
