/*
 * Both reading and writing start by examining the file and its copy, which yields their validity,
 * contents and progress. Damaged candidates are renamed first, and the better valid one then
 * decides what is returned or kept as the copy. The judge passed to the constructor supplies the
 * validity test and the progress, so this code knows nothing of the game's keys.
 */
#include "game/progress/SaveFile.h"

#include <ctime>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Plist.h"

using namespace engine;

namespace {

const char* const BACKUP_SUFFIX = ".bak";

// "name.damaged-20261225T031500Z", with "-2", "-3", ... when that name is taken.
std::string damagedName(const std::string& path, int attempt) {
    // The time is UTC, so the name does not depend on the device's time zone.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return path + ".damaged-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "");
}

}  // namespace

SaveFile::SaveFile(std::string name, Judge judge) : name_(std::move(name)), judge_(std::move(judge)) {}

std::string SaveFile::path() const { return FileUtils::getInstance()->getWritablePath() + name_; }

// An absent file is neither valid nor damaged. The size is tested before the contents are fetched,
// so an oversized file is not loaded; each later failure leaves its reason in `damage`, and an
// empty reason on a present file means valid.
SaveFile::Candidate SaveFile::examine(const std::string& path) const {
    FileUtils* files = FileUtils::getInstance();
    Candidate c;
    c.path = path;
    const std::optional<uintmax_t> size = files->getFileSize(path);
    c.present = size.has_value();
    if (!c.present) return c;
    if (*size > MAX_BYTES) {
        c.damage = "larger than " + std::to_string(MAX_BYTES) + " bytes";
        return c;
    }
    std::optional<std::vector<uint8_t>> bytes = files->getDataFromFile(path);
    if (!bytes) {
        c.damage = "unreadable";
        return c;
    }
    std::string reason;
    std::optional<Value> root = plist::parse(*bytes, &reason, plist::WideIntegers::Saturate);
    if (!root) {
        c.damage = "not a property list: " + reason;
    } else if (root->getType() != Value::Type::Map) {
        c.damage = "not a dictionary";
    } else if (std::optional<Progress> progress = judge_(root->asValueMap())) {
        c.root = std::move(root->asValueMap());
        // The raw bytes are kept so that write() can copy the old file exactly instead of
        // serializing it again.
        c.bytes = std::move(*bytes);
        c.progress = *progress;
    } else {
        c.damage = "holds nothing valid";
    }
    return c;
}

// Tries up to 100 names, skipping those taken. Success clears `present`, so the candidate counts
// as missing from then on; after a failure it remains damaged and still cannot be chosen.
void SaveFile::keepAside(Candidate& candidate) {
    FileUtils* files = FileUtils::getInstance();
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

ValueMap SaveFile::read() const {
    Candidate file = examine(path());
    Candidate backup = examine(path() + BACKUP_SUFFIX);
    // Worked out before keepAside(), which clears `present` and would make a damaged file look
    // missing in the log.
    const std::string fileState = file.damaged() ? "damaged"
                                  : file.present ? "behind its previous copy"
                                                 : "missing";
    for (Candidate* c : {&file, &backup}) {
        if (c->damaged()) keepAside(*c);
    }
    // Progress compares from its first element: a file with {5, 9, 100} loses to a copy with {6,
    // 0, 0}.
    if (file.atLeastAsGoodAs(backup)) return std::move(file.root);
    if (backup.valid()) {
        log("%s is %s; using its previous copy", file.path.c_str(), fileState.c_str());
        return std::move(backup.root);
    }
    return {};
}

bool SaveFile::write(const ValueMap& root) const {
    FileUtils* files = FileUtils::getInstance();
    Candidate file = examine(path());
    Candidate backup = examine(path() + BACKUP_SUFFIX);
    for (Candidate* c : {&file, &backup}) {
        if (c->damaged()) keepAside(*c);
    }
    // The old file becomes the copy before the new contents replace it. When it is behind the
    // copy, the copy stays untouched, so the furthest progress survives this write.
    if (file.atLeastAsGoodAs(backup)) files->writeDataToFile(file.bytes, backup.path);
    return files->writeValueMapToFile(root, file.path);
}
