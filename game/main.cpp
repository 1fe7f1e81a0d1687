#include <cmath>
#include <vector>

#include "engine/backend/AppRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

namespace {

using namespace engine;

// Until the game's scenes land: coloured layers circling, and a marker under the finger.
class DemoLayer : public Layer {
public:
    static DemoLayer* create() { return createRef<DemoLayer>(); }

    bool init() override {
        Layer::init();
        setName("DemoLayer");
        addChild(LayerColor::create({28, 40, 72, 255}), -1);
        const Color4B colours[] = {{230, 80, 70, 255}, {250, 200, 60, 255}, {90, 190, 120, 255}, {90, 150, 240, 255}};
        for (const Color4B& colour : colours) {
            LayerColor* square = LayerColor::create(colour, 120, 120);
            square->setAnchorPoint({0.5f, 0.5f});
            movers_.push_back(square);
            addChild(square);
        }
        marker_ = LayerColor::create({255, 255, 255, 200}, 60, 60);
        marker_->setAnchorPoint({0.5f, 0.5f});
        marker_->setVisible(false);
        addChild(marker_, 1);
        listenToTouches();
        scheduleUpdate();
        return true;
    }

    void update(float dt) override {
        time_ += dt;
        const Vec2 centre{384, 512};
        for (size_t i = 0; i < movers_.size(); ++i) {
            const float angle = time_ + static_cast<float>(i) * 1.5708f;
            movers_[i]->setPosition(centre + Vec2(std::cos(angle), std::sin(angle)) * 170);
            movers_[i]->setRotation(time_ * 40 + static_cast<float>(i) * 20);
        }
    }

private:
    void listenToTouches() {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            marker_->setPosition(touch->getLocation());
            marker_->setColor(Color3B::WHITE);
            marker_->setVisible(true);
            return true;
        };
        listener->onTouchMoved = [this](Touch* touch, Event*) { marker_->setPosition(touch->getLocation()); };
        listener->onTouchEnded = [this](Touch*, Event*) { marker_->setColor(Color3B::YELLOW); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }

    std::vector<Node*> movers_;
    Node* marker_ = nullptr;
    float time_ = 0;
};

class DemoApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(768, 1024);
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
