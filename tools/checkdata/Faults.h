#pragma once

#include <string>
#include <vector>

namespace checkdata {

// Where a fault lies: a file, optionally an entry of its root array, optionally a key path
// inside that entry ("achievement[1].conditions_type").
struct Place {
    Place() = default;
    explicit Place(std::string inFile) : file(std::move(inFile)) {}

    std::string file;
    int entry = -1;
    std::string key;

    Place atEntry(int index) const;
    // Appends to the key path: a key name, or "[i]" for an element of an array.
    Place atKey(const std::string& name) const;
    Place atIndex(int index) const;
    std::string toString() const;
};

// Collects one line per fault, in the order they were found.
class Faults {
public:
    void add(const Place& place, const std::string& message);
    const std::vector<std::string>& messages() const { return messages_; }
    bool empty() const { return messages_.empty(); }

private:
    std::vector<std::string> messages_;
};

}  // namespace checkdata
