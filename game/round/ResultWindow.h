#pragma once

#include <string>

namespace engine {
class Sprite;
}
class GameScene;
class ModalLayer;

// The window laid over the round at time-up: the outcome stamp, the stars of this round
// with their conditions, the score, the share buttons, retry and OK.
class ResultWindow {
public:
    explicit ResultWindow(GameScene& scene);

    void showResult();
    void showResultData();
    void showResultStar();
    void showResultClearAnim(engine::Sprite* glow);
    void showResultStarEffect(engine::Sprite* star);

private:
    ModalLayer* layer() const;
    void addStamp(ModalLayer& layer, engine::Sprite& background, bool cleared);
    void addStarFrames(engine::Sprite& background, float ruleY);
    void addScoreAndShares(engine::Sprite& background);
    void addButtons(ModalLayer& layer);

    GameScene& scene_;
    std::string baseText_;
    std::string linkedText_;
};
