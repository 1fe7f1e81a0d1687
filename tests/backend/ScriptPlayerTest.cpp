/*
 * Plays short text scripts through a ScenarioDriver and checks what the running scene and the
 * application receive from them. The fixture starts a scene whose layer logs touches, so a test
 * plays a script and then compares the log with the expected sequence. Time is the Director's
 * total frame count, which stands at 0 once the scene has started and grows by 30 for each
 * scripted second. Other tests read back the files a script writes, parse faulty lines, and find
 * and tap nodes by path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/script/Script.h"
#include "engine/testing/ScenarioDriver.h"
#include "tests/support/RecordingApp.h"

using namespace engine;

namespace {

struct Seen {
    std::string what;
    Vec2 at;
    unsigned frame;
    Touch::Kind kind;
};

// A scene whose layer writes down every touch with the frame it came in.
class TouchLog {
public:
    Scene* makeScene() {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        layer->setName("Board");
        scene->addChild(layer);
        auto* listener = EventListenerTouchOneByOne::create();
        // The true after the comma claims the touch; without it the listener would get neither the
        // moves nor the end. The lambdas hold this log's address, so the log has to stay in place
        // while touches are dispatched.
        listener->onTouchBegan = [this](Touch* t, Event*) { return note("began", t), true; };
        listener->onTouchMoved = [this](Touch* t, Event*) { note("moved", t); };
        listener->onTouchEnded = [this](Touch* t, Event*) { note("ended", t); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        return scene;
    }
    std::vector<Seen> seen;

private:
    void note(const char* what, Touch* touch) {
        seen.push_back({what, touch->getLocation(), Director::getInstance()->getTotalFrames(), touch->getKind()});
    }
};


class ScriptPlayerTest : public ::testing::Test {
protected:
    ScenarioDriver driver;
    TouchLog touches;
    void SetUp() override { driver.startScene(touches.makeScene()); }
};

}  // namespace

TEST_F(ScriptPlayerTest, TapIsDownThenUpOneFrameLaterAtTheDesignPoint) {
    ASSERT_TRUE(driver.playScript("wait 0.1\ntap 120.5 300   # the board\n"));
    ASSERT_EQ(touches.seen.size(), 2u);
    EXPECT_EQ(touches.seen[0].what, "began");
    EXPECT_EQ(touches.seen[0].at, Vec2(120.5f, 300));
    // 0.1 s is 3 frames at 30 a second, so the touch begins at frame 3. The tap itself takes one
    // more frame before its end.
    EXPECT_EQ(touches.seen[0].frame, 3u);
    EXPECT_EQ(touches.seen[1].what, "ended");
    EXPECT_EQ(touches.seen[1].at, Vec2(120.5f, 300));
    EXPECT_EQ(touches.seen[1].frame, 4u);
}

TEST_F(ScriptPlayerTest, DragMovesBetweenWaits) {
    ASSERT_TRUE(driver.playScript("down 110 20\nwait 0.5\nmove 130 40\nmove 150 60\nwait 1\nup 170 80\n"));
    ASSERT_EQ(touches.seen.size(), 4u);
    const char* order[] = {"began", "moved", "moved", "ended"};
    // Here only the waits move the clock: 0.5 s puts both moves at frame 15, and 1 s more puts the
    // up at 45.
    const unsigned frames[] = {0, 15, 15, 45};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(touches.seen[i].what, order[i]);
        EXPECT_EQ(touches.seen[i].frame, frames[i]);
    }
    EXPECT_EQ(touches.seen[3].at, Vec2(170, 80));
}

// A script touches as a mouse unless its down asks for a finger; the kind holds for the whole touch.
TEST_F(ScriptPlayerTest, DownMayBeAFinger) {
    ASSERT_TRUE(driver.playScript("down 110 20 finger\nmove 130 40\nup 130 40\ndown 150 60\nup 150 60\ntap 170 80\n"));
    const Touch::Kind F = Touch::Kind::Finger, M = Touch::Kind::Mouse;
    // Three events of the finger's touch, two of the plain down and up, two of the tap: the first
    // touch's kind does not carry over to the next.
    const std::vector<Touch::Kind> kinds = {F, F, F, M, M, M, M};
    ASSERT_EQ(touches.seen.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(touches.seen[i].kind, kinds[i]) << i;
    std::string error;
    EXPECT_FALSE(Script::parse("down 1 2 thumb\n", "s", error));
    EXPECT_EQ(error, "s:1: 'down' knows only the touch kind finger");
    // An up is refused when it names a kind, even the one that down accepts.
    EXPECT_FALSE(Script::parse("up 1 2 finger\n", "s", error));
}

TEST_F(ScriptPlayerTest, WaitAdvancesTheVirtualClockByWholeFrames) {
    const struct {
        const char* script;
        unsigned frames;
    } cases[] = {{"wait 1", 30}, {"wait 0.5\nwait 0.5\n", 30}, {"wait 2.5", 75}, {"wait 0", 0}, {"# nothing", 0}};
    unsigned before = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_TRUE(driver.playScript(c.script));
        // The count runs on from case to case, so each is measured from where the one before
        // ended: "wait 2.5" adds 2.5 * 30 = 75.
        EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, c.frames);
        before = Director::getInstance()->getTotalFrames();
    }
}

TEST_F(ScriptPlayerTest, KeysAndLifecycleReachTheApplication) {
    RecordingApp app;
    // Both key names reach the application as the same "back" call.
    ASSERT_TRUE(driver.playScript("key escape\nbackground\nbackground\nwait 0.1\nforeground\nkey back\n"));
    // A second trip to the background while there is none.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"back", "background", "foreground", "back"}));
}

TEST_F(ScriptPlayerTest, DumpHasExactlyTheKeysAndWorldPositions) {
    Node* board = driver.findNode("Board");
    ASSERT_NE(board, nullptr);
    Node* piece = Node::create();
    piece->setName("Piece");
    piece->setTag(42);
    piece->setContentSize({100, 50});
    piece->setAnchorPoint({0.5f, 0.5f});
    piece->setPosition(50, 60);
    Node* holder = Node::create();
    holder->setPosition(200, 300);
    // The holder's offset and scale make the piece's world position differ from its local one, so
    // a dump of local values would fail.
    holder->setScale(2);
    holder->addChild(piece);
    board->addChild(holder, 3);

    ASSERT_TRUE(driver.playScript("dump tree\nshot picture\n"));
    std::ifstream file(driver.getWritablePath() + "tree.json");
    ASSERT_TRUE(file);
    const auto tree = nlohmann::json::parse(file);
    EXPECT_TRUE(std::ifstream(driver.getWritablePath() + "picture.png"));

    const std::set<std::string> keys = {"class", "name",   "tag",    "z",      "x",        "y",
                                        "anchorX", "anchorY", "width", "height", "scaleX", "scaleY",
                                        "rotation", "opacity", "visible", "children"};
    std::set<std::string> found;
    for (const auto& [key, value] : tree.items()) found.insert(key);
    // Comparing whole sets makes an extra key fail just like a missing one.
    EXPECT_EQ(found, keys);
    EXPECT_EQ(tree["class"], "Scene");
    // The first index picks the Board layer, the second the holder.
    const auto& holderJson = tree["children"][0]["children"][0];
    EXPECT_EQ(holderJson["z"], 3);
    const auto& pieceJson = holderJson["children"][0];
    EXPECT_EQ(pieceJson["name"], "Piece");
    EXPECT_EQ(pieceJson["tag"], 42);
    // The anchor (the piece's centre) at 50,60 inside a holder at 200,300 scaled by 2.
    EXPECT_DOUBLE_EQ(pieceJson["x"].get<double>(), 300);
    // 200 + 2 * 50 = 300 across and 300 + 2 * 60 = 420 up.
    EXPECT_DOUBLE_EQ(pieceJson["y"].get<double>(), 420);
    // The size is the node's own, not the 200 points it covers under the holder's scale.
    EXPECT_EQ(pieceJson["width"], 100);
    EXPECT_EQ(pieceJson["anchorX"], 0.5);
    EXPECT_EQ(pieceJson["visible"], true);
    EXPECT_TRUE(pieceJson["children"].empty());
}

TEST_F(ScriptPlayerTest, TapNodeHitsItsCentreAndPathsMixNamesAndTags) {
    Node* spot = Node::create();
    spot->setContentSize({40, 40});
    spot->setPosition(100, 100);
    spot->setName("Spot");
    // The 0 is the z order and the 7 the tag, which a path writes as #7.
    driver.findNode("Board")->addChild(spot, 0, 7);
    EXPECT_EQ(driver.findNode("Board/#7"), spot);
    EXPECT_EQ(driver.findNode("Board/Spot"), spot);
    EXPECT_EQ(driver.findNode("Board/#8"), nullptr);
    EXPECT_EQ(driver.findNode("Board/Spot/Nothing"), nullptr);
    ASSERT_TRUE(driver.tapNode("Board/#7"));
    ASSERT_EQ(touches.seen.size(), 2u);
    // The node spans 100 to 140 both ways, so its centre is at 120,120; a tap on its origin would
    // read 100,100.
    EXPECT_EQ(touches.seen[0].at, Vec2(120, 120));
    EXPECT_FALSE(driver.tapNode("Board/Missing"));
    EXPECT_TRUE(driver.log().contains("Board/Missing"));
}
