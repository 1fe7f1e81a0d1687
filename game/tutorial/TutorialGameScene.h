#pragma once

#include "game/round/GameScene.h"

// A training round: the normal round on the training line's stations, 45 s long, with the
// tutorial's passengers and pictures.
class TutorialGameScene : public GameScene {
public:
    static constexpr int TIME_LIMIT = 45;
    static const std::vector<std::vector<int>> BLOCKS_TABLE;

    // nullptr (with GameScene::lastError) when the station's data cannot be read.
    static engine::Scene* createScene();
    static TutorialGameScene* create();
    const char* getClassName() const override { return "TutorialGameScene"; }

    std::string getStageFileName() const override { return "data/tutorial_stage.plist"; }
    const std::vector<std::vector<int>>& blocksTable() const override { return BLOCKS_TABLE; }
    std::optional<int> fixedTimeLimit() const override { return TIME_LIMIT; }
    std::string carPicture() const override { return "tutorial/puzzule_bg4.jpg"; }
    std::string doorPicture(bool left) const override { return left ? "pzl/door_l.png" : "pzl/door_r.png"; }
    HeaderLayer* createHeader() const override;
    bool remembersStation() const override { return false; }
    bool showsAds() const override { return false; }
    std::string screenName() const override;
};
