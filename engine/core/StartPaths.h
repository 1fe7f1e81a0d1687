#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The one place where the paths a run starts with are resolved: the folders and files
// the options name become absolute once, against the working folder at start, so no
// later lookup resolves a relative name a second time.
class StartPaths {
public:
    // Makes each path absolute and normal; "" stays "".
    static void resolve(const std::vector<std::string*>& paths);
    static std::string resolved(const std::string& path);

    // A fresh folder under the system's temporary folder that only this user may enter
    // (PREFIX-XXXXXX), or nothing when none could be made.
    static std::optional<std::string> makePrivateFolder(const std::string& prefix);
};

}  // namespace engine
