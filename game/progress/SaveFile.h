#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "game/progress/KeptFile.h"

// One save file of the writable folder, a property list kept as a KeptFile: the better of
// the file and its copy is read, a damaged one is kept aside and never deleted.
class SaveFile {
public:
    using Progress = KeptFile::Progress;
    // The progress of a file's root; nothing when it holds nothing valid.
    using Judge = std::function<std::optional<Progress>(const engine::ValueMap&)>;

    // Real saves are a few kilobytes: anything far beyond is damage and is never read whole.
    static constexpr uintmax_t MAX_BYTES = 1024 * 1024;

    SaveFile(std::string name, Judge judge);

    // The root of the better of the file and its copy. Empty when neither holds anything valid.
    engine::ValueMap read() const;
    bool write(const engine::ValueMap& root) const;
    std::string path() const { return file_.path(); }

private:
    KeptFile file_;
};
