#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/platform/PixelBudget.h"

// The cache of house-ad pictures in the writable folder. Picture addresses come from the
// network, so only a plain file name of our own choosing is ever written.
class HouseAdPicture {
public:
    static constexpr int MAX_SIDE = 2048;
    static constexpr size_t MAX_CACHED = 64;
    static constexpr uintmax_t MAX_CACHE_BYTES = 32 * 1024 * 1024;

    // The cache path for that file name, or "" when the name may not be written: anything
    // but letters, digits, '-', '_' and '.', a leading dot, not .png or .jpg, or the name of
    // one of the game's own files.
    static std::string cachePath(const std::string& fileName);
    // Decodes the reply, when the launch's pixels cover it, and writes it through a temporary
    // file renamed into place, so a crash never leaves half a picture under the cached name.
    static bool save(const std::vector<uint8_t>& bytes, const std::string& path, PixelBudget& pixels);
    // Whether the cached picture still decodes within the budgets; one the launch's pixels
    // do not cover is left as it is, unexamined.
    enum class Verdict { Usable, Damaged, BeyondBudget };
    static Verdict examine(const std::string& path, PixelBudget& pixels);
    static void drop(const std::string& path);
    // Keeps at most MAX_CACHED pictures and MAX_CACHE_BYTES: those the reply no longer
    // names (full paths in `named`) go first, then the oldest.
    static void trimCache(const std::set<std::string>& named);
};
