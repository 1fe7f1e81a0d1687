#pragma once

#include <string>

class LineMapLayer;

// The small windows over a line map: the coin shortage (plain or with the movie offer),
// a plain message, and the review request.
struct LineMapWindows {
    static constexpr float WIDTH = 505;
    static constexpr int MOVIE_REWARD = 3;

    static void showCoinShort(LineMapLayer& layer);
    static void showMovieOffer(LineMapLayer& layer);
    // The coin shortage's look with another text.
    static void showMessage(LineMapLayer& layer, const std::string& text);
    // Once per installation, at the fourth station of a line.
    static void showReview(LineMapLayer& layer);

    // The close or cancel of the small window (tag 68), and the review window's close.
    static void closeSmallWindow(LineMapLayer& layer);
    static void closeReview(LineMapLayer& layer);
};
