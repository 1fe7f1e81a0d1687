/*
 * Converts moves to and from their one-line text, and names refusals. Writing and reading both go
 * through one table, which ties each kind to its word and to how many numbers follow, so a new
 * kind of move needs only a row there unless it carries other numbers.
 */
#include "game/play/RoundMoveText.h"

#include <array>
#include <vector>

#include "game/play/RecordWords.h"

using Kind = RoundMove::Kind;

namespace {
struct Word {
    Kind kind;
    const char* name;
    int numbers;  // how many follow the name: none, the passenger, or it and the cell
};
// The size is spelled out, so it has to grow with each added row.
constexpr std::array<Word, 7> WORDS = {{{Kind::Start, "start", 0},
                                        {Kind::Lift, "lift", 1},
                                        {Kind::Drop, "drop", 3},
                                        {Kind::PutBack, "putback", 1},
                                        {Kind::Mirror, "mirror", 1},
                                        {Kind::Throw, "throw", 1},
                                        {Kind::SendCar, "send", 0}}};
}  // namespace

std::string RoundMoveText::write(const RoundMove& move) {
    for (const Word& word : WORDS) {
        if (word.kind != move.kind) continue;
        std::string text = word.name;
        if (word.numbers >= 1) text += " " + std::to_string(move.passenger);
        if (word.numbers == 3) text += " " + std::to_string(move.column) + " " + std::to_string(move.row);
        return text;
    }
    // Reached only by a kind that has no row in the table.
    return "";
}

std::optional<RoundMove> RoundMoveText::read(const std::string& text) {
    const std::vector<std::string> words = RecordWords::split(text, ' ');
    for (const Word& word : WORDS) {
        if (words[0] != word.name) continue;
        // The count must match exactly: "drop 4 2 0" splits into four words, 1 + 3, and passes,
        // while "lift 4 2" has three where 1 + 1 are wanted and is refused.
        if (static_cast<int>(words.size()) != 1 + word.numbers) return std::nullopt;
        // Fields the word does not carry keep their defaults, passenger -1 and cell 0, 0.
        RoundMove move{word.kind};
        if (word.numbers >= 1) {
            const auto id = RecordWords::number(words[1], MAX_PASSENGER);
            if (!id) return std::nullopt;
            move.passenger = static_cast<int>(*id);
        }
        if (word.numbers == 3) {
            const auto column = RecordWords::number(words[2], MAX_CELL);
            const auto row = RecordWords::number(words[3], MAX_CELL);
            if (!column || !row) return std::nullopt;
            move.column = static_cast<int>(*column);
            move.row = static_cast<int>(*row);
        }
        return move;
    }
    return std::nullopt;
}

const char* RoundMoveText::reason(Refusal refusal) {
    // With no default case, a compiler can warn when a new refusal is left out; None breaks out to
    // the shared return below.
    switch (refusal) {
        case Refusal::NotWaiting:
            return "not waiting";
        case Refusal::BoardLocked:
            return "board locked";
        case Refusal::CarAway:
            return "car away";
        case Refusal::TimeUp:
            return "time up";
        case Refusal::NoFit:
            return "no fit";
        case Refusal::NotHeld:
            return "not held";
        case Refusal::NotAllowed:
            return "not allowed";
        case Refusal::None:
            break;
    }
    return "none";
}
