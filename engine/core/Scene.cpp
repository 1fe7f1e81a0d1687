/*
 * Builds root nodes sized to the Director's window size, with createWith adding the layer as first
 * child.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return createRef<Scene>(); }

Scene* Scene::createWith(Node* layer, const Color3B& edge) {
    if (!layer) return nullptr;
    // Scene::init has no failing path, so the result is used unchecked.
    Scene* scene = create();
    scene->setEdgeColor(edge);
    scene->addChild(layer);
    return scene;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Node* Scene::getTopLayer() const {
    const auto& children = getChildren();
    return children.empty() ? nullptr : children.front();
}

}  // namespace engine
