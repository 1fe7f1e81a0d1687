#pragma once

#include <string>
#include <vector>

// One entry of the combo table: two passengers that form a combo when they stand side by side.
struct Combo {
    int blockA = 0;
    int blockB = 0;
    int score = 0;
    std::string name;

    // Whether the combo pairs these two passenger numbers, either way round.
    bool pairs(int a, int b) const { return (blockA == a && blockB == b) || (blockA == b && blockB == a); }
};

// The combo table "data/combo.plist", shared by the round, its windows, the menus and the
// autoplay player. Achievements of type 3 name its entries by index.
class ComboTable {
public:
    static constexpr const char* FILE = "data/combo.plist";

    // The game's table. The file never changes while the game runs, so it is read once, at its
    // first use (once per folder it is found in, as tests switch folders). A file that does not
    // read strictly gives an empty table with its error.
    static const ComboTable& shared();
    // Reads a table strictly: the first fault becomes the error, naming file, entry and key.
    static ComboTable read(const std::string& file);
    explicit ComboTable(std::vector<Combo> entries = {}) : entries_(std::move(entries)) {}

    const std::vector<Combo>& entries() const { return entries_; }
    // Entry `index`, or nullptr when there is none.
    const Combo* at(int index) const;
    // The combo two neighbours form: the first entry that pairs them (a later entry of the
    // same pair never forms); nullptr when none does.
    const Combo* formedBy(int a, int b) const;
    // Why the file did not read ("" when it did).
    const std::string& error() const { return error_; }

private:
    std::vector<Combo> entries_;
    std::string error_;
};
