#pragma once

// What the bridge needs of the menus' status bar: the stage select and the area select
// keep it at TAG, and the host's movie notices refresh it.
class CoinDisplay {
public:
    static constexpr int TAG = 28;

    virtual ~CoinDisplay() = default;
    // Shows n coins.
    virtual void updateCoin(int n) = 0;
    // Shows the n coins that will be left once the ticked items are paid: 「残り n」.
    virtual void updateCoinsLeft(int n) = 0;
    // The purse as the shop sees it: what will be left while items are reserved, else
    // every coin.
    void showCoins(int coins, int reserved) {
        if (reserved > 0) {
            updateCoinsLeft(coins - reserved);
        } else {
            updateCoin(coins);
        }
    }
    // Offers or withdraws the rewarded-movie button.
    virtual void enableMovieBtn(bool enable) = 0;
};
