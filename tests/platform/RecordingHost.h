/*
 * Takes the place of the platform's Host in tests: a call has no effect outside this object but to
 * add one line of text to `calls`. Tests set the two flags to choose what the methods with a
 * result answer, then compare the recorded lines, arguments and order included.
 */
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "game/platform/Host.h"

// Remembers every call as "method(arguments)"; frames are written with %g.
class RecordingHost : public Host {
public:
    // Kept in call order and not emptied here, so calls made while a test sets up are in it too.
    std::vector<std::string> calls;
    // The answer of isAdfurikun(); a test that needs a movie has to set it.
    bool movieReady = false;
    // The one answer of all three share dialogs. When it is false the attempt is still recorded.
    bool sharesOpen = true;

    // Text "hi", 60 seconds and id 1 give "setLocalNotification(hi,60,1)". Commas inside the text
    // are not escaped.
    void setLocalNotification(const std::string& text, int delaySeconds, int id) override {
        record("setLocalNotification", text + "," + std::to_string(delaySeconds) + "," + std::to_string(id));
    }
    void cancelLocalNotification(int id) override { record("cancelLocalNotification", std::to_string(id)); }
    bool openTweetDialog(const std::string& text, const std::string& picturePath) override {
        record("openTweetDialog", text + "," + picturePath);
        return sharesOpen;
    }
    bool openFacebookDialog(const std::string& storePageUrl) override {
        record("openFacebookDialog", storePageUrl);
        return sharesOpen;
    }
    bool openLineDialog(const std::string& text) override {
        record("openLineDialog", text);
        return sharesOpen;
    }
    void openReview(const std::string& storeId) override { record("openReview", storeId); }
    void openUrl(const std::string& link) override { record("openUrl", link); }
    void sendView(const std::string& screenName) override { record("sendView", screenName); }
    void showBannerAdMob() override { record("showBannerAdMob"); }
    void showInterstitialAdMob() override { record("showInterstitialAdMob"); }
    void createNendNativeAdForTitle(float x, float y, float w, float h) override {
        recordFrame("createNendNativeAdForTitle", x, y, w, h);
    }
    void showNendNativeAdForTitle() override { record("showNendNativeAdForTitle"); }
    void hideNendNativeAdForTitle() override { record("hideNendNativeAdForTitle"); }
    void createNendNativeAdForSetting(float x, float y, float w, float h) override {
        recordFrame("createNendNativeAdForSetting", x, y, w, h);
    }
    void showNendNativeAdForSetting() override { record("showNendNativeAdForSetting"); }
    void hideNendNativeAdForSetting() override { record("hideNendNativeAdForSetting"); }
    void createNendNativeAdForResult(float x, float y, float w, float h) override {
        recordFrame("createNendNativeAdForResult", x, y, w, h);
    }
    void showNendNativeAdForResult() override { record("showNendNativeAdForResult"); }
    void hideNendNativeAdForResult() override { record("hideNendNativeAdForResult"); }
    // Asking leaves a line as well, so a test that compares the whole list must expect
    // "isAdfurikun()" for each check.
    bool isAdfurikun() override {
        record("isAdfurikun");
        return movieReady;
    }
    void showAdfurikun() override { record("showAdfurikun"); }

private:
    // Without arguments the brackets stay, as in "showAdfurikun()".
    void record(const char* method, const std::string& arguments = "") {
        calls.push_back(std::string(method) + "(" + arguments + ")");
    }
    // %g drops trailing zeros and keeps six significant digits: 10, 20.5, 300 and 50 are written
    // "10,20.5,300,50".
    void recordFrame(const char* method, float x, float y, float w, float h) {
        // Room enough: a float under %g takes at most 12 characters, as in "-1.17549e-38", so four
        // with three commas need 51 and the closing null.
        char frame[96];
        std::snprintf(frame, sizeof frame, "%g,%g,%g,%g", x, y, w, h);
        record(method, frame);
    }
};
