#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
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
        FileUtils::getInstance()->setWritablePath(folder.path());
        ASSERT_TRUE(window.open("test"));
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event*) { return seen.push_back("began " + text(t)), true; };
        listener->onTouchMoved = [this](Touch* t, Event*) { seen.push_back("moved " + text(t)); };
        listener->onTouchEnded = [this](Touch* t, Event*) { seen.push_back("ended " + text(t)); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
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
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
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
    EXPECT_EQ(seen, (std::vector<std::string>{"began 384,512", "moved 96,0", "ended 96,1024"}));
}

TEST_F(WindowBackendTest, ResizingReappliesTheNoBorderView) {
    windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 2400);
    ASSERT_TRUE(window.handleEvents());
    const Director& director = *Director::getInstance();
    EXPECT_EQ(director.getFrameSize(), Size(1080, 2400));
    EXPECT_FLOAT_EQ(director.getVisibleOrigin().x, 153.6f);
    mouse(SDL_MOUSEBUTTONDOWN, 0, 2400);
    ASSERT_TRUE(window.handleEvents());
    EXPECT_EQ(seen, (std::vector<std::string>{"began 153,0"}));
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
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "back"}));
}

TEST_F(WindowBackendTest, F12SavesAScreenshotIntoTheDataFolderAndQuitEnds) {
    key(SDLK_F12);
    ASSERT_TRUE(window.handleEvents());
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        pictures += entry.path().extension() == ".png";
    }
    EXPECT_EQ(pictures, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window.handleEvents());
}
