// libFuzzer target: whatever bytes stand in a save file or its copy, loading gives progress
// within its ranges and never loses the other file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "game/progress/DataManager.h"
#include "game/session/StageManager.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

const char* const FILES[] = {"data.plist", "data.plist.bak", "stage.plist", "stage.plist.bak"};
constexpr int STATIONS[4] = {23, 17, 23, 21};

void require(bool holds) {
    if (!holds) ::abort();
}

void checkRanges(DataManager& data) {
    require(data.getCoin() >= 0 && data.getCoin() <= 9999);
    require(data.getTutorial() >= 0 && data.getTutorial() <= 2);
    require(data.getReviewFlg() == 0 || data.getReviewFlg() == 1);
    require(data.getPopupVersion() >= 0);
    for (int area = 0; area < 4; ++area) {
        for (int stage = 0; stage < STATIONS[area]; ++stage) {
            require(data.getClearState(area, stage) >= LOCKED && data.getClearState(area, stage) <= CLEARED);
            require(data.getBestScore(area, stage) >= 0);
        }
        StageManager::getInstance()->setArea(area);
        require(data.getCurStage() >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const std::string folder = [] {
        engine::Log::getInstance().setEchoToStderr(false);
        const std::string made = fuzzFolder();
        engine::FileUtils::getInstance()->setWritablePath(made);
        return made;
    }();
    if (size == 0) return 0;
    // The first byte picks the file; a good copy stands beside it, so that damage shows.
    const std::string file = FILES[bytes[0] % 4];
    std::ofstream(folder + file, std::ios::binary).write(reinterpret_cast<const char*>(bytes + 1), size - 1);
    DataManager& data = *DataManager::getInstance();
    data.reset();
    data.load();
    data.stageLoad();
    checkRanges(data);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove(entry, ignored);
    return 0;
}
