#pragma once

#include "engine/core/Scene.h"

namespace engine {

// Fades the old scene out to a colour, then the new one in. Both scenes keep running
// until the old one is covered; touches are off until the fade ends.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    bool init(float duration, Scene* scene, const Color3B& color);
    ~TransitionFade() override;
    const char* getClassName() const override { return "TransitionFade"; }

    void setOutScene(Scene* scene);
    Scene* getInScene() const { return in_; }
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;

private:
    void step(float dt);
    void dropOutScene();

    Scene* in_ = nullptr;   // retained
    Scene* out_ = nullptr;  // retained
    float duration_ = 0;
    float elapsed_ = 0;
    Color3B fadeColor_;
    bool finished_ = false;
};

}  // namespace engine
