// Drawing a 500-node scene (passengers from the atlases, labels, nine-slice windows)
// offscreen at 768 x 1024 through the engine, against a raw SDL replay of the same quads,
// in turns. Goal draw-vs-raw-sdl = engine / raw <= 1.15.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/DrawComparison.h"
#include "bench/GameSession.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {

// 440 + 30 + 30 makes the 500 nodes; the background picture comes on top of that.
constexpr int PASSENGERS = 440, LABELS = 30, WINDOWS = 30;
constexpr char FONT[] = "fonts/GenShinGothic-Medium.ttf";

// Every passenger's frame, as the catalogue names them.
std::vector<std::string> passengerFrames() {
    std::vector<std::string> frames;
    // An entry without an image_filename is passed over, so the list can be shorter than the
    // catalogue, or empty.
    for (const Value& kind : FileUtils::getInstance()->getValueVectorFromFile("data/blocks.plist")) {
        const ValueMap& fields = kind.asValueMap();
        if (const auto found = fields.find("image_filename"); found != fields.end()) {
            frames.push_back(found->second.asString());
        }
    }
    return frames;
}

// A crowd of passengers as a round shows them, some turned, mirrored, tinted or faded.
bool addPassengers(Scene& scene, std::mt19937& rng) {
    const std::vector<std::string> frames = passengerFrames();
    // Only the first frame name is looked up, as a sign that the atlases are loaded. The empty
    // test comes first because front() needs an element, as does the modulo by frames.size()
    // below.
    if (frames.empty() || !SpriteFrameCache::getInstance()->hasSpriteFrame(frames.front())) return false;
    std::uniform_real_distribution<float> x(0, 768), y(0, 1024);
    for (int i = 0; i < PASSENGERS; ++i) {
        Sprite* passenger = Sprite::createWithSpriteFrameName(frames[i % frames.size()]);
        passenger->setPosition(x(rng), y(rng));
        // Every fourth passenger is larger. Those have i % 8 equal to 0 or 4, which the switch
        // leaves plain, so only the 0.3 ones are turned, mirrored, tinted or faded.
        passenger->setScale(i % 4 == 0 ? 0.5f : 0.3f);
        switch (i % 8) {
            case 1:
                // Quarter turns only: i = 1 gives 180 degrees, i = 9 gives 90 and i = 17 gives
                // 270.
                passenger->setRotation(90.0f * static_cast<float>(1 + i % 3));
                break;
            case 2:
                passenger->setFlippedX(true);
                break;
            case 3:
                passenger->setColor({166, 166, 166});
                break;
            case 5:
                passenger->setOpacity(128);
                break;
            case 7:
                // Not a quarter turn, so the replay also has copies that are not aligned with the
                // pixel grid.
                passenger->setRotation(15);
                break;
            default:
                break;
        }
        scene.addChild(passenger);
    }
    return true;
}

void addLabels(Scene& scene, std::mt19937& rng) {
    std::uniform_real_distribution<float> x(100, 668), y(40, 984);
    for (int i = 0; i < LABELS; ++i) {
        // The size goes round 24, 32 and 40 as i % 3 runs through 0, 1 and 2.
        Label* label =
            Label::createWithTTF("ツメコミ " + std::to_string(1000 * i) + " 点", FONT, 24 + i % 3 * 8);
        if (i % 2 == 0) label->enableOutline({0, 0, 0, 255}, 2);
        label->setPosition(x(rng), y(rng));
        scene.addChild(label);
    }
}

void addWindows(Scene& scene, std::mt19937& rng) {
    std::uniform_real_distribution<float> x(0, 768), y(0, 1024), w(120, 320), h(80, 240);
    for (int i = 0; i < WINDOWS; ++i) {
        Scale9Sprite* window = Scale9Sprite::create("window_waku.png");
        window->setPreferredSize({w(rng), h(rng)});
        window->setPosition(x(rng), y(rng));
        scene.addChild(window);
    }
}

Scene* crowdScene() {
    // The fixed seed repeats the same number sequence on each run. Windows, passengers and labels
    // draw from this one generator in turn, so changing a count or the order moves whatever is
    // placed later.
    std::mt19937 rng(11);
    Scene* scene = Scene::create();
    Sprite* ground = Sprite::create("pzl/puzzule_bg0.jpg");
    ground->setPosition(384, 512);
    scene->addChild(ground);
    addWindows(*scene, rng);
    if (!addPassengers(*scene, rng)) {
        log("DrawCrowd: no passenger frames in the atlases");
        // Without a scene the launch fails, and DrawCrowd skips with the session's last log line,
        // which is why the reason is logged first.
        return nullptr;
    }
    addLabels(*scene, rng);
    return scene;
}

void DrawCrowd(benchmark::State& state) {
    GameSession session({768, 1024}, crowdScene);
    if (!session.isLaunched()) {
        state.SkipWithError(session.failure().c_str());
        return;
    }
    // The temporary is gone at the end of this statement, before the session whose running scene
    // it draws.
    DrawComparison().run(state);
}
BENCHMARK(DrawCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
