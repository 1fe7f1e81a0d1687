/*
 * Starts a one-scene demo. main builds the app and the runner and lets the runner drive the app;
 * the launch callback then sets the director's design size and frame interval before it runs a
 * scene holding one layer. That layer gives four squares endless actions and moves a marker from
 * its touch callbacks, which use the marker without a null check, so init has to create it before
 * a touch can arrive.
 */
#include "engine/backend/AppRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/core/actions/JumpBy.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/core/actions/RepeatForever.h"
#include "engine/core/actions/RotateBy.h"
#include "engine/core/actions/ScaleTo.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/TintTo.h"

namespace {

using namespace engine;

// Until the game's scenes land: coloured layers moving by actions, and a marker that
// follows the finger.
class DemoLayer : public Layer {
public:
    static DemoLayer* create() { return createRef<DemoLayer>(); }

    bool init() override {
        Layer::init();
        setName("DemoLayer");
        addChild(LayerColor::create({28, 40, 72, 255}), -1);
        addSquare({230, 80, 70, 255}, {250, 700}, RepeatForever::create(RotateBy::create(2, 360)));
        // Ending the pair at scale 1 makes every 1.6 s cycle start from the same size.
        addSquare({250, 200, 60, 255}, {520, 700},
                  RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 1.4f), ScaleTo::create(0.8f, 1))));
        // The jump has no distance of its own, so the square lands where it started.
        addSquare({90, 190, 120, 255}, {250, 380},
                  RepeatForever::create(JumpBy::create(1.5f, {0, 0}, 120, 2)));
        // The two moves cancel out, 420 to 520 and back to 420, so the square does not drift
        // however long it runs.
        addSquare({90, 150, 240, 255}, {420, 380},
                  RepeatForever::create(Sequence::create(MoveBy::create(1, {100, 0}), MoveBy::create(1, {-100, 0}))));
        marker_ = LayerColor::create({255, 255, 255, 200}, 60, 60);
        marker_->setAnchorPoint({0.5f, 0.5f});
        marker_->setVisible(false);
        addChild(marker_, 1);
        listenToTouches();
        return true;
    }

private:
    void addSquare(Color4B colour, Vec2 at, Action* action) {
        LayerColor* square = LayerColor::create(colour, 120, 120);
        square->setAnchorPoint({0.5f, 0.5f});
        square->setPosition(at);
        square->runAction(action);
        addChild(square);
    }

    void listenToTouches() {
        auto* listener = EventListenerTouchOneByOne::create();
        // Stops the tint left from the last release, which would otherwise go on colouring the
        // marker under the new touch. Returning true claims the touch, and that is what brings the
        // moved and ended callbacks.
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            marker_->stopAllActions();
            marker_->setColor(Color3B::WHITE);
            marker_->setPosition(touch->getLocation());
            marker_->setVisible(true);
            return true;
        };
        listener->onTouchMoved = [this](Touch* touch, Event*) { marker_->setPosition(touch->getLocation()); };
        listener->onTouchEnded = [this](Touch*, Event*) { marker_->runAction(TintTo::create(0.3f, Color3B::YELLOW)); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }

    Node* marker_ = nullptr;
};

class DemoApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(768, 1024);
        // The float literal matters: 1 / 30 in integers would be 0 instead of a thirtieth of a
        // second.
        director->setAnimationInterval(1.0f / 30);
        Scene* scene = Scene::create();
        scene->addChild(DemoLayer::create());
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
    void onBackKey() override { AppRunner::getInstance()->requestQuit(); }
};

}  // namespace

int main(int argc, char** argv) {
    DemoApp app;
    AppRunner runner("tsumekomi", TSUMEKOMI_ASSET_DIR);
    return runner.run(argc, argv, app);
}
