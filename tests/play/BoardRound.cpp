/*
 * Builds a real round from a drawn car and turns what the round does back into text. The
 * constructor sorts the drawing into cells by passenger, and place() stands each one there through
 * the round's own lift, mirror and drop moves. After that play() feeds in moves or clock steps and
 * words the events, while picture() draws the car in the same characters as the input. Drawings
 * have their top row first but the car counts y from the bottom, so each reader and writer flips
 * the rows.
 */
#include "tests/play/BoardRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "game/play/RoundMoveText.h"

namespace {

// Needs at least one row, and rows as long as the first, which sets the width. For {"#.", "##"}, y
// = 0 reads the last row and gives (0,0) and (1,0), then y = 1 reads the first and gives (0,1).
PassengerKind kindOf(int number, const std::vector<std::string>& rows) {
    PassengerKind kind{number, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}, {},
                       ""};
    for (int y = 0; y < kind.height; ++y) {
        for (int x = 0; x < kind.width; ++x) {
            if (rows[static_cast<size_t>(kind.height - 1 - y)][static_cast<size_t>(x)] != '#') continue;
            kind.blockXs.push_back(x);
            kind.blockYs.push_back(y);
        }
    }
    return kind;
}

// The car's size comes from the drawing, so its first row must be as wide as the car.
StageEntry stageOf(const Board& board) {
    StageEntry stage;
    stage.name = "board";
    stage.width = static_cast<int>(board.car.front().size());
    stage.height = static_cast<int>(board.car.size());
    stage.timeLimit = board.timeLimit;
    stage.blockTable = {0};
    stage.clearConditions = {Condition{Condition::SCORE, 1000}};
    stage.achievements = board.stars;
    return stage;
}

// The constructor hands the same seed and kinds to the RoundSupply, and the two must agree.
RoundSetup setupOf(const Board& board) {
    RoundSetup setup;
    setup.items = board.items;
    setup.seed = board.seed;
    setup.scriptedKinds = board.kinds;
    return setup;
}

// The cells of each passenger of the picture, by id.
std::map<int, CarModel::Shape> cellsOf(const std::vector<std::string>& car) {
    // The map yields ids in rising order, which the constructor relies on: place() expects each
    // passenger to be the one waiting.
    std::map<int, CarModel::Shape> cells;
    const int height = static_cast<int>(car.size());
    for (int y = 0; y < height; ++y) {
        const std::string& row = car[static_cast<size_t>(height - 1 - y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[static_cast<size_t>(x)] != '.')
                cells[row[static_cast<size_t>(x)] - '0'].push_back({x, y});
        }
    }
    return cells;
}

// Takes copies because it sorts them, so the order in which cells were listed does not matter.
// Lists of different length compare as unequal.
bool sameCells(CarModel::Shape a, CarModel::Shape b) {
    auto order = [](const CarModel::Cell& p, const CarModel::Cell& q) {
        return p.y != q.y ? p.y < q.y : p.x < q.x;
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const CarModel::Cell& p, const CarModel::Cell& q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

const std::vector<PassengerKind>& BoardRound::catalogue() {
    static const std::vector<PassengerKind> kinds = {kindOf(1, {"#"}), kindOf(2, {"##"}),
                                                     kindOf(3, {"#", "#"}), kindOf(4, {"#.", "##"}),
                                                     kindOf(8, {"##", "##"})};
    return kinds;
}

// Searches by number because numbers are not positions: kind 8 is the fifth entry. An unknown
// number fails the test but still returns, with an empty kind.
PassengerKind BoardRound::kind(int number) {
    for (const PassengerKind& k : catalogue()) {
        if (k.number == number) return k;
    }
    ADD_FAILURE() << "no kind " << number << " in the fixture's catalogue";
    return {};
}

const ComboTable& BoardRound::combos() {
    // Kind 3 is in no entry, so a test can stand it anywhere without forming a combo.
    static const ComboTable table({{1, 2, 300, "one two"},
                                   {2, 8, 25, "two eight"},
                                   {4, 1, 250, "four one"},
                                   {8, 8, 40, "eight eight"}});
    return table;
}

BoardRound::BoardRound(const Board& board)
    : round_(setupOf(board), stageOf(board),
             RoundSupply(catalogue(), RoundRandom(board.seed), board.kinds, board.items.rare), combos()) {
    round_.begin();
    round_.apply({RoundMove::Kind::Start});
    for (const auto& [id, cells] : cellsOf(board.car)) place(id, cells);
    // An ASSERT that fails in place() ends just that call, so the loop goes on and this comparison
    // also shows the car that came of it.
    EXPECT_EQ(picture(), board.car) << "the picture's passengers do not stand as drawn";
}

// Lifts the waiting passenger, mirrors it when the picture shows it mirrored, drops it.
void BoardRound::place(int id, const CarModel::Shape& cells) {
    ASSERT_EQ(round_.waiting(), id) << "the picture's ids must run 0, 1, 2, ...";
    // Finds the lower left corner of the drawn cells, which `at` adds to the kind's own cells. An
    // L drawn at (2,0), (3,0) and (2,1) has its corner at 2, 0, so its cell (1,0) is compared as
    // (3,0).
    int left = cells.front().x, bottom = cells.front().y;
    for (const CarModel::Cell& c : cells) {
        left = std::min(left, c.x);
        bottom = std::min(bottom, c.y);
    }
    auto at = [&](const CarModel::Shape& shape) {
        CarModel::Shape placed;
        for (const CarModel::Cell& c : shape) placed.push_back({left + c.x, bottom + c.y});
        return placed;
    };
    round_.apply({RoundMove::Kind::Lift, id});
    if (!sameCells(at(round_.passenger(id).shape()), cells)) {
        round_.apply({RoundMove::Kind::Mirror, id});
        // Lifted once more so that the Drop below directly follows a Lift whether or not the
        // passenger was mirrored.
        round_.apply({RoundMove::Kind::Lift, id});
    }
    ASSERT_TRUE(sameCells(at(round_.passenger(id).shape()), cells))
        << "passenger " << id << " has not its kind's shape";
    round_.apply({RoundMove::Kind::Drop, id, left, bottom});
}

std::string BoardRound::told(const RoundEvent& e) {
    using K = RoundEvent::Kind;
    const std::string p = std::to_string(e.passenger);
    // Passengers 0 and 1 with value 2 read "0+1 2", shared by the formed and the broken combo.
    const std::string pair = p + "+" + std::to_string(e.other) + " " + std::to_string(e.value);
    switch (e.kind) {
        case K::Lifted:
            return "lifted " + p;
        case K::PutBack:
            return "put back " + p;
        case K::Mirrored:
            return "mirrored " + p;
        case K::Thrown:
            return "thrown " + p;
        case K::Placed:
            return "placed " + p + " at " + std::to_string(e.column) + " " + std::to_string(e.row);
        case K::ComboFormed:
            return "combo " + pair;
        case K::ComboBroken:
            return "broken " + pair;
        case K::CarFull:
            return "car full";
        case K::CarSent:
            return "car sent";
        case K::CarLeft:
            return "car left";
        case K::CarComing:
            return "car coming";
        case K::CarArrived:
            return "car arrived";
        case K::CarReady:
            return "car ready";
        case K::StarWon:
            return "star " + std::to_string(e.value) + " won";
        case K::StarLost:
            return "star " + std::to_string(e.value) + " lost";
        case K::HurryUp:
            return "hurry up";
        case K::TimeUp:
            return "time up";
        case K::Refused:
            return std::string("refused ") + RoundMoveText::reason(e.reason);
        // These give no line, and play() skips the empty string. They are listed without a default
        // label, so a compiler that checks switches over enums can point out a kind added later.
        case K::BoardOpened:
        case K::CellTaken:
        case K::CellFreed:
        case K::ScoreChanged:
        case K::PassengerGone:
        case K::PassengerWaiting:
        case K::PassengerDrawn:
        case K::SecondPassed:
            break;
    }
    return "";
}

std::string BoardRound::play(const std::string& moves) {
    // Taken before the first move, so the last line tells the change over this call and not the
    // round's total.
    const int before = round_.score();
    std::vector<std::string> lines;
    auto tell = [&](const RoundEvents& events) {
        for (const RoundEvent& e : events) {
            if (std::string line = told(e); !line.empty()) lines.push_back(line);
        }
    };
    std::istringstream list(moves);
    for (std::string text; std::getline(list, text, ';');) {
        // Drops the one space that follows a semicolon. Each piece must hold some text, since
        // front() needs a character.
        if (text.front() == ' ') text.erase(0, 1);
        if (text.rfind("wait ", 0) == 0) {
            // Steps the clock one STEP at a time and tells the events after each, so "wait 3"
            // makes three advances and keeps their events in order.
            for (int n = std::stoi(text.substr(5)); n > 0; --n) tell(round_.advance(Round::STEP));
            continue;
        }
        const auto move = RoundMoveText::read(text);
        if (!move) {
            // Fails the test yet plays the remaining moves, so the story still shows what they
            // did.
            ADD_FAILURE() << "no move: \"" << text << "\"";
            continue;
        }
        tell(round_.apply(*move));
    }
    const int change = round_.score() - before;
    // to_string brings its own minus, so just the plus is added: 300 to 725 gives "score +425", no
    // change gives "score +0". This line is always there, so the story is never empty.
    lines.push_back("score " + std::string(change >= 0 ? "+" : "") + std::to_string(change));
    std::string story;
    for (const std::string& line : lines) story += (story.empty() ? "" : ", ") + line;
    return story;
}

std::vector<std::string> BoardRound::picture() const {
    std::vector<std::string> rows;
    const CarModel& car = round_.car();
    for (int y = car.rows() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < car.columns(); ++x) {
            const int id = car.occupant(x, y);
            // FREE is asked first so that it cannot pass for a digit. Id 7 becomes '7' and id 12
            // becomes '#', which means passengers above 9 cannot be told apart in the picture.
            row += id == CarModel::FREE ? '.' : id <= 9 ? static_cast<char>('0' + id) : '#';
        }
        rows.push_back(row);
    }
    return rows;
}
