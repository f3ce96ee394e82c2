#pragma once

#include "layout/stylecodes.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

// Which panels a style code shows where, and the window animation that makes it take effect,
// free of widgets so that both can be checked with plain numbers.

struct PanelPlacement
{
    bool visible = false;
    std::optional<QPoint> topLeft; // empty: the panel stays where it is
};

struct StyleLayout
{
    bool changesPanels = false;   // false for a code with no panel: nothing is shown, hidden or moved
    QList<PanelPlacement> panels; // by panel number, from 1
    std::optional<QSize> target;  // the client size the panels take; empty for a code with no panel
};

// The panels of the command, given their sizes by panel number from 1; a null command shows none.
StyleLayout layoutForStyle(const StyleCommand *command, std::span<const QSize> panelSizes);

// The client area every animation passes through, at most this wide and high.
constexpr int SmallestClient = 10;

// About 16 steps to shrink whatever the start size, about 64 to grow whatever the distance.
QSize shrinkSteps(const QSize &client);
QSize growSteps(const QSize &client, const QSize &target);

// The window as the animation drives it: its size is set, its client size read back, and at the
// smallest point the panels of the chosen style are laid out.
class AnimatedWindow
{
public:
    virtual ~AnimatedWindow() = default;
    virtual QSize clientSize() const = 0;
    virtual void resizeWindowBy(int dWidth, int dHeight) = 0;
    // Shows the panels of the style chosen by now and returns the client size they take; empty
    // for a code with no panel, which keeps the shrunken size.
    virtual std::optional<QSize> layOutPanels() = 0;
};

struct AnimationReport
{
    int passes = 0;
    bool stalled = false; // the window stopped following before the loop reached its goal
};

// A loop ends once the size has not come closer to its goal for this many passes: under a window
// manager the size read back can lag a step or bounce back briefly, so one unchanged reading is
// not yet a refusal.
constexpr int StallPasses = 12;
// No loop runs longer than this, whatever the window does.
constexpr int MaxPasses = 4096;

// The shrink-then-grow movement of a style change, one resize per step, so that whoever drives it
// lets the window repaint, the clock tick and the menus answer between steps. Four loops: shrink
// until the client is at most SmallestClient both ways; lay out the panels; grow until the
// client exceeds the target both ways; trim width, then height, to the target pixel by pixel.
class ResizeAnimation
{
public:
    enum class Phase { Idle, Shrink, Grow, TrimWidth, TrimHeight };

    explicit ResizeAnimation(AnimatedWindow &window) : m_window(window) {}

    // A style command. While shrinking the movement goes on, and the layout at its end takes the
    // style chosen last; otherwise a new movement shrinks from wherever the window is.
    void start();
    // One pass of the current loop, moving on to the next loop where one has ended; false, with
    // nothing done, once the movement is over.
    bool step();
    // The remaining passes at once, for a window nobody sees.
    void finish();

    Phase phase() const { return m_phase; }
    bool isRunning() const { return m_phase != Phase::Idle; }
    // How a loop of the latest movement went.
    const AnimationReport &report(Phase loop) const { return m_reports[int(loop)]; }

private:
    void enter(Phase loop);
    void advance();
    // How far the client is from the current loop's goal; zero once it is there.
    long distance() const;
    void pass();

    AnimatedWindow &m_window;
    Phase m_phase = Phase::Idle;
    QSize m_step;
    QSize m_target;
    long m_best = 0;
    int m_passesWithoutProgress = 0;
    std::array<AnimationReport, 5> m_reports; // by Phase
};
