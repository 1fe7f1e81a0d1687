#include <memory>

#include "engine/backend/web/WebRunner.h"
#include "game/app/GameApp.h"
#include "game/menu/SplashScene.h"
#include "game/platform/NativeLauncher.h"
#include "host/web/PageHost.h"

using namespace engine;

// The page's files: the shipped ones are packed with the page, the saved ones live in
// the browser's IndexedDB. The page's host serves (links open in a new tab, shares in the
// phone's share sheet); a page never quits, so the game is given no way to leave.
int main() {
    static WebRunner runner("/assets/", "/data/");
    static GameApp app([]() -> Scene* {
        NativeLauncher::setHost(std::make_shared<PageHost>());
        return SplashScene::createScene();
    });
    runner.run(app);
}
