/*
 * Feeds made-up SDL events to a WindowBackend and checks what comes out as touches, application
 * calls, presented frames and saved pictures. Helpers push events into SDL's queue, where they
 * wait until handleEvents turns them into calls on the Director's scene and the application. The
 * fixture's listener writes each touch event into a list in order, with whole design points. Frame
 * tests compare the counter of presented frames before and after stepping. Touch places follow
 * from the 540x960 frame, which shows the design area at scale 0.9375 from x = 96.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/core/actions/MoveBy.h"
#include "engine/media/AudioEngine.h"
#include "tests/support/RecordingApp.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {


// A real window on SDL's dummy video driver, fed with made-up platform events.
class WindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWritable_ = FileUtils::getInstance()->getWritablePath();
        // The writable path belongs to a singleton that other tests share, so the old one is kept
        // for TearDown. It points to the temporary folder before the window opens, and screenshots
        // land there.
        FileUtils::getInstance()->setWritablePath(folder.path());
        ASSERT_TRUE(window.open("test"));
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning true claims the touch; otherwise its moves, end and cancellation would not be
        // reported here.
        listener->onTouchBegan = [this](Touch* t, Event*) { return seen.push_back("began " + text(t)), true; };
        listener->onTouchMoved = [this](Touch* t, Event*) { seen.push_back("moved " + text(t)); };
        listener->onTouchEnded = [this](Touch* t, Event*) { seen.push_back("ended " + text(t)); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
        listener->onTouchCancelled = [this](Touch*, Event*) { seen.push_back("cancelled"); };
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        Director::reset();
        if (!savedWritable_.empty()) FileUtils::getInstance()->setWritablePath(savedWritable_);
    }
    static std::string text(const Touch* touch) {
        return std::to_string(static_cast<int>(touch->getLocation().x)) + "," +
               std::to_string(static_cast<int>(touch->getLocation().y));
    }
    // SDL copies the event into its queue, so the caller's local may go out of scope at once.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union: motion and button events keep x and y in different members, so the
        // type decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        push(event);
    }
    void windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        // The event carries the real window's id, as one from the platform would.
        event.window.windowID = SDL_GetWindowID(window.getSdlWindow());
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        push(event);
    }
    static void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        push(event);
    }

    TempFolder folder;
    RecordingApp app;
    // Declared after the folder and the app, so it is destroyed before either of them.
    WindowBackend window{{540, 960}};
    std::vector<std::string> seen;

private:
    std::string savedWritable_;
};

}  // namespace

TEST_F(WindowBackendTest, TheLeftButtonIsTheFingerInDesignPoints) {
    mouse(SDL_MOUSEMOTION, 10, 10);                         // no finger down yet
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_RIGHT);  // not the finger
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);                   // the frame's centre
    mouse(SDL_MOUSEMOTION, 0, 960);                         // the visible lower-left corner
    mouse(SDL_MOUSEBUTTONUP, 0, 0);
    mouse(SDL_MOUSEMOTION, 100, 100);
    ASSERT_TRUE(window.handleEvents());
    // SDL counts y downwards from the top, the design area upwards: 270 / 0.9375 + 96 = 384 and
    // (960 - 480) / 0.9375 = 512. The motions before the press and after the release leave no
    // entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 384,512", "moved 96,0", "ended 96,1024"}));
}

TEST_F(WindowBackendTest, ResizingReappliesTheViewAndTheBandTakesNoTouch) {
    struct Case {
        int width, height;
        int bandX, bandY;            // a pixel of the letterbox band
        int lowerLeftX, lowerLeftY;  // the viewport's lower-left pixel
        const char* began;
        const char* moved;  // held on the visible area's edge
    };
    // At 1080x2400 the scale is 1.875 and the viewport covers rows 240 to 2160, so the band pixel
    // gives x = 540 / 1.875 + 96 = 384 with y held at 0. At 1024x768 the scale is 0.75 and the
    // viewport starts at x = 224, so the band pixel gives x held at 0 and y = (768 - 384) / 0.75 =
    // 512.
    const Case cases[] = {
        {1080, 2400, 540, 2300, 0, 2160, "began 96,0", "moved 384,0"},  // 20:9: bands above and below
        {1024, 768, 100, 384, 224, 768, "began 0,0", "moved 0,512"},    // landscape: bands left and right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        seen.clear();
        windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, c.width, c.height);
        mouse(SDL_MOUSEBUTTONDOWN, c.bandX, c.bandY);
        mouse(SDL_MOUSEBUTTONUP, c.bandX, c.bandY);
        mouse(SDL_MOUSEBUTTONDOWN, c.lowerLeftX, c.lowerLeftY);
        mouse(SDL_MOUSEMOTION, c.bandX, c.bandY);  // dragged into the band: held at the edge
        mouse(SDL_MOUSEBUTTONUP, c.lowerLeftX, c.lowerLeftY);
        ASSERT_TRUE(window.handleEvents());
        // The test sends only the event and does not resize the SDL window, so the new size has to
        // come from the event's data.
        EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(c.width, c.height));
        // Began, moved and ended of the second press; the press and release in the band add
        // nothing.
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0], c.began);
        EXPECT_EQ(seen[1], c.moved);
    }
}

TEST_F(WindowBackendTest, MinimisingIsTheBackgroundAndFocusLossIsNothing) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    key(SDLK_ESCAPE);
    ASSERT_TRUE(window.handleEvents());
    // Minimised and hidden together make one trip to the background, restored and shown one trip
    // back. The focus events at both ends leave no call.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "back"}));
}

TEST_F(WindowBackendTest, AFingerHeldWhileMinimisedIsCancelled) {
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The button came up while the window was away; only motion arrives afterwards.
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    mouse(SDL_MOUSEMOTION, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    ASSERT_TRUE(window.handleEvents());
    // The cancellation closes the touch, so the later motion and release have no touch to move or
    // end.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 384,512", "cancelled"}));
}

TEST_F(WindowBackendTest, OnlyAChangedFrameIsPutOnScreenAndNoneWhileMinimised) {
    auto* square = LayerColor::create({255, 0, 0, 255}, 100, 100);
    Director::getInstance()->getRunningScene()->addChild(square);
    // Counts the frames put on screen during the given number of steps, not the steps themselves.
    const auto presentedAfter = [this](int frames) {
        const unsigned before = window.getPresentedFrames();
        for (int i = 0; i < frames; ++i) window.step();
        return window.getPresentedFrames() - before;
    };
    EXPECT_EQ(presentedAfter(3), 1u);  // the first frame only: nothing moves
    // The move lasts longer than the three steps, so the picture differs at each of them.
    square->runAction(MoveBy::create(1, {300, 0}));
    EXPECT_EQ(presentedAfter(3), 3u);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window.handleEvents());
    EXPECT_EQ(presentedAfter(3), 0u);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(window.handleEvents());
    // With the move still running, every step would present a frame and hide the single one owed
    // to the restored window.
    square->stopAllActions();
    EXPECT_EQ(presentedAfter(3), 1u);  // the window shows its picture again once
}

TEST_F(WindowBackendTest, F12SavesAScreenshotIntoTheDataFolderAndQuitEnds) {
    key(SDLK_F12);
    ASSERT_TRUE(window.handleEvents());
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The comparison adds 1 for each png and 0 for anything else.
        pictures += entry.path().extension() == ".png";
    }
    EXPECT_EQ(pictures, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    // False is the signal to stop the loop; the handled events before it returned true.
    EXPECT_FALSE(window.handleEvents());
}

// Between two steps only the drag's picture moves: the events wait for the step, in order.
TEST_F(WindowBackendTest, BetweenStepsADragIsFollowedOnScreenAndItsEventsWaitForTheStep) {
    auto* square = LayerColor::create({255, 0, 0, 255}, 10, 10);
    Director::getInstance()->getRunningScene()->addChild(square);
    auto* listener = EventListenerTouchOneByOne::create();
    // This listener claims the touch without swallowing it, so the fixture's listener on the layer
    // still logs the same touch.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchFollowed = [this, square](Touch* t, Event*) {
        seen.push_back("followed " + text(t));
        square->setPosition(t->getLocation());
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, square);
    // Puts the new square on screen first, so the counts below start from a settled picture.
    window.step();
    const auto presentedBetweenSteps = [this] {
        const unsigned before = window.getPresentedFrames();
        window.presentBetweenSteps();
        return window.getPresentedFrames() - before;
    };

    mouse(SDL_MOUSEMOTION, 100, 100);  // no touch held: nothing to follow
    EXPECT_EQ(presentedBetweenSteps(), 0u);
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    EXPECT_EQ(presentedBetweenSteps(), 0u);  // the touch begins at the step
    ASSERT_TRUE(window.handleEvents());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 384,512"}));

    seen.clear();
    mouse(SDL_MOUSEMOTION, 0, 960);
    mouse(SDL_MOUSEMOTION, 270, 0);
    // Of the two waiting motions only the last is followed: 270,0 is 384,1024 in design points.
    EXPECT_EQ(presentedBetweenSteps(), 1u);
    EXPECT_EQ(presentedBetweenSteps(), 0u);  // the same place again: the frame on screen stands
    mouse(SDL_MOUSEMOTION, 540, 960);
    mouse(SDL_MOUSEBUTTONUP, 540, 960);
    mouse(SDL_MOUSEMOTION, 0, 0);            // after the touch's end: not its place
    EXPECT_EQ(presentedBetweenSteps(), 1u);
    // The second entry comes from the call that presented nothing: the listener is told again, but
    // the square stays where it was. The third is 540 / 0.9375 + 96 = 672, the last motion before
    // the release.
    EXPECT_EQ(seen, (std::vector<std::string>{"followed 384,1024", "followed 384,1024", "followed 672,0"}));

    seen.clear();
    ASSERT_TRUE(window.handleEvents());
    // Following took nothing out of the queue: the step still delivers each motion of the touch,
    // including 96,0, which was skipped on screen. The motion after the release gives no event.
    EXPECT_EQ(seen, (std::vector<std::string>{"moved 96,0", "moved 384,1024", "moved 672,0", "ended 672,0"}));
}
