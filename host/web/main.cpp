#include <memory>

#include "engine/backend/web/WebRunner.h"
#include "game/app/GameApp.h"
#include "game/menu/SplashScene.h"
#include "game/platform/NativeLauncher.h"
#include "host/desktop/DesktopHost.h"

using namespace engine;

// The page's files: the shipped ones are packed with the page, the saved ones live in
// the browser's IndexedDB. The desktop's host serves (its links open in a new tab here);
// a page never quits, so the game is given no way to leave.
int main() {
    static WebRunner runner("/assets/", "/data/");
    static GameApp app([]() -> Scene* {
        NativeLauncher::setHost(std::make_shared<DesktopHost>());
        return SplashScene::createScene();
    });
    runner.run(app);
}
