#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "game/tutorial/BouncingArrow.h"
#include "game/tutorial/ScriptWindow.h"
#include "tests/tutorial/TutorialFixture.h"

using namespace engine;

namespace {

// What the tutorial's arrows point at, by name, and the round's police box by tag.
const std::vector<std::string> TARGETS = {"NewStation", "PlayBtn", "ScoreUpItem", "Timer", "OkBtn", "MoveBlock"};

bool shown(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool isText(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && !label->getString().empty();
}

Rect worldBox(const Node& node) {
    Node& scene = *Director::getInstance()->getRunningScene();
    return BouncingArrow::boxIn(scene, node);
}

class ArrowPlacementTest : public TutorialFixture {
protected:
    // Every arrow on screen stands clear of its targets and of every text shown.
    void judgeArrows(const std::string& step) {
        Node& scene = *Director::getInstance()->getRunningScene();
        std::vector<const Node*> arrows, others;
        collect(scene, arrows, others);
        for (const Node* arrow : arrows) {
            ++arrowsSeen_;
            const Rect box = worldBox(*arrow);
            for (const Node* other : others) {
                EXPECT_FALSE(box.intersectsRect(worldBox(*other)))
                    << step << ": the arrow covers " << other->getName() << " " << describe(*other);
            }
        }
    }
    // The script window and its OK leave every ticked shop item in sight, tick and all.
    void judgeWindow(Node& blocker, const std::string& step) {
        const Node* window = blocker.getChildByName(ScriptWindow::NAME);
        const Node* okMenu = blocker.getChildByName(ScriptWindow::OK_MENU_NAME);
        ASSERT_TRUE(window && okMenu) << step;
        const Node* ok = okMenu->getChildByName(ScriptWindow::OK_NAME);
        std::vector<const Node*> ticked;
        collectTicked(*Director::getInstance()->getRunningScene(), ticked);
        for (const Node* item : ticked) {
            ++tickedSeen_;
            const Node* tick = item->getChildren().front();
            for (const Node* part : {item, tick}) {
                for (const Node* cover : {window, ok}) {
                    EXPECT_FALSE(worldBox(*cover).intersectsRect(worldBox(*part)))
                        << step << ": " << cover->getName() << " covers " << item->getName();
                }
            }
        }
    }
    static void collectTicked(const Node& node, std::vector<const Node*>& ticked) {
        const bool item = node.getName() == "AddTimeItem" || node.getName() == "ScoreUpItem" ||
                          node.getName() == "RareBlockItem";
        if (item && node.getChildrenCount() > 0) ticked.push_back(&node);
        for (const Node* child : node.getChildren()) collectTicked(*child, ticked);
    }
    static std::string describe(const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        const std::string parent = node.getParent() ? node.getParent()->getName() : "";
        return (label ? "\"" + label->getString() + "\"" : "") + " in " + parent;
    }
    void collect(const Node& node, std::vector<const Node*>& arrows, std::vector<const Node*>& others) {
        if (!shown(node)) return;
        // The police box counts while the round is on, not under its result.
        const Node* parent = node.getParent();
        const bool policeBox = parent && parent->getName() == "GameScene" && node.getTag() == GameScene::TAG_TRASH &&
                               !parent->getChildByTag(GameScene::TAG_RESULT_WINDOW);
        const bool target =
            std::find(TARGETS.begin(), TARGETS.end(), node.getName()) != TARGETS.end() || policeBox;
        if (node.getName() == BouncingArrow::NAME) arrows.push_back(&node);
        else if (target || isText(node)) others.push_back(&node);
        for (const Node* child : node.getChildren()) collect(*child, arrows, others);
    }
    int arrowsSeen_ = 0;
    int tickedSeen_ = 0;
};

// Through the whole tutorial at 540 x 960: as each window opens and after each OK.
TEST_F(ArrowPlacementTest, EveryArrowStandsBesideWhatItPointsAtAndNoWindowCoversATickedItem) {
    launch({540, 960}, [] { return TitleScene::createScene(); });
    visitEveryScriptWindow(
        [&](Node* blocker, const std::string& step) {
            judgeArrows(step);
            judgeWindow(*blocker, step);
        },
        [&](const std::string& step) { judgeArrows(step + " after OK"); });
    EXPECT_GE(arrowsSeen_, 6);  // the map's, the timer's, the pool's, the police box's, the result's
    EXPECT_GE(tickedSeen_, 1);  // the score item under the window that explains it
}

}  // namespace
