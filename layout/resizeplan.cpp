/*
 * Turns a style command into panel positions and a client size, and moves a window to such a size
 * one resize at a time. step() measures what is left with distance(), and either resizes through
 * pass() or hands over to advance(), which picks the next loop and sets it up through enter(). The
 * client size is read back from the window for each measurement, so progress depends on what the
 * window did, not on what it was asked. Until start() is called, step() has nothing to do.
 */
#include "layout/resizeplan.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Stops at zero, so that when two axes are summed a short one cannot cancel a long one.
long excess(int value, int limit)
{
    return std::max(0, value - limit);
}

} // namespace

StyleLayout layoutForStyle(const StyleCommand *command, std::span<const QSize> panelSizes)
{
    StyleLayout layout;
    // Sized before the early return, so that even a command without panels yields one hidden entry
    // per panel.
    layout.panels.resize(qsizetype(panelSizes.size()));
    if (!command || !command->panels())
        return layout;
    layout.changesPanels = true;
    // Each row starts below the tallest panel of the row above it.
    QSize target(0, 0);
    int top = 0;
    for (const PanelSet row : command->rows) {
        int left = 0;
        int rowHeight = 0;
        for (int panel = 1; panel <= int(panelSizes.size()); ++panel) {
            if (!(row & panelBit(panel)))
                continue;
            const QSize size = panelSizes[panel - 1];
            layout.panels[panel - 1] = {true, QPoint(left, top)};
            left += size.width();
            rowHeight = std::max(rowHeight, size.height());
            // The target is the box around all rows. Panels of 100x40 and 60x50 in the first row
            // make it 160x50, and the next row starts at 50.
            target = target.expandedTo(QSize(left, top + size.height()));
        }
        top += rowHeight;
    }
    layout.target = target;
    return layout;
}

QSize shrinkSteps(const QSize &client)
{
    // The added 1 keeps the step above zero for small windows. A width of 320 gives steps of 21,
    // which reach 10 in 15 passes.
    return {std::abs(client.width()) / 16 + 1, std::abs(client.height()) / 16 + 1};
}

QSize growSteps(const QSize &client, const QSize &target)
{
    return {std::abs(target.width() - client.width()) / 64 + 1,
            std::abs(target.height() - client.height()) / 64 + 1};
}

void ResizeAnimation::start()
{
    // Starting over here would clear the reports and derive a smaller step from the partly
    // shrunken window.
    if (m_phase == Phase::Shrink)
        return;
    m_reports = {};
    enter(Phase::Shrink);
}

bool ResizeAnimation::step()
{
    while (m_phase != Phase::Idle) {
        AnimationReport &report = m_reports[int(m_phase)];
        // Checked before the limits, so a loop that arrives on its last permitted pass is not
        // reported as stalled. A loop already at its goal is skipped without using up a call.
        if (distance() == 0) {
            advance();
            continue;
        }
        if (report.passes == MaxPasses || m_passesWithoutProgress == StallPasses) {
            report.stalled = true;
            advance();
            continue;
        }
        pass();
        ++report.passes;
        const long now = distance();
        // Compared with the best distance so far, not the previous one, so a window bouncing
        // between two sizes still runs into StallPasses.
        if (now < m_best) {
            m_best = now;
            m_passesWithoutProgress = 0;
        } else {
            ++m_passesWithoutProgress;
        }
        return true;
    }
    return false;
}

void ResizeAnimation::finish()
{
    // Ends even if the window never follows, because MaxPasses bounds each loop.
    while (step()) {
    }
}

void ResizeAnimation::enter(Phase loop)
{
    m_phase = loop;
    if (loop == Phase::Shrink)
        m_step = shrinkSteps(m_window.clientSize());
    else if (loop == Phase::Grow)
        m_step = growSteps(m_window.clientSize(), m_target);
    // Must come after m_phase and m_target are set, since distance() reads both.
    m_best = distance();
    m_passesWithoutProgress = 0;
}

void ResizeAnimation::advance()
{
    switch (m_phase) {
    case Phase::Shrink:
        // Reached after a stalled shrink too, so the panels are laid out even if the window
        // refused to get small.
        if (const std::optional<QSize> target = m_window.layOutPanels()) {
            m_target = *target;
            enter(Phase::Grow);
        } else {
            m_phase = Phase::Idle;
        }
        break;
    case Phase::Grow:
        enter(Phase::TrimWidth);
        break;
    case Phase::TrimWidth:
        enter(Phase::TrimHeight);
        break;
    case Phase::TrimHeight:
    case Phase::Idle:
        m_phase = Phase::Idle;
        break;
    }
}

long ResizeAnimation::distance() const
{
    const QSize client = m_window.clientSize();
    switch (m_phase) {
    case Phase::Shrink:
        return excess(client.width(), SmallestClient) + excess(client.height(), SmallestClient);
    case Phase::Grow:
        // The goal is one pixel past the target: at client 200 and target 200, 1 is still left.
        // The trim loops then approach the target from above.
        return excess(m_target.width() + 1, client.width()) + excess(m_target.height() + 1, client.height());
    case Phase::TrimWidth:
        return excess(client.width(), m_target.width());
    case Phase::TrimHeight:
        return excess(client.height(), m_target.height());
    case Phase::Idle:
        break;
    }
    return 0;
}

void ResizeAnimation::pass()
{
    const QSize client = m_window.clientSize();
    switch (m_phase) {
    case Phase::Shrink:
        m_window.resizeWindowBy(client.width() > SmallestClient ? -m_step.width() : 0,
                                client.height() > SmallestClient ? -m_step.height() : 0);
        break;
    case Phase::Grow:
        // An axis already past its target holds still while the other catches up.
        m_window.resizeWindowBy(client.width() <= m_target.width() ? m_step.width() : 0,
                                client.height() <= m_target.height() ? m_step.height() : 0);
        break;
    case Phase::TrimWidth:
        m_window.resizeWindowBy(-1, 0);
        break;
    case Phase::TrimHeight:
        m_window.resizeWindowBy(0, -1);
        break;
    case Phase::Idle:
        break;
    }
}
