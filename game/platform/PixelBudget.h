#pragma once

#include <cstdint>

// The decoded pixels a launch may still spend on pictures from outside (house ads): each
// costs time on the main thread, so a server naming many large pictures runs it dry rather
// than stalling the screens.
class PixelBudget {
public:
    explicit PixelBudget(int64_t pixels) : total_(pixels), left_(pixels) {}

    // Whether `pixels` more fit; they are spent when they do.
    bool spend(int64_t pixels);
    int64_t total() const { return total_; }

private:
    int64_t total_;
    int64_t left_;
};
