/*
 * Checks menu items built from picture file names. The fixture writes two pictures of different
 * sizes into a temporary asset folder and points the file search there, so a look can be told by
 * its size and by its name. The tests then cover the item's size, its presses and what empty names
 * do.
 */
#include "engine/core/FileUtils.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/TextureCache.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemImage.h"
#include "engine/nodes/Sprite.h"
#include "tests/nodes/TouchFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

// Picture files of their own sizes in a fresh asset folder.
class MenuItemImageTouch : public TouchFixture {
protected:
    // The search path has to be set before an item is created, because the items name their
    // pictures relative to it.
    void SetUp() override {
        TouchFixture::SetUp();
        FileUtils::getInstance()->setSearchPaths({assets_.path()});
        writePicture("btn/on.png", 40, 20);
        writePicture("btn/off.png", 30, 30);
    }
    // The texture cache and the search path belong to singletons, not to the fixture, so they are
    // cleared here to keep one test's pictures out of the next.
    void TearDown() override {
        TextureCache::destroyInstance();
        FileUtils::getInstance()->setSearchPaths({});
        TouchFixture::TearDown();
    }
    void writePicture(const std::string& name, int width, int height) const {
        // The name is first written as an empty file through the folder, then the picture goes to
        // the same path.
        assets_.write(name, "");
        ASSERT_TRUE(writeImage(Image(width, height), assets_.path() + name));
    }
    static Sprite* sprite(Node* node) { return dynamic_cast<Sprite*>(node); }

    TempFolder assets_;
};

TEST_F(MenuItemImageTouch, LooksComeFromTheFilesAndTheItemIsAsLargeAsTheNormalOne) {
    int presses = 0;
    auto* item = MenuItemImage::create("btn/on.png", "btn/on.png", "btn/off.png", [&](Ref*) { ++presses; });
    ASSERT_NE(item, nullptr);
    // The size follows the normal picture, 40 x 20, not the disabled one of 30 x 30.
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    ASSERT_NE(sprite(item->getNormalImage()), nullptr);
    EXPECT_EQ(sprite(item->getNormalImage())->getPictureName(), "btn/on.png");
    EXPECT_EQ(sprite(item->getDisabledImage())->getPictureName(), "btn/off.png");
    ValueMap dump;
    item->addDumpProperties(dump);
    EXPECT_EQ(dump["picture"], Value("btn/on.png"));
    EXPECT_EQ(dump["enabled"], Value(true));

    item->setPosition(200, 200);
    scene_->addChild(Menu::create(item));
    tap({215, 205});
    EXPECT_EQ(presses, 1);
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    tap({215, 205});
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuItemImageTouch, EmptyNamesLeaveLooksOut) {
    auto* item = MenuItemImage::create("btn/on.png", "");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    // With no selected picture the normal one has to stay visible, or a pressed item would vanish.
    item->selected();
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // The normal picture is the one that may not be left out: without it no item is created.
    EXPECT_EQ(MenuItemImage::create("", "btn/on.png"), nullptr);
}
