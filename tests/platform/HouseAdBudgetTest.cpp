/*
 * Holds house-ad replies and their pictures to fixed budgets. The first test hands text straight
 * to the parser. The others put pictures in `site_`, let launch() start a local server over that
 * folder and ask it once, then judge by what can be seen from outside: the log, the files in
 * `cache_` and the server's own report. Pictures must be written before launch(), since the wait
 * for the result runs inside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/media/ImageCodec.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/platform/HouseAdManager.h"
#include "game/platform/HouseAdPicture.h"
#include "game/platform/HouseAdReply.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// `count` ads, each with its own picture on the server.
std::string adsJson(int count, const char* key = "housead") {
    std::string list;
    for (int i = 0; i < count; ++i) {
        // The index names both the scheme and the picture: a count of 2 lists a.ad0 with p0.png
        // and a.ad1 with p1.png, the names writePictures() gives its files. `{base}` goes out as
        // literal text.
        list += std::string(i ? "," : "") + R"({"iosurlschemes": "a.ad)" + std::to_string(i) +
                R"(", "imageurl": "{base}/p)" + std::to_string(i) + R"(.png"})";
    }
    return std::string("\"") + key + "\": [" + list + "]";
}

// The text is pasted in without escaping, so a caller writes any JSON escapes itself.
std::string popUpJson(const std::string& text) {
    return R"("popup": [{"urlschemes": "a.pop", "version": 1, "text": ")" + text + "\"}]";
}

// Counts pieces, not bytes: "あ" taken 1000 times is 1000 characters but 3000 bytes of UTF-8, so
// the text cases tell a limit on characters from one on bytes.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

}  // namespace

TEST(HouseAdReplyBudget, AReplyBeyondABudgetIsRefusedWhole) {
    // Each limit is tried at its last allowed value and one past it. Lines are one more than
    // breaks: 29 breaks make 30 lines and pass, 30 make 31. "\\\\n" reaches the parsed text as a
    // backslash and an n, "\\n" as a real line break, and both count. The last case ends on its
    // 30th break, so the empty line after it counts too.
    const struct {
        std::string body;
        const char* refusal;  // "" when the reply is kept
    } cases[] = {
        {"{" + adsJson(20) + "}", ""},
        {"{" + adsJson(21) + "}", "21 ads, more than 20"},
        {"{" + adsJson(20, "houseadbanner") + "}", ""},
        {"{" + adsJson(21, "houseadbanner") + "}", "21 banners, more than 20"},
        {"{" + popUpJson(repeated("あ", 1000)) + "}", ""},
        {"{" + popUpJson(repeated("あ", 1001)) + "}", "1001 characters of pop-up text, more than 1000"},
        {"{" + popUpJson(repeated("a\\\\n", 29) + "a") + "}", ""},
        {"{" + popUpJson(repeated("a\\\\n", 30) + "a") + "}", "31 lines of pop-up text, more than 30"},
        {"{" + popUpJson(repeated("a\\n", 30)) + "}", "31 lines of pop-up text"},
    };
    for (const auto& c : cases) {
        std::string refusal;
        const auto reply = HouseAdReply::parse(c.body, &refusal);
        EXPECT_EQ(reply.has_value(), !*c.refusal) << c.refusal;
        // A case may give just part of the message, as the last one does, so the text is searched
        // for and not compared whole.
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

namespace {

// The house-ad server against a folder of our own, and a game that asks it once.
class HouseAdBudgetTest : public ::testing::Test {
protected:
    // The manager is a singleton that outlives the fixture, so it is reset here or its state would
    // reach the next test.
    void TearDown() override {
        server_.reset();
        driver_.reset();
        HouseAdManager::getInstance()->reset();
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper, not
    // the test.
    void writePictures(int count, int side = 8) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(writeImage(Image(side, side), site_ / ("p" + std::to_string(i) + ".png")));
    }
    // Returns what runFramesUntil() gives for `done`. The order matters: info.json is in place
    // before the server starts, and the writable path is set before the request, so pictures land
    // in `cache_`, where the tests look.
    template <typename Done>
    bool launch(const std::string& info, std::vector<std::string> modes, Done done) {
        site_.write("info.json", info);
        driver_ = std::make_unique<ScenarioDriver>();
        FileUtils::getInstance()->setWritablePath(cache_.path());
        HouseAdManager* manager = HouseAdManager::getInstance();
        manager->reset();
        std::vector<std::string> command{TSUMEKOMI_SOURCE_DIR "/tools/house-ad-server", site_.path(),
                                         "--lifetime", "60"};
        command.insert(command.end(), modes.begin(), modes.end());
        // The server has to be made before the next line, which takes the endpoint from it.
        server_ = std::make_unique<LocalServer>(command);
        EXPECT_TRUE(manager->setEndpoint(server_->base()));
        manager->requestInfo();
        return LocalServer::runFramesUntil(done);
    }
    // Counts the .png files directly in the folder, those a test planted itself included.
    int cachedCount() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(cache_.path()))
            count += entry.path().extension() == ".png";
        return count;
    }
    // Opens the file anew at each call, so polling sees changes. While there is no file yet the
    // line stays empty and the wait goes on.
    std::string report() const {
        std::ifstream in(site_ / "report.txt");
        std::string line;
        std::getline(in, line);
        return line;
    }

    TempFolder site_, cache_;
    std::unique_ptr<LocalServer> server_;
    std::unique_ptr<ScenarioDriver> driver_;
};

}  // namespace

// Twenty pictures that never finish: two transfers at a time, whatever the reply lists.
TEST_F(HouseAdBudgetTest, AtMostTwoTransfersAtATime) {
    writePictures(20);
    ASSERT_TRUE(launch("{" + adsJson(20) + "}", {"--hold", "--report", site_ / "report.txt"},
                       [&] { return report() == "most at once: 2"; }));
    // A while longer: no third transfer starts while two hang.
    int frames = 0;
    // The predicate turns true on its 61st call, which ends the wait without any event.
    LocalServer::runFramesUntil([&] { return ++frames > 60; });
    EXPECT_EQ(report(), "most at once: 2");
}

// A damaged cached picture is fetched again; pictures no reply names go before the cache
// passes its budget.
TEST_F(HouseAdBudgetTest, TheCacheDropsDamageAndStaysWithinItsBudget) {
    writePictures(2);
    cache_.write("p0.png", "damaged");
    // With the damaged p0.png this makes MAX_CACHED + 1 files before the launch. Afterwards p0 and
    // p1 must both be there within MAX_CACHED, so two of the old ones have to go.
    for (int i = 0; i < static_cast<int>(HouseAdPicture::MAX_CACHED); ++i) {
        ASSERT_TRUE(writeImage(Image(8, 8), cache_ / ("old" + std::to_string(i) + ".png")));
    }
    ASSERT_TRUE(
        launch("{" + adsJson(2) + "}", {}, [&] { return HouseAdManager::getInstance()->checkHouseAd(); }));
    EXPECT_TRUE(driver_->log().contains("house ad picture dropped: " + cache_ / "p0.png"));
    EXPECT_TRUE(decodeImage(*FileUtils::getInstance()->getDataFromFile(cache_ / "p0.png"), "p0.png"));
    EXPECT_EQ(cachedCount(), static_cast<int>(HouseAdPicture::MAX_CACHED));
    EXPECT_TRUE(std::filesystem::exists(cache_ / "p1.png"));
}

// Nine pictures of the largest size, small files all: the launch decodes eight and refuses
// the ninth in one line, caching nothing of it.
TEST_F(HouseAdBudgetTest, APictureBeyondTheLaunchsPixelsIsRefused) {
    const int side = HouseAdPicture::MAX_SIDE;
    // Widening `side` first keeps the product out of int arithmetic, and the division rounds down
    // to whole pictures.
    const int fit = static_cast<int>(HouseAdManager::MAX_LAUNCH_PIXELS / (int64_t{side} * side));
    writePictures(fit + 1, side);
    const std::string refusal = "is beyond this launch's " + std::to_string(HouseAdManager::MAX_LAUNCH_PIXELS) +
                                " decoded pixels";
    ASSERT_TRUE(launch("{" + adsJson(fit + 1) + "}", {}, [&] { return driver_->log().contains(refusal); }));
    // The refusal may be logged before the accepted pictures are all on disk, so their number is
    // waited for separately. The extra frames after it would show a late file or a second refusal
    // line.
    ASSERT_TRUE(LocalServer::runFramesUntil([&] { return cachedCount() == fit; }));
    int frames = 0;
    LocalServer::runFramesUntil([&] { return ++frames > 30; });
    EXPECT_EQ(cachedCount(), fit);
    EXPECT_EQ(driver_->log().count(refusal), 1);
}
