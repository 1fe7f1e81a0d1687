#pragma once

// What the bridge needs of the menus' status bar: the stage select and the area select
// keep it at TAG, and the host's movie notices refresh it.
class CoinDisplay {
public:
    static constexpr int TAG = 28;

    virtual ~CoinDisplay() = default;
    // Shows n coins.
    virtual void updateCoin(int n) = 0;
    // Offers or withdraws the rewarded-movie button.
    virtual void enableMovieBtn(bool enable) = 0;
};
