/*
 * Tests the training stations against the fixed scripts in GameFacts, adding a fault for each
 * mismatch. check picks stations by entry number, and checkStation tests name, car size and block
 * table. Only when the table starts with the round's own set does it go on to the script's
 * passengers and, after the first round, to the combo lesson's pair.
 */
#include "tools/checkdata/TutorialChecker.h"

#include <algorithm>

#include "tools/checkdata/GameFacts.h"

namespace checkdata {

TutorialChecker::TutorialChecker(const Catalog& catalog, const BlockSets& sets, Faults& faults)
    : catalog_(catalog), sets_(sets), faults_(faults) {}

void TutorialChecker::check(const std::vector<Station>& stations) {
    for (const Station& s : stations) {
        // Goes by entry number, not position in the vector: if entry 0 is absent, entry 1 comes
        // first but is still checked as round 1.
        if (s.place.entry < facts::TUTORIAL_STATIONS) checkStation(s, s.place.entry);
    }
}

void TutorialChecker::checkStation(const Station& station, int round) {
    // The welcome window asks for 「研修1」; the map shows the name before " 駅".
    const std::string expected = "研修" + std::to_string(round + 1) + " 駅";
    if (station.name != expected) {
        faults_.add(station.place.atKey("name"), "is \"" + station.name + "\", the script names \"" + expected + "\"");
    }
    if (station.columns < facts::TUTORIAL_MIN_COLUMNS || station.rows < facts::TUTORIAL_MIN_ROWS) {
        faults_.add(station.place.atKey("width"), "a training car needs at least " +
                                                      std::to_string(facts::TUTORIAL_MIN_COLUMNS) + " x " +
                                                      std::to_string(facts::TUTORIAL_MIN_ROWS) + " cells");
    }
    // The round takes the first value of "block_table", unshuffled: its own set.
    if (station.blockTable.empty() || station.blockTable.front() != round) {
        faults_.add(station.place.atKey("block_table"),
                    "training round " + std::to_string(round + 1) + " must start with block set " +
                        std::to_string(round));
        // checkScript picks its set with front(), so an empty table must not get that far, and a
        // wrong first value would test the script against another set.
        return;
    }
    if (round == 0) {
        checkScript(station, facts::TUTORIAL_ROUND1_SCRIPT);
    } else {
        checkScript(station, facts::TUTORIAL_ROUND2_SCRIPT);
        checkComboLesson(station);
    }
}

void TutorialChecker::checkScript(const Station& station, std::span<const int> script) {
    const auto& set = sets_.tutorial().at(station.blockTable.front());
    for (int n : script) {
        const Passenger* p = catalog_.find(n);
        // Tested even when the catalog has no such passenger; only the fit test needs p. A
        // passenger outside the set gets no fit fault as well.
        if (std::ranges::find(set, n) == set.end()) {
            faults_.add(station.place.atKey("block_table"),
                        "the script serves passenger " + std::to_string(n) + ", which the training set lacks");
        } else if (p && !p->shape.fitsIn(station.columns, station.rows)) {
            faults_.add(station.place.atKey("width"), "the script serves passenger " + std::to_string(n) +
                                                          ", which does not fit this car");
        }
    }
}

void TutorialChecker::checkComboLesson(const Station& station) {
    const int first = facts::TUTORIAL_ROUND2_SCRIPT[0];
    const int second = facts::TUTORIAL_ROUND2_SCRIPT[1];
    const Passenger* a = catalog_.find(first);
    const Passenger* b = catalog_.find(second);
    if (!a || !b) return;
    // The lesson places the first at row 0, column 0 and the second at row 0, column 1.
    const Cell offset{1, 0};
    // The second passenger starts one column in, so it has one column less: in a car 4 wide it
    // must fit in 3.
    const bool fits = a->shape.fitsIn(station.columns, station.rows) &&
                      b->shape.fitsIn(station.columns - offset.x, station.rows);
    if (!fits) {
        faults_.add(station.place.atKey("width"), "the combo lesson's passengers do not fit this car side by side");
    } else if (a->shape.overlaps(b->shape, offset) || !a->shape.touches(b->shape, offset)) {
        // Filed under the second passenger in the catalog, not the station, because this result
        // depends on the two shapes and not on the car.
        faults_.add(Place{Catalog::FILE}.atEntry(second).atKey("blocks"),
                    "placed one column right of passenger " + std::to_string(first) +
                        " it must touch it without sharing a cell (the combo lesson)");
    }
}

}  // namespace checkdata
