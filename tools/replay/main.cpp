// Replays rounds recorded with `tsumekomi --record FILE` through the round's rules alone
// and tells, per file, whether each reaches the round line it recorded.
//
// usage: round-replay [--assets DIR] FILE...
// Exit status 0 when every recording holds, 1 when one does not replay to its round line,
// 2 when a file is no recording (its line is named) or the game's data does not read.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "game/data/BlockSets.h"
#include "game/play/RoundRecordFile.h"
#include "game/play/RoundReplay.h"

namespace {

enum Status { HOLDS = 0, DIFFERS = 1, UNREADABLE = 2 };

Status check(const std::string& file, const RoundReplay& replay) {
    std::string error;
    const auto record = RoundRecordFile::load(file, error);
    if (!record) {
        std::printf("%s: %s\n", file.c_str(), error.c_str());
        return UNREADABLE;
    }
    const ReplayVerdict verdict = replay.check(*record);
    std::printf("%s: %s\n", file.c_str(), verdict.ok ? record->summary.c_str() : verdict.reason.c_str());
    return verdict.ok ? HOLDS : DIFFERS;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = TSUMEKOMI_ASSET_DIR;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else {
            files.push_back(word);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: round-replay [--assets DIR] FILE...\n");
        return UNREADABLE;
    }
    engine::Log::getInstance().setEchoToStderr(false);
    engine::FileUtils::getInstance()->setSearchPaths({assets + "/"});
    const ComboTable combos = ComboTable::read(ComboTable::FILE);
    if (!combos.error().empty()) {
        std::fprintf(stderr, "round-replay: %s\n", combos.error().c_str());
        return UNREADABLE;
    }
    const RoundReplay replay(combos, BlockSets::LINES);
    int status = HOLDS;
    int holding = 0;
    for (const std::string& file : files) {
        const Status s = check(file, replay);
        holding += s == HOLDS;
        status = std::max(status, static_cast<int>(s));
    }
    std::printf("round-replay: %d of %zu recordings replay to their round lines\n", holding, files.size());
    return status;
}
