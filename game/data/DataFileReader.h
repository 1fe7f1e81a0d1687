#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "game/data/IntegerRule.h"
#include "game/data/TextRule.h"

// Strict reading of the game's data files: the first missing key, index beyond an array or
// value of the wrong type becomes one error naming file, entry and key.
class DataFileReader {
public:
    // Far above any of the game's files; a larger one is refused before it is parsed.
    static constexpr size_t MAX_FILE_BYTES = 1024 * 1024;

    explicit DataFileReader(std::string file);

    // The root array of the file; nullptr (and an error) when it is missing or no array.
    const engine::ValueVector* rootArray();
    // Entry `index` of an array, which must be a dictionary.
    const engine::ValueMap* entry(const engine::ValueVector& list, int index, const std::string& what);
    std::optional<int> integer(const engine::ValueMap& map, const std::string& key);
    std::optional<std::string> string(const engine::ValueMap& map, const std::string& key);
    // The field of `rule`, refused (nothing, and an error) when it breaks the rule.
    std::optional<int> integer(const engine::ValueMap& map, const IntegerRule& rule);
    std::optional<std::string> string(const engine::ValueMap& map, const TextRule& rule);
    const engine::ValueVector* array(const engine::ValueMap& map, const std::string& key);

    // Records a fault found beyond the reader's own checks, at `where` ("" for the whole
    // file); the first fault stands.
    void fail(const std::string& where, const std::string& problem);
    // The same for the entry being read.
    void fail(const std::string& problem) { fail(entryName_, problem); }
    // The same for a field of that entry.
    void failField(const std::string& field, const std::string& problem) {
        fail("key \"" + field + "\": " + problem);
    }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }

private:
    const engine::Value* find(const engine::ValueMap& map, const std::string& key);
    // The value under `key`, nullptr (and an error) when it is missing or not of `type`.
    const engine::Value* typed(const engine::ValueMap& map, const std::string& key, engine::Value::Type type,
                               const char* typeName);

    std::string file_;
    engine::Value root_;
    std::string entryName_;  // the entry being read, for messages
    std::string error_;
};
