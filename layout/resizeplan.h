#pragma once

#include "layout/stylecodes.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QtGlobal>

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

// The window as the animation drives it: its size is set, its client size read back.
class AnimatedWindow
{
public:
    virtual ~AnimatedWindow() = default;
    virtual QSize clientSize() const = 0;
    virtual void resizeWindowBy(int dWidth, int dHeight) = 0;
    // After every step, so the window visibly follows and the clock goes on ticking. A style
    // command can then run nested inside a step and take the window over; superseded() tells the
    // outer run to step aside, and the bounds below keep a window that stops following from
    // holding the loop.
    virtual void processWaitingEvents() = 0;
    // True once a later style command has taken over the window.
    virtual bool superseded() const = 0;
};

struct AnimationReport
{
    int passes = 0;
    bool stalled = false;    // the window stopped following before the loop reached its bound
    bool superseded = false; // a later style command took over; the rest was left to it
};

// A loop ends once the size has not come closer to its goal for this many passes: under a window
// manager the size read back can lag a step or bounce back briefly, so one unchanged reading is
// not yet a refusal.
constexpr int StallPasses = 12;
// No loop runs longer than this, whatever the window does.
constexpr int MaxPasses = 4096;

// Shrinks until the client is at most SmallestClient in both dimensions.
AnimationReport shrinkWindow(AnimatedWindow &window);
// Grows until the client exceeds the target in both dimensions, then trims width and height to it.
struct GrowReport
{
    AnimationReport grow;
    AnimationReport widthTrim;
    AnimationReport heightTrim;
};
GrowReport growWindow(AnimatedWindow &window, const QSize &target);
