/*
 * Checks house ads from the reply text to the cached pictures. The first tests call the parser,
 * the picture-name filter and the endpoint check directly. The later ones run whole launches: a
 * picture site is written to a temporary folder, a local server serves it, the manager requests
 * the info, and frames run until a file or log line shows the outcome. The manager is a singleton,
 * so it has to be reset between launches and after tests that change it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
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

// Of five ads two survive: the string, the entry whose id is a script link and the entry without
// an id are dropped, but a wrong type in iosurl costs only that field. A banner value that is no
// array gives an empty list. The pop-up elements are merged in order, so the second one changes
// the version to 2 and leaves the text alone.
TEST(HouseAdReplyTest, KeepsWhatIsWellFormedAndSkipsTheRest) {
    const auto reply = HouseAdReply::parse(R"json({
        "housead": [
            {"iosurlschemes": "com.maker.one", "iosurl": "u1", "imageurl": "http://h/a/one.png"},
            "not an object",
            {"iosurlschemes": "com.maker.two", "iosurl": 7, "imageurl": "two.png"},
            {"iosurlschemes": "javascript:alert(1)", "imageurl": "bad.png"},
            {"iosurl": "no store id"}
        ],
        "houseadbanner": {"not": "an array"},
        "popup": [
            {"urlschemes": "com.maker.pop", "text": "一行目\\n二行目", "version": 1},
            {"version": 2.9}
        ],
        "extra": true
})json");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->ads.size(), 2u);
    EXPECT_EQ(reply->ads[0].appId, "com.maker.one");
    EXPECT_EQ(reply->ads[0].iosUrl, "u1");
    EXPECT_EQ(reply->ads[0].imageUrl, "http://h/a/one.png");
    EXPECT_EQ(reply->ads[1].iosUrl, "");  // a field of the wrong type stays empty
    EXPECT_TRUE(reply->banners.empty());
    // The raw JSON holds an escaped backslash, so the parsed text contains a backslash and an n as
    // two characters, not a line break.
    EXPECT_EQ(reply->popUp.text, "一行目\\n二行目");  // the later element keeps what it lacks
    EXPECT_EQ(reply->popUp.version, 2);
}

// Fractions are cut towards zero (2.9 gives 2, -1.5 gives -1) and a quoted number counts as no
// number, giving 0. Values beyond the int range stop at its ends. Converting 1e300 straight to int
// is undefined in C++, so the range has to be settled before the cast.
TEST(HouseAdReplyTest, PopUpVersions) {
    struct Case {
        const char* version;
        int expected;
    };
    const Case cases[] = {{"3", 3}, {"2.9", 2},         {"-1.5", -1},       {"\"5\"", 0},
                          {"0", 0}, {"1e300", INT_MAX}, {"-1e300", INT_MIN}};
    for (const Case& c : cases) {
        const auto reply = HouseAdReply::parse(
            std::string(R"json({"popup":[{"urlschemes":"a.b","version":)json") + c.version + "}]}");
        // The version is pasted in as raw JSON, which lets the "\"5\"" case arrive as a string.
        // The pointer is asserted before it is used below.
        ASSERT_TRUE(reply) << c.version;
        EXPECT_EQ(reply->popUp.version, c.expected) << c.version;
    }
}

// Valid JSON of another kind (array, string, null) is refused just like broken or cut-off text.
// The last check differs: its body is a proper object, so a reply exists, but the pop-up's bad id
// leaves the version at 0.
TEST(HouseAdReplyTest, RefusesWhatIsNotAJsonObject) {
    for (const char* body : {"", "not json", "[1, 2]", "\"text\"", "{\"housead\": [", "null"}) {
        EXPECT_FALSE(HouseAdReply::parse(body)) << body;
    }
    // A pop-up whose link would not be a plain store page is no pop-up.
    EXPECT_EQ(
        HouseAdReply::parse(R"json({"popup":[{"urlschemes":"a b/../c","version":4}]})json")->popUp.version,
        0);
}

// A name needs a plain ASCII form and a picture ending that is really the last one, so
// board.png.exe fails. Leading dots, percent signs and backslashes are refused because they could
// be read as hidden files or paths. The screenshot name is refused although its form is plain. A
// refused name gives an empty path.
TEST(HouseAdPictureTest, OnlyPlainPictureNamesAreCached) {
    FileUtils::getInstance()->setWritablePath(TempFolder().path());
    // Read back from FileUtils because the expected paths must begin with exactly the string it
    // reports.
    const std::string folder = FileUtils::getInstance()->getWritablePath();
    struct Case {
        const char* name;
        bool cached;
    };
    const Case cases[] = {
        {"board_1.png", true},
        {"Banner-2.jpg", true},
        {"..png", false},
        {".hidden.png", false},
        {"a%2F..%2Fb.png", false},
        {"a\\b.png", false},
        {"picture.gif", false},
        {"data.plist", false},
        {"screenshot-20260101-000000.png", false},
        {"", false},
        {"名前.png", false},
        {"board.png.exe", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HouseAdPicture::cachePath(c.name), c.cached ? folder + c.name : "") << c.name;
    }
    // The name is what follows the last slash, or the whole text without one. An address ending in
    // a slash gives an empty name, which cachePath refuses.
    EXPECT_EQ(HouseAdManager::getFileName("http://host/a/b/pic.png"), "pic.png");
    EXPECT_EQ(HouseAdManager::getFileName("pic.png"), "pic.png");
    EXPECT_EQ(HouseAdManager::getFileName("http://host/dir/"), "");
}

// Refused are another scheme, a missing host, a path, a user name and a missing scheme. The word
// off is accepted although it is no address.
TEST(HouseAdManagerTest, EndpointsAreSchemeHostAndPortOnly) {
    HouseAdManager* manager = HouseAdManager::getInstance();
    for (const char* good : {"http://127.0.0.1:8080", "https://ads.example", "off"}) {
        EXPECT_TRUE(manager->setEndpoint(good)) << good;
    }
    for (const char* bad : {"ftp://host", "http://", "http://host/path", "http://user@host", "host:80", ""}) {
        EXPECT_FALSE(manager->setEndpoint(bad)) << bad;
    }
    // The singleton would otherwise take the last accepted endpoint into the next test.
    manager->reset();
}

namespace {

// A game whose writable folder outlives the driver, so that a second launch finds the
// first one's cache, against the house-ad server serving `site`.
class HouseAdLaunchTest : public ::testing::Test {
protected:
    // Server and folders are members and go only after this, so they still exist while the driver
    // and the manager's state are taken down.
    void TearDown() override {
        driver_.reset();
        HouseAdManager::getInstance()->reset();
    }

    void writePicture(const std::string& name, int width, int height) {
        ASSERT_TRUE(writeImage(Image(width, height), site_ / name));
    }

    void writeInfo(const std::string& json) { site_.write("info.json", json); }

    // One launch: a fresh manager asks the server, then waits until `done`.
    template <typename Done>
    void launch(Done done) {
        driver_ = std::make_unique<ScenarioDriver>();
        // Set after the driver is made, so that cache_ is the folder in force during the launch.
        FileUtils::getInstance()->setWritablePath(cache_.path());
        HouseAdManager* manager = HouseAdManager::getInstance();
        // Drops the ads of the launch before, so anything found afterwards comes from the new
        // reply and the files on disk.
        manager->reset();
        // Later launches of the same test reuse the running server while the tests change the
        // files in site_ between them.
        if (!server_) {
            server_ = std::make_unique<LocalServer>(
                std::vector<std::string>{TSUMEKOMI_SOURCE_DIR "/tools/house-ad-server", site_.path()});
        }
        ASSERT_TRUE(manager->setEndpoint(server_->base()));
        manager->requestInfo();
        // The condition is first called after driver_ has been replaced, so it may read the log of
        // the new launch.
        EXPECT_TRUE(LocalServer::runFramesUntil(done));
    }

    bool cached(const std::string& name) const { return std::filesystem::exists(cache_ / name); }

    TempFolder site_;
    TempFolder cache_;
    std::unique_ptr<LocalServer> server_;  // started by the first launch, once info.json exists
    std::unique_ptr<ScenarioDriver> driver_;
};

}  // namespace

TEST_F(HouseAdLaunchTest, PicturesAreCachedOnceAndFoundOnTheNextLaunch) {
    writePicture("one.png", 40, 20);
    writePicture("two.jpg", 40, 20);
    writeInfo(R"json({"housead": [{"iosurlschemes": "com.maker.one", "imageurl": "{base}/one.png"},
                               {"iosurlschemes": "com.maker.two", "imageurl": "{base}/two.jpg"}],
                  "popup": [{"urlschemes": "com.maker.pop", "text": "a\\nb", "version": 3}]})json");
    HouseAdManager* manager = HouseAdManager::getInstance();
    launch([&] { return cached("one.png") && cached("two.jpg"); });
    EXPECT_TRUE(manager->checkHouseAd());
    // Either ad may be handed out, so its path is checked against its own image address.
    const HouseAd ad = manager->getHouseAd();
    EXPECT_EQ(ad.imagePath, cache_ / HouseAdManager::getFileName(ad.imageUrl));
    EXPECT_TRUE(manager->checkPopUp());
    EXPECT_EQ(manager->getPopUp().version, 3);
    EXPECT_FALSE(manager->checkHouseAdBanner());

    // The server's pictures are gone: the second launch needs none of them.
    std::filesystem::remove(site_ / "one.png");
    std::filesystem::remove(site_ / "two.jpg");
    // The files already exist, so waiting for them would end at once. The log line shows that the
    // manager has handled the reply and found a picture in its cache.
    launch([&] { return driver_->log().contains("fileあり"); });
    EXPECT_TRUE(manager->checkHouseAd());
}

TEST_F(HouseAdLaunchTest, OneMissingPictureHidesTheWholeList) {
    writePicture("one.png", 40, 20);
    writeInfo(R"json({"housead": [{"iosurlschemes": "a.one", "imageurl": "{base}/one.png"},
                               {"iosurlschemes": "a.two", "imageurl": "{base}/missing.png"}]})json");
    // Waits for both outcomes, the picture that arrives and the one that fails. Otherwise the
    // false below could merely mean that loading was not finished.
    launch([&] { return cached("one.png") && driver_->log().contains("house ad picture not fetched"); });
    EXPECT_FALSE(HouseAdManager::getInstance()->checkHouseAd());
}

// The entries fail in different ways. The first address ends in the plain name escape.png, but no
// such picture is on the site. The second name has leading dots and percent signs, the third has
// the save's name and no picture ending, and the fourth is plainly named but one pixel wider than
// MAX_SIDE.
TEST_F(HouseAdLaunchTest, HostileRepliesWriteNothingOutsideTheCache) {
    writePicture("one.png", 40, 20);
    writePicture("huge.png", HouseAdPicture::MAX_SIDE + 1, 4);
    cache_.write("data.plist", "the save");
    writeInfo(
        R"json({"housead": [{"iosurlschemes": "a.one", "imageurl": "{base}/one.png/../../../escape.png"},
                               {"iosurlschemes": "a.two", "imageurl": "{base}/..%2F..%2Fescape.png"},
                               {"iosurlschemes": "a.three", "imageurl": "{base}/data.plist"},
                               {"iosurlschemes": "a.four", "imageurl": "{base}/huge.png"}]})json");
    launch([&] { return driver_->log().contains("house ad picture refused"); });
    EXPECT_FALSE(HouseAdManager::getInstance()->checkHouseAd());
    EXPECT_FALSE(cached("huge.png"));
    EXPECT_EQ(*FileUtils::getInstance()->getStringFromFile(cache_ / "data.plist"), "the save");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(cache_.path()).parent_path().parent_path() /
                                         "escape.png"));
    // The save must be the only entry, which also rules out half-written or temporary downloads.
    for (const auto& entry : std::filesystem::directory_iterator(cache_.path())) {
        EXPECT_EQ(entry.path().filename(), "data.plist");
    }
}

// The first two bodies are no JSON objects. The third is one, but neither field is an array, so it
// yields no ads and no pop-up. No file appears in these cases, so the log line is the only sign
// that the reply was handled.
TEST_F(HouseAdLaunchTest, ABadReplyChangesNothing) {
    for (const char* body :
         {"<html>an error page</html>", "[]", R"json({"housead": 12, "popup": "new"})json"}) {
        writeInfo(body);
        launch([&] { return driver_->log().contains("house ads:"); });
        EXPECT_FALSE(HouseAdManager::getInstance()->checkHouseAd()) << body;
        EXPECT_FALSE(HouseAdManager::getInstance()->checkPopUp()) << body;
    }
}
