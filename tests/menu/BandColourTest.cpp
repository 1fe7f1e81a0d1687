#include <functional>

#include "engine/media/Image.h"
#include "game/menu/AreaSelectScene.h"
#include "game/menu/LoadingScene.h"
#include "game/menu/SplashScene.h"
#include "game/menu/StageSelectScene.h"
#include "game/menu/TitleScene.h"
#include "game/round/GameScene.h"
#include "game/ui/BandColor.h"
#include "tests/menu/FrontDoorFixture.h"

using namespace engine;

namespace {

class BandColourTest : public FrontDoorFixture {
protected:
    // The pixels just inside the frame's four corners: each lies in a band on the shapes
    // below, far from the laid-out area.
    void expectBands(const Color3B& band) {
        const Image shot = driver().screenshot();
        const Color4B expected(band.r, band.g, band.b, 255);
        for (const auto& [x, y] : {std::pair{2, 2},
                                   {shot.width - 3, 2},
                                   {2, shot.height - 3},
                                   {shot.width - 3, shot.height - 3}}) {
            EXPECT_EQ(shot.at(x, y), expected) << "at pixel " << x << "," << y;
        }
    }
};

// Every menu shares one band colour and the round has its own, on a tall phone and on a
// landscape window; neither is black.
TEST_F(BandColourTest, EveryMenuScreenSharesOneBandAndTheRoundHasItsOwn) {
    EXPECT_NE(BandColor::MENU, Color3B::BLACK);
    EXPECT_NE(BandColor::ROUND, Color3B::BLACK);
    const struct {
        const char* name;
        std::function<Scene*()> scene;
        Color3B band;
    } screens[] = {
        {"splash", SplashScene::createScene, BandColor::MENU},
        {"loading", LoadingScene::createScene, BandColor::MENU},
        {"title", TitleScene::createScene, BandColor::MENU},
        {"area select", AreaSelectScene::createScene, BandColor::MENU},
        {"stage select", StageSelectScene::createScene, BandColor::MENU},
        {"round", GameScene::createScene, BandColor::ROUND},
    };
    for (const Size frame : {Size{540, 1170}, Size{1080, 2400}, Size{1024, 768}}) {
        launch(frame);
        DataManager::getInstance()->setTutorial(2);
        for (const auto& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(int(frame.width)) + "x" +
                         std::to_string(int(frame.height)));
            show(screen.scene());
            run(1);
            expectBands(screen.band);
        }
    }
}

}  // namespace
