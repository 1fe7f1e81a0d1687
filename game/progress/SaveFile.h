#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

// One save file of the writable folder and its previous good copy (the same name with
// ".bak"). Reading takes the better of the two; a damaged file is kept aside under a dated
// name and never deleted; writing keeps the better of the old file and its copy as the copy.
class SaveFile {
public:
    // How far a file's player has come, compared element by element; nothing when the file
    // holds nothing valid.
    using Progress = std::array<int64_t, 3>;
    using Judge = std::function<std::optional<Progress>(const engine::ValueMap&)>;

    // Real saves are a few kilobytes: anything far beyond is damage and is never read whole.
    static constexpr uintmax_t MAX_BYTES = 1024 * 1024;

    SaveFile(std::string name, Judge judge);

    // The root of the better of the file and its copy: validity first, then progress, the
    // file on a tie. Empty when neither holds anything valid.
    engine::ValueMap read() const;
    bool write(const engine::ValueMap& root) const;
    // The full path, resolved in the writable folder at every use.
    std::string path() const;

private:
    struct Candidate {
        std::string path;
        bool present = false;
        std::string damage;  // why the file cannot be used; "" when it can
        engine::ValueMap root;
        std::vector<uint8_t> bytes;
        Progress progress{};

        bool valid() const { return present && damage.empty(); }
        bool damaged() const { return present && !damage.empty(); }
        bool atLeastAsGoodAs(const Candidate& other) const {
            return valid() && (!other.valid() || progress >= other.progress);
        }
    };

    Candidate examine(const std::string& path) const;
    // Renames a damaged file to its name, "damaged" and the time, so that nothing replaces it.
    static void keepAside(Candidate& candidate);

    std::string name_;
    Judge judge_;
};
