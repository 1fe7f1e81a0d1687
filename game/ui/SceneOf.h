#pragma once

#include "engine/core/Scene.h"

// A new scene holding `layer` alone; nullptr when the layer could not be made.
inline engine::Scene* sceneOf(engine::Node* layer) {
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}
