#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

// Where files are found and written. Relative names are looked up in the search paths in
// order (the asset folders, then the writable folder); absolute names stand as they are.
// A relative name may not climb out of those folders with "..".
class FileUtils {
public:
    static FileUtils* getInstance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Ends with '/'; created when set. Only the folder's owner (see FolderOwner) clears it of
    // the temporary files that writes cut short by a crash left behind, since another game's
    // write may still be under way, and only the owner writes there.
    void setWritablePath(const std::string& path, bool owned = true);
    const std::string& getWritablePath() const { return writablePath_; }
    bool ownsWritablePath() const { return ownsWritablePath_; }

    // Whether a name read from a data file stays inside the search paths: relative, and
    // with no ".." part.
    static bool staysInSearchPaths(const std::string& name);

    // The first existing file of that name, or "" when there is none.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    std::optional<std::string> getStringFromFile(const std::string& filename) const;
    std::optional<std::vector<uint8_t>> getDataFromFile(const std::string& filename) const;
    // The size in bytes, or nothing when there is no such file.
    std::optional<uintmax_t> getFileSize(const std::string& filename) const;
    // Gives a file a new name, never over an existing file; false when either fails.
    bool renameFile(const std::string& fullPath, const std::string& newFullPath) const;

    // Property lists. Reading gives an empty map when the file is missing or malformed.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    // Writes safely: a temporary file in the same folder, flushed, then renamed over.
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    // Why the last write failed (an errno value), or 0 when it succeeded.
    int lastWriteError() const { return lastWriteError_; }

    // Points inside a safe write where a test may stop the writer (it kills the process
    // there and checks the target holds the old or the new bytes, never a mix).
    enum class WriteStage { PartWritten, BeforeSync, BeforeRename };
    using WriteHook = std::function<void(WriteStage)>;
    void setWriteHook(WriteHook hook) { writeHook_ = std::move(hook); }
    // Called after every file written whole: a page flushes its folder to lasting storage there.
    void setWrittenHandler(std::function<void()> handler) { writtenHandler_ = std::move(handler); }
    // Where the folder is flushed to lasting storage later (a page's IndexedDB), the platform
    // reports each flush: 0 when it landed, else why not (an errno value). A flush that fails
    // loses the saves as surely as a failed write.
    using WriteBackListener = std::function<void(int error)>;
    void setWriteBackListener(WriteBackListener listener) { writeBackListener_ = std::move(listener); }
    void reportWriteBack(int error) const {
        if (writeBackListener_) writeBackListener_(error);
    }

private:
    bool writeSafely(const char* data, size_t size, const std::string& fullPath) const;
    void reachStage(WriteStage stage) const;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    bool ownsWritablePath_ = true;
    mutable int lastWriteError_ = 0;
    WriteHook writeHook_;
    std::function<void()> writtenHandler_;
    WriteBackListener writeBackListener_;
};

}  // namespace engine
