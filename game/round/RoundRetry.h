#pragma once

// もう一度, from the result or the pause window: a new round of the same station, the items
// bought for this one dropped.
struct RoundRetry {
    static void start();
};
