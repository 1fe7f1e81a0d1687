/*
 * Checks how texts in a scene are measured for contrast: first the ratio of two plain colours,
 * then readings from labels drawn in a running scene. The fixture lays white over the design area,
 * and tests put labels on it, some with an outline, a dark patch behind or a button around them. A
 * reading carries the text, its ratio and the ratio needed, and the failing list holds those that
 * fall short.
 */
#include <gtest/gtest.h>

#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/testing/ScenarioDriver.h"
#include "engine/testing/TextContrast.h"

using namespace engine;

namespace {

const std::string kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

struct TextCase {
    const char* name;
    Color3B fill;
    float points;
    int outline;  // black, this wide; 0: none
    bool onBlackPatch;
    bool standsOut;
};

class TextContrastTest : public ::testing::Test {
protected:
    // The 540x960 frame shows the design area at scale 0.9375, which leaves x from 96 to 672
    // visible. The white layer at z 0 is the ground for texts with nothing else behind them.
    TextContrastTest() : driver_(ScenarioDriver::Options{{540, 960}}) {
        scene_ = Scene::create();
        scene_->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 768, 1024));
        driver_.startScene(scene_);
    }
    Label* text(const std::string& words, Color3B fill, float points, Vec2 at) {
        Label* label = Label::createWithTTF(words, kFont, points);
        label->setTextColor(Color4B(fill, 255));
        label->setPosition(at);
        scene_->addChild(label, 2);
        return label;
    }
    ScenarioDriver driver_;
    Scene* scene_ = nullptr;
};

}  // namespace

TEST(TextContrastRatio, FollowsRelativeLuminance) {
    // (1 + 0.05) / (0 + 0.05) = 21, whichever colour comes first.
    EXPECT_NEAR(TextContrast::ratio(Color3B::WHITE, Color3B::BLACK), 21, 0.01);
    EXPECT_NEAR(TextContrast::ratio(Color3B::BLACK, Color3B::WHITE), 21, 0.01);
    EXPECT_NEAR(TextContrast::ratio({119, 119, 119}, Color3B::WHITE), 4.48, 0.01);
    // Red has a relative luminance of 0.2126, so 1.05 / 0.2626 comes to just under 4.0.
    EXPECT_NEAR(TextContrast::ratio(Color3B::RED, Color3B::WHITE), 4.0, 0.01);
    EXPECT_FLOAT_EQ(TextContrast::ratio({40, 90, 200}, {40, 90, 200}), 1);
}

// Every case stands alone on the white scene at the same place.
TEST_F(TextContrastTest, MeasuresFillAgainstOutlineOrAgainstWhatIsDrawnBehind) {
    const TextCase cases[] = {
        {"black on white", Color3B::BLACK, 20, 0, false, true},
        {"light grey on white", {200, 200, 200}, 20, 0, false, false},
        {"white on a black patch", Color3B::WHITE, 20, 0, true, true},
        {"white with a 2 px outline", Color3B::WHITE, 20, 2, false, true},
        {"white with a 1 px outline is judged on the white", Color3B::WHITE, 20, 1, false, false},
        {"3.03:1 grey, large", {148, 148, 148}, 24, 0, false, true},
        {"3.03:1 grey, small", {148, 148, 148}, 20, 0, false, false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* patch = nullptr;
        if (c.onBlackPatch) {
            patch = LayerColor::create(Color4B(0, 0, 0, 255), 200, 80);
            // Centred on the label's position: 284 + 200 / 2 = 384 and 472 + 80 / 2 = 512. At z 1
            // it lies over the white and under the text.
            patch->setPosition(284, 472);
            scene_->addChild(patch, 1);
        }
        Label* label = text("乗客", c.fill, c.points, {384, 512});
        if (c.outline) label->enableOutline(Color4B(0, 0, 0, 255), c.outline);
        const auto readings = TextContrast::read(*scene_, driver_);
        ASSERT_EQ(readings.size(), 1u);
        EXPECT_EQ(readings[0].text, "乗客");
        // From 24 points on a ratio of 3.0 is enough, so the grey at 3.03 passes at 24 and fails
        // at 20.
        EXPECT_EQ(readings[0].needed, c.points >= 24 ? 3.0f : 4.5f);
        EXPECT_EQ(TextContrast::failing(*scene_, driver_).empty(), c.standsOut) << readings[0].ratio;
        EXPECT_TRUE(label->isVisible());
        // Left in the scene, this label would add a second reading to the next case.
        label->removeFromParent();
        if (patch) patch->removeFromParent();
    }
}

TEST_F(TextContrastTest, SkipsWhatIsNotShownAndTheTextsOfDisabledButtons) {
    text("見えない", Color3B::WHITE, 20, {384, 512})->setVisible(false);
    text("透明", Color3B::WHITE, 20, {384, 600})->setOpacity(0);
    text("画面の外", Color3B::WHITE, 20, {20, 512});  // left of the 9:16 crop
    text(" ", Color3B::WHITE, 20, {384, 700});
    Label* caption = Label::createWithTTF("押せない", kFont, 20);
    // This grey on white has a ratio of about 1.25, so the caption must fail as soon as its button
    // is enabled.
    caption->setTextColor(Color4B(230, 230, 230, 255));
    auto* item = MenuItemSprite::create(caption, nullptr);
    item->setPosition(384, 300);
    item->setEnabled(false);
    scene_->addChild(Menu::create(item), 3);
    EXPECT_TRUE(TextContrast::read(*scene_, driver_).empty());
    item->setEnabled(true);
    const auto failing = TextContrast::failing(*scene_, driver_);
    ASSERT_EQ(failing.size(), 1u);
    EXPECT_EQ(failing[0].text, "押せない");
    // Nodes without a name stand in the path under their class name.
    EXPECT_NE(TextContrast::describe(failing).find("Scene/Menu/MenuItemSprite/Label \"押せない\""), std::string::npos);
}
