#pragma once

#include <map>
#include <string>

namespace engine {

// The settings store: integers per key, kept in the writable folder, written on flush.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Forget what is in memory (the next read loads the file again).
    static void reset();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    void flush();

private:
    void load();
    std::string path() const;

    std::map<std::string, int> values_;
    bool loaded_ = false;
};

}  // namespace engine
