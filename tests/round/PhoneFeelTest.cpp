#include <vector>

#include "engine/core/UserDefault.h"
#include "tests/round/RoundFixture.h"
#include "tests/support/RecordingPhone.h"

using namespace engine;

// What the round asks of the phone: a buzz for its rewards, the screen awake while the clock runs.
class PhoneFeelTest : public RoundFixture {
protected:
    void TearDown() override {
        PhoneFeatures::install(nullptr);
        RoundFixture::TearDown();
    }
};

// A full car and a formed combo buzz once each; the vibration switch off, nothing does.
TEST_F(PhoneFeelTest, AFullCarAndAComboBuzzUnlessTheSwitchIsOff) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "vibration on" : "vibration off");
        SetUp();
        RecordingPhone& phone = RecordingPhone::install(true, false);
        UserDefault::getInstance()->setIntegerForKey("vibrationKey", on ? 1 : 0);
        start(CAR_5X4, {4, 8, 4});
        place(0, 0);
        EXPECT_TRUE(phone.buzzes.empty()) << "a plain drop is no reward";
        place(2, 0);
        EXPECT_EQ(phone.buzzes.size(), on ? 1u : 0u) << "the combo";
        start(CAR_5X2, std::vector<int>(10, 22));
        phone.buzzes.clear();
        fillCar();
        EXPECT_EQ(phone.buzzes.size(), on ? 1u : 0u) << "the full car";
        TearDown();
    }
}

// The screen stays awake from the board's opening while the clock runs: not behind the
// pause window, again once resumed, not after time-up nor once the round has gone.
TEST_F(PhoneFeelTest, TheScreenStaysAwakeWhileTheClockRuns) {
    RecordingPhone& phone = RecordingPhone::install(false, false);
    GameScene& round = start(SHORT_15S);
    EXPECT_EQ(phone.awake, std::vector<bool>{true});
    round.pauseGame();
    frame();
    EXPECT_EQ(phone.awake.back(), false);
    round.resumeGame();
    frame();
    EXPECT_EQ(phone.awake.back(), true);
    while (!round.play().isTimeUp()) frame();
    EXPECT_EQ(phone.awake.back(), false);

    start(CAR_5X4);
    EXPECT_EQ(phone.awake.back(), true);
    Director::getInstance()->replaceScene(Scene::create());
    frame();
    EXPECT_EQ(phone.awake.back(), false) << "leaving the round";
}
