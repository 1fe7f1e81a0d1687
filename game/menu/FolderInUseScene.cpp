/*
 * Puts a single notice window on an otherwise empty layer and hands `quit` on to that window.
 */
#include "game/menu/FolderInUseScene.h"

#include "engine/core/Scene.h"
#include "game/ui/NoticeWindow.h"

using namespace engine;

Scene* FolderInUseScene::createScene(std::function<void()> quit) {
    auto* layer = createRef<FolderInUseScene>(std::move(quit));
    // Without a layer there is no scene to build.
    return layer ? Scene::createWith(layer, Color3B{255, 234, 207}) : nullptr;
}

bool FolderInUseScene::init(std::function<void()> quit) {
    if (!Layer::init()) return false;
    setName("FolderInUseScene");
    NoticeWindow::open(*this, {TEXT}, std::move(quit));
    return true;
}
