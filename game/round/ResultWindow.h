#pragma once

#include <string>

#include "game/round/RoundResult.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class ModalLayer;

// The window laid over the round at time-up: the outcome stamp, the stars of this round
// with their conditions, the score, the share buttons, retry and OK.
class ResultWindow {
public:
    struct Callbacks {
        std::function<void()> starsShowing;  // the stars start to show
        std::function<void()> leave;         // OK
    };

    // The window opens on `layer`, the round's own, and shows `result`.
    ResultWindow(engine::Node& layer, RoundResult result, Callbacks callbacks);

    void showResult();
    void showResultData();
    void showResultStar();
    void showResultClearAnim(engine::Sprite* glow);
    void showResultStarEffect(engine::Sprite* star);

private:
    ModalLayer* layer() const;
    // Each returns where its part ends, in the background: the height of the upper rule,
    // the bottom of the lowest caption, the top of the score row.
    float addStamp(ModalLayer& layer, engine::Sprite& background, bool cleared);
    float addStarFrames(engine::Sprite& background, float ruleY);
    float addScoreAndShares(engine::Sprite& background);
    // Under the background: the cars, full cars and combos, and what a failed round lacked.
    void addBreakdown(ModalLayer& layer, const engine::Sprite& background);
    void addButtons(ModalLayer& layer);

    engine::Node& layer_;
    RoundResult result_;
    Callbacks callbacks_;
    std::string baseText_;
    std::string linkedText_;
};
