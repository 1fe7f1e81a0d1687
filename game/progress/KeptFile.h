#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One file of the writable folder and its previous good copy (the same name with ".bak").
// Reading takes the better of the two; a damaged file is kept aside under a dated name and
// never deleted; writing keeps the better of the old file and its copy as the copy.
class KeptFile {
public:
    // How far a file's player has come, compared element by element.
    using Progress = std::array<int64_t, 3>;
    // The progress the bytes hold; nothing, with `damage` saying why, when they are no use.
    using Judge = std::function<std::optional<Progress>(const std::vector<uint8_t>& bytes, std::string& damage)>;

    // A file beyond `maxBytes` is damage and is never read whole.
    KeptFile(std::string name, uintmax_t maxBytes, Judge judge);

    // The bytes of the better of the file and its copy: validity first, then progress, the
    // file on a tie. Nothing when neither holds anything valid.
    std::optional<std::vector<uint8_t>> read() const;
    bool write(const std::string& bytes) const;
    // Whether the file or its copy is there, even one that does not read.
    bool present() const;
    // The full path, resolved in the writable folder at every use.
    std::string path() const;

private:
    struct Candidate {
        std::string path;
        bool present = false;
        std::string damage;  // why the file cannot be used; "" when it can
        std::vector<uint8_t> bytes;
        Progress progress{};

        bool valid() const { return present && damage.empty(); }
        bool damaged() const { return present && !damage.empty(); }
        bool atLeastAsGoodAs(const Candidate& other) const {
            return valid() && (!other.valid() || progress >= other.progress);
        }
    };

    Candidate examine(const std::string& path) const;
    // Examines the file and its copy, the damaged ones set aside.
    std::array<Candidate, 2> examineBoth() const;
    // Renames a damaged file to its name, "damaged" and the time, so that nothing replaces it.
    static void keepAside(Candidate& candidate);

    std::string name_;
    uintmax_t maxBytes_;
    Judge judge_;
};
