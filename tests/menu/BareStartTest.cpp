#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/testing/ScenarioDriver.h"
#include "game/app/GameApp.h"
#include "game/menu/SplashScene.h"

using namespace engine;

namespace {

// A bare start puts the splash on screen first and loads the rest (the data check with
// it) right after that frame, once; any other start loads it all before its first scene.
TEST(BareStart, TheRestLoadsAfterTheFirstFrameOnlyWhenTheFirstSceneIsBare) {
    for (const bool bare : {true, false}) {
        SCOPED_TRACE(bare ? "bare" : "full");
        GameApp::forgetState();
        ScenarioDriver driver({{768, 1024}, {TSUMEKOMI_BINARY_DIR "/assets/"}, 3});
        int checks = 0;
        GameApp app([] { return SplashScene::createScene(); });
        app.startBare([bare] { return bare; },
                      [&checks] {
                          ++checks;
                          return true;
                      });
        ASSERT_TRUE(driver.startApplication(app));
        EXPECT_EQ(checks, bare ? 0 : 1);
        ASSERT_NE(driver.getRunningScene(), nullptr);
        EXPECT_EQ(driver.getRunningScene()->getTopLayer()->getName(), "SplashScene");
        driver.advanceFrames(1);
        EXPECT_EQ(checks, 1);
        driver.advanceFrames(2);
        EXPECT_EQ(checks, 1);
        GameApp::forgetState();
    }
}

}  // namespace
