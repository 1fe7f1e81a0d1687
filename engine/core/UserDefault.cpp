/*
 * Keeps integer settings in a map that is filled from a plist on first use and written back whole
 * by flush. Reads, writes and flush all call load first, which does its work once per instance.
 * Without a writable folder the settings live in memory alone.
 */
#include "engine/core/UserDefault.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"

namespace engine {

namespace {
UserDefault* instance = nullptr;
}

UserDefault* UserDefault::getInstance() {
    if (!instance) instance = new UserDefault();
    return instance;
}

void UserDefault::reset() {
    delete instance;
    instance = nullptr;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    load();
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    // Loaded first, or a later load would overwrite this value with the file's.
    load();
    values_[key] = value;
}

void UserDefault::flush() {
    load();
    if (FileUtils::getInstance()->getWritablePath().empty()) {
        log("UserDefault: no writable folder, settings not saved");
        return;
    }
    ValueMap map;
    for (const auto& [key, value] : values_) map[key] = Value(value);
    FileUtils::getInstance()->writeValueMapToFile(map, path());
}

void UserDefault::load() {
    if (loaded_) return;
    // Set before the attempt, so an absent folder or file is not tried again until reset.
    loaded_ = true;
    if (FileUtils::getInstance()->getWritablePath().empty()) return;
    for (const auto& [key, value] : FileUtils::getInstance()->getValueMapFromFile(path())) {
        if (value.getType() == Value::Type::Integer) {
            values_[key] = value.asInt();
        } else {
            log("UserDefault: ignoring the setting %s, it is not an integer", key.c_str());
        }
    }
}

std::string UserDefault::path() const {
    return FileUtils::getInstance()->getWritablePath() + "UserDefault.plist";
}

}  // namespace engine
