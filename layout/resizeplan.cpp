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

StyleLayout layoutForStyle(qint32 styleCode, const PanelSizes &panelSizes)
{
    StyleLayout layout;
    if (styleCode == StyleAll) {
        layout.changesPanels = true;
        // Styles 1, 2, 3 side by side in the first row; 4 and 5 in the second, below the tallest.
        int left = 0;
        int rowHeight = 0;
        for (int i = 0; i < 3; ++i) {
            layout.panels[i] = {true, QPoint(left, 0)};
            left += panelSizes[i].width();
            rowHeight = std::max(rowHeight, panelSizes[i].height());
        }
        left = 0;
        for (int i = 3; i < 5; ++i) {
            layout.panels[i] = {true, QPoint(left, rowHeight)};
            left += panelSizes[i].width();
        }
        QSize target(0, 0);
        for (int i = 0; i < PanelCount; ++i) {
            const QPoint corner = *layout.panels[i].topLeft;
            target.setWidth(std::max(target.width(), corner.x() + panelSizes[i].width()));
            target.setHeight(std::max(target.height(), corner.y() + panelSizes[i].height()));
        }
        layout.target = target;
    } else if (styleCode >= 1 && styleCode <= PanelCount) {
        layout.changesPanels = true;
        const int shown = styleCode - 1;
        layout.panels[shown] = {true, QPoint(0, 0)};
        layout.target = panelSizes[shown];
    }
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
