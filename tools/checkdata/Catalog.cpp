/*
 * Reads the passenger array into slots indexed by passenger number, then compares the passengers
 * with each other and with the frames the tutorial shows. `readEntry` takes one entry apart and
 * `readCells` validates its cells. An entry without usable size, frame name or cells leaves an
 * empty slot, so the numbers after it do not shift. Faults of shape or frame name are reported,
 * but the passenger is kept for later checks. The comparisons across entries come last because
 * they need the filled list.
 */
#include "tools/checkdata/Catalog.h"

#include <map>
#include <regex>
#include <set>

#include "game/data/DataRules.h"
#include "tools/checkdata/GameFacts.h"
#include "tools/checkdata/StrictMap.h"

namespace checkdata {

using engine::Value;

void Catalog::read(const Value& root, Faults& faults) {
    // Cleared before the root is tested, so a root of the wrong type leaves an empty catalogue
    // rather than the entries of an earlier read.
    entries_.clear();
    const Place file{FILE};
    if (root.getType() != Value::Type::Vector) {
        faults.add(file, "the root is not an array");
        return;
    }
    const auto& list = root.asValueVector();
    if (static_cast<int>(list.size()) != facts::PASSENGERS) {
        faults.add(file, "has " + std::to_string(list.size()) + " passengers; the texts and block sets need " +
                             std::to_string(facts::PASSENGERS));
    }
    for (size_t n = 0; n < list.size(); ++n) entries_.push_back(readEntry(list[n], static_cast<int>(n), faults));
    checkFramesAreUnique(faults);
    checkTutorialFrames(faults);
}

const Passenger* Catalog::find(int number) const {
    // The range test must come first, as it guards the index. The pointer returned leads into
    // `entries_` and is good until the next `read`.
    if (!isNumber(number) || !entries_[number]) return nullptr;
    return &*entries_[number];
}

std::optional<Passenger> Catalog::readEntry(const Value& value, int number, Faults& faults) const {
    const StrictMap entry(value, Place{FILE}.atEntry(number), faults);
    if (!entry.isMap()) return std::nullopt;
    // All four fields are read before the test below, so a bad width does not keep the height,
    // frame or blocks from being looked at.
    auto width = entry.integer(DataRules::PASSENGER_WIDTH);
    auto height = entry.integer(DataRules::PASSENGER_HEIGHT);
    auto frame = entry.string("image_filename");
    const auto* blocks = entry.array("blocks");
    if (!width || !height || !frame || !blocks) return std::nullopt;
    auto cells = readCells(*blocks, entry.place().atKey("blocks"), *width, *height, faults);
    if (!cells) return std::nullopt;
    Passenger p{number, Shape(*width, *height, std::move(*cells)), *frame};
    if (!p.shape.isTight()) faults.add(entry.place().atKey("blocks"), "leaves a row or column of its box empty");
    if (!p.shape.isConnected()) faults.add(entry.place().atKey("blocks"), "cells are not all joined side to side");
    checkFrame(p, entry.place().atKey("image_filename"), faults);
    return p;
}

std::optional<std::vector<Cell>> Catalog::readCells(const engine::ValueVector& list, const Place& place, int width,
                                                    int height, Faults& faults) const {
    if (list.empty()) {
        faults.add(place, "lists no cell");
        return std::nullopt;
    }
    std::set<Cell> seen;
    // A bad cell rejects the whole list, but the loop goes on so that the remaining cells are
    // checked in the same run.
    bool ok = true;
    for (size_t i = 0; i < list.size(); ++i) {
        const StrictMap cell(list[i], place.atIndex(static_cast<int>(i)), faults);
        // Inside a cell, "width" and "height" hold its column and row, counted from 0. A box 5
        // wide and 2 high takes columns 0 to 4 and rows 0 to 1.
        auto x = cell.integer(IntegerRule{"width", 0, width - 1});
        auto y = cell.integer(IntegerRule{"height", 0, height - 1});
        if (!x || !y) {
            ok = false;
        } else if (!seen.insert({*x, *y}).second) {
            faults.add(cell.place(), "repeats a cell");
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    // The set hands the cells over in `Cell` order, so their order in the file has no effect on
    // the shape.
    return std::vector<Cell>(seen.begin(), seen.end());
}

void Catalog::checkFrame(const Passenger& p, const Place& place, Faults& faults) const {
    // The whole name must match. "p3_w5_h2.png" captures 5 and 2 and so needs a 5 x 2 box; the
    // number after "p" is not captured, because it need not be the passenger's number.
    static const std::regex pattern(R"(p\d+_w(\d+)_h(\d+)\.png)");
    std::smatch m;
    if (!std::regex_match(p.frame, m, pattern)) {
        faults.add(place, "\"" + p.frame + "\" is not of the form p<k>_w<W>_h<H>.png");
    } else if (std::stoi(m[1]) != p.shape.width() || std::stoi(m[2]) != p.shape.height()) {
        faults.add(place, "\"" + p.frame + "\" does not match the box " + std::to_string(p.shape.width()) + " x " +
                              std::to_string(p.shape.height()));
    }
    // Tested apart from the chain above, since the rare frame's name is well formed and would pass
    // there with a 7 x 6 box.
    if (p.frame == facts::RARE_FRAME) faults.add(place, "is the rare passenger's frame");
}

void Catalog::checkFramesAreUnique(Faults& faults) const {
    std::map<std::string, int> owner;
    for (const auto& p : entries_) {
        if (!p) continue;
        // `emplace` keeps the first owner. If passengers 3, 5 and 9 share a frame, 5 and 9 are
        // each reported as repeating 3.
        auto [it, fresh] = owner.emplace(p->frame, p->number);
        if (!fresh) {
            faults.add(Place{FILE}.atEntry(p->number).atKey("image_filename"),
                       "\"" + p->frame + "\" is also the frame of passenger " + std::to_string(it->second));
        }
    }
}

void Catalog::checkTutorialFrames(Faults& faults) const {
    for (const auto& [number, frame] : facts::TUTORIAL_FRAMES) {
        const Passenger* p = find(number);
        // A passenger whose entry did not read is passed over here, as there is no frame to
        // compare.
        if (p && p->frame != frame) {
            faults.add(Place{FILE}.atEntry(number).atKey("image_filename"),
                       "is \"" + p->frame + "\" but the tutorial shows \"" + std::string(frame) +
                           "\" for this passenger");
        }
    }
}

}  // namespace checkdata
