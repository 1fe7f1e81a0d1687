#pragma once

#include "engine/core/Color.h"
#include "engine/core/Scene.h"

// A new scene holding `layer` alone, its letterbox bands in `edge`, the colour its
// pictures have at the screen's edges; nullptr when the layer could not be made.
inline engine::Scene* sceneOf(engine::Node* layer, const engine::Color3B& edge = engine::Color3B::BLACK) {
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    scene->setEdgeColor(edge);
    scene->addChild(layer);
    return scene;
}
