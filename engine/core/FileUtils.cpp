/*
 * Finds, reads and replaces files for the engine. Reads of strings, bytes and property lists
 * resolve a name through fullPathForFilename and load it through getDataFromFile, so they share
 * one lookup order. The write methods meet in writeSafely, which fills a temporary file beside the
 * target and renames it into place. Folders are kept with a closing slash, since paths are made by
 * plain joining. Set the writable folder before writing there: that creates it and records who
 * owns it.
 */
#include "engine/core/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Big writes go out in pieces; the hook sees the first piece land.
constexpr size_t writeChunk = 64 * 1024;
// A safe write's temporary file: the target's name, this mark and six random characters.
const std::string temporaryMark = ".tmp-";
constexpr size_t temporaryRandom = 6;

bool isTemporaryName(const std::string& name) {
    // Clamping keeps the subtraction from wrapping on names shorter than 11 characters. For
    // save.plist.tmp-a1B2c3, 21 characters long, at is 10 and the mark is found there; a bare
    // .tmp-a1B2c3 gives 0 and does not count, as no target name stands before the mark.
    const size_t at = name.size() - std::min(name.size(), temporaryMark.size() + temporaryRandom);
    return at > 0 && name.compare(at, temporaryMark.size(), temporaryMark) == 0;
}

void removeInterruptedWrites(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!isTemporaryName(name) || !entry.is_regular_file(ec)) continue;
        if (fs::remove(entry.path(), ec)) log("FileUtils: removed %s, left by an interrupted write", name.c_str());
    }
}

std::string withSlash(std::string path) {
    // An empty path stays empty; a slash added to it would turn it into the root folder.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The root of a property list file when it is of the wanted kind.
std::optional<Value> readRoot(const FileUtils& files, const std::string& filename, Value::Type type) {
    const std::string path = files.fullPathForFilename(filename);
    if (path.empty()) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = files.getDataFromFile(path);
    if (!bytes) return std::nullopt;
    std::string error;
    std::optional<Value> root = plist::parse(*bytes, &error);
    if (!root) {
        log("FileUtils: %s is not a readable property list: %s", path.c_str(), error.c_str());
    } else if (root->getType() != type) {
        log("FileUtils: %s has the wrong kind of root element", path.c_str());
        root.reset();
    }
    return root;
}

// write may take only part of the data, so the loop moves on by what was taken. A result of 0
// counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power cut.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (std::string& path : paths) searchPaths_.push_back(withSlash(std::move(path)));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const auto at = front ? searchPaths_.begin() : searchPaths_.end();
    searchPaths_.insert(at, withSlash(path));
}

void FileUtils::setWritablePath(const std::string& path, bool owned) {
    writablePath_ = withSlash(path);
    ownsWritablePath_ = owned;
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    if (ec) {
        log("FileUtils: cannot create the writable folder %s: %s", writablePath_.c_str(),
            ec.message().c_str());
        return;
    }
    if (owned) removeInterruptedWrites(writablePath_);
}

bool FileUtils::staysInSearchPaths(const std::string& name) {
    const fs::path path(name);
    // Compares whole path parts: a..b passes, while levels/../x is refused although it would end
    // up inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (filename.front() == '/') return isRegularFile(filename) ? filename : "";
    if (!staysInSearchPaths(filename)) {
        log("FileUtils: refusing a file name that leaves the search paths: %s", filename.c_str());
        return "";
    }
    for (const std::string& folder : searchPaths_) {
        if (isRegularFile(folder + filename)) return folder + filename;
    }
    // The writable folder comes last, so a file in a search path hides a saved one of the same
    // name.
    if (!writablePath_.empty() && isRegularFile(writablePath_ + filename)) return writablePath_ + filename;
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& filename) const {
    std::optional<std::vector<uint8_t>> bytes = getDataFromFile(filename);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> FileUtils::getDataFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) return std::nullopt;
    // Opening at the end makes tellg report the size. A failed open leaves -1 and an empty buffer,
    // and the one check below catches that as well as a short read. An empty file reads 0 bytes
    // without error and comes back as an empty vector.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (size < 0 || !in) {
        log("FileUtils: cannot read %s", path.c_str());
        return std::nullopt;
    }
    return bytes;
}

std::optional<uintmax_t> FileUtils::getFileSize(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    std::error_code ec;
    const uintmax_t size = path.empty() ? 0 : fs::file_size(path, ec);
    if (path.empty() || ec) return std::nullopt;
    return size;
}

// Not through a hard link, which the page's file system and FAT cards lack. The folder has
// one owner (see FolderOwner), so no one makes the new name between the look and the rename.
bool FileUtils::renameFile(const std::string& fullPath, const std::string& newFullPath) const {
    // lstat also sees a dangling symbolic link as a taken name. Any error but ENOENT refuses too,
    // since rename would silently replace an existing file.
    struct stat taken {};
    if (::lstat(newFullPath.c_str(), &taken) == 0 || errno != ENOENT) return false;
    return ::rename(fullPath.c_str(), newFullPath.c_str()) == 0;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::optional<Value> root = readRoot(*this, filename, Value::Type::Map);
    return root ? std::move(root->asValueMap()) : ValueMap{};
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::optional<Value> root = readRoot(*this, filename, Value::Type::Vector);
    return root ? std::move(root->asValueVector()) : ValueVector{};
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(plist::toXml(Value(map)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const {
    return writeStringToFile(plist::toXml(Value(vector)), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeSafely(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeSafely(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

void FileUtils::reachStage(WriteStage stage) const {
    if (writeHook_) writeHook_(stage);
}

// The target always holds either its old bytes or all of the new ones: the new bytes go
// to a temporary file in the same folder, reach the disk, and then replace the target.
bool FileUtils::writeSafely(const char* data, size_t size, const std::string& fullPath) const {
    const fs::path target(fullPath);
    lastWriteError_ = 0;
    // Tests for the folder as a prefix, and its closing slash matters: /data/saves/ matches
    // /data/saves/a.plist but not /data/saves2/a.plist. Writes outside the folder need no
    // ownership.
    if (!ownsWritablePath_ && !writablePath_.empty() && fullPath.rfind(writablePath_, 0) == 0) {
        log("FileUtils: not writing %s: another game owns the folder", fullPath.c_str());
        lastWriteError_ = EACCES;
        return false;
    }
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    // mkostemp needs the six X at the end and overwrites them in place, so temp then holds the
    // real name for the rename and the unlink.
    std::string temp = fullPath + temporaryMark + std::string(temporaryRandom, 'X');
    const auto fail = [&](bool made) {
        // errno is read before the log and unlink can change it; EIO stands in when a call failed
        // without setting it.
        lastWriteError_ = errno ? errno : EIO;
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(lastWriteError_));
        if (made) ::unlink(temp.c_str());
        return false;
    };
    errno = 0;
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(false);
    // mkostemp makes the file private; saved files are ordinary ones.
    bool ok = ::fchmod(fd, 0644) == 0;
    // 150000 bytes go out as 65536, 65536 and 18928. Empty data skips the loop, so PartWritten is
    // not reached and the target becomes an empty file.
    for (size_t done = 0; ok && done < size; done += writeChunk) {
        ok = writeAll(fd, data + done, std::min(writeChunk, size - done));
        if (done == 0) reachStage(WriteStage::PartWritten);
    }
    if (ok) reachStage(WriteStage::BeforeSync);
    // The bytes must be on disk before the rename; otherwise a crash could leave the target's name
    // on incomplete data.
    ok = ok && ::fsync(fd) == 0;
    const int writeError = errno;
    // close stands first so that it runs after a failed write too; the earlier errno is then put
    // back, since close may have changed it.
    ok = (::close(fd) == 0) && ok;
    if (!ok && writeError) errno = writeError;
    if (ok) reachStage(WriteStage::BeforeRename);
    // rename swaps the target in one step; if it fails, the old file stays and the temporary one
    // is removed.
    ok = ok && ::rename(temp.c_str(), fullPath.c_str()) == 0;
    if (!ok) return fail(true);
    // Only logged: the target already holds the new bytes, so the write counts as done.
    if (!syncFolder(folder)) log("FileUtils: cannot sync the folder of %s", fullPath.c_str());
    if (writtenHandler_) writtenHandler_();
    return true;
}

}  // namespace engine
