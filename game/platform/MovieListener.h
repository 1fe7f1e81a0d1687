#pragma once

// What a screen hears of the rewarded movie while it listens: one became ready or unready,
// or one was watched to the end and its reward is in the purse.
class MovieListener {
public:
    virtual ~MovieListener() = default;
    virtual void onMovieReadyChanged(bool ready) = 0;
    // `coins`: the purse after the reward.
    virtual void onMovieRewarded(int coins) = 0;
};
