#include <memory>

#include "engine/backend/web/WebRunner.h"
#include "game/app/GameApp.h"
#include "game/platform/NativeLauncher.h"
#include "game/round/GameScene.h"
#include "host/web/WebHost.h"

using namespace engine;

// The page's files: the shipped ones are packed with the page, the saved ones live in
// the browser's IndexedDB.
int main() {
    static WebRunner runner("/assets/", "/data/");
    static GameApp app([]() -> Scene* {
        NativeLauncher::setHost(std::make_shared<WebHost>());
        // Until the menus exist the page starts in the first station's round, as the desktop does.
        return GameScene::createScene();
    });
    runner.run(app);
}
