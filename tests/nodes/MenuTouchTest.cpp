/*
 * Sends touches through the real dispatcher to menus and checks which item is pressed, which
 * picture it shows and which touches pass on to listeners below. The fixture puts one button in a
 * menu at z 1, leaving z 0 free for listeners under it. Later tests add small items, several menus
 * side by side and a toggle to check how a touch is given to one item when touch areas overlap.
 * Touches are handled at once, so most tests need no frame between a touch and its check.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemToggle.h"
#include "tests/nodes/TouchFixture.h"

using namespace engine;

namespace {
constexpr Vec2 kCentre{300, 400};  // the button's centre; it spans x 250..350, y 375..425
// 75 points above the button's top edge, which is also outside the taller area in which it takes
// touches.
constexpr Vec2 kOff{300, 500};
}  // namespace

class MenuTouch : public TouchFixture {
protected:
    void SetUp() override {
        TouchFixture::SetUp();
        item_ = button(kCentre, &presses_);
        // The menu sits at the scene's origin, so item positions in these tests are also scene
        // positions.
        menu_ = Menu::create(item_, nullptr);
        scene_->addChild(menu_, 1);
    }
    MenuItemSprite* item_ = nullptr;
    Menu* menu_ = nullptr;
    int presses_ = 0;
};

// One touch and the number of presses it should cause. It needs at least two points, since the
// first is the touch down and the last the release.
struct FingerPath {
    const char* name;
    std::vector<Vec2> points;  // began, moves..., ended
    int presses;
};

TEST_F(MenuTouch, ActivatesOnlyWhenTheTouchStartsAndEndsOnTheItem) {
    // In the two-point paths no move is sent, so in "moved off before release" the release point
    // alone has to prevent the press. The edge case uses two opposite corners of the button, (250,
    // 375) and (350, 425).
    const FingerPath paths[] = {
        {"tap", {kCentre, kCentre}, 1},
        {"wiggle within the item", {kCentre, {340, 420}, {260, 380}}, 1},
        {"edge of the item counts", {{250, 375}, {350, 425}}, 1},
        {"moved off before release", {kCentre, kOff}, 0},
        {"moved off and back", {kCentre, kOff, kCentre}, 1},
        {"began beside the item", {kOff, kCentre}, 0},
    };
    for (const auto& path : paths) {
        presses_ = 0;
        touches()->touchBegan(path.points.front());
        // Sends just the points between the first and the last: none for a path of two, one for a
        // path of three.
        for (size_t i = 1; i + 1 < path.points.size(); ++i) touches()->touchMoved(path.points[i]);
        touches()->touchEnded(path.points.back());
        EXPECT_EQ(presses_, path.presses) << path.name;
        // The item must be unselected after each path, whether or not it was pressed.
        EXPECT_FALSE(item_->isSelected()) << path.name;
    }
}

TEST_F(MenuTouch, SelectedLookShowsWhileTheFingerIsOnTheItem) {
    Node* normal = item_->getNormalImage();
    Node* pressed = item_->getSelectedImage();
    // Both pictures are checked, because showing the pressed one without hiding the normal one
    // would draw them over each other.
    auto showsPressed = [&] { return pressed->isVisible() && !normal->isVisible(); };
    EXPECT_FALSE(showsPressed());
    touches()->touchBegan(kCentre);
    EXPECT_TRUE(showsPressed());
    touches()->touchMoved(kOff);
    EXPECT_FALSE(showsPressed());
    EXPECT_TRUE(normal->isVisible());
    touches()->touchMoved(kCentre);
    EXPECT_TRUE(showsPressed());
    touches()->touchEnded(kCentre);
    EXPECT_FALSE(showsPressed());
    EXPECT_TRUE(normal->isVisible());
}

// When one node is both looks, hiding the normal look also hides the selected one. The node must
// be added as a child once and still be visible after the press.
TEST_F(MenuTouch, OneNodeMayServeAsBothLooks) {
    Node* base = picture(80, 40);
    auto* item = MenuItemSprite::create(base, base, [this](Ref*) { ++presses_; });
    item->setPosition(100, 100);
    menu_->addChild(item);
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    EXPECT_EQ(base->getParent(), item);
    tap({100, 100});
    EXPECT_EQ(presses_, 1);
    EXPECT_TRUE(base->isVisible());
}

TEST_F(MenuTouch, ItemsThatCannotBePressedIgnoreTapsAndLetThemThrough) {
    // A listener under the menu sees every touch the menu does not claim.
    Node* below = Node::create();
    scene_->addChild(below, 0);
    int belowBegan = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    // Counts the touch and claims it; the comma expression yields true.
    listener->onTouchBegan = [&](Touch*, Event*) { return ++belowBegan, true; };
    touches()->addEventListenerWithSceneGraphPriority(listener, below);

    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"item disabled", [&] { item_->setEnabled(false); }},
        {"menu disabled", [&] { menu_->setEnabled(false); }},
        {"item hidden", [&] { item_->setVisible(false); }},
        {"menu hidden", [&] { menu_->setVisible(false); }},
        {"item moved away", [&] { item_->setPosition(kOff + Vec2(0, 200)); }},
    };
    // The cases share one item and one menu, so whatever the previous case spoiled is put back
    // first. Otherwise a later case could pass because of an earlier one.
    for (const auto& c : cases) {
        item_->setEnabled(true);
        item_->setVisible(true);
        item_->setPosition(kCentre);
        menu_->setEnabled(true);
        menu_->setVisible(true);
        c.spoil();
        presses_ = belowBegan = 0;
        tap(kCentre);
        EXPECT_EQ(presses_, 0) << c.name;
        // Exactly one touch below shows that the menu did not claim it, which presses_ being 0
        // would not prove alone.
        EXPECT_EQ(belowBegan, 1) << c.name;
    }
}

TEST_F(MenuTouch, DisabledItemShowsItsDisabledPicture) {
    Node* disabled = picture(100, 50, Color3B::RED);
    item_->setDisabledImage(disabled);
    // While the item is enabled the disabled picture is attached but hidden.
    EXPECT_FALSE(disabled->isVisible());
    item_->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(item_->getNormalImage()->isVisible());
    // A touch on the disabled item must not switch it to its pressed look.
    touches()->touchBegan(kCentre);
    EXPECT_TRUE(disabled->isVisible());
    touches()->touchEnded(kCentre);
    item_->setEnabled(true);
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    EXPECT_FALSE(disabled->isVisible());
}

TEST_F(MenuTouch, MenuOnTopSwallowsTheTouchFromListenersBelow) {
    Node* below = Node::create();
    scene_->addChild(below, 0);
    std::vector<std::string> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return seen.push_back("began"), true; };
    listener->onTouchEnded = [&](Touch*, Event*) { seen.push_back("ended"); };
    touches()->addEventListenerWithSceneGraphPriority(listener, below);
    tap(kCentre);
    EXPECT_EQ(presses_, 1);
    // The listener gets neither event: it was not offered the touch down, so it has no claim on
    // the release either.
    EXPECT_TRUE(seen.empty());
    // Outside the button the menu leaves the touch alone, and the same listener now sees both
    // halves of it.
    tap(kOff);
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(MenuTouch, ItemRemovedByItsOwnCallbackStaysValid) {
    // The callback belongs to the item it removes, and its menu goes too. Both have to stay alive
    // until the touch has been dealt with, although the scene no longer holds them.
    item_->setCallback([this](Ref* sender) {
        ++presses_;
        static_cast<Node*>(sender)->removeFromParent();
        menu_->removeFromParent();
    });
    tap(kCentre);
    frame();
    EXPECT_EQ(presses_, 1);
    // The menu was the scene's one child, so nothing is left, and the second tap finds no item to
    // press.
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    tap(kCentre);
    EXPECT_EQ(presses_, 1);
}

TEST_F(MenuTouch, MenusAndItemsPassTheirLookOnToTheirPictures) {
    EXPECT_TRUE(menu_->isCascadeOpacityEnabled());
    EXPECT_TRUE(menu_->isCascadeColorEnabled());
    EXPECT_TRUE(item_->isCascadeOpacityEnabled());
    EXPECT_TRUE(item_->isCascadeColorEnabled());
    // The menu's zero anchor and position keep its items in scene coordinates, while the item's
    // centred anchor makes setPosition place its middle.
    EXPECT_EQ(menu_->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(menu_->getPosition(), Vec2(0, 0));
    EXPECT_EQ(item_->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ValueMap dump;
    item_->addDumpProperties(dump);
    EXPECT_EQ(dump["enabled"], Value(true));
}

// Small buttons take touches over a thumb's square; the nearer centre wins between two.
TEST_F(MenuTouch, SmallItemsTakeTouchesAroundThemAndTheNearerCentreWins) {
    // 40 x 40 at x 100 and x 160 (areas 68..132 and 128..192); a wide one of 200 x 40 at
    // x 300 (200..400) beside a 20 x 20 one at x 420 (area 388..452); all at y 100.
    std::map<std::string, int> presses;
    // Captures the name pointer by value, which is enough because the names are string literals.
    // The items have no selected picture.
    auto add = [&](const char* name, Vec2 at, Size size) {
        auto* item = MenuItemSprite::create(picture(size.width, size.height), nullptr,
                                            [&presses, name](Ref*) { ++presses[name]; });
        item->setPosition(at);
        menu_->addChild(item);
    };
    add("left", {100, 100}, {40, 40});
    add("right", {160, 100}, {40, 40});
    add("wide", {300, 100}, {200, 40});
    add("small", {420, 100}, {20, 20});
    add("empty", {600, 100}, {0, 0});
    // The area is at least 64 points each way, so a centre at 100 gives 100 - 32 = 68 to 132. At x
    // 129 the left centre is 29 away and the right one 31; at 131 it is the reverse. At 395 the
    // small centre is 25 away and the wide one 95, yet the wide item wins because the touch is on
    // its picture.
    const struct {
        Vec2 at;
        const char* pressed;  // nullptr: none
    } cases[] = {
        {{100, 131.5f}, "left"},   // above the picture, inside the area
        {{100, 133}, nullptr},      // above the area
        {{69, 69}, "left"},         // the area's corner
        {{129, 100}, "left"},       // where the areas overlap, nearer the left centre
        {{131, 100}, "right"},      // and nearer the right one
        {{395, 100}, "wide"},       // on a picture, though nearer the small centre
        {{405, 100}, "small"},      // beside it, in the small area
        {{420, 131}, "small"},
        {{600, 100}, nullptr},      // an item of no size takes nothing
    };
    for (const auto& c : cases) {
        presses.clear();
        tap(c.at);
        const std::map<std::string, int> expected =
            c.pressed ? std::map<std::string, int>{{c.pressed, 1}} : std::map<std::string, int>{};
        // Comparing the whole map also catches a press on some other item.
        EXPECT_EQ(presses, expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(MenuTouch, SideBySideMenusShareTheNearerCentreRule) {
    // One 40 x 40 button a menu, at x 100 and x 160 (areas 68..132 and 128..192), the
    // right menu drawn on top; a third menu elsewhere holds a picture under the overlap.
    std::vector<std::string> pressed;
    // Gives each item a menu of its own, so the choice has to be made between menus and not inside
    // one.
    auto add = [&](const char* name, Vec2 at, Size size, int z) {
        auto* item = MenuItemSprite::create(picture(size.width, size.height), nullptr,
                                            [&pressed, name](Ref*) { pressed.push_back(name); });
        item->setPosition(at);
        scene_->addChild(Menu::create(item), z);
        return item;
    };
    add("left", {100, 100}, {40, 40}, 2);
    add("right", {160, 100}, {40, 40}, 3);
    auto* under = add("under", {130, 40}, {10, 10}, 1);
    // The right menu is drawn on top, but the left centre is nearer, 29 points against 31, so
    // drawing order does not decide here.
    tap({129, 100});
    tap({131, 100});
    // The small item's centre is 29 points below this touch. The other two centres are 30 across
    // and 31 up, about 43 away.
    tap({130, 69});  // in all three areas, nearest the small one's centre
    // Moved here, the small picture spans 125..135 by 95..105 and lies under the touch. It wins
    // over both areas even though its menu is drawn lowest.
    under->setPosition(130, 100);
    tap({130, 100});  // on its picture
    EXPECT_EQ(pressed, (std::vector<std::string>{"left", "right", "under", "under"}));
}

// Adds a toggle with two entries of different sizes, 60 x 60 and 90 x 30, to the menu of the base
// fixture, well away from the button.
class ToggleTouch : public MenuTouch {
protected:
    void SetUp() override {
        MenuTouch::SetUp();
        // The handler notes the index as it stands when it is called, which tells whether the
        // toggle had advanced by then.
        toggle_ = MenuItemToggle::createWithCallback(
            [this](Ref* sender) {
                seenIndex_.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
            },
            MenuItemSprite::create(picture(60, 60), nullptr),
            MenuItemSprite::create(picture(90, 30), nullptr), nullptr);
        toggle_->setPosition(kToggle);
        menu_->addChild(toggle_);
    }
    static constexpr Vec2 kToggle{500, 700};
    MenuItemToggle* toggle_ = nullptr;
    std::vector<size_t> seenIndex_;
};

TEST_F(ToggleTouch, TapAdvancesBeforeTheHandlerRuns) {
    ASSERT_EQ(toggle_->getSubItems().size(), 2u);
    EXPECT_EQ(toggle_->getSelectedIndex(), 0u);
    tap(kToggle);
    tap(kToggle);
    tap(kToggle);
    // Starting at 0, three taps give 1, 0, 1. A handler called before the advance would have seen
    // 0, 1, 0.
    EXPECT_EQ(seenIndex_, (std::vector<size_t>{1, 0, 1}));
}

TEST_F(ToggleTouch, ShowsOnlyTheSelectedEntryAtItsSize) {
    toggle_->setSelectedIndex(1);
    EXPECT_EQ(toggle_->getSelectedItem(), toggle_->getSubItems()[1].get());
    EXPECT_EQ(toggle_->getContentSize(), Size(90, 30));
    // The entry not shown is no child of the toggle at all, rather than a hidden one.
    ASSERT_EQ(toggle_->getChildrenCount(), 1u);
    EXPECT_EQ(toggle_->getChildren()[0], toggle_->getSelectedItem());
    // There is no entry 7; the call leaves entry 1 selected.
    toggle_->setSelectedIndex(7);
    EXPECT_EQ(toggle_->getSelectedIndex(), 1u);
    // Entry 1 is only 30 high, so it takes touches 32 above and below its centre, no further.
    tap(kToggle + Vec2(0, 33));
    EXPECT_TRUE(seenIndex_.empty());
}

TEST_F(ToggleTouch, DisabledToggleStaysWhereItIs) {
    toggle_->setEnabled(false);
    tap(kToggle);
    EXPECT_EQ(toggle_->getSelectedIndex(), 0u);
    EXPECT_TRUE(seenIndex_.empty());
    // Disabling the toggle reaches the entry it shows, so that one can take its disabled look.
    EXPECT_FALSE(toggle_->getSelectedItem()->isEnabled());
}
