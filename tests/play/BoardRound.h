#pragma once

#include <string>
#include <vector>

#include "game/data/ComboTable.h"
#include "game/play/Round.h"

// A round set up from a text picture of its car, for tests of the rules. The picture is
// written top row first; a digit d is passenger #d standing there, '.' a free cell. The
// passengers of the picture are drawn in id order, lifted and dropped where they stand, so
// their combos and score are the ones the rules give; `kinds` names the kind of every
// passenger by id, those of the picture first, then the ones to come.
//
// The fixture's catalogue: kind 1 "#", kind 2 "##", kind 3 a column of two, kind 4 an L of
// three ("#." over "##"), kind 8 a 2 x 2 square. Its combo table: 0: 1 with 2 (300),
// 1: 2 with 8 (25), 2: 4 with 1 (250), 3: 8 with 8 (40).
struct Board {
    std::vector<std::string> car;
    std::vector<int> kinds;
    // Stars 0 to 2; the clear condition is a score of 1000.
    std::vector<Condition> stars = {Condition{Condition::SCORE, 900},
                                    Condition{Condition::FIRST_RIDE_RATE, 50},
                                    Condition{Condition::COMBO, 1}};
    RoundItems items = {};
    int timeLimit = 60;
    uint32_t seed = 1;
};

class BoardRound {
public:
    explicit BoardRound(const Board& board);

    // Plays moves written as RoundMoveText lines joined by "; ", plus "wait N" (N steps of
    // the clock), and tells what happened: the events worth a line each, joined by ", ",
    // then the change of the score ("score +425"). A move that does not read fails the test.
    std::string play(const std::string& moves);
    // The car as the constructor reads it, passengers above 9 as '#'.
    std::vector<std::string> picture() const;
    Round& round() { return round_; }

    static const std::vector<PassengerKind>& catalogue();
    static PassengerKind kind(int number);
    static const ComboTable& combos();
    // One event in the words of play(); "" for those it leaves out.
    static std::string told(const RoundEvent& event);

private:
    void place(int id, const CarModel::Shape& cells);

    Round round_;
};
