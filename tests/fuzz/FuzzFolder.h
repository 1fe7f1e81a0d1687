#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder for a fuzz target's files (ends with '/'), removed when the run ends.
inline std::string fuzzFolder() {
    // Never destroyed: the exit handler below runs after the statics are gone.
    static const std::string* made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tsumekomi-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*made, ignored);
        });
        return new std::string(pattern);
    }();
    return *made + "/";
}
