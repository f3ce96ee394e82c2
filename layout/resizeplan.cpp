#include "layout/resizeplan.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Runs one pass after another until done() or until distance() has not fallen for StallPasses
// passes; each pass processes the waiting events, and a superseding style command ends the loop.
template <typename Done, typename Distance, typename Pass>
AnimationReport runBounded(AnimatedWindow &window, Done done, Distance distance, Pass pass)
{
    AnimationReport report;
    long best = distance();
    int passesWithoutProgress = 0;
    while (!done()) {
        if (report.passes == MaxPasses || passesWithoutProgress == StallPasses) {
            report.stalled = true;
            break;
        }
        pass();
        window.processWaitingEvents();
        ++report.passes;
        if (window.superseded()) {
            report.superseded = true;
            break;
        }
        const long now = distance();
        if (now < best) {
            best = now;
            passesWithoutProgress = 0;
        } else {
            ++passesWithoutProgress;
        }
    }
    return report;
}

long excess(int value, int limit)
{
    return std::max(0, value - limit);
}

} // namespace

StyleLayout layoutForStyle(const StyleCommand *command, std::span<const QSize> panelSizes)
{
    StyleLayout layout;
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
            target = target.expandedTo(QSize(left, top + size.height()));
        }
        top += rowHeight;
    }
    layout.target = target;
    return layout;
}

QSize shrinkSteps(const QSize &client)
{
    return {std::abs(client.width()) / 16 + 1, std::abs(client.height()) / 16 + 1};
}

QSize growSteps(const QSize &client, const QSize &target)
{
    return {std::abs(target.width() - client.width()) / 64 + 1,
            std::abs(target.height() - client.height()) / 64 + 1};
}

AnimationReport shrinkWindow(AnimatedWindow &window)
{
    const QSize step = shrinkSteps(window.clientSize());
    return runBounded(
        window,
        [&] {
            const QSize client = window.clientSize();
            return client.width() <= SmallestClient && client.height() <= SmallestClient;
        },
        [&] {
            const QSize client = window.clientSize();
            return excess(client.width(), SmallestClient) + excess(client.height(), SmallestClient);
        },
        [&] {
            const QSize client = window.clientSize();
            window.resizeWindowBy(client.width() > SmallestClient ? -step.width() : 0,
                                  client.height() > SmallestClient ? -step.height() : 0);
        });
}

GrowReport growWindow(AnimatedWindow &window, const QSize &target)
{
    GrowReport report;
    const QSize step = growSteps(window.clientSize(), target);
    report.grow = runBounded(
        window,
        [&] {
            const QSize client = window.clientSize();
            return client.width() > target.width() && client.height() > target.height();
        },
        [&] {
            const QSize client = window.clientSize();
            return excess(target.width() + 1, client.width()) + excess(target.height() + 1, client.height());
        },
        [&] {
            const QSize client = window.clientSize();
            window.resizeWindowBy(client.width() <= target.width() ? step.width() : 0,
                                  client.height() <= target.height() ? step.height() : 0);
        });
    if (report.grow.superseded)
        return report;

    report.widthTrim = runBounded(
        window, [&] { return window.clientSize().width() <= target.width(); },
        [&] { return excess(window.clientSize().width(), target.width()); },
        [&] { window.resizeWindowBy(-1, 0); });
    if (report.widthTrim.superseded)
        return report;

    report.heightTrim = runBounded(
        window, [&] { return window.clientSize().height() <= target.height(); },
        [&] { return excess(window.clientSize().height(), target.height()); },
        [&] { window.resizeWindowBy(0, -1); });
    return report;
}
