/*
 * Checks that three on/off play settings come back from saved data under their own keys, and read
 * as their defaults when the save has no such keys. Both tests walk one table that ties a key to
 * its default, reader and writer. The fixture points file writes at a temporary folder and resets
 * UserDefault before and after a test, because that state is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/progress/PlaySettings.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

struct Switch {
    const char* key;
    bool byDefault;
    bool (*read)();
    void (*write)(bool);
};

const Switch SWITCHES[] = {
    {"liftKey", true, PlaySettings::liftsForFinger, PlaySettings::setLiftsForFinger},
    {"tapOnlyKey", false, PlaySettings::tapOnly, PlaySettings::setTapOnly},
    {"leftHandedKey", false, PlaySettings::leftHanded, PlaySettings::setLeftHanded},
};

class PlaySettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(dir.path());
        UserDefault::reset();
    }
    void TearDown() override {
        UserDefault::reset();
        FileUtils::getInstance()->setWritablePath("");
    }
    TempFolder dir;
};

}  // namespace

TEST_F(PlaySettingsTest, ASaveFromBeforeTheSwitchesReadsAsTheDefaults) {
    dir.write("UserDefault.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
              "<key>bgmKey</key><integer>0</integer><key>seKey</key><integer>1</integer></dict></plist>");
    for (const Switch& s : SWITCHES) EXPECT_EQ(s.read(), s.byDefault) << s.key;
}

TEST_F(PlaySettingsTest, EachSwitchIsSavedUnderItsOwnKeyAlone) {
    for (const Switch& flipped : SWITCHES) {
        SCOPED_TRACE(flipped.key);
        flipped.write(!flipped.byDefault);
        UserDefault::reset();
        for (const Switch& s : SWITCHES) {
            EXPECT_EQ(s.read(), &s == &flipped ? !s.byDefault : s.byDefault) << s.key;
        }
        // The fallback -1 tells a missing key from a stored 0: liftKey, on by default, is flipped
        // to 0, the other two to 1.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(flipped.key, -1), flipped.byDefault ? 0 : 1);
        flipped.write(flipped.byDefault);
    }
}
