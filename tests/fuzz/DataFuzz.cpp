// libFuzzer target: any bytes in one of the data files read into a station's entry, the
// usable passengers or the combos, or into one error naming the fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "game/data/ComboTable.h"
#include "game/data/StageDataReader.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

const char* const FILES[] = {
    "data/yamanote_stage.plist", "data/saikyo_stage.plist", "data/chuo_stage.plist", "data/sobu_stage.plist",
    "data/tutorial_stage.plist", "data/blocks.plist",       "data/combo.plist"};
constexpr int FILE_COUNT = sizeof FILES / sizeof FILES[0];

// `pick` chooses the station, or the car's width for the catalogue.
void read(const std::string& file, int pick) {
    std::string error;
    if (file == ComboTable::FILE) {
        const ComboTable table = ComboTable::read(file);
        if (table.error().empty()) table.formedBy(0, 1);
    } else if (file == StageDataReader::CATALOGUE_FILE) {
        StageDataReader::readUsable({0, 1, 2, 3, 4, 5, 6, 7}, 1 + pick % 7, 6, error);
    } else {
        StageDataReader::readEntry(file, pick % 25, true, error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const std::string folder = [] {
        engine::Log::getInstance().setEchoToStderr(false);
        const std::string made = fuzzFolder();
        std::filesystem::create_directories(made + "data");
        engine::FileUtils::getInstance()->setSearchPaths({made});
        return made;
    }();
    if (size < 2) return 0;
    // The first byte picks the file, the second what to read of it.
    const std::string file = FILES[bytes[0] % FILE_COUNT];
    {
        std::ofstream out(folder + file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes + 2), static_cast<std::streamsize>(size - 2));
    }
    read(file, bytes[1]);
    std::error_code ignored;
    std::filesystem::remove(folder + file, ignored);
    return 0;
}
