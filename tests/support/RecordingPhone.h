#pragma once

#include <memory>
#include <vector>

#include "engine/media/PhoneFeatures.h"

// A phone offering the features a test asks for, recording every call. Installed for the
// engine by `install`; PhoneFeatures::install(nullptr) takes it away again.
class RecordingPhone : public engine::PhoneFeatures {
public:
    static RecordingPhone& install(bool vibrates, bool fillsScreen) {
        auto phone = std::make_unique<RecordingPhone>(vibrates, fillsScreen);
        RecordingPhone& installed = *phone;
        engine::PhoneFeatures::install(std::move(phone));
        return installed;
    }
    RecordingPhone(bool vibrates, bool fillsScreen) : canVibrate_(vibrates), canFill_(fillsScreen) {}

    bool canVibrate() const override { return canVibrate_; }
    void vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
    void keepAwake(bool on) override { awake.push_back(on); }
    bool canFillScreen() const override { return canFill_; }
    void fillScreen(bool on) override {
        fills.push_back(on);
        filling_ = on;
    }
    bool fillsScreen() const override { return filling_; }
    // As a player's way out of the whole screen that the browser offers (Esc, back).
    void leaveFullScreen() { filling_ = false; }

    std::vector<int> buzzes;
    std::vector<bool> awake;
    std::vector<bool> fills;

private:
    bool canVibrate_, canFill_;
    bool filling_ = false;
};
