/*
 * Keeps one file and its ".bak" copy so that a bad write or a damaged file does not cost the
 * player the progress. Both reading and writing start by examining the pair: each is measured,
 * loaded and handed to the judge, and one that fails is renamed out of the way. The survivors are
 * then compared by progress, which decides what a read returns and whether a write refreshes the
 * copy first.
 */
#include "game/progress/KeptFile.h"

#include <ctime>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

const char* const BACKUP_SUFFIX = ".bak";

// "name.damaged-20261225T031500Z", with "-2", "-3", ... when that name is taken.
std::string damagedName(const std::string& path, int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return path + ".damaged-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "");
}

}  // namespace

KeptFile::KeptFile(std::string name, uintmax_t maxBytes, Judge judge)
    : name_(std::move(name)), maxBytes_(maxBytes), judge_(std::move(judge)) {}

std::string KeptFile::path() const { return FileUtils::getInstance()->getWritablePath() + name_; }

KeptFile::Candidate KeptFile::examine(const std::string& path) const {
    FileUtils* files = FileUtils::getInstance();
    Candidate c;
    c.path = path;
    const std::optional<uintmax_t> size = files->getFileSize(path);
    c.present = size.has_value();
    if (!c.present) return c;
    // The size is checked before loading, so an oversized file never enters memory; exactly
    // maxBytes_ is still accepted.
    if (*size > maxBytes_) {
        c.damage = "larger than " + std::to_string(maxBytes_) + " bytes";
        return c;
    }
    std::optional<std::vector<uint8_t>> bytes = files->getDataFromFile(path);
    if (!bytes) {
        c.damage = "unreadable";
        return c;
    }
    if (std::optional<Progress> progress = judge_(*bytes, c.damage)) {
        c.bytes = std::move(*bytes);
        c.progress = *progress;
        c.damage.clear();
    } else if (c.damage.empty()) {
        // A judge may refuse without giving a reason. The text must not stay empty, because
        // valid() takes a present file with empty damage as usable.
        c.damage = "holds nothing valid";
    }
    return c;
}

std::array<KeptFile::Candidate, 2> KeptFile::examineBoth() const {
    std::array<Candidate, 2> both{examine(path()), examine(path() + BACKUP_SUFFIX)};
    for (Candidate& c : both) {
        if (c.damaged()) keepAside(c);
    }
    return both;
}

void KeptFile::keepAside(Candidate& candidate) {
    FileUtils* files = FileUtils::getInstance();
    // The stamp has a resolution of one second, so later attempts add "-2", "-3" and so on. If all
    // 100 fail, the candidate stays present with its damage set and still counts as invalid.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string aside = damagedName(candidate.path, attempt);
        if (files->isFileExist(aside)) continue;
        if (files->renameFile(candidate.path, aside)) {
            log("%s is damaged (%s); kept as %s", candidate.path.c_str(), candidate.damage.c_str(),
                aside.c_str());
            candidate.present = false;
            return;
        }
    }
    log("%s is damaged (%s) and could not be kept aside", candidate.path.c_str(), candidate.damage.c_str());
}

std::optional<std::vector<uint8_t>> KeptFile::read() const {
    auto [file, backup] = examineBoth();
    // Progress compares from the first element on, so {2, 0, 0} beats {1, 9, 9}.
    if (file.atLeastAsGoodAs(backup)) return std::move(file.bytes);
    if (backup.valid()) {
        // A file that was set aside is no longer present but keeps its damage text, which tells
        // "damaged" from "missing" here.
        const char* state = file.damage.empty() && file.present ? "behind its previous copy"
                            : file.damage.empty()              ? "missing"
                                                               : "damaged";
        log("%s is %s; using its previous copy", file.path.c_str(), state);
        return std::move(backup.bytes);
    }
    return std::nullopt;
}

bool KeptFile::present() const {
    const FileUtils* files = FileUtils::getInstance();
    return files->isFileExist(path()) || files->isFileExist(path() + BACKUP_SUFFIX);
}

bool KeptFile::write(const std::string& bytes) const {
    FileUtils* files = FileUtils::getInstance();
    const auto [file, backup] = examineBoth();
    // The copy must be refreshed before the file is overwritten. When the file is invalid or
    // behind, the copy is left alone as the better state.
    if (file.atLeastAsGoodAs(backup)) files->writeDataToFile(file.bytes, backup.path);
    return files->writeStringToFile(bytes, file.path);
}
