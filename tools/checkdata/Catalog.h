#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/checkdata/Faults.h"
#include "tools/checkdata/Shape.h"

namespace checkdata {

struct Passenger {
    int number = 0;
    Shape shape;
    std::string frame;
};

// The passenger catalogue "data/blocks.plist": entry n is passenger n.
class Catalog {
public:
    static constexpr const char* FILE = "data/blocks.plist";

    void read(const engine::Value& root, Faults& faults);

    // Nothing for a number outside the catalogue or an entry that did not read.
    const Passenger* find(int number) const;
    bool isNumber(int number) const { return number >= 0 && number < static_cast<int>(entries_.size()); }
    const std::vector<std::optional<Passenger>>& entries() const { return entries_; }

private:
    std::optional<Passenger> readEntry(const engine::Value& value, int number, Faults& faults) const;
    std::optional<std::vector<Cell>> readCells(const engine::ValueVector& list, const Place& place, int width,
                                               int height, Faults& faults) const;
    void checkFrame(const Passenger& p, const Place& place, Faults& faults) const;
    void checkFramesAreUnique(Faults& faults) const;
    void checkTutorialFrames(Faults& faults) const;

    std::vector<std::optional<Passenger>> entries_;
};

}  // namespace checkdata
