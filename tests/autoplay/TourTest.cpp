#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "game/autoplay/TourPlayer.h"
#include "game/progress/DataManager.h"
#include "tests/menu/FrontDoorFixture.h"

using namespace engine;

namespace {

class TourTest : public FrontDoorFixture {
protected:
    void TearDown() override {
        tour_.reset();
        FrontDoorFixture::TearDown();
    }
    void startTour() {
        tour_ = std::make_unique<TourPlayer>([this](const std::string& line) { lines_.push_back(line); });
    }
    int count(const std::string& field) const {
        std::smatch found;
        const std::string summary = tour_->summary();
        return std::regex_search(summary, found, std::regex(field + "=(\\d+)")) ? std::stoi(found[1]) : -1;
    }
    std::unique_ptr<TourPlayer> tour_;
    std::vector<std::string> lines_;
};

}  // namespace

// Twenty game minutes of the whole game from a fresh save, with trips to the background at
// seeded moments: the tutorial is passed, rounds are played and cleared, and what the tour
// reports is what the files hold.
TEST_F(TourTest, TwentyMinutesOfPlayWithTripsAwayKeepTheFilesTrue) {
    startTour();
    std::mt19937 trips(5);
    std::uniform_real_distribution<float> gap(20, 90);
    for (float played = 0; played < 20 * 60;) {
        const float stretch = gap(trips);
        run(stretch);
        played += stretch;
        driver().enterBackground();
        run(0.5f);
        driver().enterForeground();
    }
    app().applicationWillQuit();
    const std::string summary = tour_->summary();
    EXPECT_GE(count("rounds"), 10) << summary;
    EXPECT_GE(count("cleared"), 6) << summary;
    EXPECT_EQ(count("tutorial"), 2) << summary;
    EXPECT_EQ(lines_.size(), static_cast<size_t>(count("rounds")));
    for (const std::string& line : lines_) EXPECT_EQ(line.rfind("round line=", 0), 0u) << line;

    // A fresh process reads the files back: the same coins, stars and tutorial.
    DataManager* data = DataManager::getInstance();
    data->reset();
    data->load();
    data->stageLoad();
    EXPECT_EQ(tour_->summary(), summary);
}

// Progress a save could not keep is not reported as kept: the summary reads the files, and
// with the folder taken away they hold nothing.
TEST_F(TourTest, TheSummaryTellsWhatTheFilesHold) {
    startTour();
    run(2);
    DataManager* data = DataManager::getInstance();
    data->addCoin(7);
    data->save();
    EXPECT_EQ(count("coins"), data->getCoin());
    const std::string folder = FileUtils::getInstance()->getWritablePath();
    std::filesystem::remove_all(folder);
    data->addCoin(5);
    data->save();
    EXPECT_EQ(count("coins"), 0);
    std::filesystem::create_directories(folder);
}
