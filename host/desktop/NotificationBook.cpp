/*
 * Records pending notifications in a file in the data folder, keyed by id. Each change reads the
 * whole map, edits it and writes it back, with no copy kept between calls. Nothing here delivers a
 * notification or drops one that is past due; an entry stays until it is cancelled or replaced.
 */
#include "host/desktop/NotificationBook.h"

#include <chrono>
#include <ctime>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace {

// UTC, to the second: readable, and no 32-bit integer to outgrow.
std::string dueTime(int delaySeconds) {
    // time_t counts seconds on POSIX systems, so the delay is added as it is.
    const std::time_t due =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + delaySeconds;
    std::tm utc{};
    gmtime_r(&due, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

void NotificationBook::schedule(const std::string& text, int delaySeconds, int id) {
    engine::ValueMap entries = pending();
    // Scheduling an id again overwrites its entry, so there is at most one per id.
    entries[std::to_string(id)] =
        engine::ValueMap{{"text", text}, {"delay", delaySeconds}, {"due", dueTime(delaySeconds)}};
    store(entries);
}

void NotificationBook::cancel(int id) {
    engine::ValueMap entries = pending();
    // An unknown id leaves the file untouched.
    if (entries.erase(std::to_string(id)) > 0) store(entries);
}

std::string NotificationBook::path() {
    const std::string& folder = engine::FileUtils::getInstance()->getWritablePath();
    // The name is appended directly, so the folder must end in a separator.
    return folder.empty() ? "" : folder + FILE_NAME;
}

engine::ValueMap NotificationBook::pending() {
    const std::string file = path();
    return file.empty() ? engine::ValueMap{} : engine::FileUtils::getInstance()->getValueMapFromFile(file);
}

void NotificationBook::store(const engine::ValueMap& entries) {
    const std::string file = path();
    if (file.empty()) {
        engine::log("host: no data folder; notifications are not recorded");
    } else if (!engine::FileUtils::getInstance()->writeValueMapToFile(entries, file)) {
        engine::log("host: could not write %s", file.c_str());
    }
}
