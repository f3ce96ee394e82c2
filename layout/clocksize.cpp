/*
 * Searches the sorted SizeSteps for a neighbouring size, and walks down them until one fits.
 */
#include "layout/clocksize.h"

#include <algorithm>

int largerSize(int percent)
{
    const auto next = std::upper_bound(SizeSteps.begin(), SizeSteps.end(), percent);
    return next != SizeSteps.end() ? *next : percent;
}

int smallerSize(int percent)
{
    // The step before the first one not below percent is strictly smaller: 110 gives 100.
    const auto next = std::lower_bound(SizeSteps.begin(), SizeSteps.end(), percent);
    return next != SizeSteps.begin() ? *(next - 1) : percent;
}

int sizeThatFits(int chosen, const std::function<bool(int percent)> &fits)
{
    // fits is not asked at DesignSize or below.
    for (int percent = chosen; percent > DesignSize; percent = smallerSize(percent)) {
        if (fits(percent))
            return percent;
    }
    return std::min(chosen, DesignSize);
}
