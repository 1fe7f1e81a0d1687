#pragma once

#include <string>

#include "engine/core/Layer.h"

class StageManager;

// The strip across the top of the round: line picture, station names, score, time bar.
// It keeps no numbers of its own; they live in its labels and bar.
class HeaderLayer : public engine::Layer {
public:
    static HeaderLayer* create();
    ~HeaderLayer() override = default;
    bool init() override;
    const char* getClassName() const override { return "HeaderLayer"; }

    void showStationName(std::string name, std::string nameEn);
    void showScore(int score);
    void updateScore(int score);
    void showTimer(int seconds);
    void updateTimer(float ratio);
    void updateTimer(int seconds);

protected:
    // The strip's picture; each line has its own.
    virtual std::string backgroundPicture() const;
    engine::Node* background() const;

private:
    // The part of the design area on screen, taken once in init.
    engine::Rect visible_;
    StageManager* stageManager_ = nullptr;
};
