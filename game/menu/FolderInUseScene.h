#pragma once

#include <functional>

#include "engine/core/Layer.h"

// What a second game on a save folder shows while another game plays there: it read
// nothing and writes nothing, and its one OK ends the run.
class FolderInUseScene : public engine::Layer {
public:
    static constexpr const char* TEXT = "ほかの画面でプレイ中です";

    static engine::Scene* createScene(std::function<void()> quit);
    const char* getClassName() const override { return "FolderInUseScene"; }
    bool init(std::function<void()> quit);
};
