/*
 * Reads a property list step by step and turns whatever does not fit into one error text. Callers
 * take rootArray(), then entry(), then the fields of that entry; entry() remembers the name that
 * later messages carry. A failed step returns nothing and records its fault through fail(), so a
 * caller may read several fields and check failed() once, before using them.
 */
#include "game/data/DataFileReader.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"

using namespace engine;

DataFileReader::DataFileReader(std::string file) : file_(std::move(file)) {}

void DataFileReader::fail(const std::string& where, const std::string& problem) {
    // Later faults are often consequences of the first, so they must not replace it.
    if (failed()) return;
    // With all parts it reads like: data/combo.plist: combo 2: key "Score" is missing. An empty
    // `where` drops the middle part.
    error_ = file_ + (where.empty() ? "" : ": " + where) + ": " + problem;
}

const ValueVector* DataFileReader::rootArray() {
    // The file is loaded on the first call and kept; later calls return the same array. A failed
    // load leaves root_ null, so another call tries again, though the first error stands.
    if (root_.isNull()) {
        auto bytes = FileUtils::getInstance()->getDataFromFile(file_);
        if (!bytes) {
            fail("", "file not found");
            return nullptr;
        }
        if (bytes->size() > MAX_FILE_BYTES) {
            fail("", "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
            return nullptr;
        }
        std::string reason;
        auto parsed = plist::parse(*bytes, &reason);
        if (!parsed) {
            fail("", "not a property list (" + reason + ")");
            return nullptr;
        }
        root_ = std::move(*parsed);
    }
    if (root_.getType() != Value::Type::Vector) {
        fail("", "the root is not an array");
        return nullptr;
    }
    // Points into root_, so the array and the entries taken from it must not outlive the reader.
    return &root_.asValueVector();
}

const ValueMap* DataFileReader::entry(const ValueVector& list, int index, const std::string& what) {
    // Set before the checks, so that their messages carry it too. Finish one entry before asking
    // for the next, or faults in the first are reported under the second's name.
    entryName_ = what + " " + std::to_string(index);
    if (index < 0 || index >= static_cast<int>(list.size())) {
        fail(entryName_, "no such entry (the file has " + std::to_string(list.size()) + ")");
        return nullptr;
    }
    if (list[index].getType() != Value::Type::Map) {
        fail(entryName_, "not a dictionary");
        return nullptr;
    }
    return &list[index].asValueMap();
}

const Value* DataFileReader::find(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) {
        fail(entryName_, "key \"" + key + "\" is missing");
        return nullptr;
    }
    return &it->second;
}

const Value* DataFileReader::typed(const ValueMap& map, const std::string& key, Value::Type type,
                                   const char* typeName) {
    const Value* value = find(map, key);
    // A missing key has already been reported by find() and passes through as null. Types must
    // match exactly: the string "5" is refused as an integer, not converted.
    if (value && value->getType() != type) {
        fail(entryName_, "key \"" + key + "\" is not " + typeName);
        return nullptr;
    }
    return value;
}

std::optional<int> DataFileReader::integer(const ValueMap& map, const std::string& key) {
    const Value* value = typed(map, key, Value::Type::Integer, "an integer");
    if (!value) return std::nullopt;
    return value->asInt();
}

std::optional<std::string> DataFileReader::string(const ValueMap& map, const std::string& key) {
    const Value* value = typed(map, key, Value::Type::String, "a string");
    if (!value) return std::nullopt;
    return value->asString();
}

std::optional<int> DataFileReader::integer(const ValueMap& map, const IntegerRule& rule) {
    const std::optional<int> value = integer(map, rule.field);
    if (!value) return std::nullopt;
    // An empty text from the rule means that the value is accepted; anything else becomes the
    // error for this field.
    if (const std::string fault = rule.fault(*value); !fault.empty()) {
        failField(rule.field, fault);
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> DataFileReader::string(const ValueMap& map, const TextRule& rule) {
    std::optional<std::string> text = string(map, rule.field);
    if (!text) return std::nullopt;
    if (const std::string fault = rule.fault(*text); !fault.empty()) {
        failField(rule.field, fault);
        return std::nullopt;
    }
    return text;
}

const ValueVector* DataFileReader::array(const ValueMap& map, const std::string& key) {
    const Value* value = typed(map, key, Value::Type::Vector, "an array");
    return value ? &value->asValueVector() : nullptr;
}
