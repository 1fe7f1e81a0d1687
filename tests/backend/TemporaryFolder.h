/*
 * Ties a uniquely named directory under the system's temporary path to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tsumekomi-backend-XXXXXX").string();
        // mkdtemp overwrites the X's in the string's own buffer, so pattern then holds the real
        // path.
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports failure without throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
